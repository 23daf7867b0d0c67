// Undo and redo on an editor's engine: the notifications of each step,
// changes made after the last request, errors raised by a step, exclusive
// steps through the temporary command, the lock, the manual codes and the
// hidden stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UndoCounter.h"
#include "UndoTestSupport.h"
#include "ZEMBeforeUndoNotif.h"
#include "ZEMCSO.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMError.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmTransaction.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTrace.h"
#include "ZEMGlobalUndo.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"
#include "ZEMUndoTempCommand.h"

namespace {

using Lines = std::vector<std::string>;

// A step whose undo does what the test asks of it.
class Step : public ZEMUndoRequest {
public:
  // The kinds other than None strike in Undo after the base class has undone the step, so the
  // engine meets them with the undo itself already carried out.
  enum Fault { None, PlatformError, NullError, OtherException, DiesOnRedoStack };
  // The base is built with a last argument of 0 and Init is called in the body, once the exclusive
  // flag is set. Requests created directly in the sessions below pass 1 there and need no such
  // call.
  Step(ZEMDiaNoEngine* engine, const char* title, Fault fault = None, int exclusive = 0)
      : ZEMUndoRequest(ZEMUnicodeString::FromUTF8(title), ZEMUnicodeString::FromUTF8(title), engine, 0),
        fault(fault) {
    SetExclusive(exclusive);
    Init();
  }
  void Undo() override {
    ZEMUndoRequest::Undo();
    switch (fault) {
      case None:
        break;
      case PlatformError: {
        // Thrown as a pointer, so only a handler for a ZEMError pointer matches it. Its name,
        // number and three texts come back one by one in the message box checked by
        // AFailedUndoIsShownAndTheStepCompletes.
        auto* error = new ZEMError(ZEMString("ZEMUndoFailed"), 12, ZEMUnicodeString());
        error->SetNLSParts(ZEMUnicodeString::FromUTF8("undo"), ZEMUnicodeString::FromUTF8("stale"),
                           ZEMUnicodeString::FromUTF8("retry"));
        throw error;
      }
      case NullError:
        // The cast gives the exception the same type as a platform error but with no object behind
        // it, so the engine's handler must cope with null.
        throw static_cast<ZEMError*>(nullptr);
      case OtherException:
        throw std::runtime_error("broken");
      case DiesOnRedoStack:
        // Takes the step off the redo stack and drops the reference while its own Undo is still
        // running. This needs an undo with keepRedo 1, which stacks the step for redo first. The
        // object may be gone afterwards, so nothing below this line may touch a member.
        if (ZEMUndoRequest* taken = GetNoEngine()->RemoveRedo(GetNumInRedoStack())) taken->Release();
        break;
    }
  }
  Fault fault;
};

// Gives "-" for an empty stack, so that expected tops can be written as plain text in the case
// tables.
std::string Top(ZEMUndoRequest* request) { return request ? request->GetUndoTitle().ToUTF8() : "-"; }

// Holds one engine with a single participant, a counter, and a log of the notifications sent. The
// table tests call Restart at the end of a row, since transaction numbers and stacks would
// otherwise carry over into the next one.
class UndoRedoStepTest : public ZEMIsolatedTest {
protected:
  UndoRedoStepTest() {
    ZEMDiaNoEngine::ResetForTests();
    Restart();
  }
  // A new engine over a new counter, at transaction 1.
  void Restart() {
    // The handle is still empty when the constructor calls this. Later calls must end the old
    // engine before its counter and log are replaced.
    if (engine) engine->End();
    counter = ZEMHandle<UndoCounter>::Take(new UndoCounter());
    engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
    engine->AddIUndoTransaction(counter.get(), 0, 0);
    engine->NewTransaction(ZEMUnicodeString::FromUTF8("start"), 0);
    heard = EngineLogHandle::Take(new EngineLog());
    // Listening starts after the first transaction is opened, so that opening never shows up in
    // the log.
    heard->Listen(engine.get());
  }
  ~UndoRedoStepTest() override {
    engine->End();
    // Runs what is still queued after the engine has ended, before the message box records and the
    // engine's settings are reset for the next test.
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    ZEMDiaNoEngine::ResetForTests();
  }
  // A change of delta, then the step that holds it.
  Step* Change(const char* title, int delta, Step::Fault fault = Step::None, int exclusive = 0) {
    // With a delta of 0 the step is made over an unchanged transaction, which is how the "nothing
    // to redo" row gets its step.
    if (delta) counter->Add(delta);
    // The caller gets a plain pointer and owns nothing: the step stays alive through the engine's
    // stacks, so it may dangle once the engine drops it.
    auto* step = new Step(engine.get(), title, fault, exclusive);
    // Throws away what making the step sent, so that a test sees only what its own action causes.
    heard->Take();
    return step;
  }

  ZEMHandle<UndoCounter> counter;
  ZEMHandle<ZEMDiaNoEngine> engine;
  EngineLogHandle heard;
};

// Each row builds "base" and "s" on a fresh engine, undoes "s" and compares the complete list of
// notifications, so an extra, missing or swapped one fails the row.
TEST_F(UndoRedoStepTest, AnUndoSendsItsNotificationsInOrder) {
  struct Case {
    const char* name;
    int delta;
    int keepRedo;
    // Used as a flag: when set, a step "top" is made and undone first, so the redo stack is not
    // empty when "s" is undone.
    int redoWaiting;  // a later step undone before
    int later;        // changed after the last request, without one
    Step::Fault fault;
    Lines expected;
    const char* redoTop;
  };
  // The transaction numbers follow from the steps: the engine starts at 1, "base" leads to 2, "s"
  // to 3, and undoing "s" opens 4. With a later step waiting, "top" leads to 4 and its undo to 5,
  // so undoing "s" opens 6.
  const Case cases[] = {
      {"redoable, kept", 5, 1, 0, 0, Step::None,
       {"ZEMUnstackUndoNotif s", "ZEMStackRedoNotif", "ZEMBeforeUndoNotif", "ZEMAfterUndoNotif",
        "ZEMNewTransactionNotif 0 4", "ZEMChangeStackStatusNotif 1 0 0"},
       "s"},
      {"nothing to redo", 0, 1, 0, 0, Step::None,
       {"ZEMUnstackUndoNotif s", "ZEMBeforeUndoNotif", "ZEMAfterUndoNotif", "ZEMNewTransactionNotif 0 4",
        "ZEMChangeStackStatusNotif 1 0 0"},
       "-"},
      // Not kept, a step with changes drops the steps made after it.
      {"keepRedo 0", 5, 0, 1, 0, Step::None,
       {"ZEMUnstackUndoNotif s", "ZEMBeforeUndoNotif", "ZEMAfterUndoNotif", "ZEMUnstackRedoNotif",
        "ZEMDeleteAllRedoNotif", "ZEMNewTransactionNotif 0 6", "ZEMChangeStackStatusNotif 1 0 0"},
       "-"},
      {"changes after it", 5, 1, 1, 2, Step::None,
       {"ZEMUnstackRedoNotif", "ZEMDeleteAllRedoNotif", "ZEMUnstackUndoNotif s", "ZEMStackRedoNotif",
        "ZEMBeforeUndoNotif", "ZEMAfterUndoNotif", "ZEMNewTransactionNotif 0 6", "ZEMChangeStackStatusNotif 1 0 0"},
       "s"},
      {"changes after it, nothing waiting", 5, 1, 0, 2, Step::None,
       {"ZEMDeleteAllRedoNotif", "ZEMUnstackUndoNotif s", "ZEMStackRedoNotif", "ZEMBeforeUndoNotif",
        "ZEMAfterUndoNotif", "ZEMNewTransactionNotif 0 4", "ZEMChangeStackStatusNotif 1 0 0"},
       "s"},
      {"dies in its undo", 5, 1, 0, 0, Step::DiesOnRedoStack,
       {"ZEMUnstackUndoNotif s", "ZEMStackRedoNotif", "ZEMBeforeUndoNotif", "ZEMUnstackRedoNotif",
        "ZEMAfterUndoNotif", "ZEMNewTransactionNotif 0 4", "ZEMChangeStackStatusNotif 1 0 0"},
       "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Change("base", 3);
    // A weak reference does not keep the step alive, so it can show below whether the engine has
    // let go of it.
    ZEMWeakRef<ZEMUndoRequest> step(Change("s", c.delta, c.fault));
    if (c.redoWaiting) {
      Change("top", 1);
      engine->HandleNo(0, 1);
    }
    // This change belongs to no step, yet the undo of "s" takes it back too. In the "changes after
    // it" row the counter goes 3, 8, 9 with "top", 8 after its undo, 10 here, and 3 after the
    // undo.
    if (c.later) counter->Add(c.later);
    // Drops the notifications of the preparation, among them those of undoing "top".
    heard->Take();
    engine->HandleNo(0, c.keepRedo);
    EXPECT_EQ(heard->Take(), c.expected);
    EXPECT_EQ(counter->value, 3) << "the step and what came after it are undone";
    EXPECT_EQ(Top(engine->GetLastRedoRequest()), c.redoTop);
    EXPECT_EQ(Top(engine->GetLastUndoRequest()), "base");
    // The step lives on exactly when it is the top of the redo stack. A row expecting "-" there
    // also expects it destroyed, including the one that removes itself in its own undo.
    EXPECT_EQ(step.Get() != nullptr, std::string(c.redoTop) == "s") << "a step not kept is let go";
    EXPECT_EQ(engine->GetUndoRedoMode(), ZEMDiaNoEngine::NoUndoRedo);
    Restart();
  }
}

TEST_F(UndoRedoStepTest, ARedoPutsTheStepBackUnlessSomethingChangedSinceTheUndo) {
  struct Case {
    const char* name;
    int later;
    Lines expected;
    int value;
    const char* undoTop;
  };
  // The undo brings the counter from 8 to 3 and opens transaction 4, and the redo request opens 5
  // in both rows. The first ends at 3 + 5 = 8; in the second the loose change of 2 stays and gives
  // 3 + 2 = 5.
  const Case cases[] = {
      {"redo", 0,
       {"ZEMUnstackRedoNotif", "ZEMBeforeRedoNotif", "ZEMStackUndoNotif s", "ZEMAfterRedoNotif",
        "ZEMNewTransactionNotif 0 5"},
       8, "s"},
      // The change since the undo drops the redo stack: nothing to redo.
      {"changed since the undo", 2,
       {"ZEMUnstackRedoNotif", "ZEMDeleteAllRedoNotif", "ZEMNewTransactionNotif 0 5"}, 5, "base"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Change("base", 3);
    ZEMUndoRequest* step = Change("s", 5);
    engine->HandleNo(0, 1);
    if (c.later) counter->Add(c.later);
    heard->Take();
    engine->HandleRedo();
    EXPECT_EQ(heard->Take(), c.expected) << "no stack status after a redo";
    EXPECT_EQ(counter->value, c.value);
    EXPECT_EQ(Top(engine->GetLastUndoRequest()), c.undoTop);
    EXPECT_EQ(Top(engine->GetLastRedoRequest()), "-");
    // The step is looked at only when it was redone. In the other row the redo stack was dropped,
    // and this test holds no reference that would keep the step alive.
    if (!c.later) {
      EXPECT_EQ(step->GetNumInStack(), engine->GetUndoNumber(step));
    }
    Restart();
  }
}

TEST_F(UndoRedoStepTest, NothingToUndoOrRedoChangesNothingAndIsTraced) {
  // The variable must be in place before the trace activation is reset on the next line, so that
  // the engine calls below run with warnings traced.
  ZEMScopedEnv trace("ZEM_TRACE", "AfrWarning");
  ZEMTrace::ResetActivation();
  const int transactions = engine->GetTransactionCount();
  for (bool redo : {false, true}) {
    SCOPED_TRACE(redo ? "redo" : "undo");
    testing::internal::CaptureStdout();
    redo ? engine->HandleRedo() : engine->HandleNo(1, 1);
    // Despite its name, this holds standard output, which is where the warning is looked for.
    const std::string err = testing::internal::GetCapturedStdout();
    EXPECT_NE(err.find(redo ? "  !!! Redo is not allowed" : "  !!! Undo is not allowed"), std::string::npos) << err;
    EXPECT_EQ(heard->Take(), Lines{});
    // The count is compared with the one taken before the loop, so neither the refused undo nor
    // the refused redo may open a transaction.
    EXPECT_EQ(engine->GetTransactionCount(), transactions) << "no transaction opened";
  }
  ZEMTrace::ResetActivation();
}

// An error thrown as a ZEMError pointer does not leave HandleNo. It becomes one message box, and
// the step then goes on through its remaining notifications to the redo stack.
TEST_F(UndoRedoStepTest, AFailedUndoIsShownAndTheStepCompletes) {
  struct Case {
    const char* name;
    Step::Fault fault;
    const char* text;
  };
  const Case cases[] = {
      {"platform error", Step::PlatformError,
       "Error Type = ZEMError\nError Name = ZEMUndoFailed\nError Id = 12\nRequest Message = undo\n"
       "Diagnostic Message = stale\nAdvice Message = retry"},
      {"no error object", Step::NullError, "There is no information linked to this Error."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    Change("s", 5, c.fault);
    engine->HandleNo(0, 1);
    const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
    // Stops the test when there is no box, since the lines below read the first record.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].name.str(), "UndoErrorNfy");
    EXPECT_EQ(boxes[0].title.ToUTF8(), "Undo/Cancel Error");
    EXPECT_EQ(boxes[0].text.ToUTF8(), c.text);
    Lines lines = heard->Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ZEMAfterUndoNotif"), lines.end());
    EXPECT_EQ(engine->GetUndoRedoMode(), ZEMDiaNoEngine::NoUndoRedo);
    // Completed as if it had succeeded: kept for redo.
    EXPECT_EQ(Top(engine->GetLastRedoRequest()), "s");
    Restart();
  }
}

// An exception that is not a ZEMError pointer reaches the caller, but the mode must be reset and
// ZEMAfterUndoNotif sent on the way out. That notification is the last one, so no new transaction
// is announced for the failed step.
TEST_F(UndoRedoStepTest, AnyOtherExceptionResetsTheModeAndPassesOn) {
  Change("base", 3);
  Change("s", 5, Step::OtherException);
  EXPECT_THROW(engine->HandleNo(0, 1), std::runtime_error);
  EXPECT_EQ(engine->GetUndoRedoMode(), ZEMDiaNoEngine::NoUndoRedo);
  EXPECT_EQ(heard->Take().back(), "ZEMAfterUndoNotif");
  // The engine still works.
  engine->HandleNo(0, 1);
  // The counter stood at 3 + 5 = 8 before the failed undo, and after the second one both "base"
  // and "s" are gone from it.
  EXPECT_EQ(counter->value, 0);
}

TEST_F(UndoRedoStepTest, LockManualCodesAndTheHiddenStack) {
  Change("s", 5);
  // The argument 0 locks without a question, while 1 asks first if the engine is not yet locked,
  // as TheLockWarningMayBeDeclined shows. The result 1 means the engine is locked.
  EXPECT_EQ(engine->LockTransactions(0), 1);
  EXPECT_EQ(engine->IsLocked(), 1);
  EXPECT_EQ(Top(engine->GetLastUndoRequest()), "-") << "emptied";
  EXPECT_EQ(engine->LockTransactions(1), 1) << "already locked: no question";
  engine->HandleNo(0, 1);
  engine->UnlockTransactions();
  EXPECT_EQ(engine->IsLocked(), 0);

  struct Case {
    int code;
    int locked;  // before
    int after;
    int emptied;
  };
  // Code -10 locks and 10 unlocks, while 5 leaves the lock as it was. Only locking from the
  // unlocked state empties the stack: the second row repeats -10 on a locked engine and must stay
  // silent.
  const Case cases[] = {{-10, 0, 1, 1}, {-10, 1, 1, 0}, {10, 1, 0, 0}, {5, 0, 0, 0}, {5, 1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Brings the engine into the state the row starts from, using the same codes that are tested.
    if (c.locked) engine->ManualCommand(-10);
    else engine->ManualCommand(10);
    // Gives the unlocked rows a step on the stack, so that a code which empties it has something
    // to drop.
    if (!c.locked) Change("s", 1);
    heard->Take();
    engine->ManualCommand(c.code);
    EXPECT_EQ(engine->IsLocked(), c.after);
    // Emptying is judged by whether anything at all was sent: the rows that leave the stack alone
    // must send nothing.
    EXPECT_EQ(!heard->Take().empty(), c.emptied == 1);
    engine->ManualCommand(10);
  }

  // Nothing while an undo runs.
  engine->SetUndoRedoMode(ZEMDiaNoEngine::UndoRunning);
  // With the mode set by hand to a running undo, the lock is refused with 0 and code -10 has no
  // effect. The mode must be put back afterwards, or the steps below would be made in the middle
  // of an undo.
  EXPECT_EQ(engine->LockTransactions(0), 0);
  engine->ManualCommand(-10);
  EXPECT_EQ(engine->IsLocked(), 0);
  engine->SetUndoRedoMode(ZEMDiaNoEngine::NoUndoRedo);

  // Hiding: the top step is the marker; a destroyed marker hands it on.
  ZEMHandle<ZEMUndoRequest> below(Change("below", 1));
  ZEMUndoRequest* top = Change("top", 1);
  engine->HideUndoStack();
  EXPECT_EQ(engine->GetFirstHiddenUndo(), top);
  EXPECT_EQ(heard->Take(), Lines{"ZEMChangeDoAvailabilityNotif"});
  // RemoveUndo hands the reference over to the caller, and releasing it destroys the marker. The
  // engine must then point at the step beneath instead of keeping a dead one.
  engine->RemoveUndo(engine->GetUndoNumber(top))->Release();
  EXPECT_EQ(engine->GetFirstHiddenUndo(), below.get());
  engine->ShowUndoStack();
  EXPECT_EQ(engine->GetFirstHiddenUndo(), nullptr);
}

TEST_F(UndoRedoStepTest, TitlesAndAvailability) {
  EXPECT_EQ(engine->GetUndoTitle().ToUTF8(), "");
  Change("first", 1);
  Change("second", 1);
  engine->HandleNo(0, 1);
  EXPECT_EQ(engine->GetUndoTitle().ToUTF8(), "first");
  EXPECT_EQ(engine->GetRedoTitle().ToUTF8(), "second");
  heard->Take();
  engine->SetAvailability(1);
  EXPECT_EQ(heard->Take(), Lines{}) << "unchanged";
  engine->SetAvailability(0);
  EXPECT_EQ(heard->Take(), Lines{"ZEMChangeDoAvailabilityNotif"});
  EXPECT_EQ(engine->GetAvailability(), 0);
  engine->ManualCommand(-10);
  // "first" is no longer offered, because locking through code -10 has emptied the stack.
  EXPECT_EQ(engine->GetUndoTitle().ToUTF8(), "") << "locked";
}


// Exclusive steps in a frame, on the current editor's engine.
// One session of steps, changes without a step, undos (keeping the redo
// stack or not), redos and forced openings, drawn from seed; each line of
// the answer is a participant call, a notification or the state after an
// action.
Lines Session(unsigned seed, int limit) {
  Lines log;
  // This setting is static and outlives the engine made below, so the test that runs the sessions
  // has to reset it at the end.
  ZEMDiaNoEngine::SetCmdUndoMax(limit, 0);
  // The counters write straight into log through this pointer, so their calls land there as they
  // happen.
  auto selection = ZEMHandle<LoggedCounter>::Take(new LoggedCounter("s", &log));
  auto data = ZEMHandle<LoggedCounter>::Take(new LoggedCounter("d", &log));
  auto engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
  EngineLogHandle heard = EngineLogHandle::Take(new EngineLog());
  heard->Listen(engine.get());
  engine->AddIUndoTransaction(data.get(), 0, 0);
  engine->AddIUndoTransaction(selection.get(), 0, 1);
  engine->NewTransaction(0);
  unsigned state = seed;
  // A small generator of its own makes a seed give the same actions on every run. The upper 16
  // bits are used because the low bits of such a generator repeat quickly. From seed 1 the first
  // state is 1103527590, shifted 16838, so draw(10) gives 8 and the session opens with a redo on
  // an empty stack.
  const auto draw = [&state](unsigned range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  for (int action = 0; action < 300; ++action) {
    // Three in ten actions are changes, three undos, three redos and one a forced opening. No draw
    // depends on what the engine answers, so two runs from one seed make the same requests even if
    // the engine behaves differently.
    const unsigned what = draw(10);
    if (what < 3) {
      data->Add(1 + static_cast<int>(draw(5)));
      // Two times in three the second participant changes as well, so some steps cover both and
      // some only the first.
      if (draw(3)) selection->Add(1);
      // Three times in four the change gets a step. Otherwise it stays loose and is met by
      // whatever action comes next. The pointer is not kept, since the engine's stack holds the
      // request.
      if (draw(4)) new ZEMUndoRequest(ZEMUnicodeString::FromUTF8("step"), ZEMUnicodeString::FromUTF8("step"), engine.get(), 1);
    } else if (what < 6) {
      // The undone step is kept for redo five times in six.
      engine->HandleNo(0, draw(6) ? 1 : 0);
    } else if (what < 9) {
      engine->HandleRedo();
    } else {
      engine->NewTransaction(1);
    }
    // Notifications are added once the action is over, so in the log they follow the participant
    // calls of that action. The order within each group is checked, but not how calls and
    // notifications interleave.
    for (std::string& line : heard->Take()) log.push_back(std::move(line));
    log.push_back("after " + std::to_string(what) + ": current " + std::to_string(engine->GetCurrentTransaction()) +
                  " undo " + std::to_string(engine->GetUndoNumber()) + " redo " +
                  std::to_string(engine->GetRedoStackSize()) + " values " + std::to_string(data->value) + " " +
                  std::to_string(selection->value));
  }
  engine->End();
  return log;
}

TEST_F(UndoRedoStepTest, AnUntracedSessionCallsAndTellsWhatATracedOneDoes) {
  // Untraced, the common shapes of a step take shorter ways than the
  // traced engine; what participants and listeners see is the same.
  struct Case {
    unsigned seed;
    int limit;
  };
  // A session makes at most one step per action, so its 300 actions stay below a limit of 1000,
  // while 4 and 0 bring the limit into play.
  for (const Case& c : {Case{1, 1000}, Case{7, 1000}, Case{3, 4}, Case{11, 0}}) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " limit " << c.limit);
    ExpectUntracedAsTraced([&] { return Session(c.seed, c.limit); });
  }
  ZEMDiaNoEngine::ResetForTests();
}

// A number that logs every question, and now and then reaches back into
// the engine from within one: a forced opening, an emptied redo stack, a
// step of its own, or a lock held through the call.
class Meddling : public LoggedCounter {
public:
  Meddling(std::vector<std::string>* log, int every) : LoggedCounter("m", log), every(every) {}
  // The answer is worked out and logged before meddling and returned unchanged after it, so the
  // engine gets the state from before the interference. Calls made from within Meddle are logged
  // behind this line.
  int IsEmptyTransaction(int local) override {
    const int empty = LoggedCounter::IsEmptyTransaction(local);
    log->push_back(name + " Empty " + std::to_string(local) + " " + std::to_string(empty));
    Meddle();
    return empty;
  }
  void CommitTransaction(int local) override {
    LoggedCounter::CommitTransaction(local);
    Meddle();
  }
  void AbortTransaction(int local) override {
    LoggedCounter::AbortTransaction(local);
    Meddle();
  }
  void RedoTransaction(int local) override {
    LoggedCounter::RedoTransaction(local);
    Meddle();
  }
  // Null switches the meddling off. The session sets it only after the first transaction is open
  // and clears it before ending the engine, so neither setup nor shutdown is disturbed.
  ZEMDiaNoEngine* engine = nullptr;

private:
  void Meddle() {
    // The tests run in this order so that a zero interval never reaches the modulo, and calls are
    // counted only while meddling is on. Counting comes before acting, so a call that comes back
    // in through the engine meets a new count and does not repeat the same action forever.
    if (!every || !engine || ++calls % every) return;
    // The actions take turns. With an interval of 7, call 7 empties the redo stack, call 14
    // changes the value, call 21 locks and unlocks, and call 28 forces an opening, after which the
    // round starts again.
    switch (calls / every % 4) {
      case 0:
        engine->NewTransaction(1);
        break;
      case 1:
        engine->DeleteAllRedo();
        break;
      case 2:
        // Changes the value in the middle of an engine call, without making a step for it.
        Add(1);
        break;
      default:
        engine->ManualCommand(-10);
        engine->ManualCommand(10);
        break;
    }
  }
  int every;
  int calls = 0;
};

// One participant's session of steps, undos and redos drawn from seed;
// with silent, a second participant that never changes takes part too
// (and the engine goes its general way). The log: the first one's calls
// and questions, the notifications and the state after each action.
Lines OneParticipantSession(unsigned seed, int limit, int meddleEvery, bool silent) {
  Lines log;
  ZEMDiaNoEngine::SetCmdUndoMax(limit, 0);
  auto data = ZEMHandle<Meddling>::Take(new Meddling(&log, meddleEvery));
  // A plain UndoCounter writes nothing to the log, so the logs with and without it can be compared
  // line by line.
  auto quiet = ZEMHandle<UndoCounter>::Take(new UndoCounter());
  auto engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
  EngineLogHandle heard = EngineLogHandle::Take(new EngineLog());
  heard->Listen(engine.get());
  engine->AddIUndoTransaction(data.get(), 0, 0);
  if (silent) engine->AddIUndoTransaction(quiet.get(), 0, 0);
  engine->NewTransaction(0);
  data->engine = engine.get();
  unsigned state = seed;
  const auto draw = [&state](unsigned range) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % range;
  };
  for (int action = 0; action < 400; ++action) {
    const unsigned what = draw(10);
    if (what < 3) {
      // The change and the step are drawn separately, unlike in Session, so a step over an
      // unchanged transaction occurs here as well.
      if (draw(5)) data->Add(1 + static_cast<int>(draw(5)));
      if (draw(4)) new ZEMUndoRequest(ZEMUnicodeString::FromUTF8("step"), ZEMUnicodeString::FromUTF8("step"), engine.get(), 1);
    } else if (what < 6) {
      engine->HandleNo(0, draw(8) ? 1 : 0);
    } else if (what < 9) {
      engine->HandleRedo();
    } else {
      // Forced and unforced openings are equally likely, so an opening over an unchanged
      // transaction is requested in both ways.
      engine->NewTransaction(draw(2) ? 1 : 0);
    }
    for (std::string& line : heard->Take()) log.push_back(std::move(line));
    log.push_back("after " + std::to_string(what) + ": current " + std::to_string(engine->GetCurrentTransaction()) +
                  " of " + std::to_string(engine->GetTransactionCount()) + " undo " +
                  std::to_string(engine->GetUndoNumber()) + " redo " + std::to_string(engine->GetRedoStackSize()) +
                  " value " + std::to_string(data->value));
  }
  // Ends the meddling first, so that nothing reaches back into an engine that is shutting down.
  data->engine = nullptr;
  engine->End();
  return log;
}

TEST_F(UndoRedoStepTest, OneParticipantIsCalledAndToldAsAmongOthers) {
  // Alone, a participant's steps take the engine's shortest way; beside a
  // participant that never changes they take the general one. The first
  // one sees the same calls and questions either way, also when it reaches
  // back into the engine from within them.
  struct Case {
    unsigned seed;
    int limit;
    int meddleEvery;
  };
  // An interval of 0 leaves the participant passive. The other rows interfere at every third to
  // seventh call, with wide and narrow limits, so the steps are disturbed at different places.
  for (const Case& c : {Case{1, 1000, 0}, Case{5, 1000, 0}, Case{9, 3, 0}, Case{2, 1000, 7}, Case{4, 1000, 3},
                        Case{6, 5, 5}, Case{8, 0, 4}}) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " limit " << c.limit << " meddling " << c.meddleEvery);
    const Lines alone = OneParticipantSession(c.seed, c.limit, c.meddleEvery, false);
    const Lines among = OneParticipantSession(c.seed, c.limit, c.meddleEvery, true);
    // Equal lengths are required first, since the loop below reads both logs with the same index.
    ASSERT_EQ(alone.size(), among.size());
    // Stops at the first difference, because the lines after it would mostly differ as a result of
    // it.
    for (std::size_t line = 0; line < alone.size(); ++line) ASSERT_EQ(alone[line], among[line]) << "line " << line;
  }
  ZEMDiaNoEngine::ResetForTests();
}

// A participant that changes the engine's participants while a step
// undoes or redoes its changes.
class Rearranging : public Spy {
public:
  using Spy::Spy;
  // The base class logs the call before the callback runs, so the rearrangement happens inside the
  // engine's own pass over the participants.
  void AbortTransaction(int local) override {
    Spy::AbortTransaction(local);
    if (onStep) onStep();
  }
  void RedoTransaction(int local) override {
    Spy::RedoTransaction(local);
    if (onStep) onStep();
  }
  // Only its first local transaction holds a change.
  int IsEmptyTransaction(int local) override {
    // Called only for what the base class does with the question, and its answer is dropped. The
    // next line decides: local transaction 1 reports a change and the later ones report none, so
    // the step made over the first transaction involves this participant.
    Spy::IsEmptyTransaction(local);
    return local == 1 ? 0 : 1;
  }
  std::function<void()> onStep;
};

class StepParticipantsTest : public EngineTest {
protected:
  // What the transaction opened by the step asked, and of whom.
  Lines Opened() const {
    Lines opened;
    // Keeps the lines in the order the participants were asked, so the comparison covers the order
    // as well as the numbers.
    for (const std::string& line : log)
      if (line.find(" New ") != std::string::npos) opened.push_back(line);
    return opened;
  }
  ZEMHandle<Rearranging> b = ZEMHandle<Rearranging>::Take(new Rearranging("b", &log));
  SpyHandle c = NewSpy("c", &log);
};

TEST_F(StepParticipantsTest, TheTransactionAStepOpensHoldsTheParticipantsOfThatMoment) {
  // The transaction settled before a step is opened again after it: over
  // the participants there are then, whatever the step changed.
  struct Case {
    const char* what;
    bool redo;
    std::function<void()> arrange;
    Lines opened;
    bool bTakesPart;
    bool cTakesPart;
  };
  // The numbers are each participant's own. For a, the start gives 1, the step 2 and its undo 3,
  // and a redo after that gives 4. A participant that joins during the undo starts at 1, and an
  // answer of 0 means it stays out of that transaction.
  const Case cases[] = {
      {"unchanged", false, [] {}, {"a New 3", "b New 3"}, true, false},
      {"one leaves in the undo", false,
       [this] { b->onStep = [this] { engine->RemoveIUndoTransaction(b.get()); }; },
       {"a New 3"}, false, false},
      {"one joins in the undo", false,
       [this] { b->onStep = [this] { engine->AddIUndoTransaction(c.get(), 0, 0); }; },
       {"a New 3", "b New 3", "c New 1"}, true, true},
      {"one declines the next transaction", false, [this] { b->answers = {0}; },
       {"a New 3", "b New 0"}, false, false},
      {"one leaves in the redo", true,
       [this] { b->onStep = [this] { engine->RemoveIUndoTransaction(b.get()); }; },
       {"a New 4"}, false, false},
  };
  // The per-editor engine, then the global one behind it.
  for (const int global : {0, 1})
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (global ? ", global engine" : ""));
    // A fresh engine over a and b, one step stacked.
    engine->End();
    // The old engine is let go before the global one is reset and the flag changed, so the next
    // engine is built entirely under the new setting.
    engine = nullptr;
    ZEMUndoRedoEngine::ResetForTests();
    ZEMGlobalUndo = global;
    engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
    engine->AddIUndoTransaction(a.get(), 0, 0);
    // Participant a is reused from row to row, so its numbering must start again for the expected
    // numbers to hold; b and c are made anew instead.
    a->last = 0;
    b = ZEMHandle<Rearranging>::Take(new Rearranging("b", &log));
    // The loop variable hides the member of the same name, so the member needs this-> here and
    // below.
    this->c = NewSpy("c", &log);
    // Must come after b is replaced, since it writes into the b of that moment.
    c.arrange();
    // The callback and the prepared answers are set aside until the setup is over. Left in place,
    // the answer 0 would be used up by the start transaction, and in the redo row the callback
    // would already fire in the undo that prepares it.
    const std::function<void()> onStep = std::move(b->onStep);
    const std::vector<int> answers = std::exchange(b->answers, {});
    engine->AddIUndoTransaction(b.get(), 0, 0);
    engine->NewTransaction(ZEMUnicodeString::FromUTF8("start"), 0);
    NewRequest(engine.get(), "s");
    // The redo row needs an undone step first, which is why its transaction is number 4 and not 3.
    if (c.redo) engine->HandleNo(0, 1);
    b->onStep = onStep;
    b->answers = answers;
    // Drops the openings of the setup, so that Opened reports only those of the step under test.
    log.clear();
    const int before = engine->GetTransactionCount();
    if (c.redo) engine->HandleRedo();
    else engine->HandleNo(0, 1);
    EXPECT_EQ(Opened(), c.opened);
    const int current = engine->GetCurrentTransaction();
    // Exactly one transaction is opened, even when the participants change halfway through the
    // step.
    EXPECT_EQ(current, before + 1);
    ZEMFrmTransaction* opened = engine->GetTransaction(current);
    ASSERT_NE(opened, nullptr);
    // A local number of 0 means the participant has no part in the transaction.
    EXPECT_NE(opened->GetLocalNumber(a.get()), 0);
    EXPECT_EQ(opened->GetLocalNumber(b.get()) != 0, c.bTakesPart);
    EXPECT_EQ(opened->GetLocalNumber(this->c.get()) != 0, c.cTakesPart);
    b->onStep = nullptr;
    if (!c.bTakesPart) {
      // Nothing the step left behind holds a participant that is gone.
      ZEMSysWeakRef left(b.get());
      b = nullptr;
      EXPECT_FALSE(left.IsAlive());
      // The fixture's b is replaced at once, so the member is not left null.
      b = ZEMHandle<Rearranging>::Take(new Rearranging("b", &log));
    }
    engine->RemoveIUndoTransaction(this->c.get());
  }
  engine->End();
  engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
  ZEMUndoRedoEngine::ResetForTests();
  // The flag is global to the program, so it must be put back for the tests that follow.
  ZEMGlobalUndo = 0;
}

// Exclusive steps need an editor that is current, so here the engine belongs to an editor in a
// test frame instead of being made alone. The selection size is noted at each ZEMBeforeUndoNotif.
class ExclusiveStepTest : public ZEMIsolatedTest {
protected:
  ExclusiveStepTest() {
    ZEMDiaNoEngine::ResetForTests();
    ZEMFrmContext::GetContext()->SetEditor(editor);
    engine->AddIUndoTransaction(counter.get(), 0, 0);
    engine->NewTransaction(ZEMUnicodeString::FromUTF8("start"), 0);
    heard->Listen(engine);
    heard->AddCallback(engine, "ZEMBeforeUndoNotif", [this](const char*, void*, ZEMNotification*, void*, int) {
      selectedAtBefore = editor->GetCSO()->GetSize();
    });
  }
  ~ExclusiveStepTest() override {
    frame.End();
    ZEMDiaNoEngine::ResetForTests();
  }
  std::string LastMessage() const {
    const auto& messages = frame.Envelope()->GetMessages();
    return messages.empty() ? "" : std::to_string(messages.back().type) + " " + messages.back().text.ToUTF8();
  }
  ZEMTestMainFrame frame;
  // The order of these members matters: the editor comes from the frame and the engine from the
  // editor, and both are plain pointers that this fixture does not own.
  ZEMFrmEditor* editor = frame.NewDocumentEditor("e");
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  ZEMHandle<UndoCounter> counter = ZEMHandle<UndoCounter>::Take(new UndoCounter());
  EngineLogHandle heard = EngineLogHandle::Take(new EngineLog());
  ZEMHandle<ZEMBaseUnknown> object = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  // Starts at -1, so that a 0 proves the notification came and found the selection empty.
  int selectedAtBefore = -1;
};

// A request made while an event is analysed is only prepared; the change happens once the event
// loop runs. The test therefore checks the state twice, right after the request and again after
// RunUntilIdle.
TEST_F(ExclusiveStepTest, ACleanUndoRunsAsATemporaryCommandAndARedoAlways) {
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  for (int keepRedo : {1, 0}) {
    SCOPED_TRACE(keepRedo);
    counter->Add(5);
    ZEMWeakRef<ZEMUndoRequest> step(new Step(engine, "s", Step::None, 1));
    // Something has to be selected, or finding the selection empty before the undo would prove
    // nothing.
    editor->GetCSO()->AddElement(object.get());
    heard->Take();
    ZEMEventLoop::Get().RunAsAnalysis([&] { engine->HandleNo(1, keepRedo); });
    EXPECT_EQ(heard->Take(), Lines{"ZEMChangeStackStatusNotif 1 0 0"}) << "only the stack status";
    ASSERT_NE(engine->GetUndoTempCommand(), nullptr);
    EXPECT_EQ(engine->GetUndoTempCommand()->GetMode(), 1);
    EXPECT_EQ(Top(engine->GetLastUndoRequest()), "s");
    EXPECT_EQ(counter->value, 5);

    // The temporary command runs here: the counter falls from 5 to 0 and the command is gone
    // afterwards.
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(engine->GetUndoTempCommand(), nullptr);
    EXPECT_EQ(counter->value, 0);
    EXPECT_EQ(LastMessage(), "4 Undo");
    EXPECT_EQ(selectedAtBefore, 0) << "the selection is emptied first";
    Lines lines = heard->Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ZEMAfterUndoNotif"), lines.end());
    EXPECT_EQ(Top(engine->GetLastRedoRequest()), keepRedo ? "s" : "-");
    EXPECT_EQ(step.Get() != nullptr, keepRedo == 1);
  }
  // Not clean: the engine undoes it itself.
  counter->Add(2);
  new Step(engine, "plain", Step::None, 1);
  // The first argument is 0 where the loop passed 1. The counter is back at 0 on the next line
  // without the event loop having run, although the step is exclusive.
  engine->HandleNo(0, 1);
  EXPECT_EQ(counter->value, 0);
  EXPECT_EQ(engine->GetUndoTempCommand(), nullptr);

  // An exclusive redo: nothing at once, not recorded, done when activated.
  heard->Take();
  // Unlike the undo above, the waiting redo cannot be seen through GetUndoTempCommand, and it does
  // not even send a stack status. Only the event loop brings the counter back to 2.
  ZEMEventLoop::Get().RunAsAnalysis([&] { engine->HandleRedo(); });
  EXPECT_EQ(heard->Take(), Lines{});
  EXPECT_EQ(engine->GetUndoTempCommand(), nullptr);
  EXPECT_EQ(counter->value, 0);
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(counter->value, 2);
  EXPECT_EQ(Top(engine->GetLastUndoRequest()), "plain");
  EXPECT_EQ(engine->GetLastUndoRequest()->GetNumInStack(), engine->GetUndoNumber(engine->GetLastUndoRequest()));
  EXPECT_EQ(LastMessage(), "4 Redo");
}

TEST_F(ExclusiveStepTest, TheLockWarningMayBeDeclined) {
  new Step(engine, "s");
  struct Case {
    int answer;
    int result;
    const char* top;
  };
  // The refusal has to come first: it leaves "s" on the stack for the second row, whereas
  // accepting empties it. Answer 2 declines and gives 0, and answer 1 accepts and gives 1.
  for (const Case& c : {Case{2, 0, "s"}, Case{1, 1, "-"}}) {
    SCOPED_TRACE(c.answer);
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    // The answer must be waiting before the lock is requested, because the question is asked
    // within that call.
    ZEMInteractiveApplication::QueueMessageBoxAnswer(c.answer);
    EXPECT_EQ(engine->LockTransactions(1), c.result);
    const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].name.str(), "lockTransactionsNfy");
    EXPECT_EQ(boxes[0].text.ToUTF8(), "Running this command will empty the Undo/Redo stack.");
    EXPECT_EQ(Top(engine->GetLastUndoRequest()), c.top);
  }
  ZEMInteractiveApplication::ClearMessageBoxRecords();
}

}  // namespace
