#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMString.h"

// Switches to a workbench when it is first activated, then goes.
class ExportedByZEMApplicationFrame ZEMWorkbenchTransitionCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMWorkbenchTransitionCmd(const ZEMString& workbench);
  ~ZEMWorkbenchTransitionCmd() override;

  int Activate(ZEMCommand* from, ZEMNotification* notification) override;

private:
  ZEMString _workbench;
};
