// Test module: what another module adds to the sample workshop "Product":
// the workbench "ProductDraft" through the workshop's configuration
// interface (made by the factory its token names), and an add-in of the
// workshop with a toolbar of its own.
#include <string>

#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCommandHeader.h"
#include "ZEMExtension.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkbenchAddin.h"
#include "ZEMInterfaceDictionary.h"

namespace {
// Those of the sample workshop's module.
constexpr IID kProductConfiguration = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x67}};
constexpr IID kProductAddin = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x68}};

ZEMCmdContainer* Toolbar(const char* name, const char* command) {
  auto* toolbar = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
  toolbar->AddView(0, ZEMCmdContainer::Top);
  toolbar->AddChild(new ZEMCmdStarter(ZEMString(command), ZEMCmdAccess::Declared));
  return toolbar;
}

class ProductDraftWorkbench : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override { new ZEMCommandHeader(ZEMString("ProductDraftSketch"), 1); }
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString("ProductDraft"), ZEMCmdAccess::Declared);
    workbench->AddChild(Toolbar("ProductDraftToolbar", "ProductDraftSketch"));
    return workbench;
  }
};
ZEMImplementExtension(ProductDraftWorkbench, CodeExtension, ZEMExtension, ProductDraftFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, ProductDraftFactory, ProductDraftWorkbench);
[[maybe_unused]] const ZEMFactoryToken draftToken("ProductDraftFactory", "ProductDraft");
[[maybe_unused]] const int draftListed =
    ZEMInterfaceDictionary::Register("ProductDraft", kProductConfiguration, "ZEMIProductConfiguration", nullptr);

class ProductCheckAddin : public ZEMExtension, public ZEMIWorkbenchAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (out && iid == kProductAddin) {
      *out = static_cast<ZEMIWorkbenchAddin*>(this);
      AddRef();
      return S_OK;
    }
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override { new ZEMCommandHeader(ZEMString("ProductCheckClash"), 1); }
  ZEMCmdContainer* CreateToolbars() override { return Toolbar("ProductCheckToolbar", "ProductCheckClash"); }
};
ZEMImplementExtension(ProductCheckAddin, CodeExtension, ZEMExtension, ProductCheck, "ApplicationFrameTests");
[[maybe_unused]] const int checkListed = ZEMInterfaceDictionary::Register(
    "ProductCheck", kProductAddin, "ZEMIProductAddin", &ZEMMakeExtension<ProductCheckAddin>);
}  // namespace
