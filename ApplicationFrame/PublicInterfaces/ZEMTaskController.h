#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"
#include "ZEMSysWeakRef.h"

class ZEMIProgressTask;
class ZEMIProgressTaskUI;
class ZEMIProgressTaskUIImpl;
class ZEMProgressTaskPanel;

// Runs a module's long task (ZEMIProgressTask) under the progress panel: one
// controller per task; Schedule returns when the task's PerformTask does,
// with its result. The panel stays until the controller goes. The current
// panel is class-wide; a task scheduled inside another makes its panel
// current, and the outer one is current again when it ends.
class ExportedByZEMApplicationFrame ZEMTaskController : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // The interrupt button's text: 1 the stop wording.
  enum ZEMAfrProgressTaskInterruptMode { ZEMAfrProgressTaskInterrupt = 0, ZEMAfrProgressTaskStop = 1 };

  ZEMTaskController();
  ~ZEMTaskController() override;

  // interruptible: 1 an interrupt button and the display delay; 0 the panel
  // shows at once, without a button; another value no button, the delay.
  // refresh: the display-refresh flag; reduced: no bar, percentage nor time
  // left; delay in milliseconds. E_FAIL for a null task, without a main
  // window or interactive application, or without the progress interface.
  HRESULT Schedule(ZEMIProgressTask* task, unsigned char interruptible, void* data, unsigned char refresh,
                   unsigned char reduced, double delay,
                   ZEMAfrProgressTaskInterruptMode mode = ZEMAfrProgressTaskInterrupt);

  // The current panel is asked for its delayed destruction and forgotten.
  static void Interrupt();
  // The panel of the running task, or null.
  static ZEMProgressTaskPanel* GetCurrentPanel();

  // This controller's panel while it lives.
  ZEMProgressTaskPanel* GetPanel() const;

private:
  ZEMWeakRef<ZEMProgressTaskPanel> _panel;
  ZEMWeakRef<ZEMProgressTaskPanel> _previous;
  ZEMIProgressTaskUI* _ui = nullptr;
  ZEMIProgressTaskUIImpl* _uiObject = nullptr;
};
