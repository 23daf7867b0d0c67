// The current editor: what happens to the command running in the editor
// left, the decorators, the pending default command, the events and the
// prompt.
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEMDlgDecorator.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMPSO.h"

namespace {

using EditorSwitchTest = EditorTest;

struct SwitchCase {
  const char* what;
  int startMode;           // of the running command
  unsigned char modes;     // its interactive modes
  int stateChildModes;     // -1: no state command under the selector
  bool defaultIsTheState;  // the old editor's default command is of the state command's class
  bool killed;
  int selectorMode;        // of the old editor's selector afterwards
};

// A command with bit 1 survives the switch; without it the command is killed, even if bit 2 is
// set. The selector is left in mode 2 for bit 1 alone and in mode 1 otherwise. For a shared
// command the bits of a state command under the selector decide instead of its own, unless that
// state command is of the default command's class.
TEST_F(EditorSwitchTest, TheRunningCommandIsKilledOrKeptAsItsInteractiveModesSay) {
  Declare("Select", "TstStateCommand");
  const SwitchCase cases[] = {
      {"no mode", ZEMCommandModeUndefined, 0, -1, false, true, 1},
      {"mode 1", ZEMCommandModeUndefined, 1, -1, false, false, 2},
      {"modes 1 and 2", ZEMCommandModeUndefined, 3, -1, false, false, 1},
      {"bit 2 alone sets nothing", ZEMCommandModeUndefined, 2, -1, false, true, 1},
      {"exclusive, mode 1", ZEMCommandModeExclusive, 1, -1, false, false, 2},
      {"shared: its own modes do not count", ZEMCommandModeShared, 1, -1, false, true, 1},
      {"shared: a state command with mode 1", ZEMCommandModeShared, 0, 1, false, false, 2},
      {"shared: a state command with modes 1 and 2", ZEMCommandModeShared, 0, 3, false, false, 1},
      {"shared: the default command does not count", ZEMCommandModeShared, 0, 1, true, true, 1},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ZEMFrmEditor* left = NewEditor();
    ZEMFrmEditor* next = NewEditor();
    if (c.defaultIsTheState) left->SetDefaultCommand(ZEMString("SelectHeader"));
    MakeCurrent(left);
    ZEMCommandSelector* selector = left->GetCommandSelector();
    auto* running = new TstCommand(selector, c.startMode);
    running->SetModes(c.modes);
    ZEMWeakRef<ZEMCommand> runningRef(running);
    // The command must hold the focus before the switch, since the switch deals with the
    // selector's activated command. The assertion below stops the test if it does not.
    running->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    ASSERT_EQ(selector->GetActivatedCommand(), running);
    if (c.stateChildModes >= 0) {
      // Created after the running command has taken the focus and never activated, it only sits
      // beside it under the selector for the switch to find.
      auto* state = new TstStateCommand(selector, ZEMCommandModeShared);
      state->SetModes(static_cast<unsigned char>(c.stateChildModes));
    }

    MakeCurrent(next);
    EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), next);
    // The killer is looked up before the event loop turns, because it is short-lived: after Turn
    // both it and the command it displaced are gone.
    ZEMCommand* killer = Child(selector, "Killer");
    EXPECT_EQ(killer != nullptr, c.killed);
    if (killer) {
      EXPECT_EQ(selector->GetActivatedCommand(), killer) << "the killer took the focus";
    }
    EXPECT_EQ(selector->GetSelectorMode(), c.selectorMode);
    Turn();
    EXPECT_EQ(runningRef.Get() == nullptr, c.killed);
    EXPECT_EQ(Child(selector, "Killer"), nullptr) << "the killer ends once active";
    MakeCurrent(nullptr);
    // A command that survived would stay alive beyond its case, so the test ends it here, once no
    // editor is current any more. The weak reference tells whether there is still something to
    // end.
    if (runningRef.Get()) ZEMCommandDeletion(runningRef.Get());
    left->Close();
    next->Close();
    Idle();
  }
}

TEST_F(EditorSwitchTest, FromNoEditorTheGlobalSelectorsCommandIsSettledTheSameWay) {
  struct Case {
    unsigned char modes;
    bool killed;
    int mode;
  } cases[] = {{0, true, 1}, {1, false, 2}};
  for (const Case& c : cases) {
    ZEMFrmEditor* editor = NewEditor();
    // With a null father the command goes to the global selector, which is the one being left when
    // no editor was current.
    auto* running = new TstCommand(nullptr, ZEMCommandModeUndefined);
    running->SetModes(c.modes);
    ZEMWeakRef<ZEMCommand> runningRef(running);
    running->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    ASSERT_EQ(Global()->GetActivatedCommand(), running);
    MakeCurrent(editor);
    EXPECT_EQ(Global()->GetSelectorMode(), c.mode);
    Idle();
    EXPECT_EQ(runningRef.Get() == nullptr, c.killed) << int(c.modes);
    MakeCurrent(nullptr);
    if (runningRef.Get()) ZEMCommandDeletion(runningRef.Get());
    // The global selector outlives the cases and the editors, so the mode that the switch gave it,
    // 1 or 2, is set back to 0 for whatever runs next.
    Global()->SetSelectorMode(0);
  }
}

TEST_F(EditorSwitchTest, TheLeftEditorsDecoratorIsHiddenAndTheNewOneShown) {
  ZEMFrmEditor* a = NewEditor();
  ZEMFrmEditor* b = NewEditor();
  MakeCurrent(a);
  EXPECT_EQ(a->GetDecorator()->GetVisibility(), ZEMDlgShow);
  MakeCurrent(b);
  EXPECT_EQ(a->GetDecorator()->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(b->GetDecorator()->GetVisibility(), ZEMDlgShow);

  // The editor already current: nothing at all, not even the decorators.
  EventLog log;
  log.Listen(Layout(), ZEMFrmEditor::EDITOR_ACTIVATED());
  // The decorator is hidden by hand so that a repeated activation would give itself away by
  // showing it again. Both ways of making the editor current are tried, and neither may do so.
  b->GetDecorator()->SetVisibility(ZEMDlgHide);
  ZEMFrmEditor::SetCurrentEditorFromContext(b);
  MakeCurrent(b);
  EXPECT_EQ(b->GetDecorator()->GetVisibility(), ZEMDlgHide);
  EXPECT_TRUE(log.events.empty());
}

// Mode 0 leaves the request pending, so it is still there for a later activation. Modes 1 and 2
// consume it, and the command is created later from the event loop. Mode 2, which a selector gets
// when it is left with a command kept by bit 1 alone, is turned back to 1.
TEST_F(EditorSwitchTest, APendingDefaultCommandStartsOnlyWhenTheNewSelectorHasAMode) {
  Declare("Dflt", "ZEMEdtTstStateCommand");
  struct Case {
    int mode;
    int pendingAfter;
    int started;
  } cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 0, 1}};
  for (const Case& c : cases) {
    ZEMEdtTestReset();
    ZEMFrmEditor* editor = NewEditor();
    editor->SetDefaultCommand(ZEMString("Dflt"));
    editor->SetStartDefaultCmd(1);
    editor->GetCommandSelector()->SetSelectorMode(c.mode);
    MakeCurrent(editor);
    EXPECT_EQ(editor->GetStartDefaultCmd(), c.pendingAfter) << c.mode;
    EXPECT_EQ(editor->GetDecorator()->GetVisibility(), ZEMDlgShow) << "shown in every case";
    EXPECT_EQ(editor->GetCommandSelector()->GetSelectorMode(), c.mode == 2 ? 1 : c.mode);
    // The selector becomes the default one only in the cases where the default command may start;
    // with mode 0 it must not be installed.
    EXPECT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance() == editor->GetCommandSelector(), c.mode != 0);
    EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 0) << "not before the initializer's second turn";
    Idle();
    EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), c.started) << c.mode;
    MakeCurrent(nullptr);
    editor->Close();
    Idle();
  }
}

// Going from one editor to another sends a single activation event from the new one and no
// deactivation for the old one. The old editor is named only when nothing replaces it, so a
// listener that must notice every departure cannot rely on EDITOR_DEACTIVATED alone.
TEST_F(EditorSwitchTest, ChangeEventsNameTheNewEditorElseTheOldOne) {
  ZEMFrmEditor* a = NewEditor();
  ZEMFrmEditor* b = NewEditor();
  void* asA = static_cast<ZEMEventSubscriber*>(a);
  void* asB = static_cast<ZEMEventSubscriber*>(b);
  struct Case {
    ZEMFrmEditor* previous;
    ZEMFrmEditor* current;
    std::vector<std::string> events;
    std::vector<void*> senders;
  } cases[] = {
      {a, b, {ZEMFrmEditor::EDITOR_ACTIVATED()}, {asB}},
      {nullptr, b, {ZEMFrmEditor::EDITOR_ACTIVATED()}, {asB}},
      {a, nullptr, {ZEMFrmEditor::EDITOR_DEACTIVATED()}, {asA}},
      {nullptr, nullptr, {}, {}},
  };
  for (const Case& c : cases) {
    EventLog log;
    log.Listen(Layout(), ZEMFrmEditor::EDITOR_ACTIVATED());
    log.Listen(Layout(), ZEMFrmEditor::EDITOR_DEACTIVATED());
    // The static method is called directly with both editors, so the events are tested apart from
    // a real switch and its side effects.
    ZEMFrmEditor::SendEditorChangeEvents(c.previous, c.current);
    EXPECT_EQ(log.events, c.events);
    EXPECT_EQ(log.senders, c.senders);
  }
}

// Listeners subscribe by these strings, so the spelling is fixed: "ZEMFrmEditor", then
// "EDITOR_ACTIVATED", then "Evt". An operation that already begins with a prefix, such as
// ZEMFRM_CURRENT_COMMAND_END, keeps it.
TEST_F(EditorSwitchTest, EventNamesAreTheClassNameTheOperationAndEvt) {
  const std::pair<const char*, const char*> names[] = {
      {ZEMFrmEditor::EDITOR_ACTIVATED(), "ZEMFrmEditorEDITOR_ACTIVATEDEvt"},
      {ZEMFrmEditor::EDITOR_DEACTIVATED(), "ZEMFrmEditorEDITOR_DEACTIVATEDEvt"},
      {ZEMFrmEditor::EDITOR_CLOSE_ENDED(), "ZEMFrmEditorEDITOR_CLOSE_ENDEDEvt"},
      {ZEMFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED(), "ZEMFrmEditorCURRENTLOCALAXISSYSTEM_CHANGEDEvt"},
      {ZEMFrmEditor::CURRENTLOCALAXISSYSTEM2D_CHANGED(), "ZEMFrmEditorCURRENTLOCALAXISSYSTEM2D_CHANGEDEvt"},
      {ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED(), "ZEMFrmEditorUIACTIVEOBJECT_TOBECHANGEDEvt"},
      {ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(), "ZEMFrmEditorUIACTIVEOBJECT_CHANGEDEvt"},
      {ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), "ZEMFrmEditorUIACTIVEOBJECT_CHANGECOMPLETEDEvt"},
      {ZEMFrmEditor::ZEMFRM_CURRENT_COMMAND_END(), "ZEMFrmEditorZEMFRM_CURRENT_COMMAND_ENDEvt"},
      {ZEMFrmEditor::SELECTIONSET_ACTIVATED(), "ZEMFrmEditorSELECTIONSET_ACTIVATEDEvt"},
  };
  for (const auto& [actual, expected] : names) EXPECT_STREQ(actual, expected);
}

// Filters the frame's message history down to type 1, the prompts, with the latest at the end.
// Callers take back() as the text now shown, which needs at least one prompt to have been sent.
std::vector<std::string> Prompts(ZEMApplicationFrame* envelope) {
  std::vector<std::string> texts;
  for (const ZEMApplicationFrame::Message& m : envelope->GetMessages())
    if (m.type == 1) texts.push_back(m.text.ToUTF8());
  return texts;
}

TEST_F(EditorSwitchTest, TheEditorKeepsItsPromptAndThePreselectionTextDoesNotReplaceIt) {
  WriteMsgCatalog("ZEMSelect",
                  "ZEMSelect.SelElem.MessageH2 = \"one object\";\n"
                  "ZEMSelect.SelElem.MessageH3 = \" objects\";\n");
  ZEMFrmEditor* a = NewEditor();
  ZEMFrmEditor* b = NewEditor();
  MakeCurrent(a);
  // The prompt is given to the frame and not to the editor; the editor that is current at that
  // moment stores a copy of the text for itself.
  Envelope()->SetMessage(1, ZEMUnicodeString(u"Select a face"));
  EXPECT_EQ(a->GetPrompt(), ZEMUnicodeString(u"Select a face"));
  MakeCurrent(b);
  Envelope()->SetMessage(1, ZEMUnicodeString(u"Pick a point"));
  EXPECT_EQ(a->GetPrompt(), ZEMUnicodeString(u"Select a face")) << "only the current editor takes it";
  MakeCurrent(a);
  EXPECT_EQ(Prompts(Envelope()).back(), "Select a face") << "shown again when a becomes current";

  // The preselection is shown through the frame but is no prompt of a.
  ZEMPSO* pso = a->GetPSO();
  auto one = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  auto two = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  auto three = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  pso->AddElement(one.get(), 1);
  EXPECT_EQ(Prompts(Envelope()).back(), "one object");
  pso->AddElement(two.get(), 0);
  pso->AddElement(three.get(), 1);
  // The number is put in front of the catalog text, whose leading space separates the two: 3 and "
  // objects" give "3 objects". The element added with 0 is counted as well.
  EXPECT_EQ(Prompts(Envelope()).back(), "3 objects");
  EXPECT_EQ(a->GetPrompt(), ZEMUnicodeString(u"Select a face"));
  pso->Empty(1);
  EXPECT_EQ(Prompts(Envelope()).back(), "Select a face") << "an empty preselection gives the prompt back";
}

TEST_F(EditorSwitchTest, TheCrashRecordNamesTheCurrentDocumentAndTheAboutEntryTheProduct) {
  WriteMsgCatalog("Orvix", "HelpAboutMenu = \"About \";\nApplicationFrame.Title = \"Orvix 2026\";\n");
  Envelope()->SetApplicationName(ZEMUnicodeString(u"Orvix"));
  ZEMCommandHeader* about = new ZEMCommandHeader(ZEMString("ZEMHelpAboutCommand"), 1);
  ZEMFrmEditor* a = NewEditor();
  ZEMFrmEditor* b = NewEditor();
  DocumentOf(a)->SetStorageName(ZEMUnicodeString(u"/models/a.model"));
  // This editor has no document and is not made by NewEditor, so the fixture does not know it and
  // the test ends it itself.
  auto* bare = new ZEMFrmEditor();
  MakeCurrent(a);
  EXPECT_EQ(ZEMFrmAbendInfo::GetDocument(), ZEMUnicodeString(u"/models/a.model"));
  // The title is read while the first editor is current, since the entry is reset only by a switch
  // away from an editor. It then consists of the menu text and the frame title from the catalog.
  const std::string before = about->GetTitle().ToUTF8();
  MakeCurrent(b);
  EXPECT_TRUE(ZEMFrmAbendInfo::GetDocument().IsEmpty()) << "a new document has no storage name";
  EXPECT_NE(before, "About Orvix 2026") << "nothing to reset before an editor was current";
  EXPECT_EQ(about->GetTitle().ToUTF8(), "About Orvix 2026");
  DocumentOf(b)->SetStorageName(ZEMUnicodeString(u"/models/b.model"));
  // Naming the window also refreshes the crash record for the current editor, so the new storage
  // name appears there without another switch.
  b->SetWindowName(ZEMUnicodeString(u"b.model"));
  EXPECT_EQ(ZEMFrmAbendInfo::GetDocument(), ZEMUnicodeString(u"/models/b.model"));
  MakeCurrent(bare);
  EXPECT_TRUE(ZEMFrmAbendInfo::GetDocument().IsEmpty()) << "an editor without document";
  MakeCurrent(nullptr);
  EXPECT_TRUE(ZEMFrmAbendInfo::GetDocument().IsEmpty());
  ZEMCommandDeletion(bare);
}

}  // namespace
