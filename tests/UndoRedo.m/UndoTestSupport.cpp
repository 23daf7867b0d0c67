/*
 * Puts recorders around an undo engine, so that tests can compare what happened as plain lists of
 * strings. The fixture registers its participant and then its listener on a fresh engine: calls to
 * the participant land in log, notifications in heard. OpenUpTo brings the engine to a known
 * transaction and empties both records, so later entries stem from the test's own steps. Requests
 * made here belong to the undo stack, and callers hold them as plain pointers.
 */
#include "UndoTestSupport.h"

#include <gtest/gtest.h>

#include "UndoCounter.h"

#include "ZEMChangeStackStatusNotif.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMNewTransactionNotif.h"
#include "ZEMOmbUndoRedoManagementPH1.h"
#include "ZEMStackUndoNotif.h"
#include "ZEMTrace.h"
#include "ZEMUndoRequest.h"
#include "ZEMUnstackUndoNotif.h"
#include "ZEMUndoRedoEngine.h"

HRESULT Spy::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
  return ZEMIUndoTransaction::QueryInterface(iid, out);
}

void Spy::Log(const char* call, int local) { log->push_back(name + " " + call + " " + std::to_string(local)); }

int Spy::NewTransaction() {
  // The counter advances even when a queued answer replaces it. With last at 0 and 7 queued, the
  // first call answers 7 and the second answers 2.
  int answer = ++last;
  if (!answers.empty()) {
    answer = answers.front();
    answers.erase(answers.begin());
  }
  Log("New", answer);
  return answer;
}

int Spy::IsEmptyTransaction(int local) {
  Log("IsEmpty", local);
  // Taken while the question is being asked, and 1 only if both classes have their flag set at
  // that moment.
  sawLocalTest = ZEMDiaNoEngine::_EmptyLocalTrans && ZEMUndoRedoEngine::_EmptyLocalTrans ? 1 : 0;
  return empty;
}

ZEMListValZEMBaseUnknown_var Participants(std::initializer_list<ZEMBaseUnknown*> participants) {
  ZEMListValZEMBaseUnknown_var list;
  for (ZEMBaseUnknown* participant : participants) list.Append(ZEMBaseUnknown_var(participant));
  return list;
}

void EngineLog::Listen(ZEMEventSubscriber* engine) {
  static const char* const names[] = {
      "ZEMBeforeUndoNotif",    "ZEMAfterUndoNotif",     "ZEMBeforeRedoNotif",        "ZEMAfterRedoNotif",
      "ZEMStackUndoNotif",     "ZEMUnstackUndoNotif",   "ZEMStackRedoNotif",         "ZEMUnstackRedoNotif",
      "ZEMDeleteAllUndoNotif", "ZEMDeleteAllRedoNotif", "ZEMChangeDoTitleNotif",     "ZEMChangeDoAvailabilityNotif",
      "ZEMChangeStackStatusNotif", "ZEMNewTransactionNotif"};
  for (const char* name : names)
    AddCallback(engine, name, [this](const char*, void*, ZEMNotification* n, void*, int) {
      // The name comes from the notification received, not from the one subscribed to. A forced
      // opening of transaction 4 thus gives "ZEMNewTransactionNotif 1 4".
      std::string line = n ? n->IsA() : "?";
      ZEMUndoRequest* request = nullptr;
      if (auto* opened = dynamic_cast<ZEMNewTransactionNotif*>(n))
        line += " " + std::to_string(opened->forced) + " " + std::to_string(opened->transactionNumber);
      else if (auto* status = dynamic_cast<ZEMChangeStackStatusNotif*>(n))
        line += " " + std::to_string(status->status) + " " + std::to_string(status->stepRemoved) + " " +
                std::to_string(status->stackFlushedWithoutSave);
      else if (auto* stacked = dynamic_cast<ZEMStackUndoNotif*>(n))
        request = stacked->request;
      else if (auto* unstacked = dynamic_cast<ZEMUnstackUndoNotif*>(n))
        request = unstacked->request;
      // The title is copied into the line at once, since the request may be destroyed before a
      // test reads the log.
      if (request) line += " " + request->GetUndoTitle().ToUTF8();
      lines.push_back(line);
    });
}

// Defaulted here and not in the header, where UndoCounter is only declared: destroying the handles
// needs the complete class.
UndoSteps::UndoSteps() = default;
UndoSteps::~UndoSteps() = default;

ZEMUndoRequest* UndoSteps::Add(ZEMDiaNoEngine* engine, const char* title) {
  UndoCounter* counter = nullptr;
  for (auto& [known, held] : _counters)
    if (known == engine) counter = held.get();
  if (!counter) {
    _counters.emplace_back(engine, ZEMHandle<UndoCounter>::Take(new UndoCounter()));
    counter = _counters.back().second.get();
    // The counter must join before the transaction is opened, so that its first change falls into
    // one it takes part in. Later steps use the transaction that the previous request opened.
    engine->AddIUndoTransaction(counter, 0, 0);
    engine->NewTransaction(ZEMUnicodeString::FromUTF8("start"), 0);
  }
  // The change comes before the request, which binds the running transaction; the other way round
  // it would fall into the next one.
  counter->Add(1);
  return NewRequest(engine, title);
}

ZEMUndoRequest* NewRequest(ZEMDiaNoEngine* engine, const char* title) {
  return new ZEMUndoRequest(ZEMUnicodeString::FromUTF8(title), ZEMUnicodeString::FromUTF8(title), engine, 1);
}

EngineTest::EngineTest() {
  ZEMDiaNoEngine::ResetForTests();
  OmbUndoManagementPH1()->Reset();
  engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
  // Joining before any transaction exists keeps the participant's local numbers, counted from 1,
  // equal to the engine's.
  engine->AddIUndoTransaction(a.get(), 0, 0);
  heard->Listen(engine.get());
}

EngineTest::~EngineTest() {
  engine->End();
  // Lets go of the engine by hand, so that it is dropped before the resets and while the
  // participant and the listener still exist.
  engine = nullptr;
  OmbUndoManagementPH1()->Reset();
  ZEMDiaNoEngine::ResetForTests();
}

void EngineTest::OpenUpTo(int n) {
  // Gives up when no transaction can be opened, as the number would then never reach n. In that
  // case the two records are not emptied.
  while (engine->GetCurrentTransaction() < n)
    if (!engine->NewTransaction(ZEMUnicodeString::FromUTF8("step"), 1)) return;
  heard->Take();
  log.clear();
}

// The session runs twice, so it must build its own engine and state on each call and return what
// it recorded.
void ExpectUntracedAsTraced(const std::function<std::vector<std::string>()>& session) {
  std::vector<std::string> traced;
  {
    ZEMScopedEnv trace("ZEM_TRACE", "AfrUndo");
    ZEMTrace::ResetActivation();
    testing::internal::CaptureStdout();
    traced = session();
    testing::internal::GetCapturedStdout();
  }
  // The variable is restored at the end of the block above, but the activation has to be reset
  // once more for the second run to go untraced.
  ZEMTrace::ResetActivation();
  const std::vector<std::string> untraced = session();
  // The loop below indexes both lists by the length of the first, so a difference in length has to
  // stop it here.
  ASSERT_EQ(traced.size(), untraced.size());
  for (std::size_t line = 0; line < traced.size(); ++line) ASSERT_EQ(traced[line], untraced[line]) << "line " << line;
}
