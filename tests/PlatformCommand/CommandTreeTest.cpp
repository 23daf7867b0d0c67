// The command tree: routing of notifications up the father chain, analysis
// callbacks, the tree's shape and destruction.
#include "CommandTestKit.h"
#include "ZEMNotifyAnalyse.h"
#include "ZEMNotifyCancel.h"

namespace {

// Sends notifications through small trees of probes and reads from the log who analysed them, then
// changes or destroys the tree, sometimes in the middle of an analysis. A command first tries its
// matching callbacks; when none matches, AnalyseNotification runs and its answer decides whether
// the father is asked next. Sends made outside an analysis finish before they return, so no turn
// of the loop is needed. Probes from MakeProbe are held by the fixture and stay readable after
// destruction, while those made with plain new are not, so their destructor lines show when the
// memory goes.
ZEMNotification* Plain() { return new ZEMNotification(nullptr, ZEMNotification::DeleteAfterDispatch); }

}  // namespace

class CommandTreeTest : public CommandTest {};

// Chain leaf -> middle -> root; which of them handles decides how far the
// notification goes.
TEST_F(CommandTreeTest, NotificationClimbsUntilHandled) {
  struct Case {
    const char* handler;  // command answering 1, or "" for none
    Log expected;
  };
  // With middle as handler, leaf answers with the default, which passes the notification on, and
  // middle stops it, so root logs nothing. When no command handles it, the climb ends at root,
  // which has no father.
  const Case cases[] = {
      {"leaf", {"leaf:analyse:ZEMNotification"}},
      {"middle", {"leaf:analyse:ZEMNotification", "middle:analyse:ZEMNotification"}},
      {"", {"leaf:analyse:ZEMNotification", "middle:analyse:ZEMNotification", "root:analyse:ZEMNotification"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    log.clear();
    // The probes of earlier cases live until TearDown under the same names, but in separate trees,
    // so they add nothing to the log of this case.
    Probe* root = MakeProbe("root");
    Probe* middle = MakeProbe("middle", ZEMCommandModeUndefined, root);
    Probe* leaf = MakeProbe("leaf", ZEMCommandModeUndefined, middle);
    for (Probe* p : {root, middle, leaf})
      if (p->GetName() == c.handler) p->answer = ZEMNotifDontTransmitToFather;
    Probe* sender = MakeProbe("sender");
    // The result reports delivery, not handling: it is S_OK even in the case where no command
    // stops the notification.
    EXPECT_EQ(sender->SendNotification(leaf, Plain()), S_OK);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(CommandTreeTest, SenderStaysTheOriginalOneOnTheWayUp) {
  Probe* root = MakeProbe("root");
  Probe* leaf = MakeProbe("leaf", ZEMCommandModeUndefined, root);
  Probe* sender = MakeProbe("sender");
  std::vector<ZEMCommand*> seen;
  root->onAnalyse = [&](ZEMCommand* s, ZEMNotification*) { seen.push_back(s); };
  leaf->onAnalyse = [&](ZEMCommand* s, ZEMNotification*) { seen.push_back(s); };
  sender->SendNotification(leaf, Plain());
  // The second entry belongs to root, which got the notification by way of leaf and still sees the
  // original sender.
  EXPECT_EQ(seen, (std::vector<ZEMCommand*>{sender, sender}));
}

TEST_F(CommandTreeTest, AnalysisCallbacksFilterByClassFamilyAndSender) {
  Probe* target = MakeProbe("target");
  Probe* friendly = MakeProbe("friendly");
  Probe* other = MakeProbe("other");
  Log calls;
  // Naming a base class also catches the classes derived from it, so this one matches
  // ZEMNotifyAnalyse too, but only when friendly is the sender. The last argument is handed back
  // to the callback as its data pointer.
  target->AddAnalyseNotificationCB(friendly, "ZEMNotification",
                                   ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification* n, void* data) {
                                     calls.push_back(std::string("family:") + n->IsA() + ":" +
                                                     static_cast<const char*>(data));
                                   }),
                                   const_cast<char*>("d1"));
  // A null sender accepts any sender. The class filter works downwards only, so a plain
  // ZEMNotification does not match here.
  target->AddAnalyseNotificationCB(nullptr, "ZEMNotifyAnalyse",
                                   ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification*, void*) {
                                     calls.push_back("exact");
                                   }));

  friendly->SendNotification(target, new ZEMNotifyAnalyse);  // both match: handled, no AnalyseNotification
  friendly->SendNotification(target, Plain());               // only the family callback
  other->SendNotification(target, Plain());                  // none: AnalyseNotification runs
  // For the first notification both callbacks run, in the order they were added. The single line
  // in the log comes from other, whose notification matched no callback.
  EXPECT_EQ(calls, (Log{"family:ZEMNotifyAnalyse:d1", "exact", "family:ZEMNotification:d1"}));
  EXPECT_EQ(log, (Log{"target:analyse:ZEMNotification"}));

  // Removal goes by the same sender and class as the registration. The callback for
  // ZEMNotifyAnalyse remains, but the plain notification sent next does not match it.
  EXPECT_EQ(target->RemoveAnalyseNotificationCB(friendly, "ZEMNotification"), 1);
  calls.clear();
  friendly->SendNotification(target, Plain());
  EXPECT_TRUE(calls.empty());
}

TEST_F(CommandTreeTest, CallbackRemovedDuringAnalysisIsNotCalledAfterwards) {
  Probe* target = MakeProbe("target");
  Log calls;
  // Captured by reference, because the id is known only after the first callback has been
  // registered; the callback reads it later, during the send.
  int second = 0;
  target->AddAnalyseNotificationCB(nullptr, "ZEMNotification", ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification*, void*) {
                                     calls.push_back("first");
                                     target->RemoveAnalyseNotificationCB(second);
                                     // A callback added during an analysis does not take part in
                                     // that analysis, otherwise "added" would appear in the list.
                                     // Removal, by contrast, takes effect at once.
                                     target->AddAnalyseNotificationCB(nullptr, "ZEMNotification",
                                                                      ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification*, void*) {
                                                                        calls.push_back("added");
                                                                      }));
                                   }));
  second = target->AddAnalyseNotificationCB(nullptr, "ZEMNotification",
                                            ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification*, void*) {
                                              calls.push_back("second");
                                            }));
  target->SendNotification(target, Plain());
  EXPECT_EQ(calls, (Log{"first"}));
}

TEST_F(CommandTreeTest, BadArgumentsAnswerErrorsAndReleaseTheNotification) {
  Probe* a = MakeProbe("a");
  EXPECT_EQ(a->SendNotification(a, nullptr), E_POINTER);
  EXPECT_EQ(a->SendNotification(nullptr, Plain()), E_POINTER);  // would leak under ASan otherwise
  Probe* gone = MakeProbe("gone");
  ZEMCommandDeletion(gone);
  // The destroyed command is still held by the fixture, so its address is valid and the refusal
  // comes from its state, unlike the null target above.
  EXPECT_EQ(a->SendNotification(gone, Plain()), E_FAIL);
  EXPECT_EQ(a->AddAnalyseNotificationCB(nullptr, "", ZEMAnalyseFunction([](ZEMCommand*, ZEMNotification*, void*) {})), 0);
  // Registration returns an id, so it reports a refusal as 0 and not as an error code. Removal
  // below has no id to return and answers E_FAIL for one it does not know.
  EXPECT_EQ(a->AddAnalyseNotificationCB(nullptr, "ZEMNotification", ZEMAnalyseFunction()), 0);
  EXPECT_EQ(a->RemoveAnalyseNotificationCB(12345), E_FAIL);
}

TEST_F(CommandTreeTest, KeptNotificationStaysWithTheCaller) {
  Probe* a = MakeProbe("a");
  auto* kept = new ZEMNotification();  // KeepAfterDispatch
  a->SendNotification(a, kept);
  // Whatever references the dispatch takes are given back by the time it returns. The one left
  // belongs to the creator, who has to release it.
  EXPECT_EQ(kept->GetRefCount(), 1u);
  kept->Release();
}

TEST_F(CommandTreeTest, TreeRefusesCyclesAndListsChildrenInOrder) {
  Probe* root = MakeProbe("root");
  Probe* a = MakeProbe("a", ZEMCommandModeUndefined, root);
  Probe* b = MakeProbe("b", ZEMCommandModeUndefined, root);
  Probe* aa = MakeProbe("aa", ZEMCommandModeUndefined, a);
  EXPECT_EQ(root->GetChildCount(), 2);
  // Children are numbered from 1 up to GetChildCount, here 2, so both 0 and 3 are out of range and
  // answer null.
  EXPECT_EQ(root->GetChild(1), a);
  EXPECT_EQ(root->GetChild(2), b);
  EXPECT_EQ(root->GetChild(0), nullptr);
  EXPECT_EQ(root->GetChild(3), nullptr);

  // The chain runs aa, a, root, so accepting this would close a loop and a climb through the
  // fathers would have no end. The call is refused without an error code, and root stays without a
  // father.
  root->SetFather(aa);  // its own grandchild
  EXPECT_EQ(root->GetFather(), nullptr);
  // The shortest possible cycle. The old father is kept, so a refused call does not detach the
  // command first.
  a->SetFather(a);
  EXPECT_EQ(a->GetFather(), root);

  // Moving a command also takes it out of its former father's list: root drops from two children
  // to one, and b gains its first.
  a->SetFather(b);
  EXPECT_EQ(root->GetChildCount(), 1);
  EXPECT_EQ(b->GetChild(1), a);
  a->SetFather(nullptr);
  EXPECT_EQ(b->GetChildCount(), 0);
}

TEST_F(CommandTreeTest, ChildrenDieWithTheirFather) {
  Probe* root = MakeProbe("root");
  Probe* a = MakeProbe("a", ZEMCommandModeUndefined, root);
  Probe* b = MakeProbe("b", ZEMCommandModeUndefined, root);
  Probe* aa = MakeProbe("aa", ZEMCommandModeUndefined, a);
  for (Probe* p : {root, a, b, aa}) watcher.Watch(p);

  // Deleting root alone is enough: aa, two levels down, goes in the same call. Each watched
  // command announces its own end.
  ZEMCommandDeletion(root);
  // The father announces first; children go last attached first, depth first.
  EXPECT_EQ(log, (Log{"root:DeleteEvt", "b:DeleteEvt", "a:DeleteEvt", "aa:DeleteEvt"}));
  // Also checks that the links upwards are cut, so a child that outlives its father through a held
  // reference does not point to a dead one.
  for (Probe* p : {root, a, b, aa}) {
    EXPECT_TRUE(p->IsDestroyed());
    EXPECT_EQ(p->GetFather(), nullptr);
  }
  ZEMCommandDeletion(root);  // twice is harmless
  EXPECT_EQ(log.size(), 4u);
}

// Not held by the test: the memory goes when the destruction ends, which
// must wait until the analysis that asked for it is over.
TEST_F(CommandTreeTest, CommandDestroyedInsideItsOwnAnalysis) {
  auto* victim = new Probe(log, "victim");
  auto* father = MakeProbe("father");
  victim->SetFather(father);
  // The reaction is stored in the victim itself, so freeing the object here would destroy the
  // function while it runs. The log shows the destructor after the analysis line and before the
  // send returns.
  victim->onAnalyse = [victim](ZEMCommand*, ZEMNotification*) { ZEMCommandDeletion(victim); };
  Probe* sender = MakeProbe("sender");
  EXPECT_EQ(sender->SendNotification(victim, Plain()), S_OK);
  // The father is not reached: the victim left the tree during its analysis.
  EXPECT_EQ(log, (Log{"victim:analyse:ZEMNotification", "victim:destructor"}));
}

TEST_F(CommandTreeTest, FatherDestroyedWhileItsChildIsAnalysing) {
  auto* father = new Probe(log, "father");
  auto* child = new Probe(log, "child", ZEMCommandModeUndefined, father);
  // The child takes its father, and thereby itself, out of the tree while its own analysis is
  // running.
  child->onAnalyse = [father](ZEMCommand*, ZEMNotification*) { ZEMCommandDeletion(father); };
  Probe* sender = MakeProbe("sender");
  sender->SendNotification(child, Plain());
  // The father is freed first; the child is kept until its analysis is over. The child's answer
  // would pass the notification on, but the link is already cut, so the freed father is not asked.
  EXPECT_EQ(log, (Log{"child:analyse:ZEMNotification", "father:destructor", "child:destructor"}));
}

TEST_F(CommandTreeTest, CallbackDestroyingItsCommandStopsTheOtherCallbacks) {
  auto* victim = new Probe(log, "victim");
  int calls = 0;
  victim->AddAnalyseNotificationCB(nullptr, "ZEMNotification", ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification*, void*) {
                                     ++calls;
                                     ZEMCommandDeletion(victim);
                                   }));
  victim->AddAnalyseNotificationCB(nullptr, "ZEMNotification",
                                   ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification*, void*) { ++calls; }));
  Probe* sender = MakeProbe("sender");
  sender->SendNotification(victim, Plain());
  // Both callbacks match the notification. The second is skipped because the first destroyed the
  // command that owns them.
  EXPECT_EQ(calls, 1);
}

TEST_F(CommandTreeTest, LastReleaseWithoutDestructionStillAnnouncesDelete) {
  auto* root = MakeProbe("root");
  auto* loose = new Probe(log, "loose", ZEMCommandModeUndefined, root);
  watcher.Watch(loose);
  // One Release ends the object, so being attached to a father does not add a reference that would
  // keep it alive.
  loose->Release();  // wrong but survivable: the tree forgets it
  EXPECT_EQ(root->GetChildCount(), 0);
  // The derived destructor runs before the base one, so Delete is announced when the Probe part is
  // already gone. A subscriber may compare the address, as the watcher does, but must not call
  // Probe members; the watcher logs a name it copied beforehand.
  EXPECT_EQ(log, (Log{"loose:destructor", "loose:DeleteEvt"}));
}
