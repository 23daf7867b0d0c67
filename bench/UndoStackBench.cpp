// The per-editor and the global undo engine's push, undo and redo, one
// participant change per step, at stack sizes 10, 1,000 and 100,000 with the
// limit above the size; pushes past a small limit, and along a long session
// at that limit; undoing a whole history one step after another. Built with
// Qt 6, Qt's QUndoStack runs the same steps in the same run (a command
// flipping an int, first run inside push).
//
// Each measured batch leaves the stack as it found it: pushes are taken
// back untimed (the next batch's first push then drops them from the redo
// stack, on both sides), undos are redone and redos undone untimed. The
// "per_op" counter is the time of one operation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "ZEMDiaNoEngine.h"
#include "ZEMGlobalUndo.h"
#include "ZEMHandle.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"
#include "ZEMUnicodeString.h"

#if ZEM_BENCH_WITH_QT
#include <QUndoCommand>
#include <QUndoStack>
#endif

namespace {

// A holder of one int that records whether each of its local transactions
// flipped it.
class FlipParticipant : public ZEMIUndoTransaction {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
    return ZEMIUndoTransaction::QueryInterface(iid, out);
  }
  int NewTransaction() override {
    _changed.push_back(0);
    return static_cast<int>(_changed.size()) - 1;
  }
  void AbortTransaction(int local) override { Flip(local); }
  void CommitTransaction(int) override {}
  void RedoTransaction(int local) override { Flip(local); }
  int IsEmptyTransaction(int local) override { return Changed(local) ? 0 : 1; }

  // The one change of a step, in the current local transaction.
  void Change() {
    value ^= 1;
    _changed.back() = 1;
  }
  int value = 0;

private:
  bool Changed(int local) const { return local > 0 && local < static_cast<int>(_changed.size()) && _changed[local]; }
  void Flip(int local) {
    if (Changed(local)) value ^= 1;
  }
  std::vector<std::uint8_t> _changed = {0};
};

// An editor's engine; with Global, the global engine it forwards to.
template <bool Global>
class OurStackT {
public:
  explicit OurStackT(int limit) {
    if (Global) {
      ZEMUndoRedoEngine::ResetForTests();
      ZEMGlobalUndo = 1;
    }
    _engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
    ZEMDiaNoEngine::SetCmdUndoMax(limit, 0);
    _engine->AddIUndoTransaction(_participant.get(), 0, 0);
    _engine->NewTransaction(0);
  }
  ~OurStackT() {
    ZEMDiaNoEngine::SetCmdUndoMax(10, 0);
    _engine->End();
    _engine = nullptr;
    if (Global) {
      ZEMUndoRedoEngine::ResetForTests();
      ZEMGlobalUndo = 0;
    }
  }
  OurStackT(const OurStackT&) = delete;
  OurStackT& operator=(const OurStackT&) = delete;

  void Push() {
    _participant->Change();
    // The stack holds the creation reference.
    new ZEMUndoRequest(_title, _title, _engine.get(), 1);
  }
  void Undo() { _engine->HandleNo(0, 1); }
  void Redo() { _engine->HandleRedo(); }
  int Value() const { return _participant->value; }
  int Count() const { return _engine->GetUndoNumber(); }

private:
  ZEMHandle<ZEMDiaNoEngine> _engine;
  ZEMHandle<FlipParticipant> _participant = ZEMHandle<FlipParticipant>::Take(new FlipParticipant());
  const ZEMUnicodeString _title = ZEMUnicodeString::FromUTF8("Flip");
};
using OurStack = OurStackT<false>;
using GlobalStack = OurStackT<true>;

#if ZEM_BENCH_WITH_QT
class FlipCommand : public QUndoCommand {
public:
  explicit FlipCommand(int* value) : QUndoCommand(QStringLiteral("Flip")), _value(value) {}
  void undo() override { *_value ^= 1; }
  void redo() override { *_value ^= 1; }

private:
  int* _value;
};

class QtStack {
public:
  explicit QtStack(int limit) { _stack.setUndoLimit(limit); }
  void Push() { _stack.push(new FlipCommand(&_value)); }
  void Undo() { _stack.undo(); }
  void Redo() { _stack.redo(); }
  int Value() const { return _value; }
  int Count() const { return _stack.index(); }

private:
  int _value = 0;
  QUndoStack _stack;
};
#endif

using Clock = std::chrono::steady_clock;

enum class Operation { Push, Undo, Redo };

int BatchFor(int size) { return std::min(size, 100); }

template <class Steps>
void TimedBatch(benchmark::State& state, int batch, Steps steps) {
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < batch; ++i) steps();
  state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

void PerOperation(benchmark::State& state, int batch) {
  state.counters["per_op"] = benchmark::Counter(static_cast<double>(state.iterations()) * batch,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The stack holds size steps (limit above it) while each operation runs.
template <class Stack, Operation operation>
void BM_AtSize(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int batch = BatchFor(size);
  Stack stack(size + batch + 10);
  for (int i = 0; i < size; ++i) stack.Push();
  // Each step flips the int: an undo that undid nothing would show here.
  const int before = stack.Value();
  stack.Undo();
  if (stack.Value() == before || stack.Count() != size - 1) {
    state.SkipWithError("an undo did not take back its step");
    return;
  }
  stack.Redo();
  if (operation == Operation::Redo)
    for (int i = 0; i < batch; ++i) stack.Undo();
  for (auto _ : state) {
    switch (operation) {
      case Operation::Push:
        TimedBatch(state, batch, [&] { stack.Push(); });
        for (int i = 0; i < batch; ++i) stack.Undo();
        break;
      case Operation::Undo:
        TimedBatch(state, batch, [&] { stack.Undo(); });
        for (int i = 0; i < batch; ++i) stack.Redo();
        break;
      case Operation::Redo:
        TimedBatch(state, batch, [&] { stack.Redo(); });
        for (int i = 0; i < batch; ++i) stack.Undo();
        break;
    }
  }
  PerOperation(state, batch);
}

// Every push past the limit drops the oldest step.
template <class Stack>
void BM_PastLimit(benchmark::State& state) {
  const int limit = static_cast<int>(state.range(0));
  const int batch = 100;
  Stack stack(limit);
  for (int i = 0; i < 2 * limit; ++i) stack.Push();
  if (stack.Count() != limit) {
    state.SkipWithError("the limit did not hold");
    return;
  }
  for (auto _ : state) TimedBatch(state, batch, [&] { stack.Push(); });
  PerOperation(state, batch);
}

// Undoes the whole history of size steps (limit above it), one step after
// another; it is redone untimed for the next batch.
template <class Stack>
void BM_DeepUndo(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Stack stack(size + 10);
  for (int i = 0; i < size; ++i) stack.Push();
  for (auto _ : state) {
    TimedBatch(state, size, [&] { stack.Undo(); });
    if (stack.Count() != 0 || stack.Value() != 0) {
      state.SkipWithError("the history was not undone");
      return;
    }
    for (int i = 0; i < size; ++i) stack.Redo();
  }
  PerOperation(state, size);
}

// A session of steps pushes at the limit 10, each past it dropping the
// oldest step: per_op is one push, the same along any session.
template <class Stack>
void BM_LongSession(benchmark::State& state) {
  const int steps = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Stack stack(10);
    TimedBatch(state, steps, [&] { stack.Push(); });
    if (stack.Count() != 10) {
      state.SkipWithError("the limit did not hold");
      return;
    }
  }
  PerOperation(state, steps);
}

#define ZEM_UNDO_BENCH(Stack)                                                                            \
  BENCHMARK_TEMPLATE(BM_AtSize, Stack, Operation::Push)->Arg(10)->Arg(1000)->Arg(100000)->UseManualTime(); \
  BENCHMARK_TEMPLATE(BM_AtSize, Stack, Operation::Undo)->Arg(10)->Arg(1000)->Arg(100000)->UseManualTime(); \
  BENCHMARK_TEMPLATE(BM_AtSize, Stack, Operation::Redo)->Arg(10)->Arg(1000)->Arg(100000)->UseManualTime(); \
  BENCHMARK_TEMPLATE(BM_PastLimit, Stack)->Arg(10)->UseManualTime();                                     \
  BENCHMARK_TEMPLATE(BM_DeepUndo, Stack)->Arg(1000)->Arg(10000)->UseManualTime()->Iterations(3);          \
  BENCHMARK_TEMPLATE(BM_LongSession, Stack)->Arg(5000)->Arg(50000)->UseManualTime()->Iterations(2)

ZEM_UNDO_BENCH(OurStack);
ZEM_UNDO_BENCH(GlobalStack);
#if ZEM_BENCH_WITH_QT
ZEM_UNDO_BENCH(QtStack);
#endif

}  // namespace
