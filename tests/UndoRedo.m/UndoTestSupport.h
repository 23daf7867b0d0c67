#pragma once
// Participants that log what the undo machinery asks of them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMTestSupport.h"

// Logs "<name> <call> <local>" into a shared log; NewTransaction answers
// the next local number, or the answers queued in `answers`.
class Spy : public ZEMIUndoTransaction {
public:
  Spy(std::string name, std::vector<std::string>* log, ZEMBaseUnknown* impl = nullptr)
      : name(std::move(name)), log(log), impl(impl) {}
  HRESULT QueryInterface(const IID& iid, void** out) override;
  // The selection participant stands for its selection.
  ZEMBaseUnknown* GetImpl(int mode) override { return impl ? impl.get() : ZEMIUndoTransaction::GetImpl(mode); }

  int NewTransaction() override;
  void AbortTransaction(int local) override { Log("Abort", local); }
  void CommitTransaction(int local) override { Log("Commit", local); }
  void RedoTransaction(int local) override { Log("Redo", local); }
  int IsEmptyTransaction(int local) override;

  std::string name;
  std::vector<std::string>* log;
  ZEMHandle<ZEMBaseUnknown> impl;
  std::vector<int> answers;
  int last = 0;
  int empty = 1;
  // What the engines' local-test flags were at the last emptiness question.
  int sawLocalTest = -1;

private:
  void Log(const char* call, int local);
};
using SpyHandle = ZEMHandle<Spy>;
inline SpyHandle NewSpy(const char* name, std::vector<std::string>* log, ZEMBaseUnknown* impl = nullptr) {
  return SpyHandle::Take(new Spy(name, log, impl));
}
// A participant list as the engines keep them.
ZEMListValZEMBaseUnknown_var Participants(std::initializer_list<ZEMBaseUnknown*> participants);

class ZEMDiaNoEngine;
class ZEMUndoRequest;

// Hears every undo notification of an engine, one line each: the class
// name, then "forced number" for a new transaction, "status stepRemoved
// flushed" for a stack status, and the request's undo title for those that
// carry a request.
class EngineLog : public ZEMEventSubscriber {
public:
  // An engine: a per-editor one, or the global engine object.
  void Listen(ZEMEventSubscriber* engine);
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};
using EngineLogHandle = ZEMHandle<EngineLog>;

// A request of the engine, initialised, titled title.
ZEMUndoRequest* NewRequest(ZEMDiaNoEngine* engine, const char* title);

class UndoCounter;
// Requests that change a number of their engine, so that their undo can be
// redone: each engine gets its number as a participant at its first step.
class UndoSteps {
public:
  UndoSteps();
  ~UndoSteps();
  ZEMUndoRequest* Add(ZEMDiaNoEngine* engine, const char* title);

private:
  std::vector<std::pair<ZEMDiaNoEngine*, ZEMHandle<UndoCounter>>> _counters;
};

// A per-editor engine without editor over one participant a, its
// notifications heard, the process-wide undo switches back to their
// defaults before and after.
class EngineTest : public ZEMIsolatedTest {
protected:
  EngineTest();
  ~EngineTest() override;
  // Opens transactions until number n is current.
  void OpenUpTo(int n);
  std::vector<std::string> log;
  SpyHandle a = NewSpy("a", &log);
  ZEMHandle<ZEMDiaNoEngine> engine;
  EngineLogHandle heard = EngineLogHandle::Take(new EngineLog());
};

// Runs session with the undo trace on (its output swallowed), then off:
// the short ways an untraced engine takes must call and tell what the
// traced one does, line for line.
void ExpectUntracedAsTraced(const std::function<std::vector<std::string>()>& session);
