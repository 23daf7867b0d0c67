/*
 * Builds a panel around its own 3D viewer, whose viewpoint starts as a copy of the viewed one.
 */
#include "ZEMMagnifierPanel.h"

#include "ZEM3DViewpoint.h"
#include "ZEMNavigation3DViewer.h"

ZEMImplementClass(ZEMMagnifierPanel, Component, ZEMDlgDialog, Visualization);

ZEMMagnifierPanel::ZEMMagnifierPanel(ZEMDialog* parent, const ZEMString& name, ZEMViewer* viewed, ZEMDlgStyle style)
    : ZEMDlgDialog(parent, name, style), _viewed(viewed) {
  SetTitle(ZEMUnicodeString::FromUTF8("Magnifier"));
  auto* viewer = new ZEMNavigation3DViewer(this, ZEMString("MagnifierViewer"));
  _viewer = viewer;
  if (viewed) {
    ZEM3DViewpoint* main = viewer->GetMain3DViewpoint();
    main->CopyViewFrom(*viewed->GetMain3DViewpoint());
    // Scales the focus distance just copied, so 50 becomes 200; without a viewed viewer the
    // viewpoint keeps its defaults.
    main->SetFocus(main->GetFocusDistance() * 4.0f);
  }
}

ZEMMagnifierPanel::~ZEMMagnifierPanel() = default;

void ZEMMagnifierPanel::CleanPanel() { _viewed.Reset(); }
