// The undo history dialog: its three variants, the lists of steps it shows,
// the steps and purges made from it, and how it follows the current editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UndoTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMGlobalUndo.h"
#include "ZEMOmbUndoRedoManagementPH1.h"
#include "ZEMTestMainFrame.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRedoHistoryDlg.h"
#include "ZEMUndoRequest.h"

namespace {

using Dlg = ZEMUndoRedoHistoryDlg;
using Lines = std::vector<std::string>;

// A null list gives an empty result just as an empty list does, so a check against Lines{} doesn't
// tell a variant without that list from a list with no steps.
Lines LinesOf(const ZEMDlgSelectorList* list) {
  Lines lines;
  for (int i = 0; list && i < list->GetLineCount(); ++i) lines.push_back(list->GetLine(i).ToUTF8());
  return lines;
}

// The vector is sized from the selection count first, because GetSelect fills a buffer the caller
// owns. Unlike LinesOf it dereferences the list at once, so the caller must pass one that exists.
std::vector<int> Selected(const ZEMDlgSelectorList* list) {
  std::vector<int> rows(static_cast<std::size_t>(list->GetSelectCount()));
  list->GetSelect(rows.data(), static_cast<int>(rows.size()));
  return rows;
}

class UndoHistoryDialogTest : public ZEMIsolatedTest {
protected:
  // Both resets come before the frame is made, so that engine and manager state left by an earlier
  // test can't reach the editors created here.
  UndoHistoryDialogTest() {
    ZEMDiaNoEngine::ResetForTests();
    OmbUndoManagementPH1()->Reset();
    frame.Main();
  }
  // Open dialogs go first because their parent is the main frame that End() takes down.
  // GetOpenDialog gives null for a variant the test didn't open or has already closed, and that
  // variant is skipped.
  ~UndoHistoryDialogTest() override {
    for (Dlg::Mode mode : {Dlg::UndoAndRedo, Dlg::UndoOnly, Dlg::RedoOnly})
      if (Dlg* dialog = Dlg::GetOpenDialog(mode)) dialog->Deletion();
    frame.End();
    OmbUndoManagementPH1()->Reset();
    ZEMDiaNoEngine::ResetForTests();
  }
  // Makes the new editor the current one as well. Tests that need an editor the context doesn't
  // yet know about call frame.NewDocumentEditor themselves.
  ZEMFrmEditor* Current(const char* name) {
    ZEMFrmEditor* editor = frame.NewDocumentEditor(name);
    ZEMFrmContext::GetContext()->SetEditor(editor);
    return editor;
  }
  // The cast gives null when the child is missing or of another class. Callers dereference the
  // result directly, so they use it on dialogs that have this field.
  static ZEMDlgEditor* DocumentField(Dlg* dialog) {
    return dynamic_cast<ZEMDlgEditor*>(dialog->FindChild(ZEMString("docEdt")));
  }
  // Runs a user action through the event loop, then lets the loop go idle, so that checks placed
  // after Act see the refreshed dialog and not a half-handled event.
  static void Act(const std::function<HRESULT()>& action) {
    // Starting from E_FAIL makes an action that was not run fail the check below.
    HRESULT hr = E_FAIL;
    ZEMEventLoop::Get().RunAsAnalysis([&] { hr = action(); });
    EXPECT_EQ(hr, S_OK);
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  ZEMTestMainFrame frame;
  UndoSteps steps;
};

// Opens the three variants in turn and leaves them open together, which shows that the limit of
// one dialog holds per variant and not for the dialog class as a whole.
TEST_F(UndoHistoryDialogTest, EachVariantHasItsNameTitleAndWidgets) {
  ZEMDiaNoEngine* engine = Current("doc")->GetNoEngine();
  struct Case {
    Dlg::Mode mode;
    std::function<int()> open;
    const char* name;
    const char* title;
    Lines widgets;
  };
  // Serves twice: as the widgets of the combined variant, and as the full set of names looked up
  // in each dialog, so that a widget which should be absent is tested too.
  const Lines both{"docEdt", "undoBtn", "undoList", "redoBtn", "redoList", "flushFrm", "flushBtn", "flushAllBtn"};
  const Case cases[] = {
      {Dlg::UndoAndRedo, [] { return Dlg::OpenUndoRedoHistory(); }, "DlgUndoRedo", "Undo/Redo", both},
      {Dlg::UndoOnly, [&] { return Dlg::OpenUndoHistory(engine); }, "DlgUndo", "Undo",
       {"docEdt", "undoBtn", "undoList", "flushFrm", "flushBtn", "flushAllBtn"}},
      {Dlg::RedoOnly, [&] { return Dlg::OpenRedoHistory(engine); }, "DlgRedo", "Redo",
       {"docEdt", "redoBtn", "redoList"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening returns 0 when it makes a dialog and 1 when that variant is already open. The second
    // call must leave the same object registered.
    EXPECT_EQ(c.open(), 0);
    Dlg* dialog = Dlg::GetOpenDialog(c.mode);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(c.open(), 1) << "one of each variant";
    EXPECT_EQ(Dlg::GetOpenDialog(c.mode), dialog);
    EXPECT_EQ(dialog->GetName().str(), c.name);
    EXPECT_EQ(dialog->GetTitle().ToUTF8(), c.title);
    EXPECT_EQ(dialog->GetStyle(), 0x10200001u);
    EXPECT_EQ(dialog->GetParent(), frame.Main());
    EXPECT_EQ(dialog->GetVisibility(), ZEMDlgShow);
    // For the redo variant, for example, three of the eight names must be found and the other
    // five, flush widgets included, must not.
    for (const std::string& name : both) {
      const bool wanted = std::find(c.widgets.begin(), c.widgets.end(), name) != c.widgets.end();
      EXPECT_EQ(dialog->FindChild(ZEMString(name), true) != nullptr, wanted) << name;
    }
    // The lookups from here on are guarded because not every variant has these widgets; whether
    // one may be missing was already decided by the loop above.
    if (ZEMDialog* flush = dialog->FindChild(ZEMString("flushBtn"), true)) {
      EXPECT_EQ(flush->GetTitle().ToUTF8(), "Flush");
    }
    if (ZEMDialog* all = dialog->FindChild(ZEMString("flushAllBtn"), true)) {
      EXPECT_EQ(all->GetTitle().ToUTF8(), "Flush All");
    }
    if (ZEMDialog* button = dialog->FindChild(ZEMString("undoBtn"))) {
      EXPECT_EQ(button->GetIconName().str(), "I_Undo");
    }
    if (ZEMDialog* button = dialog->FindChild(ZEMString("redoBtn"))) {
      EXPECT_EQ(button->GetIconName().str(), "I_Redo");
    }
  }
}

TEST_F(UndoHistoryDialogTest, TheListsNumberTheStepsFromTheTopAndStopAtTheHiddenOne) {
  ZEMFrmEditor* editor = Current("doc");
  // The name mixes both kinds of path separator. The field must show just the part after the last
  // one, here the backslash.
  editor->GetDocument()->SetDisplayName(ZEMUStr("/home/user/parts\\Bracket.part"));
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  steps.Add(engine, "old");
  // Hides what is stacked so far, that is "old". The steps added afterwards lie above it and are
  // the ones the list may show.
  engine->HideUndoStack();
  for (const char* title : {"a", "b", "c", "d"}) steps.Add(engine, title);
  // Undoes one step: "d" moves to the redo side, leaving c, b, a above the hidden step.
  engine->HandleNo(1, 1);
  ASSERT_EQ(Dlg::OpenUndoHistory(engine), 0);
  ASSERT_EQ(Dlg::OpenRedoHistory(engine), 0);
  Dlg* dialog = Dlg::GetOpenDialog(Dlg::UndoOnly);
  Dlg* redo = Dlg::GetOpenDialog(Dlg::RedoOnly);
  EXPECT_EQ(DocumentField(dialog)->GetText().ToUTF8(), "Bracket.part");
  // Numbering starts at the step nearest the current state, so -1 is the next to be undone and +1
  // the next to be redone.
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), (Lines{"-1.c", "-2.b", "-3.a"}));
  EXPECT_EQ(LinesOf(redo->GetRedoList()), (Lines{"+1.d"}));
  // The first line is selected without any user action, so a press on the button right after
  // opening has a step to act on.
  EXPECT_EQ(Selected(dialog->GetUndoList()), (std::vector<int>{0}));
  EXPECT_EQ(Selected(redo->GetRedoList()), (std::vector<int>{0}));

  // Only the hidden one left: nothing to list, nothing selected.
  for (int i = 0; i < 3; ++i) engine->HandleNo(1, 1);
  // Three more undos used up c, b and a. "old" must not appear, although it was never undone.
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), Lines{});
  EXPECT_EQ(dialog->GetUndoList()->GetSelectCount(), 0);
  // The step undone last comes first: "a" was undone after b, c and d, so it is +1.
  EXPECT_EQ(LinesOf(redo->GetRedoList()), (Lines{"+1.a", "+2.b", "+3.c", "+4.d"}));

  // The dialog listens to its engine, so availability changes its sensitivity without reopening.
  engine->SetAvailability(0);
  EXPECT_EQ(dialog->GetSensitivity(), ZEMDlgDisable);
  engine->SetAvailability(1);
  EXPECT_EQ(dialog->GetSensitivity(), ZEMDlgEnable);
}

TEST_F(UndoHistoryDialogTest, ASelectionRunsFromTheTopAndItsStepsAreMadeAtOnce) {
  ZEMDiaNoEngine* engine = Current("doc")->GetNoEngine();
  for (const char* title : {"a", "b", "c", "d", "e"}) steps.Add(engine, title);
  ASSERT_EQ(Dlg::OpenUndoHistory(engine), 0);
  Dlg* dialog = Dlg::GetOpenDialog(Dlg::UndoOnly);
  ZEMDlgSelectorList* list = dialog->GetUndoList();
  // Picking row 2 extends the selection up to row 0, since steps can't be undone out of order: c
  // can't go before e and d.
  Act([&] { return ZEMDialogDriver::SelectListLine(list, 2); });
  EXPECT_EQ(Selected(list), (std::vector<int>{0, 1, 2}));
  // The last argument makes this a double click, which carries out the selection: e, d and c are
  // undone, and 5 - 3 leaves 2.
  Act([&] { return ZEMDialogDriver::SelectListLine(list, 2, 1); });
  EXPECT_EQ(engine->GetUndoNumber(), 2) << "three steps undone by a double click";
  EXPECT_EQ(LinesOf(list), (Lines{"-1.b", "-2.a"}));
  ASSERT_EQ(Dlg::GetOpenDialog(Dlg::UndoOnly), dialog) << "it stays open";
  // The list was refilled after the double click and its selection is back to the first line, so
  // the button undoes "b" alone and one step is left.
  Act([&] { return ZEMDialogDriver::Press(dialog->FindChild(ZEMString("undoBtn"))); });
  EXPECT_EQ(engine->GetUndoNumber(), 1) << "the first line alone";

  ASSERT_EQ(Dlg::OpenRedoHistory(engine), 0);
  Dlg* redo = Dlg::GetOpenDialog(Dlg::RedoOnly);
  EXPECT_EQ(LinesOf(redo->GetRedoList()), (Lines{"+1.b", "+2.c", "+3.d", "+4.e"}));
  // Row 1 selects rows 0 and 1, so the button redoes b and c: 1 + 2 gives the 3 undo steps checked
  // below.
  Act([&] { return ZEMDialogDriver::SelectListLine(redo->GetRedoList(), 1); });
  Act([&] { return ZEMDialogDriver::Press(redo->FindChild(ZEMString("redoBtn"))); });
  EXPECT_EQ(engine->GetUndoNumber(), 3);
  EXPECT_EQ(LinesOf(list), (Lines{"-1.c", "-2.b", "-3.a"})) << "the other dialog follows";

  // Closed, it goes; the variant opens anew.
  ZEMWeakRef<Dlg> closed(dialog);
  Act([&] { return ZEMDialogDriver::CloseWindow(dialog); });
  // The weak reference shows that the dialog object itself is gone; the next check shows that it
  // has also left the register of open dialogs.
  EXPECT_EQ(closed.Get(), nullptr);
  EXPECT_EQ(Dlg::GetOpenDialog(Dlg::UndoOnly), nullptr);
  // A result of 0, not 1, proves that a new dialog was made.
  EXPECT_EQ(Dlg::OpenUndoHistory(engine), 0);
}

TEST_F(UndoHistoryDialogTest, FlushKeepsTheStepsThatAreNotPurgeableAndFlushAllDoesItForEveryWindow) {
  // This editor gets x on the undo side and y on the redo side, so that both stacks have something
  // for a flush to spare or remove.
  ZEMFrmEditor* other = Current("other");
  auto* otherWindow = new ZEMFrmWindow(ZEMString("other"), other);
  ZEMDiaNoEngine* otherEngine = other->GetNoEngine();
  for (const char* title : {"x", "y"}) steps.Add(otherEngine, title);
  otherEngine->HandleNo(1, 1);

  ZEMFrmEditor* editor = Current("doc");
  auto* window = new ZEMFrmWindow(ZEMString("doc"), editor);
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  steps.Add(engine, "a");
  // The unpurgeable step sits between purgeable ones, so the flush has to take out "a" below it
  // and "b" above it.
  steps.Add(engine, "kept")->SetPurgeable(0);
  steps.Add(engine, "b");
  steps.Add(engine, "c");
  // Puts "c" on the redo side, which the flush must empty as well.
  engine->HandleNo(1, 1);
  ASSERT_EQ(Dlg::OpenUndoHistory(engine), 0);
  Dlg* dialog = Dlg::GetOpenDialog(Dlg::UndoOnly);

  Act([&] { return ZEMDialogDriver::Press(dialog->FindChild(ZEMString("flushBtn"), true)); });
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), (Lines{"-1.kept"}));
  EXPECT_EQ(engine->GetRedoStackSize(), 0);
  // The purge must leave a transaction open, so that the next step has one to go into.
  EXPECT_NE(engine->GetCurrentTransaction(), 0) << "a transaction after the flush";
  EXPECT_EQ(otherEngine->GetUndoNumber(), 1) << "the other window's steps stay";
  EXPECT_EQ(otherEngine->GetRedoStackSize(), 1);

  Act([&] { return ZEMDialogDriver::Press(dialog->FindChild(ZEMString("flushAllBtn"), true)); });
  EXPECT_EQ(otherEngine->GetUndoNumber(), 0);
  EXPECT_EQ(otherEngine->GetRedoStackSize(), 0);
  EXPECT_NE(otherEngine->GetCurrentTransaction(), 0);
  // "kept" outlasts this second purge too, because the current engine is among those flushed.
  EXPECT_EQ(engine->GetUndoNumber(), 1);
  // The windows were made by the test and not by the frame, so they are deleted here, before the
  // fixture ends the frame.
  for (ZEMFrmWindow* made : {window, otherWindow}) ZEMCommandDeletion(made);
}

TEST_F(UndoHistoryDialogTest, ItFollowsTheCurrentEditor) {
  ZEMFrmEditor* first = Current("first");
  steps.Add(first->GetNoEngine(), "one");
  // Made without becoming current, so the dialog opens on the first editor and the switch can be
  // watched below.
  ZEMFrmEditor* second = frame.NewDocumentEditor("second");
  second->GetDocument()->SetDisplayName(ZEMUStr("second.part"));
  steps.Add(second->GetNoEngine(), "two");
  ASSERT_EQ(Dlg::OpenUndoHistory(first->GetNoEngine()), 0);
  Dlg* dialog = Dlg::GetOpenDialog(Dlg::UndoOnly);
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), (Lines{"-1.one"}));

  ZEMFrmContext::GetContext()->SetEditor(second);
  EXPECT_EQ(dialog->GetNoEngine(), second->GetNoEngine());
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), (Lines{"-1.two"}));
  EXPECT_EQ(DocumentField(dialog)->GetText().ToUTF8(), "second.part");

  // Without a current editor the dialog stays open but lets go of its engine, and empties both the
  // list and the document field.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  EXPECT_EQ(dialog->GetNoEngine(), nullptr);
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), Lines{});
  EXPECT_EQ(DocumentField(dialog)->GetText().ToUTF8(), "");
  // The step goes to the engine shown first. The list must stay empty, which proves that the
  // dialog no longer listens there.
  steps.Add(first->GetNoEngine(), "unheard");
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), Lines{});
  // A press without engine does nothing.
  Act([&] { return ZEMDialogDriver::Press(dialog->FindChild(ZEMString("undoBtn"))); });
  // "one" and "unheard" are both still stacked; the count would be 1 if the press had reached the
  // old engine.
  EXPECT_EQ(first->GetNoEngine()->GetUndoNumber(), 2);
}

TEST_F(UndoHistoryDialogTest, TheCombinedVariantWithoutGlobalEngineWaitsForAnEditor) {
  // The editor isn't made current, so its step exists while the dialog still has no engine to
  // show.
  ZEMFrmEditor* editor = frame.NewDocumentEditor("doc");
  steps.Add(editor->GetNoEngine(), "one");
  ASSERT_EQ(Dlg::OpenUndoRedoHistory(), 0);
  Dlg* dialog = Dlg::GetOpenDialog(Dlg::UndoAndRedo);
  EXPECT_EQ(dialog->GetGlobalEngine(), nullptr);
  EXPECT_EQ(dialog->GetNoEngine(), nullptr);
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), Lines{});
  ZEMFrmContext::GetContext()->SetEditor(editor);
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), (Lines{"-1.one"}));
  // Added while the dialog is open, so the list has to refresh from the engine's notification and
  // renumber "one" from -1 to -2.
  steps.Add(editor->GetNoEngine(), "two");
  EXPECT_EQ(LinesOf(dialog->GetUndoList()), (Lines{"-1.two", "-2.one"}));
}

TEST_F(UndoHistoryDialogTest, TheCombinedVariantOfTheGlobalEngineUndoesThroughIt) {
  // The engine is reset before the switch is turned on, and the editor is made after it, so that
  // its steps reach a fresh global engine.
  ZEMUndoRedoEngine::ResetForTests();
  ZEMGlobalUndo = 1;
  {
    ZEMFrmEditor* editor = Current("doc");
    ASSERT_EQ(ZEMUndoRedoEngine::IsActive(), 1);
    for (const char* title : {"a", "b"}) steps.Add(editor->GetNoEngine(), title);
    ASSERT_EQ(Dlg::OpenUndoRedoHistory(), 0);
    Dlg* dialog = Dlg::GetOpenDialog(Dlg::UndoAndRedo);
    EXPECT_EQ(dialog->GetGlobalEngine(), ZEMUndoRedoEngine::GetUndoRedoEngine());
    EXPECT_EQ(LinesOf(dialog->GetUndoList()), (Lines{"-1.b", "-2.a"}));
    Act([&] { return ZEMDialogDriver::Press(dialog->FindChild(ZEMString("undoBtn"))); });
    // Counted on the global engine and not on the editor's own: two steps less the one just
    // undone.
    EXPECT_EQ(ZEMUndoRedoEngine::GetUndoCount(), 1);
    EXPECT_EQ(LinesOf(dialog->GetRedoList()), (Lines{"+1.b"}));
    // Deleted here and not left to the fixture, because the dialog refers to the global engine
    // that is reset below.
    dialog->Deletion();
  }
  // The editors go before the global engine they report to is reset, and the switch is turned off
  // last so that later tests start without it.
  frame.End();
  ZEMUndoRedoEngine::ResetForTests();
  ZEMGlobalUndo = 0;
}

}  // namespace
