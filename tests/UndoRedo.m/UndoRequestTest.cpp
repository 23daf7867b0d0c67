// Undo requests: their initialisation on an engine, the binding to a
// transaction and the absorption of older requests, what they leave to
// redo, the purge rule, and what their destruction takes with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UndoTestSupport.h"
#include "ZEMCheck.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMFrmTransaction.h"
#include "ZEMStackUndoNotif.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUndoRequest.h"

namespace {

using Lines = std::vector<std::string>;

class UndoRequestTest : public EngineTest {};

TEST_F(UndoRequestTest, InitBindsTheRunningTransactionAndStacksAfterAForcedOpening) {
  // OpenUpTo empties heard on its way out, so the lines taken further down begin with what the
  // request itself causes.
  OpenUpTo(3);
  // What a listener of the stacking sees of the request.
  struct Seen {
    // -2 is a value the request does not report here, since -1 already stands for "not in the
    // stack". If the listener had not run, the checks on seen would fail instead of passing by
    // chance.
    int slot = -2, numInStack = -2, transaction = -2;
  } seen;
  // Has to listen before the request is made, because the stacking is announced while NewRequest
  // is still running. Reading the request afterwards would show only its final state.
  ZEMHandle<ZEMEventSubscriber> listener = ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber());
  listener->AddCallback(engine.get(), "ZEMStackUndoNotif", [&](const char*, void*, ZEMNotification* n, void*, int) {
    ZEMUndoRequest* request = dynamic_cast<ZEMStackUndoNotif*>(n)->request;
    seen = {engine->GetUndoNumber(request), request->GetNumInStack(), request->GetFirstTransaction()};
  });

  ZEMUndoRequest* request = NewRequest(engine.get(), "R");
  // "1 4" reads as forced, number 4: transaction 3 goes to the request and a fresh one is opened
  // for whatever follows, before the stacking is announced.
  EXPECT_EQ(heard->Take(), (Lines{"ZEMDeleteAllRedoNotif", "ZEMNewTransactionNotif 1 4", "ZEMStackUndoNotif R"}))
      << "the redo stack is emptied even when it holds nothing";
  EXPECT_EQ(seen.slot, 0) << "already in its slot";
  EXPECT_EQ(seen.numInStack, -1) << "its own position comes after";
  EXPECT_EQ(seen.transaction, 0) << "and its binding too";
  EXPECT_EQ(request->GetNumInStack(), 0);
  // Bound to 3, which was running when the request was made, and not to 4, which its
  // initialisation opened.
  EXPECT_EQ(request->GetFirstTransaction(), 3);
  EXPECT_EQ(engine->GetTransaction(3)->_busy, 1);
  EXPECT_EQ(engine->GetCurrentTransaction(), 4);
  EXPECT_EQ(engine->GetTransaction(4)->_name.ToUTF8(), "ZEMUndoRequest::Init FORCED");
  EXPECT_EQ(engine->GetUndoNumber(), 1);
}

TEST_F(UndoRequestTest, WithoutEngineARequestIsKeptApartUntilItGoes) {
  // No editor is current: no engine to take.
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    // The first pass builds a request that finds no engine, the second hands one to an engine that
    // has ended. The order matters, as the engine stays ended for the rest of the test.
    if (refused) {
      engine->End();
      // Drops all that was heard up to and including End, so the final check speaks of the refused
      // request alone.
      heard->Take();
    }
    ZEMUndoRequest* request = refused ? NewRequest(engine.get(), "R") : new ZEMUndoRequest(1);
    EXPECT_EQ(request->GetNumInStack(), -1);
    EXPECT_EQ(engine->GetUndoByNum(0), nullptr);
    // Locate answers 0 for an entry that is not in the list.
    EXPECT_NE(ZEMUndoRequest::GetRequestsWithoutEngine().Locate(request), 0);
    request->Release();
    EXPECT_EQ(ZEMUndoRequest::GetRequestsWithoutEngine().Locate(request), 0);
  }
  EXPECT_EQ(heard->Take(), Lines{});
}

TEST_F(UndoRequestTest, UnloadingLetsGoOfTheListsReferenceOnly) {
  ZEMUndoRequest* alone = new ZEMUndoRequest(1);
  ZEMUndoRequest* held = new ZEMUndoRequest(1);
  // The handle adds a reference of its own to the one from creation, which belongs to the list.
  // Unloading takes the count of held from 2 to 1 and that of alone from 1 to 0.
  ZEMHandle<ZEMUndoRequest> holder(held);
  // A weak reference can still be asked once the request is destroyed, when the plain pointer must
  // no longer be used.
  ZEMSysWeakRef aloneGone(alone);
  ZEMUndoRequest::ReleaseRequestsWithoutEngine();
  EXPECT_TRUE(ZEMUndoRequest::GetRequestsWithoutEngine().IsEmpty());
  EXPECT_FALSE(aloneGone.IsAlive());
  EXPECT_EQ(held->GetRefCount(), 1u) << "its other holder keeps it";
}

TEST_F(UndoRequestTest, ANewerRequestBoundDownAbsorbsTheRequestsOfItsSpan) {
  OpenUpTo(3);
  // Each request binds the running transaction and opens the next, so A, B and N get 3, 4 and 5 in
  // slots 0, 1 and 2, and 6 is left running.
  ZEMUndoRequest* a3 = NewRequest(engine.get(), "A");
  ZEMUndoRequest* b4 = NewRequest(engine.get(), "B");
  ZEMUndoRequest* n5 = NewRequest(engine.get(), "N");
  ASSERT_EQ(a3->GetFirstTransaction(), 3);
  ASSERT_EQ(b4->GetFirstTransaction(), 4);
  ASSERT_EQ(n5->GetFirstTransaction(), 5);
  heard->Take();
  log.clear();

  // Pulls the start of N from 5 down to 3. The transactions on the way are merged downwards one at
  // a time, and the requests bound to 4 and 3 leave the stack to become children of N.
  n5->AddTransaction(3);
  EXPECT_EQ(n5->GetFirstTransaction(), 3);
  EXPECT_EQ(engine->GetTransaction(4), nullptr);
  EXPECT_EQ(engine->GetTransaction(5), nullptr);
  EXPECT_EQ(engine->GetTransaction(3)->_busy, 1) << "held by N alone";
  EXPECT_EQ(log, (Lines{"a Commit 5", "a Commit 4"})) << "5 merged into 4, then 4 into 3";
  EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackUndoNotif B", "ZEMUnstackUndoNotif A"}));
  ASSERT_NE(n5->GetUndoList(), nullptr);
  // Newest absorbed first, the same order in which they were unstacked.
  EXPECT_EQ(n5->GetUndoList()->vec(), (std::vector<ZEMUndoRequest*>{b4, a3}));
  for (ZEMUndoRequest* sub : {a3, b4}) {
    EXPECT_EQ(sub->GetUndoParent(), n5);
    // A child answers with the slot of its parent, 2, and no longer with its own former slot 0 or
    // 1.
    EXPECT_EQ(sub->GetNumInStack(), 2);
    EXPECT_EQ(sub->GetFirstTransaction(), 0);
  }
  // Absorption leaves holes: N keeps slot 2 instead of sliding down, and the count below is of
  // requests, not of slots.
  EXPECT_EQ(engine->GetUndoByNum(0), nullptr);
  EXPECT_EQ(engine->GetUndoByNum(1), nullptr);
  EXPECT_EQ(engine->GetUndoByNum(2), n5);
  EXPECT_EQ(engine->GetUndoNumber(), 1);

  n5->AddTransaction(4);
  EXPECT_EQ(n5->GetFirstTransaction(), 3) << "never moved up";
}

TEST_F(UndoRequestTest, OnlyATransactionWithChangesLeavesSomethingToRedo) {
  struct Case {
    const char* name;
    int participantEmpty;
    bool unbound;
    const char* macroSwitch;
    const char* title;
    int expected;
  };
  // The third case differs from the second only in the lost binding. The last two show that the
  // switch alone is not enough: the macro title must come with it, and then neither a change nor a
  // binding is needed.
  const Case cases[] = {
      {"no change", 1, false, nullptr, "R", 0},
      {"a change", 0, false, nullptr, "R", 1},
      {"not bound", 0, true, nullptr, "R", 0},
      {"macro step", 1, true, "1", "VB Macro M1", 1},
      {"macro switch, other title", 1, false, "1", "R", 0},
  };
  OpenUpTo(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMScopedEnv macro("UNDO_MACRO_TMC", c.macroSwitch);
    // This is the participant's answer to the emptiness question: 1 means nothing changed, 0 means
    // there is something to redo.
    a->empty = c.participantEmpty;
    ZEMUndoRequest* request = NewRequest(engine.get(), c.title);
    // Transaction 0 stands for none, so this takes away the binding made at initialisation.
    if (c.unbound) request->AddTransaction(0);
    EXPECT_EQ(request->RedoRegistered(), c.expected);
  }
}

TEST_F(UndoRequestTest, ARequestNeverInitialisedReportsItsMissingListAndChangesNothing) {
  Lines checks;
  ZEMCheckObserver previous =
      ZEMSetCheckObserver([&](const char* expression, const char*, int) { checks.push_back(expression); });
  // The closing 0 leaves out the initialisation that NewRequest asks for with 1, so there is no
  // list of absorbed requests and no place in a stack.
  auto* request = new ZEMUndoRequest(ZEMUnicodeString(), ZEMUnicodeString(), engine.get(), 0);
  EXPECT_EQ(request->IsPurgeable(), 0);
  request->InStack(3);
  EXPECT_EQ(request->GetNumInStack(), -1);
  request->Undo();
  EXPECT_EQ(checks, (Lines{"_UndoList", "_UndoList", "_UndoList", "_UndoList"}));
  request->Release();
  // The observer writes into the local checks, so the previous one must be back before this test
  // returns.
  ZEMSetCheckObserver(previous);
  EXPECT_EQ(heard->Take(), Lines{}) << "neither stack touched";
}

TEST_F(UndoRequestTest, PurgeableOnlyAboveTheHiddenMarkerUnlessInMacroMode) {
  ZEMUndoRequest* low = NewRequest(engine.get(), "low");
  ZEMUndoRequest* marker = NewRequest(engine.get(), "marker");
  // The marker falls on the topmost request at this moment. What is stacked later lies above it
  // and stays purgeable.
  engine->HideUndoStack();
  ASSERT_EQ(engine->GetFirstHiddenUndo(), marker);
  ZEMUndoRequest* high = NewRequest(engine.get(), "high");
  EXPECT_EQ(low->IsPurgeable(), 0);
  EXPECT_EQ(marker->IsPurgeable(), 0);
  EXPECT_EQ(high->IsPurgeable(), 1);
  ZEMDiaNoEngine::setMacroMode(1);
  EXPECT_EQ(low->IsPurgeable(), 1);
  // Macro mode lifts only the rule of the marker; a request's own refusal still counts.
  high->SetPurgeable(0);
  EXPECT_EQ(high->IsPurgeable(), 0);
  // Must be off again before the last check, or low would be purgeable because of macro mode and
  // not because the stack is shown.
  ZEMDiaNoEngine::setMacroMode(0);
  engine->ShowUndoStack();
  EXPECT_EQ(low->IsPurgeable(), 1);
}

TEST_F(UndoRequestTest, AGoneRequestLeavesItsSlotAndHandsTheMarkerDown) {
  // first then binds 1 and second binds 2, which leaves 3 running. Releasing second frees 2 but
  // does not bring the engine back to it.
  OpenUpTo(1);
  ZEMUndoRequest* first = NewRequest(engine.get(), "first");
  ZEMUndoRequest* second = NewRequest(engine.get(), "second");
  engine->HideUndoStack();
  heard->Take();
  second->Release();  // the stack's reference
  EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackUndoNotif second", "ZEMChangeDoAvailabilityNotif"}));
  EXPECT_EQ(engine->GetUndoByNum(1), nullptr);
  EXPECT_EQ(engine->GetUndoNumber(), 1);
  EXPECT_EQ(engine->GetFirstHiddenUndo(), first);
  EXPECT_EQ(engine->GetCurrentTransaction(), 3) << "the transaction it held is free";
  EXPECT_EQ(engine->GetTransaction(2)->_busy, 0);
}

TEST_F(UndoRequestTest, NewTitlesAreAnnounced) {
  ZEMUndoRequest* request = NewRequest(engine.get(), "old");
  heard->Take();
  // NewRequest uses one text for both titles. Two different ones here would reveal a mix-up of
  // undo and redo.
  request->SetTitle(ZEMUnicodeString::FromUTF8("Undo Pad"), ZEMUnicodeString::FromUTF8("Redo Pad"));
  EXPECT_EQ(request->GetUndoTitle().ToUTF8(), "Undo Pad");
  EXPECT_EQ(request->GetRedoTitle().ToUTF8(), "Redo Pad");
  EXPECT_EQ(heard->Take(), (Lines{"ZEMChangeDoTitleNotif"}));
}

}  // namespace
