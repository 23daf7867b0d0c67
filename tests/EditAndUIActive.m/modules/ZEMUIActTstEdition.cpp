// Test feature module: a wing box of the current document whose spar is
// edited in place, on the default UI-activable object. Its commands, on the
// toolbar "SparToolbar":
//   TstEditSpar    the spar becomes the active object (workshop "TstSpar")
//   TstSparLonger  the spar grows by 10 mm (a change the undo engine records)
//   TstEditDone    back to the wing box: the edition ends as one undo step
//   TstSparShow    the status bar tells the spar's length
//   TstStackSpar   the spar is stacked: the user stays in it, with only
//                  TstSparLonger and TstUnstackSpar among the module's
//                  commands (the frame's own view commands stay)
//   TstUnstackSpar back to where the user was before stacking
#include <map>
#include <string>
#include <vector>

#include "ZEMAfrUndoFunctions.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMDocument.h"
#include "ZEMExtIUIActivate.h"
#include "ZEMExtInPlaceSite.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMFrmEditor.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIAlias.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMActiveObject.h"
#include "ZEMCommandHeaderWithEditor.h"
#include "ZEMPathElement.h"
#include "ZEMStackableCommandSet.h"

namespace {
constexpr const char* kLibrary = "ZEMUIActTstEdition";

void Tell(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->SetMessage(0, ZEMUnicodeString::FromUTF8(text));
}

// The spar's length, whose changes the undo engine takes back and brings
// again, as a document's data does.
class SparData : public ZEMIUndoTransaction {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
    return ZEMIUndoTransaction::QueryInterface(iid, out);
  }
  void Grow(int by) {
    length += by;
    changes[last].push_back(by);
  }
  int NewTransaction() override {
    changes[++last];
    return last;
  }
  void AbortTransaction(int local) override {
    for (int by : changes[local]) length -= by;
  }
  void RedoTransaction(int local) override {
    for (int by : changes[local]) length += by;
  }
  // Into the open local transaction below, or for good.
  void CommitTransaction(int local) override {
    auto it = changes.find(local);
    if (it == changes.end()) return;
    std::vector<int> moved = std::move(it->second);
    changes.erase(it);
    if (moved.empty() || changes.empty()) return;
    auto below = changes.lower_bound(local);
    if (below == changes.begin()) return;
    --below;
    below->second.insert(below->second.end(), moved.begin(), moved.end());
  }
  int IsEmptyTransaction(int local) override {
    auto it = changes.find(local);
    return it == changes.end() || it->second.empty() ? 1 : 0;
  }
  int length = 1200;
  int last = 0;
  std::map<int, std::vector<int>> changes;
};

// The spar: edited in place in its own workshop, named "Spar.1".
class ZEMUIActTstSpar : public ZEMExtIUIActivate, public ZEMIAlias {
  ZEMDeclareClass;

public:
  ZEMUIActTstSpar() {
    _workshop = "TstSpar";
    _defaultCommand = "TstSparLonger";
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAlias>(this, iid, out)) return S_OK;
    return ZEMExtIUIActivate::QueryInterface(iid, out);
  }
  ZEMUnicodeString GetAlias() override { return ZEMUnicodeString(u"Spar.1"); }
};

// The wing box: edited in place in the document's own workshop, the site of
// its spar.
class ZEMUIActTstWingBox : public ZEMExtIUIActivate, public ZEMExtInPlaceSite {
  ZEMDeclareClass;

public:
  ZEMUIActTstWingBox() { _workshop = "Product"; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMInPlaceSite>(this, iid, out)) return S_OK;
    return ZEMExtIUIActivate::QueryInterface(iid, out);
  }
};

ZEMImplementClass(ZEMUIActTstSpar, Component, ZEMExtIUIActivate, "Tests");
ZEMImplementClass(ZEMUIActTstWingBox, Component, ZEMExtIUIActivate, "Tests");

struct Model {
  ZEMHandle<ZEMUIActTstWingBox> box = ZEMHandle<ZEMUIActTstWingBox>::Take(new ZEMUIActTstWingBox());
  ZEMHandle<ZEMUIActTstSpar> spar = ZEMHandle<ZEMUIActTstSpar>::Take(new ZEMUIActTstSpar());
  ZEMHandle<SparData> data = ZEMHandle<SparData>::Take(new SparData());
  bool registered = false;
};
// One model per document.
std::map<ZEMDocument*, Model>& Models() {
  static auto* models = new std::map<ZEMDocument*, Model>();
  return *models;
}

Model* CurrentModel(ZEMFrmEditor*& editor) {
  editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document) return nullptr;
  Model& model = Models()[document];
  if (!model.registered) {
    // The document's data takes part in its editor's undo.
    model.registered = ZEMAfrAddIUndoTransaction(model.data.get(), 0) == 0;
    model.spar->SetDocument(document);
  }
  return &model;
}

ZEMHandle<ZEMPathElement> PathDown(ZEMFrmEditor* editor, Model& model, bool toSpar) {
  auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(editor->GetDocument()));
  path->AddChildElement(static_cast<ZEMIUIActivate*>(model.box.get()));
  if (toSpar) path->AddChildElement(static_cast<ZEMIUIActivate*>(model.spar.get()));
  return path;
}

void ActivateDown(bool toSpar) {
  ZEMFrmEditor* editor = nullptr;
  Model* model = CurrentModel(editor);
  if (!model) return;
  editor->SetActivePath(PathDown(editor, *model, toSpar).get(), 1);
}

void Stack(bool stack) {
  ZEMFrmEditor* editor = nullptr;
  Model* model = CurrentModel(editor);
  ZEMActiveObject* active = model ? editor->InternalGetActiveObject() : nullptr;
  if (!active) return;
  if (!stack) {
    Tell(active->UnstackObject() ? "Spar unstacked" : "Nothing is stacked");
    return;
  }
  auto commands = ZEMHandle<ZEMStackableCommandSet>::Take(new ZEMStackableCommandSet());
  commands->AddCommand("TstSparLonger");
  commands->AddCommand("TstUnstackSpar");
  const bool stacked = active->StackObject(PathDown(editor, *model, true).get(), commands.get(), ZEMString("")) != 0;
  Tell(stacked ? "Spar stacked" : "Spar not stacked");
}

// The spar's workshop: one toolbar with the commands of the edition.
class ZEMUIActTstSparWorkshop : public ZEMExtension, public ZEMIWorkshop {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkshop>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {}
  ZEMCmdWorkshop* CreateAccessTree() override {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("TstSpar"), ZEMCmdAccess::Declared);
    auto* toolbar = new ZEMCmdContainer(ZEMString("SparEditToolbar"), ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("TstSparLonger"), ZEMCmdAccess::Declared));
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("TstEditDone"), ZEMCmdAccess::Declared));
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("TstUnstackSpar"), ZEMCmdAccess::Declared));
    workshop->AddChild(toolbar);
    return workshop;
  }
  const char* GetConfigurationInterfaceName() override { return nullptr; }
  const char* GetAddinInterfaceName() override { return nullptr; }
};
ZEMImplementExtension(ZEMUIActTstSparWorkshop, CodeExtension, ZEMExtension, TstSpar, "Tests");
ZEMImplementTIE(ZEMIWorkshop, TstSpar, ZEMUIActTstSparWorkshop);
[[maybe_unused]] const ZEMFactoryToken sparToken("TstSpar", "TstSpar");
}  // namespace

#define ZEM_TST_COMMAND(Name, Body)                                                   \
  class Name : public ZEMCommand {                                                   \
    ZEMDeclareClass;                                                                 \
                                                                                     \
  public:                                                                            \
    explicit Name(void*) : ZEMCommand(ZEMString(#Name), ZEMCommandModeExclusive) {   \
      Body;                                                                          \
      RequestDelayedDestruction();                                                   \
    }                                                                                \
  };                                                                                 \
  ZEMImplementClass(Name, Component, ZEMCommand, "Tests");                           \
  ZEMDeclareExternalFactory(Name)

ZEM_TST_COMMAND(ZEMUIActTstEditSparCmd, ActivateDown(true));
ZEM_TST_COMMAND(ZEMUIActTstEditDoneCmd, ActivateDown(false));
ZEM_TST_COMMAND(ZEMUIActTstStackSparCmd, Stack(true));
ZEM_TST_COMMAND(ZEMUIActTstUnstackSparCmd, Stack(false));
ZEM_TST_COMMAND(ZEMUIActTstSparLongerCmd, {
  ZEMFrmEditor* editor = nullptr;
  if (Model* model = CurrentModel(editor)) {
    model->data->Grow(10);
    Tell("Spar length: " + std::to_string(model->data->length) + " mm");
  }
});
ZEM_TST_COMMAND(ZEMUIActTstSparShowCmd, {
  ZEMFrmEditor* editor = nullptr;
  if (Model* model = CurrentModel(editor)) Tell("Spar length: " + std::to_string(model->data->length) + " mm");
});

namespace {
class ZEMUIActTstEditionAddin : public ZEMExtension, public ZEMIAfrGeneralWksAddin {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrGeneralWksAddin>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void CreateCommands() override {
    const struct {
      const char* id;
      const char* className;
      const char* title;
    } commands[] = {{"TstEditSpar", "ZEMUIActTstEditSparCmd", "Edit Spar"},
                    {"TstSparLonger", "ZEMUIActTstSparLongerCmd", "Longer Spar"},
                    {"TstEditDone", "ZEMUIActTstEditDoneCmd", "Done"},
                    {"TstSparShow", "ZEMUIActTstSparShowCmd", "Show Spar"},
                    {"TstStackSpar", "ZEMUIActTstStackSparCmd", "Stack Spar"},
                    {"TstUnstackSpar", "ZEMUIActTstUnstackSparCmd", "Unstack Spar"}};
    for (const auto& c : commands) {
      // Not plain headers: a header made unavailable refuses to start.
      auto* header =
          new ZEMCommandHeaderWithEditor(ZEMString(c.id), ZEMString(kLibrary), ZEMString(c.className), nullptr, 1);
      header->SetTitle(ZEMUnicodeString::FromUTF8(c.title));
    }
  }
  ZEMCmdContainer* CreateToolbars() override {
    auto* toolbar = new ZEMCmdContainer(ZEMString("SparToolbar"), ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("TstEditSpar"), ZEMCmdAccess::Declared));
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("TstSparShow"), ZEMCmdAccess::Declared));
    toolbar->AddChild(new ZEMCmdStarter(ZEMString("TstStackSpar"), ZEMCmdAccess::Declared));
    return toolbar;
  }
};
ZEMImplementExtension(ZEMUIActTstEditionAddin, CodeExtension, ZEMExtension, ZEMUIActTstEdition, "Tests");
ZEMImplementTIE(ZEMIAfrGeneralWksAddin, ZEMUIActTstEdition, ZEMUIActTstEditionAddin);
}  // namespace
