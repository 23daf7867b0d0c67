// Test module: one-shot commands standing for the headers the command
// server starts; each writes "<what>(<argument>)" into the module's log,
// and may run a hook while it is being made (a command that arrives while
// another starts).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMExternalArgument.h"
#include "ZEMExternalObject.h"
#include "ZEMUnicodeString.h"

namespace {
// A local static is built on first call, so the commands and the exported accessor share one log
// whatever the order of initialisation.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
// Empty unless a test has set it; the next command made takes it out and runs it.
std::function<void()>& Hook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

// The pointer is not const, so a test can clear the log between cases as well as read it.
extern "C" __attribute__((visibility("default"))) std::vector<std::string>* ZEMScsTstLog() { return &Log(); }
extern "C" __attribute__((visibility("default"))) std::function<void()>* ZEMScsTstHook() { return &Hook(); }

// Defines a command that does its work in its constructor. It logs first and runs the hook second,
// so a command started by the hook appears after the one it interrupted. The exchange empties the
// hook before calling it; otherwise that inner command would run the same hook again, without end.
// A null argument is logged as "<null>", which keeps it apart from an empty one.
#define ZEM_SCS_COMMAND(Class, What)                                                         \
  class Class : public ZEMCommand {                                                          \
    ZEMDeclareClass;                                                                         \
                                                                                             \
  public:                                                                                    \
    explicit Class(const ZEMUnicodeString* argument)                                         \
        : ZEMCommand(ZEMString(What), ZEMCommandModeBackground) {                           \
      Log().push_back(std::string(What) + "(" + (argument ? argument->ToUTF8() : "<null>") + ")"); \
      if (std::function<void()> hook = std::exchange(Hook(), nullptr)) hook();               \
      RequestDelayedDestruction();                                                           \
    }                                                                                        \
  };                                                                                         \
  ZEMImplementClass(Class, Component, ZEMCommand, "Tests");                                  \
  ZEMDeclareTypedExternalFactory(Class)

namespace {
// Made with the argument "a.ZEMPart", this logs "FileOpen(a.ZEMPart)". The second macro argument
// is only the logged text and may differ from the class name.
ZEM_SCS_COMMAND(ZEMScsTstFileOpen, "FileOpen");
ZEM_SCS_COMMAND(ZEMScsTstOpenFromWebTop, "OpenFromWebTop");
ZEM_SCS_COMMAND(ZEMScsTstImmediatePrint, "ImmediatePrint");
ZEM_SCS_COMMAND(ZEMScsTstScriptBatch, "ZEMScriptBatchCmd");
ZEM_SCS_COMMAND(ZEMScsTstInsert, "ZEMInsertExistingComponent");
ZEM_SCS_COMMAND(ZEMScsTstFileExit, "FileExit");
ZEM_SCS_COMMAND(ZEMScsTstRun, "NEXORRunOperation");
ZEM_SCS_COMMAND(ZEMScsTstRunStd, "NEXORRunOperation_Std");
}  // namespace
