#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

class ZEMCmdWorkbench;
class ZEMCmdWorkshop;

// The current workbench (or workshop) changed; the editing context sends
// it on the frame letter. Neither pointer is held.
class ExportedByZEMApplicationFrame ZEMAfrAccessChangedNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMAfrAccessChangedNotification();
  ~ZEMAfrAccessChangedNotification() override;

  ZEMCmdWorkbench* GetWorkbench() const { return _workbench; }
  void SetWorkbench(ZEMCmdWorkbench* workbench) { _workbench = workbench; }
  ZEMCmdWorkshop* GetWorkshop() const { return _workshop; }
  void SetWorkshop(ZEMCmdWorkshop* workshop) { _workshop = workshop; }

private:
  ZEMCmdWorkbench* _workbench = nullptr;
  ZEMCmdWorkshop* _workshop = nullptr;
};
