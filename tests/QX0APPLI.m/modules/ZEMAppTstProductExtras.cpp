// Test module: what another module adds to the sample workshop "Product":
// the workbench "ProductDraft" through the workshop's configuration
// interface (made by the factory its token names), an add-in of the
// workshop with a toolbar of its own, and two workbenches the workbench
// catalogue brings: "ProductMarkup", shared by the workshops "Drawing" and
// "Product", and "ProductPublish", which the installation deploys under
// "Product" with the factory "ProductPublishFactory".
#include <string>
#include <vector>

#include "ZEMCmdWorkbench.h"
#include "ZEMCommandHeader.h"
#include "ZEMFactoryToken.h"
#include "ZEMIDeployedWorkbenchesManager.h"
#include "ZEMIMultiWorkshopWorkbench.h"
#include "ZEMIWorkbench.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMTestFactories.h"

namespace {
// Those of the sample workshop's module.
constexpr IID kProductConfiguration = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x67}};
constexpr IID kProductAddin = {0x5a1c0de1, 0x2b3c, 0x4d5e, {0x8f, 0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x68}};

// A workbench answering I (ZEMIWorkbench or one derived from it), with
// one toolbar "<Name>Toolbar" of one command of its own.
template <class I, const char* Name, const char* Command>
class ExtraWorkbench : public ZEMTestExtension<I, ZEMIWorkbench> {
public:
  void DeclareHeaders() override { new ZEMCommandHeader(ZEMString(Command), 1); }
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString(Name), ZEMCmdAccess::Declared);
    workbench->AddChild(ZEMTestToolbar((std::string(Name) + "Toolbar").c_str(), Command));
    return workbench;
  }
};

constexpr char kDraft[] = "ProductDraft";
constexpr char kDraftCommand[] = "ProductDraftSketch";
class ProductDraftWorkbench : public ExtraWorkbench<ZEMIWorkbench, kDraft, kDraftCommand> {
  ZEMDeclareClass;
};
ZEMImplementExtension(ProductDraftWorkbench, CodeExtension, ZEMExtension, ProductDraftFactory, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, ProductDraftFactory, ProductDraftWorkbench);
[[maybe_unused]] const ZEMFactoryToken draftToken("ProductDraftFactory", "ProductDraft");
[[maybe_unused]] const int draftListed =
    ZEMInterfaceDictionary::Register("ProductDraft", kProductConfiguration, "ZEMIProductConfiguration", nullptr);

// The shared workbench is its own factory.
constexpr char kMarkup[] = "ProductMarkup";
constexpr char kMarkupCommand[] = "ProductMarkupNote";
class ProductMarkupWorkbench : public ExtraWorkbench<ZEMIMultiWorkshopWorkbench, kMarkup, kMarkupCommand> {
  ZEMDeclareClass;

public:
  ZEMListValZEMString* GetListOfWorkshops() override {
    return new ZEMListValZEMString{ZEMString("Drawing"), ZEMString("Product")};
  }
};
ZEMImplementExtension(ProductMarkupWorkbench, CodeExtension, ZEMExtension, ProductMarkup, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIMultiWorkshopWorkbench, ProductMarkup, ProductMarkupWorkbench);
ZEMImplementTIE(ZEMIWorkbench, ProductMarkup, ProductMarkupWorkbench);
[[maybe_unused]] const ZEMFactoryToken markupToken("ProductMarkup", "ProductMarkup");

// The deployed one: the catalogue registers its factory's token.
constexpr char kPublish[] = "ProductPublish";
constexpr char kPublishCommand[] = "ProductPublishSheet";
class ProductPublishWorkbench : public ExtraWorkbench<ZEMIWorkbench, kPublish, kPublishCommand> {
  ZEMDeclareClass;
};
ZEMImplementExtension(ProductPublishWorkbench, CodeExtension, ZEMExtension, ProductPublishFactory,
                      "ApplicationFrameTests");
ZEMImplementTIE(ZEMIWorkbench, ProductPublishFactory, ProductPublishWorkbench);

class ProductPublishDeployed : public ZEMTestDeployedWorkbench {
  ZEMDeclareClass;

public:
  const ZEMTestDeployment& Row() const override {
    static const ZEMTestDeployment row{kPublish, "Product", "ProductPublishFactory", "Product Publish"};
    return row;
  }
};
ZEMImplementExtension(ProductPublishDeployed, CodeExtension, ZEMExtension, ProductPublishDeployment,
                      "ApplicationFrameTests");
ZEMImplementTIE(ZEMIDeployedWorkbench, ProductPublishDeployment, ProductPublishDeployed);

// The installation's list of deployed workbenches, asked of the frame.
class ProductDeployments : public ZEMTestExtension<ZEMIDeployedWorkbenchesManager> {
  ZEMDeclareClass;

public:
  HRESULT ListDeployedWorkbenches(std::vector<ZEMHandle<ZEMBaseUnknown>>& components) override {
    ZEMTestAppendObjects(components, {"ProductPublishDeployment"});
    return S_OK;
  }
  HRESULT ListUserCategories(std::vector<ZEMHandle<ZEMBaseUnknown>>&) override { return S_OK; }
};
ZEMImplementExtension(ProductDeployments, CodeExtension, ZEMExtension, ZEMApplicationFrame, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIDeployedWorkbenchesManager, ZEMApplicationFrame, ProductDeployments);

class ProductCheckAddin : public ZEMTestAddin<kProductAddin> {
  ZEMDeclareClass;

public:
  void CreateCommands() override { new ZEMCommandHeader(ZEMString("ProductCheckClash"), 1); }
  ZEMCmdContainer* CreateToolbars() override { return ZEMTestToolbar("ProductCheckToolbar", "ProductCheckClash"); }
};
ZEMImplementExtension(ProductCheckAddin, CodeExtension, ZEMExtension, ProductCheck, "ApplicationFrameTests");
[[maybe_unused]] const int checkListed = ZEMInterfaceDictionary::Register(
    "ProductCheck", kProductAddin, "ZEMIProductAddin", &ZEMMakeExtension<ProductCheckAddin>);
}  // namespace
