// The selection as an undo participant: what abort, redo and commit put
// back, its emptiness tests, its snapshots, and its registration with the
// editor's engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "UndoTestSupport.h"
#include "ZEMCSOTransaction.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMFrmTransaction.h"

namespace {

// Holds one selection together with its undo participant, and reads that participant both through
// the interface and as the concrete class whose snapshot slots the tests inspect. The derived
// sequence fixture drives it from a table.
class CSOTransactionTest : public SelectionPathsTest {
protected:
  CSOTransactionTest() {
    selection = NewSelection();
    changes.Listen(selection);
    // The handle asks the selection, through its ZEMCallbackManager base, for the undo interface.
    // The answer may be a separate extension object, so the concrete type is reached by
    // dynamic_cast and is null if another class answers. undo owns nothing; the participant handle
    // keeps the object alive.
    participant = ZEMHandle<ZEMIUndoTransaction>(static_cast<ZEMCallbackManager*>(selection));
    undo = dynamic_cast<ZEMCSOTransaction*>(participant.get());
  }
  // Replaces the selection (one notification), or empties it.
  void Select(std::initializer_list<ZEMPathElement*> paths) {
    if (paths.size() == 0) {
      selection->Empty(1);
      return;
    }
    ZEMHandle<ZEMSO> set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
    for (ZEMPathElement* path : paths) set->AddElement(path);
    selection->AddSO(set.get(), ZEMCSO::Replace);
  }
  // Elements are numbered from 1 to GetSize() inclusive. Names come out in selection order, so
  // comparing two results also compares order.
  std::vector<std::string> Selected() {
    std::vector<std::string> names;
    for (int i = 1; i <= selection->GetSize(); ++i) names.push_back(NameOf(selection->GetElement(i)));
    return names;
  }
  // Hands out the log and leaves it empty, so a call reports only what was heard since the
  // previous one.
  std::vector<std::string> Heard() { return std::exchange(changes.changes, {}); }
  int LocalTest(int n) {
    // The switch is static and changes what IsEmptyTransaction compares. It goes back to 0 at once
    // so that later calls get the ordinary test again.
    ZEMDiaNoEngine::_EmptyLocalTrans = 1;
    const int empty = participant->IsEmptyTransaction(n);
    ZEMDiaNoEngine::_EmptyLocalTrans = 0;
    return empty;
  }

  ZEMCSO* selection;
  ChangeLog changes;
  ZEMHandle<ZEMIUndoTransaction> participant;
  ZEMCSOTransaction* undo;
};

TEST_F(CSOTransactionTest, TheSelectionAnswersOneParticipantBoundToIt) {
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->_cso, selection);
  EXPECT_EQ(undo->_oldestValidTransaction, 1);
  // Asking a second time must give the same object, because the numbers and snapshots live in the
  // participant.
  EXPECT_EQ(ZEMHandle<ZEMIUndoTransaction>(static_cast<ZEMCallbackManager*>(selection)).get(), participant.get());
  EXPECT_TRUE(undo->IsAKindOf("ZEMCSO")) << "it extends the selection";
}

// One step of a sequence: a selection, or a participant call.
struct Step {
  enum Kind { Sel, New, Abort, Redo, Commit } kind;
  // For Abort, Redo and Commit it is the number passed on, which may lie outside the range on
  // purpose.
  int n = 0;                             // New: the number expected
  std::vector<const char*> paths = {};  // Sel: the paths (p, q, r)
};

struct SequenceCase {
  const char* label;
  std::vector<Step> steps;
  std::vector<std::string> selected;  // at the end
  std::vector<std::string> heard;     // after the last selection step
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SequenceCase. Failures then show the label instead of raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.label; }

class CSOSequenceTest : public CSOTransactionTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(CSOSequenceTest, PutsBackTheSelectionOfTheStepUndoneOrRedone) {
  const SequenceCase& c = GetParam();
  for (const Step& step : c.steps) {
    switch (step.kind) {
      case Step::Sel: {
        std::vector<ZEMPathElement*> paths;
        for (const char* name : step.paths) paths.push_back(name[0] == 'p' ? p.get() : name[0] == 'q' ? q.get() : r.get());
        // Select() takes an initializer_list, which cannot be built from a vector at run time, so
        // its two branches are repeated here.
        if (paths.empty()) selection->Empty(1);
        else {
          ZEMHandle<ZEMSO> set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
          for (ZEMPathElement* path : paths) set->AddElement(path);
          selection->AddSO(set.get(), ZEMCSO::Replace);
        }
        // Drops the selection's own notification and those of earlier participant calls. In
        // UndoTwiceChangesNothing the "-p" of the first undo disappears here, so the empty log
        // speaks for the second undo alone.
        Heard();
        break;
      }
      case Step::New: EXPECT_EQ(participant->NewTransaction(), step.n); break;
      case Step::Abort: participant->AbortTransaction(step.n); break;
      case Step::Redo: participant->RedoTransaction(step.n); break;
      case Step::Commit: participant->CommitTransaction(step.n); break;
    }
  }
  EXPECT_EQ(Selected(), c.selected);
  EXPECT_EQ(Heard(), c.heard);
}

Step S(std::vector<const char*> paths) { return {Step::Sel, 0, std::move(paths)}; }
Step N(int n) { return {Step::New, n}; }
Step A(int n) { return {Step::Abort, n}; }
Step R(int n) { return {Step::Redo, n}; }
Step C(int n) { return {Step::Commit, n}; }

// CommitIntoALivePredecessor traced: 1 starts empty, p is selected, 2 starts at p, q is selected,
// 3 opens. Committing 2 folds it into 1, which now runs from empty to q. Undoing 1 therefore
// reports "-q" and redoing it "+q", with p never reappearing.
INSTANTIATE_TEST_SUITE_P(
    Table, CSOSequenceTest,
    ::testing::Values(
        SequenceCase{"UndoFromEmptyEmpties", {N(1), S({"p"}), N(2), A(1)}, {}, {"-p"}},
        SequenceCase{"UndoPutsBackExactlyTheStart", {S({"p"}), N(1), S({"q", "r"}), N(2), A(1)}, {"p"}, {"+p -q -r"}},
        SequenceCase{"RedoPutsBackTheEnd", {S({"p"}), N(1), S({"q", "r"}), N(2), A(1), R(1)}, {"q", "r"},
                     {"+p -q -r", "+q +r -p"}},
        SequenceCase{"UndoTwiceChangesNothing", {N(1), S({"p"}), N(2), A(1), S({"q"}), A(1)}, {"q"}, {}},
        SequenceCase{"RedoOfALiveOneChangesNothing", {N(1), S({"p"}), N(2), R(1)}, {"p"}, {}},
        SequenceCase{"OutOfRangeChangesNothing", {N(1), S({"p"}), A(0), A(2), R(2), C(5), A(-1)}, {"p"}, {}},
        SequenceCase{"ACommittedOneIsUndoneNoMore", {N(1), S({"p"}), N(2), S({"q"}), N(3), C(2), A(2), R(2)}, {"q"}, {}},
        SequenceCase{"CommitIntoALivePredecessorRedoesToTheCommittedEnd",
                     {N(1), S({"p"}), N(2), S({"q"}), N(3), C(2), A(1), R(1)}, {"q"}, {"-q", "+q"}},
        SequenceCase{"CommittingTheLastRecordsTheSelectionThen",
                     {N(1), N(2), S({"p"}), C(2), A(1), R(1)}, {"p"}, {"-p", "+p"}},
        SequenceCase{"AllCommittedNumbersStartAgain", {N(1), N(2), C(1), C(2), N(1)}, {}, {}}));

TEST_F(CSOTransactionTest, OnlyTheLocalTestSeesASelectionChange) {
  struct Case {
    const char* label;
    std::vector<ZEMPathElement*> before, after;
    int local;
  };
  const std::vector<Case> cases = {
      {"nothing before and after", {}, {}, 1},
      {"the same objects", {p.get(), q.get()}, {p.get(), q.get()}, 1},
      {"another order", {p.get(), q.get()}, {q.get(), p.get()}, 0},
      {"emptied", {p.get()}, {}, 0},
      {"filled in", {}, {p.get()}, 0},
      {"one more", {p.get()}, {p.get(), q.get()}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Adding one by one after emptying fixes the order of the elements, which the "another order"
    // case depends on.
    auto select = [&](const std::vector<ZEMPathElement*>& paths) {
      selection->Empty(1);
      for (ZEMPathElement* path : paths) selection->AddElement(path);
    };
    select(c.before);
    // Transactions stay open from one case to the next, so the number is taken from the answer and
    // not assumed to be 1.
    const int n = participant->NewTransaction();
    select(c.after);
    EXPECT_EQ(participant->IsEmptyTransaction(n), 1) << "the ordinary test";
    EXPECT_EQ(LocalTest(n), c.local) << "the last transaction, against the selection now";
    participant->NewTransaction();
    // Opening the next transaction has fixed the end of n. Going back to the start now separates
    // the two possible comparisons: for "emptied" the selection is p again, equal to the start,
    // yet 0 is expected because the recorded end is empty.
    select(c.before);
    EXPECT_EQ(LocalTest(n), c.local) << "an older one, against its end";
  }
}

TEST_F(CSOTransactionTest, ASnapshotIsSharedWithOneReferencePerSlot) {
  Select({p.get()});
  ASSERT_EQ(participant->NewTransaction(), 1);
  Select({q.get()});
  ASSERT_EQ(participant->NewTransaction(), 2);
  // Opening 2 takes one snapshot of q and stores it twice, as the end of 1 and the start of 2,
  // hence two references.
  ZEMSO* shared = undo->_beforeSO[2];
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(undo->_afterSO[1], shared);
  EXPECT_EQ(shared->GetRefCount(), 2u);
  EXPECT_EQ(undo->_afterSO[2], nullptr) << "not known yet";
  // An extra reference keeps the snapshot alive past the commit so that its count can still be
  // read: 2 + 1 = 3 before, 1 once both slots have let go.
  shared->AddRef();
  participant->CommitTransaction(2);  // folded into 1: its start goes, its end moves
  ASSERT_NE(undo->_afterSO[1], nullptr);
  EXPECT_NE(undo->_afterSO[1], shared) << "the end of 2 is the selection at its commit";
  // No later transaction has opened, so this new snapshot has no second slot to share it.
  EXPECT_EQ(undo->_afterSO[1]->GetRefCount(), 1u);
  EXPECT_EQ(shared->GetRefCount(), 1u) << "both slots released it";
  shared->Release();
  Select({});
  ASSERT_EQ(participant->NewTransaction(), 3);
  EXPECT_EQ(undo->_beforeSO[3], nullptr) << "an empty selection is no object";
}

// Its registration with the engine the selection is bound to.
class CSOEngineBindingTest : public SelectionTest {
protected:
  // The switches are static and would outlive the test. This body runs before the engine member is
  // released.
  ~CSOEngineBindingTest() override { ZEMCSO::ResetSwitchesForTests(); }
  ZEMHandle<ZEMDiaNoEngine> engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
};

TEST_F(CSOEngineBindingTest, BindingRegistersTheParticipantFirstAndNullRemovesIt) {
  ZEMCSO::ResetSwitchesForTests();
  ZEMHandle<ZEMBaseUnknown> other = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMCSO());
  ZEMHandle<ZEMIUndoTransaction> first(other.get());
  // A participant of another selection is registered beforehand, so that the later one has
  // something to be placed in front of.
  ASSERT_EQ(engine->AddIUndoTransaction(first.get(), 0, 0), 1);
  ZEMCSO* selection = NewSelection();
  selection->SetNoEngine(engine.get());
  ZEMHandle<ZEMIUndoTransaction> participant(static_cast<ZEMCallbackManager*>(selection));
  ASSERT_EQ(engine->GetIUndoTransactionList()->Size(), 2);
  // The list counts from 1, so this is the first place although the participant was added last.
  EXPECT_EQ((*engine->GetIUndoTransactionList())[1].get(), static_cast<ZEMBaseUnknown*>(participant.get()));
  EXPECT_EQ(engine->IsSelectionFirst(), 1);
  selection->SetNoEngine(engine.get());
  EXPECT_EQ(engine->GetIUndoTransactionList()->Size(), 2) << "once";
  selection->SetNoEngine(nullptr);
  EXPECT_EQ(*engine->GetIUndoTransactionList(), Participants({first.get()}));
  // The participant left over also belongs to a ZEMCSO, so the answer follows the binding and not
  // the kind of the first entry.
  EXPECT_EQ(engine->IsSelectionFirst(), 0);
}

TEST_F(CSOEngineBindingTest, NoTransCSOKeepsTheSelectionOutOfTransactions) {
  ZEMCSO::ResetSwitchesForTests();
  ZEMScopedEnv off("NoTransCSO", "");
  ZEMCSO* selection = NewSelection();
  selection->SetNoEngine(engine.get());
  EXPECT_TRUE(engine->GetIUndoTransactionList()->IsEmpty());
  // The binding itself still holds; only the registration is left out.
  EXPECT_EQ(selection->GetNoEngine(), engine.get());
  selection->SetNoEngine(nullptr);
}

TEST_F(CSOEngineBindingTest, AnEngineTransactionUndoesAndRedoesTheSelection) {
  ZEMCSO::ResetSwitchesForTests();
  ZEMCSO* selection = NewSelection();
  selection->SetNoEngine(engine.get());
  auto object = ZEMHandle<TstObject>::Take(new TstObject("p"));
  Path p = MakePath({object.get()});
  ZEMFrmTransaction first(engine.get(), *engine->GetIUndoTransactionList(), 1, ZEMUnicodeString());
  selection->AddElement(p.get());
  // Building the second transaction closes the first one, whose recorded end is then the selection
  // holding p. Without it the abort and redo below would have no fixed end to work with.
  ZEMFrmTransaction second(engine.get(), *engine->GetIUndoTransactionList(), 2, ZEMUnicodeString());
  EXPECT_EQ(first.IsEmpty(0, 0), 1) << "a selection change alone";
  EXPECT_EQ(first.IsReusable(*engine->GetIUndoTransactionList()), 0) << "but it counts for reuse";
  ASSERT_EQ(first.Abort(), 1);
  EXPECT_EQ(selection->GetSize(), 0);
  ASSERT_EQ(first.Redo(), 1);
  EXPECT_EQ(selection->GetSize(), 1);
  selection->SetNoEngine(nullptr);
}

}  // namespace
