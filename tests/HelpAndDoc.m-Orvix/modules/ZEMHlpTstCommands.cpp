// Test module: a command that runs until it is stopped, whose header carries
// a help identifier, brought to the sample workshop "Product" as an add-in
// with a toolbar, as a feature module does.
#include "ZEMCmdContainer.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMTestFactories.h"

namespace {
class TstHelpedCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit TstHelpedCmd(void*) : ZEMCommand(ZEMString("TstHelpedCmd"), ZEMCommandModeShared) {
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
};
ZEMImplementClass(TstHelpedCmd, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(TstHelpedCmd);

constexpr IID kProductAddin = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x68}};

class TstHelpAddin : public ZEMTestAddin<kProductAddin> {
  ZEMDeclareClass;

public:
  void CreateCommands() override {
    auto* header = new ZEMCommandHeader(ZEMString("TstHelped"), ZEMString("ZEMHlpTstCommands"),
                                        ZEMString("TstHelpedCmd"), nullptr, 1);
    header->SetContextualHelp(ZEMUStr("Tst.Helped"));
  }
  ZEMCmdContainer* CreateToolbars() override { return ZEMTestToolbar("TstHelpToolbar", "TstHelped"); }
};
ZEMImplementExtension(TstHelpAddin, CodeExtension, ZEMExtension, TstHlpHelped, "Tests");
[[maybe_unused]] const int addinListed = ZEMInterfaceDictionary::Register(
    "TstHlpHelped", kProductAddin, "ZEMIProductAddin", &ZEMMakeExtension<TstHelpAddin>);
}  // namespace
