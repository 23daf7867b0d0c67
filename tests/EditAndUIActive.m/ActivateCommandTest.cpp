// The commands behind the edit entry and the deactivate entry, the
// set-active command, the deactivate header and the activation notice.
#include "ActivateEntryTestSupport.h"
#include "ZEMActivationContext.h"
#include "ZEMActiveObject.h"
#include "ZEMCSO.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgEditor.h"
#include "ZEMExtIEdit.h"
#include "ZEMFrmActivateCommand.h"
#include "ZEMFrmActivateHeader.h"
#include "ZEMFrmActivateNotify.h"
#include "ZEMFrmDeactivateCommand.h"
#include "ZEMFrmDeactivateHeader.h"
#include "ZEMExtension.h"
#include "ZEMExternalObject.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMRecord.h"
#include "ZEMSetActiveObjectCmd.h"
#include "ZEMStarterCommand.h"

namespace {

// An object edited by the default edit adapter: its command is followed
// until it ends, then the active path goes back to the UI-active object.
class TstExtEdit : public ZEMExtIEdit {
public:
  explicit TstExtEdit(CallLog* log) : log(log) {}
  ZEMCommand* Activate(ZEMPathElement*) override {
    log->push_back("ext.Edit");
    // Passing true for lasts means the command does not request its own destruction, so it
    // outlives the turn. The pointer is kept because the test has to end the command itself.
    command = new TstEditCommand(log, "ext", true);
    return command;
  }
  void Deactivate() override { log->push_back("ext.Deactivate"); }
  CallLog* log;
  ZEMCommand* command = nullptr;
};
class TstExtEdited : public TstObject {
public:
  // The kind is left empty, so TstObject answers none of its optional interfaces and the edit can
  // only come from the separate adapter. This object owns the adapter and releases it in its
  // destructor.
  TstExtEdited(CallLog* log) : TstObject("extObject", "TstExtEdited", TstObject::Kind(), log), edit(new TstExtEdit(log)) {}
  ~TstExtEdited() override { edit->Release(); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // TstObject implements ZEMIEdit too, but with kind.edit false its QueryInterface would answer
    // E_NOINTERFACE. The query must therefore be sent to the adapter before the base class sees
    // it.
    if (iid == IID_ZEMIEdit) return edit->QueryInterface(iid, out);
    return TstObject::QueryInterface(iid, out);
  }
  TstExtEdit* edit;
};

// The edit interface a workbench "TstWb" gives the objects of the class
// "Tstrib": a late-typed component of the type "TstWb_Tstrib".
CallLog* workbenchLog = nullptr;
class TstWorkbenchEdit : public ZEMExtension, public ZEMIEdit {
public:
  explicit TstWorkbenchEdit(ZEMBaseUnknown* component) : ZEMExtension(component) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIEdit>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  ZEMCommand* Activate(ZEMPathElement*) override {
    // The class stays registered for the whole process while the log belongs to one test, hence
    // the null check. Returning no command still counts as an edit: the test expects no "rib.Edit"
    // after this entry.
    if (workbenchLog) workbenchLog->push_back("workbench.Edit");
    return nullptr;
  }
  ZEMDlgFrame* GetPanelItem(ZEMDialog*, const ZEMString&) override { return nullptr; }
  ZEMDlgFrame* GetInPanelEditor() override { return nullptr; }
};
// The constant exists only so that its initializer registers the component before the tests run.
// The type name is the workbench name, an underscore and the object's class name, so it matches
// what Object("rib") builds, "Tst" + "rib", under the workbench "TstWb".
[[maybe_unused]] const int workbenchEdit = ZEMInterfaceDictionary::Register(
    "TstWb_Tstrib", IID_ZEMIEdit, "ZEMIEdit", &ZEMMakeExtension<TstWorkbenchEdit>);

// An editor of another module, whose activation answers -1111.
class TstForeignEditor : public ZEMFrmEditor {
public:
  using ZEMFrmEditor::ZEMFrmEditor;
  // The base class really sets the path; only its answer is replaced. Overriding one overload
  // hides the others of that name, so the using-declaration below brings them back.
  HRESULT SetActivePath(ZEMPathElement* path, unsigned char withUndo) override {
    ZEMFrmEditor::SetActivePath(path, withUndo);
    return -1111;
  }
  using ZEMFrmEditor::SetActivePath;
};

class RefusingContext : public ZEMActivationContext {
public:
  explicit RefusingContext(ZEMFrmEditor* editor) : ZEMActivationContext(editor) {}
  // The answer 1 is chosen because it is neither 0 nor the -1111 that the activate command lets
  // pass from a foreign editor.
  HRESULT CheckPath(ZEMPathElement*) override { return 1; }
};

class ActivateCommandTest : public UIActivationTest {
protected:
  ActivateCommandTest() {
    editor = NewDocumentEditor("Plane");
    MakeCurrent(editor);
    doc = editor->GetDocument();
  }
  // The class name is derived from the object's name, so "rib" becomes "Tstrib", which the
  // workbench registration relies on. The fixture holds the handle, and the raw pointer returned
  // is good until the fixture is destroyed.
  TstObject* Object(const char* name, TstObject::Kind kind) {
    _objects.push_back(ZEMHandle<TstObject>::Take(new TstObject(name, std::string("Tst") + name, kind, &log)));
    return _objects.back().get();
  }
  // Replaces the whole selection and announces it once, at the end. The calls pass 0 and leave the
  // announcement to DispatchChange; the calls in this file that pass 1 have no dispatch after
  // them.
  void Select(std::initializer_list<Path> paths) {
    ZEMCSO* cso = editor->GetCSO();
    cso->Empty(0);
    for (const Path& path : paths) cso->AddElement(path.get(), 0);
    cso->DispatchChange();
  }
  // The activate command as a menu press starts it: in a turn of its own.
  void RunActivate() {
    ZEMEventLoop::Get().RunAsAnalysis([] { new ZEMFrmActivateCommand(); });
    Turn();
  }
  std::string UIActive() { return std::to_string(editor->GetUIActiveObject().GetSize()); }

  ZEMFrmEditor* editor = nullptr;
  ZEMDocument* doc = nullptr;

private:
  std::vector<ZEMHandle<TstObject>> _objects;
};

TEST_F(ActivateCommandTest, WhatTheActivateCommandDoesWithEachSelection) {
  struct Case {
    const char* name;
    CallLog expected;
  };
  TstObject* rib = Object("rib", TstObject::Kind().Edit());
  TstObject* spar = Object("spar", TstObject::Kind().Activable().Edit());
  TstObject* box = Object("box", TstObject::Kind().Activable());
  TstObject* vetoed = Object("vetoed", TstObject::Kind().Edit().Veto(0));
  TstObject* allowed = Object("allowed", TstObject::Kind().Edit().Veto(1));
  TstObject* background = Object("background", TstObject::Kind().Background(1));
  TstObject* ready = Object("ready", TstObject::Kind().Background(2));
  TstObject* noCommand = Object("noCommand", TstObject::Kind().Edit());
  // Edit is still called and logged, but no TstEditCommand is made, so the expected log has
  // "noCommand.Edit" without "noCommand.Activate".
  noCommand->editMakesCommand = false;

  Select({MakePath({doc, rib}), MakePath({doc, spar})});
  RunActivate();
  EXPECT_EQ(log, CallLog{}) << "two paths";
  ZEMCSO* cso = editor->GetCSO();
  cso->Empty(0);
  // The object itself is put in the selection instead of a path leading to it. It could be edited,
  // so the empty log shows that the command needs a path.
  cso->AddElement(rib, 1);
  RunActivate();
  EXPECT_EQ(log, CallLog{}) << "an element that is no path";

  // The order of the cases matters, because the editor and its UI-active object carry over from
  // one to the next. The first {doc, spar} case makes the spar UI-active, and only because of that
  // does the same path in the following case lead to "spar.Edit". The number in brackets is the
  // path's length, so {doc, spar} logs 2.
  const struct {
    const char* name;
    std::vector<ZEMBaseUnknown*> path;
    CallLog expected;
  } cases[] = {
      // Nothing UI-activable: the UI-active object stays, the object's
      // own command edits it.
      {"an object edited by command", {doc, rib}, {"rib.Edit", "rib.Activate"}},
      {"a veto refusing", {doc, vetoed}, {"vetoed.CanEdit"}},
      {"a veto allowing", {doc, allowed}, {"allowed.CanEdit", "allowed.Edit", "allowed.Activate"}},
      {"an edit giving no command", {doc, noCommand}, {"noCommand.Edit"}},
      // The UI-activable sub-path is handed over before the activation.
      {"a UI-activable object", {doc, spar}, {"spar.ChangePathToActivate(2)", "spar.UIActivate(2)"}},
      {"the UI-active object again", {doc, spar}, {"spar.ChangePathToActivate(2)", "spar.Edit", "spar.Activate"}},
      {"a 3D background not ready", {doc, background, rib}, {}},
      {"a ready 3D background", {doc, ready, rib}, {"rib.Edit", "rib.Activate"}},
  };
  // Only the log is cleared between cases; the UI-active object is deliberately not reset.
  for (const auto& c : cases) {
    log.clear();
    Path path = MakePath({});
    for (ZEMBaseUnknown* object : c.path) path->AddChildElement(object);
    Select({path});
    RunActivate();
    EXPECT_EQ(log, c.expected) << c.name;
  }
  // An object inside a component not yet UI-active: the component is
  // UI-activated and the edited object, not UI-activable, selected with
  // its path open.
  log.clear();
  // The log was cleared before this call, so the expectation below also shows that activating the
  // document path logs nothing. The spar left UI-active by the cases above stays so until the box
  // takes over.
  editor->SetActivePath(MakePath({doc}).get(), 1);
  Select({MakePath({doc, box, rib})});
  RunActivate();
  // The box is first handed the whole path, doc/box/rib, hence 3, and then activated with the part
  // that ends at itself, doc/box, hence 2. The spar is deactivated between the two, and "rib.Edit"
  // is absent because this run only activates and selects.
  EXPECT_EQ(log, (CallLog{"box.ChangePathToActivate(3)", "spar.UIDeactivate", "box.UIActivate(2)"}));
  ASSERT_EQ(cso->GetSize(), 1);
  auto* selected = dynamic_cast<ZEMPathElement*>(cso->GetElement(1));
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->GetSize(), 3);
  EXPECT_EQ(selected->GetOpenLevel(), -1);
}

TEST_F(ActivateCommandTest, RefusalsBeforeTheEditionStopIt) {
  TstNode* site = Node("site", {false, true, 0, std::nullopt});
  TstObject* rib = Object("rib", TstObject::Kind().Edit());
  Select({MakePath({doc, site, rib})});
  RunActivate();
  // The rib could be edited, so the missing "rib.Edit" shows that the site above it is asked first
  // and that its refusal ends the command.
  EXPECT_EQ(log, CallLog{"site.CanInPlaceActivate"}) << "the site refuses";

  // An activation answering neither 0 nor the foreign -1111.
  log.clear();
  TstObject* spar = Object("spar", TstObject::Kind().Activable().Edit());
  editor->InternalGetActiveObject()->InternalSetActivationContext(
      ZEMHandle<RefusingContext>::Take(new RefusingContext(editor)).get());
  Select({MakePath({doc, spar})});
  RunActivate();
  // The sub-path is handed over before the context checks the path, so that entry is logged. The
  // refusal then leaves out both "spar.UIActivate(2)" and any edit.
  EXPECT_EQ(log, CallLog{"spar.ChangePathToActivate(2)"});
}

TEST_F(ActivateCommandTest, TheWorkbenchEditsFirstWithAComponentOfARegisteredType) {
  // The registered component outlives this test while the log is a fixture member, so the pointer
  // is set here and must be cleared at the end, or a later edit would write to a destroyed log.
  workbenchLog = &log;
  TstObject* rib = Object("rib", TstObject::Kind().Edit());
  TstObject* box = Object("box", TstObject::Kind().Edit());
  // The count is taken before the runs and compared after them, so a module load tried for the
  // unregistered "TstNoSuchWb" type would show as a difference.
  const int loads = ZEMGetModuleLoadAttemptCount();
  struct Case {
    const char* workbench;
    CallLog expected;
  } cases[] = {
      {"TstWb", {"workbench.Edit"}},
      // No type of that name: the object's own, and no module is looked for.
      {"TstNoSuchWb", {"rib.Edit", "rib.Activate"}},
      {"", {"rib.Edit", "rib.Activate"}},
  };
  for (const Case& c : cases) {
    ZEMFrmContext::GetContext()->SetWorkbenchName(ZEMString(c.workbench));
    log.clear();
    // The box can be edited as well but never appears in the expected logs: the edit goes to the
    // last object of the path, and the component type is looked up with that object's class.
    Select({MakePath({doc, box, rib})});
    RunActivate();
    EXPECT_EQ(log, c.expected) << c.workbench;
  }
  EXPECT_EQ(ZEMGetModuleLoadAttemptCount(), loads);
  workbenchLog = nullptr;
}

TEST_F(ActivateCommandTest, AForeignEditorsAnswerGoesOn) {
  TstObject* rib = Object("rib", TstObject::Kind().Edit());
  auto* foreign = new TstForeignEditor(doc, nullptr);
  MakeCurrent(foreign);
  ZEMCSO* cso = foreign->GetCSO();
  cso->AddElement(MakePath({doc, rib}).get(), 1);
  RunActivate();
  EXPECT_EQ(log, (CallLog{"rib.Edit", "rib.Activate"}));
  // The fixture's editor is made current again before the foreign one is deleted, so the current
  // editor is not one that is going away. The turn then lets the deletion finish.
  MakeCurrent(editor);
  ZEMCommandDeletion(foreign);
  Turn();
}

TEST_F(ActivateCommandTest, AProtectedObjectWarnsOnceAndIsNotEdited) {
  auto protectedDocument = ZEMHandle<TstProtectedDocument>::Take(new TstProtectedDocument());
  TstObject* part = Object("part", TstObject::Kind().Edit().Link(protectedDocument.get()));
  TstObject* above = Object("above", TstObject::Kind().Edit());
  // The records are static and shared by the tests of the process, so they are emptied first;
  // otherwise the count of 1 below could include an earlier box.
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  Select({MakePath({doc, above, part})});
  RunActivate();
  EXPECT_EQ(log, CallLog{}) << "neither the object nor the one above is edited";
  ASSERT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), 1u);
  EXPECT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords()[0].name, "EditWarning");

  // Shown from an external view of a document: never protected.
  TstObject* view = Object("view", TstObject::Kind().ExternalView());
  // The part and its protected document are unchanged; only the object above it differs. The
  // record count staying at 1 shows that this run raised no second warning.
  Select({MakePath({doc, view, part})});
  RunActivate();
  EXPECT_EQ(log, (CallLog{"part.Edit", "part.Activate"}));
  EXPECT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), 1u);
  // Without the external view in the path, only the document's level can lift the protection.
  // Lowering it from 1 to 0 makes the direct query answer 0 for the same link.
  protectedDocument->level = 0;
  EXPECT_EQ(ZEMFrmActivateCommand::IsProtected(part, MakePath({doc, part}).get()), 0);
}

TEST_F(ActivateCommandTest, TheDefaultEditAdapterBringsThePathBackWhenItsCommandEnds) {
  auto extObject = ZEMHandle<TstExtEdited>::Take(new TstExtEdited(&log));
  Select({MakePath({doc, extObject.get()})});
  RunActivate();
  EXPECT_EQ(log, (CallLog{"ext.Edit", "ext.Activate"}));
  EXPECT_EQ(extObject->edit->IsActive(), 1);
  // No turn is run between this deletion and the checks, so the adapter has to notice the end of
  // its command within this call.
  ZEMCommandDeletion(extObject->edit->command);
  EXPECT_EQ(extObject->edit->IsActive(), 0);
  EXPECT_EQ(log.back(), "ext.Deactivate");
}

TEST_F(ActivateCommandTest, TheParadigmLevelFollowsTheRecorder) {
  EXPECT_EQ(ZEMFrmActivateCommand::GetActivationParadigmLevel(), 0) << "no recorder";
  ZEMRecord record;
  // The record is a local object, so the main pointer must be reset before the test returns. The
  // checks in between are EXPECTs, which do not leave the function when they fail, so the reset is
  // reached.
  ZEMRecord::SetMain(&record);
  EXPECT_EQ(ZEMFrmActivateCommand::GetActivationParadigmLevel(), 1) << "neither capturing nor replaying";
  record.SetCapture(1);
  EXPECT_EQ(ZEMFrmActivateCommand::GetActivationParadigmLevel(), 1);
  // Nothing here set the level: asking for the paradigm level while capturing stored the 1 as a
  // side effect.
  EXPECT_EQ(record.GetSoftwareRecordLevel("AfrNewUIActivationParadigm"), 1) << "recorded while capturing";
  record.SetCapture(0);
  record.SetReplay(1);
  // The stored 1 is overwritten with 0 so that the answer can only come from the record, since 1
  // is also what a recorder that is not replaying gives.
  record.SetSoftwareRecordLevel("AfrNewUIActivationParadigm", 0);
  EXPECT_EQ(ZEMFrmActivateCommand::GetActivationParadigmLevel(), 0) << "read back while replaying";
  // The level is put back to 1 so that the 0 expected in the block below can only be the work of
  // the environment variable.
  record.SetSoftwareRecordLevel("AfrNewUIActivationParadigm", 1);
  {
    ZEMScopedEnv off("NUL_ACTIVATION_RB", "1");
    EXPECT_EQ(ZEMFrmActivateCommand::GetActivationParadigmLevel(), 0);
  }
  ZEMRecord::SetMain(nullptr);
}

TEST_F(ActivateCommandTest, TheHeaderStartsItsCommandOrSaysItFailed) {
  auto* header = new ZEMFrmActivateHeader(ZEMString("TstStart"));
  EventLog events;
  events.Listen(header, ZEMCommandHeader::CommandStarted());
  EventLog failures;
  failures.Listen(header, ZEMCommandHeader::CommandFailed());
  Select({});
  // A null result does not mean failure, as the successful starts below return null too. Only the
  // CommandFailed notification tells the two apart.
  EXPECT_EQ(header->StartCommand(), nullptr);
  EXPECT_EQ(failures.senders.size(), 1u) << "unavailable";
  TstObject* rib = Object("rib", TstObject::Kind().Edit());
  Select({MakePath({doc, rib})});
  for (unsigned char automation : {0, 1}) {
    log.clear();
    // The mode is static, so it is set back to 0 after the loop for the tests that follow. Each
    // mode must start one command, which gives the two CommandStarted events counted at the end.
    ZEMStarterCommand::SetAutomationMode(automation);
    ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(header->StartCommand(), nullptr); });
    Turn();
    EXPECT_EQ(log, (CallLog{"rib.Edit", "rib.Activate"})) << int(automation);
  }
  ZEMStarterCommand::SetAutomationMode(0);
  EXPECT_EQ(events.senders.size(), 2u);
}

TEST_F(ActivateCommandTest, DeactivateLeavesOnlyAnObjectInItsOwnSite) {
  TstNode* box = Node("box", ActivableSite());
  TstNode* spar = Node("spar", Activable());
  auto* header = new ZEMFrmDeactivateHeader(ZEMString("TstLeave"), ZEMString("ZEMApplicationFrame"),
                                            ZEMString("ZEMFrmDeactivateCommand"), nullptr);
  EXPECT_EQ(header->IsAvailable(), 0) << "nothing UI-active";
  editor->SetActivePath(MakePath({doc, box}).get(), 1);
  EXPECT_EQ(header->IsAvailable(), 0) << "the document is the site";
  log.clear();
  new ZEMFrmDeactivateCommand();
  Turn();
  EXPECT_EQ(log, CallLog{}) << "nothing to leave";

  editor->SetActivePath(MakePath({doc, box, spar}).get(), 1);
  EXPECT_EQ(header->IsAvailable(), 1) << "the spar sits in the box";
  log.clear();
  new ZEMFrmDeactivateCommand();
  Turn();
  EXPECT_EQ(log, CallLog{"spar.UIDeactivate"});

  // The header takes the editor it follows when it is constructed. Built while no editor is
  // current, it follows none, and making the editor current afterwards does not change that.
  MakeCurrent(nullptr);
  auto* orphan = new ZEMFrmDeactivateHeader(ZEMString("TstOrphan"), ZEMString("ZEMApplicationFrame"),
                                            ZEMString("ZEMFrmDeactivateCommand"), nullptr);
  EXPECT_EQ(orphan->GetFollowedEditor(), nullptr);
  MakeCurrent(editor);
  editor->SetActivePath(MakePath({doc, box}).get(), 1);
  // This is the state in which the first header was available, so the 0 from the orphan comes from
  // its missing editor and not from the path.
  editor->SetActivePath(MakePath({doc, box, spar}).get(), 1);
  EXPECT_EQ(orphan->IsAvailable(), 0) << "follows nothing";
  log.clear();
  // The spar is still UI-active here, so an empty log shows that the command acts through the
  // current editor and does nothing without one.
  MakeCurrent(nullptr);
  new ZEMFrmDeactivateCommand();
  Turn();
  EXPECT_EQ(log, CallLog{}) << "no editor";
}

TEST_F(ActivateCommandTest, TheSetActiveCommandSetsThePathWhenTheSelectorActivatesIt) {
  TstNode* a = Node("A", Activable());
  TstNode* b = Node("B", Activable());
  // Outside any analysis the selector answers at once, while the command
  // is still being made: a fresh command takes over, activated once, at the
  // next turn.
  new ZEMSetActiveObjectCmd(editor, *MakePath({doc, a}));
  EXPECT_EQ(NameOf(editor->GetActivePath()), "");
  Turn();
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/A");
  // Inside one it answers at the next turn.
  ZEMEventLoop::Get().RunAsAnalysis([&] { new ZEMSetActiveObjectCmd(editor, *MakePath({doc, b})); });
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/A");
  Turn();
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/B");
  // Without an editor it ends, and nothing goes on making commands.
  new ZEMSetActiveObjectCmd(nullptr, *MakePath({doc, a}));
  EXPECT_TRUE(ZEMEventLoop::Get().RunUntilIdle(50));
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/B");
}

class ActivateNotifyTest : public UIActivationTest {
protected:
  ~ActivateNotifyTest() override {
    // The notice is found through a static accessor and reused while open, so a window left by one
    // test would show up in the next. Pressing OK closes it, and the turn completes its
    // destruction.
    if (ZEMFrmActivateNotify* window = ZEMFrmActivateNotify::GetWindow()) ZEMDialogDriver::PressOK(window);
    Turn();
  }
  static std::string Text() {
    ZEMFrmActivateNotify* window = ZEMFrmActivateNotify::GetWindow();
    return window ? window->GetTextArea()->GetText().ToUTF8() : "(no window)";
  }
};

TEST_F(ActivateNotifyTest, TheNoticeTellsTheOtherEditorsDocument) {
  ZEMFrmEditor* other = NewDocumentEditor("Other");
  // The name is a full path on purpose: the message must show only its last part, so
  // "/work/parts/Wing.orvix" appears as "Wing.orvix".
  other->GetDocument()->SetDisplayName(ZEMUnicodeString(u"/work/parts/Wing.orvix"));
  ZEMFrmActivateNotify::Notify(other);
  // A search with rfind limited to position 0 is a prefix test, so whatever follows the fixed text
  // is left unchecked.
  EXPECT_EQ(Text().rfind("Caution ! You are editing an element which is already\nbeing edited in another editor.", 0), 0u)
      << "no catalogue: " << Text();
  ZEMFrmActivateNotify* first = ZEMFrmActivateNotify::GetWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), "uiactivation_notify");
  EXPECT_EQ(first->GetParent(), Main());
  EXPECT_EQ(first->GetTextArea()->GetVisibleTextHeight(), 5);

  // The first notice was shown without a catalogue, so the caches are reset before one is written;
  // a remembered miss would keep the default text. In the new message "/p1" stands for the
  // document's name.
  ResetPlatformCaches();
  WriteMsgCatalog("ZEMFrmActivateNotify", "Message = \"/p1 is edited elsewhere\";\n");
  ZEMFrmActivateNotify::Notify(other);
  EXPECT_EQ(ZEMFrmActivateNotify::GetWindow(), first) << "the open window is reused";
  EXPECT_EQ(Text(), "Wing.orvix is edited elsewhere");
  other->GetDocument()->SetDisplayName(ZEMUnicodeString());
  other->GetDocument()->SetStorageName(ZEMUnicodeString(u"/work/parts/Rib.orvix"));
  ZEMFrmActivateNotify::Notify(other);
  EXPECT_EQ(Text(), "Rib.orvix is edited elsewhere") << "a document known by its file only";
  ZEMFrmActivateNotify::Notify(nullptr);
  EXPECT_EQ(Text().rfind("Caution !", 0), 0u) << "no editor: the default text";

  // The weak reference has to be taken while the window is alive. After OK and a turn the raw
  // pointer may no longer be used, and the reference turning null proves the destruction.
  ZEMWeakRef<ZEMFrmActivateNotify> gone(first);
  ASSERT_EQ(ZEMDialogDriver::PressOK(first), S_OK);
  Turn();
  EXPECT_EQ(gone.Get(), nullptr);
  EXPECT_EQ(ZEMFrmActivateNotify::GetWindow(), nullptr);
  ZEMFrmActivateNotify::Notify(other);
  EXPECT_NE(ZEMFrmActivateNotify::GetWindow(), nullptr) << "a new window after OK";
}

}  // namespace
