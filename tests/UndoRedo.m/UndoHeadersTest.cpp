// The undo, redo, repeat and history headers of each editor: what they
// offer follows that editor's engine, what menus and toolbars show names
// the step, and a press performs one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UndoTestSupport.h"
#include "ZEMChangeStackStatusNotif.h"
#include "ZEMCommandHeader.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMEventLoop.h"
#include "ZEMFrameMessageNotification.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMGlobalUndo.h"
#include "ZEMLastCommandHeader.h"
#include "ZEMOmbUndoRedoManagementPH1.h"
#include "ZEMRecord.h"
#include "ZEMRedoHeader.h"
#include "ZEMRedoHistoryHeader.h"
#include "ZEMRedoOrRepeatHeader.h"
#include "ZEMTestMainFrame.h"
#include "ZEMUndoHeader.h"
#include "ZEMUndoHistoryHeader.h"
#include "ZEMUndoRedoHistoryDlg.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRedoHistoryHeader.h"
#include "ZEMUndoRequest.h"

namespace {

// What a header tells its representations: the titles shown and the
// command events, one line each.
class HeaderLog : public ZEMEventSubscriber {
public:
  // The callbacks capture this object, so the handle from Listen has to be kept for as long as
  // events are to be recorded.
  explicit HeaderLog(ZEMCommandHeader* header) {
    AddCallback(header, ZEMCommandHeader::SetTitleEvent(), [this](const char*, void*, ZEMNotification* n, void*, int) {
      // A notification of another type is logged as "title ?" instead of being dropped, so an
      // unexpected one still fails the comparison.
      auto* shown = dynamic_cast<ZEMFrameMessageNotification*>(n);
      lines.push_back("title " + (shown ? shown->GetMessage().ToUTF8() : std::string("?")));
    });
    for (const char* event : {ZEMCommandHeader::CommandStarted(), ZEMCommandHeader::CommandFailed(),
                              ZEMCommandHeader::Delete()})
      AddCallback(header, event, [this, event](const char*, void*, ZEMNotification*, void*, int) {
        lines.push_back(event);
      });
  }
  // Hands over the lines and leaves the list empty, so each check covers only what was heard since
  // the previous Take.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};
using HeaderLogHandle = ZEMHandle<HeaderLog>;
HeaderLogHandle Listen(ZEMCommandHeader* header) { return HeaderLogHandle::Take(new HeaderLog(header)); }

std::string Text(const ZEMUnicodeString& text) { return text.ToUTF8(); }

class UndoHeadersTest : public ZEMIsolatedTest {
protected:
  // Static state such as the last command's name, the shared clones and the crash entries outlasts
  // a test, so each test starts by clearing it.
  UndoHeadersTest() {
    ZEMDiaNoEngine::ResetForTests();
    ZEMRedoOrRepeatHeader::ResetForTests();
    ZEMUndoHeader::ResetForTests();
    OmbUndoManagementPH1()->Reset();
    ZEMCommandHeader::LastCommandName = ZEMString("");
    ZEMCommandHeader::LastCommandArgument = ZEMString("");
    ZEMFrmAbendInfo::Clear();
  }
  // The dialogs are deleted while the frame still exists, and the static state is reset after the
  // frame has ended. The combined UndoAndRedo dialog is not handled here; the test that opens it
  // deletes it.
  ~UndoHeadersTest() override {
    for (auto* dialog : {ZEMUndoRedoHistoryDlg::GetOpenDialog(ZEMUndoRedoHistoryDlg::UndoOnly),
                         ZEMUndoRedoHistoryDlg::GetOpenDialog(ZEMUndoRedoHistoryDlg::RedoOnly)})
      if (dialog) dialog->Deletion();
    frame.End();
    OmbUndoManagementPH1()->Reset();
    ZEMDiaNoEngine::ResetForTests();
    ZEMRedoOrRepeatHeader::ResetForTests();
    ZEMUndoHeader::ResetForTests();
    ZEMCommandHeader::LastCommandName = ZEMString("");
  }
  // Makes a new editor and sets it as current. Call it before making headers: a header takes its
  // engine from the editor that is current at that moment and does not pick one up later.
  ZEMFrmEditor* Current(const char* name) {
    ZEMFrmEditor* editor = frame.NewDocumentEditor(name);
    ZEMFrmContext::GetContext()->SetEditor(editor);
    return editor;
  }
  // Starts the command, then lets the event loop run until idle so that work it left queued is
  // done before the test looks at the result.
  static void Press(ZEMCommandHeader* header) {
    ZEMEventLoop::Get().RunAsAnalysis([&] { header->StartCommand(); });
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  // Like Press, but the header is looked up by its identifier, as for a command typed by name.
  static void Run(const char* identifier) {
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMCommandHeader::StartCommand(ZEMString(identifier)); });
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  ZEMTestMainFrame frame;
  UndoSteps steps;
};

// ---------------------------------------------------------------- undo and redo

TEST_F(UndoHeadersTest, UndoAndRedoAreAvailableByTheirEnginesStacks) {
  ZEMDiaNoEngine* engine = Current("doc")->GetNoEngine();
  auto* undo = new ZEMUndoHeader(ZEMString("Undo"));
  auto* redo = new ZEMRedoHeader(ZEMString("Redo"));
  ASSERT_EQ(undo->GetNoEngine(), engine);
  // Without a step the displayed title keeps its separating blank, because it is built as the
  // title, a blank and the step's title.
  EXPECT_EQ(undo->GetAvailability(1), 0) << "an empty stack";
  EXPECT_EQ(Text(undo->GetDisplayedTitle()), Text(undo->GetTitle()) + " ") << "the title and one blank";

  steps.Add(engine, "first");
  steps.Add(engine, "second");
  struct Case {
    const char* what;
    std::function<void()> change;
    int undo, redo;
  };
  // The rows build on one another, so their order matters. With two steps stacked, one undo gives
  // 1 and 1, deleting the redo side gives 1 and 0, and emptying gives 0 and 0.
  const Case cases[] = {
      {"a request on top", [] {}, 1, 0},
      {"the hidden marker on top", [&] { engine->HideUndoStack(); }, 0, 0},
      {"shown again", [&] { engine->ShowUndoStack(); }, 1, 0},
      {"the engine unavailable", [&] { engine->SetAvailability(0); }, 0, 0},
      {"available again", [&] { engine->SetAvailability(1); }, 1, 0},
      {"a redo request", [&] { engine->HandleNo(1, 1); }, 1, 1},
      {"the redo request gone", [&] { engine->DeleteAllRedo(); }, 1, 0},
      {"nothing left", [&] { engine->Empty(); }, 0, 0},
  };
  // Both headers are asked after each change, which also shows that a change to one stack leaves
  // the other header as it was.
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(undo->GetAvailability(1), c.undo) << c.what;
    EXPECT_EQ(redo->GetAvailability(1), c.redo) << c.what;
  }
}

TEST_F(UndoHeadersTest, TheStepIsShownInTitleAndTooltipOfEveryEditorsOwnHeaders) {
  ZEMFrmEditor* first = Current("first");
  auto* undoFirst = new ZEMUndoHeader(ZEMString("Undo"));
  auto* redoFirst = new ZEMRedoHeader(ZEMString("Redo"));
  HeaderLogHandle shown = Listen(undoFirst);
  // The plain titles are read from the headers rather than written out here, so the test does not
  // depend on the wording of the resources.
  const std::string undoTitle = Text(undoFirst->GetTitle()), redoTitle = Text(redoFirst->GetTitle());
  // The qualified call reaches the base class version, which gives the help text without the
  // step's title.
  const std::string undoHelp = Text(undoFirst->ZEMCommandHeader::GetShortHelp());

  steps.Add(first->GetNoEngine(), "Add 1");
  // One added step is announced exactly once, with the full new title.
  EXPECT_EQ(shown->Take(), (std::vector<std::string>{"title " + undoTitle + " Add 1"}));
  EXPECT_EQ(Text(undoFirst->GetShortHelp()), undoHelp + " Add 1");

  // Each editor's copy follows its own engine.
  ZEMFrmEditor* second = Current("second");
  // Cloned while the second editor is current, so the copies follow the second engine although
  // their originals belong to the first.
  ZEMCommandHeader* undoSecond = undoFirst->Clone();
  ZEMCommandHeader* redoSecond = redoFirst->Clone();
  steps.Add(second->GetNoEngine(), "Move 1");
  EXPECT_EQ(Text(static_cast<ZEMUndoHeader*>(undoSecond)->GetDisplayedTitle()), undoTitle + " Move 1");
  EXPECT_EQ(Text(undoSecond->GetShortHelp()), undoHelp + " Move 1");
  EXPECT_EQ(Text(undoFirst->GetDisplayedTitle()), undoTitle + " Add 1");
  EXPECT_EQ(Text(undoFirst->GetShortHelp()), undoHelp + " Add 1");

  // Undoing in the first editor moves "Add 1" from its undo title to its redo title. The second
  // editor's redo copy still shows only the blank.
  first->GetNoEngine()->HandleNo(1, 1);
  EXPECT_EQ(Text(redoFirst->GetDisplayedTitle()), redoTitle + " Add 1");
  EXPECT_EQ(Text(static_cast<ZEMRedoHeader*>(redoSecond)->GetDisplayedTitle()), redoTitle + " ");
  EXPECT_EQ(Text(undoFirst->GetDisplayedTitle()), undoTitle + " ");
  // A new title of the step is read again.
  ZEMUndoRequest* moved = second->GetNoEngine()->GetLastUndoRequest();
  // The request is already on top of the stack when it is renamed, so the header has to react to
  // the new title and not only to a change of stack.
  moved->SetTitle(ZEMUStr("Move twice"), ZEMUStr("Move twice"));
  EXPECT_EQ(Text(static_cast<ZEMUndoHeader*>(undoSecond)->GetDisplayedTitle()), undoTitle + " Move twice");
  // The copies belong to the test, which releases them itself.
  for (ZEMCommandHeader* copy : {undoSecond, redoSecond}) copy->Release();
}

TEST_F(UndoHeadersTest, AHeaderMadeWithoutCurrentEditorNeverChanges) {
  // The editor exists but is not current yet, so the four headers below are made without an
  // engine.
  ZEMFrmEditor* editor = frame.NewDocumentEditor("doc");
  auto* undo = new ZEMUndoHeader(ZEMString("Undo"));
  auto* redo = new ZEMRedoHeader(ZEMString("Redo"));
  auto* repeat = new ZEMRedoOrRepeatHeader(ZEMString("RedoOrRepeat"));
  auto* history = new ZEMUndoHistoryHeader(ZEMString("UndoHistory"));
  HeaderLogHandle shown = Listen(undo);
  // Setting the editor now comes too late for the headers. The step and its undo change the
  // engine's stacks, yet all four stay unavailable and no title is sent.
  ZEMFrmContext::GetContext()->SetEditor(editor);
  steps.Add(editor->GetNoEngine(), "Add 1");
  editor->GetNoEngine()->HandleNo(1, 1);
  for (ZEMCommandHeader* header : std::vector<ZEMCommandHeader*>{undo, redo, repeat, history})
    EXPECT_EQ(header->GetAvailability(1), 0) << header->GetID().str();
  EXPECT_EQ(undo->GetNoEngine(), nullptr);
  EXPECT_TRUE(undo->GetDisplayedTitle().IsEmpty());
  EXPECT_TRUE(shown->lines.empty());
  // Pressed while available, it still records and tells, but makes no step.
  undo->BecomeAvailable();
  // The only event is the failure, and the redo stack still holds its one request, so the press
  // never reached the editor's engine.
  Press(undo);
  EXPECT_EQ(shown->Take(), (std::vector<std::string>{ZEMCommandHeader::CommandFailed()}));
  EXPECT_EQ(editor->GetNoEngine()->GetRedoStackSize(), 1);
}

TEST_F(UndoHeadersTest, APressMakesOneStepInTheCrashContextAndAStepMadeIsNoFailure) {
  ZEMFrmEditor* editor = Current("doc");
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  auto* undo = new ZEMUndoHeader(ZEMString("Undo"));
  auto* redo = new ZEMRedoHeader(ZEMString("Redo"));
  HeaderLogHandle undoLog = Listen(undo), redoLog = Listen(redo);
  // A press that makes a step ends with these two events, while one that finds nothing to do sends
  // just the failure.
  const std::vector<std::string> made{ZEMCommandHeader::CommandStarted(), ZEMCommandHeader::Delete()};
  const std::vector<std::string> failed{ZEMCommandHeader::CommandFailed()};

  Press(undo);
  EXPECT_EQ(undoLog->Take(), failed) << "nothing to undo";
  EXPECT_TRUE(ZEMFrmAbendInfo::GetEntries().empty());

  steps.Add(engine, "first");
  steps.Add(engine, "second");
  // Throws away the titles announced by the two added steps, so that the next Take starts with the
  // press.
  undoLog->Take();
  // Read before the press, because undoing changes the title. The crash record has to name the
  // step that was undone, \"second\", not the one that is then on top.
  const std::string shown = Text(undo->GetDisplayedTitle());
  Press(undo);
  EXPECT_EQ(engine->GetUndoNumber(), 1);
  std::vector<std::string> heard = undoLog->Take();
  ASSERT_GE(heard.size(), 2u);
  // Only the last two lines are compared, since title changes caused by the step come before them.
  // The size check above keeps end() - 2 inside the vector.
  EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()), made);
  ASSERT_EQ(ZEMFrmAbendInfo::GetEntries().size(), 1u);
  // A copy, because the redo press below adds another entry and the first key is still needed for
  // comparison.
  const ZEMFrmAbendInfo::Entry entry = ZEMFrmAbendInfo::GetEntries().back();
  // The record names a command by its title and identifier.
  EXPECT_EQ(Text(entry.name).rfind(shown + "(ID=Undo)", 0), 0u) << Text(entry.name);
  EXPECT_EQ(entry.state.str(), ZEMFrmAbendInfo::Off);
  EXPECT_NE(entry.key, nullptr);

  // The undo left one step on the stack and this brings it back to two. The redo also gets a crash
  // entry of its own, with a key different from the undo's.
  Press(redo);
  EXPECT_EQ(engine->GetUndoNumber(), 2);
  heard = redoLog->Take();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()), made);
  ASSERT_EQ(ZEMFrmAbendInfo::GetEntries().size(), 2u);
  EXPECT_NE(Text(ZEMFrmAbendInfo::GetEntries().back().name).find("(ID=Redo)"), std::string::npos);
  EXPECT_NE(ZEMFrmAbendInfo::GetEntries().back().key, entry.key) << "each step its own identity";
  Press(redo);
  EXPECT_EQ(redoLog->Take(), failed) << "nothing left to redo";
}

TEST_F(UndoHeadersTest, TheUndoIconTellsTheStackStatusWhenAsked) {
  ZEMDiaNoEngine* engine = Current("doc")->GetNoEngine();
  auto* undo = new ZEMUndoHeader(ZEMString("Undo"));
  // Taken before any notification, as the names to compare with while the icons must not change.
  // The arguments 0, 4 and 2 select the names that later begin with I_, IF_ and IP_.
  const ZEMString resources[] = {undo->GetIconName(0), undo->GetIconName(4), undo->GetIconName(2)};
  // Sends the status through the engine, the way the header hears of it. The notification lives on
  // the stack and is used only during the dispatch.
  auto send = [&](int status, int removed, int flushed) {
    ZEMChangeStackStatusNotif notification(status, static_cast<unsigned char>(removed),
                                           static_cast<unsigned char>(flushed));
    engine->DispatchNotification(&notification);
  };
  {
    ZEMScopedEnv off("ZEMUndoDynamicIcons", nullptr);
    send(3, 1, 0);
    EXPECT_EQ(undo->GetIconName(0), resources[0]) << "without the variable the icons stay";
    // The first notification already made the class read the variable as missing, so setting it
    // now has no effect.
    ZEMScopedEnv on("ZEMUndoDynamicIcons", "1");
    send(3, 1, 0);
    EXPECT_EQ(undo->GetIconName(0), resources[0]) << "read once";
  }
  // Forgets the value read before, so the next notification looks at the variable again.
  ZEMUndoHeader::ResetForTests();
  ZEMScopedEnv on("ZEMUndoDynamicIcons", "");
  struct Case {
    int status, removed, flushed;
    const char* name;
  };
  // The status picks the base name: 0 and 1 keep the plain icon, 2 is becoming full, 3 and 4 are
  // full. A removed or flushed step appends TooLate, and only once when both are set: 4, 1, 1
  // gives UndoFullTooLate.
  for (const Case& c : {Case{0, 0, 0, "Undo"}, Case{1, 0, 0, "Undo"}, Case{2, 0, 0, "UndoBecomesFull"},
                        Case{3, 0, 0, "UndoFull"}, Case{4, 0, 0, "UndoFull"}, Case{2, 1, 0, "UndoBecomesFullTooLate"},
                        Case{0, 0, 1, "UndoTooLate"}, Case{4, 1, 1, "UndoFullTooLate"}}) {
    send(c.status, c.removed, c.flushed);
    // Joins the three inputs into a label, so a failure in the row 2, 1, 0 is reported as 210.
    const std::string at = std::to_string(c.status) + std::to_string(c.removed) + std::to_string(c.flushed);
    EXPECT_EQ(undo->GetIconName(0).str(), std::string("I_") + c.name) << at;
    EXPECT_EQ(undo->GetIconName(4).str(), std::string("IF_") + c.name) << at;
    EXPECT_EQ(undo->GetIconName(2).str(), std::string("IP_") + c.name) << at;
  }
}

// ---------------------------------------------------------------- redo or repeat

class RedoOrRepeatTest : public UndoHeadersTest {
protected:
  // The last-command header and the two module commands are made before the editor and the
  // redo-or-repeat header. The two headers at the end come after Current, so both follow this
  // document's engine.
  RedoOrRepeatTest() {
    frame.Letter();
    last = new ZEMLastCommandHeader(ZEMString("LastCommand"), ZEMString("ZEMApplicationFrame"),
                                    ZEMString("ZEMLastCommand"), nullptr);
    for (const auto& [id, cls] : {std::pair{"TstChange", "TstUndoChangeCmd"}, std::pair{"TstShow", "TstUndoShowCmd"}})
      new ZEMCommandHeader(ZEMString(id), ZEMString("ZEMUndoTestCommands"), ZEMString(cls), nullptr, 1);
    editor = Current("doc");
    engine = editor->GetNoEngine();
    redo = new ZEMRedoHeader(ZEMString("Redo"));
    header = new ZEMRedoOrRepeatHeader(ZEMString("RedoOrRepeat"));
  }
  int Available() { return header->GetAvailability(1); }
  ZEMCommandHeader* last = nullptr;
  ZEMFrmEditor* editor = nullptr;
  ZEMDiaNoEngine* engine = nullptr;
  ZEMRedoHeader* redo = nullptr;
  ZEMRedoOrRepeatHeader* header = nullptr;
};

TEST_F(RedoOrRepeatTest, RedoesWhileThereIsARedoStepElseRepeatsTheLastCommand) {
  ZEMLastCommandHeader* redoClone = ZEMRedoOrRepeatHeader::GetRedoClone();
  ZEMLastCommandHeader* repeatClone = ZEMRedoOrRepeatHeader::GetRepeatClone();
  ASSERT_NE(redoClone, nullptr);
  ASSERT_NE(repeatClone, nullptr);
  // Making and deleting a second header must neither replace nor free the clones, which are shared
  // by all headers of this class.
  delete new ZEMRedoOrRepeatHeader(ZEMString("RedoOrRepeat2"));
  EXPECT_EQ(ZEMRedoOrRepeatHeader::GetRedoClone(), redoClone) << "made once per process";
  EXPECT_EQ(redoClone->GetVisibility(), 0);
  const std::string redoTitle = Text(redo->GetTitle());
  const std::string repeatTitle = Text(repeatClone->GetTitle());

  struct Step {
    const char* what;
    std::function<void()> act;
    int available;
    std::string shown;  // empty: not looked at
    int undoSteps;
  };
  // Each row starts from the state the previous one left. The undo stack goes 0, 1, 0, 1, 2, 3: a
  // change adds a step, the undo takes it off, the pressed redo brings it back, and the pressed
  // repeat runs TstChange once more.
  const Step steps[] = {
      {"a last command before any emptied redo stack", [&] { Run("TstShow"); }, 0, "", 0},
      {"a step empties the redo stack: its command may be repeated", [&] { Run("TstChange"); }, 1, repeatTitle, 1},
      {"undone: a redo step", [&] { engine->HandleNo(1, 1); }, 1, redoTitle + " Add 1", 0},
      {"pressed: redone, and the update of the leaving step offers nothing", [&] { Press(header); }, 0, "", 1},
      {"a new step: the repeat again", [&] { Run("TstChange"); }, 1, repeatTitle, 2},
      {"pressed: the last command is repeated", [&] { Press(header); }, 1, repeatTitle, 3},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Available(), step.available) << step.what;
    if (!step.shown.empty()) {
      EXPECT_EQ(Text(header->GetDisplayedTitle()), step.shown) << step.what;
    }
    EXPECT_EQ(engine->GetUndoNumber(), step.undoSteps) << step.what;
  }
  // The final press went through the redo-or-repeat header, yet the stored name is still that of
  // the command it repeated, so a further press would repeat the same one.
  EXPECT_EQ(ZEMCommandHeader::LastCommandName.str(), "TstChange") << "a repeat is no new last command";
}

TEST_F(RedoOrRepeatTest, AnUnavailableLastCommandIsSetAsideUntilItIsAvailableAgain) {
  // A change rather than TstShow, because a repeat is offered only after a step has emptied the
  // redo stack.
  Run("TstChange");
  ASSERT_EQ(Available(), 1);
  ZEMCommandHeader* change = ZEMCommandHeader::GetHeaderFromList(ZEMString("TstChange"), 0);
  // The name moves out of LastCommandName into the header's set-aside name, and goes back once the
  // command is available again. At each point only one of the two holds it.
  change->BecomeUnavailable();
  EXPECT_EQ(Available(), 0);
  EXPECT_EQ(header->GetSetAsideName().str(), "TstChange");
  EXPECT_TRUE(ZEMCommandHeader::LastCommandName.IsEmpty());
  change->BecomeAvailable();
  EXPECT_EQ(Available(), 1);
  EXPECT_EQ(ZEMCommandHeader::LastCommandName.str(), "TstChange");
  EXPECT_TRUE(header->GetSetAsideName().IsEmpty());
}

TEST_F(RedoOrRepeatTest, InReplayTheRepeatIsAllowedAtOnce) {
  ZEMRecord record;
  record.SetReplay(1);
  ZEMRecord::SetMain(&record);
  // The fixture made the header before replay was on, so the shared state from then is cleared.
  ZEMRedoOrRepeatHeader::ResetForTests();
  // TstShow adds no undo step. Outside replay this leaves the repeat unavailable, as the first row
  // of the steps table above shows.
  Run("TstShow");
  EXPECT_EQ(Available(), 1);
  // The record is a local object, so the main pointer must be cleared before it goes out of scope.
  ZEMRecord::SetMain(nullptr);
}

// The frame's headers as start-up makes them, with no document open; each
// document gets its copy of the workshop's list. The frame makes that list
// again while the second document is current, and keeps it.
class RepeatAfterCloseTest : public UndoHeadersTest {
protected:
  // No editor is current yet, unlike in RedoOrRepeatTest, so these headers have no engine of their
  // own and the documents work with copies.
  RepeatAfterCloseTest() {
    frame.Letter();
    new ZEMLastCommandHeader(ZEMString("LastCommand"), ZEMString("ZEMApplicationFrame"), ZEMString("ZEMLastCommand"),
                             nullptr);
    for (const auto& [id, cls] : {std::pair{"TstChange", "TstUndoChangeCmd"}, std::pair{"TstShow", "TstUndoShowCmd"}})
      new ZEMCommandHeader(ZEMString(id), ZEMString("ZEMUndoTestCommands"), ZEMString(cls), nullptr, 1);
    new ZEMRedoHeader(ZEMString("Redo"));
    new ZEMRedoOrRepeatHeader(ZEMString("RedoOrRepeat"));
  }
  // The workshop is set after the editor has become current, so the list of headers is the one for
  // the new document.
  ZEMFrmEditor* Open(const char* name) {
    ZEMFrmEditor* editor = Current(name);
    frame.Envelope()->SetCurrentWorkshop(ZEMString("TstRepeatWs"));
    return editor;
  }
  // The current document's repeat entry.
  static int RepeatOffered() {
    ZEMCommandHeader* repeat = ZEMCommandHeader::GetHeaderFromList(ZEMString("RedoOrRepeat"), 0);
    // Gives -1 when the document has no such header, so a missing entry is not mistaken for an
    // unavailable one.
    return repeat ? repeat->GetAvailability(1) : -1;
  }
};

// A closed document's emptied stacks are no step of the next one: whichever
// close it is, the next document repeats nothing before its first step.
TEST_F(RepeatAfterCloseTest, EveryCloseLeavesTheRepeatAsTheFirstDoes) {
  for (const char* name : {"opened first", "after one close", "after two closes", "after three closes"}) {
    ZEMFrmEditor* editor = Open(name);
    Run("TstShow");
    // Makes sure there is a command that could be repeated; otherwise the 0 below would prove
    // nothing.
    ASSERT_EQ(ZEMCommandHeader::LastCommandName.str(), "TstShow") << name;
    EXPECT_EQ(RepeatOffered(), 0) << name;
    editor->Close();
    // Lets the close finish before the next document opens, so that its effects cannot fall into
    // the next round.
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  // The counterpart to the loop: after a real step the repeat is offered, so the zeros above do
  // not come from a header that never offers anything.
  Open("after a step");
  Run("TstChange");
  EXPECT_EQ(RepeatOffered(), 1) << "a step empties the redo stack";
}

// ---------------------------------------------------------------- history headers

TEST_F(UndoHeadersTest, TheHistoryHeadersCountTheirStacks) {
  ZEMDiaNoEngine* engine = Current("doc")->GetNoEngine();
  steps.Add(engine, "first");
  // Made after the first step, so the header has to read the existing stack and cannot rely on
  // counting later changes alone.
  auto* undo = new ZEMUndoHistoryHeader(ZEMString("UndoHistory"));
  auto* redo = new ZEMRedoHistoryHeader(ZEMString("RedoHistory"));
  EXPECT_EQ(undo->GetUndoCount(), 1) << "the undo side counts from the engine";
  EXPECT_EQ(undo->GetAvailability(1), 1);
  EXPECT_EQ(redo->GetAvailability(1), 0);
  struct Case {
    const char* what;
    std::function<void()> change;
    int undo, redo;
  };
  // Changes made while the engine is unavailable still count. The second undo happens then, so on
  // return both steps are on the redo side, giving 0 and 1. One redo moves a single step back and
  // gives 1 and 1.
  const Case cases[] = {
      {"stacked", [&] { steps.Add(engine, "second"); }, 1, 0},
      {"undone", [&] { engine->HandleNo(1, 1); }, 1, 1},
      {"unavailable", [&] { engine->SetAvailability(0); }, 0, 0},
      {"stacked while unavailable", [&] { engine->HandleNo(1, 1); }, 0, 0},
      {"available again", [&] { engine->SetAvailability(1); }, 0, 1},
      {"redone", [&] { engine->HandleRedo(); }, 1, 1},
      {"emptied", [&] { engine->Empty(); }, 0, 0},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(undo->GetAvailability(1), c.undo) << c.what;
    EXPECT_EQ(redo->GetAvailability(1), c.redo) << c.what;
  }
}

TEST_F(UndoHeadersTest, AHistoryHeadersFirstPressOpensItsDialogAndTheNextOnesMakeOneStep) {
  ZEMDiaNoEngine* engine = Current("doc")->GetNoEngine();
  frame.Main();
  for (const char* title : {"first", "second", "third"}) steps.Add(engine, title);
  auto* undo = new ZEMUndoHistoryHeader(ZEMString("UndoHistory"));
  auto* redo = new ZEMRedoHistoryHeader(ZEMString("RedoHistory"));
  // Attached after the steps were added, so the events compared below come from the presses alone.
  HeaderLogHandle heard = Listen(undo);
  const std::vector<std::string> made{ZEMCommandHeader::CommandStarted(), ZEMCommandHeader::Delete()};

  // The first press only opens the dialog. It still reports itself as started and finished, but
  // the stack stays at three and no crash entry is written, since no step was made.
  Press(undo);
  EXPECT_NE(ZEMUndoRedoHistoryDlg::GetOpenDialog(ZEMUndoRedoHistoryDlg::UndoOnly), nullptr);
  EXPECT_EQ(engine->GetUndoNumber(), 3) << "opened, nothing undone";
  EXPECT_EQ(heard->Take(), made);
  EXPECT_TRUE(ZEMFrmAbendInfo::GetEntries().empty());
  // With the dialog open the same press undoes one step, from three to two, and now a crash entry
  // is written.
  Press(undo);
  EXPECT_EQ(engine->GetUndoNumber(), 2);
  EXPECT_EQ(heard->Take(), made);
  ASSERT_EQ(ZEMFrmAbendInfo::GetEntries().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // name begins with the title.
  EXPECT_EQ(Text(ZEMFrmAbendInfo::GetEntries().back().name).rfind(Text(undo->GetTitle()) + "(ID=", 0), 0u);

  // The redo header waits for its own dialog; the open undo dialog does not count. Its first press
  // leaves the stack at two and the second brings it to three.
  Press(redo);
  EXPECT_NE(ZEMUndoRedoHistoryDlg::GetOpenDialog(ZEMUndoRedoHistoryDlg::RedoOnly), nullptr);
  EXPECT_EQ(engine->GetUndoNumber(), 2);
  Press(redo);
  EXPECT_EQ(engine->GetUndoNumber(), 3);
}

TEST_F(UndoHeadersTest, TheCombinedHistoryHeaderNeedsTheGlobalEngine) {
  Current("doc");
  auto* combined = new ZEMUndoRedoHistoryHeader(ZEMString("UndoRedoHistory"));
  // Global undo is off here, so the header finds no global engine. It stays unavailable, and a
  // press fails without opening a dialog.
  EXPECT_EQ(combined->GetGlobalEngine(), nullptr);
  EXPECT_EQ(combined->GetAvailability(1), 0);
  HeaderLogHandle heard = Listen(combined);
  Press(combined);
  EXPECT_EQ(heard->Take(), (std::vector<std::string>{ZEMCommandHeader::CommandFailed()}));
  EXPECT_EQ(ZEMUndoRedoHistoryDlg::GetOpenDialog(ZEMUndoRedoHistoryDlg::UndoAndRedo), nullptr);
}

TEST_F(UndoHeadersTest, UnderGlobalUndoTheCombinedHistoryHeaderStaysAvailableAndOpensTheHistory) {
  ZEMUndoRedoEngine::ResetForTests();
  // Switched on before the editor and the header are made, so that both are set up under global
  // undo.
  ZEMGlobalUndo = 1;
  {
    ZEMFrmEditor* editor = Current("doc");
    frame.Main();
    auto* combined = new ZEMUndoRedoHistoryHeader(ZEMString("UndoRedoHistory"));
    ASSERT_EQ(combined->GetGlobalEngine(), ZEMUndoRedoEngine::GetUndoRedoEngine());
    EXPECT_EQ(combined->GetAvailability(1), 1);
    // Adding a step, undoing it and deleting the redo side leaves this editor nothing to undo or
    // redo, yet the header must remain available.
    steps.Add(editor->GetNoEngine(), "a");
    editor->GetNoEngine()->HandleNo(1, 1);
    editor->GetNoEngine()->DeleteAllRedo();
    EXPECT_EQ(combined->GetAvailability(1), 1) << "whatever the stacks";
    HeaderLogHandle heard = Listen(combined);
    Press(combined);
    EXPECT_EQ(heard->Take(), (std::vector<std::string>{ZEMCommandHeader::CommandStarted(), ZEMCommandHeader::Delete()}));
    ZEMUndoRedoHistoryDlg* dialog = ZEMUndoRedoHistoryDlg::GetOpenDialog(ZEMUndoRedoHistoryDlg::UndoAndRedo);
    ASSERT_NE(dialog, nullptr);
    // The fixture's destructor closes just the two single-stack dialogs, so this one is deleted
    // here, before the frame ends.
    dialog->Deletion();
  }
  // The frame ends before the global engine is reset and the flag is cleared, so its editors close
  // while global undo is still on. The fixture's destructor calls End once more afterwards.
  frame.End();
  ZEMUndoRedoEngine::ResetForTests();
  ZEMGlobalUndo = 0;
}

}  // namespace
