#include "ZEMVisTestCommands.h"

#include "ZEMCommand.h"
#include "ZEMExternalObject.h"

std::vector<std::string>& ZEMVisTstLog() {
  static std::vector<std::string> log;
  return log;
}

// Takes the focus in shared mode and runs until it is cancelled.
class ZEMVisTstRunCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMVisTstRunCommand(void* argument)
      : ZEMCommand(ZEMString("ZEMVisTstRunCommand"), ZEMCommandModeShared),
        _text(argument ? static_cast<const char*>(argument) : "<null>") {
    ZEMVisTstLog().push_back("start " + _text);
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
  int Cancel(ZEMCommand* from, ZEMNotification* notification) override {
    ZEMVisTstLog().push_back("end " + _text);
    return ZEMCommand::Cancel(from, notification);
  }

private:
  std::string _text;
};
ZEMImplementClass(ZEMVisTstRunCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVisTstRunCommand);
