// The deterministic loop: delayed destruction, idle work, time-outs on the
// manual clock, bounded running, and the application object.
#include <stdexcept>

#include "CommandTestKit.h"
#include "ZEMCleaner.h"

namespace {

// Drives the process-wide event loop step by step and compares what each step appended to a log
// with the exact expected order. A notification sent outside any analysis is analysed at once; one
// sent from inside an analysis waits in the queue for the loop. Probes log what they analyse or
// run an onAnalyse hook that queues more work, and plain callbacks log through a Calls record.
// Within a turn, input events come first, then queued notifications, then idle work if nothing is
// left queued. Time moves only when a test advances the manual clock.
ZEMNotification* Plain() { return new ZEMNotification(nullptr, ZEMNotification::DeleteAfterDispatch); }

// Client data for LogCB. The loop is given only its address, so an instance has to outlive the
// subscription or time-out that uses it.
struct Calls {
  Log* log;
  const char* name;
};

void LogCB(ZEMCommand*, void* data) {
  auto* calls = static_cast<Calls*>(data);
  calls->log->push_back(calls->name);
}

}  // namespace

class EventLoopTest : public CommandTest {
protected:
  // One loop serves the whole process, so its clock carries on from test to test. The time tests
  // therefore measure from a start value and not from zero.
  ZEMEventLoop& loop = ZEMEventLoop::Get();
};

TEST_F(EventLoopTest, DelayedDestructionComesAtTheEndOfTheTurnAfterItsNotifications) {
  Probe* doomed = MakeProbe("doomed");
  watcher.Watch(doomed);
  Probe* host = MakeProbe("host");
  host->quiet = true;
  host->onAnalyse = [&](ZEMCommand*, ZEMNotification*) {
    doomed->RequestDelayedDestruction();
    doomed->RequestDelayedDestruction();  // counts once
    // Sent from inside host's analysis, so it is queued. It is still analysed although destruction
    // was already requested, because the destruction step comes after the notification step.
    doomed->SendNotification(doomed, Plain());
  };
  // No analysis is running here, so host's hook runs inside this call: the request is counted
  // below before any turn has run.
  host->SendNotification(host, Plain());
  EXPECT_FALSE(doomed->IsDestroyed());
  EXPECT_EQ(loop.GetDelayedDestructionCount(), 1);

  loop.RunTurn();
  EXPECT_EQ(log, (Log{"doomed:analyse:ZEMNotification", "doomed:DeleteEvt"}));
  EXPECT_TRUE(doomed->IsDestroyed());
  EXPECT_EQ(loop.GetDelayedDestructionCount(), 0);
}

TEST_F(EventLoopTest, DestructionsRequestedDuringTheDestructionStepGoInTheSameTurn) {
  Probe* first = MakeProbe("first");
  Probe* second = MakeProbe("second");
  watcher.Watch(first);
  // The callback fires while the destruction step is already working, so second joins the list in
  // mid-step. A step that took a copy of the list at its start would leave second for the next
  // turn.
  watcher.AddCallback(first, ZEMCommand::Delete(), ZEMCallbackFunction([&](const char*, void*, ZEMNotification*, void*, int) {
                        second->RequestDelayedDestruction();
                      }));
  first->RequestDelayedDestruction();
  loop.RunTurn();
  EXPECT_TRUE(second->IsDestroyed());
}

TEST_F(EventLoopTest, ImmediateDeletionCancelsADelayedOne) {
  auto* doomed = new Probe(log, "doomed");
  doomed->RequestDelayedDestruction();
  // Deleting must also drop the pending entry, or the turn below would reach a freed object. The
  // single destructor line in the log shows it went only once.
  ZEMCommandDeletion(doomed);
  EXPECT_EQ(loop.GetDelayedDestructionCount(), 0);
  loop.RunTurn();  // nothing left to touch
  EXPECT_EQ(log, (Log{"doomed:destructor"}));
}

TEST_F(EventLoopTest, IdleKindOneRunsOnceAtTheNextTurnKindTwoEveryIdleCycle) {
  auto* app = Make<ZEMApplication>("app");
  Probe* owner = MakeProbe("owner");
  Calls once{&log, "once"}, idle{&log, "idle"};
  EXPECT_GT(app->Subscribe(1, owner, &once, LogCB), 0);
  EXPECT_GT(app->Subscribe(2, owner, &idle, LogCB), 0);
  // A refused subscription answers 0: kind 3 is not accepted, nor is a null callback.
  EXPECT_EQ(app->Subscribe(3, owner, &idle, LogCB), 0);
  EXPECT_EQ(app->Subscribe(2, owner, &idle, nullptr), 0);

  // The first cycle runs both, the kind 1 entry ahead of the kind 2 one; the next two run only the
  // kind 2 entry, which gives one "once" and three "idle".
  EXPECT_EQ(ZEMApplication::RunIdleCycles(3), 3);
  EXPECT_EQ(log, (Log{"once", "idle", "idle", "idle"}));

  // Removal matches kind, owner and data, and answers how many entries went.
  EXPECT_EQ(app->RemoveSubscribe(2, owner, &idle), 1);
  log.clear();
  ZEMApplication::RunIdleCycles(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventLoopTest, IdleCycleWaitsUntilNothingIsQueued) {
  auto* app = Make<ZEMApplication>("app");
  Probe* host = MakeProbe("host");
  host->quiet = true;
  Calls idle{&log, "idle"};
  app->Subscribe(2, host, &idle, LogCB);
  int echoes = 0;
  host->onAnalyse = [&](ZEMCommand*, ZEMNotification*) {
    log.push_back("notified");
    if (++echoes < 3) host->SendNotification(host, Plain());  // keeps the loop busy two more turns
  };
  // The input event notifies at once; what that analysis queues comes in the
  // same turn's notification step, and what that one queues in the next turn.
  loop.PostInputEvent([&] { host->SendNotification(host, Plain()); });
  loop.RunTurn();
  EXPECT_EQ(log, (Log{"notified", "notified"}));
  // The third analysis makes echoes 3 and sends nothing, so the queue is empty when this turn
  // reaches its idle step and "idle" follows at once.
  loop.RunTurn();
  EXPECT_EQ(log, (Log{"notified", "notified", "notified", "idle"}));
}

TEST_F(EventLoopTest, SubscriptionsAndTimeOutsOfADestroyedCommandGoWithIt) {
  auto* app = Make<ZEMApplication>("app");
  Probe* owner = MakeProbe("owner");
  Calls idle{&log, "idle"}, timer{&log, "timer"};
  app->Subscribe(2, owner, &idle, LogCB);
  app->AddTimeOut(10, owner, &timer, LogCB);
  ZEMCommandDeletion(owner);
  EXPECT_EQ(loop.GetIdleSubscriptionCount(2), 0);
  EXPECT_EQ(loop.GetTimeOutCount(), 0);
  // 100 is past the time-out's 10, and one idle cycle follows, so both callbacks would have run
  // had either entry survived its owner.
  ZEMApplication::AdvanceClock(100);
  ZEMApplication::RunIdleCycles(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventLoopTest, TimeOutsFireOnceOnTheManualClockInDueOrder) {
  auto* app = Make<ZEMApplication>("app");
  Probe* owner = MakeProbe("owner");
  Calls late{&log, "late"}, early{&log, "early"}, removed{&log, "removed"};
  const std::int64_t start = loop.Now();
  // Added as 1000, 200, 500 so that firing in order of addition would show up as a wrong log.
  app->AddTimeOut(1000, owner, &late, LogCB);
  app->AddTimeOut(200, owner, &early, LogCB);
  app->AddTimeOut(500, owner, &removed, LogCB);
  // A time-out is removed by its delay and owner; the second call finds nothing left.
  EXPECT_EQ(app->RemoveTimeOut(500, owner), 1);
  EXPECT_EQ(app->RemoveTimeOut(500, owner), 0);

  // One unit short of 200, and a turn on its own must not fire it. The next advance reaches
  // exactly 200, which is due, and AdvanceClock fires it without a turn.
  ZEMApplication::AdvanceClock(199);
  loop.RunTurn();
  EXPECT_TRUE(log.empty());
  ZEMApplication::AdvanceClock(1);
  EXPECT_EQ(log, (Log{"early"}));
  ZEMApplication::AdvanceClock(5000);
  EXPECT_EQ(log, (Log{"early", "late"}));
  ZEMApplication::AdvanceClock(5000);
  EXPECT_EQ(log.size(), 2u);
  // 199 + 1 + 5000 + 5000 = 10200. A negative advance is ignored, so the clock does not run
  // backwards.
  EXPECT_EQ(loop.Now(), start + 10200);
  ZEMApplication::AdvanceClock(-5);
  EXPECT_EQ(loop.Now(), start + 10200);
}

TEST_F(EventLoopTest, TimeOutSeesTheClockAtItsDueTimeAndMayRearm) {
  auto* app = Make<ZEMApplication>("app");
  struct Rearm {
    ZEMApplication* app;
    std::vector<std::int64_t> seen;
  } rearm{app, {}};
  const std::int64_t start = loop.Now();
  auto tick = [](ZEMCommand* command, void* data) {
    auto* r = static_cast<Rearm*>(data);
    r->seen.push_back(ZEMEventLoop::Get().Now());
    r->app->AddTimeOut(100, command, data, +[](ZEMCommand* c, void* d) {
      auto* rr = static_cast<Rearm*>(d);
      rr->seen.push_back(ZEMEventLoop::Get().Now());
      (void)c;
    });
  };
  app->AddTimeOut(100, app, &rearm, tick);
  // One jump covers both time-outs. The first sees start + 100 and adds another 100 from there,
  // which falls due at start + 200, still within the jump. Were the clock set to its end first,
  // both would read start + 1000.
  ZEMApplication::AdvanceClock(1000);
  EXPECT_EQ(rearm.seen, (std::vector<std::int64_t>{start + 100, start + 200}));
}

TEST_F(EventLoopTest, RunUntilIdleIsBounded) {
  auto* app = Make<ZEMApplication>("app");
  Probe* restless = MakeProbe("restless");
  restless->quiet = true;
  // Each analysis queues the next, so the loop never becomes idle and only the limit ends the run,
  // with false.
  restless->onAnalyse = [&](ZEMCommand*, ZEMNotification*) { restless->SendNotification(restless, Plain()); };
  loop.PostInputEvent([&] { restless->SendNotification(restless, Plain()); });
  EXPECT_FALSE(ZEMApplication::RunUntilIdle(50));
  EXPECT_TRUE(loop.HasPendingWork());

  // The notification still queued is analysed once more and sends nothing, so the same limit is
  // now enough.
  restless->onAnalyse = nullptr;
  EXPECT_TRUE(ZEMApplication::RunUntilIdle(50));
  EXPECT_FALSE(loop.HasPendingWork());

  // Idle work that keeps asking for more is bounded as well.
  Calls idle{&log, "idle"};
  app->Subscribe(2, restless, &idle, +[](ZEMCommand* c, void*) { c->RequestDelayedDestruction(); });
  // The extra reference keeps the object in memory so that IsDestroyed can be asked after its
  // destruction.
  restless->AddRef();
  EXPECT_TRUE(ZEMApplication::RunUntilIdle(50));  // destroyed at the next turn, then quiet
  EXPECT_TRUE(restless->IsDestroyed());
  restless->Release();
}

TEST_F(EventLoopTest, CleanerReleasesAtTheEndOfTheTurn) {
  auto* kept = new ZEMNotification();
  kept->AddRef();
  // The cleaner takes over one reference and gives it up in the turn: the count is 1 from new, 2
  // after AddRef, still 2 here, and 1 after RunTurn. The null is accepted and changes nothing.
  ZEMCleaner::DeleteOnTransactionEnd(kept);
  ZEMCleaner::DeleteOnTransactionEnd(nullptr);
  EXPECT_EQ(kept->GetRefCount(), 2u);
  loop.RunTurn();
  EXPECT_EQ(kept->GetRefCount(), 1u);
  kept->Release();
}

TEST_F(EventLoopTest, ApplicationArgumentsAndMainApplication) {
  EXPECT_EQ(ZEMApplication::MainApplication(), nullptr);
  auto* app = Make<ZEMApplication>("Orvix");
  EXPECT_EQ(ZEMApplication::MainApplication(), app);
  EXPECT_EQ(app->GetStartMode(), ZEMCommandModeBackground);
  const char* argv[] = {"orvix", "-e", "FileOpen", nullptr};
  app->SetArgs(4, argv);
  // The list counts from 1 and takes the given count as it is, so the closing null is a fourth
  // entry that reads as an empty string.
  ASSERT_EQ(app->GetArgs().Size(), 4);
  EXPECT_EQ(app->GetArgs()[1], "orvix");
  EXPECT_EQ(app->GetArgs()[3], "FileOpen");
  EXPECT_EQ(app->GetArgs()[4], "");
  // With no array the count is ignored and the earlier arguments are dropped.
  app->SetArgs(3, nullptr);
  EXPECT_EQ(app->GetArgs().Size(), 0);
  EXPECT_EQ(ZEMApplicationStartMode, 0);
  ZEMCommandDeletion(app);
  EXPECT_EQ(ZEMApplication::MainApplication(), nullptr);
}

TEST_F(EventLoopTest, RunEndsWithDestroyOrWhenNothingCanHappen) {
  auto* app = Make<ZEMApplication>("app");
  struct Count {
    ZEMApplication* app;
    int cycles;
  } count{app, 0};
  app->Subscribe(2, app, &count, +[](ZEMCommand*, void* d) {
    auto* c = static_cast<Count*>(d);
    if (++c->cycles == 3) c->app->Destroy();
  });
  EXPECT_EQ(ZEMApplication::Run(), 0);
  EXPECT_EQ(count.cycles, 3);
  // Run uses up the quit request that ended it; a leftover one would end the next Run at once and
  // hide what that call is meant to show.
  EXPECT_FALSE(loop.IsQuitRequested());

  app->RemoveSubscribe(2, app);
  EXPECT_EQ(ZEMApplication::Run(), 0);  // no work, no idle, no time-out: returns
  // Leaves the shared loop on the manual clock, which the other tests advance by hand.
  loop.UseRealClock(false);
}

namespace {
// The handler is a plain function and cannot capture, so the messages are collected here and
// cleared by the test.
std::vector<std::string> failures;
void RecordFailure(const char* what) { failures.push_back(what ? what : ""); }
void FailingCB(ZEMCommand*, void*) { throw std::runtime_error("idle broke"); }
}  // namespace

// A failure inside what the loop runs stops there: the handler hears of it
// and the loop goes on, with the analysis depth as it was.
TEST_F(EventLoopTest, AFailureInsideTheLoopGoesToTheHandlerAndTheLoopGoesOn) {
  failures.clear();
  loop.SetUnhandledErrorHandler(&RecordFailure);
  // Hides the fixture's log, so the comparison below sees only what the input event wrote.
  Log log;
  loop.PostInputEvent([] { throw std::runtime_error("input broke"); });
  loop.PostInputEvent([&log] { log.push_back("next input"); });
  Probe* idle = MakeProbe("idle");
  loop.Subscribe(1, idle, nullptr, &FailingCB);
  // Runs immediately, so its failure is recorded ahead of the input events posted earlier. An int
  // carries no message, hence "unknown failure".
  loop.RunAsAnalysis([] { throw 42; });
  EXPECT_EQ(loop.GetAnalysisDepth(), 0);
  loop.RunTurn();
  EXPECT_EQ(log, Log{"next input"});
  EXPECT_EQ(failures, (std::vector<std::string>{"unknown failure", "input broke", "idle broke"}));
  EXPECT_EQ(loop.GetAnalysisDepth(), 0);
  // The loop outlives this test, so the handler is taken off again.
  loop.SetUnhandledErrorHandler(nullptr);
}
