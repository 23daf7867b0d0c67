// The one timing rule: a notification a command sends to itself while a
// notification is being analysed waits for the next turn, in order; any other
// is delivered before SendNotification returns.
#include "CommandTestKit.h"
#include "ZEMNotifyCancel.h"

namespace {

ZEMNotification* Plain() { return new ZEMNotification(nullptr, ZEMNotification::DeleteAfterDispatch); }

// Creates a command inside the analysis of a notification it sends itself,
// as the automation starter does.
class Starter : public ZEMCommand {
public:
  explicit Starter(Log& log) : ZEMCommand("StarterCommand"), _log(log) {}
  ZEMCommand* StartCommand() {
    _created = nullptr;
    AddAnalyseNotificationCB(this, "ZEMNotification", ZEMCommandMethodCast(&Starter::StarterCB));
    SendNotification(this, Plain());
    return _created;
  }
  void StarterCB(ZEMCommand*, ZEMNotification*, void*) {
    _log.push_back("StarterCB");
    _created = new ZEMCommand("created");
    _created->RequestDelayedDestruction();
  }

private:
  Log& _log;
  ZEMCommand* _created = nullptr;
};

// Cancels a command one cycle after it is made, or hands over to a second
// stopper (one more cycle) when the command is not active yet.
class Stopper : public ZEMCommand {
public:
  Stopper(Log& log, const char* name, ZEMCommand* target, const bool* targetActive)
      : ZEMCommand(name, ZEMCommandModeBackground), _log(log), _target(target), _targetActive(targetActive) {
    AddAnalyseNotificationCB(this, "ZEMNotification", ZEMCommandMethodCast(&Stopper::ArrivedCB));
    SendNotification(this, Plain());
  }
  void ArrivedCB(ZEMCommand*, ZEMNotification*, void*) {
    _log.push_back(std::string(GetName().ConvertToChar()) + ":arrived");
    RemoveAnalyseNotificationCB(this, "ZEMNotification");
    if (!_targetActive || *_targetActive) {
      if (ZEMCommand* target = _target.Get()) SendNotification(target, new ZEMNotifyCancel);
    } else {
      new Stopper(_log, "CommandStopper2", _target.Get(), nullptr);
    }
    RequestDelayedDestruction();
  }

private:
  Log& _log;
  ZEMWeakRef<ZEMCommand> _target;
  const bool* _targetActive;
};

}  // namespace

class CommandTimingTest : public CommandTest {};

TEST_F(CommandTimingTest, SelfNotificationOutsideAnyAnalysisIsSynchronous) {
  Probe* a = MakeProbe("a");
  EXPECT_EQ(a->SendNotification(a, Plain()), S_OK);
  EXPECT_EQ(log, (Log{"a:analyse:ZEMNotification"}));
}

TEST_F(CommandTimingTest, SelfNotificationsDuringAnAnalysisWaitForTheNextTurnInOrder) {
  Probe* a = MakeProbe("a");
  Probe* b = MakeProbe("b");
  Probe* sender = MakeProbe("sender");
  a->onAnalyse = [&](ZEMCommand* s, ZEMNotification*) {
    if (s != sender) return;
    EXPECT_EQ(a->SendNotification(a, Plain()), S_FALSE);  // self: queued
    EXPECT_EQ(a->SendNotification(b, Plain()), S_OK);     // other: at once
    EXPECT_EQ(b->SendNotification(b, Plain()), S_FALSE);
    log.push_back("end of a's analysis");
  };
  sender->SendNotification(a, Plain());
  EXPECT_EQ(log, (Log{"a:analyse:ZEMNotification", "b:analyse:ZEMNotification", "end of a's analysis"}));
  EXPECT_EQ(ZEMEventLoop::Get().GetQueuedNotificationCount(), 2);

  log.clear();
  EXPECT_EQ(ZEMApplication::RunTurn(), 2);
  EXPECT_EQ(log, (Log{"a:analyse:ZEMNotification", "b:analyse:ZEMNotification"}));
}

TEST_F(CommandTimingTest, StarterCreatesItsCommandBeforeStartCommandReturns) {
  auto* starter = Make<Starter>(log);
  ZEMCommand* created = starter->StartCommand();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(log, (Log{"StarterCB"}));
  EXPECT_EQ(created->GetName(), "created");
}

// Inside an analysis the same starter can only queue its notification: the
// price of the one rule (its command comes one turn later).
TEST_F(CommandTimingTest, StarterInsideAnAnalysisGetsItsCommandOneTurnLater) {
  auto* starter = Make<Starter>(log);
  Probe* host = MakeProbe("host");
  ZEMCommand* created = reinterpret_cast<ZEMCommand*>(1);
  host->onAnalyse = [&](ZEMCommand*, ZEMNotification*) { created = starter->StartCommand(); };
  host->SendNotification(host, Plain());
  EXPECT_EQ(created, nullptr);
  ZEMApplication::RunTurn();
  EXPECT_EQ(log, (Log{"host:analyse:ZEMNotification", "StarterCB"}));
}

// The stopper road as plain commands: made inside an analysis (a button
// press), it cancels one cycle later when the command became active
// meanwhile, two cycles later otherwise.
TEST_F(CommandTimingTest, StopperCancelsOneOrTwoCyclesLater) {
  struct Case {
    bool activeAtFirstCycle;
    int turnsUntilCancel;
  };
  for (const Case c : {Case{true, 1}, Case{false, 2}}) {
    SCOPED_TRACE(c.turnsUntilCancel);
    log.clear();
    Probe* command = MakeProbe("command");
    watcher.Watch(command);
    bool active = false;
    Probe* button = MakeProbe("button");
    button->onAnalyse = [&](ZEMCommand*, ZEMNotification*) { new Stopper(log, "CommandStopper", command, &active); };
    button->SendNotification(button, Plain());
    EXPECT_EQ(log, (Log{"button:analyse:ZEMNotification"}));
    active = c.activeAtFirstCycle;

    int turns = 0;
    while (!command->IsDestroyed() && turns < 5) {
      ZEMApplication::RunTurn();
      ++turns;
    }
    EXPECT_EQ(turns, c.turnsUntilCancel);
    Log expected{"button:analyse:ZEMNotification", "CommandStopper:arrived"};
    if (!c.activeAtFirstCycle) expected.push_back("CommandStopper2:arrived");
    for (const char* line : {"command:Cancel", "command:CancelEvt", "command:analyse:ZEMNotifyCancel", "command:DeleteEvt"}) expected.push_back(line);
    EXPECT_EQ(log, expected);
    EXPECT_EQ(ZEMEventLoop::Get().GetDelayedDestructionCount(), 0);  // stoppers gone with that turn
  }
}

TEST_F(CommandTimingTest, StatusRequestDuringAnAnalysisIsServedNextTurn) {
  Probe* command = MakeProbe("command");
  Probe* host = MakeProbe("host");
  host->onAnalyse = [&](ZEMCommand*, ZEMNotification*) {
    EXPECT_EQ(command->RequestStatusChange(ZEMCommandMsgRequestSharedMode), S_FALSE);
  };
  host->SendNotification(host, Plain());
  EXPECT_EQ(log, (Log{"host:analyse:ZEMNotification"}));
  ZEMApplication::RunTurn();
  EXPECT_EQ(log, (Log{"host:analyse:ZEMNotification", "command:Activate", "command:analyse:ZEMNotifyActivate"}));
}

TEST_F(CommandTimingTest, QueuedNotificationOfADestroyedCommandIsDropped) {
  auto* a = new Probe(log, "a");
  Probe* host = MakeProbe("host");
  host->onAnalyse = [&](ZEMCommand*, ZEMNotification*) { a->SendNotification(a, Plain()); };
  host->SendNotification(host, Plain());
  ZEMCommandDeletion(a);  // the queue let go of it: memory gone now
  EXPECT_EQ(ZEMEventLoop::Get().GetQueuedNotificationCount(), 0);
  ZEMApplication::RunTurn();
  EXPECT_EQ(log, (Log{"host:analyse:ZEMNotification", "a:destructor"}));
}

// The header's road: a command asks for the focus in its constructor and its
// creator subscribes right after. From a user action (inside an analysis)
// the activation comes next turn, so the subscriber sees it; outside any
// analysis it happens before the constructor returns.
TEST_F(CommandTimingTest, ActivationAskedInAConstructorReachesLaterSubscribers) {
  struct SelfStarting : Probe {
    SelfStarting(Log& log, const char* name) : Probe(log, name) {
      quiet = true;
      RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    }
  };
  for (bool fromUserAction : {true, false}) {
    SCOPED_TRACE(fromUserAction);
    log.clear();
    SelfStarting* command = nullptr;
    auto start = [&] {
      command = Make<SelfStarting>(log, "command");
      watcher.Watch(command);
    };
    if (fromUserAction)
      ZEMEventLoop::Get().RunAsAnalysis(start);
    else
      start();
    ZEMApplication::RunTurn();
    const Log expected = fromUserAction ? Log{"command:Activate", "command:ActivateEvt"} : Log{"command:Activate"};
    EXPECT_EQ(log, expected);
    ZEMCommandDeletion(command);
  }
}
