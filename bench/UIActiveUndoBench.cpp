// What the editor's record of UI-activation states costs each time the
// editor announces a new UI-active object (the event its undo manager
// follows). The record only ever holds a chain (each state below the one
// before it: a state that is no descendant drops the ones above), so N
// recorded states need paths N levels deep at least: here each state lies
// `step` objects (3 or 30) below the one before, with 10, 100 and 1,000
// states. Three changes are timed:
//  - Same: the current state announced again (nothing recorded);
//  - DownAndUp: a child of the deepest state (one state pushed, its undo
//    step stacked) then the deepest state again (that state dropped);
//  - Beside: a path as deep as the deepest state that leaves the chain
//    within the first state, a descendant of none: every state examined
//    and dropped (the record is rebuilt outside the timing).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMPathElement.h"
#include "ZEMUIActivateTestSupport.h"
#include "ZEMUIActiveUndoManager.h"

namespace {

class Session {
public:
  Session()
      : _layout(new ZEMFrmLayout()),
        _envelope(new ZEMApplicationFrame(nullptr, ZEMString("Bench"))),
        _document(ZEMHandle<ZEMDocument>::Take(new ZEMDocument())),
        _editor(new ZEMFrmEditor(_document.get())) {
    ZEMFrmContext::GetContext()->SetEditor(_editor);
    engine = _editor->GetNoEngine();
    manager = engine ? engine->GetUIActiveUndoRedoManager() : nullptr;
  }
  ~Session() {
    ZEMFrmContext::GetContext()->SetEditor(nullptr);
    _editor->Close();
    ZEMEventLoop::Get().RunUntilIdle();
    for (ZEMTstUIActivable* object : _objects) object->Release();
    _envelope->Release();
    _layout->Release();
  }

  // The document, then depth objects (made once, shared by every path);
  // with besideAt, another object at that level, so that the path is no
  // descendant of the states recorded below it.
  ZEMHandle<ZEMPathElement> Path(int depth, int besideAt = -1) {
    while (static_cast<int>(_objects.size()) < depth) _objects.push_back(new ZEMTstUIActivable());
    if (besideAt >= 0 && !_beside) _beside = new ZEMTstUIActivable();
    auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement(_document.get()));
    for (int i = 0; i < depth; ++i) path->AddChildElement(i == besideAt ? _beside : _objects[static_cast<std::size_t>(i)]);
    return path;
  }
  // The path made active as the activation code makes it, in a transaction
  // of its own; not announced.
  void Activate(ZEMPathElement* path) {
    manager->SetFirstTransaction(engine->NewTransaction(ZEMUnicodeString::FromUTF8("activation"), 1));
    _editor->SetActivePath(path, 1);
    _editor->SetUIActiveObject(*path);
  }
  void Announce() {
    _editor->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr,
                                                     static_cast<ZEMEventSubscriber*>(_editor));
  }
  // states recorded, the deepest one active; false when the record differs.
  bool Record(int states, int step) {
    for (int state = 1; state <= states; ++state) {
      Activate(Path(state * step).get());
      Announce();
    }
    // The steps stacked on the way are not what is timed.
    engine->Empty();
    return manager->GetStateCount() == states;
  }

  ZEMDiaNoEngine* engine = nullptr;
  ZEMUIActiveUndoManager* manager = nullptr;

private:
  ZEMFrmLayout* _layout;
  ZEMApplicationFrame* _envelope;
  ZEMHandle<ZEMDocument> _document;
  ZEMFrmEditor* _editor;
  std::vector<ZEMTstUIActivable*> _objects;
  ZEMTstUIActivable* _beside = nullptr;
};

void Sizes(benchmark::internal::Benchmark* bench) {
  for (int step : {3, 30})
    for (int states : {10, 100, 1000}) bench->Args({states, step});
}

// The bench's states and step; false (the bench skipped) when the session
// could not record them.
bool Recorded(benchmark::State& state, Session& session, int& states, int& step) {
  states = static_cast<int>(state.range(0));
  step = static_cast<int>(state.range(1));
  if (session.manager && session.Record(states, step)) return true;
  state.SkipWithError("no record");
  return false;
}

void BM_UIActiveChangeSame(benchmark::State& state) {
  Session session;
  int states = 0, step = 0;
  if (!Recorded(state, session, states, step)) return;
  for (auto _ : state) {
    session.manager->SetFirstTransaction(1);
    session.Announce();
  }
  if (session.manager->GetStateCount() != states) state.SkipWithError("the record changed");
}
BENCHMARK(BM_UIActiveChangeSame)->Apply(Sizes);

void BM_UIActiveChangeDownAndUp(benchmark::State& state) {
  Session session;
  int states = 0, step = 0;
  if (!Recorded(state, session, states, step)) return;
  ZEMHandle<ZEMPathElement> deepest = session.Path(states * step);
  ZEMHandle<ZEMPathElement> child = session.Path(states * step + step);
  for (auto _ : state) {
    state.PauseTiming();
    session.Activate(child.get());
    state.ResumeTiming();
    session.Announce();
    state.PauseTiming();
    session.Activate(deepest.get());
    state.ResumeTiming();
    session.Announce();
    state.PauseTiming();
    // The activation steps are never purged: emptied, so the stack stays small.
    session.engine->Empty();
    state.ResumeTiming();
  }
  if (session.manager->GetStateCount() != states) state.SkipWithError("the record changed");
}
BENCHMARK(BM_UIActiveChangeDownAndUp)->Apply(Sizes);

void BM_UIActiveChangeBeside(benchmark::State& state) {
  const int states = static_cast<int>(state.range(0));
  const int step = static_cast<int>(state.range(1));
  Session session;
  if (!session.manager) {
    state.SkipWithError("no record");
    return;
  }
  ZEMHandle<ZEMPathElement> beside = session.Path(states * step, step - 1);
  for (auto _ : state) {
    state.PauseTiming();
    if (!session.Record(states, step)) {
      state.SkipWithError("no record");
      break;
    }
    session.Activate(beside.get());
    state.ResumeTiming();
    session.Announce();
    state.PauseTiming();
    const bool dropped = session.manager->GetStateCount() == 0;
    state.ResumeTiming();
    if (!dropped) {
      state.SkipWithError("the record stayed");
      break;
    }
  }
}
BENCHMARK(BM_UIActiveChangeBeside)->Apply(Sizes)->Iterations(3);

}  // namespace
