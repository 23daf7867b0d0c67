// The sample workshop of the document type "Product" with its two
// workbenches, "ProductStructure" and "ProductReview". The workshop and the
// workbenches are made by the factories their tokens name; both workbenches
// are listed as implementations of the workshop's configuration interface,
// which is how other modules add workbenches to it, and so that the
// start-up can look for a start workbench by name or title (titles: the
// ".Title" messages of the catalogues named after them). Add-ins of the
// workshop implement "ZEMIProductAddin". "Product_trans" opens a new
// document when the workshop is entered from elsewhere.
//
// "ProductInsertComponent" (the structure workbench's command) inserts a
// component into the product of the current editor; each insertion is an
// undo step of its own. "ProductUndo" takes back the last step through the
// frame's exported undo, as any feature module may.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ZEMAfrUndoFunctions.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommand.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMDocument.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTime.h"
#include "ZEMUndoCommand.h"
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
  // The undo of the workshop's steps, in each of its workbenches.
  void DeclareHeaders() override {
    new ZEMCommandHeader(ZEMString("ProductUndo"), ZEMString("ZEMProductWorkshop"), ZEMString("ProductUndoCmd"),
                         nullptr, 1);
  }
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

void ShowMessage(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
    frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
}

// The number of components of a product, taking part in its editor's
// transactions: each local transaction keeps the insertions made in it.
class ComponentCount : public ZEMIUndoTransaction {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
    return ZEMIUndoTransaction::QueryInterface(iid, out);
  }
  void Insert() {
    ++_count;
    ++_inserted[_current];
  }
  int Count() const { return _count; }

  int NewTransaction() override {
    _current = ++_last;
    _inserted[_current] = 0;
    return _current;
  }
  void AbortTransaction(int local) override {
    if (auto it = _inserted.find(local); it != _inserted.end() && _undone.emplace(local).second) Tell(-it->second);
  }
  void RedoTransaction(int local) override {
    if (auto it = _inserted.find(local); it != _inserted.end() && _undone.erase(local)) Tell(it->second);
  }
  // Into the nearest transaction below that is not undone; an undone one
  // goes for good with its insertions.
  void CommitTransaction(int local) override {
    auto it = _inserted.find(local);
    if (it == _inserted.end()) return;
    const int moved = _undone.erase(local) ? 0 : it->second;
    it = _inserted.erase(it);
    while (moved && it != _inserted.begin()) {
      --it;
      if (!_undone.count(it->first)) {
        it->second += moved;
        return;
      }
    }
  }
  int IsEmptyTransaction(int local) override {
    auto it = _inserted.find(local);
    return it == _inserted.end() || it->second == 0 ? 1 : 0;
  }

private:
  void Tell(int change) {
    _count += change;
    ShowMessage("Components: " + std::to_string(_count));
  }
  int _count = 0;
  int _current = 0;
  int _last = 0;
  std::map<int, int> _inserted;
  std::set<int> _undone;
};

// The component count of the current editor's product. Its engine holds it
// (a participant of its transactions); this list only finds it again.
ComponentCount* CurrentCount() {
  struct Entry {
    ZEMWeakRef<ZEMFrmEditor> editor;
    ZEMWeakRef<ComponentCount> count;
  };
  static std::vector<Entry> entries;
  std::erase_if(entries, [](const Entry& entry) { return !entry.editor.Get() || !entry.count.Get(); });
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  for (const Entry& entry : entries)
    if (entry.editor.Get() == editor) return entry.count.Get();
  ZEMHandle<ComponentCount> made = ZEMHandle<ComponentCount>::Take(new ComponentCount());
  if (ZEMAfrAddIUndoTransaction(made.get(), 0) != 0) return nullptr;
  // A transaction of its own from now on, so its first change is undone too.
  int number = 0;
  ZEMAfrNewTransaction(ZEMUnicodeString::FromUTF8("ProductInsertComponent"), 1, number);
  entries.push_back({ZEMWeakRef<ZEMFrmEditor>(editor), ZEMWeakRef<ComponentCount>(made.get())});
  return made.get();
}

}  // namespace

// Inserts one component; the insertion ends as the command's undo step.
class ProductInsertComponentCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ProductInsertComponentCmd(void*) : ZEMCommand(ZEMString("ProductInsertComponentCmd")) {
    if (ComponentCount* count = CurrentCount()) {
      count->Insert();
      // The product is no longer what its file holds.
      if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor(); editor && editor->GetDocument())
        editor->GetDocument()->SetModificationTimer(ZEMTime());
      const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("Insert Component " + std::to_string(count->Count()));
      new ZEMUndoCommand(static_cast<ZEMCommandGlobalUndo*>(nullptr), title, title, nullptr);
      ShowMessage("Components: " + std::to_string(count->Count()));
    } else {
      ShowMessage("No product to insert a component into");
    }
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ProductInsertComponentCmd, Component, ZEMCommand, "ZEMProductWorkshop");
ZEMDeclareExternalFactory(ProductInsertComponentCmd);

// Undoes the last step of the current editor.
class ProductUndoCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ProductUndoCmd(void*) : ZEMCommand(ZEMString("ProductUndoCmd")) {
    ZEMAfrExecuteUndo(1, 1);
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ProductUndoCmd, Component, ZEMCommand, "ZEMProductWorkshop");
ZEMDeclareExternalFactory(ProductUndoCmd);

namespace {

// A workbench with one toolbar of one command of its own (made by its
// class of this module when one is named).
template <const char* Name, const char* Command, const char* Class>
class ProductWorkbench : public ZEMExtension, public ZEMIWorkbench {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {
    if (*Class)
      new ZEMCommandHeader(ZEMString(Command), ZEMString("ZEMProductWorkshop"), ZEMString(Class), nullptr, 1);
    else
      new ZEMCommandHeader(ZEMString(Command), 1);
  }
  ZEMCmdWorkbench* CreateAccessTree() override {
    auto* workbench = new ZEMCmdWorkbench(ZEMString(Name), ZEMCmdAccess::Declared);
    workbench->AddChild(Toolbar((std::string(Name) + "Toolbar").c_str(), Command));
    return workbench;
  }
};

constexpr char kStructure[] = "ProductStructure";
constexpr char kStructureCommand[] = "ProductInsertComponent";
constexpr char kStructureClass[] = "ProductInsertComponentCmd";
constexpr char kReview[] = "ProductReview";
constexpr char kReviewCommand[] = "ProductMeasure";
constexpr char kReviewClass[] = "";

class ProductStructureWorkbench : public ProductWorkbench<kStructure, kStructureCommand, kStructureClass> {
  ZEMDeclareClass;
};
ZEMImplementExtension(ProductStructureWorkbench, CodeExtension, ZEMExtension, ProductStructure, "ZEMProductWorkshop");
ZEMImplementTIE(ZEMIWorkbench, ProductStructure, ProductStructureWorkbench);

class ProductReviewWorkbench : public ProductWorkbench<kReview, kReviewCommand, kReviewClass> {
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
