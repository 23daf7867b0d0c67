#pragma once
#include "ZEMDlgDialog.h"
#include "ZEMSysWeakRef.h"
#include "ZEMViewer.h"
#include "ZEMVisualizationExport.h"

// The magnifier of a viewer: a panel with a viewer of its own
// ("MagnifierViewer", a navigation 3D viewer) that shows the viewed
// viewer's main 3D viewpoint magnified four times. CleanPanel lets the
// viewed viewer go. Its close box sends the window-close notification;
// its owner decides when it goes.
class ExportedByZEMVisualization ZEMMagnifierPanel : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMMagnifierPanel(ZEMDialog* parent, const ZEMString& name, ZEMViewer* viewed, ZEMDlgStyle style = 0);
  ~ZEMMagnifierPanel() override;

  // Its own viewer.
  ZEMViewer* GetViewer() const { return _viewer.Get(); }
  ZEMViewer* GetViewedViewer() const { return _viewed.Get(); }
  void CleanPanel();

private:
  ZEMWeakRef<ZEMViewer> _viewer;
  ZEMWeakRef<ZEMViewer> _viewed;
};
