// The undo history dialog of an editor whose undo stack holds 10, 100 and
// 1,000 steps (limit raised above them): opening it (built, filled, shown)
// and undoing 100 steps at once from it, the list refilled after each step.
// Beside it, when the desktop display's Qt Widgets are there, QUndoView
// made on a QUndoStack of the same steps, and 100 undos with the view
// following. Last, the displayed title of the Undo header sent to 10
// toolbar buttons.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMUndoHeader.h"
#include "ZEMUndoRedoHistoryDlg.h"
#include "ZEMUndoRequest.h"
#include "l_ZEMApplicationFrame.h"

#if ZEM_BENCH_WITH_QT_WIDGETS
#include <QApplication>
#include <QUndoCommand>
#include <QUndoStack>
#include <QUndoView>
#endif

namespace {

// Scene sets up an editor whose engine has Counter as undo participant, pushes the steps, and
// takes the set-up down again in its destructor. The history benchmarks open the dialog through it
// and check what happened by the list's line count or by Counter's value; the undo run then redoes
// its steps untimed, so that the next iteration starts from the same stack. QtScene plays that
// part for QUndoStack, with AddCommand in place of Counter. The undo limit is a static setting
// that Scene raises and puts back to 10, so two Scenes must not overlap.
constexpr int kSteps = 100;

// One number per document, each step adding one in its own transaction.
class Counter : public ZEMIUndoTransaction {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
    return ZEMIUndoTransaction::QueryInterface(iid, out);
  }
  // Local numbers start at 1. Add books its change under the latest number handed out, so a
  // transaction must be open before the first Add.
  int NewTransaction() override { return ++_last; }
  // Takes back the whole amount booked under local. A number without an Add reads as 0 from the
  // map and leaves value alone. The entry is kept, because RedoTransaction adds the same amount
  // back.
  void AbortTransaction(int local) override { value -= _added[local]; }
  void RedoTransaction(int local) override { value += _added[local]; }
  void CommitTransaction(int) override {}
  // The count test comes first so that a mere question inserts no entry in the map. After one Add
  // under number 3, local 3 answers 0 (not empty) and an unused 4 answers 1.
  int IsEmptyTransaction(int local) override { return _added.count(local) && _added[local] ? 0 : 1; }
  void Add() {
    ++value;
    ++_added[_last];
  }
  int value = 0;

private:
  int _last = 0;
  std::map<int, int> _added;
};

// A frame with one current editor whose engine holds size steps.
struct Scene {
  explicit Scene(int size)
      : letter(new l_ZEMApplicationFrame()), envelope(new ZEMApplicationFrame()), layout(new ZEMFrmLayout()) {
    ::setenv("ZEM_SETTINGS_DIR", "/tmp/zem-bench-undo-history", 1);
    // Set before the first push: for 1,000 steps the limit is 1,200, well above what the stack
    // will hold.
    ZEMDiaNoEngine::SetCmdUndoMax(size + 2 * kSteps, 0);
    editor = new ZEMFrmEditor(static_cast<ZEMDocument*>(nullptr));
    ZEMFrmContext::GetContext()->SetEditor(editor);
    engine = editor->GetNoEngine();
    // Registered before the first transaction is opened, so that the counter can take part in it.
    engine->AddIUndoTransaction(counter.get(), 0, 0);
    engine->NewTransaction(0);
    for (int i = 0; i < size; ++i) {
      counter->Add();
      const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("Step " + std::to_string(i + 1));
      // Made after Add, so that the change is already booked when the step is recorded. With size
      // 10 the titles run from Step 1 to Step 10 and value ends at 10.
      new ZEMUndoRequest(title, title, engine, 1);
    }
  }
  // The dialog goes before the editor whose engine it lists. The loop runs until idle before the
  // frames are released, so that work queued by the editor's deletion still finds them, and once
  // more for what their release queues.
  ~Scene() {
    Close();
    ZEMFrmContext::GetContext()->SetEditor(nullptr);
    ZEMCommandDeletion(editor);
    ZEMEventLoop::Get().RunUntilIdle();
    layout->Release();
    envelope->Release();
    letter->Release();
    ZEMDiaNoEngine::SetCmdUndoMax(10, 0);
    ZEMEventLoop::Get().RunUntilIdle();
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The result is looked up after the call rather than returned by it, and is null when no undo
  // dialog is open.
  ZEMUndoRedoHistoryDlg* Open() {
    ZEMUndoRedoHistoryDlg::OpenUndoHistory(engine);
    return ZEMUndoRedoHistoryDlg::GetOpenDialog(ZEMUndoRedoHistoryDlg::UndoOnly);
  }
  void Close() {
    if (ZEMUndoRedoHistoryDlg* dialog = ZEMUndoRedoHistoryDlg::GetOpenDialog(ZEMUndoRedoHistoryDlg::UndoOnly))
      dialog->Deletion();
  }

  l_ZEMApplicationFrame* letter;
  ZEMApplicationFrame* envelope;
  ZEMFrmLayout* layout;
  ZEMFrmEditor* editor = nullptr;
  ZEMDiaNoEngine* engine = nullptr;
  // Exists before the constructor body registers it, and is let go only after the destructor body,
  // so this handle keeps the counter through the editor's deletion.
  ZEMHandle<Counter> counter = ZEMHandle<Counter>::Take(new Counter());
};

void BM_HistoryOpen(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Scene scene(size);
  for (auto _ : state) {
    ZEMUndoRedoHistoryDlg* dialog = scene.Open();
    // Guards against timing a dialog that did not open or a list filled only in part. After the
    // break the dialog is still open, and the destructor of Scene closes it.
    if (!dialog || dialog->GetUndoList()->GetLineCount() != size) {
      state.SkipWithError("the steps are not listed");
      break;
    }
    state.PauseTiming();
    scene.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HistoryOpen)->ArgName("steps")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The first 100 lines selected, then the undo button.
void BM_HistoryUndo100(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  // A stack of 10 can give back only 10 steps, so that run undoes 10 and its time is not for 100.
  const int steps = std::min(size, kSteps);
  Scene scene(size);
  std::vector<int> rows;
  for (int i = 0; i < steps; ++i) rows.push_back(i);
  for (auto _ : state) {
    state.PauseTiming();
    ZEMUndoRedoHistoryDlg* dialog = scene.Open();
    // Each iteration has a new dialog, so the selection is made again, outside the timing.
    dialog->GetUndoList()->SetSelect(rows.data(), steps, 0);
    ZEMDialog* button = dialog->FindChild(ZEMString("undoBtn"));
    const int before = scene.counter->value;
    state.ResumeTiming();
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::Press(button); });
    // Still inside the timing, so that work the press leaves in the queue is counted too.
    ZEMEventLoop::Get().RunUntilIdle();
    state.PauseTiming();
    // With 1,000 steps value must fall from 1,000 to 900; with 10 it must fall from 10 to 0.
    if (scene.counter->value != before - steps) {
      state.SkipWithError("the steps were not undone");
      break;
    }
    scene.Close();
    // Brings value and the stack back to where the iteration began. The dialog is closed by then,
    // so no list has to follow these redos.
    for (int i = 0; i < steps; ++i) scene.engine->HandleRedo();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HistoryUndo100)->ArgName("steps")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The Undo header's displayed title, sent to the buttons of a toolbar.
void BM_UndoTitleTo10Buttons(benchmark::State& state) {
  Scene scene(10);
  auto* list = new ZEMCommandHeaderList(1);
  ZEMCommandHeaderList::SetCurrentList(list);
  auto* undo = new ZEMUndoHeader(ZEMString("Undo"));
  auto* window = new ZEMDlgDocument(nullptr, ZEMString("BenchMain"));
  auto* bar = new ZEMCmdContainer(ZEMString("BenchBar"), ZEMCmdAccess::Declared);
  for (int i = 0; i < 10; ++i) {
    auto* starter = new ZEMCmdStarter(ZEMString(("U" + std::to_string(i)).c_str()), ZEMCmdAccess::Declared);
    starter->SetCommand(ZEMString("Undo"), 0);
    bar->AddChild(starter);
  }
  bar->AddView(0, ZEMCmdContainer::Top);
  bar->FillViews(window);
  // The starters name their command by text, so this confirms that all ten found the header. After
  // the error the timed loop runs no iteration, but the cleanup below it is still reached.
  if (undo->NbRep() != 10) state.SkipWithError("the buttons are missing");
  for (auto _ : state) undo->UpdateTitle();
  bar->ClearViews(1);
  bar->Release();
  window->Deletion();
  // The current list is reset before the list is deleted, so that no pointer to freed memory stays
  // behind.
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete list;
}
BENCHMARK(BM_UndoTitleTo10Buttons)->Unit(benchmark::kMicrosecond);

#if ZEM_BENCH_WITH_QT_WIDGETS
void NeedQt() {
  if (QApplication::instance()) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so these have to
  // be static.
  static int argc = 1;
  static char name[] = "zem_bench";
  static char* argv[] = {name, nullptr};
  // Kept until the process ends: Qt's own statics go first.
  new QApplication(argc, argv);
}

class AddCommand : public QUndoCommand {
public:
  // The number serves the title only. QUndoStack runs redo inside push, so value counts the pushed
  // steps without an Add of its own.
  AddCommand(int* value, int n) : QUndoCommand(QStringLiteral("Step %1").arg(n)), _value(value) {}
  void undo() override { --*_value; }
  void redo() override { ++*_value; }

private:
  int* _value;
};

struct QtScene {
  explicit QtScene(int size) {
    NeedQt();
    // Qt accepts a limit only while the stack is empty, so this has to precede the pushes.
    stack.setUndoLimit(size + 2 * kSteps);
    for (int i = 0; i < size; ++i) stack.push(new AddCommand(&value, i + 1));
  }
  // Declared before stack, so that it is destroyed after the commands that point to it.
  int value = 0;
  QUndoStack stack;
};

void BM_QUndoViewOpen(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  QtScene scene(size);
  for (auto _ : state) {
    QUndoView view(&scene.stack);
    view.show();
    // The rows the view shows: the clean state and one per step.
    if (view.model()->rowCount() != size + 1) {
      state.SkipWithError("the steps are not listed");
      break;
    }
    benchmark::DoNotOptimize(view.currentIndex());
    // Only the hiding is left out of the time; the view is destroyed at the end of the body, after
    // timing has resumed.
    state.PauseTiming();
    view.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QUndoViewOpen)->ArgName("steps")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_QUndoViewUndo100(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int steps = std::min(size, kSteps);
  QtScene scene(size);
  QUndoView view(&scene.stack);
  view.show();
  for (auto _ : state) {
    const int before = scene.value;
    for (int i = 0; i < steps; ++i) scene.stack.undo();
    // Timed with the undos, so that the view's pending updates are part of the cost.
    QApplication::processEvents();
    state.PauseTiming();
    if (scene.value != before - steps) {
      state.SkipWithError("the steps were not undone");
      break;
    }
    // count includes the undone commands, so this redoes them all: from 1,000 the index goes to
    // 900 and back. The events are then handled untimed, so that they do not fall into the next
    // iteration.
    scene.stack.setIndex(scene.stack.count());
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_QUndoViewUndo100)->ArgName("steps")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
