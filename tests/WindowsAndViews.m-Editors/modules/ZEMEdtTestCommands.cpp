// Test module: the commands the editor tests start through headers. Each
// class counts its creations (read by the suite, which links the module).
#include <map>
#include <string>

#include "ZEMCommand.h"
#include "ZEMExternalObject.h"

namespace {
std::map<std::string, int>& Counts() {
  static std::map<std::string, int> counts;
  return counts;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int ZEMEdtTestCreated(const char* className) {
  auto it = Counts().find(className);
  return it == Counts().end() ? 0 : it->second;
}

extern "C" __attribute__((visibility("default"))) void ZEMEdtTestReset() { Counts().clear(); }

// Stays active until cancelled (shared mode, asks at once).
class ZEMEdtTstStateCommand : public ZEMCommand {
  ZEMDeclareClass;
  ZEMEdtTstStateCommand() : ZEMCommand(ZEMString("ZEMEdtTstStateCommand"), ZEMCommandModeShared) {
    ++Counts()["ZEMEdtTstStateCommand"];
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
};
ZEMImplementClass(ZEMEdtTstStateCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMEdtTstStateCommand);

// Another command that stays active: a repeatable one.
class ZEMEdtTstRepeatCommand : public ZEMCommand {
  ZEMDeclareClass;
  ZEMEdtTstRepeatCommand() : ZEMCommand(ZEMString("ZEMEdtTstRepeatCommand"), ZEMCommandModeShared) {
    ++Counts()["ZEMEdtTstRepeatCommand"];
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
};
ZEMImplementClass(ZEMEdtTstRepeatCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMEdtTstRepeatCommand);

// Ends at once, as the one-shot commands do ("FileClose" of the tests).
class ZEMEdtTstOneShot : public ZEMCommand {
  ZEMDeclareClass;
  ZEMEdtTstOneShot() : ZEMCommand(ZEMString("ZEMEdtTstOneShot"), ZEMCommandModeBackground) {
    ++Counts()["ZEMEdtTstOneShot"];
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMEdtTstOneShot, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMEdtTstOneShot);
