// Test module: one-shot commands that write "<letter>(<argument>)" into the
// module's log, the argument being the 8-bit text the header points at.
// The suite links the module to read the log; headers name it by module.
#include <string>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMIInitialize.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMString.h"

namespace {
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

template <char Letter>
class ZEMAppTstCommand : public ZEMCommand {
public:
  explicit ZEMAppTstCommand(void* argument) : ZEMCommand(ZEMString("ZEMAppTstCommand"), ZEMCommandModeBackground) {
    const auto* text = static_cast<const ZEMString*>(argument);
    Log().push_back(std::string(1, Letter) + "(" + (text ? text->ConvertToChar() : "<null>") + ")");
    RequestDelayedDestruction();
  }
};

class ZEMAppTstCmdA : public ZEMAppTstCommand<'A'> {
  ZEMDeclareClass;
  using ZEMAppTstCommand::ZEMAppTstCommand;
};
ZEMImplementClass(ZEMAppTstCmdA, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMAppTstCmdA);

class ZEMAppTstCmdB : public ZEMAppTstCommand<'B'> {
  ZEMDeclareClass;
  using ZEMAppTstCommand::ZEMAppTstCommand;
};
ZEMImplementClass(ZEMAppTstCmdB, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMAppTstCmdB);

class ZEMAppTstCmdC : public ZEMAppTstCommand<'C'> {
  ZEMDeclareClass;
  using ZEMAppTstCommand::ZEMAppTstCommand;
};
ZEMImplementClass(ZEMAppTstCmdC, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMAppTstCmdC);
}  // namespace

extern "C" __attribute__((visibility("default"))) const std::vector<std::string>* ZEMAppTstLog() { return &Log(); }
extern "C" __attribute__((visibility("default"))) void ZEMAppTstClearLog() { Log().clear(); }

// An initializer the start calls once the application has started.
namespace {
int initializerCalls = 0;

class ZEMAppTstInitializer : public ZEMExtension, public ZEMIInitialize {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIInitialize>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  HRESULT Init() override {
    ++initializerCalls;
    return S_OK;
  }
};
ZEMImplementExtension(ZEMAppTstInitializer, CodeExtension, ZEMExtension, ZEMAppTstInit, "Tests");
ZEMImplementTIE(ZEMIInitialize, ZEMAppTstInit, ZEMAppTstInitializer);
}  // namespace

extern "C" __attribute__((visibility("default"))) int ZEMAppTstInitializerCalls() { return initializerCalls; }
