// Test module: a command that takes the focus and keeps it until it is
// cancelled, each creation written into the module's log as its argument
// text ("<none>" without one).
#include <string>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMExternalObject.h"
#include "ZEMString.h"

namespace {
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class ZEMVRTstCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMVRTstCommand(void*) : ZEMCommand(ZEMString("ZEMVRTstCommand"), ZEMCommandModeShared) {
    Log().push_back("started");
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
};
ZEMImplementClass(ZEMVRTstCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMVRTstCommand);
}  // namespace

extern "C" __attribute__((visibility("default"))) std::vector<std::string>* ZEMVRTstLog() { return &Log(); }
