// The global engine: one history over every editor while the object
// modeler's ZEMGlobalUndo is on. Its start, participants and their origins,
// documents coming through the session, the per-editor engines forwarding
// to it, transactions, the limit and purge, undo and redo (exclusive steps
// too), the lock and where its notifications go.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "UndoCounter.h"
#include "UndoTestSupport.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMError.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmTransaction.h"
#include "ZEMGlobalUndo.h"
#include "ZEMIDocLifeEvents.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSession.h"
#include "ZEMSettingRepository.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"
#include "ZEMUndoTempCommand.h"
#include "ZEMUndoTestDocument.h"

namespace {

using Lines = std::vector<std::string>;
using Engine = ZEMUndoRedoEngine;

// A missing step reads as "-", so an expectation can compare against an empty stack as text
// without dereferencing null.
std::string Top(ZEMUndoRequest* request) { return request ? request->GetUndoTitle().ToUTF8() : "-"; }

// A step whose undo throws what the test asks.
class Throwing : public ZEMUndoRequest {
public:
  // The last argument 1 makes the constructor stack the step at once; a test only has to write
  // new, and the engine's stack holds the object from then on.
  Throwing(ZEMDiaNoEngine* engine, const char* title)
      : ZEMUndoRequest(ZEMUnicodeString::FromUTF8(title), ZEMUnicodeString::FromUTF8(title), engine, 1) {}
  // The base undo runs first, so the step's changes are already taken back when the exception
  // leaves. The test can then check that the engine recovers, not that data was lost.
  void Undo() override {
    ZEMUndoRequest::Undo();
    throw std::runtime_error("broken");
  }
};

// A number whose undo or redo fails as the test asks, after its own part.
class FailingCounter : public UndoCounter {
public:
  // PlatformError and OtherException take different ways through the engine: the first is reported
  // in a message box and the step completes, the second reaches the caller.
  enum Fault { None, PlatformError, OtherException };
  // The base class restores the value before the fault is raised, so the counter holds the undone
  // value even when the call ends in an exception.
  void AbortTransaction(int local) override {
    UndoCounter::AbortTransaction(local);
    Fail(onAbort);
  }
  // Same order as the abort: the value is brought back first, then the fault is raised.
  void RedoTransaction(int local) override {
    UndoCounter::RedoTransaction(local);
    Fail(onRedo);
  }
  // Both faults are off at the start, so a test can build its step, and undo it when a redo is
  // wanted, before it arms the one it needs.
  Fault onAbort = None;
  Fault onRedo = None;

private:
  // The platform error is thrown as a pointer to a new object, the other one by value, so a
  // handler for one does not catch the other.
  static void Fail(Fault fault) {
    if (fault == PlatformError) throw new ZEMError(ZEMString("ZEMUndoFailed"), 12, ZEMUnicodeString());
    if (fault == OtherException) throw std::runtime_error("broken");
  }
};

// A number that empties the global engine from within its next commit.
class EmptyingCounter : public UndoCounter {
public:
  // The counter's own commit is finished before the engine is emptied, so the emptying starts from
  // a consistent participant.
  void CommitTransaction(int local) override {
    UndoCounter::CommitTransaction(local);
    // The flag is cleared before Empty is called. A commit arriving while the engine empties
    // itself finds it false and does not start a second emptying.
    if (std::exchange(armed, false)) Engine::Empty();
  }
  bool armed = false;
};

// A document whose class the modeler does not catalogue.
class StrangerDocument : public ZEMUndoTestDocument {
public:
  // It is a full undo participant like its base; only the class name differs, so a refusal can
  // come from the catalogue check alone.
  StrangerDocument() : ZEMUndoTestDocument("stranger") {}
  const char* IsA() const override { return "TstNotCataloguedDocument"; }
};

// The engines keep their state in statics, so each test starts and ends with a reset of both kinds
// and with ZEMGlobalUndo switched on only in between. Tests usually work on first, second, counter
// and heard, which TwoEngines connects, or build their own engine with EngineOver.
class GlobalEngineTest : public ZEMIsolatedTest {
protected:
  // Both resets come before the switch is turned on, so the global engine is made anew by the
  // first call of the test that needs it.
  GlobalEngineTest() {
    ZEMDiaNoEngine::ResetForTests();
    Engine::ResetForTests();
    ZEMGlobalUndo = 1;
  }
  // The order matters: the frame ends first, then the per-editor engines go while the global one
  // still exists, so they can take their participants out of it. The loop then runs what was
  // deferred, and the global engine is reset before the switch goes off.
  ~GlobalEngineTest() override {
    frame.End();
    // Each handle is released by assignment, first to last. Tests use the same way to let one
    // engine go early.
    for (auto& engine : engines) engine = nullptr;
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    Engine::ResetForTests();
    ZEMGlobalUndo = 0;
    ZEMDiaNoEngine::ResetForTests();
  }
  // A per-editor engine without editor, kept for the test.
  ZEMDiaNoEngine* NewEngine() {
    // Take adopts the reference that new returns, so the vector's handle keeps the engine alive.
    // The raw pointer handed back is valid only until that entry is set to null or the vector is
    // cleared.
    engines.push_back(ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr)));
    return engines.back().get();
  }
  // Two engines over one counter, listened to on the engine object, at a
  // first transaction.
  void TwoEngines() {
    first = NewEngine();
    second = NewEngine();
    // The counter is added through first only. second works on it too, because the participant
    // list belongs to the global engine.
    first->AddIUndoTransaction(counter.get(), 0, 0);
    first->NewTransaction(ZEMUnicodeString::FromUTF8("start"), 0);
    // Listening starts after the first transaction is open, so its notification does not show up
    // in what a test takes.
    heard->Listen(Engine::GetUndoRedoEngine());
  }
  // A change of delta, then the step of engine that holds it.
  ZEMUndoRequest* Change(ZEMDiaNoEngine* engine, const char* title, int delta, int exclusive = 0) {
    // With delta 0 nothing changes and the step holds an empty transaction, which makes a step
    // that cannot be redone.
    if (delta) counter->Add(delta);
    // The last argument 0 leaves the stacking to Init, so that the exclusive flag is set before
    // the step goes on the stack.
    auto* step = new ZEMUndoRequest(ZEMUnicodeString::FromUTF8(title), ZEMUnicodeString::FromUTF8(title), engine, 0);
    step->SetExclusive(exclusive);
    step->Init();
    // What the new step sent is thrown away, so the next Take gives only what the test does after
    // it. A test that wants these lines needs a listener of its own.
    heard->Take();
    return step;
  }
  // A per-editor engine without editor over participant at the limit, on
  // the global engine when global, at its first transaction.
  static ZEMHandle<ZEMDiaNoEngine> EngineOver(int global, ZEMIUndoTransaction* participant, int limit) {
    // The global engine is reset before the switch is set, so an engine of the previous run or
    // mode does not stay behind.
    Engine::ResetForTests();
    ZEMGlobalUndo = global;
    auto engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
    // The limit is set through a static call and reaches whichever engine is in use: the deep
    // history tests keep thousands of steps in both modes with it. It is not tied to the returned
    // handle, so some callers set 10 again at their end.
    ZEMDiaNoEngine::SetCmdUndoMax(limit, 0);
    engine->AddIUndoTransaction(participant, 0, 0);
    engine->NewTransaction(0);
    return engine;
  }
  // A null list gives no names, the same as an empty one. A participant that is neither a spy nor
  // a test document appears as "?", so an unexpected entry still fails the comparison.
  static std::vector<std::string> Names(ZEMListValZEMBaseUnknown_var* list) {
    std::vector<std::string> names;
    if (list)
      for (const ZEMBaseUnknown_var& participant : *list) {
        auto* spy = dynamic_cast<Spy*>(participant.get());
        auto* document = dynamic_cast<ZEMUndoTestDocument*>(participant.get());
        names.push_back(spy ? spy->name : document ? document->Name() : "?");
      }
    return names;
  }

  ZEMTestMainFrame frame;
  // These handles own the per-editor engines; first and second only point into them and stay null
  // until TwoEngines has run.
  std::vector<ZEMHandle<ZEMDiaNoEngine>> engines;
  ZEMDiaNoEngine* first = nullptr;
  ZEMDiaNoEngine* second = nullptr;
  ZEMHandle<UndoCounter> counter = ZEMHandle<UndoCounter>::Take(new UndoCounter());
  EngineLogHandle heard = EngineLogHandle::Take(new EngineLog());
  // Spies write here by pointer. The fixture's destructor lets the engines go in its body, before
  // this member is destroyed.
  std::vector<std::string> log;
};

TEST_F(GlobalEngineTest, OffItIsNeverMadeOnItStartsOnceAndCleanStartsAnew) {
  // The fixture has switched the global engine on, so this test turns it off first, before
  // anything has asked for the engine.
  ZEMGlobalUndo = 0;
  EXPECT_EQ(Engine::IsActive(), 0);
  EXPECT_EQ(Engine::GetUndoRedoEngine(), nullptr) << "nothing allocated";
  EXPECT_EQ(Engine::GetIUndoTransactionList(), nullptr);
  // With the switch off, a per-editor engine answers with its own default limit, and making one
  // does not bring the global engine into being, as the next line checks.
  EXPECT_EQ(ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr))->GetCmdUndoMax(), 10);
  EXPECT_EQ(Engine::GetUndoRedoEngine(), nullptr);

  ZEMGlobalUndo = 1;
  struct Case {
    // No value means that the setting is not written at all, which differs from a written value
    // that is refused, such as -2.
    std::optional<int> setting;
    const char* environment;
    int limit;
  };
  // The environment wins over the setting when it is a number of zero or more: "5" beats 3, and
  // "0" is a valid limit. "-1", "junk" and a number too large for an int are passed over and the
  // setting 3 applies. With no usable setting either, missing or -2, the limit is 10.
  const Case cases[] = {
      {std::nullopt, nullptr, 10}, {3, nullptr, 3}, {-2, nullptr, 10}, {3, "5", 5},
      {3, "0", 0},                 {3, "-1", 3},    {3, "junk", 3},     {3, "99999999999", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.setting.value_or(-99)) + " " + (c.environment ? c.environment : "unset"));
    // The limit is read when the engine starts, so both the engine and the repository are reset to
    // make each case a first start.
    Engine::ResetForTests();
    ZEMSettingRepository::ResetForTests();
    if (c.setting) ZEMSettingRepository::GetRepository("GeneralPerformances")->WriteSetting("UndoMax", *c.setting);
    // The variable holds for this turn of the loop only. After the loop it is back as before,
    // while the setting 3 of the last case is still in the repository.
    ZEMScopedEnv environment("ZEMUndoMax", c.environment);
    ASSERT_EQ(Engine::IsActive(), 1);
    EXPECT_EQ(Engine::GetCmdUndoMax(), c.limit);
    EXPECT_EQ(Engine::IsLocked(), 0);
  }
  // Once: a later change of the setting is not read again.
  ZEMUndoRedoEngine* object = Engine::GetUndoRedoEngine();
  ASSERT_NE(object, nullptr);
  ZEMSettingRepository::GetRepository("GeneralPerformances")->WriteSetting("UndoMax", 7);
  EXPECT_EQ(Engine::IsActive(), 1);
  EXPECT_EQ(Engine::GetUndoRedoEngine(), object);
  // 3 comes from the last case of the table; the 7 written just above waits for the next start.
  EXPECT_EQ(Engine::GetCmdUndoMax(), 3);

  // The weak reference shows that the reset really frees the engine object and does not merely
  // forget it.
  ZEMSysWeakRef gone(object);
  Engine::ResetForTests();
  EXPECT_FALSE(gone.Get());
  {
    // The new start reads the setting 7 written before the reset, and the variable makes the
    // engine begin locked. A locked engine answers 0 in place of a transaction number, even when
    // the opening is forced.
    ZEMScopedEnv locked("ZEMNoTrans", "1");
    ASSERT_EQ(Engine::IsActive(), 1) << "anew";
    EXPECT_EQ(Engine::GetCmdUndoMax(), 7);
    EXPECT_EQ(Engine::IsLocked(), 1);
    EXPECT_EQ(Engine::NewTransaction(ZEMUnicodeString::FromUTF8("t"), 1), 0) << "locked: refused";
  }
}

TEST_F(GlobalEngineTest, SelectionsComeFirstAndAnEngineTakesItsParticipantsAlong) {
  SpyHandle a = NewSpy("a", &log), s1 = NewSpy("s1", &log), s2 = NewSpy("s2", &log), j = NewSpy("j", &log);
  ZEMDiaNoEngine* one = NewEngine();
  ZEMDiaNoEngine* two = NewEngine();
  EXPECT_EQ(Engine::GetDiaNoEngineCount(), 2);
  EXPECT_EQ(ZEMAfrAddIUndoTransaction(a.get(), 0), 0);
  // one brings j as an ordinary participant, which goes to the end, and s1 as a selection, which
  // goes to the front. With a already there the order becomes s1, a, j, and s2 then goes before
  // s1.
  EXPECT_EQ(one->AddIUndoTransaction(j.get(), 0, 0), 1);
  EXPECT_EQ(one->AddIUndoTransaction(s1.get(), 0, 1), 1);
  EXPECT_EQ(two->AddIUndoTransaction(s2.get(), 0, 1), 1);
  // The check for duplicates covers the whole global list, not just what this engine brought. j
  // therefore keeps one as its origin, which decides below who takes it along.
  EXPECT_EQ(two->AddIUndoTransaction(j.get(), 0, 0), 0) << "already there";
  EXPECT_EQ(Engine::AddIUndoTransaction(a.get(), 0, nullptr), 0);
  EXPECT_EQ(Names(Engine::GetIUndoTransactionList()), (Lines{"s2", "s1", "a", "j"}));
  // _TransCSO is the number of selections at the front of the list; it goes down to 1 and 0 as s2
  // and s1 leave.
  EXPECT_EQ(Engine::_TransCSO, 2);
  // Positions count from 1. The first is s2, which came through two; the third is a, which came
  // through no engine and has a null origin.
  EXPECT_EQ(Engine::GetOrigin(1), two);
  EXPECT_EQ(Engine::GetOrigin(3), nullptr);
  EXPECT_EQ(one->GetIUndoTransactionList()->Size(), 0) << "the engine keeps none itself";

  ASSERT_EQ(Engine::NewTransaction(ZEMUnicodeString::FromUTF8("t"), 1), 1);
  // What the spies logged while joining and at the opening is dropped, so that the log shows the
  // removal alone.
  log.clear();
  // Removed, it leaves every transaction (its local one committed first).
  EXPECT_EQ(Engine::RemoveIUndoTransaction(s2.get()), 1);
  EXPECT_EQ(Engine::RemoveIUndoTransaction(s2.get()), 0);
  EXPECT_EQ(log, (Lines{"s2 Commit 1"}));
  EXPECT_EQ(Engine::_TransCSO, 1);
  // 0 is the answer for a participant that has no local transaction in this one.
  EXPECT_EQ(Engine::GetTransaction(1)->GetLocalNumber(s2.get()), 0);

  // A per-editor engine that goes takes what came through it.
  log.clear();
  // The first handle is one, the origin of s1 and j, so both leave the list and the open
  // transaction. a has no origin and stays as the last participant.
  engines.front() = nullptr;
  EXPECT_EQ(Names(Engine::GetIUndoTransactionList()), (Lines{"a"}));
  EXPECT_EQ(Engine::_TransCSO, 0);
  EXPECT_EQ(Engine::GetDiaNoEngineCount(), 1);
  EXPECT_EQ(Engine::GetTransaction(1)->_participants.Size(), 1);
}

TEST_F(GlobalEngineTest, DocumentsJoinAndLeaveThroughTheSessionWhenCatalogued) {
  ASSERT_EQ(Engine::IsActive(), 1);
  ZEMSession* session = ZEMSession::GetPtrSession();
  ASSERT_NE(ZEMIDocLifeEvents_var(static_cast<ZEMEventSubscriber*>(session)), nullptr);
  auto document = ZEMHandle<ZEMUndoTestDocument>::Take(new ZEMUndoTestDocument("doc"));
  // Its class name is not in the catalogue, so it is refused although it could take part in an
  // undo.
  auto stranger = ZEMHandle<StrangerDocument>::Take(new StrangerDocument());
  auto plain = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  // The subscription made later, at the first opening, when there was no
  // session at the start.
  Engine::NewTransaction(ZEMUnicodeString::FromUTF8("t"), 0);
  for (ZEMDocument* each : {static_cast<ZEMDocument*>(document.get()), static_cast<ZEMDocument*>(stranger.get()), plain.get()})
    session->NotifyInitializeDocument(each);
  // The same document a second time and a null one must both leave the list as it is.
  session->NotifyInitializeDocument(document.get());
  session->NotifyInitializeDocument(nullptr);
  EXPECT_EQ(Names(Engine::GetIUndoTransactionList()), (Lines{"doc"})) << "once, catalogued and a participant only";
  // A document that comes through the session has no per-editor engine as origin, so it does not
  // leave with any of them.
  EXPECT_EQ(Engine::GetOrigin(1), nullptr);
  // A document that was refused is also announced as removed; this must not disturb the ones that
  // are in.
  session->NotifyRemoveDocument(stranger.get());
  EXPECT_EQ(Names(Engine::GetIUndoTransactionList()), (Lines{"doc"}));
  session->NotifyRemoveDocument(document.get());
  EXPECT_EQ(Names(Engine::GetIUndoTransactionList()), (Lines{}));
}

TEST_F(GlobalEngineTest, TwoEnginesStackOnOneHistoryAndKeepTheirOwnSwitches) {
  TwoEngines();
  ZEMUndoRequest* one = Change(first, "one", 1);
  ZEMUndoRequest* two = Change(second, "two", 2);
  // Each engine gives the same answers as the other, because both forward to the global stack.
  // Stack numbers start at 0 with the oldest step, so one has number 0 and the top is two.
  for (ZEMDiaNoEngine* engine : {first, second}) {
    EXPECT_EQ(engine->GetUndoNumber(), 2);
    EXPECT_EQ(engine->GetLastUndoRequest(), two);
    EXPECT_EQ(engine->GetPenultimateUndoRequest(), one);
    EXPECT_EQ(engine->GetUndoNumber(one), 0);
    EXPECT_EQ(engine->GetUndoTitle().ToUTF8(), "two");
  }
  EXPECT_EQ(Engine::GetUndoCount(), 2);
  // Each step takes the transaction that was open when its change was made and opens the next one,
  // so the two numbers follow each other.
  EXPECT_EQ(one->GetFirstTransaction() + 1, two->GetFirstTransaction());

  // Hiding stays with the engine it was asked of.
  first->HideUndoStack();
  EXPECT_EQ(first->GetFirstHiddenUndo(), two);
  EXPECT_EQ(second->GetFirstHiddenUndo(), nullptr);
  // Undo through either: the latest change first, wherever it was made.
  first->HandleNo(0, 1);
  EXPECT_EQ(counter->value, 1);
  EXPECT_EQ(Top(second->GetLastRedoRequest()), "two");
  second->HandleRedo();
  EXPECT_EQ(counter->value, 3);
  EXPECT_EQ(Top(first->GetLastUndoRequest()), "two");
}

TEST_F(GlobalEngineTest, AStepOfAnEngineThatWentIsStillUndoneAndRedone) {
  TwoEngines();
  Change(second, "two", 2);
  // This releases second, so its raw pointer must not be used from here on. The step made with it
  // stays on the global stack and is undone through first.
  engines.back() = nullptr;
  ASSERT_EQ(Top(Engine::GetLastUndoRequest()), "two");
  first->HandleNo(0, 1);
  EXPECT_EQ(counter->value, 0);
  EXPECT_EQ(Top(Engine::GetLastRedoRequest()), "two") << "it still has something to redo";
  first->HandleRedo();
  EXPECT_EQ(counter->value, 2);
  Engine::Empty();
  EXPECT_EQ(Engine::GetTransactionCount(), 0);
}

TEST_F(GlobalEngineTest, ANewStepOpeningsAndChangesMadeAfterTheLastStep) {
  TwoEngines();
  // A new step: the redo stack emptied (told even when empty), a forced
  // opening, the step stacked.
  counter->Add(1);
  // Anything sent so far is dropped, so the next Take shows what the constructor alone causes.
  heard->Take();
  new ZEMUndoRequest(ZEMUnicodeString::FromUTF8("a"), ZEMUnicodeString::FromUTF8("a"), first, 1);
  const int current = Engine::GetCurrentTransaction();
  EXPECT_EQ(heard->Take(), (Lines{"ZEMDeleteAllRedoNotif", "ZEMNewTransactionNotif 1 " + std::to_string(current),
                                  "ZEMStackUndoNotif a"}));
  // Not forced, the empty unbound current transaction serves again.
  EXPECT_EQ(Engine::NewTransaction(ZEMUnicodeString::FromUTF8("t"), 0), current);
  EXPECT_EQ(heard->Take(), Lines{});
  // A forced opening does not reuse the empty transaction: the number goes up by one.
  EXPECT_EQ(Engine::NewTransaction(ZEMUnicodeString::FromUTF8("t"), 1), current + 1);

  // Changes made after the last step are undone with it, and drop the
  // redo stack.
  Change(first, "b", 2);
  first->HandleNo(0, 1);
  ASSERT_EQ(Top(Engine::GetLastRedoRequest()), "b");
  // The value goes 1, 3 with b, 1 after its undo and 5 with this change that no step holds. The
  // next undo takes back a together with the 4, which gives 0, and only a is left to redo.
  counter->Add(4);
  first->HandleNo(0, 1);
  EXPECT_EQ(counter->value, 0);
  EXPECT_EQ(Top(Engine::GetLastRedoRequest()), "a");
  EXPECT_EQ(Engine::GetRedoStackSize(), 1) << "b went";
}

TEST_F(GlobalEngineTest, TheExportedFunctionsGoToTheGlobalEngineButForTheCurrentEditorsSwitches) {
  ZEMFrmEditor* editor = frame.NewDocumentEditor("e");
  ZEMFrmContext::GetContext()->SetEditor(editor);
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(ZEMAfrAddIUndoTransaction(counter.get(), 0), 0);
  EXPECT_EQ(ZEMAfrAddIUndoTransaction(counter.get(), 0), 0) << "always 0 with the global engine";
  int number = -1;
  // The number comes back through the last parameter; -1 before the call makes a call that writes
  // nothing visible.
  ZEMAfrNewTransaction(ZEMUnicodeString::FromUTF8("t"), 1, number);
  EXPECT_EQ(number, Engine::GetCurrentTransaction());
  Change(engine, "s", 4);
  ZEMAfrExecuteUndo(0, 1);
  EXPECT_EQ(counter->value, 0);
  // It starts with a mode other than the expected one, so the test fails if the function leaves it
  // untouched.
  ZEMAfrUndoRedoMode mode = ZEMAfrRedoRunning;
  ZEMAfrGetUndoRedoMode(mode);
  EXPECT_EQ(mode, ZEMAfrNoUndoRedo);
  ZEMAfrEmptyRedoStack();
  EXPECT_EQ(Engine::GetLastRedoRequest(), nullptr);

  // The lock flag asked of the exported function is the editor's own.
  EXPECT_EQ(ZEMAfrLockUndoRedoTransactions(0), 0);
  // The lock itself is taken on the global engine, while the query below reads the current
  // editor's own flag and still answers 0.
  EXPECT_EQ(Engine::IsLocked(), 1);
  unsigned char locked = 9;
  ZEMAfrIsUndoRedoLocked(locked);
  EXPECT_EQ(locked, 0);
  EXPECT_EQ(ZEMAfrUnlockUndoRedoTransactions(), 0);
  EXPECT_EQ(Engine::IsLocked(), 0);
  ZEMAfrHideUndoStack();
  ZEMAfrDisableNewTransaction();
  EXPECT_EQ(ZEMAfrRemoveIUndoTransaction(counter.get()), 0);
  // Locate answers 0 when the participant is not in the list.
  EXPECT_EQ(Engine::GetIUndoTransactionList()->Locate(ZEMBaseUnknown_var(counter.get())), 0);
}

TEST_F(GlobalEngineTest, CommitKeepsBoundUndoneTransactionsAndDropsDiedOnesOnTheWay) {
  SpyHandle a = NewSpy("a", &log);
  Engine::AddIUndoTransaction(a.get(), 0, nullptr);
  // Each opening is forced, since an empty transaction that no step holds would otherwise be used
  // again and the four numbers would not appear.
  for (int n = 1; n <= 4; ++n) ASSERT_EQ(Engine::NewTransaction(ZEMUnicodeString::FromUTF8("t"), 1), n);
  // 2 undone and let go (died); 3 undone and bound (a redo step holds it).
  Engine::SetBusyTransaction(2);
  // A busy transaction is one that a step holds. Both are marked before the aborts; only 2 is let
  // go afterwards, which makes it died, while 3 stays as a redo step would keep it.
  Engine::SetBusyTransaction(3);
  Engine::GetTransaction(2)->Abort();
  Engine::GetTransaction(3)->Abort();
  Engine::UnsetBusyTransaction(2);
  log.clear();
  // Transaction 4 has to be merged into a live one below it. 3 is aborted but held, so it is
  // skipped; 2 has died, so it is committed on the way; 4 therefore goes into 1. That is why the
  // log shows Commit 2 before Commit 4.
  Engine::CommitTransaction(3, 4);
  EXPECT_NE(Engine::GetTransaction(3), nullptr) << "aborted and bound: never committed";
  EXPECT_EQ(Engine::GetTransaction(4), nullptr);
  EXPECT_EQ(Engine::GetTransaction(2), nullptr) << "died: committed for good, not merged into";
  ASSERT_NE(Engine::GetTransaction(1), nullptr);
  EXPECT_EQ(Engine::GetTransaction(1)->_participants.Size(), 1);
  EXPECT_EQ(log, (Lines{"a Commit 2", "a Commit 4"}));
  EXPECT_EQ(Engine::IsAliveTransaction(3), 0);
  // A number that was never given out is answered as not alive, and number 0 below counts as
  // empty.
  EXPECT_EQ(Engine::IsAliveTransaction(9), 0);
  EXPECT_EQ(Engine::IsEmptyTransaction(0), 1);
  EXPECT_EQ(Engine::AbortTransaction(3), 0) << "already aborted";
}

TEST_F(GlobalEngineTest, TheLimitPurgesAroundKeptStepsAndSendsNoStackStatus) {
  struct Case {
    const char* name;
    int limit;
    int keepFirst;
    Lines left;
  };
  // With limit 2 the newest two steps stay. When s1 is kept it stays in addition to them, which
  // makes three steps. With limit 0 each new step replaces everything before it, even the kept s1.
  const Case cases[] = {
      {"limit 2", 2, 0, {"s3", "s4"}},
      {"a kept step does not stop the purge", 2, 1, {"s1", "s3", "s4"}},
      {"limit 0: the new step alone", 0, 1, {"s4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter and the engines are made again after the reset, so that values, numbers and
    // stacks of one case do not reach the next.
    Engine::ResetForTests();
    counter = ZEMHandle<UndoCounter>::Take(new UndoCounter());
    engines.clear();
    TwoEngines();
    Engine::SetCmdUndoMax(c.limit);
    std::vector<ZEMWeakRef<ZEMUndoRequest>> steps;
    // Change empties heard after each step, so a second listener gathers the notifications of all
    // four pushes.
    EngineLogHandle told = EngineLogHandle::Take(new EngineLog());
    told->Listen(Engine::GetUndoRedoEngine());
    for (const char* title : {"s1", "s2", "s3", "s4"}) {
      ZEMUndoRequest* step = Change(first, title, 1);
      // Only the first step is marked, while it is still the only one on the stack and before a
      // later push could purge it.
      if (steps.empty()) step->SetPurgeable(!c.keepFirst);
      // Weak references, because purged steps are freed and the loop at the end checks which ones
      // still exist.
      steps.emplace_back(step);
    }
    const Lines all = told->Take();
    Lines left;
    // A slot may hold no step, so nulls are passed over and the number of steps is checked
    // separately. Each step found must know the slot it stands in.
    for (int slot = 0; slot < Engine::GetUndoStackSize(); ++slot)
      if (ZEMUndoRequest* step = Engine::GetUndoByNum(slot)) {
        left.push_back(Top(step));
        EXPECT_EQ(step->GetNumInStack(), slot);
      }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(Engine::GetUndoCount(), static_cast<int>(c.left.size()));
    // rfind with position 0 tests for a prefix, since the title follows the name of the
    // notification. The expected numbers are 2, 1 and 3 steps let go.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("ZEMUnstackUndoNotif", 0) == 0; }),
              static_cast<long>(4 - c.left.size()))
        << "each step let go is told";
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("ZEMChangeStackStatusNotif", 0) == 0; }), 0);
    for (std::size_t i = 0; i < steps.size(); ++i)
      EXPECT_EQ(steps[i].Get() != nullptr, std::find(c.left.begin(), c.left.end(), "s" + std::to_string(i + 1)) != c.left.end());
  }
}

// Undos and redos over a deep history each empty the top transaction and
// open the next one: the slots of that empty run are not kept, in either
// engine; numbers go on and every step still undoes.
TEST_F(GlobalEngineTest, UndoingAndRedoingOverADeepHistoryKeepsTheSlotsOfItsSteps) {
  const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("step");
  for (const int global : {0, 1}) {
    SCOPED_TRACE(global ? "global engine" : "per-editor engine");
    auto participant = ZEMHandle<UndoCounter>::Take(new UndoCounter());
    // The limit 5000 is well above the 1000 steps, so nothing is purged and the slots counted are
    // those of undo and redo alone.
    auto engine = EngineOver(global, participant.get(), 5000);
    const int steps = 1000;
    for (int step = 1; step <= steps; ++step) {
      participant->Add(1);
      new ZEMUndoRequest(title, title, engine.get(), 1);
    }
    const int before = engine->GetTransactionCount();
    for (int round = 0; round < 50; ++round) {
      for (int i = 0; i < 100; ++i) engine->HandleNo(0, 1);
      ASSERT_EQ(participant->value, steps - 100);
      for (int i = 0; i < 100; ++i) engine->HandleRedo();
      ASSERT_EQ(participant->value, steps);
    }
    // Each of the 50 rounds makes 100 undos and 100 redos, and every one of them opens a
    // transaction: 50 * 200 = 10000 new numbers.
    EXPECT_EQ(engine->GetTransactionCount(), before + 10000) << "numbers only grow";
    EXPECT_LE(engine->GetTransactionSlotCount(), steps + 64) << "the steps' slots, not one per undo and redo";
    // After all the rounds each step must still take back its own 1, which shows that giving slots
    // back did not move a transaction to another step.
    for (int i = 0; i < steps; ++i) engine->HandleNo(0, 1);
    EXPECT_EQ(participant->value, 0);
    engine->End();
  }
}

// A long session at the limit 10 keeps a few transaction slots, not one
// for every step it made, in either engine; numbers and positions go on.
TEST_F(GlobalEngineTest, ALongSessionAtTheLimitKeepsAFewTransactionSlots) {
  const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("step");
  for (const int global : {0, 1}) {
    SCOPED_TRACE(global ? "global engine" : "per-editor engine");
    auto participant = ZEMHandle<UndoCounter>::Take(new UndoCounter());
    auto engine = EngineOver(global, participant.get(), 10);
    const int steps = 100000;
    // The highest count after any step is kept, so growth that shrinks again before the end is
    // noticed too.
    int most = 0;
    for (int step = 1; step <= steps; ++step) {
      participant->Add(1);
      new ZEMUndoRequest(title, title, engine.get(), 1);
      // Undoing and redoing leaves empty slots behind too.
      if (step % 1000 == 0) {
        engine->HandleNo(0, 1);
        engine->HandleRedo();
      }
      most = std::max(most, engine->GetTransactionSlotCount());
    }
    EXPECT_EQ(engine->GetUndoNumber(), 10);
    EXPECT_GT(engine->GetTransactionCount(), steps) << "numbers only grow";
    EXPECT_LE(most, 200) << "a few words of slots, not one per step";
    // Only the ten steps within the limit can be undone: 100000 - 10 = 99990 remains, because the
    // changes of purged steps are committed for good.
    for (int i = 0; i < 10; ++i) engine->HandleNo(0, 1);
    EXPECT_EQ(participant->value, steps - 10) << "the ten kept steps undone, the purged ones kept";
    EXPECT_EQ(engine->GetUndoNumber(), 0);
    engine->End();
  }
}

// A deep history undone to its start and redone to its end, one step after
// another, in either engine; then a new step in its middle drops the steps
// undone above it.
TEST_F(GlobalEngineTest, ADeepHistoryIsUndoneAndRedoneStepByStep) {
  const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("step");
  const int steps = 5000;
  for (const int global : {0, 1}) {
    SCOPED_TRACE(global ? "global engine" : "per-editor engine");
    auto participant = ZEMHandle<UndoCounter>::Take(new UndoCounter());
    // The limit stays above the number of steps, so the purge does not take part and the full
    // depth can be reached.
    auto engine = EngineOver(global, participant.get(), steps + 10);
    for (int step = 1; step <= steps; ++step) {
      participant->Add(1);
      new ZEMUndoRequest(title, title, engine.get(), 1);
    }
    for (int left = steps - 1; left >= 0; --left) {
      engine->HandleNo(0, 1);
      // The value is checked after each single undo, so a failure names the first depth at which
      // the history went wrong.
      if (participant->value != left) FAIL() << "undo to " << left << " left " << participant->value;
    }
    EXPECT_EQ(engine->GetUndoNumber(), 0);
    for (int done = 1; done <= steps; ++done) {
      engine->HandleRedo();
      if (participant->value != done) FAIL() << "redo to " << done << " left " << participant->value;
    }
    EXPECT_EQ(engine->GetLastRedoRequest(), nullptr);
    // Half the steps are undone, which leaves 2500. The new step makes the value 2501 and drops
    // the 2500 undone ones. Two undos then take back the new step and one old step, giving 2499.
    for (int i = 0; i < steps / 2; ++i) engine->HandleNo(0, 1);
    participant->Add(1);
    new ZEMUndoRequest(title, title, engine.get(), 1);
    EXPECT_EQ(engine->GetLastRedoRequest(), nullptr) << "the undone steps are dropped";
    EXPECT_EQ(engine->GetUndoNumber(), steps / 2 + 1);
    engine->HandleNo(0, 1);
    engine->HandleNo(0, 1);
    EXPECT_EQ(participant->value, steps / 2 - 1);
    engine->End();
    ZEMDiaNoEngine::SetCmdUndoMax(10, 0);
  }
}

// Steps, undos, redos and changes left unstepped, in a random order, beside
// a plain model of the history: what each undo takes back (an unstepped
// change goes with the step below it and drops the redo stack), what each
// redo brings, the purged steps staying done; now and then every step taken
// back and brought again. A second participant comes and goes, so that
// transactions differ in who takes part.
TEST_F(GlobalEngineTest, ARandomSessionUndoesAndRedoesWhatAPlainHistoryWould) {
  const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("step");
  for (const int global : {0, 1}) {
    SCOPED_TRACE(global ? "global engine" : "per-editor engine");
    auto participant = ZEMHandle<UndoCounter>::Take(new UndoCounter());
    auto second = ZEMHandle<UndoCounter>::Take(new UndoCounter());
    const int limit = 40;
    auto engine = EngineOver(global, participant.get(), limit);
    bool secondIn = false;
    // The model is two lists of step sizes. The back of undo is the next step to undo and the back
    // of redo the next to redo; done is the sum of purged steps, which no undo reaches, and
    // pending is what changed since the last step.
    std::vector<int> undo;
    std::vector<int> redo;
    int done = 0;
    int pending = 0;
    // The seed is fixed, so a failing round can be repeated exactly.
    unsigned seed = 12345;
    auto next = [&seed](unsigned range) {
      // Unsigned arithmetic wraps by definition. The upper 16 bits are used because the low bits
      // of such a generator repeat after short periods.
      seed = seed * 1103515245u + 12345u;
      return (seed >> 16) % range;
    };
    for (int round = 0; round < 4000; ++round) {
      // Of 20 draws, 6 make steps, 5 undo, 5 redo, 3 change without a step and 1 lets the second
      // participant join or leave. The first three kinds run 1 to 6 times in a row, the others
      // once.
      const unsigned pick = next(20);
      // Runs of undos and of redos cross each other's transactions.
      const int times = pick < 16 ? 1 + static_cast<int>(next(6)) : 1;
      for (int i = 0; i < times; ++i) {
        if (pick < 6) {
          const int delta = 1 + static_cast<int>(next(9));
          participant->Add(delta);
          // The second counter changes along but is not modelled; it is there to vary which
          // participants a transaction holds.
          if (secondIn) second->Add(1);
          new ZEMUndoRequest(title, title, engine.get(), 1);
          // A change left without a step becomes part of the next one: with 4 pending and a delta
          // of 3 the step takes back 7.
          undo.push_back(pending + delta);
          pending = 0;
          redo.clear();
          // Past the limit the oldest step leaves the list, and its size moves to done, so the
          // modelled value stays the same.
          if (static_cast<int>(undo.size()) > limit) {
            done += undo.front();
            undo.erase(undo.begin());
          }
        } else if (pick < 11) {
          engine->HandleNo(0, 1);
          // The engine is called even when the model has nothing to undo; the check after the loop
          // then shows that the call changed nothing.
          if (undo.empty()) continue;
          // A pending change goes into the step about to be undone and makes the redo list
          // invalid. With a step of 5 and 2 pending, the undo takes back 7 and the redo list then
          // holds just that 7.
          if (pending) redo.clear();
          undo.back() += std::exchange(pending, 0);
          redo.push_back(undo.back());
          undo.pop_back();
        } else if (pick < 16) {
          engine->HandleRedo();
          if (redo.empty()) continue;
          // With a change pending, the engine drops the redo stack and redoes nothing. The change
          // joins the last step, or goes to done when no step is below it, as it can no longer be
          // undone.
          if (pending) {
            redo.clear();
            if (undo.empty()) done += pending;
            else undo.back() += pending;
            pending = 0;
            continue;
          }
          undo.push_back(redo.back());
          redo.pop_back();
        } else if (pick < 19) {
          const int delta = 1 + static_cast<int>(next(9));
          participant->Add(delta);
          pending += delta;
        } else if (secondIn) {
          engine->RemoveIUndoTransaction(second.get());
          secondIn = false;
        } else {
          // The answer 1 means that it joined; the model follows the engine's own answer here.
          secondIn = engine->AddIUndoTransaction(second.get(), 0, 0) == 1;
        }
      }
      // The value must be what was purged, what is pending and every step that is done. Undone
      // steps do not count.
      int model = done + pending;
      for (int step : undo) model += step;
      ASSERT_EQ(participant->value, model) << "round " << round;
      ASSERT_EQ(engine->GetUndoNumber(), static_cast<int>(undo.size())) << "round " << round;
      // Now and then every step is taken back and brought again, one by
      // one: each must hold what the model gave it.
      if (round % 400 != 399 || pending) continue;
      int value = model;
      // The steps go from the newest to the oldest and back again, so the engine ends where it
      // began. Redo steps that were there before lie below these and are untouched.
      for (auto step = undo.rbegin(); step != undo.rend(); ++step) {
        engine->HandleNo(0, 1);
        ASSERT_EQ(participant->value, value -= *step) << "round " << round;
      }
      for (auto step = undo.begin(); step != undo.end(); ++step) {
        engine->HandleRedo();
        ASSERT_EQ(participant->value, value += *step) << "round " << round;
      }
    }
    int current = 0;
    // The current transaction must be the highest numbered one that still exists and was not
    // aborted. Numbers whose transaction is gone answer null and are passed over.
    for (int n = engine->GetTransactionCount(); n >= 1 && !current; --n)
      if (ZEMFrmTransaction* transaction = engine->GetTransaction(n); transaction && !transaction->_aborted)
        current = n;
    EXPECT_EQ(engine->GetCurrentTransaction(), current);
    engine->End();
    ZEMDiaNoEngine::SetCmdUndoMax(10, 0);
  }
}

// One session over two per-editor engines on the one history: steps of
// either engine, changes without a step, undos (keeping the redo stack or
// not), redos, forced openings and a second participant joining and
// leaving, drawn from seed; each line of the answer is a participant call,
// a notification of the engine object or the state after an action.
Lines GlobalSession(unsigned seed, int limit) {
  // It is declared before the counters, which hold its address and write to it.
  Lines log;
  // The session makes its own fresh engine and counters, so running it again with the same seed
  // and limit starts from the same state.
  Engine::ResetForTests();
  ZEMGlobalUndo = 1;
  ZEMDiaNoEngine::SetCmdUndoMax(limit, 0);
  auto data = ZEMHandle<LoggedCounter>::Take(new LoggedCounter("d", &log));
  auto other = ZEMHandle<LoggedCounter>::Take(new LoggedCounter("o", &log));
  ZEMHandle<ZEMDiaNoEngine> engines[2] = {ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr)),
                                          ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr))};
  engines[0]->AddIUndoTransaction(data.get(), 0, 0);
  engines[0]->NewTransaction(0);
  EngineLogHandle heard = EngineLogHandle::Take(new EngineLog());
  heard->Listen(Engine::GetUndoRedoEngine());
  bool otherIn = false;
  unsigned state = seed;
  const auto draw = [&state](unsigned range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  const ZEMUnicodeString title = ZEMUnicodeString::FromUTF8("step");
  for (int action = 0; action < 300; ++action) {
    const unsigned what = draw(12);
    // Three of four actions go through the first engine, the rest through the second; both write
    // to the same history.
    ZEMDiaNoEngine* engine = engines[draw(4) ? 0 : 1].get();
    if (what < 3) {
      data->Add(1 + static_cast<int>(draw(5)));
      // The draw is made only while the second counter is in, so the sequence depends on what the
      // engine answered. A difference in one answer therefore changes everything after it in the
      // log.
      if (otherIn && draw(2)) other->Add(1);
      // One change in four gets no step, so that later undos and redos meet changes left open.
      if (draw(4)) new ZEMUndoRequest(title, title, engine, 1);
    } else if (what < 6) {
      // One undo in six does not keep the redo stack.
      engine->HandleNo(0, draw(6) ? 1 : 0);
    } else if (what < 9) {
      engine->HandleRedo();
    } else if (what < 10) {
      engine->NewTransaction(1);
    } else if (what < 11 && otherIn) {
      // A removal that the engine refuses leaves the flag set, so the flag follows the real state.
      otherIn = !engine->RemoveIUndoTransaction(other.get());
    } else if (what < 11) {
      otherIn = engine->AddIUndoTransaction(other.get(), 0, draw(2)) == 1;
    } else {
      data->Add(1);
    }
    // Notifications are added after the action, behind the participant calls logged during it. The
    // order within each kind is kept, but not the order between the two kinds.
    for (std::string& line : heard->Take()) log.push_back(std::move(line));
    log.push_back("after " + std::to_string(what) + ": current " + std::to_string(Engine::GetCurrentTransaction()) +
                  " of " + std::to_string(Engine::GetTransactionCount()) + " undo " +
                  std::to_string(Engine::GetUndoCount()) + " redo " + std::to_string(Engine::GetRedoStackSize()) +
                  " values " + std::to_string(data->value) + " " + std::to_string(other->value));
  }
  // The per-editor engines end while the global one still exists; afterwards the switch and the
  // limit are set back, as other tests share them.
  for (auto& engine : engines) engine->End();
  Engine::ResetForTests();
  ZEMGlobalUndo = 0;
  ZEMDiaNoEngine::SetCmdUndoMax(10, 0);
  return log;
}

TEST_F(GlobalEngineTest, AnUntracedSessionCallsAndTellsWhatATracedOneDoes) {
  // Untraced, the usual shapes of a step take shorter ways than the traced
  // engine; what participants and listeners see is the same.
  struct Case {
    unsigned seed;
    int limit;
  };
  // With 300 actions the limit 1000 is never reached, the limit 3 purges often, and the limit 0
  // leaves just the newest step.
  for (const Case& c : {Case{1, 1000}, Case{5, 1000}, Case{9, 3}, Case{13, 0}}) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " limit " << c.limit);
    ExpectUntracedAsTraced([&] { return GlobalSession(c.seed, c.limit); });
  }
}

TEST_F(GlobalEngineTest, EmptySendsTwoNotificationsAndNumberingStartsAgain) {
  TwoEngines();
  Change(first, "a", 1);
  Change(second, "b", 1);
  // One step is undone so that both stacks hold something when they are emptied. The two
  // notifications stand for whole stacks; the single steps are not told.
  first->HandleNo(0, 1);
  heard->Take();
  second->Empty();
  EXPECT_EQ(heard->Take(), (Lines{"ZEMDeleteAllUndoNotif", "ZEMDeleteAllRedoNotif"}));
  EXPECT_EQ(Engine::GetUndoCount(), 0);
  EXPECT_EQ(Engine::GetLastRedoRequest(), nullptr);
  EXPECT_EQ(Engine::GetTransactionCount(), 0);
  EXPECT_EQ(Engine::NewTransaction(ZEMUnicodeString::FromUTF8("t"), 0), 1);
}

TEST_F(GlobalEngineTest, UndoAndRedoWithTheirNotifications) {
  TwoEngines();
  // Not redoable (nothing changed): released, its transaction deleted, the
  // redo stack emptied after the undo is over.
  ZEMWeakRef<ZEMUndoRequest> empty(Change(first, "empty", 0));
  // The number is read while the step still exists, as the undo below frees it.
  const int transaction = empty.Get()->GetFirstTransaction();
  Change(first, "kept", 2);
  first->HandleNo(0, 1);
  EXPECT_EQ(Top(Engine::GetLastRedoRequest()), "kept");
  heard->Take();
  first->HandleNo(0, 1);
  EXPECT_FALSE(empty.Get());
  EXPECT_EQ(Engine::GetTransaction(transaction), nullptr);
  EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackUndoNotif empty", "ZEMBeforeUndoNotif", "ZEMAfterUndoNotif",
                                  "ZEMUnstackRedoNotif", "ZEMDeleteAllRedoNotif", "ZEMNewTransactionNotif 0 " +
                                                                                      std::to_string(Engine::GetTransactionCount())}));
  EXPECT_EQ(Engine::GetLastRedoRequest(), nullptr);

  // A change since the undo: the redo stack goes and nothing is redone.
  Change(first, "s", 5);
  first->HandleNo(0, 1);
  EXPECT_EQ(counter->value, 0);
  // The 5 was undone and this 1 was made since. The redo is given up, so the value stays 1,
  // neither 0 nor 6.
  counter->Add(1);
  heard->Take();
  second->HandleRedo();
  Lines lines = heard->Take();
  EXPECT_EQ(lines.front(), "ZEMUnstackRedoNotif");
  EXPECT_EQ(lines[1], "ZEMDeleteAllRedoNotif");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ZEMBeforeRedoNotif"), 0);
  EXPECT_EQ(counter->value, 1);
  EXPECT_EQ(Engine::GetLastRedoRequest(), nullptr);

  // Nothing to undo or redo: nothing sent, no transaction opened.
  Engine::Empty();
  heard->Take();
  // The count is taken after the emptying, so a transaction opened by either call would show.
  const int count = Engine::GetTransactionCount();
  Engine::ExecuteUndo(1, 1);
  Engine::ExecuteRedo();
  EXPECT_EQ(heard->Take(), Lines{});
  EXPECT_EQ(Engine::GetTransactionCount(), count);
}

TEST_F(GlobalEngineTest, AnExceptionOutOfAStepLeavesNoModeStuck) {
  TwoEngines();
  Change(first, "base", 3);
  // This change belongs to the step that will throw; the 3 below it belongs to base.
  counter->Add(5);
  new Throwing(first, "bad");
  heard->Take();
  EXPECT_THROW(Engine::ExecuteUndo(0, 1), std::runtime_error);
  EXPECT_EQ(Engine::GetUndoRedoMode(), Engine::NoUndoRedo);
  // Listeners that saw the undo begin must also see it end, even though an exception left it.
  Lines lines = heard->Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ZEMAfterUndoNotif"), lines.end());
  first->HandleNo(0, 1);
  EXPECT_EQ(counter->value, 0) << "the engine still works";
}

// A plain step's participant fails: a platform error is told and the step
// completes; anything else passes on once the mode is back and the after
// notification sent.
TEST_F(GlobalEngineTest, APlainStepWhoseParticipantFailsIsToldOrPassedOn) {
  struct Case {
    const char* name;
    bool redo;
    FailingCounter::Fault fault;
    // A null box means that the exception has to reach the caller and no message is shown.
    const char* box;
  };
  for (const Case& c : {Case{"undo, platform error", false, FailingCounter::PlatformError, "UndoErrorNfy"},
                        Case{"redo, platform error", true, FailingCounter::PlatformError, "RedoErrorNfy"},
                        Case{"undo, other exception", false, FailingCounter::OtherException, nullptr},
                        Case{"redo, other exception", true, FailingCounter::OtherException, nullptr}}) {
    SCOPED_TRACE(c.name);
    auto failing = ZEMHandle<FailingCounter>::Take(new FailingCounter());
    ZEMHandle<ZEMDiaNoEngine> engine = EngineOver(1, failing.get(), 10);
    heard->Listen(Engine::GetUndoRedoEngine());
    failing->Add(2);
    new ZEMUndoRequest(ZEMUnicodeString::FromUTF8("two"), ZEMUnicodeString::FromUTF8("two"), engine.get(), 1);
    // For a redo the step has to be undone first. This happens before the fault is armed, so only
    // the call under test fails.
    if (c.redo) engine->HandleNo(0, 1);
    (c.redo ? failing->onRedo : failing->onAbort) = c.fault;
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    heard->Take();
    const int count = Engine::GetTransactionCount();
    const auto step = [&] {
      if (c.redo) Engine::ExecuteRedo();
      else Engine::ExecuteUndo(0, 1);
    };
    if (c.box) EXPECT_NO_THROW(step());
    else EXPECT_THROW(step(), std::runtime_error);
    EXPECT_EQ(Engine::GetUndoRedoMode(), Engine::NoUndoRedo);
    // The counter does its work before it fails, so the value is 2 after the redo and 0 after the
    // undo in all four cases.
    EXPECT_EQ(failing->value, c.redo ? 2 : 0) << "the participant's own part is done";
    const Lines lines = heard->Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.redo ? "ZEMAfterRedoNotif" : "ZEMAfterUndoNotif"), lines.end());
    const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
    if (c.box) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].name.str(), c.box);
      // After a platform error the step has changed stacks as if nothing had failed: a redone one
      // is on the undo stack, an undone one on the redo stack.
      EXPECT_EQ(c.redo ? Top(Engine::GetLastUndoRequest()) : Top(Engine::GetLastRedoRequest()), "two");
      EXPECT_EQ(Engine::GetTransactionCount(), count + 1) << "the next transaction opens";
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    engine->End();
  }
}

// The commits of a push's purge reach a participant that empties the
// engine: the request being pushed is not freed under its own stacking;
// refused, it stays with the requests no stack holds, and the engine goes
// on.
TEST_F(GlobalEngineTest, AParticipantEmptyingTheEngineWithinAPushsPurgeLeavesTheRequestAlive) {
  auto emptying = ZEMHandle<EmptyingCounter>::Take(new EmptyingCounter());
  // With limit 1 the second push purges the first step, and the commit this causes is what runs
  // the emptying.
  ZEMHandle<ZEMDiaNoEngine> engine = EngineOver(1, emptying.get(), 1);
  heard->Listen(Engine::GetUndoRedoEngine());
  const auto step = [&] {
    emptying->Add(1);
    return new ZEMUndoRequest(ZEMUnicodeString::FromUTF8("s"), ZEMUnicodeString::FromUTF8("s"), engine.get(), 1);
  };
  step();
  // It is armed only after the first step, so the emptying falls into the purge of the second
  // push.
  emptying->armed = true;
  heard->Take();
  ZEMWeakRef<ZEMUndoRequest> pushed(step());
  ASSERT_TRUE(pushed.Get());
  // -1 is the stack number of a request that no stack holds.
  EXPECT_EQ(pushed.Get()->GetNumInStack(), -1);
  EXPECT_EQ(Engine::GetUndoCount(), 0);
  const Lines lines = heard->Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ZEMStackUndoNotif s"), 0) << "no push told of it";
  step();
  EXPECT_EQ(Engine::GetUndoCount(), 1) << "the engine goes on";
  // The step made after the emptying can be undone like any other, so the refused push left the
  // stack usable.
  engine->HandleNo(0, 1);
  EXPECT_EQ(Engine::GetUndoCount(), 0);
  engine->End();
}

TEST_F(GlobalEngineTest, ExclusiveStepsGoThroughATemporaryCommand) {
  ZEMFrmEditor* editor = frame.NewDocumentEditor("e");
  ZEMFrmContext::GetContext()->SetEditor(editor);
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  engine->AddIUndoTransaction(counter.get(), 0, 0);
  engine->NewTransaction(ZEMUnicodeString::FromUTF8("start"), 0);
  // One turn keeps the redo stack and the other does not. In the second, the undone step is not
  // stacked for redo and is freed.
  for (int keepRedo : {1, 0}) {
    SCOPED_TRACE(keepRedo);
    ZEMWeakRef<ZEMUndoRequest> step(Change(engine, "x", 5, 1));
    // Inside a running analysis the temporary command cannot run yet, so the value is still 5
    // afterwards and the command can be looked at. It runs once the loop does.
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMAfrExecuteUndo(1, static_cast<unsigned char>(keepRedo)); });
    ZEMUndoTempCommand* command = Engine::GetUndoTempCommand();
    ASSERT_NE(command, nullptr) << "kept until it runs";
    EXPECT_EQ(command->GetMode(), 1);
    EXPECT_EQ(counter->value, 5);
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(Engine::GetUndoTempCommand(), nullptr);
    EXPECT_EQ(counter->value, 0);
    EXPECT_EQ(Top(Engine::GetLastRedoRequest()), keepRedo ? "x" : "-");
    EXPECT_EQ(step.Get() != nullptr, keepRedo == 1);
  }
  // Without clean: undone here.
  Change(engine, "y", 2, 1);
  // The first argument 0 undoes an exclusive step directly, so the value is 0 on return and no
  // command is left waiting.
  Engine::ExecuteUndo(0, 1);
  EXPECT_EQ(counter->value, 0);
  EXPECT_EQ(Engine::GetUndoTempCommand(), nullptr);
  // A redo always through a command, never kept.
  ZEMEventLoop::Get().RunAsAnalysis([&] { Engine::ExecuteRedo(); });
  EXPECT_EQ(Engine::GetUndoTempCommand(), nullptr);
  EXPECT_EQ(counter->value, 0);
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(counter->value, 2);
  EXPECT_EQ(Top(Engine::GetLastUndoRequest()), "y");
  // After a redo through a command the step must know its place on the undo stack, the same one
  // the engine finds by searching.
  EXPECT_EQ(Engine::GetLastUndoRequest()->GetNumInStack(), Engine::GetUndoNumber(Engine::GetLastUndoRequest()));
}

TEST_F(GlobalEngineTest, TheLockAsksUnderItsOwnTitleAndIsRefusedDuringAnUndo) {
  frame.Main();
  TwoEngines();
  struct Case {
    int answer;
    long result;
    const char* top;
  };
  // Answer 2 declines: the function returns 1 and the step stays. Answer 1 accepts: it returns 0,
  // the stack is emptied and the engine is locked, which the calls after the loop rely on.
  for (const Case& c : {Case{2, 1, "s"}, Case{1, 0, "-"}}) {
    SCOPED_TRACE(c.answer);
    // The step left by the declined question serves the second case again.
    if (!Engine::GetLastUndoRequest()) Change(first, "s", 1);
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    // The answer is queued before the call, because the question is asked and answered within it.
    ZEMInteractiveApplication::QueueMessageBoxAnswer(c.answer);
    EXPECT_EQ(ZEMAfrLockUndoRedoTransactions(1), c.result);
    const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].name.str(), "lockTransactionsNfy");
    EXPECT_EQ(boxes[0].title.ToUTF8(), "Undo Killer Command");
    EXPECT_EQ(boxes[0].text.ToUTF8(), "Running this command will empty the Undo/Redo stack.");
    EXPECT_EQ(Top(Engine::GetLastUndoRequest()), c.top);
  }
  // The results have opposite senses: here 1 means locked, while 0 is the success of the exported
  // function above.
  EXPECT_EQ(Engine::LockTransactions(1), 1) << "already locked: no question";
  // Command 3 leaves the lock as it is; command 10 takes it away.
  Engine::ManualCommand(3);
  EXPECT_EQ(Engine::IsLocked(), 1);
  Engine::ManualCommand(10);
  EXPECT_EQ(Engine::IsLocked(), 0);

  // During an undo: refused.
  Change(first, "t", 1);
  // 9 is neither answer, so a callback that never ran fails the check too.
  unsigned char during = 9;
  // The callback tries to lock from within the undo, at the notification sent before any change is
  // taken back.
  heard->AddCallback(Engine::GetUndoRedoEngine(), "ZEMBeforeUndoNotif",
                     [&](const char*, void*, ZEMNotification*, void*, int) { during = Engine::LockTransactions(0); });
  Engine::ExecuteUndo(0, 1);
  EXPECT_EQ(during, 0);
  EXPECT_EQ(Engine::IsLocked(), 0);
}

TEST_F(GlobalEngineTest, NotificationsReachTheEngineObjectThenTheCurrentEditor) {
  ZEMFrmEditor* editor = frame.NewDocumentEditor("e");
  ZEMFrmContext::GetContext()->SetEditor(editor);
  Lines order;
  EngineLogHandle listener = EngineLogHandle::Take(new EngineLog());
  // Both callbacks write to the same list, so the list shows which of the two objects is told
  // first.
  listener->AddCallback(Engine::GetUndoRedoEngine(), "ZEMChangeDoTitleNotif",
                        [&](const char*, void*, ZEMNotification*, void*, int) { order.push_back("global"); });
  listener->AddCallback(editor->GetNoEngine(), "ZEMChangeDoTitleNotif",
                        [&](const char*, void*, ZEMNotification*, void*, int) { order.push_back("editor"); });
  editor->GetNoEngine()->ChangeUndoRedoTitle();
  EXPECT_EQ(order, (Lines{"global", "editor"}));
  order.clear();
  // Without a current editor the global engine is the only receiver left.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  Engine::SetAvailability(0);
  Engine::SetAvailability(0);
  EXPECT_EQ(order, Lines{}) << "no title change";
  EXPECT_EQ(Engine::GetAvailability(), 0);
}

TEST_F(GlobalEngineTest, AStepMadeInAnEditorClosedSinceIsUndoneWithoutIt) {
  ZEMFrmEditor* gone = frame.NewDocumentEditor("gone");
  ZEMFrmEditor* stays = frame.NewDocumentEditor("stays");
  ZEMFrmContext::GetContext()->SetEditor(gone);
  ZEMAfrAddIUndoTransaction(counter.get(), 0);
  int number = 0;
  ZEMAfrNewTransaction(ZEMUnicodeString::FromUTF8("t"), 1, number);
  Change(stays->GetNoEngine(), "s", 3);
  ZEMFrmContext::GetContext()->SetEditor(stays);
  Change(stays->GetNoEngine(), "later", 1);
  // The weak reference shows that the editor is really gone before the undos, not just closed on
  // screen.
  ZEMWeakRef<ZEMFrmEditor> closed(gone);
  ZEMCommandDeletion(gone);
  ZEMEventLoop::Get().RunUntilIdle();
  ASSERT_FALSE(closed.Get());
  // The first undo takes back later, worth 1, and the second s, worth 3, made while the closed
  // editor was the current one. Neither may bring that editor back as the current one.
  ZEMAfrExecuteUndo(0, 1);
  ZEMAfrExecuteUndo(0, 1);
  EXPECT_EQ(counter->value, 0);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), stays);
}

}  // namespace
