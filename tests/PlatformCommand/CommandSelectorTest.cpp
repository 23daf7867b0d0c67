// The selector: who gets the focus, who is suspended or cancelled, and the
// announcement when no command is left.
#include "CommandTestKit.h"
#include "ZEMNotifyCancel.h"

// Places commands under one selector, asks for the focus through RequestStatusChange and compares
// the exact order of what follows. The log has two sources: lines such as a:Activate come from the
// command's own override, lines such as a:ActivateEvt from the watcher's subscription, so calls
// and events are both pinned. Tests clear the log after their setup steps, which leaves the lines
// of the step under test. A request made outside an analysis takes effect before the call returns;
// one made inside it, or a destruction asked for by a cancel, needs a turn of the loop.
class CommandSelectorTest : public CommandTest {
protected:
  void SetUp() override {
    // Made before the commands of the test, so TearDown, which destroys in reverse order, reaches
    // the selector after them.
    selector = Make<ZEMCommandSelector>("S");
    watcher.AddCallback(selector, ZEMCommandSelector::NoMoreActivatedZEMCommand(),
                        ZEMCallbackFunction([this](const char*, void* sender, ZEMNotification*, void*, int) {
                          // The sender arrives as void*, so the selector is converted to
                          // ZEMCommand* first: a base part may lie at another address than the
                          // whole object, and the comparison would then fail.
                          EXPECT_EQ(sender, static_cast<void*>(static_cast<ZEMCommand*>(selector)));
                          log.push_back("S:NoMore");
                        }));
  }
  Probe* Watched(const char* name, int mode = ZEMCommandModeUndefined) { return MakeWatched(name, mode, selector); }
  // The command comes back already holding the focus, with its activation in the log. Whatever was
  // active before has been suspended or cancelled on the way, according to the mode.
  Probe* Active(const char* name, int mode = ZEMCommandModeUndefined) {
    Probe* p = Watched(name, mode);
    p->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    return p;
  }
  // The notification comes from an unrelated command, and outside an analysis it is delivered at
  // once, so callers can check the log right after this call.
  void Cancel(ZEMCommand* command) {
    Probe* outsider = MakeProbe("outsider");
    outsider->SendNotification(command, new ZEMNotifyCancel);
  }

  ZEMCommandSelector* selector = nullptr;
};

TEST_F(CommandSelectorTest, RequestOfASecondCommandByModeAndMessage) {
  struct Case {
    int mode;
    int message;
    Log expected;
    const char* activated;
    int stackSize;
  };
  const Log suspend{"a:Desactivate", "a:DesactivateEvt", "b:Activate", "b:ActivateEvt"};
  const Log cancel{"a:Cancel", "a:CancelEvt", "b:Activate", "b:ActivateEvt"};
  // Exclusivity can come from the mode or from the message; either one cancels a and leaves b
  // alone on the stack, size 1. Otherwise a is suspended and stays below b, size 2. Background
  // mode wins over an exclusive message: b is activated, but a keeps the focus and b does not
  // enter the stack.
  const Case cases[] = {
      {ZEMCommandModeShared, ZEMCommandMsgRequestSharedMode, suspend, "b", 2},
      {ZEMCommandModeUndefined, ZEMCommandMsgRequestSharedMode, suspend, "b", 2},
      {ZEMCommandModeExclusive, ZEMCommandMsgRequestSharedMode, cancel, "b", 1},
      {ZEMCommandModeShared, ZEMCommandMsgRequestExclusiveMode, cancel, "b", 1},
      {ZEMCommandModeBackground, ZEMCommandMsgRequestExclusiveMode, {"b:Activate", "b:ActivateEvt"}, "a", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " message " << c.message);
    Probe* a = Active("a");
    Probe* b = Watched("b", c.mode);
    log.clear();
    EXPECT_EQ(b->RequestStatusChange(c.message), S_OK);
    EXPECT_EQ(log, c.expected);
    ASSERT_NE(selector->GetActivatedCommand(), nullptr);
    EXPECT_EQ(selector->GetActivatedCommand()->GetName(), c.activated);
    EXPECT_EQ(static_cast<int>(selector->GetCommands().size()), c.stackSize);
    // Empties the selector for the next case. Where a was suspended, deleting b resumes it, so a
    // has to go as well, and the loop then finishes any destruction a cancel left pending.
    ZEMCommandDeletion(b);
    ZEMCommandDeletion(a);
    ZEMApplication::RunUntilIdle();
  }
}

TEST_F(CommandSelectorTest, SuspendedCommandResumesWhenTheSharedOneEnds) {
  Probe* a = Active("a");
  Probe* b = Active("b", ZEMCommandModeShared);
  log.clear();
  Cancel(b);
  EXPECT_EQ(log, (Log{"b:Cancel", "b:CancelEvt", "a:Activate", "a:ActivateEvt"}));
  EXPECT_EQ(selector->GetActivatedCommand(), a);
  ZEMApplication::RunTurn();  // b's own Cancel asked for its destruction
  EXPECT_TRUE(b->IsDestroyed());

  log.clear();
  Cancel(a);
  // Nothing is left below a to resume, so the announcement takes the place of another command's
  // activation.
  EXPECT_EQ(log, (Log{"a:Cancel", "a:CancelEvt", "S:NoMore"}));
  EXPECT_EQ(selector->GetActivatedCommand(), nullptr);
}

TEST_F(CommandSelectorTest, DestroyingTheActiveCommandResumesTheSuspendedOne) {
  Probe* a = Active("a");
  Probe* b = Active("b");
  log.clear();
  ZEMCommandDeletion(b);
  // Destruction is not a cancel: no Cancel line appears. The selector still hands the focus back
  // before ZEMCommandDeletion returns, without a turn of the loop.
  EXPECT_EQ(log, (Log{"b:DeleteEvt", "a:Activate", "a:ActivateEvt"}));
  log.clear();
  ZEMCommandDeletion(a);
  EXPECT_EQ(log, (Log{"a:DeleteEvt", "S:NoMore"}));
}

TEST_F(CommandSelectorTest, ExclusiveRequestCancelsTheWholeStackTopFirst) {
  Active("a");
  Active("b");
  Probe* c = Watched("c", ZEMCommandModeExclusive);
  log.clear();
  c->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  // The suspended a is cancelled straight from its suspended state, without being resumed when b
  // goes. No S:NoMore appears between the cancels and the activation of c.
  EXPECT_EQ(log, (Log{"b:Cancel", "b:CancelEvt", "a:Cancel", "a:CancelEvt", "c:Activate", "c:ActivateEvt"}));
  EXPECT_EQ(selector->GetCommands(), (std::vector<ZEMCommand*>{c}));
}

TEST_F(CommandSelectorTest, RepeatedAndSuspendedRequests) {
  Probe* a = Active("a");
  Probe* b = Active("b");
  log.clear();
  b->RequestStatusChange(ZEMCommandMsgRequestSharedMode);  // already active: nothing
  EXPECT_TRUE(log.empty());
  a->RequestStatusChange(ZEMCommandMsgRequestSharedMode);  // suspended one comes back on top
  EXPECT_EQ(log, (Log{"b:Desactivate", "b:DesactivateEvt", "a:Activate", "a:ActivateEvt"}));
  // The last element is the top of the stack. The request moves a from the bottom to the top
  // instead of adding it twice: {a, b} becomes {b, a}.
  EXPECT_EQ(selector->GetCommands(), (std::vector<ZEMCommand*>{b, a}));
}

TEST_F(CommandSelectorTest, EndedAndDesactivatedMessages) {
  Probe* a = Active("a");
  Probe* b = Active("b");
  log.clear();
  b->RequestStatusChange(ZEMCommandMsgDesactivated);
  // A command that reports itself desactivated gives up the focus without its Desactivate being
  // called. The suspended a is not resumed yet; that waits for the Ended message below.
  EXPECT_EQ(selector->GetActivatedCommand(), nullptr);
  EXPECT_TRUE(log.empty());
  b->RequestStatusChange(ZEMCommandMsgEnded);  // leaves without being cancelled
  EXPECT_EQ(log, (Log{"a:Activate", "a:ActivateEvt"}));
  EXPECT_FALSE(b->IsDestroyed());
  log.clear();
  a->RequestStatusChange(ZEMCommandMsgEnded);
  EXPECT_EQ(log, (Log{"S:NoMore"}));
  a->RequestStatusChange(99);  // unknown message: ignored
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(CommandSelectorTest, CancelledSelectorSurvivesAndCommandsMoveBetweenSelectors) {
  // A selector is itself a command, so it can sit in another one. A request goes to the nearest
  // selector up the father chain: a asks inner, while inner asks the outer selector on its own
  // behalf.
  auto* inner = Make<ZEMCommandSelector>("inner", selector);
  Probe* a = MakeWatched("a", ZEMCommandModeUndefined, inner);
  a->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  inner->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  EXPECT_EQ(selector->GetActivatedCommand(), inner);
  EXPECT_EQ(inner->GetActivatedCommand(), a);

  Probe* b = Watched("b");
  b->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);  // cancels inner
  // This turn would carry out a destruction asked for by the cancel, so the next check shows that
  // a selector, unlike a plain command, does not ask for one.
  ZEMApplication::RunTurn();
  EXPECT_FALSE(inner->IsDestroyed());
  EXPECT_EQ(selector->GetCommands(), (std::vector<ZEMCommand*>{b}));

  // a asks the outer selector directly: it leaves inner, which runs empty.
  log.clear();
  int innerNoMore = 0;
  watcher.AddCallback(inner, ZEMCommandSelector::NoMoreActivatedZEMCommand(),
                      ZEMCallbackFunction([&](const char*, void*, ZEMNotification*, void*, int) { ++innerNoMore; }));
  // The second argument names the selector and overrides the search through the fathers. The
  // earlier exclusive request of b gives no lasting protection: this shared one suspends it and
  // stacks a on top.
  a->RequestStatusChange(ZEMCommandMsgRequestSharedMode, selector);
  EXPECT_EQ(innerNoMore, 1);
  EXPECT_EQ(selector->GetCommands(), (std::vector<ZEMCommand*>{b, a}));
  EXPECT_EQ(ZEMCommandSelector::GetCommandSelectorInstance(a), inner);  // by the tree, not the stack
}

TEST_F(CommandSelectorTest, FatherlessCommandsGoToTheDefaultSelector) {
  ZEMCommandSelector* global = ZEMCommandSelector::GetCommandSelectorInstance();
  EXPECT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance(), global);
  EXPECT_EQ(ZEMCommandSelector::GetCommandSelectorInstance(), global);

  Probe* loose = MakeWatched("loose", ZEMCommandModeUndefined, nullptr);
  loose->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  EXPECT_EQ(global->GetActivatedCommand(), loose);

  // Changes where later requests go and moves nothing: loose keeps the focus of the global
  // selector, as the last check confirms. TearDown resets this process-wide setting.
  ZEMCommandSelector::SetDefaultCommandSelectorInstance(selector);
  Probe* other = MakeWatched("other", ZEMCommandModeUndefined, nullptr);
  other->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  EXPECT_EQ(selector->GetActivatedCommand(), other);

  // A chain without a selector ends at the default one too.
  Probe* top = MakeProbe("top");
  Probe* deep = MakeWatched("deep", ZEMCommandModeUndefined, top);
  deep->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  EXPECT_EQ(selector->GetActivatedCommand(), deep);
  // The lookup by command answers null when no selector is among the fathers, even though the
  // request just made by deep went to the default one.
  EXPECT_EQ(ZEMCommandSelector::GetCommandSelectorInstance(deep), nullptr);

  ZEMCommandDeletion(selector);
  EXPECT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance(), global);
  EXPECT_EQ(global->GetActivatedCommand(), loose);
}

TEST_F(CommandSelectorTest, DestroyedCommandCannotAskAnyMore) {
  Probe* a = Watched("a");
  ZEMCommandDeletion(a);
  // The fixture still holds a reference, so the destroyed command can be called and answers with
  // an error.
  EXPECT_EQ(a->RequestStatusChange(ZEMCommandMsgRequestSharedMode), E_FAIL);
  EXPECT_EQ(selector->GetActivatedCommand(), nullptr);
}

// A command ended from inside its own Activate (the one-shot commands do
// this), and one that asks for another command's focus from there.
TEST_F(CommandSelectorTest, ChangesMadeFromInsideActivate) {
  Probe* a = Active("a");
  // Created without Make, so the test holds no reference and the destructor line shows when the
  // memory goes. It is not watched either, hence no Evt lines for it.
  auto* oneShot = new Probe(log, "oneShot");
  oneShot->SetFather(selector);
  oneShot->quiet = true;
  oneShot->onActivate = [oneShot] { ZEMCommandDeletion(oneShot); };
  log.clear();
  oneShot->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  // The focus returns to a while oneShot is still inside its Activate. The destructor comes last
  // because the object must outlive the call that is running on it.
  EXPECT_EQ(log, (Log{"a:Desactivate", "a:DesactivateEvt", "oneShot:Activate", "a:Activate", "a:ActivateEvt",
                      "oneShot:destructor"}));
  EXPECT_EQ(selector->GetActivatedCommand(), a);

  Probe* b = Watched("b", ZEMCommandModeExclusive);
  a->onActivate = [b] { b->RequestStatusChange(ZEMCommandMsgRequestSharedMode); };
  // Takes the focus from a, since the reaction just set runs at the next activation of a and not
  // at once.
  Probe* c = Active("c");
  log.clear();
  Cancel(c);  // a resumes and asks for b: served next turn
  EXPECT_EQ(selector->GetActivatedCommand(), a);
  ZEMApplication::RunTurn();
  EXPECT_EQ(selector->GetActivatedCommand(), b);
  // Within the one turn the queued request comes first: b is exclusive, so a is cancelled. Delayed
  // destructions follow, including that of a, which was asked for during this same turn.
  EXPECT_EQ(log, (Log{"c:Cancel", "c:CancelEvt", "a:Activate", "a:ActivateEvt", "a:Cancel", "a:CancelEvt",
                      "b:Activate", "b:ActivateEvt", "c:DeleteEvt", "a:DeleteEvt"}));
}

TEST_F(CommandSelectorTest, CancelIsSentOncePerActivation) {
  Probe* a = Active("a");
  // Skips the base Cancel, which would ask for destruction, so the same command can be cancelled
  // and activated again. CancelEvt still appears, so it does not depend on the base method.
  a->keepAliveOnCancel = true;
  log.clear();
  Cancel(a);
  Cancel(a);
  EXPECT_EQ(log, (Log{"a:Cancel", "a:CancelEvt", "S:NoMore"}));
  // A new activation makes the command cancellable again; before it, the second Cancel left no
  // trace in the log.
  a->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  log.clear();
  Cancel(a);
  EXPECT_EQ(log, (Log{"a:Cancel", "a:CancelEvt", "S:NoMore"}));
}
