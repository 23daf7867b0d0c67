// The per-editor undo engine: transactions (reuse, folding, merging,
// ranges), the two stacks, the undo limit with its purge and warning, the
// emptying with its save tracking, the refusals of an ended or locked
// engine, and the limit read from settings and the environment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "UndoTestSupport.h"
#include "ZEMAfrGetEditorFromDocument.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgPushButton.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmTransaction.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMOmbUndoRedoManagementPH1.h"
#include "ZEMSession.h"
#include "ZEMSettingRepository.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTrace.h"
#include "ZEMUndoRequest.h"
#include "ZEMUndoTestDocument.h"

namespace {

using Lines = std::vector<std::string>;

// Only the stack status lines of what was heard.
Lines Statuses(const Lines& lines) {
  Lines statuses;
  // rfind with position 0 tests for a prefix. The name has 25 characters and a space follows, so
  // "ZEMChangeStackStatusNotif 3 1 0" becomes "3 1 0".
  for (const std::string& line : lines)
    if (line.rfind("ZEMChangeStackStatusNotif", 0) == 0) statuses.push_back(line.substr(26));
  return statuses;
}

// A request that the engine may not purge, as a UI-activation step is.
class ActivationStep : public ZEMUndoRequest {
public:
  explicit ActivationStep(ZEMDiaNoEngine* engine)
      : ZEMUndoRequest(ZEMUnicodeString::FromUTF8("step"), ZEMUnicodeString::FromUTF8("step"), engine, 0) {
    // The mark is set before Init(), so it already stands when the step is set up on the engine.
    // That is why 0 is passed to the base here, while TstUndoCommand passes 1 and calls no Init()
    // itself.
    SetPurgeable(0);
    Init();
  }
};

// A request of the undo command family (a kind of "ZEMUndoCommand").
class TstUndoCommand : public ZEMUndoRequest {
  ZEMDeclareClass;

public:
  explicit TstUndoCommand(ZEMDiaNoEngine* engine)
      : ZEMUndoRequest(ZEMUnicodeString::FromUTF8("cmd"), ZEMUnicodeString::FromUTF8("cmd"), engine, 1) {}
};
// Declares a chain of three: TstUndoCommand, then ZEMUndoCommand, then the meta class of
// ZEMUndoRequest. The middle level has no C++ class here and exists as a declared name, which is
// enough for a kind test by name. The static local builds the chain once.
ZEMMetaClass* TstUndoCommand::MetaObject() {
  static ZEMMetaClass* const meta = ZEMMetaClass::Declare(
      "TstUndoCommand", ZEMMetaClass::Component,
      ZEMMetaClass::Declare("ZEMUndoCommand", ZEMMetaClass::Component, ZEMUndoRequest::MetaObject(),
                            "ApplicationFrame", sizeof(ZEMUndoRequest)),
      "Tests", sizeof(TstUndoCommand));
  return meta;
}
ZEMImplementClassCommon_(TstUndoCommand);

class DiaNoEngineTest : public EngineTest {
protected:
  // The stack holds the reference to the new request. The plain pointer is good for as long as the
  // step stays on a stack; a test that looks at a step after its purge must keep a handle of its
  // own.
  ZEMUndoRequest* Push(const char* title) { return NewRequest(engine.get(), title); }
  // A fresh engine over a, made after the process switches changed.
  void Remake() {
    engine->End();
    // The limit and macro mode are static, so they are set before this call for the new engine to
    // start from them. The participant and the log belonged to the old engine and have to be
    // attached again.
    engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
    engine->AddIUndoTransaction(a.get(), 0, 0);
    a->last = 0;  // its local numbers follow the engine's again
    heard = EngineLogHandle::Take(new EngineLog());
    heard->Listen(engine.get());
  }
};

TEST_F(DiaNoEngineTest, AnEmptyUnboundTransactionIsUsedAgainUnlessTheOpeningIsForced) {
  EXPECT_EQ(engine->NewTransaction(ZEMUnicodeString::FromUTF8("x"), 0), 1);
  EXPECT_EQ(heard->Take(), (Lines{"ZEMNewTransactionNotif 0 1"}));
  EXPECT_EQ(engine->NewTransaction(0), 1) << "empty and unbound";
  EXPECT_EQ(heard->Take(), Lines{});
  // The spy now reports a change in the current transaction, which is what makes the unforced
  // opening give a new number.
  a->empty = 0;
  EXPECT_EQ(engine->NewTransaction(0), 2) << "it holds a change";
  a->empty = 1;
  // Transaction 2 is empty and unbound again, so an unforced call would answer 2; the forced one
  // goes on to 3. The first figure of the notification is the argument passed, the second the
  // number opened.
  EXPECT_EQ(engine->NewTransaction(1), 3);
  EXPECT_EQ(heard->Take(), (Lines{"ZEMNewTransactionNotif 0 2", "ZEMNewTransactionNotif 1 3"}));

  Push("R");  // binds 3, opens 4
  engine->DisableNewTransaction();
  heard->Take();
  // While openings are disabled even a forced call answers the current number, and neither the
  // count nor the log moves.
  EXPECT_EQ(engine->NewTransaction(1), 4);
  EXPECT_EQ(engine->GetTransactionCount(), 4);
  EXPECT_EQ(heard->Take(), Lines{});
  engine->EnableNewTransaction();
  EXPECT_EQ(engine->NewTransaction(1), 5);

  ZEMHandle<ZEMDiaNoEngine> bare = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
  EXPECT_EQ(bare->NewTransaction(1), 0) << "no participant";
}

TEST_F(DiaNoEngineTest, AbortFoldsTheUnboundTransactionsAboveIntoTheOneUndone) {
  OpenUpTo(1);
  ZEMUndoRequest* first = Push("first");  // 1, opens 2
  // Forced, since 2 is still empty and would be used again. It leaves 2 as an unbound gap between
  // the bound 1 and 3.
  engine->NewTransaction(1);             // 3: 2 stays unbound
  Push("second");                        // 3, opens 4
  ASSERT_EQ(first->GetFirstTransaction(), 1);
  log.clear();
  EXPECT_EQ(engine->AbortTransaction(1), 1);
  // Folding 2 into 1 comes before the abort, so that undoing 1 also takes back what 2 holds. It
  // stops at the bound 3: transaction 4 above it is unbound too, yet no commit of it is logged.
  EXPECT_EQ(log, (Lines{"a Commit 2", "a Abort 1"}));
  EXPECT_EQ(engine->GetTransaction(2), nullptr);
  EXPECT_NE(engine->GetTransaction(3), nullptr) << "bound: not folded";
  EXPECT_EQ(engine->AbortTransaction(1), 0) << "already undone";
  EXPECT_EQ(engine->RedoTransaction(3), 0) << "not undone";
  EXPECT_EQ(engine->RedoTransaction(1), 1);
  EXPECT_EQ(engine->AbortTransaction(2), 0) << "a cleared slot";
}

TEST_F(DiaNoEngineTest, CommitMergesDownwardCommittingDiedOnesOnTheWayAndStopsAtAWaitingOne) {
  OpenUpTo(2);
  ASSERT_EQ(engine->AbortTransaction(2), 1);  // 2 died: undone, unbound
  engine->NewTransaction(1);
  engine->NewTransaction(1);  // 3 and 4
  log.clear();
  engine->CommitTransaction(3, 4, 0);
  // Works from the top down: 4 goes into 3, then the died 2 that lies between is committed, and
  // last 3 goes into 1. Only 1 is left standing.
  EXPECT_EQ(log, (Lines{"a Commit 4", "a Commit 2", "a Commit 3"}));
  for (int n : {2, 3, 4}) EXPECT_EQ(engine->GetTransaction(n), nullptr) << n;
  ASSERT_NE(engine->GetTransaction(1), nullptr);

  // Ranges outside the list change nothing.
  engine->NewTransaction(1);  // 5
  log.clear();
  // With 5 as the last number, the first range starts below 1, the second runs backwards and the
  // third ends past the list.
  for (auto [from, to] : {std::pair{0, 1}, {5, 4}, {5, 6}}) engine->CommitTransaction(from, to, 0);
  EXPECT_EQ(log, Lines{});

  // A step waiting for its redo stops the merge.
  ZEMUndoRequest* waiting = Push("waiting");  // 5, opens 6
  ASSERT_EQ(engine->AbortTransaction(5), 1);  // 6 folded into 5
  // The slot of 6 was cleared by the fold, but its number is not given out again; this opens 7.
  engine->NewTransaction(1);                  // 7
  log.clear();
  // 5 is undone and still bound to its request, so committing it would lose the redo. It stays,
  // and nothing is logged.
  engine->CommitTransaction(5, 5, 0);
  EXPECT_NE(engine->GetTransaction(5), nullptr);
  // The search downwards from 7 meets the waiting 5 and goes no further, although 1 below it is
  // alive. The participant therefore hears the commit of 7 and nothing else.
  engine->CommitTransaction(7, 7, 0);
  EXPECT_EQ(log, (Lines{"a Commit 7"})) << "no alive one below the waiting one: committed for good";
  EXPECT_EQ(waiting->GetFirstTransaction(), 5);
}

TEST_F(DiaNoEngineTest, NumbersOutOfRangeAreTracedAndAnsweredNeutrally) {
  OpenUpTo(2);
  // Leaves slot 2 empty but inside the range, which gives the "NULL transaction" case its number.
  engine->DeleteTransaction(2);
  ZEMScopedEnv trace("ZEM_TRACE", "AfrUndo");
  // The activation is reset after the variable is set, so that the trace setting is worked out
  // again with it.
  ZEMTrace::ResetActivation();
  struct Case {
    const char* name;
    int (ZEMDiaNoEngine::*operation)(int);
    int n;
    // The neutral answer depends on the question: 0 for acting on a transaction or being alive or
    // available, 1 for being empty. A bad number thus looks like a transaction with nothing to
    // undo.
    int expected;
    const char* traced;
  };
  const Case cases[] = {
      {"abort 0", &ZEMDiaNoEngine::AbortTransaction, 0, 0, "AbortTransaction : trans must be upper than 0"},
      {"abort 9", &ZEMDiaNoEngine::AbortTransaction, 9, 0, "AbortTransaction : trans upper than size"},
      {"abort cleared", &ZEMDiaNoEngine::AbortTransaction, 2, 0, "AbortTransaction : NULL transaction"},
      {"redo -1", &ZEMDiaNoEngine::RedoTransaction, -1, 0, "RedoTransaction : trans must be upper than 0"},
      {"alive 9", &ZEMDiaNoEngine::IsAliveTransaction, 9, 0, "IsAliveTransaction : trans upper than size"},
      {"available 0", &ZEMDiaNoEngine::IsAvailableTransaction, 0, 0, "IsAvailableTransaction : trans must be"},
      {"empty 9", &ZEMDiaNoEngine::IsEmptyTransaction, 9, 1, "IsEmptyTransaction : trans upper than size"},
      {"local 0", &ZEMDiaNoEngine::IsEmptyLocalTransaction, 0, 1, "IsEmptyLocalTransaction : trans must be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::internal::CaptureStdout();
    // Each entry names its method by member pointer, so one loop covers the six operations. The
    // trace is written to standard output, which is captured around this single call.
    const int answer = (engine.get()->*c.operation)(c.n);
    const std::string err = testing::internal::GetCapturedStdout();
    EXPECT_EQ(answer, c.expected);
    EXPECT_NE(err.find(c.traced), std::string::npos) << err;
  }
  ZEMTrace::ResetActivation();
}

TEST_F(DiaNoEngineTest, AnEndedOrLockedEngineAnswersItsNeutralValues) {
  for (const char* state : {"ended", "locked"}) {
    SCOPED_TRACE(state);
    // A null value leaves the variable unset for the "ended" round. It has to be in place before
    // Remake(), because the new engine takes its locked state from it.
    ZEMScopedEnv noTrans("ZEMNoTrans", std::string(state) == "locked" ? "1" : nullptr);
    Remake();
    OpenUpTo(1);
    if (std::string(state) == "ended") {
      // Gives the ended engine a step at position 0, so that the null answer of RemoveUndo(0)
      // further down does not come from a stack that was empty all along.
      ZEMUndoRequest* kept = Push("kept");
      ASSERT_EQ(engine->GetUndoNumber(kept), 0);
      engine->End();
    }
    // The two states are distinct: an ended engine refuses the same calls but does not count as
    // locked.
    EXPECT_EQ(engine->IsLocked(), std::string(state) == "locked" ? 1 : 0);
    auto* request = new ZEMUndoRequest(ZEMUnicodeString(), ZEMUnicodeString(), engine.get(), 0);
    SpyHandle b = NewSpy("b", &log);
    EXPECT_EQ(engine->NewTransaction(1), 0);
    EXPECT_EQ(engine->GetCurrentTransaction(), 0);
    EXPECT_EQ(engine->AbortTransaction(1), 0);
    EXPECT_EQ(engine->IsAliveTransaction(1), 0);
    EXPECT_EQ(engine->IsEmptyTransaction(1), 1);
    // A refused request is not taken over by the engine. The reference from new stays with the
    // test, which releases it at the end of the round.
    EXPECT_EQ(engine->StackUndo(request), -1);
    EXPECT_EQ(engine->StackRedo(request), -1);
    EXPECT_EQ(engine->UnstackUndo(), nullptr);
    EXPECT_EQ(engine->RemoveUndo(0), nullptr);
    EXPECT_EQ(engine->GetUndoNumber(request), -1);
    EXPECT_EQ(engine->AddIUndoTransaction(b.get(), 0, 0), 0);
    EXPECT_EQ(engine->RemoveIUndoTransaction(a.get()), 0);
    request->Release();
  }
}

TEST_F(DiaNoEngineTest, TheLimitIsReachedThenPassedPurgingTheOldestStepsForGood) {
  struct Case {
    int limit;
    // The stack status lines heard at each push.
    std::vector<Lines> statuses;
    // The steps purged at each push.
    std::vector<Lines> purged;
  };
  // With limit 3 the first two pushes are silent, the third reports status 2 (limit reached), and
  // from the fourth on it is 3 with one step purged per push. The second figure turns 1 with the
  // first purge. Limit 0 reports status 4 throughout and otherwise keeps one step, as limit 1
  // does.
  const Case cases[] = {
      {3, {{}, {}, {"2 0 0"}, {"3 1 0"}, {"3 1 0"}}, {{}, {}, {}, {"R1"}, {"R2"}}},
      {1, {{"2 0 0"}, {"3 1 0"}, {"3 1 0"}}, {{}, {"R1"}, {"R2"}}},
      {0, {{"4 0 0"}, {"4 1 0"}, {"4 1 0"}}, {{}, {"R1"}, {"R2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    ZEMDiaNoEngine::SetCmdUndoMax(c.limit, 0);
    Remake();
    EXPECT_EQ(engine->GetStackStatus(), c.limit == 0 ? 4 : 0);
    // Transaction 1 is opened in advance so that step Rk is bound to transaction k; the number is
    // later read back out of the purged title.
    OpenUpTo(1);
    std::vector<ZEMUndoRequest*> pushed;
    for (std::size_t i = 0; i < c.statuses.size(); ++i) {
      SCOPED_TRACE(i + 1);
      log.clear();
      pushed.push_back(Push(("R" + std::to_string(i + 1)).c_str()));
      const Lines lines = heard->Take();
      EXPECT_EQ(Statuses(lines), c.statuses[i]);
      Lines purged;
      // The prefix has 20 characters with its space, so "ZEMUnstackUndoNotif R1" leaves "R1", and
      // dropping the first letter of that gives transaction 1.
      for (const std::string& line : lines)
        if (line.rfind("ZEMUnstackUndoNotif ", 0) == 0) purged.push_back(line.substr(20));
      EXPECT_EQ(purged, c.purged[i]);
      if (!purged.empty()) {
        // The purged step's transaction is committed for good (Rk held k).
        const int t = std::stoi(purged[0].substr(1));
        EXPECT_EQ(engine->GetTransaction(t), nullptr);
        EXPECT_NE(std::find(log.begin(), log.end(), "a Commit " + std::to_string(t)), log.end());
      }
      // For limit 3 the count runs 1, 2, 3, 3, 3. For limit 0 it stays at 1, since the newest step
      // is kept even then.
      EXPECT_EQ(engine->GetUndoNumber(), std::min<int>(static_cast<int>(i) + 1, std::max(c.limit, 1)));
    }
    if (c.limit == 0) {
      // Of the pointers collected, only the last still has a step on the stack here; the earlier
      // ones must not be followed.
      EXPECT_EQ(engine->GetUndoByNum(0), pushed.back()) << "alone in slot 0";
      EXPECT_EQ(pushed.back()->GetNumInStack(), 0);
    }
    EXPECT_EQ(engine->GetStepRemoved(), 1);
  }
}

TEST_F(DiaNoEngineTest, InfiniteAndMacroModesStackWithoutPurgingUntilTheSizeIsChecked) {
  for (const char* mode : {"infinite", "macro"}) {
    SCOPED_TRACE(mode);
    ZEMDiaNoEngine::SetCmdUndoMax(2, 0);
    Remake();
    const bool infinite = std::string(mode) == "infinite";
    // The infinite stack is a state of this engine, whereas macro mode is static and reaches
    // beyond it. Both are switched off again below, before the size is checked.
    if (infinite) engine->EnableInfiniteStack();
    else ZEMDiaNoEngine::setMacroMode(1);
    for (const char* title : {"R1", "R2", "R3", "R4"}) Push(title);
    EXPECT_EQ(Statuses(heard->Take()), Lines{});
    EXPECT_EQ(engine->GetUndoNumber(), 4);
    if (infinite) engine->DisableInfiniteStack();
    else ZEMDiaNoEngine::setMacroMode(0);
    // Four steps against a limit of 2: the two oldest go in one pass, followed by a single status
    // line instead of one per step.
    engine->CheckStackSize();
    EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackUndoNotif R1", "ZEMUnstackUndoNotif R2", "ZEMChangeStackStatusNotif 3 1 0"}));
    EXPECT_EQ(engine->GetUndoNumber(), 2);
  }
}

TEST_F(DiaNoEngineTest, AStepThatMayNotBePurgedNoLongerDefeatsTheLimit) {
  for (const char* low : {"UI-activation step", "hidden marker"}) {
    SCOPED_TRACE(low);
    ZEMDiaNoEngine::SetCmdUndoMax(3, 0);
    Remake();
    ZEMUndoRequest* kept;
    if (std::string(low) == "hidden marker") {
      kept = Push("marker");
      // Hiding the stack turns the step pushed just before into the marker, which the purge then
      // passes over.
      engine->HideUndoStack();
    } else {
      kept = new ActivationStep(engine.get());
    }
    for (const char* title : {"R1", "R2", "R3", "R4", "R5"}) Push(title);
    EXPECT_EQ(engine->GetUndoByNum(0), kept);
    // The kept step does not use up a place of the limit. With limit 3 the purge skips slot 0 and
    // takes R1 and R2, leaving 1 + 3 steps.
    EXPECT_EQ(engine->GetUndoNumber(), 4) << "the kept one and the last three";
    EXPECT_EQ(engine->GetStackStatus(), 3);
    std::string left;
    // Purged slots answer null and are skipped, so the text lists the remaining steps from bottom
    // to top.
    for (int slot = 0; slot < engine->GetUndoStackSize(); ++slot)
      if (ZEMUndoRequest* r = engine->GetUndoByNum(slot)) left += r->GetUndoTitle().ToUTF8() + " ";
    EXPECT_EQ(left, kept->GetUndoTitle().ToUTF8() + " R3 R4 R5 ");
  }
}

TEST_F(DiaNoEngineTest, WithLimitZeroEveryDroppedStepIsLetGoAndNoneKeepsAPlace) {
  ZEMDiaNoEngine::SetCmdUndoMax(0, 0);
  Remake();
  // This handle adds a reference of its own, so the marker can still be examined after the stack
  // has dropped it.
  ZEMHandle<ZEMUndoRequest> marker = ZEMHandle<ZEMUndoRequest>(Push("marker"));
  engine->HideUndoStack();
  heard->Take();
  ZEMUndoRequest* last = Push("last");
  // The old step is unstacked and the status sent before the new step is announced. Unlike with
  // limit 3, being a hidden marker does not save it.
  EXPECT_EQ(heard->Take(), (Lines{"ZEMDeleteAllRedoNotif", "ZEMNewTransactionNotif 1 2", "ZEMUnstackUndoNotif marker",
                                  "ZEMChangeStackStatusNotif 4 1 0", "ZEMStackUndoNotif last"}));
  EXPECT_EQ(marker->GetNumInStack(), -1);
  EXPECT_EQ(marker->GetRefCount(), 1u) << "the stack's reference was let go";
  EXPECT_EQ(engine->GetUndoByNum(0), last);
  EXPECT_EQ(engine->GetUndoNumber(), 1);
  // Releases the last reference. The marker stood in slot 0, which now holds another step, so it
  // must no longer carry that position when it goes.
  marker = nullptr;
  EXPECT_EQ(engine->GetUndoByNum(0), last) << "its going takes nothing else";
  EXPECT_EQ(engine->GetUndoNumber(), 1);
}

TEST_F(DiaNoEngineTest, FlushingDropsEveryPurgeableStepAndKeepsTheLimit) {
  ZEMDiaNoEngine::SetCmdUndoMax(5, 0);
  Remake();
  ZEMUndoRequest* marker = Push("marker");
  engine->HideUndoStack();
  for (const char* title : {"R1", "R2"}) Push(title);
  heard->Take();
  // Two steps are well within the limit of 5 and still go; only the marker remains. The status
  // reported is 4, the value otherwise seen with limit 0, yet the limit reads 5 again afterwards.
  engine->FlushPurgeableUndoRequests();
  EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackUndoNotif R1", "ZEMUnstackUndoNotif R2", "ZEMChangeStackStatusNotif 4 1 0"}));
  EXPECT_EQ(engine->GetLastUndoRequest(), marker);
  EXPECT_EQ(ZEMDiaNoEngine::GetCmdUndoMax(), 5);
}

TEST_F(DiaNoEngineTest, ALongSessionKeepsEveryRequestInItsPlace) {
  ZEMDiaNoEngine::SetCmdUndoMax(3, 0);
  Remake();
  std::vector<ZEMUndoRequest*> pushed;
  for (int i = 0; i < 1000; ++i) pushed.push_back(Push("R"));
  EXPECT_EQ(engine->GetUndoNumber(), 3);
  // The size counts slots up to the highest one used, empty ones included, while GetUndoNumber()
  // without an argument counts the steps present.
  EXPECT_EQ(engine->GetUndoStackSize(), 1000) << "purged slots stay empty below the kept ones";
  for (int slot = 997; slot < 1000; ++slot) {
    EXPECT_EQ(engine->GetUndoByNum(slot), pushed[static_cast<std::size_t>(slot)]) << slot;
    EXPECT_EQ(pushed[static_cast<std::size_t>(slot)]->GetNumInStack(), slot);
  }
  for (int slot : {0, 500, 996, 1000}) EXPECT_EQ(engine->GetUndoByNum(slot), nullptr) << slot;
  EXPECT_EQ(engine->GetPenultimateUndoRequest(), pushed[998]);
  // Given a request, GetUndoNumber answers its slot, not a count, and -1 when the request is not
  // on the stack.
  EXPECT_EQ(engine->GetUndoNumber(pushed[997]), 997);
  EXPECT_EQ(engine->GetUndoNumber(pushed[996]), -1);
}

// Positions as a plain array from slot 0 gives them, whatever the engine
// keeps of the empty bottom: pushes, purges, removals and unstacking.
TEST_F(DiaNoEngineTest, PositionsFollowTheSlotsOfThePlainArray) {
  struct Case {
    const char* name;
    int limit;
    int pushes;
    int removeAt;  // -1: none
    int unstack;
    int expectedSize;
    int nextPosition;
  };
  // With limit 5 and 250 pushes, slots 245 to 249 are filled. Five unstackings leave size 245, and
  // the next step gets position 245. A sixth finds no step and brings the size to 0, so positions
  // start again at 0. Removing the only step left, at 249 with limit 1, also gives 0, whereas an
  // emptied bottom slot under filled ones changes no position.
  const Case cases[] = {
      {"below the first array", 1000, 50, -1, 0, 50, 50},
      {"past several doublings", 100000, 1000, -1, 0, 1000, 1000},
      {"the bottom removed", 100000, 300, 0, 0, 300, 300},
      {"unstacked down to the purged ones", 5, 250, -1, 5, 245, 245},
      {"purged, then everything unstacked", 5, 250, -1, 6, 0, 0},
      {"the top removed over purged slots", 1, 250, 249, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMDiaNoEngine::SetCmdUndoMax(c.limit, 0);
    Remake();
    std::vector<ZEMUndoRequest*> pushed;
    for (int i = 0; i < c.pushes; ++i) pushed.push_back(Push("R"));
    if (c.removeAt >= 0) {
      ZEMUndoRequest* removed = engine->RemoveUndo(c.removeAt);
      ASSERT_EQ(removed, pushed[static_cast<std::size_t>(c.removeAt)]);
      // RemoveUndo hands the stack's reference to the caller and leaves the stored position to be
      // reset by it.
      removed->ResetNumInStack();
      removed->Release();
    }
    // The case with six unstackings gets null from the last one, as only five steps were left.
    for (int i = 0; i < c.unstack; ++i)
      if (ZEMUndoRequest* top = engine->UnstackUndo()) top->Release();
    EXPECT_EQ(engine->GetUndoStackSize(), c.expectedSize);
    for (int slot = 0; slot < engine->GetUndoStackSize(); ++slot)
      if (ZEMUndoRequest* r = engine->GetUndoByNum(slot)) {
        ASSERT_EQ(r, pushed[static_cast<std::size_t>(slot)]) << slot;
        ASSERT_EQ(r->GetNumInStack(), slot);
      }
    ZEMUndoRequest* next = Push("next");
    EXPECT_EQ(next->GetNumInStack(), c.nextPosition);
    EXPECT_EQ(engine->GetLastUndoRequest(), next);
  }
  // The limit is static and outlasts the engine, so the last small value is replaced.
  ZEMDiaNoEngine::SetCmdUndoMax(10, 0);
}

TEST_F(DiaNoEngineTest, StackPositionsRemovalsAndUnstackingPastEmptySlots) {
  ZEMUndoRequest* r0 = Push("r0");
  ZEMUndoRequest* r1 = Push("r1");
  ZEMUndoRequest* r2 = Push("r2");
  EXPECT_EQ((std::vector<int>{r0->GetNumInStack(), r1->GetNumInStack(), r2->GetNumInStack()}),
            (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(engine->GetPenultimateUndoRequest(), r1);
  heard->Take();
  EXPECT_EQ(engine->RemoveUndo(1), r1);
  // The caller clears the position here. After UnstackUndo this is not needed: r0 reads -1 below
  // without any reset.
  r1->ResetNumInStack();
  r1->Release();
  EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackUndoNotif r1"}));
  // Position 1 has just been emptied, 3 is past the top and -1 is below the bottom. None of them
  // sends a notification.
  for (int position : {1, 3, -1}) EXPECT_EQ(engine->RemoveUndo(position), nullptr) << position;
  EXPECT_EQ(heard->Take(), Lines{});
  EXPECT_EQ(engine->GetUndoByNum(1), nullptr);
  EXPECT_EQ(engine->GetUndoByNum(7), nullptr);
  EXPECT_EQ(engine->GetUndoNumber(), 2);
  EXPECT_EQ(engine->GetUndoStackSize(), 3);
  EXPECT_EQ(engine->GetPenultimateUndoRequest(), r0) << "past the empty slot";

  ZEMUndoRequest* top = engine->UnstackUndo();
  // Slot 1 is empty, so the second call passes over it and answers r0.
  ZEMUndoRequest* next = engine->UnstackUndo();
  EXPECT_EQ(top, r2);
  EXPECT_EQ(next, r0);
  EXPECT_EQ(engine->UnstackUndo(), nullptr);
  EXPECT_EQ(engine->GetLastUndoRequest(), nullptr);
  EXPECT_EQ(engine->GetPenultimateUndoRequest(), nullptr);
  EXPECT_EQ(r0->GetNumInStack(), -1);

  // Onto the redo stack, as an undo puts them.
  EXPECT_EQ(engine->StackRedo(top), 0);
  // The references obtained from UnstackUndo pass to the redo stack, which is why they are not
  // released here. The step undone first lies lowest, at position 0.
  EXPECT_EQ(engine->StackRedo(next), 1);
  EXPECT_EQ(top->IsInRedoStack(), 1);
  EXPECT_EQ(next->GetNumInRedoStack(), 1);
  EXPECT_EQ(engine->GetRedoNumber(next), 1);
  heard->Take();
  ZEMUndoRequest* removed = engine->RemoveRedo(0);
  EXPECT_EQ(removed, top);
  removed->ResetNumInRedoStack();
  removed->Release();
  // The slot stays empty after the removal and the other step keeps position 1. This second call
  // sends nothing, so one notification is expected in total.
  EXPECT_EQ(engine->RemoveRedo(0), nullptr);
  EXPECT_EQ(engine->GetRedoByNum(0), nullptr);
  EXPECT_EQ(engine->GetLastRedoRequest(), next);
  EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackRedoNotif"}));
}

TEST_F(DiaNoEngineTest, EmptyingTheRedoStackWaitsWhileAnUndoRuns) {
  OpenUpTo(1);
  Push("r1");
  Push("r2");
  engine->StackRedo(engine->UnstackUndo());
  engine->StackRedo(engine->UnstackUndo());
  // Read before the emptying, since the request goes away with it. Slot 0 holds r2, the step
  // unstacked first.
  const int t1 = engine->GetRedoByNum(0)->GetFirstTransaction();
  heard->Take();
  // While an undo is running the call leaves the redo stack and the log as they are; the same call
  // works once the mode is back.
  engine->SetUndoRedoMode(ZEMDiaNoEngine::UndoRunning);
  engine->DeleteAllRedo();
  EXPECT_EQ(heard->Take(), Lines{});
  EXPECT_NE(engine->GetLastRedoRequest(), nullptr);
  engine->SetUndoRedoMode(ZEMDiaNoEngine::NoUndoRedo);
  engine->DeleteAllRedo();
  EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackRedoNotif", "ZEMUnstackRedoNotif", "ZEMDeleteAllRedoNotif"}));
  EXPECT_EQ(engine->GetLastRedoRequest(), nullptr);
  EXPECT_EQ(engine->GetTransaction(t1), nullptr) << "their transactions went with them";
}

TEST_F(DiaNoEngineTest, UndoCommandsLeaveTheStackFromTheTop) {
  ZEMUndoRequest* plain = Push("plain");
  // The constructor puts the command on the stack, which then holds it, so the pointer is not
  // kept.
  new TstUndoCommand(engine.get());
  Push("other");
  new TstUndoCommand(engine.get());
  ASSERT_TRUE(engine->GetLastUndoCommand());
  heard->Take();
  // Picks steps by kind and not by position: "other" lies between the two commands and stays, as
  // does "plain" at the bottom.
  engine->DeleteAllUndoCommand();
  EXPECT_EQ(heard->Take(), (Lines{"ZEMUnstackUndoNotif cmd", "ZEMUnstackUndoNotif cmd"}));
  EXPECT_EQ(engine->GetLastUndoCommand(), nullptr);
  EXPECT_EQ(engine->GetUndoNumber(), 2);
  EXPECT_EQ(engine->GetUndoByNum(0), plain);
}

TEST_F(DiaNoEngineTest, EmptyingSendsThreeNotificationsAndTracksWhetherASaveBegan) {
  struct Case {
    const char* name;
    bool saveFirst;
    const char* status;
  };
  const Case cases[] = {{"no save since the last emptying", false, "ZEMChangeStackStatusNotif 0 1 1"},
                        {"a save began", true, "ZEMChangeStackStatusNotif 0 0 0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMDiaNoEngine::SetCmdUndoMax(2, 0);
    Remake();
    for (const char* title : {"u1", "u2", "u3"}) Push(title);  // a step purged
    // At limit 2 the third push purged u1. Moving u3 across leaves u2 to undo and u3 to redo, so
    // that both stacks have something to lose.
    engine->StackRedo(engine->UnstackUndo());
    ASSERT_EQ(engine->GetStepRemoved(), 1);
    // Told to the session and not to the engine, before the emptying, so that the engine finds a
    // save begun when it empties.
    if (c.saveFirst) ZEMSession::GetPtrSession()->NotifyStartSave(nullptr);
    engine->HideUndoStack();
    ASSERT_NE(engine->GetFirstHiddenUndo(), nullptr);
    const int set = engine->GetCurrentTransactionSet();
    heard->Take();
    engine->Empty();
    // The status goes out before both deletions are announced. The last figure is 1 when no save
    // had begun since the previous emptying; the middle one keeps the mark of the purged step in
    // that case and is cleared otherwise.
    EXPECT_EQ(heard->Take(), (Lines{c.status, "ZEMDeleteAllUndoNotif", "ZEMDeleteAllRedoNotif"}));
    EXPECT_EQ(engine->GetUndoNumber(), 0);
    EXPECT_EQ(engine->GetFirstHiddenUndo(), nullptr);
    EXPECT_EQ(engine->GetLastRedoRequest(), nullptr);
    EXPECT_EQ(engine->GetTransactionCount(), 0);
    // Transaction numbers repeat after an emptying, so the set number is raised by one to tell the
    // old from the new.
    EXPECT_EQ(engine->GetCurrentTransactionSet(), set + 1);
    EXPECT_EQ(engine->NewTransaction(1), 1) << "numbering starts again";
  }
}

class DiaNoEngineSettingsTest : public EngineTest {};

TEST_F(DiaNoEngineSettingsTest, TheLimitComesFromSettingsOnceThenFromAWholeNumberInTheEnvironment) {
  struct Case {
    const char* stored;  // "UndoMax" in "GeneralPCS", null for none
    const char* environment;
    int expected;
  };
  // A valid environment value wins over the stored one, and 0 is valid. "junk" falls back to the
  // stored 4; "7x", "-3" and the value too large for an int fall back to 10, the default when
  // nothing is stored. A negative stored value is also replaced by 10.
  const Case cases[] = {
      {nullptr, nullptr, 10}, {"4", nullptr, 4},     {"4", "6", 6},         {nullptr, "0", 0},
      {"4", "junk", 4},       {nullptr, "7x", 10},   {nullptr, "-3", 10},   {nullptr, "99999999999", 10},
      {nullptr, "", 10},      {"-2", nullptr, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "-") + " / " + (c.environment ? c.environment : "-"));
    ZEMSettingRepository::ResetForTests();
    // Both resets are needed for every case: the repository still has the previous entry, and the
    // limit would not be read a second time.
    ZEMDiaNoEngine::ResetForTests();
    if (c.stored) ZEMSettingRepository::GetRepository("GeneralPCS")->WriteSetting("UndoMax", std::atoi(c.stored));
    ZEMScopedEnv environment("ZEMUndoMax", c.environment);
    // Creating an engine is what reads the limit, so the setting and the variable are in place
    // before it.
    ZEMHandle<ZEMDiaNoEngine> made = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
    EXPECT_EQ(ZEMDiaNoEngine::GetCmdUndoMax(), c.expected);
    EXPECT_EQ(made->GetStackStatus(), c.expected == 0 ? 4 : 0);
  }
  // Read once per process; the warning switch at every engine.
  ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("GeneralPCS");
  settings->WriteSetting("UndoMax", 8);
  settings->WriteSetting("StackFullWarning", 2);
  ZEMHandle<ZEMDiaNoEngine> again = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
  EXPECT_EQ(ZEMDiaNoEngine::GetCmdUndoMax(), 10);
  EXPECT_EQ(ZEMDiaNoEngine::GetStackFullWarningRequestedByUser(), 2);
}

// Engines of editors on documents, in a frame with its main window.
class EditorEngineTest : public ZEMIsolatedTest {
protected:
  EditorEngineTest() {
    ZEMDiaNoEngine::ResetForTests();
    OmbUndoManagementPH1()->Reset();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
  }
  ~EditorEngineTest() override {
    // The editors are closed first, while the documents their engines work on are still there.
    // Then the static state is put back for the next test.
    frame.End();
    OmbUndoManagementPH1()->Reset();
    ZEMDiaNoEngine::ResetForTests();
  }
  ZEMFrmEditor* Open(const char* name) {
    // The fixture keeps the document, so documents[i] is the one of the editor opened as number i,
    // counted from 0.
    documents.push_back(ZEMHandle<ZEMUndoTestDocument>::Take(new ZEMUndoTestDocument(name)));
    return frame.NewEditorOf(documents.back().get(), name);
  }
  // Writes each box as name, style, title and text, and clears the records, so a second call
  // reports only newer boxes.
  static Lines Boxes() {
    Lines boxes;
    for (const auto& record : ZEMInteractiveApplication::GetMessageBoxRecords())
      boxes.push_back(record.name.str() + " " + std::to_string(record.style) + " " + record.title.ToUTF8() + ": " +
                      record.text.ToUTF8());
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    return boxes;
  }
  // Declared before the frame and therefore destroyed after it, so that the documents outlive the
  // editors.
  std::vector<ZEMHandle<ZEMUndoTestDocument>> documents;
  ZEMTestMainFrame frame;
};

TEST_F(EditorEngineTest, TheDocumentJoinsAtTheFirstOpeningAndTheDataModelHearsOfIt) {
  ZEMFrmEditor* editor = Open("doc");
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  ASSERT_EQ(engine->GetIUndoTransactionList()->Size(), 2) << "selection and journal";
  EXPECT_EQ(OmbUndoManagementPH1()->Registrations(), Lines{});
  // The first opening adds the document and registers it with the data model. It joins in time to
  // hear "New 1" as well, and the second opening does not register it again.
  engine->NewTransaction(1);
  engine->NewTransaction(1);
  ZEMUndoTestDocument* document = documents[0].get();
  EXPECT_EQ(engine->GetIUndoTransactionList()->Size(), 3);
  EXPECT_EQ(OmbUndoManagementPH1()->Registrations(), (Lines{ZEMOmbRegistrationLine("Add", document)}));
  EXPECT_EQ(document->Calls(), (Lines{"New 1", "New 2"}));
  // A participant that leaves has its open transactions committed, from the lowest number up, and
  // its registration is withdrawn.
  EXPECT_EQ(engine->RemoveIUndoTransaction(document), 1);
  EXPECT_EQ(OmbUndoManagementPH1()->Registrations(),
            (Lines{ZEMOmbRegistrationLine("Add", document), ZEMOmbRegistrationLine("Remove", document)}));
  EXPECT_EQ(document->Calls(), (Lines{"New 1", "New 2", "Commit 1", "Commit 2"}));

  // The engine of the current editor, and an editor found by its document.
  EXPECT_EQ(ZEMDiaNoEngine::GetNoEngine(), nullptr);
  ZEMFrmContext::GetContext()->SetEditor(editor);
  EXPECT_EQ(ZEMDiaNoEngine::GetNoEngine(), engine);
  // Preset to the editor so that the null expected below shows that a failed search clears the
  // result.
  ZEMFrmEditor* found = editor;
  EXPECT_EQ(ZEMAfrGetEditorFromDocument(nullptr, found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(ZEMAfrGetEditorFromDocument(document, found), 0);
  EXPECT_EQ(found, editor);
  ZEMHandle<ZEMDocument> stranger = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  // Three answers are told apart: E_FAIL for a null document, 1 for a document without an editor
  // and 0 when the editor is found.
  EXPECT_EQ(ZEMAfrGetEditorFromDocument(stranger.get(), found), 1);
  EXPECT_EQ(found, nullptr);
}

TEST_F(EditorEngineTest, TheStackFullWarningShowsOnceWhenTheLimitIsReached) {
  // The longer text is used while the whole work since the last save can still be undone. After an
  // emptying without a save this no longer holds, and the shorter one appears.
  const std::string first =
      "Undo limit reached.\nLast chance to withdraw the entire modifications since the last save for this "
      "window!\nTo avoid losing Undo possibilities, either save the data or increase the Undo limit.";
  const std::string second =
      "Undo limit reached.\nTo avoid losing Undo possibilities, either save the data or increase the Undo limit.";
  struct Case {
    int requested;
    bool emptiedFirst;
    std::string expected;
  };
  const Case cases[] = {
      {0, false, ""},
      {1, false, "warnStackFullNfy 33570816 Undo/Redo Warning: " + first},
      {2, false, "warnStackFullNfy 134217728 Undo/Redo Warning: " + first},
      {1, true, "warnStackFullNfy 33570816 Undo/Redo Warning: " + second},
  };
  ZEMFrmEditor* editor = Open("doc");
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  ZEMDiaNoEngine::SetCmdUndoMax(2, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.requested) + (c.emptiedFirst ? " emptied" : ""));
    ZEMDiaNoEngine::SetStackFullWarningRequestedByUser(c.requested);
    // The previous round ended with a save and an emptying. Emptying once more with no save in
    // between is what brings out the shorter text.
    if (c.emptiedFirst) engine->Empty();
    // The limit of 2 is reached at R2, which shows the box. R3 and R4 pass it and purge steps, but
    // add no further box.
    for (const char* title : {"R1", "R2", "R3", "R4"}) NewRequest(engine, title);
    EXPECT_EQ(Boxes(), c.expected.empty() ? Lines{} : Lines{c.expected}) << "at the second only";
    // Starting a save before the emptying lets the next round begin as after a save, with its
    // warning due again.
    ZEMSession::GetPtrSession()->NotifyStartSave(documents[0].get());
    engine->Empty();
  }
}

TEST_F(EditorEngineTest, AnIntegrityErrorEmptiesTheEnginesInErrorAndWarnsOncePerError) {
  ZEMFrmEditor* first = Open("first");
  ZEMFrmEditor* second = Open("second");
  ZEMDiaNoEngine* one = first->GetNoEngine();
  ZEMDiaNoEngine* two = second->GetNoEngine();
  NewRequest(one, "A");
  NewRequest(two, "B");
  EngineLogHandle heardTwo = EngineLogHandle::Take(new EngineLog());
  heardTwo->Listen(two);
  // Names the document of the second editor only, so the first engine should keep its step when
  // the error is handled.
  const ZEMListValZEMBaseUnknown_var secondInError = Participants({documents[1].get()});

  OmbUndoManagementPH1()->ScriptError(7, ZEMString("OmbUndoError"), ZEMUnicodeString::FromUTF8("Log lost."),
                                      secondInError);
  const int before = one->GetTransactionCount();
  // The error is noticed when a transaction is opened, whichever engine opens it. This engine
  // carries on with its next number while the other one is emptied.
  EXPECT_EQ(one->NewTransaction(1), before + 1);
  EXPECT_EQ(heardTwo->Take(), (Lines{"ZEMChangeStackStatusNotif 0 0 1", "ZEMDeleteAllUndoNotif", "ZEMDeleteAllRedoNotif"}));
  EXPECT_EQ(two->GetUndoNumber(), 0);
  EXPECT_EQ(one->GetUndoNumber(), 1);
  EXPECT_EQ(Boxes(), (Lines{"flushLogNfy 268451840 Undo/Redo Integrity: Log lost."}));

  // The same error again: no box; another one (of the same rest modulo 32): a box.
  OmbUndoManagementPH1()->ScriptError(7, ZEMString("OmbUndoError"), ZEMUnicodeString(), secondInError);
  one->NewTransaction(1);
  EXPECT_EQ(Boxes(), Lines{});
  // 39 and 7 leave the same rest, 39 - 32 = 7, so a record of shown errors kept by that rest would
  // take this one for already shown. Without a message of its own, the box lists the fields of the
  // error instead.
  OmbUndoManagementPH1()->ScriptError(39, ZEMString("OmbUndoError"), ZEMUnicodeString(), secondInError);
  one->NewTransaction(1);
  EXPECT_EQ(Boxes(), (Lines{"flushLogNfy 268451840 Undo/Redo Integrity: Error Type = ZEMError\nError Name = "
                            "OmbUndoError\nError Id = 39\nRequest Message = \nDiagnostic Message = \nAdvice Message = "}));

  // This engine in error: it starts its numbering again, and a request
  // made meanwhile binds to the new first transaction.
  OmbUndoManagementPH1()->ScriptError(8, ZEMString(), ZEMUnicodeString(), Participants({documents[0].get()}));
  // Making the request opens a transaction, which meets the error and empties this very engine.
  // The request must then be bound to the new number 1 and stand in slot 0, not to the number that
  // was current before.
  ZEMUndoRequest* request = NewRequest(one, "C");
  EXPECT_EQ(request->GetFirstTransaction(), 1);
  EXPECT_EQ(one->GetUndoByNum(0), request);
  EXPECT_EQ(one->GetCurrentTransaction(), 1);
  EXPECT_EQ(Boxes(), Lines{}) << "no error object, no box";
}

TEST_F(EditorEngineTest, TheWarningSwitchesSayHowOftenAnIntegrityErrorIsShown) {
  struct Case {
    const char* name;
    const char* everyTime;
    const char* never;
    std::size_t boxes;
    long long style;
  };
  // The "never" switch wins when both are set. Otherwise the same error 5, raised twice, gives two
  // boxes, where the default shows one per error.
  const Case cases[] = {{"every time", "1", nullptr, 2, 0x10100000}, {"never", "1", "1", 0, 0}};
  ZEMFrmEditor* editor = Open("doc");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMDiaNoEngine::ResetForTests();
    ZEMScopedEnv everyTime("ZEMUndoWarning", c.everyTime);
    ZEMScopedEnv never("ZEMAfrNoUndoWarning", c.never);
    for (int i = 0; i < 2; ++i) {
      // The list is empty, so no engine is named as being in error and only the warning is under
      // test.
      OmbUndoManagementPH1()->ScriptError(5, ZEMString("E"), ZEMUnicodeString::FromUTF8("Broken."),
                                          ZEMListValZEMBaseUnknown_var());
      editor->GetNoEngine()->NewTransaction(1);
    }
    const auto& records = ZEMInteractiveApplication::GetMessageBoxRecords();
    ASSERT_EQ(records.size(), c.boxes);
    for (const auto& record : records) {
      EXPECT_EQ(static_cast<long long>(record.style), c.style);
      // The closing sentence belongs to this mode; the box shown once per error carries the
      // message alone.
      EXPECT_EQ(record.text.ToUTF8(), "Broken.\n\nClick OK to continue.");
    }
    ZEMInteractiveApplication::ClearMessageBoxRecords();
  }
}

}  // namespace

TEST_F(EditorEngineTest, ShowingTheStackSetsTheUndoFlyoutBackToItsFirstButtonWhenAsked) {
  ZEMFrmEditor* editor = Open("doc");
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  frame.Main();
  ZEMDialog* window = frame.Letter()->GetMainWindow();
  ASSERT_NE(window, nullptr);
  auto* standard = new ZEMCmdContainer(ZEMString("Standard"), ZEMCmdAccess::Declared);
  auto* flyout = new ZEMCmdContainer(ZEMString("UndoCont"), ZEMCmdAccess::Declared);
  ASSERT_EQ(standard->AddChild(flyout), S_OK);
  ASSERT_EQ(frame.Letter()->AddChild(standard), S_OK);
  ASSERT_NE(flyout->CreateToolbarRep(window), nullptr);
  auto* box = dynamic_cast<ZEMDlgIconBox*>(flyout->GetRep()->GetDialog());
  ASSERT_NE(box, nullptr);
  // Two buttons give the box the positions 0 and 1. Selecting 1 beforehand makes a return to the
  // first one visible.
  for (const char* name : {"Undo", "UndoHistory"}) new ZEMDlgPushButton(box, ZEMString(name));

  struct Case {
    const char* environment;  // UNDO_AND_SCAN_PROTO_TMC, null for unset
    int shown;
  };
  for (const Case& c : {Case{nullptr, 1}, Case{"1", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.environment ? c.environment : "unset");
    ZEMScopedEnv environment("UNDO_AND_SCAN_PROTO_TMC", c.environment);
    // The switch is read once and kept, so it is forgotten in every round after the variable has
    // been set or removed.
    ZEMDiaNoEngine::ResetForTests();
    box->SetSelect(1, 0);
    engine->HideUndoStack();
    EXPECT_EQ(box->GetSelect(), 1) << "hiding leaves the box alone";
    engine->ShowUndoStack();
    EXPECT_EQ(box->GetSelect(), c.shown);
  }
  // Read once per process: a switch set later changes nothing.
  ZEMDiaNoEngine::ResetForTests();
  // The variable of the loop is gone by now, so this call reads the switch as unset and keeps
  // that. Setting it afterwards has no effect, and the selection stays at 1.
  engine->ShowUndoStack();
  ZEMScopedEnv later("UNDO_AND_SCAN_PROTO_TMC", "1");
  box->SetSelect(1, 0);
  engine->ShowUndoStack();
  EXPECT_EQ(box->GetSelect(), 1);
  // The toolbar representation is taken down before its container is removed from the workshop
  // tree it was added to.
  flyout->DestroyToolbarRep();
  frame.Letter()->RemoveChild(ZEMString("Standard"));
}
