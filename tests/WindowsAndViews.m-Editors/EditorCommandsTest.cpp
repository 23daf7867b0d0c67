// The restart of an editor's default or repeatable command when its
// selector runs empty, and the default-command initializer.
#include <string>

#include "EditorTestSupport.h"
#include "ZEMCSO.h"
#include "ZEMFrmDefaultCommandInitializer.h"
#include "ZEMPathElement.h"
#include "ZEMUIActivateTestSupport.h"

namespace {

using EditorCommandsTest = EditorTest;

// Puts a command in the editor's selector and ends it: the selector runs
// empty.
void EmptySelector(ZEMFrmEditor* editor) {
  // The command enters the selector without a mode, asks for shared mode to become active there,
  // and is then deleted. The selector has to hold a command first, since it is the end of the last
  // one that sets off the restart.
  auto* command = new TstCommand(editor->GetCommandSelector(), ZEMCommandModeUndefined);
  command->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  ZEMCommandDeletion(command);
}

TEST_F(EditorCommandsTest, TheCurrentEditorRestartsItsRepeatableCommandElseItsDefault) {
  Declare("Dflt", "ZEMEdtTstStateCommand");
  Declare("Again", "ZEMEdtTstRepeatCommand");
  ZEMCommandHeader* unavailable = Declare("Locked", "ZEMEdtTstRepeatCommand");
  // "Locked" names the same command class as "Again", so the unavailable header is the one reason
  // why the default starts instead. "Missing" has no header declared here at all.
  unavailable->BecomeUnavailable();
  struct Case {
    const char* repeated;  // null: none
    const char* started;
    bool selectionEmptied;
  } cases[] = {
      {"Again", "ZEMEdtTstRepeatCommand", true},
      {"Locked", "ZEMEdtTstStateCommand", false},
      {"Missing", "ZEMEdtTstStateCommand", false},
      {nullptr, "ZEMEdtTstStateCommand", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repeated ? c.repeated : "no repeatable command");
    // Clears the creation counts, so that each case expects exactly one start whatever ran before
    // it.
    ZEMEdtTestReset();
    ZEMFrmEditor* editor = NewEditor();
    editor->SetDefaultCommand(ZEMString("Dflt"));
    if (c.repeated) editor->SetRepeatedCommand(ZEMString(c.repeated));
    // Mode 1 is required for a restart in the current editor; the next test shows that modes 0 and
    // 2 start nothing.
    editor->GetCommandSelector()->SetSelectorMode(1);
    MakeCurrent(editor);
    // One selected element makes the difference visible: a restart of the repeatable command
    // empties the selection from 1 to 0, while a fallback to the default leaves it at 1.
    auto element = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
    editor->GetCSO()->AddElement(element.get(), 0);
    EmptySelector(editor);
    // Checked before the loop runs, so the selection is emptied while the selector runs empty, not
    // when the new command starts.
    EXPECT_EQ(editor->GetCSO()->GetSize(), c.selectionEmptied ? 0 : 1);
    // The limit of 100 keeps an endless restart from hanging the test; a true result means the
    // loop came to rest within it.
    EXPECT_TRUE(ZEMEventLoop::Get().RunUntilIdle(100)) << "restarted once, not without end";
    EXPECT_EQ(ZEMEdtTestCreated(c.started), 1);
    MakeCurrent(nullptr);
    // Both commands are withdrawn before the close, so the end of the command still running finds
    // nothing to restart.
    editor->UnsetRepeatedCommand();
    editor->UnsetDefaultCommand();
    editor->Close();
    Idle();
  }
}

TEST_F(EditorCommandsTest, ACurrentEditorInSelectorModeOtherThanOneRestartsNothing) {
  Declare("Dflt", "ZEMEdtTstStateCommand");
  for (int mode : {0, 2}) {
    ZEMEdtTestReset();
    ZEMFrmEditor* editor = NewEditor();
    editor->SetDefaultCommand(ZEMString("Dflt"));
    MakeCurrent(editor);
    editor->GetCommandSelector()->SetSelectorMode(mode);
    EmptySelector(editor);
    Idle();
    EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 0) << mode;
    // Together with the count of 0 this shows the start was dropped, not put off until a later
    // switch.
    EXPECT_EQ(editor->GetStartDefaultCmd(), 0) << "the current editor leaves nothing pending";
    MakeCurrent(nullptr);
    editor->Close();
    Idle();
  }
}

TEST_F(EditorCommandsTest, ANonCurrentEditorKeepsItsDefaultCommandPendingForTheNextSwitch) {
  Declare("Dflt", "ZEMEdtTstStateCommand");
  ZEMFrmEditor* editor = NewEditor();
  ZEMFrmEditor* other = NewEditor();
  editor->SetDefaultCommand(ZEMString("Dflt"));
  editor->GetCommandSelector()->SetSelectorMode(1);
  // With another editor current, the empty selector leaves a mark in GetStartDefaultCmd instead of
  // starting the command.
  MakeCurrent(other);
  EmptySelector(editor);
  Idle();
  EXPECT_EQ(editor->GetStartDefaultCmd(), 1);
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 0) << "only selection headers restart at once";
  MakeCurrent(editor);
  // The switch itself takes the mark away, before the loop runs; the command is looked for after
  // the Idle below.
  EXPECT_EQ(editor->GetStartDefaultCmd(), 0);
  Idle();
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 1);
}

// The selection header of the products is of one of these classes.
class ZEMSelectArrowHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  using ZEMCommandHeader::ZEMCommandHeader;
};
ZEMImplementClass(ZEMSelectArrowHeader, Component, ZEMCommandHeader, "Tests");

TEST_F(EditorCommandsTest, ANonCurrentEditorRestartsOnlyTheSelectionHeadersAtOnce) {
  // Both headers name the same command class, so the class of the header is all that separates the
  // first case from the last.
  new ZEMSelectArrowHeader(ZEMString("Select"), ZEMString(kEdtModule), ZEMString("ZEMEdtTstStateCommand"), nullptr,
                           1);
  Declare("SelectHeader", "ZEMEdtTstStateCommand");  // a plain header: not a selection header
  struct Case {
    const char* identifier;
    int mode;
    const char* repeated;
    int started;
  } cases[] = {
      {"Select", 1, nullptr, 1},
      {"Select", 0, nullptr, 0},        // selector without mode
      {"Select", 1, "Again", 0},        // a repeatable command is recorded
      {"SelectHeader", 1, nullptr, 0},  // its header is of another class
  };
  for (const Case& c : cases) {
    ZEMEdtTestReset();
    ZEMFrmEditor* editor = NewEditor();
    editor->SetDefaultCommand(ZEMString(c.identifier));
    // This test declares no header "Again"; recording the name is enough to hold back the
    // immediate start.
    if (c.repeated) editor->SetRepeatedCommand(ZEMString(c.repeated));
    editor->GetCommandSelector()->SetSelectorMode(c.mode);
    EmptySelector(editor);
    Idle();
    EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), c.started) << c.identifier << c.mode;
    // The two outcomes exclude each other: a default that started leaves nothing pending, and one
    // that did not start stays marked for the next switch.
    EXPECT_EQ(editor->GetStartDefaultCmd(), c.started ? 0 : 1);
    editor->Close();
    Idle();
  }
}

TEST_F(EditorCommandsTest, ADefaultCommandThatCannotBeCreatedIsNotRestartedWithoutEnd) {
  // The header is valid but its class does not exist, so the start fails at creation, after the
  // header has been found.
  Declare("Broken", "ZEMEdtTstNoSuchClass");
  Declare("Dflt", "ZEMEdtTstStateCommand");
  ZEMFrmEditor* editor = NewEditor();
  editor->SetDefaultCommand(ZEMString("Broken"));
  editor->GetCommandSelector()->SetSelectorMode(1);
  MakeCurrent(editor);
  EmptySelector(editor);
  EXPECT_TRUE(ZEMEventLoop::Get().RunUntilIdle(100)) << "the loop comes to rest";
  // The failed start leaves the selector empty, which would call for another start; the counter
  // stays at 1 because no second try is made.
  EXPECT_EQ(editor->GetFailedDefaultStarts(), 1) << "tried once";
  // A new default command is tried again.
  editor->SetDefaultCommand(ZEMString("Dflt"));
  EmptySelector(editor);
  EXPECT_TRUE(ZEMEventLoop::Get().RunUntilIdle(100));
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 1);
  // The earlier failure does not carry over: the new default starts and the counter is back at 0.
  EXPECT_EQ(editor->GetFailedDefaultStarts(), 0);
}

TEST_F(EditorCommandsTest, ADefaultCommandThatEndsAtOnceIsNotRestartedWithoutEnd) {
  // This command ends as soon as it starts and so empties the selector again, which without a stop
  // would restart it for ever.
  Declare("Once", "ZEMEdtTstOneShot");
  ZEMFrmEditor* editor = NewEditor();
  editor->SetDefaultCommand(ZEMString("Once"));
  editor->GetCommandSelector()->SetSelectorMode(1);
  MakeCurrent(editor);
  EmptySelector(editor);
  EXPECT_TRUE(ZEMEventLoop::Get().RunUntilIdle(100));
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstOneShot"), 1) << "started once";
  // A start that ends at once counts as failed, although the command was created.
  EXPECT_EQ(editor->GetFailedDefaultStarts(), 1);
}

TEST_F(EditorCommandsTest, TheInitializerOfANonCurrentEditorSetsItsSelectorModeFromTheCommand) {
  Declare("Dflt", "ZEMEdtTstStateCommand");
  struct Case {
    bool current;
    int modeBefore;
    int modeAfter;
  } cases[] = {{false, 0, 2}, {true, 0, 0}};
  for (const Case& c : cases) {
    ZEMEdtTestReset();
    ZEMFrmEditor* editor = NewEditor();
    if (c.current) MakeCurrent(editor);
    ZEMCommandSelector* selector = editor->GetCommandSelector();
    selector->SetSelectorMode(c.modeBefore);
    // The 0 asks for an immediate start, so the command exists when the constructor returns; the
    // next test passes 1 to defer it. The initializer can still be read afterwards, as it goes
    // later, in the loop.
    auto* initializer = new ZEMFrmDefaultCommandInitializer(selector, ZEMString("Dflt"), 0, nullptr, editor);
    EXPECT_EQ(initializer->GetName(), "FrmDefaultCommandInitializer");
    EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 1) << "activated at once outside an analysis";
    EXPECT_EQ(selector->GetSelectorMode(), c.modeAfter) << c.current;
    Idle();
    MakeCurrent(nullptr);
    editor->Close();
    Idle();
  }
}

TEST_F(EditorCommandsTest, ADeferredInitializerStartsNothingItselfAndItsSuccessorStartsTheCommand) {
  Declare("Dflt", "ZEMEdtTstStateCommand");
  ZEMFrmEditor* editor = NewEditor();
  ZEMCommandSelector* selector = editor->GetCommandSelector();
  // Held weakly because the initializer deletes itself during the Turn below, and its end is part
  // of what is checked.
  ZEMWeakRef<ZEMCommand> first(new ZEMFrmDefaultCommandInitializer(selector, ZEMString("Dflt"), 1, nullptr, editor));
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 0);
  Turn();
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 1) << "one activation later";
  EXPECT_FALSE(first.Get());
  Idle();
  int initializers = 0;
  // Children are numbered from 1 up to and including the count. Each comparison adds 1 for an
  // initializer still in the selector, so 0 means that the first and its successor have both gone.
  for (int i = 1; i <= selector->GetChildCount(); ++i)
    initializers += selector->GetChild(i)->GetName() == "FrmDefaultCommandInitializer";
  EXPECT_EQ(initializers, 0) << "both ended";
}

TEST_F(EditorCommandsTest, AnUnannouncedUIActiveChangeIsAnnouncedWhenTheSelectorRunsEmpty) {
  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  EventLog log;
  log.Listen(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
  auto object = ZEMHandle<ZEMTstUIActivable>::Take(new ZEMTstUIActivable());
  // Sets the object without announcing the change, which leaves the announcement to the next time
  // the selector runs empty.
  editor->SetUIActiveObject(ZEMPathElement(object.get()));
  EmptySelector(editor);
  // The second emptying finds no new change, so the log stays at one event.
  EmptySelector(editor);
  EXPECT_EQ(log.events.size(), 1u) << "announced once";
}

}  // namespace
