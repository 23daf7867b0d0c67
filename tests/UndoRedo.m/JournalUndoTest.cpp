// The journal participant of an editor: articles recorded per local
// transaction, undone newest first, redone oldest first, commits folded,
// and the journal link that turns it on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectionTestSupport.h"
#include "UndoJournal.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMExecLog.h"
#include "ZEMJournalUndo.h"

namespace {

using Lines = std::vector<std::string>;

// Writes named articles to an execution log and checks, through a fresh document editor's journal
// participant, which of them are undone or redone and how its chain of records then stands. The
// fixture makes the editor current and opens the journal link before anything is written, since an
// article goes to the participant of whichever editor is current. In a dump each record shows its
// number, state and article count, and the star marks the record from which undo goes down and
// redo goes up. The log gathers operations until they are taken, so a test empties it before the
// step it compares.
class JournalUndoTest : public SelectionTest {
protected:
  JournalUndoTest() {
    editor = NewDocumentEditor("Doc");
    MakeCurrent(editor);
    UndoJournal::Begin(log.get());
    // The editor's own participant, second after its selection's.
    ZEMListValZEMBaseUnknown_var* participants = editor->GetNoEngine()->GetIUndoTransactionList();
    // List positions count from 1, so 2 is the last of two. A missing list, another size or
    // another type gives null here, which SetUp turns into a failure.
    journal = participants && participants->Size() == 2 ? dynamic_cast<ZEMJournalUndo*>((*participants)[2].get()) : nullptr;
  }
  ~JournalUndoTest() override { UndoJournal::End(); }
  // A fatal assertion cannot be used in a constructor; failing here keeps the test body from
  // running with a null journal.
  void SetUp() override { ASSERT_NE(journal, nullptr); }
  // One transaction per group, with the group's articles.
  void Record(std::initializer_list<std::initializer_list<const char*>> transactions) {
    for (const auto& names : transactions) {
      journal->NewTransaction();
      Write(names);
    }
  }
  void Write(std::initializer_list<const char*> names) {
    for (const char* name : names) log->Write(name);
  }
  Lines Operations() {
    Lines operations = log->Operations();
    log->ClearOperations();
    return operations;
  }

  ZEMFrmEditor* editor;
  ZEMHandle<ZEMExecLog> log = ZEMHandle<ZEMExecLog>::Take(new ZEMExecLog());
  ZEMJournalUndo* journal;
};

TEST_F(JournalUndoTest, AbortUndoesNewestFirstAndRedoGoesOldestFirstUpToTheNumber) {
  ASSERT_NE(journal, nullptr);
  EXPECT_EQ(journal->NewTransaction(), 1);
  Write({"a", "b"});
  EXPECT_EQ(journal->NewTransaction(), 2);
  Write({"c"});
  EXPECT_EQ(journal->NewTransaction(), 3);
  Write({"d"});
  EXPECT_EQ(journal->Dump(), "#1 Done 2, #2 Done 1, #3* Done 1");
  journal->AbortTransaction(3);
  EXPECT_EQ(Operations(), (Lines{"undo d"}));
  // Undo starts at the current record, now 2, and goes down through 1, taking each record's
  // articles backwards: c, then b and a.
  journal->AbortTransaction(1);
  EXPECT_EQ(Operations(), (Lines{"undo c", "undo b", "undo a"}));
  EXPECT_EQ(journal->Dump(), "#0* Done 0, #1 Undone 2, #2 Undone 1, #3 Undone 1") << "a base record below the oldest";
  journal->RedoTransaction(2);
  EXPECT_EQ(Operations(), (Lines{"redo a", "redo b", "redo c"}));
  EXPECT_EQ(journal->Dump(), "#0 Done 0, #1 Done 2, #2* Done 1, #3 Undone 1");
  journal->AbortTransaction(2);
  journal->AbortTransaction(1);
  Operations();
  journal->RedoTransaction(0);
  EXPECT_TRUE(Operations().empty());
  journal->RedoTransaction(1);
  EXPECT_EQ(Operations(), (Lines{"redo a", "redo b"}));
  // The answer is 1 for record 1, which holds a and b, and also for 7, which was never recorded,
  // so it says nothing about articles.
  EXPECT_EQ(journal->IsEmptyTransaction(1), 1);
  EXPECT_EQ(journal->IsEmptyTransaction(7), 1);
}

TEST_F(JournalUndoTest, ARecordRedoneAboveTheNumberTakesIt) {
  Record({{"a"}, {"b"}, {"c"}});
  journal->AbortTransaction(3);
  journal->AbortTransaction(2);
  // Record 2 is undone, so the commit drops it and leaves a gap between 1 and 3. Redo up to 2 then
  // takes the next undone record, 3, and gives it the number 2.
  journal->CommitTransaction(2);
  EXPECT_EQ(journal->Dump(), "#1* Done 1, #3 Undone 1");
  Operations();
  journal->RedoTransaction(2);
  EXPECT_EQ(Operations(), (Lines{"redo c"}));
  EXPECT_EQ(journal->Dump(), "#1 Done 1, #2* Done 1");
}

TEST_F(JournalUndoTest, ANewTransactionGoesInFrontOfTheUndoneRecords) {
  Record({{"a"}, {"b"}});
  journal->AbortTransaction(2);
  EXPECT_EQ(journal->NewTransaction(), 3);
  Write({"c"});
  // The dump follows the chain, not the numbers: 3 is linked right after 1, ahead of the undone 2.
  // Undo back to 1 therefore meets c and a, and b is not undone again.
  EXPECT_EQ(journal->Dump(), "#1 Done 1, #3* Done 1, #2 Undone 1");
  Operations();
  journal->AbortTransaction(1);
  EXPECT_EQ(Operations(), (Lines{"undo c", "undo a"}));
}

TEST_F(JournalUndoTest, ACommitFoldsTheArticlesIntoTheOlderRecord) {
  Record({{"a"}, {"b", "c"}});
  journal->CommitTransaction(2);
  EXPECT_EQ(journal->Dump(), "#1* Done 3");
  journal->AbortTransaction(1);
  EXPECT_EQ(Operations(), (Lines{"undo c", "undo b", "undo a"}));
  journal->CommitTransaction(9);
  EXPECT_EQ(journal->Dump(), "#0* Done 0, #1 Undone 3") << "an unknown number changes nothing";
}

TEST_F(JournalUndoTest, TheOldestCommittedIsReleasedAndIsUndoneNoMore) {
  Record({{"a"}});
  ZEMIExecLogArticle* article = nullptr;
  ASSERT_EQ(log->GetLastArticle(&article), S_OK);
  // The count includes the reference GetLastArticle gave this test, released below, so the drop of
  // one comes from the record alone.
  const unsigned long held = article->GetRefCount();
  Record({{"b"}});
  journal->CommitTransaction(1);
  EXPECT_EQ(journal->Dump(), "#2* Done 1");
  EXPECT_EQ(article->GetRefCount(), held - 1) << "its article was let go";
  article->Release();
  // Number 1 has left the chain; record 2, though newer, must not be undone in its place.
  journal->AbortTransaction(1);
  EXPECT_TRUE(Operations().empty()) << "committed for good";
  journal->AbortTransaction(2);
  EXPECT_EQ(Operations(), (Lines{"undo b"}));
  journal->CommitTransaction(2);
  EXPECT_EQ(journal->Dump(), "#0* Done 0") << "the base stays for what may follow";
}

TEST_F(JournalUndoTest, CommittingTheCurrentOldestLeavesABaseForTheUndoneOnes) {
  Record({{"a"}, {"b"}});
  journal->AbortTransaction(2);
  // Record 1 is both the oldest and the current one. Without a base in its place there would be no
  // current record from which 2 could be redone.
  journal->CommitTransaction(1);
  EXPECT_EQ(journal->Dump(), "#0* Done 0, #2 Undone 1");
  Operations();
  journal->RedoTransaction(2);
  EXPECT_EQ(Operations(), (Lines{"redo b"}));
}

TEST_F(JournalUndoTest, AnUndoneRecordCommittedIsDroppedNotFolded) {
  Record({{"a"}, {"b"}});
  journal->AbortTransaction(2);
  journal->CommitTransaction(2);
  EXPECT_EQ(journal->Dump(), "#1* Done 1");
  Operations();
  journal->AbortTransaction(1);
  EXPECT_EQ(Operations(), (Lines{"undo a"})) << "b is not undone twice";
}

TEST_F(JournalUndoTest, AbortingANumberNeverRecordedChangesNothing) {
  Record({{"a"}, {"b"}});
  journal->AbortTransaction(5);
  EXPECT_TRUE(Operations().empty());
  EXPECT_EQ(journal->Dump(), "#1 Done 1, #2* Done 1");
}

TEST_F(JournalUndoTest, ArticlesWithNoRecordAreNotKept) {
  Write({"early"});
  EXPECT_EQ(journal->Dump(), "");
  Record({{"a"}});
  EXPECT_EQ(journal->Dump(), "#1* Done 1");
}

TEST_F(JournalUndoTest, WithJournalUndoOffNothingChangesAndTheNextOpeningDropsTheChain) {
  Record({{"a"}});
  UndoJournal::End();
  EXPECT_EQ(ZEMJournalUndo::Isactif, 0);
  EXPECT_EQ(ZEMJournalUndo::Obj, nullptr);
  journal->AbortTransaction(1);
  journal->RedoTransaction(1);
  journal->CommitTransaction(1);
  EXPECT_TRUE(Operations().empty());
  EXPECT_EQ(journal->Dump(), "#1* Done 1");
  // Opening a transaction while the link is off discards the old chain and adds no record, yet
  // still uses up number 2.
  EXPECT_EQ(journal->NewTransaction(), 2) << "numbers still grow";
  EXPECT_EQ(journal->Dump(), "");
}

TEST_F(JournalUndoTest, BeginTwiceKeepsTheFirstJournal) {
  ZEMHandle<ZEMExecLog> other = ZEMHandle<ZEMExecLog>::Take(new ZEMExecLog());
  UndoJournal* first = UndoJournal::Adress;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UndoJournal::Begin(other.get()), first);
  EXPECT_EQ(ZEMJournalUndo::Obj, static_cast<ZEMIExecLog*>(log.get()));
  EXPECT_EQ(ZEMJournalUndo::Isactif, 1);
  EXPECT_EQ(other->GetRefCount(), 1u) << "the second is not held";
  journal->NewTransaction();
  other->Write("elsewhere");
  EXPECT_EQ(journal->Dump(), "#1* Done 0") << "only the first journal is heard";
  UndoJournal::End();
  EXPECT_EQ(UndoJournal::Adress, nullptr);
  EXPECT_EQ(log->GetRefCount(), 1u);
}

TEST_F(JournalUndoTest, ArticlesGoToTheCurrentEditorOnly) {
  ZEMFrmEditor* other = NewDocumentEditor("Other");
  ZEMJournalUndo* otherJournal = dynamic_cast<ZEMJournalUndo*>((*other->GetNoEngine()->GetIUndoTransactionList())[2].get());
  ASSERT_NE(otherJournal, nullptr);
  journal->NewTransaction();
  otherJournal->NewTransaction();
  Write({"a"});
  MakeCurrent(other);
  Write({"b", "c"});
  // With no current editor the article d reaches neither chain: the counts stay 1 and 2.
  MakeCurrent(nullptr);
  Write({"d"});
  EXPECT_EQ(journal->Dump(), "#1* Done 1");
  EXPECT_EQ(otherJournal->Dump(), "#1* Done 2");
}

}  // namespace
