// A feature module as the frame sees it: it registers the factory of the
// workshop "TstWs" when it loads. The workshop declares the header
// "TstWsCmd" into the current list each time it is asked.
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMFactoryToken.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMTestFactories.h"
#include "l_ZEMApplicationFrame.h"

#define ExportedByTstModule __attribute__((visibility("default")))

namespace {
int declareCount = 0;
ZEMString accessWhileDeclaring;
}  // namespace

extern "C" ExportedByTstModule int ZEMFrmTestWorkshopsDeclareCount() { return declareCount; }
extern "C" ExportedByTstModule const char* ZEMFrmTestWorkshopsAccessWhileDeclaring() {
  return accessWhileDeclaring.ConvertToChar();
}

class TstWorkshopFactory : public ZEMTestWorkshopFactory {
  ZEMDeclareClass;

public:
  void DeclareHeaders() override {
    ++declareCount;
    if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame())
      accessWhileDeclaring = frame->GetAccessUnderConstruction();
    new ZEMCommandHeader(ZEMString("TstWsCmd"), 1);
  }
  ZEMCmdWorkshop* CreateAccessTree() override { return new ZEMCmdWorkshop(ZEMString("TstWs"), ZEMCmdAccess::Declared); }
};
ZEMImplementExtension(TstWorkshopFactory, CodeExtension, ZEMExtension, TstWsFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkshop, TstWsFactory, TstWorkshopFactory);

// Also a token whose factory implements nothing.
[[maybe_unused]] static const ZEMFactoryToken tstToken("TstWsFactory", "TstWs");
[[maybe_unused]] static const ZEMFactoryToken tstBrokenToken("TstNoSuchFactory", "TstBrokenWs");
// Two tokens for one name: the later one names the factory.
[[maybe_unused]] static const ZEMFactoryToken tstOldToken("TstNoSuchFactory", "TstLateWs");
[[maybe_unused]] static const ZEMFactoryToken tstNewToken("TstWsFactory", "TstLateWs");

// The workshop "TstCfgWs": its workbenches come from its configuration
// interface ("TstCfgWb", made by the factory its token names) and from the
// catalogue (below), its add-in
// "TstCfgAddin" brings a header and a toolbar; the workbench has an add-in
// of its own, "TstCfgWbAddin", whose header declarations are counted.
#include <string>

#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMIMultiWorkshopWorkbench.h"
#include "ZEMIWorkbench.h"

namespace {
constexpr IID kCfgConfiguration = {0x7d2e41a0, 0x1c3b, 0x4a5d, {0x9e, 0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x70}};
constexpr IID kCfgWsAddin = {0x7d2e41a0, 0x1c3b, 0x4a5d, {0x9e, 0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x71}};
constexpr IID kCfgWbAddin = {0x7d2e41a0, 0x1c3b, 0x4a5d, {0x9e, 0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x72}};
int workbenchAddinDeclarations = 0;
ZEMString environmentWhileDeclaring;
}  // namespace

extern "C" ExportedByTstModule int ZEMFrmTestWorkshopsWorkbenchAddinDeclarations() {
  return workbenchAddinDeclarations;
}
// The module stays loaded from test to test: each starts its counts at 0.
extern "C" ExportedByTstModule void ZEMFrmTestWorkshopsResetCounts() {
  declareCount = 0;
  workbenchAddinDeclarations = 0;
}
extern "C" ExportedByTstModule const char* ZEMFrmTestWorkshopsEnvironmentWhileDeclaring() {
  return environmentWhileDeclaring.ConvertToChar();
}

class TstCfgWorkshopFactory : public ZEMTestWorkshopFactory {
  ZEMDeclareClass;

public:
  void DeclareHeaders() override { environmentWhileDeclaring = GetCommandEnvironment(); }
  ZEMCmdWorkshop* CreateAccessTree() override {
    return new ZEMCmdWorkshop(ZEMString("TstCfgWs"), ZEMCmdAccess::Declared);
  }
  const char* GetConfigurationInterfaceName() override { return "ZEMITstCfgWsConfiguration"; }
  const char* GetAddinInterfaceName() override { return "ZEMITstCfgWsAddin"; }
};
ZEMImplementExtension(TstCfgWorkshopFactory, CodeExtension, ZEMExtension, TstCfgWsFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkshop, TstCfgWsFactory, TstCfgWorkshopFactory);
[[maybe_unused]] static const ZEMFactoryToken tstCfgToken("TstCfgWsFactory", "TstCfgWs");

class TstCfgWorkbenchFactory : public ZEMTestExtension<ZEMIWorkbench> {
  ZEMDeclareClass;

public:
  void DeclareHeaders() override {}
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString("TstCfgWb"), ZEMCmdAccess::Declared);
    workbench->AddChild(ZEMTestToolbar("TstCfgWbTlb"));
    return workbench;
  }
  const char* GetAddinInterfaceName() override { return "ZEMITstCfgWbAddin"; }
};
ZEMImplementExtension(TstCfgWorkbenchFactory, CodeExtension, ZEMExtension, TstCfgWbFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, TstCfgWbFactory, TstCfgWorkbenchFactory);
// A workbench on its own name, without a token: no factory is registered
// for the name, so it is never loaded.
ZEMImplementTIE(ZEMIWorkbench, TstCfgBareWb, TstCfgWorkbenchFactory);
[[maybe_unused]] static const ZEMFactoryToken tstCfgWbToken("TstCfgWbFactory", "TstCfgWb");
// Listed as configurations: one with a factory token, one without.
[[maybe_unused]] static const int tstCfgListed =
    ZEMInterfaceDictionary::Register("TstCfgWb", kCfgConfiguration, "ZEMITstCfgWsConfiguration", nullptr);
[[maybe_unused]] static const int tstCfgBareListed =
    ZEMInterfaceDictionary::Register("TstCfgBareWb", kCfgConfiguration, "ZEMITstCfgWsConfiguration", nullptr);

// The catalogue lists both workshops. Of the multi-workshop workbenches,
// "TstCfgMultiA" belongs to "TstCfgWs", "TstCfgMultiB" to "TstWs" and
// "TstCfgWs", "TstCfgMultiElse" to "TstWs" only. A user workbench stored
// with the factory "TstCfgUserFactory" is made by that factory.
[[maybe_unused]] static const int tstWorkshopsListed = [] {
  for (const char* workshop : {"TstCfgWs", "TstWs"})
    ZEMInterfaceDictionary::Register(workshop, ZEMIWorkshop::ClassId(), "ZEMIWorkshop", nullptr);
  return 0;
}();
ZEMImplementTIE(ZEMIWorkbench, TstCfgUserFactory, TstCfgWorkbenchFactory);

class TstMultiWorkbench : public ZEMTestExtension<ZEMIMultiWorkshopWorkbench> {
  ZEMDeclareClass;

public:
  void DeclareHeaders() override {}
  ZEMCmdWorkbench* CreateAccessTree() override { return nullptr; }
  ZEMListValZEMString* GetListOfWorkshops() override {
    const std::string type = ComponentType();
    if (type == "TstCfgMultiA") return new ZEMListValZEMString{ZEMString("TstCfgWs")};
    if (type == "TstCfgMultiB") return new ZEMListValZEMString{ZEMString("TstWs"), ZEMString("TstCfgWs")};
    return new ZEMListValZEMString{ZEMString("TstWs")};
  }
};
ZEMImplementExtension(TstMultiWorkbench, CodeExtension, ZEMExtension, TstCfgMultiA, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIMultiWorkshopWorkbench, TstCfgMultiA, TstMultiWorkbench);
ZEMImplementTIE(ZEMIMultiWorkshopWorkbench, TstCfgMultiB, TstMultiWorkbench);
ZEMImplementTIE(ZEMIMultiWorkshopWorkbench, TstCfgMultiElse, TstMultiWorkbench);

class TstCfgWsAddin : public ZEMTestAddin<kCfgWsAddin> {
  ZEMDeclareClass;

public:
  void CreateCommands() override { new ZEMCommandHeader(ZEMString("TstCfgAddinCmd"), 1); }
  ZEMCmdContainer* CreateToolbars() override { return ZEMTestToolbar("TstCfgAddinTlb", "TstCfgAddinCmd"); }
};
ZEMImplementExtension(TstCfgWsAddin, CodeExtension, ZEMExtension, TstCfgAddin, "ApplicationFrameTests");
[[maybe_unused]] static const int tstCfgAddinListed = ZEMInterfaceDictionary::Register(
    "TstCfgAddin", kCfgWsAddin, "ZEMITstCfgWsAddin", &ZEMMakeExtension<TstCfgWsAddin>);

class TstCfgWbAddin : public ZEMTestAddin<kCfgWbAddin> {
  ZEMDeclareClass;

public:
  void CreateCommands() override { ++workbenchAddinDeclarations; }
  ZEMCmdContainer* CreateToolbars() override { return ZEMTestToolbar("TstCfgWbAddinTlb"); }
};
ZEMImplementExtension(TstCfgWbAddin, CodeExtension, ZEMExtension, TstCfgWbAddin, "ApplicationFrameTests");
[[maybe_unused]] static const int tstCfgWbAddinListed = ZEMInterfaceDictionary::Register(
    "TstCfgWbAddin", kCfgWbAddin, "ZEMITstCfgWbAddin", &ZEMMakeExtension<TstCfgWbAddin>);
