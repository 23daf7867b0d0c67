#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmWindow;

// The arrangement of the document windows in the main window. Its callback
// manager carries the window and editor events (the end of the current
// command among them). The first layout made is the frame's.
class ExportedByZEMApplicationFrame ZEMFrmLayout : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMFrmLayout();
  ~ZEMFrmLayout() override;

  // The frame's layout, or null.
  static ZEMFrmLayout* GetCurrentLayout();

  // The active document window, or null (not owned).
  ZEMFrmWindow* GetCurrentWindow() const { return _currentWindow.Get(); }
  void SetCurrentWindow(ZEMFrmWindow* window);

private:
  ZEMWeakRef<ZEMFrmWindow> _currentWindow;
};
