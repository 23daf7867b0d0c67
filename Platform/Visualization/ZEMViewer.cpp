#include "ZEMViewer.h"

#include "ZEMSysWeakRef.h"

ZEMImplementClass(ZEMViewer, Component, ZEMDlgFrame, Visualization);

namespace {
ZEMWeakRef<ZEMViewer>& Selected() {
  static ZEMWeakRef<ZEMViewer> selected;
  return selected;
}
}  // namespace

ZEMViewer::ZEMViewer(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) : ZEMDlgFrame(parent, name, style) {}

ZEMViewer::~ZEMViewer() = default;

ZEMViewer* ZEMViewer::GetSelectedViewer() { return Selected().Get(); }

void ZEMViewer::SetSelectedViewer(ZEMViewer* viewer) { Selected() = viewer; }
