// Whether a roll may take place: the frame's answer to the document
// modeler follows every open editor, blocked from its creation until its
// default command runs, while that command is displaced and while an
// object is stacked in it.
#include <functional>
#include <string>

#include "EditorTestSupport.h"
#include "ZEMActivationContext.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMFrmWindow.h"
#include "ZEMFrmRollAvailability.h"
#include "ZEMFrmRollAvailabilityEntry.h"
#include "ZEMFrmRollAvailabilityTracker.h"
#include "ZEMRollAvailability.h"
#include "ZEMTestMainFrame.h"

namespace {

// The courses in the table are plain lambdas and not members of the fixture, so the inherited
// helpers they use are made public here.
class RollAvailabilityTest : public EditorTest {
public:
  using EditorTest::Idle;
  using EditorTest::NewEditor;

  // The default command is declared before an editor names it, and listening starts before a test
  // body runs, so the count covers all events of the test.
  RollAvailabilityTest() {
    Declare("Dflt", "ZEMEdtTstStateCommand");
    rolls.Listen(ZEMRollAvailability::GetInstance()->GetCallbackManager(), ZEMRollAvailability::RollAvailable());
  }
  // One course turns this global switch off. Restoring it in the destructor also covers a course
  // that ends early on a failed assertion.
  ~RollAvailabilityTest() override { ZEMSetIADR5(1); }

  // Looked up afresh on each call, since the answer depends on the installed instance and is null
  // while a different one is installed.
  static ZEMFrmRollAvailabilityTracker* Tracker() { return ZEMFrmRollAvailabilityTracker::Find(); }
  static bool Available() { return ZEMRollAvailability::RollMayTakePlace(); }
  int Rolls() const { return rolls.Count(ZEMRollAvailability::RollAvailable()); }

  // The editor's default command started as the editor starts it: the
  // current editor's selector runs empty.
  ZEMCommand* RunDefault(ZEMFrmEditor* editor) {
    // The order matters: default command and selector mode must be in place before the selector
    // runs empty, as that moment starts the default command.
    editor->SetDefaultCommand(ZEMString("Dflt"));
    editor->GetCommandSelector()->SetSelectorMode(1);
    MakeCurrent(editor);
    // A throwaway command takes the focus and is deleted at once. Its going leaves the selector
    // empty, and Idle lets the default command start.
    auto* command = new TstCommand(editor->GetCommandSelector(), ZEMCommandModeUndefined);
    command->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    ZEMCommandDeletion(command);
    Idle();
    // The started command is read from the tracker's entry, so the result is the one whose state
    // decides about the block, or null when the editor has no entry.
    ZEMFrmRollAvailabilityEntry* entry = Tracker()->GetEntry(editor);
    return entry ? entry->GetWatchedCommand() : nullptr;
  }
  // A command of the user that suspends the default one.
  static ZEMCommand* Displace(ZEMFrmEditor* editor) {
    // The command is still active on return. The caller deletes it to let the default command
    // resume, or leaves it to keep the editor blocked.
    auto* command = new TstCommand(editor->GetCommandSelector(), ZEMCommandModeShared, "TstUserCommand");
    command->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    Idle();
    return command;
  }
  // Only the event is sent, through the editor's own callback manager; no object is really
  // stacked.
  static void Send(ZEMFrmEditor* editor, const char* event) {
    editor->GetCallbackManager()->DispatchCallbacks(event, nullptr);
  }
  static void Stack(ZEMFrmEditor* editor) { Send(editor, ZEMActivationContext::ObjectStacked()); }
  static void Unstack(ZEMFrmEditor* editor) { Send(editor, ZEMActivationContext::ObjectUnstacked()); }

  EventLog rolls;
};

// One row of the table: the steps to run, then the final answer and the number of events counted
// over the whole course, not just after its last step.
struct Course {
  const char* label;
  std::function<void(RollAvailabilityTest&)> run;
  bool available;
  int rolls;  // RollAvailable events
};
// GoogleTest finds this overload by argument type and prints the label instead of the bytes of the
// struct.
[[maybe_unused]] void PrintTo(const Course& c, std::ostream* os) { *os << c.label; }

class RollAvailabilityCourseTest : public RollAvailabilityTest, public ::testing::WithParamInterface<Course> {};

// The last check ties the public answer to the tracker's own count: a roll is available exactly
// when no editor is blocked.
TEST_P(RollAvailabilityCourseTest, AnswersAndTells) {
  const Course& c = GetParam();
  ASSERT_TRUE(Available()) << "no editor yet";
  c.run(*this);
  EXPECT_EQ(Available(), c.available);
  EXPECT_EQ(Rolls(), c.rolls);
  EXPECT_EQ(Tracker()->GetBlockedCount() == 0, c.available);
}

using T = RollAvailabilityTest;
// The labels become the test names through the lambda at the end, so they must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RollAvailabilityCourseTest,
    ::testing::Values(
        Course{"Created", [](T& t) { t.NewEditor(); }, false, 0},
        Course{"DefaultCommandActive", [](T& t) { t.RunDefault(t.NewEditor()); }, true, 1},
        Course{"DisplacedByAUserCommand",
               [](T& t) {
                 ZEMFrmEditor* editor = t.NewEditor();
                 t.RunDefault(editor);
                 // Blocking sends no event: the single one counted comes from the start of the
                 // default command.
                 t.Displace(editor);
               },
               false, 1},
        Course{"ActiveAgain",
               [](T& t) {
                 ZEMFrmEditor* editor = t.NewEditor();
                 t.RunDefault(editor);
                 // Deleting the displacing command resumes the default one, which gives the second
                 // event after the one from its first start.
                 ZEMCommandDeletion(t.Displace(editor));
                 T::Idle();
               },
               true, 2},
        Course{"StackedSwitchOn",
               [](T& t) {
                 ZEMFrmEditor* editor = t.NewEditor();
                 t.RunDefault(editor);
                 t.Stack(editor);
               },
               false, 1},
        Course{"StackedAndUnstackedSwitchOn",
               [](T& t) {
                 ZEMFrmEditor* editor = t.NewEditor();
                 t.RunDefault(editor);
                 t.Stack(editor);
                 t.Unstack(editor);
               },
               true, 2},
        Course{"StackedSwitchOff",
               [](T& t) {
                 // With the switch off the stacked object does not block, so the answer stays true
                 // and the count stays at the one event from the start.
                 ZEMSetIADR5(0);
                 ZEMFrmEditor* editor = t.NewEditor();
                 t.RunDefault(editor);
                 t.Stack(editor);
               },
               true, 1},
        // An unstack on an editor that is not blocked changes no count, and
        // tells again that the roll is available.
        Course{"UnstackedWithoutBlock",
               [](T& t) {
                 ZEMFrmEditor* editor = t.NewEditor();
                 t.RunDefault(editor);
                 // The unstack sends the second event but must not push the count below zero: a
                 // count of -1 would be brought back to 0 by the following stack, and the editor
                 // would wrongly look available.
                 t.Unstack(editor);
                 t.Stack(editor);
               },
               false, 2},
        Course{"WatchedCommandDeleted",
               [](T& t) {
                 ZEMFrmEditor* editor = t.NewEditor();
                 ZEMCommand* dflt = t.RunDefault(editor);
                 t.Displace(editor);
                 // A failed assertion leaves only this lambda; the checks after the course still
                 // run.
                 ASSERT_NE(dflt, nullptr);
                 // The user's command is still active here. The block goes with the watched
                 // command itself, since nothing is left that could resume and lift it.
                 ZEMCommandDeletion(dflt);
               },
               true, 2},
        Course{"DestroyedWhileBlocked",
               [](T& t) {
                 // The default command never ran, so the one event comes from the editor's end,
                 // which takes its block along.
                 t.NewEditor()->Close();
                 T::Idle();
               },
               true, 1},
        Course{"TwoEditorsOneRuns",
               [](T& t) {
                 // One blocked editor is enough to refuse the roll, so the start of the other's
                 // default command sends no event and the count stays 0.
                 ZEMFrmEditor* blocked = t.NewEditor();
                 ZEMFrmEditor* running = t.NewEditor();
                 t.RunDefault(running);
                 // Not blocked: its unstack leaves the other's block alone.
                 t.Unstack(running);
                 EXPECT_EQ(t.Tracker()->GetEntry(blocked)->GetBlocks(), 1);
               },
               false, 0},
        Course{"TwoEditorsBothRun",
               [](T& t) {
                 ZEMFrmEditor* first = t.NewEditor();
                 ZEMFrmEditor* second = t.NewEditor();
                 // Blocked editors go from two to one here and to none with the next call; only
                 // that last step sends the event.
                 t.RunDefault(first);
                 t.RunDefault(second);
               },
               true, 1}),
    [](const ::testing::TestParamInfo<Course>& info) { return std::string(info.param.label); });

TEST_F(RollAvailabilityTest, AnEditorIsRegisteredOnceForItsLife) {
  // Entries are counted relative to this value, so the test does not depend on what the tracker
  // already holds.
  const int before = Tracker()->GetEntryCount();
  ZEMFrmEditor* editor = NewEditor();
  ASSERT_EQ(Tracker()->GetEntryCount(), before + 1);
  // Creating the editor has already registered it with one block. A second registration is refused
  // and must not add to that block, or a single start of the default command could not lift it.
  EXPECT_FALSE(Tracker()->AddEditor(editor, 1)) << "already registered";
  EXPECT_EQ(Tracker()->GetEntryCount(), before + 1);
  EXPECT_EQ(Tracker()->GetEntry(editor)->GetBlocks(), 1) << "the second registration changed nothing";
  // A null editor has no entry, so both calls report false.
  EXPECT_FALSE(Tracker()->SetDefaultCommand(nullptr, nullptr));
  EXPECT_FALSE(Tracker()->RemoveEditor(nullptr));
  editor->Close();
  Idle();
  EXPECT_EQ(Tracker()->GetEntryCount(), before);
}

TEST_F(RollAvailabilityTest, TheFramesInstanceIsThePlatformsAndAnswersThroughItsTracker) {
  ZEMRollAvailability* instance = ZEMRollAvailability::GetInstance();
  ASSERT_NE(instance, nullptr) << "installed when the library was loaded";
  EXPECT_TRUE(instance->IsAKindOf("ZEMFrmRollAvailability"));
  EXPECT_EQ(instance, ZEMFrmRollAvailability::GetFrameInstance());
  ASSERT_NE(Tracker(), nullptr);
  // The new editor is blocked from its creation, so the shared instance answers false while the
  // separate one below answers true.
  NewEditor();
  EXPECT_FALSE(instance->IsRollAvailable());
  // Another instance installed: the editors find no tracker, and a roll is
  // always available without one.
  {
    auto other = ZEMHandle<ZEMFrmRollAvailability>::Take(new ZEMFrmRollAvailability());
    EXPECT_TRUE(other->IsRollAvailable());
    ZEMRollAvailability::SetInstance(other.get());
    EXPECT_EQ(Tracker(), nullptr);
    // Put back before the handle's scope ends; the check after it and the fixture's helpers rely
    // on the original instance with its tracker.
    ZEMRollAvailability::SetInstance(instance);
  }
  EXPECT_EQ(Tracker(), ZEMFrmRollAvailability::GetFrameInstance()->GetTracker());
}

}  // namespace

// --- as a user meets it: the main window, a document, a module's command ----------

namespace {

class RollAvailabilityEndToEndTest : public ZEMIsolatedTest {
protected:
  RollAvailabilityEndToEndTest() {
    // The test compares creation counts with absolute numbers, so they have to start afresh.
    ZEMEdtTestReset();
    rolls.Listen(ZEMRollAvailability::GetInstance()->GetCallbackManager(), ZEMRollAvailability::RollAvailable());
  }
  // A header of the test module, started from the menu "Part".
  static void Offer(ZEMCmdContainer* menu, const char* identifier, const char* className) {
    // Header and starter are linked by the identifier alone: the starter gets the same text, and
    // StopCommand later uses it too.
    auto* header = new ZEMCommandHeader(ZEMString(identifier), ZEMString(kEdtModule), ZEMString(className), nullptr, 1);
    header->SetTitle(ZEMUnicodeString::FromUTF8(identifier));
    menu->AddChild(new ZEMCmdStarter(ZEMString(identifier), ZEMCmdAccess::Declared));
  }
  static void Turn() { ZEMEventLoop::Get().RunUntilIdle(50); }
  int Rolls() const { return rolls.Count(ZEMRollAvailability::RollAvailable()); }

  ZEMTestMainFrame frame;
  EventLog rolls;
};

// Follows one document through four states: blocked at opening, free once its default command
// runs, blocked while the module's command displaces it, and free again afterwards.
TEST_F(RollAvailabilityEndToEndTest, ADocumentBlocksTheRollUntilItsDefaultCommandRunsAndWhileAModuleCommandDisplacesIt) {
  auto* bar = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
  auto* part = new ZEMCmdContainer(ZEMString("Part"), ZEMCmdAccess::Declared);
  bar->AddChild(part);
  Offer(part, "TstDefault", "ZEMEdtTstStateCommand");
  Offer(part, "TstMeasure", "ZEMEdtTstRepeatCommand");
  ASSERT_EQ(frame.Letter()->SetMenu(bar), S_OK);
  ZEMApplicationDocument* main = frame.Main();
  ASSERT_TRUE(ZEMRollAvailability::RollMayTakePlace());
  auto choose = [main](const char* item) {
    // The path is made of the container names given above and the starter's identifier, for
    // example "MenuBar/Part/TstMeasure". If nothing is found, the dialog dump shows what was
    // there.
    ZEMDialog* entry = ZEMDialogDriver::Find(main, (std::string("MenuBar/Part/") + item).c_str());
    ASSERT_NE(entry, nullptr) << ZEMDialogDump(main);
    ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(entry), S_OK);
    Turn();
  };

  // The document opens in its window; its editor's default command is the
  // module's state command, started once the editor's selector runs empty.
  ZEMFrmEditor* editor = frame.NewDocumentEditor("Wing");
  editor->SetDefaultCommand(ZEMString("TstDefault"));
  // The mode in which its selector restarts the default command.
  editor->GetCommandSelector()->SetSelectorMode(1);
  auto* window = new ZEMFrmWindow(ZEMString("/docs/wing.model"), editor);
  // Making the window current also makes its editor the current one, which the next line requires
  // before anything is chosen.
  frame.Layout()->SetCurrentWindow(window);
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  Turn();
  EXPECT_FALSE(ZEMRollAvailability::RollMayTakePlace()) << "blocked from its opening";
  // The selector has not yet had a command whose end could leave it empty. This first run supplies
  // one, and the block from the opening stays meanwhile.
  choose("TstMeasure");
  ASSERT_EQ(ZEMEdtTestCreated("ZEMEdtTstRepeatCommand"), 1);
  EXPECT_FALSE(ZEMRollAvailability::RollMayTakePlace()) << "the default command has not run yet";
  // Stopping the command empties the selector, and mode 1 then starts the default command, which
  // lifts the block and sends the first event.
  ZEMCommandHeader::StopCommand(ZEMString("TstMeasure"));
  Turn();
  ASSERT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 1) << "the default command started";
  EXPECT_TRUE(ZEMRollAvailability::RollMayTakePlace());
  EXPECT_EQ(Rolls(), 1);

  // The module's command again: it displaces the default one.
  choose("TstMeasure");
  // The roll is refused again, but without an event: the count stays 1 until the block is lifted.
  EXPECT_FALSE(ZEMRollAvailability::RollMayTakePlace());
  EXPECT_EQ(Rolls(), 1);

  // Its end gives the default command back, and the roll once.
  ZEMCommandHeader::StopCommand(ZEMString("TstMeasure"));
  Turn();
  // A creation count still at 1 shows that the suspended object itself came back, so the tracker's
  // watched command remained valid through the displacement.
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstStateCommand"), 1) << "resumed, not made again";
  EXPECT_TRUE(ZEMRollAvailability::RollMayTakePlace());
  EXPECT_EQ(Rolls(), 2);
}

}  // namespace
