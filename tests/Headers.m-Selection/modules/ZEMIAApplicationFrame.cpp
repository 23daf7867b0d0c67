// Test module bearing the name the frame's select and trap headers give as
// their library: small select and trap commands of the classes those
// headers name, a check command that tells its result to the check-status
// header, and a workbench "ProductSelection" of the sample workshop whose
// headers include the check-status header and whose toolbar offers the
// select box, the check status and the check.
//
// Built into a folder of its own: only the runs that put that folder in
// the module path have select and trap commands.
#include <map>
#include <string>
#include <vector>

#include "ZEMCheckIcone.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkbench.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestFactories.h"

namespace {
std::map<std::string, int>& Created() {
  static std::map<std::string, int> created;
  return created;
}
std::vector<ZEMWeakRef<ZEMCommand>>& Traps() {
  static std::vector<ZEMWeakRef<ZEMCommand>> traps;
  return traps;
}
}  // namespace

// How many commands of that class were made.
extern "C" __attribute__((visibility("default"))) int ZEMSelTstCreated(const char* className) {
  auto it = Created().find(className ? className : "");
  return it == Created().end() ? 0 : it->second;
}
// The user ends the trap last started (its command goes at the end of the turn).
extern "C" __attribute__((visibility("default"))) int ZEMSelTstEndTrap() {
  for (auto it = Traps().rbegin(); it != Traps().rend(); ++it)
    if (ZEMCommand* trap = it->Get(); trap && !trap->IsDestroyed()) {
      trap->RequestDelayedDestruction();
      return 1;
    }
  return 0;
}
extern "C" __attribute__((visibility("default"))) void ZEMSelTstReset() {
  Created().clear();
  Traps().clear();
}

// A select or trap command: stays until it is stopped, ended or deleted.
template <const char* Name, bool Trap>
class SelTstCommand : public ZEMCommand {
public:
  explicit SelTstCommand(void*) : ZEMCommand(ZEMString(Name), ZEMCommandModeShared) {
    ++Created()[Name];
    if (Trap) Traps().emplace_back(this);
  }
};

#define ZEMSelTstDeclare(Class, Trap)                                             \
  constexpr char k##Class[] = #Class;                                             \
  class Class : public SelTstCommand<k##Class, Trap> {                            \
    ZEMDeclareClass;                                                              \
                                                                                  \
  public:                                                                         \
    using SelTstCommand::SelTstCommand;                                           \
  };                                                                              \
  ZEMImplementClass(Class, Component, ZEMCommand, "ApplicationFrameTests");       \
  ZEMDeclareExternalFactory(Class)

ZEMSelTstDeclare(ZEMSelect, false);
ZEMSelTstDeclare(ZEMTrapSelect, true);
ZEMSelTstDeclare(ZEMTrapSelectIntersect, true);
ZEMSelTstDeclare(ZEMPolygonSelect, true);
ZEMSelTstDeclare(ZEMLassoSelect, true);
ZEMSelTstDeclare(ZEMLassoNotOccludedSelect, true);
ZEMSelTstDeclare(ZEMTrapSelectOutside, true);
ZEMSelTstDeclare(ZEMTrapSelectNoInside, true);
// The commands the headers with their own start rules start.
ZEMSelTstDeclare(ZEMCenterGraphCmd, false);
ZEMSelTstDeclare(ZEMOtherSelections, false);
ZEMSelTstDeclare(ZEMSelTstRepeat, false);

// Runs the check: all passed.
class ZEMSelTstCheckCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMSelTstCheckCmd(void*) : ZEMCommand(ZEMString("ZEMSelTstCheckCmd"), ZEMCommandModeBackground) {
    ++Created()["ZEMSelTstCheckCmd"];
    if (ZEMCheckIcone* status = ZEMCheckIcone::GetCheckIcone()) status->SetCheckIcone(0);
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMSelTstCheckCmd, Component, ZEMCommand, "ApplicationFrameTests");
ZEMDeclareExternalFactory(ZEMSelTstCheckCmd);

namespace {
// The sample workshop's configuration interface.
constexpr IID kProductConfiguration = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x67}};

class ProductSelectionWorkbench : public ZEMTestExtension<ZEMIWorkbench> {
  ZEMDeclareClass;

public:
  void DeclareHeaders() override {
    new ZEMCheckIcone();
    new ZEMCommandHeader(ZEMString("ProductCheckRun"), ZEMString("ZEMIAApplicationFrame"),
                         ZEMString("ZEMSelTstCheckCmd"), nullptr, 1);
  }
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString("ProductSelection"), ZEMCmdAccess::Declared);
    ZEMCmdContainer* toolbar = ZEMTestToolbar("ProductSelectionToolbar", "SelectHeader");
    for (const char* command : {"ReportHeader", "ProductCheckRun"}) {
      auto* starter = new ZEMCmdStarter(ZEMString(command), ZEMCmdAccess::Declared);
      starter->SetCommand(ZEMString(command), 0);
      toolbar->AddChild(starter);
    }
    workbench->AddChild(toolbar);
    return workbench;
  }
};
ZEMImplementExtension(ProductSelectionWorkbench, CodeExtension, ZEMExtension, ProductSelectionFactory,
                      "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, ProductSelectionFactory, ProductSelectionWorkbench);
[[maybe_unused]] const ZEMFactoryToken selectionToken("ProductSelectionFactory", "ProductSelection");
[[maybe_unused]] const int selectionListed = ZEMInterfaceDictionary::Register(
    "ProductSelection", kProductConfiguration, "ZEMIProductConfiguration", nullptr);
}  // namespace
