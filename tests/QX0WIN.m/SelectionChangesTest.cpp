// Changes of the selection: gathered into one notification, mirrored in
// the highlight set, sent only while an editor is current.
#include <functional>

#include "SelectionTestSupport.h"

namespace {

using Log = std::vector<std::string>;

using SelectionChangesTest = SelectionPathsTest;

// The second argument of AddElement and RemoveElement asks for a dispatch: with 0 the change is
// only gathered, with 1 everything gathered so far goes out.
TEST_F(SelectionChangesTest, CallsWithoutDispatchGatherIntoOneNotification) {
  ZEMCSO* selection = NewSelection();
  ChangeLog log;
  log.Listen(selection);
  selection->AddElement(p.get(), 0);
  selection->AddElement(q.get(), 0);
  selection->RemoveElement(p.get(), 0);
  selection->AddElement(r.get(), 0);
  EXPECT_TRUE(log.changes.empty());
  selection->DispatchChange();
  // The additions come first and the removals after them, whatever the order of the calls: p was
  // removed before r was added. A path added and removed within one batch is listed in both parts,
  // not cancelled out.
  EXPECT_EQ(log.changes, (Log{"+p +q +r -p"}));
  EXPECT_EQ(log.senders, (std::vector<void*>{static_cast<void*>(selection)}));
  selection->DispatchChange();
  EXPECT_EQ(log.changes.size(), 1u) << "nothing is left to send";

  // A new path object over the same object as a selected path: duplicates are found by equality,
  // not by address.
  selection->AddElement(MakePath({objects[1].get()}).get(), 1);
  EXPECT_EQ(log.changes.size(), 1u) << "a selected path added again sends nothing";
  EXPECT_EQ(selection->GetSize(), 2);
}

TEST_F(SelectionChangesTest, RemovingAnAbsentElementStillDispatchesOrEndsTheBatch) {
  ZEMCSO* selection = NewSelection();
  ChangeLog log;
  log.Listen(selection);
  selection->AddElement(p.get(), 0);
  // Null returns before the dispatch, even though the flag is 1, so +p stays pending for the last
  // step of this test.
  selection->RemoveElement(nullptr, 1);
  EXPECT_TRUE(log.changes.empty()) << "a null element does nothing";
  // Drops the calls logged by the addition of p, so that the next check sees those of the removal
  // alone.
  HighlightOf(selection)->ClearCallLog();
  selection->RemoveElement(q.get(), 0);
  EXPECT_EQ(HighlightOf(selection)->GetCallLog(), (Log{"EndRemoveElements"}));
  EXPECT_TRUE(log.changes.empty());
  selection->RemoveElement(q.get(), 1);
  EXPECT_EQ(log.changes, (Log{"+p"})) << "the pending change goes out";
}

TEST_F(SelectionChangesTest, EmptyOnAnEmptySelectionLeavesAnEarlierChangePending) {
  ZEMCSO* selection = NewSelection();
  ChangeLog log;
  log.Listen(selection);
  selection->AddElement(p.get(), 0);
  selection->RemoveElement(p.get(), 0);
  // Adding and removing p leaves the selection empty but a change waiting. Empty finds nothing to
  // remove and returns without dispatching, so the explicit dispatch below has to send it.
  selection->Empty(1);
  EXPECT_TRUE(log.changes.empty());
  selection->DispatchChange();
  EXPECT_EQ(log.changes, (Log{"+p -p"}));
}

TEST_F(SelectionChangesTest, EachOperationTellsTheHighlightSetInBatches) {
  // This object goes into the highlight set only, never into the selection, so the two sets differ
  // in size in the cases that use it.
  auto foreign = ZEMHandle<TstObject>::Take(new TstObject("foreign"));
  struct Case {
    const char* name;
    std::function<void(ZEMCSO*)> operation;
    Log highlightCalls;
    Log sent;
    int highlighted;
  };
  // Each case starts from p and q selected and highlighted, nothing pending.
  const std::vector<Case> cases = {
      {"add with dispatch", [&](ZEMCSO* s) { s->AddElement(r.get(), 1); }, {"AddElements", "EndAddElements"}, {"+r"}, 3},
      {"add without dispatch", [&](ZEMCSO* s) { s->AddElement(r.get(), 0); }, {"AddElements", "EndAddElements"}, {}, 3},
      {"add of a selected path without dispatch", [&](ZEMCSO* s) { s->AddElement(p.get(), 0); }, {"EndAddElements"}, {}, 2},
      {"add of a selected path with dispatch", [&](ZEMCSO* s) { s->AddElement(p.get(), 1); }, {}, {}, 2},
      {"add of null", [&](ZEMCSO* s) { s->AddElement(nullptr, 0); }, {}, {}, 2},
      {"remove with dispatch", [&](ZEMCSO* s) { s->RemoveElement(p.get(), 1); }, {"RemoveElements", "EndRemoveElements"}, {"-p"}, 1},
      {"remove without dispatch", [&](ZEMCSO* s) { s->RemoveElement(p.get(), 0); }, {"RemoveElements", "EndRemoveElements"}, {}, 1},
      {"empty with dispatch", [&](ZEMCSO* s) { s->Empty(1); }, {"Empty", "EndRemoveElements"}, {"-p -q"}, 0},
      {"empty without dispatch", [&](ZEMCSO* s) { s->Empty(0); }, {"Empty"}, {}, 0},
      {"empty while the highlight set holds more, with dispatch",
       [&](ZEMCSO* s) {
         // Three objects are highlighted but two selected, so the highlight set cannot be emptied
         // as a whole. The paths are taken out one by one from the end, hence -q before -p, and
         // the foreign object stays highlighted.
         s->GetHSO()->AddElement(foreign.get(), 0);
         s->Empty(1);
       },
       {"RemoveElements", "RemoveElements", "EndRemoveElements"}, {"-q -p"}, 1},
      {"empty while the highlight set holds more, without dispatch",
       [&](ZEMCSO* s) {
         // Here the batch is closed even without a dispatch, unlike the plain Empty(0) above,
         // which logs a single Empty.
         s->GetHSO()->AddElement(foreign.get(), 0);
         s->Empty(0);
       },
       {"RemoveElements", "RemoveElements", "EndRemoveElements"}, {}, 1},
      {"dispatch of a gathered add and remove",
       [&](ZEMCSO* s) {
         s->AddElement(r.get(), 0);
         s->RemoveElement(p.get(), 0);
         // The add and the remove have logged their own calls by now; clearing them leaves the two
         // closing calls that the dispatch itself makes.
         s->GetHSO()->ClearCallLog();
         s->DispatchChange();
       },
       {"EndAddElements", "EndRemoveElements"}, {"+r -p"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMCSO* selection = NewSelection();
    selection->AddElement(p.get(), 0);
    // The dispatch on the second addition sends both paths before the log listens, so no case
    // starts with a pending change.
    selection->AddElement(q.get(), 1);
    ChangeLog log;
    log.Listen(selection);
    selection->GetHSO()->ClearCallLog();
    c.operation(selection);
    EXPECT_EQ(selection->GetHSO()->GetCallLog(), c.highlightCalls);
    EXPECT_EQ(log.changes, c.sent);
    EXPECT_EQ(selection->GetHSO()->GetSize(), c.highlighted);
  }
}

TEST_F(SelectionChangesTest, WithoutCurrentEditorChangesAreMadeButNotSent) {
  ZEMCSO* selection = NewSelection();
  ChangeLog log;
  log.Listen(selection);
  MakeCurrent(nullptr);
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), nullptr);
  selection->AddElement(p.get(), 0);
  EXPECT_EQ(p->GetRefCount(), 4u) << "ours, the list's, the highlight's and the pending change's";
  // With no current editor the gathered change is dropped rather than kept for later: the count
  // falls from 4 to 3 and +p never arrives.
  selection->DispatchChange();
  EXPECT_EQ(p->GetRefCount(), 3u) << "the change's reference went with it";
  EXPECT_EQ(selection->GetSize(), 1);
  EXPECT_EQ(selection->GetHSO()->GetSize(), 1);
  EXPECT_TRUE(log.changes.empty());

  MakeCurrent(Current());
  selection->AddElement(q.get(), 1);
  EXPECT_EQ(log.changes, (Log{"+q"})) << "only the later change";
  // The test's, the list's and the highlight's reference; a change that was sent has let go of its
  // own.
  EXPECT_EQ(q->GetRefCount(), 3u);
}

TEST_F(SelectionChangesTest, ReadingTheListAndItsCursor) {
  ZEMCSO* selection = NewSelection();
  for (ZEMPathElement* path : {p.get(), q.get(), r.get()}) selection->AddElement(path, 0);
  selection->DispatchChange();
  // Positions count from 1, so with three elements both 0 and 4 are outside and answer null.
  EXPECT_EQ(selection->GetElement(0), nullptr);
  EXPECT_EQ(selection->GetElement(4), nullptr);
  EXPECT_EQ(selection->GetElement(2), static_cast<ZEMBaseUnknown*>(q.get()));
  // The cursor must be set to the start before the walk; NextElement then moves it on and answers
  // null after the last element.
  selection->InitElementList();
  std::vector<std::string> walked;
  while (ZEMBaseUnknown* element = selection->NextElement()) walked.push_back(NameOf(element));
  EXPECT_EQ(walked, (Log{"p", "q", "r"}));
  // The call answers the previous setting, which shows that the duplicate test is on by default.
  EXPECT_EQ(selection->SetCheckDuplicates(0), 1);
  EXPECT_EQ(selection->SetCheckDuplicates(1), 0);
}

TEST_F(SelectionChangesTest, TheSelectionsEndSendsALastChangeAndReleasesEverything) {
  ChangeLog log;
  {
    auto highlight = ZEMHandle<ZEMHSO>::Take(new ZEMHSO());
    // Called for its effect on the fixture, as the result is not used. Without a current editor
    // the selection's last change would not be sent.
    Current();
    auto selection = ZEMHandle<ZEMCSO>::Take(new ZEMCSO(highlight.get()));
    log.Listen(selection.get());
    selection->AddElement(p.get(), 1);
    selection->AddElement(q.get(), 0);
    // The selection holds its own reference to the highlight set. At the end of the block the
    // selection goes first, being declared last.
    EXPECT_EQ(highlight->GetRefCount(), 2u);
  }
  // The destructor sends one notification that joins the still pending +q with the removal of both
  // paths.
  EXPECT_EQ(log.changes, (Log{"+p", "+q -p -q"}));
  // Back to the test's own reference: the list, the highlight set and the changes have released
  // theirs.
  EXPECT_EQ(p->GetRefCount(), 1u);
  EXPECT_EQ(q->GetRefCount(), 1u);
}

}  // namespace
