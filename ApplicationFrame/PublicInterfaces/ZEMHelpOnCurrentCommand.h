#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

// "CurrentCommandHelpCmd" of the header "ZEMHelpOnCurrentCommand": opens the
// page of the control the user picked for help, else of the help topics
// when no editor is current and nothing ran, else of the help identifier
// registered last, else asks the running command for its help (it goes
// under that command and sends it ZEMCurrentCommandHelpNotification). Without
// a documentation path the path dialog asks first; after a Cancel nothing
// opens. Under the utility application ("ZEMUTIL") it does nothing.
class ExportedByZEMApplicationFrame ZEMHelpOnCurrentCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMHelpOnCurrentCommand(void* argument = nullptr);
  ~ZEMHelpOnCurrentCommand() override;

private:
  void HelpCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void work();
};
