// A feature module that gives the workbench catalogue something to list.
// At load it registers in the dictionary:
// - the workshops TstCatWsA (TstCatA1, TstCatA2, TstCatA3), TstCatWsB
//   (TstCatB1 ... TstCatB9), TstCatWsLocked (TstCatOrphan), TstCatWsNoBench
//   (no workbench) and Process (no workbench, one of the preferred);
// - the multi-workshop workbench TstCatMulti (workshops TstCatWsB, TstCatWsA);
// - a deployed-workbench manager on the frame listing TstCatDep1 (under
//   TstCatWsA, factory "TstCatDepFactory"), TstCatDep2 (no factory),
//   TstCatDep3 (under a workshop that does not exist) and TstCatDep4 (whose
//   name cannot be read);
// - transition objects "<X>_trans" that note what they are asked in the
//   journal ("ZEMWbCatJournalObject") and take the transition over when the
//   journal's setting "take.<X>_trans" is 1.
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "WbTestJournal.h"
#include "ZEMApplicationFrame.h"
#include "ZEMExternalObject.h"
#include "ZEMIDeployedWorkbench.h"
#include "ZEMIDeployedWorkbenchesManager.h"
#include "ZEMIUserCategory.h"
#include "ZEMIMultiWorkshopWorkbench.h"
#include "ZEMIWorkbenchTransition.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMTestFactories.h"

ZEMWbTestDefineJournalIID();

namespace {
ZEMWbTestJournalState& TheState() {
  static ZEMWbTestJournalState state;
  return state;
}

// An interface the classes are listed under; only its name matters.
IID ListingId(unsigned char n) { return {0x4c7d9e20, 0x2a3b, 0x4c5d, {0x8e, 0x9f, 0x10, 0x21, 0x32, 0x43, 0x54, n}}; }

void List(const char* type, const char* interfaceName, unsigned char n) {
  ZEMInterfaceDictionary::Register(type, ListingId(n), interfaceName, nullptr);
}

class CatMulti : public ZEMTestExtension<ZEMIMultiWorkshopWorkbench> {
  ZEMDeclareClass;

public:
  void DeclareHeaders() override {}
  ZEMCmdWorkbench* CreateAccessTree() override { return nullptr; }
  ZEMListValZEMString* GetListOfWorkshops() override {
    return new ZEMListValZEMString{ZEMString("TstCatWsB"), ZEMString("TstCatWsA")};
  }
};
ZEMImplementExtension(CatMulti, CodeExtension, ZEMExtension, TstCatMulti, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIMultiWorkshopWorkbench, TstCatMulti, CatMulti);

const std::map<std::string, ZEMTestDeployment>& DeployedTable() {
  static const std::map<std::string, ZEMTestDeployment> table = {
      {"TstCatDep1", {"TstCatDep1", "TstCatWsA", "TstCatDepFactory", "Deployed one"}},
      {"TstCatDep2", {"TstCatDep2", "TstCatWsA", "", "No factory"}},
      {"TstCatDep3", {"TstCatDep3", "Nowhere", "TstCatDepFactory", "No workshop"}},
      {"TstCatDep4", {nullptr, "TstCatWsA", "TstCatDepFactory", "No name"}},
  };
  return table;
}

class CatDeployed : public ZEMTestDeployedWorkbench {
  ZEMDeclareClass;

public:
  const ZEMTestDeployment& Row() const override { return DeployedTable().at(ComponentType()); }
};
ZEMImplementExtension(CatDeployed, CodeExtension, ZEMExtension, TstCatDeployed, "ApplicationFrameTests");

// A deployed workbench of a user category: only its name.
class UcWorkbench : public virtual ZEMBaseUnknown, public ZEMIDeployedWorkbench {
public:
  explicit UcWorkbench(std::string name) : _name(std::move(name)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIDeployedWorkbench>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetWorkbenchName(ZEMString& name) override {
    name = ZEMString(_name);
    return S_OK;
  }
  HRESULT GetWorkbenchTitle(ZEMUnicodeString&) override { return E_FAIL; }
  HRESULT GetWorkbenchFactory(ZEMString&) override { return E_FAIL; }
  HRESULT GetWorkbenchIcon(ZEMString&) override { return E_FAIL; }
  HRESULT GetWorkshopName(ZEMString&) override { return E_FAIL; }

private:
  std::string _name;
};

// "TstUcMech" lists a workbench the catalogue does not know; the suite
// makes "TstCatA3" transient.
const std::vector<std::pair<std::string, std::vector<std::string>>>& CategoryTable() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
      {"TstUcMech", {"TstCatA2", "TstCatNoSuch", "TstCatA3", "TstCatA1"}},
      {"TstUcNone", {}},
      {"TstUcTransient", {"TstCatA3"}},
  };
  return table;
}

class UcCategory : public virtual ZEMBaseUnknown, public ZEMIUserCategory {
public:
  explicit UcCategory(std::size_t row) : _row(row) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIUserCategory>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetCategoryName(ZEMString& name) override {
    name = ZEMString(CategoryTable()[_row].first);
    return S_OK;
  }
  HRESULT ListWorkbenches(std::vector<ZEMHandle<ZEMBaseUnknown>>& workbenches) override {
    for (const std::string& name : CategoryTable()[_row].second) {
      auto* workbench = new UcWorkbench(name);
      workbenches.emplace_back(workbench);
      workbench->Release();
    }
    return S_OK;
  }

private:
  std::size_t _row;
};

class CatManager : public ZEMTestExtension<ZEMIDeployedWorkbenchesManager> {
  ZEMDeclareClass;

public:
  HRESULT ListDeployedWorkbenches(std::vector<ZEMHandle<ZEMBaseUnknown>>& components) override {
    std::vector<std::string> types;
    for (const auto& row : DeployedTable()) types.push_back(row.first);
    ZEMTestAppendObjects(components, types);
    return S_OK;
  }
  // "categories": 0 none, 1 the table (after an object that is no category),
  // -1 a failure.
  HRESULT ListUserCategories(std::vector<ZEMHandle<ZEMBaseUnknown>>& categories) override {
    const int mode = TheState().settings["categories"];
    if (mode < 0) return E_FAIL;
    if (mode == 0) return S_OK;
    auto* stranger = new UcWorkbench("TstCatA1");
    categories.emplace_back(stranger);
    stranger->Release();
    for (std::size_t row = 0; row < CategoryTable().size(); ++row) {
      auto* category = new UcCategory(row);
      categories.emplace_back(category);
      category->Release();
    }
    return S_OK;
  }
};
ZEMImplementExtension(CatManager, CodeExtension, ZEMExtension, ZEMApplicationFrame, "ApplicationFrameTests");
ZEMImplementTIE(ZEMIDeployedWorkbenchesManager, ZEMApplicationFrame, CatManager);

class CatTransition : public ZEMTestExtension<ZEMIWorkbenchTransition> {
  ZEMDeclareClass;

public:
  int DoTransition(const ZEMString& wl, const ZEMString& bl, const ZEMString& we, const ZEMString& be) override {
    const std::string type = ComponentType();
    TheState().lines.push_back(type + "(" + wl.str() + "," + bl.str() + "," + we.str() + "," + be.str() + ")");
    return TheState().settings["take." + type];
  }
};
ZEMImplementExtension(CatTransition, CodeExtension, ZEMExtension, TstCatTransition, "ApplicationFrameTests");

[[maybe_unused]] const int listedAtLoad = [] {
  for (const char* workshop : {"TstCatWsA", "TstCatWsB", "TstCatWsLocked", "TstCatWsNoBench", "Process"})
    ZEMInterfaceDictionary::Register(workshop, ZEMIWorkshop::ClassId(), "ZEMIWorkshop", nullptr);
  for (const char* name : {"TstCatA1", "TstCatA2", "TstCatA3"}) List(name, "ZEMITstCatWsAConfiguration", 1);
  for (int i = 1; i <= 9; ++i)
    List(("TstCatB" + std::to_string(i)).c_str(), "ZEMITstCatWsBConfiguration", 2);
  List("TstCatOrphan", "ZEMITstCatWsLockedConfiguration", 3);
  for (const auto& row : DeployedTable())
    ZEMInterfaceDictionary::Register(row.first.c_str(), ZEMIDeployedWorkbench::ClassId(), "ZEMIDeployedWorkbench",
                                     &ZEMMakeExtension<CatDeployed>);
  for (const char* name : {"General", "TstWbWs", "TstWbA", "TstWbB", "TstWbC", "TstCatWsA", "TstCatMulti"})
    ZEMInterfaceDictionary::Register((std::string(name) + "_trans").c_str(), ZEMIWorkbenchTransition::ClassId(),
                                     "ZEMIWorkbenchTransition", &ZEMMakeExtension<CatTransition>);
  return 0;
}();
}  // namespace

class ZEMWbCatJournalObject : public ZEMWbTestJournalOf<&TheState> {};
ZEMDeclareExternalFactory(ZEMWbCatJournalObject);
