// The sample workshop of the document type "Product" with its two
// workbenches, "ProductStructure" and "ProductReview". The workshop and the
// workbenches are made by the factories their tokens name; both workbenches
// are listed as implementations of the workshop's configuration interface,
// which is how other modules add workbenches to it, and so that the
// start-up can look for a start workbench by name or title (titles: the
// ".Title" messages of the catalogues named after them). Add-ins of the
// workshop implement "ZEMIProductAddin". "Product_trans" opens a new
// document when the workshop is entered from elsewhere.
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMExtIWorkbenchTransition.h"
#include "ZEMExtension.h"
#include "ZEMFactoryToken.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"

namespace {
// The interface the workbenches of "Product" implement; only its name and
// identifier are used.
constexpr IID kProductConfiguration = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x67}};
// The add-in interface of the workshop: its add-ins answer it with their
// ZEMIWorkbenchAddin.
constexpr IID kProductAddin = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x68}};
[[maybe_unused]] const int addinNamed = ZEMRegisterInterfaceName("ZEMIProductAddin", kProductAddin);

// A toolbar docked at the top, shown while its workbench is current.
ZEMCmdContainer* Toolbar(const char* name, const char* command) {
  auto* toolbar = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
  toolbar->AddView(0, ZEMCmdContainer::Top);
  toolbar->AddChild(new ZEMCmdStarter(ZEMString(command), ZEMCmdAccess::Declared));
  return toolbar;
}

class ProductWorkshop : public ZEMExtension, public ZEMIWorkshop {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkshop>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {}
  // Its workbenches are those of its configuration interface.
  ZEMCmdWorkshop* CreateAccessTree() override {
    return new ZEMCmdWorkshop(ZEMString("Product"), ZEMCmdAccess::Declared);
  }
  const char* GetConfigurationInterfaceName() override { return "ZEMIProductConfiguration"; }
  const char* GetAddinInterfaceName() override { return "ZEMIProductAddin"; }
};
ZEMImplementExtension(ProductWorkshop, CodeExtension, ZEMExtension, Product, "ZEMProductWorkshop");
ZEMImplementTIE(ZEMIWorkshop, Product, ProductWorkshop);
[[maybe_unused]] const ZEMFactoryToken productToken("Product", "Product");

// A workbench with one toolbar of one command of its own.
template <const char* Name, const char* Command>
class ProductWorkbench : public ZEMExtension, public ZEMIWorkbench {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override { new ZEMCommandHeader(ZEMString(Command), 1); }
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString(Name), ZEMCmdAccess::Declared);
    workbench->AddChild(Toolbar((std::string(Name) + "Toolbar").c_str(), Command));
    return workbench;
  }
};

constexpr char kStructure[] = "ProductStructure";
constexpr char kStructureCommand[] = "ProductInsertComponent";
constexpr char kReview[] = "ProductReview";
constexpr char kReviewCommand[] = "ProductMeasure";

class ProductStructureWorkbench : public ProductWorkbench<kStructure, kStructureCommand> {
  ZEMDeclareClass;
};
ZEMImplementExtension(ProductStructureWorkbench, CodeExtension, ZEMExtension, ProductStructure, "ZEMProductWorkshop");
ZEMImplementTIE(ZEMIWorkbench, ProductStructure, ProductStructureWorkbench);

class ProductReviewWorkbench : public ProductWorkbench<kReview, kReviewCommand> {
  ZEMDeclareClass;
};
ZEMImplementExtension(ProductReviewWorkbench, CodeExtension, ZEMExtension, ProductReview, "ZEMProductWorkshop");
ZEMImplementTIE(ZEMIWorkbench, ProductReview, ProductReviewWorkbench);
[[maybe_unused]] const ZEMFactoryToken structureToken("ProductStructure", "ProductStructure");
[[maybe_unused]] const ZEMFactoryToken reviewToken("ProductReview", "ProductReview");

// Entering the workshop from elsewhere brings a new "Product" document,
// which makes the workshop current with the workbench asked for.
class ProductTransition : public ZEMExtIWorkbenchTransition {
  ZEMDeclareClass;

public:
  ProductTransition() { _documentType = ZEMString("Product"); }
};
ZEMImplementExtension(ProductTransition, CodeExtension, ZEMExtIWorkbenchTransition, Product_trans,
                      "ZEMProductWorkshop");
ZEMImplementTIE(ZEMIWorkbenchTransition, Product_trans, ProductTransition);

[[maybe_unused]] const int structureListed =
    ZEMInterfaceDictionary::Register("ProductStructure", kProductConfiguration, "ZEMIProductConfiguration", nullptr);
[[maybe_unused]] const int reviewListed =
    ZEMInterfaceDictionary::Register("ProductReview", kProductConfiguration, "ZEMIProductConfiguration", nullptr);
}  // namespace
