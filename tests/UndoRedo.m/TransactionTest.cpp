// Transactions over their participants: opening, abort and redo order,
// merge and commit, emptiness and reuse, removal, the latest transaction,
// and the engine's participant list they come from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "UndoTestSupport.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMFrmTransaction.h"
#include "ZEMFrmWindow.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoTestDocument.h"

namespace {

using Log = std::vector<std::string>;

// Runs transactions over spy participants that write their calls into one shared log, so the order
// between participants shows as well as the numbers passed. On opening, a transaction asks the
// participants it is given for local numbers and keeps participants and numbers in two parallel
// lists; abort, redo and commit later hand each its own number. One with a null engine is global,
// and the second fixture makes such transactions in several editors to check which editor an undo
// or redo makes current. The latest transaction is kept class-wide, so a test must not leave one
// behind.
class TransactionTest : public ::testing::Test {
protected:
  ZEMHandle<ZEMDiaNoEngine> engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
  Log log;
  SpyHandle a = NewSpy("a", &log), b = NewSpy("b", &log), c = NewSpy("c", &log);

  void Register(std::initializer_list<Spy*> spies) {
    for (Spy* spy : spies) ASSERT_EQ(engine->AddIUndoTransaction(spy, 0, 0), 1);
  }
  std::unique_ptr<ZEMFrmTransaction> Open(int number, ZEMDiaNoEngine* owner) {
    return std::make_unique<ZEMFrmTransaction>(owner, *engine->GetIUndoTransactionList(), number,
                                               ZEMUnicodeString::FromUTF8("t"));
  }
  std::unique_ptr<ZEMFrmTransaction> Open(int number = 1) { return Open(number, engine.get()); }
  Log Take() { return std::exchange(log, {}); }
};

TEST_F(TransactionTest, TheEngineKeepsSelectionParticipantsFirstAndRefusesDuplicates) {
  Register({a.get()});
  EXPECT_EQ(engine->AddIUndoTransaction(a.get(), 0, 0), 0) << "already there";
  EXPECT_EQ(engine->AddIUndoTransaction(a.get(), 0, 1), 0) << "already there, also as a selection";
  EXPECT_EQ(engine->AddIUndoTransaction(nullptr, 0, 0), 0);
  EXPECT_EQ(engine->IsSelectionFirst(), 0);
  // A selection is put ahead of participants already there, an ordinary one at the end: a, then b
  // as a selection, then c gives b, a, c.
  EXPECT_EQ(engine->AddIUndoTransaction(b.get(), 0, 1), 1);
  EXPECT_EQ(engine->IsSelectionFirst(), 1);
  Register({c.get()});
  EXPECT_EQ(*engine->GetIUndoTransactionList(), Participants({b.get(), a.get(), c.get()}));

  EXPECT_EQ(engine->RemoveIUndoTransaction(a.get()), 1);
  EXPECT_EQ(engine->IsSelectionFirst(), 1) << "the selection is still first";
  EXPECT_EQ(engine->RemoveIUndoTransaction(a.get()), 0);
  EXPECT_EQ(engine->RemoveIUndoTransaction(b.get()), 1);
  EXPECT_EQ(engine->IsSelectionFirst(), 0);
  EXPECT_EQ(*engine->GetIUndoTransactionList(), Participants({c.get()}));

  engine->End();
  EXPECT_EQ(engine->GetIUndoTransactionList(), nullptr);
  EXPECT_EQ(engine->AddIUndoTransaction(a.get(), 0, 0), 0) << "an ended engine refuses";
  EXPECT_EQ(engine->RemoveIUndoTransaction(c.get()), 0);
  EXPECT_EQ(c->GetRefCount(), 1u) << "the participants were let go";
}

TEST_F(TransactionTest, OpeningAsksEachInOrderAndOneThatDeclinesLeavesTheEngine) {
  for (int declined : {0, -3}) {
    SCOPED_TRACE(declined);
    engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
    // The spies outlive the round while the engine is replaced, so their counters go back to 0 for
    // the numbers to start at 1 again.
    a->last = b->last = c->last = 0;
    Register({a.get(), b.get(), c.get()});
    // A local number has to be positive; 0 and a negative answer both count as declining.
    b->answers = {declined};
    auto first = Open(1);
    EXPECT_EQ(Take(), (Log{"a New 1", "b New " + std::to_string(declined), "c New 1"}));
    EXPECT_EQ(first->_participants, Participants({a.get(), c.get()}));
    EXPECT_EQ(first->_localNumbers, (ZEMListValInt{1, 1}));
    EXPECT_EQ(*engine->GetIUndoTransactionList(), Participants({a.get(), c.get()}));
    auto second = Open(2);
    EXPECT_EQ(Take(), (Log{"a New 2", "c New 2"})) << "never asked again";
    EXPECT_EQ(first->GetLocalNumber(c.get()), 1);
    EXPECT_EQ(second->GetLocalNumber(c.get()), 2);
    EXPECT_EQ(second->GetLocalNumber(b.get()), 0);
  }
}

TEST_F(TransactionTest, AnObjectWithoutTheInterfaceIsLeftOutOfTheTransactionOnly) {
  ZEMHandle<ZEMBaseUnknown> plain = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  ZEMListValZEMBaseUnknown_var participants = Participants({a.get(), plain.get(), b.get()});
  ZEMFrmTransaction t(engine.get(), participants, 1, ZEMUnicodeString());
  EXPECT_EQ(t._participants, Participants({a.get(), b.get()}));
  EXPECT_EQ(t._localNumbers, (ZEMListValInt{1, 1}));
}

TEST_F(TransactionTest, AbortAndRedoGoFromTheLastParticipantToTheFirst) {
  Register({a.get(), b.get(), c.get()});
  auto t = Open();
  Take();
  EXPECT_EQ(t->Redo(), 0) << "not undone";
  EXPECT_EQ(t->Abort(), 1);
  EXPECT_EQ(t->_aborted, 1);
  EXPECT_EQ(t->Abort(), 0) << "already undone";
  EXPECT_EQ(t->Redo(), 1);
  EXPECT_EQ(t->_aborted, 0);
  // Redo does not mirror abort: both run c, b, a.
  EXPECT_EQ(Take(), (Log{"c Abort 1", "b Abort 1", "a Abort 1", "c Redo 1", "b Redo 1", "a Redo 1"}));
}

TEST_F(TransactionTest, AGlobalTransactionPutsItsLeadingSelectionsBackAfterTheOthers) {
  ZEMHandle<ZEMCSO> s1 = ZEMHandle<ZEMCSO>::Take(new ZEMCSO()), s2 = ZEMHandle<ZEMCSO>::Take(new ZEMCSO());
  SpyHandle sel1 = NewSpy("sel1", &log, s1.get()), sel2 = NewSpy("sel2", &log, s2.get());
  ZEMListValZEMBaseUnknown_var participants = Participants({sel1.get(), sel2.get(), a.get(), b.get()});
  ZEMFrmTransaction global(nullptr, participants, 1, ZEMUnicodeString());
  Take();
  EXPECT_EQ(global.Abort(), 1);
  // Without an engine, the leading participants that carry a selection are held back to the end.
  // The others are undone forwards, a then b, and redone backwards, b then a; the selections go
  // sel2, sel1 both times.
  EXPECT_EQ(Take(), (Log{"a Abort 1", "b Abort 1", "sel2 Abort 1", "sel1 Abort 1"}));
  EXPECT_EQ(global.Redo(), 1);
  EXPECT_EQ(Take(), (Log{"b Redo 1", "a Redo 1", "sel2 Redo 1", "sel1 Redo 1"}));
}

TEST_F(TransactionTest, CommittingFiveIntoFourHandsTheDocumentOverToFour) {
  ZEMHandle<ZEMUndoTestDocument> document = ZEMHandle<ZEMUndoTestDocument>::Take(new ZEMUndoTestDocument("doc"));
  ASSERT_EQ(engine->AddIUndoTransaction(a.get(), 0, 1), 1);  // the selection
  auto four = Open(4);
  ASSERT_EQ(engine->AddIUndoTransaction(document.get(), 1, 0), 1);
  auto five = Open(5);
  document->Change("pad");
  Take();
  // Five holds the second local transaction of a but the first of the document, which was
  // registered after four opened.
  ASSERT_EQ(five->_localNumbers, (ZEMListValInt{2, 1}));

  EXPECT_EQ(five->Commit(four.get()), 1);
  EXPECT_EQ(Take(), (Log{"a Commit 2"})) << "the selection, which is in both";
  EXPECT_EQ(five->_committed, 1);
  EXPECT_TRUE(five->_participants.IsEmpty());
  EXPECT_TRUE(five->_localNumbers.IsEmpty());
  // The participant in both is told to commit its number 2, and four keeps its 1. The document,
  // found in five alone, is not committed but moves to four with its number 1, so aborting four
  // also undoes the pad change.
  EXPECT_EQ(four->_participants, Participants({a.get(), document.get()}));
  EXPECT_EQ(four->_localNumbers, (ZEMListValInt{1, 1}));
  EXPECT_EQ(five->Commit(four.get()), 0) << "committed once";

  document->ClearCalls();
  EXPECT_EQ(four->Abort(), 1);
  EXPECT_EQ(Take(), (Log{"a Abort 1"}));
  EXPECT_EQ(document->Calls(), (std::vector<std::string>{"Abort 1"}));
  EXPECT_TRUE(document->Content().empty());
}

TEST_F(TransactionTest, AnAbortedBoundTransactionRefusesCommitUntilItsRequestIsGone) {
  Register({a.get(), b.get()});
  auto t = Open();
  t->_busy = 1;
  ASSERT_EQ(t->Abort(), 1);
  Take();
  // The refusal comes from being bound: with _busy cleared, the same undone transaction commits
  // and tells its participants in list order.
  EXPECT_EQ(t->Commit(nullptr), 0);
  EXPECT_TRUE(Take().empty());
  t->_busy = 0;
  EXPECT_EQ(t->Commit(nullptr), 1) << "died: committed for good";
  EXPECT_EQ(Take(), (Log{"a Commit 1", "b Commit 1"}));
  t.reset();
  EXPECT_TRUE(Take().empty()) << "nothing left to commit on destruction";
}

TEST_F(TransactionTest, DestroyingAnUndoneTransactionCommitsItsParticipants) {
  Register({a.get(), b.get()});
  auto kept = Open(1);
  auto undone = Open(2);
  ASSERT_EQ(undone->Abort(), 1);
  Take();
  kept.reset();
  EXPECT_TRUE(Take().empty()) << "a live transaction commits nothing when it goes";
  // An undone transaction that goes tells its participants to commit their numbers; a live one
  // leaves its local transactions as they are.
  undone.reset();
  EXPECT_EQ(Take(), (Log{"a Commit 2", "b Commit 2"}));
}

TEST_F(TransactionTest, EveryOperationAnswersZeroWhenTheListsDisagree) {
  Register({a.get(), b.get()});
  auto t = Open(1);
  auto previous = Open(2);
  // Two participants against one number: pairing by position is no longer possible, so each
  // operation has to refuse before calling anyone.
  t->_localNumbers.RemovePosition(2);
  Take();
  EXPECT_EQ(t->Abort(), 0);
  EXPECT_EQ(t->_aborted, 0);
  // Set by hand, as Redo answers 0 on a transaction that is not undone and the check would prove
  // nothing about the lists.
  t->_aborted = 1;
  EXPECT_EQ(t->Redo(), 0);
  t->_aborted = 0;
  EXPECT_EQ(t->Commit(nullptr), 0);
  EXPECT_EQ(t->IsEmpty(0, 0), 0);
  EXPECT_EQ(t->GetLocalNumber(a.get()), 0);
  EXPECT_EQ(t->RemoveParticipant(a.get()), 0);
  EXPECT_EQ(previous->Commit(t.get()), 0) << "nor into one whose lists disagree";
  EXPECT_TRUE(Take().empty());
  // Puts the count back to two, so that the lists agree again when the transaction is destroyed.
  t->_localNumbers.Append(1);
}

TEST_F(TransactionTest, EmptinessAsksEachUntilTheFirstChange) {
  Register({a.get(), b.get(), c.get()});
  auto t = Open();
  Take();
  EXPECT_EQ(t->IsEmpty(1, 1), 1);
  EXPECT_EQ(Take(), (Log{"a IsEmpty 1", "b IsEmpty 1", "c IsEmpty 1"}));
  EXPECT_EQ(b->sawLocalTest, 0);
  b->empty = 0;
  EXPECT_EQ(t->IsEmpty(0, 0), 0);
  // b reports a change, which settles the answer, so c is not asked.
  EXPECT_EQ(Take(), (Log{"a IsEmpty 1", "b IsEmpty 1"}));
}

TEST_F(TransactionTest, ReuseNeedsAnUnboundUnchangedTransactionOverTheSameParticipants) {
  Register({a.get(), b.get()});
  const ZEMListValZEMBaseUnknown_var current = *engine->GetIUndoTransactionList();
  struct Case {
    const char* label;
    std::function<void(ZEMFrmTransaction&)> arrange;
    ZEMListValZEMBaseUnknown_var participants;
    int reusable;
  };
  // Comparing the lists is not enough: after a is removed, the transaction and the list given in
  // that case both hold b alone, yet the removal itself rules out reuse.
  const std::vector<Case> cases = {
      {"unchanged", [](ZEMFrmTransaction&) {}, current, 1},
      {"changed", [this](ZEMFrmTransaction&) { b->empty = 0; }, current, 0},
      {"busy", [](ZEMFrmTransaction& t) { t._busy = 1; }, current, 0},
      {"committed", [](ZEMFrmTransaction& t) { t.Commit(nullptr); }, current, 0},
      {"participant removed", [this](ZEMFrmTransaction& t) { t.RemoveParticipant(a.get()); }, Participants({b.get()}), 0},
      {"other participants", [](ZEMFrmTransaction&) {}, Participants({a.get()}), 0},
      {"no participant", [](ZEMFrmTransaction& t) {
         // Emptied together so that the lists still agree. A transaction over nobody is reusable
         // even though the given list has two participants.
         t._participants.RemoveAll();
         t._localNumbers.RemoveAll();
       }, current, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    b->empty = 1;
    b->sawLocalTest = -1;
    auto t = Open();
    c.arrange(*t);
    EXPECT_EQ(t->IsReusable(c.participants), c.reusable);
    if (std::string(c.label) == "unchanged") {
      EXPECT_EQ(b->sawLocalTest, 1) << "asked as a local test";
    }
    // These class-wide flags must be down after each answer, refusals included, or a later
    // emptiness question would pass for a local test.
    EXPECT_EQ(ZEMDiaNoEngine::_EmptyLocalTrans, 0);
    EXPECT_EQ(ZEMUndoRedoEngine::_EmptyLocalTrans, 0);
  }
}

TEST_F(TransactionTest, RemovingAParticipantCommitsItsLocalTransactionFirst) {
  Register({a.get(), b.get()});
  auto t = Open();
  Take();
  // a is told to commit its own number before it leaves, and both lists lose the same position,
  // which keeps b paired with its 1.
  EXPECT_EQ(t->RemoveParticipant(a.get()), 1);
  EXPECT_EQ(Take(), (Log{"a Commit 1"}));
  EXPECT_EQ(t->_participantRemoved, 1);
  EXPECT_EQ(t->_participants, Participants({b.get()}));
  EXPECT_EQ(t->_localNumbers, (ZEMListValInt{1}));
  EXPECT_EQ(t->RemoveParticipant(a.get()), 0);
  ASSERT_EQ(t->Abort(), 1);
  EXPECT_EQ(Take(), (Log{"b Abort 1"})) << "never called again";
}

TEST_F(TransactionTest, TheLatestTransactionFollowsOpeningAbortMergeAndDestruction) {
  Register({a.get()});
  // The pointer is class-wide, so this also needs the tests run before to have let theirs go.
  EXPECT_EQ(ZEMFrmTransaction::GetLatest(), nullptr);
  auto one = Open(1);
  EXPECT_EQ(ZEMFrmTransaction::GetLatest(), one.get());
  auto two = Open(2);
  EXPECT_EQ(ZEMFrmTransaction::GetLatest(), two.get());
  ASSERT_EQ(two->Commit(one.get()), 1);
  EXPECT_EQ(ZEMFrmTransaction::GetLatest(), one.get()) << "merged into one";
  ASSERT_EQ(one->Abort(), 1);
  EXPECT_EQ(ZEMFrmTransaction::GetLatest(), nullptr);
  auto three = Open(3);
  ASSERT_EQ(three->Commit(nullptr), 1);
  EXPECT_EQ(ZEMFrmTransaction::GetLatest(), nullptr) << "committed for good";
  auto four = Open(4);
  // Destruction has to clear the pointer, which would otherwise lead to freed memory.
  four.reset();
  EXPECT_EQ(ZEMFrmTransaction::GetLatest(), nullptr);
}

// Global transactions are undone in the window where they were made, and
// never touch an editor that has gone.
class GlobalTransactionEditorsTest : public SelectionTest {
protected:
  ZEMFrmEditor* Open(const char* name) {
    ZEMFrmEditor* editor = NewEditor(name);
    auto* window = new ZEMFrmWindow(ZEMString(name), editor);
    // Making the window current makes its editor current too, so the editor opened last is the
    // current one.
    Layout()->SetCurrentWindow(window);
    return editor;
  }
  Log log;
  SpyHandle a = NewSpy("a", &log);
};

TEST_F(GlobalTransactionEditorsTest, AbortActivatesTheOpeningEditorAndRedoTheAbortingOne) {
  ZEMFrmEditor* first = Open("First");
  ZEMFrmEditor* second = Open("Second");
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), second);
  MakeCurrent(first);
  ZEMFrmTransaction t(nullptr, Participants({a.get()}), 1, ZEMUnicodeString());
  // Takes over as the latest, so that t is undone as an older transaction; the next test covers
  // the latest one.
  auto other = std::make_unique<ZEMFrmTransaction>(nullptr, Participants({a.get()}), 2, ZEMUnicodeString());
  MakeCurrent(second);
  ASSERT_EQ(t.Abort(), 1);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), first);
  // The editor that was current at the abort is remembered, since redo has to lead back to it: t
  // was opened in first but aborted from second.
  EXPECT_EQ(t._abortEditor.Get(), second);
  ASSERT_EQ(t.Redo(), 1);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), second);
}

// Empty transactions merged into an older one make it the latest: its
// undo still goes to the window where it was made.
TEST_F(GlobalTransactionEditorsTest, TheLatestMadeInAnotherEditorActivatesItToo) {
  ZEMFrmEditor* first = Open("First");
  ZEMFrmEditor* second = Open("Second");
  MakeCurrent(first);
  ZEMFrmTransaction t(nullptr, Participants({a.get()}), 1, ZEMUnicodeString());
  MakeCurrent(second);
  ZEMFrmTransaction empty(nullptr, Participants({a.get()}), 2, ZEMUnicodeString());
  // The merge makes t the latest while second is current, so being the latest does not mean having
  // been made in the current editor.
  ASSERT_EQ(empty.Commit(&t), 1);
  ASSERT_EQ(ZEMFrmTransaction::GetLatest(), &t);
  ASSERT_EQ(t.Abort(), 1);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), first);
  EXPECT_EQ(t._abortEditor.Get(), second);
  ZEMFrmTransaction own(nullptr, Participants({a.get()}), 3, ZEMUnicodeString());
  ASSERT_EQ(own.Abort(), 1) << "the latest, made here";
  // first is current after the abort above, so own is made and undone there: no switch, and no
  // editor to remember.
  EXPECT_EQ(own._abortEditor.Get(), nullptr);
}

TEST_F(GlobalTransactionEditorsTest, AnEditorClosedSinceIsNotActivated) {
  ZEMFrmEditor* first = Open("First");
  ZEMFrmEditor* second = Open("Second");
  MakeCurrent(first);
  ZEMFrmTransaction t(nullptr, Participants({a.get()}), 1, ZEMUnicodeString());
  auto other = std::make_unique<ZEMFrmTransaction>(nullptr, Participants({a.get()}), 2, ZEMUnicodeString());
  MakeCurrent(second);
  ZEMWeakRef<ZEMFrmEditor> gone(first);
  first->Close();
  // The closed editor is expected to be gone after this turn; the transaction refers to it weakly
  // and does not keep it alive.
  Turn();
  ASSERT_FALSE(gone.Get());
  EXPECT_EQ(t._openingEditor.Get(), nullptr);
  ASSERT_EQ(t.Abort(), 1);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), second);
  EXPECT_EQ(log.back(), "a Abort 1") << "the undo itself still happens";
}

}  // namespace
