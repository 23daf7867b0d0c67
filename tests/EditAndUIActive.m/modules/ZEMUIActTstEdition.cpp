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
//   TstLeaveSpar   (the spar's workshop) leaves the spar: a deactivate header
//   TstSparTrial   starts the commands its words name, one after the other,
//                  as a person would (for a desktop run started with -e)
// Each document also holds three objects the user selects and edits from the
// Edit menu's entry: "Spar.1" (the spar, UI-activable: its path is put under
// the document's wing box), "Rib.1" (edited by a command of its own, which
// tells the rib's definition in the status bar) and "Link.1" (an object of
// another document, which the entry offers to open in a new window). The
// spar is one object for the whole session, as a part shared by several
// products: while one editor edits it, another editor's attempt is refused.
#include <map>
#include <string>
#include <vector>

#include "ZEMAfrUndoFunctions.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCallbackManager.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMContainer.h"
#include "ZEMContainerObject.h"
#include "ZEMDocument.h"
#include "ZEMExtIEdit.h"
#include "ZEMExtIUIActivate.h"
#include "ZEMExtInPlaceSite.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMFrmDeactivateHeader.h"
#include "ZEMEnvironment.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIAlias.h"
#include "ZEMIEdit.h"
#include "ZEMInit.h"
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
  // Selected in a document, the spar is edited in that document's wing box.
  void ChangePathToActivate(ZEMPathElement* path) override;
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

// A container of the session's shared parts (no document of its own).
ZEMContainer* SharedParts() {
  static auto* parts = new ZEMContainer("TstSharedParts");
  return parts;
}

// The spar as an object of the documents: one for the whole session.
class ZEMUIActTstSparPart : public ZEMContainerObject, public ZEMUIActTstSpar {
  ZEMDeclareClass;

public:
  ZEMUIActTstSparPart() : ZEMContainerObject(SharedParts(), "Spar.1", "TstSpar") {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (SUCCEEDED(ZEMUIActTstSpar::QueryInterface(iid, out))) return S_OK;
    return ZEMContainerObject::QueryInterface(iid, out);
  }
};
ZEMImplementClass(ZEMUIActTstSparPart, Component, ZEMUIActTstSpar, "Tests");

ZEMUIActTstSparPart* SharedSpar() {
  static auto* spar = new ZEMUIActTstSparPart();
  return spar;
}

// The command that edits a rib: it tells the rib's definition.
class ZEMUIActTstRibEditCmd : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMUIActTstRibEditCmd() : ZEMCommand(ZEMString("ZEMUIActTstRibEditCmd"), ZEMCommandModeExclusive) {
    Tell("Rib.1 definition: 3 holes");
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMUIActTstRibEditCmd, Component, ZEMCommand, "Tests");

// A rib of the document, edited by a command of its own.
class ZEMUIActTstRibPart : public ZEMContainerObject, public ZEMExtIEdit, public ZEMIAlias {
  ZEMDeclareClass;

public:
  explicit ZEMUIActTstRibPart(ZEMContainer* root) : ZEMContainerObject(root, "Rib.1", "TstRib") {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAlias>(this, iid, out)) return S_OK;
    if (SUCCEEDED(ZEMExtIEdit::QueryInterface(iid, out))) return S_OK;
    return ZEMContainerObject::QueryInterface(iid, out);
  }
  ZEMCommand* Activate(ZEMPathElement*) override { return new ZEMUIActTstRibEditCmd(); }
  ZEMUnicodeString GetAlias() override { return ZEMUnicodeString(u"Rib.1"); }
};
ZEMImplementClass(ZEMUIActTstRibPart, Component, ZEMExtIEdit, "Tests");

// An object of another document (the link), which the entry offers to open.
class ZEMUIActTstLinkPart : public ZEMContainerObject, public ZEMIAlias {
public:
  explicit ZEMUIActTstLinkPart(ZEMContainer* root) : ZEMContainerObject(root, "Link.1", "TstLink") {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAlias>(this, iid, out)) return S_OK;
    return ZEMContainerObject::QueryInterface(iid, out);
  }
  ZEMUnicodeString GetAlias() override { return ZEMUnicodeString(u"Link.1"); }
  ZEMBaseUnknown* GetDocumentOfObject() override { return LinkedDocument(); }
  static ZEMDocument* LinkedDocument() {
    // The file of the linked document: TstLinkedDocument, else Wing.orvix.
    static auto* document = [] {
      const char* file = ZEMGetEnv("TstLinkedDocument");
      return new ZEMDocument(ZEMUnicodeString::FromUTF8(file ? file : "Wing.orvix"));
    }();
    return document;
  }
};

struct Model {
  ZEMHandle<ZEMUIActTstWingBox> box = ZEMHandle<ZEMUIActTstWingBox>::Take(new ZEMUIActTstWingBox());
  ZEMHandle<ZEMUIActTstSparPart> spar = ZEMHandle<ZEMUIActTstSparPart>(SharedSpar());
  ZEMHandle<SparData> data = ZEMHandle<SparData>::Take(new SparData());
  bool registered = false;
  bool parts = false;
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
  }
  return &model;
}

ZEMHandle<ZEMPathElement> PathDown(ZEMFrmEditor* editor, Model& model, bool toSpar) {
  auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(editor->GetDocument()));
  path->AddChildElement(static_cast<ZEMIUIActivate*>(model.box.get()));
  if (toSpar) path->AddChildElement(static_cast<ZEMIUIActivate*>(model.spar.get()));
  return path;
}

// Puts the spar, the rib and the link into the current document's root.
void AddParts() {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document || Models()[document].parts) return;
  ZEMInit_var init(static_cast<ZEMBaseUnknown*>(document));
  ZEMBaseUnknown_var root = init ? init->GetRootContainer("ZEMIContainer") : nullptr;
  auto* container = dynamic_cast<ZEMContainer*>(root ? root->GetImpl() : nullptr);
  if (!container || !container->script.keepsContents) return;
  Models()[document].parts = true;
  container->AddContent(static_cast<ZEMContainerObject*>(SharedSpar()));
  container->AddContent(ZEMHandle<ZEMUIActTstRibPart>::Take(new ZEMUIActTstRibPart(container)).get());
  container->AddContent(ZEMHandle<ZEMUIActTstLinkPart>::Take(new ZEMUIActTstLinkPart(container)).get());
}

// Each document gets its parts when its editor becomes current.
class PartsMaker : public ZEMEventSubscriber {
public:
  void EditorActivatedCB(const char*, void*, ZEMNotification*, void*, int) { AddParts(); }
  void Follow() {
    if (_following) return;
    ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
    ZEMCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
    if (!manager) return;
    AddCallback(manager, ZEMFrmEditor::EDITOR_ACTIVATED(), ZEMSubscriberMethodCast(&PartsMaker::EditorActivatedCB));
    _following = true;
  }
  static void AtNextTurn(ZEMCommand*, void*) { Start(); }
  static void Start() {
    static auto* maker = new PartsMaker();
    AddParts();
    maker->Follow();
    if (!maker->_following) ZEMEventLoop::Get().Subscribe(1, nullptr, nullptr, &PartsMaker::AtNextTurn);
  }

private:
  bool _following = false;
};

void ZEMUIActTstSpar::ChangePathToActivate(ZEMPathElement* path) {
  ZEMFrmEditor* editor = nullptr;
  Model* model = CurrentModel(editor);
  if (!model || !path || path->GetSize() == 0) return;
  ZEMHandle<ZEMBaseUnknown> leaf((*path)[path->GetSize() - 1]);
  path->Clear();
  path->AddChildElement(editor->GetDocument());
  path->AddChildElement(static_cast<ZEMIUIActivate*>(model->box.get()));
  path->AddChildElement(leaf.get());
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
    auto* leave = new ZEMCmdContainer(ZEMString("SparLeaveToolbar"), ZEMCmdAccess::Declared);
    leave->AddView(0, ZEMCmdContainer::Top);
    leave->AddChild(new ZEMCmdStarter(ZEMString("TstLeaveSpar"), ZEMCmdAccess::Declared));
    workshop->AddChild(leave);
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
namespace {
// The trial's commands still to start, one every 200 ms once an editor is
// current (started with -e, the trial runs before the start document).
std::vector<std::string>& TrialSteps() {
  static std::vector<std::string> steps;
  return steps;
}
void TrialStep(ZEMCommand*, void*) {
  std::vector<std::string>& steps = TrialSteps();
  if (steps.empty()) return;
  if (ZEMFrmEditor::GetCurrentEditor()) {
    const std::string id = steps.front();
    steps.erase(steps.begin());
    ZEMCommandHeader::StartCommand(ZEMString(id.c_str()));
  }
  if (!steps.empty()) ZEMEventLoop::Get().AddTimeOut(200, nullptr, nullptr, &TrialStep);
}
}  // namespace
ZEM_TST_COMMAND(ZEMUIActTstSparTrialCmd, {
  const std::string words(ZEMCommandHeader::GetCurrentArgument().view());
  std::vector<std::string> ids;
  std::size_t start = 0;
  while (start < words.size()) {
    std::size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    if (end > start) ids.push_back(words.substr(start, end - start));
    start = end + 1;
  }
  TrialSteps() = std::move(ids);
  ZEMEventLoop::Get().AddTimeOut(200, nullptr, nullptr, &TrialStep);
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
    // Started before any editor exists.
    new ZEMCommandHeader(ZEMString("TstSparTrial"), ZEMString(kLibrary), ZEMString("ZEMUIActTstSparTrialCmd"), nullptr, 1);
    auto* leave = new ZEMFrmDeactivateHeader(ZEMString("TstLeaveSpar"), ZEMString("ZEMApplicationFrame"),
                                             ZEMString("ZEMFrmDeactivateCommand"), nullptr);
    leave->SetTitle(ZEMUnicodeString(u"Leave Spar"));
    PartsMaker::Start();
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
