#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMViewModePanel.h"

// The frame's view-mode panel: made hidden on the current window's viewer,
// it offers the stored custom mode of the document type; OK stores the
// viewer's mode as both its render style and its custom mode.
class ExportedByZEMApplicationFrame ZEMFrmViewModePanel : public ZEMViewModePanel {
  ZEMDeclareClass;

public:
  ZEMFrmViewModePanel();
  ~ZEMFrmViewModePanel() override;

protected:
  // The current layout's current window's viewer, or null.
  ZEMViewer* GetViewer() const override;
  int GetViewMode() override;
  void OkCBAction(ZEMNotification* notification) override;
  void CloseCBAction(ZEMNotification* notification) override;
};
