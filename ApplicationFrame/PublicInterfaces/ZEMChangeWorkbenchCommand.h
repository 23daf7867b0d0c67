#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdWorkbench;
class ZEMCmdWorkshop;
class ZEMNotification;

// One shot: makes the workbench current in the workshop when the
// notification it sends itself comes back, then goes. Made with new; the
// command tree owns it.
class ExportedByZEMApplicationFrame ZEMChangeWorkbenchCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMChangeWorkbenchCommand(ZEMCmdWorkshop* workshop, ZEMCmdWorkbench* workbench);
  ~ZEMChangeWorkbenchCommand() override;

private:
  void ChangeCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMWeakRef<ZEMCmdWorkshop> _workshop;
  ZEMWeakRef<ZEMCmdWorkbench> _workbench;
  int _cookie = 0;
};
