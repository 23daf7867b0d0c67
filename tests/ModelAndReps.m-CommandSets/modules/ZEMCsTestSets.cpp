// The feature module of the command-set tests, loaded by name:
// - the workshop "TstCsWs" (factory "TstCsWsFactory"), whose add-ins
//   implement "ZEMITstCsWsAddin" ("TstCsWsAddin"), with the workbench
//   placeholders "TstCsWbA" and "TstCsWbB";
// - the workbench factories "TstCsWbAFactory" and "TstCsWbBFactory", whose
//   add-ins implement "ZEMITstCsWbAddin" ("TstCsWbAddin"); a workbench
//   declares the header "<workbench>Cmd";
// - the command sets, on "TstCsWs_init", "TstCsWbA_init", "TstCsWsAddin_init"
//   and "TstCsWbAddin_init": for any topic the set of one name, "<short
//   name>Cmd" ("WsCmd", "WbACmd", "WsAddinCmd", "WbAddinCmd"); for the topic
//   "None" every one of them fails, for "OnlyWb" the workshop's fails.
//   "TstCsWbB" declares no set;
// - "TstCsAvailable", a ZEMIAfrAvailableCommandSet handing back "AvailCmd".
#include <string>

#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMECommandSet.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMIAfrAvailableCommandSet.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"
#include "ZEMStackableCommandSet.h"
#include "ZEMTestFactories.h"

namespace {
std::string Strip(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() ? text.substr(0, text.size() - suffix.size()) : text;
}
}  // namespace

class TstCsWorkshopFactory : public ZEMTestWorkshopFactory {
  ZEMDeclareClass;

public:
  ZEMCmdWorkshop* CreateAccessTree() override {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("TstCsWs"), ZEMCmdAccess::Declared);
    auto* a = new ZEMCmdWorkbench(ZEMString("TstCsWbA"), workshop);
    auto* b = new ZEMCmdWorkbench(ZEMString("TstCsWbB"), workshop);
    workshop->SetWorkbench(a);
    a->SetNext(b);
    return workshop;
  }
  const char* GetAddinInterfaceName() override { return "ZEMITstCsWsAddin"; }
};
ZEMImplementExtension(TstCsWorkshopFactory, CodeExtension, ZEMExtension, TstCsWsFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkshop, TstCsWsFactory, TstCsWorkshopFactory);
[[maybe_unused]] static const ZEMFactoryToken tokenWs("TstCsWsFactory", "TstCsWs");

class TstCsWorkbenchFactory : public ZEMTestExtension<ZEMIWorkbench> {
  ZEMDeclareClass;

public:
  void DeclareHeaders() override {
    new ZEMCommandHeader(ZEMString((Strip(ZEMTestTypeOf(GetComponent()), "Factory") + "Cmd").c_str()), ZEMFrmState(1));
  }
  ZEMCmdWorkbench* CreateAccessTree() override {
    return new ZEMCmdWorkbench(ZEMString((Strip(ZEMTestTypeOf(GetComponent()), "Factory") + "Tree").c_str()),
                               ZEMCmdAccess::Declared);
  }
  const char* GetAddinInterfaceName() override { return "ZEMITstCsWbAddin"; }
};
ZEMImplementExtension(TstCsWorkbenchFactory, CodeExtension, ZEMExtension, TstCsWbAFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, TstCsWbAFactory, TstCsWorkbenchFactory);
ZEMImplementTIE(ZEMIWorkbench, TstCsWbBFactory, TstCsWorkbenchFactory);
[[maybe_unused]] static const ZEMFactoryToken tokenA("TstCsWbAFactory", "TstCsWbA");
[[maybe_unused]] static const ZEMFactoryToken tokenB("TstCsWbBFactory", "TstCsWbB");

// The declared sets, derived from the default adapter as modules do.
class TstCsCommandSet : public ZEMECommandSet {
  ZEMDeclareClass;

public:
  HRESULT GetCommandSet(ZEMString const& topic, ZEMStackableCommandSet** set) override {
    const HRESULT hr = ZEMECommandSet::GetCommandSet(topic, set);
    if (FAILED(hr)) return hr;
    const std::string owner = Strip(ZEMTestTypeOf(GetComponent()), "_init").substr(5);  // without "TstCs"
    if (topic == "None" || (topic == "OnlyWb" && owner == "Ws")) return E_FAIL;
    *set = new ZEMStackableCommandSet(nullptr);
    (*set)->AddCommand((owner + "Cmd").c_str());
    return S_OK;
  }
};
ZEMImplementExtension(TstCsCommandSet, CodeExtension, ZEMECommandSet, TstCsWs_init, "ApplicationFrameTests");
ZEMImplementTIE(ZEMICommandSet, TstCsWs_init, TstCsCommandSet);
ZEMImplementTIE(ZEMICommandSet, TstCsWbA_init, TstCsCommandSet);
ZEMImplementTIE(ZEMICommandSet, TstCsWsAddin_init, TstCsCommandSet);
ZEMImplementTIE(ZEMICommandSet, TstCsWbAddin_init, TstCsCommandSet);

// The add-ins, listed for their interfaces.
static const IID IID_ZEMITstCsWsAddin = {0x7a11c0de, 0x0001, 0x4c53, {0x80, 0x01, 0, 0, 0, 0, 0, 1}};
static const IID IID_ZEMITstCsWbAddin = {0x7a11c0de, 0x0001, 0x4c53, {0x80, 0x01, 0, 0, 0, 0, 0, 2}};
[[maybe_unused]] static const int addinsAtLoad =
    ZEMInterfaceDictionary::Register("TstCsWsAddin", IID_ZEMITstCsWsAddin, "ZEMITstCsWsAddin", nullptr) +
    ZEMInterfaceDictionary::Register("TstCsWbAddin", IID_ZEMITstCsWbAddin, "ZEMITstCsWbAddin", nullptr);

class TstCsAvailableSet : public ZEMExtension, public ZEMIAfrAvailableCommandSet {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrAvailableCommandSet>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  HRESULT GetAvailableCommandSet(ZEMStackableCommandSet** set) override {
    if (!set) return E_FAIL;
    *set = new ZEMStackableCommandSet(nullptr);
    (*set)->AddCommand("AvailCmd");
    return S_OK;
  }
};
ZEMImplementExtension(TstCsAvailableSet, CodeExtension, ZEMExtension, TstCsAvailable, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIAfrAvailableCommandSet, TstCsAvailable, TstCsAvailableSet);

// Loaded by name: the suite makes this to load the module.
class TstCsLoader : public ZEMBaseUnknown {
  ZEMDeclareClass;
};
ZEMImplementClass(TstCsLoader, Component, ZEMBaseUnknown, "ApplicationFrameTests");
ZEMDeclareExternalFactory(TstCsLoader);
