// A header over the set of dialog objects of its editor and its toolbar
// representations, with model objects that make real fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ZEMAfrDialogRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeaderWithSDORep.h"
#include "ZEMDialog.h"
#include "ZEMDlgSeparator.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMSDO.h"
#include "ZEMSDOAddRepNotification.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestDialogModel.h"
#include "ZEMTestMainFrame.h"

namespace {

// Follows a change from an editor's set of dialog objects, through the header, to the fields in a
// toolbar. Elements are added to the set or handed straight to a representation, and the models
// count what is asked of them. A header listens to the set while it has a toolbar representation,
// so most tests make one with Rep before they change anything. The toolbar is read through Shown,
// which lets the event loop finish first.
static_assert(std::is_abstract_v<ZEMCommandHeaderWithSDO>);
static_assert(std::is_base_of_v<ZEMCommandHeader, ZEMCommandHeaderWithSDO>);

// The frame, one current editor, a header over its set, a toolbar and two
// starters.
class HeaderWithSDOTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame = std::make_unique<ZEMTestMainFrame>();
    editor = frame->NewDocumentEditor("SdoEditor");
    // The header's constructor gets a name and no editor, so the editor has to be current before
    // the header is made.
    ZEMFrmEditor::SetCurrentEditor(editor);
    header = ZEMHandle<ZEMTestSDOHeader>(new ZEMTestSDOHeader("TstSdoHeader"));  // the list keeps its own
    toolbar = new ZEMDialog(nullptr, ZEMString("TstSdoToolbar"));
    other = new ZEMDialog(nullptr, ZEMString("TstSdoOther"));
    for (const char* name : {"TstSdoStrA", "TstSdoStrB"})
      starters.push_back(ZEMHandle<ZEMCmdStarter>::Take(new ZEMCmdStarter(ZEMString(name), ZEMCmdAccess::Declared)));
  }
  void TearDown() override {
    // This runs for both starters whatever the test did, so DestroyToolbarRep has to accept a
    // starter whose representation was never made or is already gone. It comes first, while header
    // and toolbars still exist.
    for (auto& s : starters) header->DestroyToolbarRep(s.get());
    header = nullptr;
    ZEMEventLoop::Get().RunUntilIdle();
    toolbar->Deletion();
    other->Deletion();
    ZEMFrmEditor::SetCurrentEditor(nullptr);
    frame->End();
  }
  ZEMSDO* Set() { return editor->GetSDO(); }
  // The fixture keeps a handle on each model, so a test can still read its counters after the set
  // has let it go.
  ZEMTestDialogModel* Model(const char* name, int fields = 1) {
    models.push_back(ZEMHandle<ZEMTestDialogModel>::Take(new ZEMTestDialogModel(name, fields)));
    return models.back().get();
  }
  ZEMCommandHeaderWithSDORep* Rep(int starter = 0, ZEMDialog* parent = nullptr) {
    // A null from the header passes through the cast, so a refusal reaches the test as null.
    return dynamic_cast<ZEMCommandHeaderWithSDORep*>(
        header->CreateToolbarRep(starters[static_cast<std::size_t>(starter)].get(), parent ? parent : toolbar));
  }
  // The toolbar's children as the person sees them: "|" for a separator,
  // the field's name otherwise; destroyed ones left out.
  std::string Shown(ZEMDialog* parent) {
    // Pending work is run off first, so that the line describes the toolbar once it has settled.
    ZEMEventLoop::Get().RunUntilIdle();
    std::string line;
    for (int i = 1; i <= parent->GetChildCount(); ++i) {
      ZEMDialog* child = parent->GetChildFromChildNumber(i);
      if (!child || child->IsDestroyed()) continue;
      // A model "a" with two fields reads as "| a1 a2": one separator for the representation, then
      // its fields.
      line += (line.empty() ? "" : " ") + std::string(dynamic_cast<ZEMDlgSeparator*>(child) ? "|" : child->GetName().ConvertToChar());
    }
    return line;
  }

  std::unique_ptr<ZEMTestMainFrame> frame;
  ZEMFrmEditor* editor = nullptr;
  ZEMHandle<ZEMTestSDOHeader> header;
  ZEMDialog* toolbar = nullptr;
  ZEMDialog* other = nullptr;
  std::vector<ZEMHandle<ZEMCmdStarter>> starters;
  std::vector<ZEMHandle<ZEMTestDialogModel>> models;
};

TEST_F(HeaderWithSDOTest, FollowsTheSetFromItsFirstToolbarRepresentationToItsLast) {
  EXPECT_FALSE(header->IsConnected());
  EXPECT_EQ(header->GetResourceFile(0), ZEMString("ZEMCommandHeaderWithSDO"));
  EXPECT_EQ(header->GetResourceFile(1), ZEMString("ZEMCommandHeader"));
  EXPECT_EQ(header->CreateMenuRep(starters[0].get(), toolbar), nullptr);
  EXPECT_EQ(header->CreateCtxMenuRep(starters[0].get(), toolbar), nullptr);
  // The second argument 1 dispatches the change at once; 0 leaves it waiting for a later dispatch.
  Set()->AddElement(Model("before"), 1);
  EXPECT_TRUE(header->told.empty()) << "not connected yet";
  ZEMCommandHeaderWithSDORep* first = Rep(0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(header->IsConnected());
  EXPECT_EQ(Shown(toolbar), "| before") << "built from what the set held";
  EXPECT_EQ(Rep(0), nullptr) << "one representation per starter";
  ASSERT_NE(Rep(1, other), nullptr);
  EXPECT_EQ(header->GetReps().size(), 2u);
  Set()->AddElement(Model("after"), 1);
  EXPECT_EQ(Shown(toolbar), "| before | after");
  EXPECT_EQ(Shown(other), "| before | after");
  // The header lets go of the set with its last representation, not its first, so the one under
  // the other toolbar keeps it connected.
  header->DestroyToolbarRep(starters[0].get());
  EXPECT_TRUE(header->IsConnected()) << "one representation is left";
  EXPECT_EQ(Shown(toolbar), "") << "the destroyed representation takes its fields";
  header->DestroyToolbarRep(starters[1].get());
  EXPECT_FALSE(header->IsConnected());
  header->told.clear();
  Set()->AddElement(Model("late"), 1);
  EXPECT_TRUE(header->told.empty());
}

TEST_F(HeaderWithSDOTest, RemovalsComeFirstAndOnlyElementsStillInTheSetCountAsAdded) {
  ASSERT_NE(Rep(0), nullptr);
  ZEMTestDialogModel* a = Model("a");
  ZEMTestDialogModel* b = Model("b");
  Set()->AddElement(a, 1);
  // Forgets the "+a" of the preparation, so that told holds just the next dispatch.
  header->told.clear();
  // Three changes wait, and the removal of "gone" with 1 sends all four together. "gone" was added
  // and removed in between, so it is reported as removed but not as added.
  Set()->RemoveElement(a, 0);
  Set()->AddElement(b, 0);
  Set()->AddElement(Model("gone"), 0);
  Set()->RemoveElement(models.back().get(), 1);
  EXPECT_EQ(header->told, (std::vector<std::string>{"-a", "-gone", "+b"}));
  EXPECT_EQ(Shown(toolbar), "| b") << "no field for an element that left before the dispatch";
  // The model was never asked for a representation, so none was made and then thrown away.
  EXPECT_EQ(models.back()->creates, 0);
}

TEST_F(HeaderWithSDOTest, AddRepIsAnnouncedOnlyWithRepresentations) {
  int announced = 0;
  ZEMEventSubscriber listener;
  listener.AddCallback(header.get(), ZEMSDOAddRepNotification::ClassName(),
                       [&](const char*, void* sender, ZEMNotification*, void*, int) {
                         ++announced;
                         EXPECT_EQ(sender, static_cast<void*>(header.get()));
                       });
  ZEMListPtrZEMBaseUnknown list;
  list.Append(Model("x"));
  // The header has no representation yet, so the same call that is announced further down stays
  // silent here.
  header->AddRep(list);
  EXPECT_EQ(announced, 0);
  ASSERT_NE(Rep(0), nullptr);
  header->AddRep(list);
  EXPECT_EQ(announced, 1);
  header->UpdateRep(list);
  header->RemoveRep(list);
  EXPECT_EQ(announced, 1) << "updates and removals send nothing";
}

TEST_F(HeaderWithSDOTest, SeparatorsPairWithTheDialogRepresentationsThatCameBack) {
  ZEMCommandHeaderWithSDORep* rep = Rep(0);
  ASSERT_NE(rep, nullptr);
  ZEMTestDialogModel* failing = Model("failing");
  // The model is asked and fails, unlike the plain object, which has no interface through which it
  // could be asked.
  failing->failCreate = true;
  auto* plain = new ZEMBaseUnknown();  // answers no interface
  ZEMListPtrZEMBaseUnknown list;
  for (ZEMBaseUnknown* e : {static_cast<ZEMBaseUnknown*>(Model("a", 2)), static_cast<ZEMBaseUnknown*>(failing), plain,
                            static_cast<ZEMBaseUnknown*>(nullptr), static_cast<ZEMBaseUnknown*>(Model("c"))})
    list.Append(e);
  rep->AddRep(list);
  plain->Release();
  EXPECT_EQ(Shown(toolbar), "| a1 a2 | c");
  // Five elements went in and two entries came out. The failure, the plain object and the null
  // take no position, so "c" is entry 2 and its separator is too.
  EXPECT_EQ(rep->GetDialogRepCount(), 2);
  EXPECT_EQ(rep->GetSeparatorCount(), 2);
  EXPECT_EQ(failing->creates, 1);
}

TEST_F(HeaderWithSDOTest, RemovalByIdentityKeepsThePositionsOfTheOthers) {
  ZEMCommandHeaderWithSDORep* rep = Rep(0);
  ASSERT_NE(rep, nullptr);
  ZEMTestDialogModel* a = Model("a");
  ZEMTestDialogModel* b = Model("b");
  ZEMTestDialogModel* c = Model("c");
  ZEMListPtrZEMBaseUnknown all;
  for (ZEMTestDialogModel* m : {a, b, c}) all.Append(m);
  rep->AddRep(all);
  ZEMListPtrZEMBaseUnknown middle;
  middle.Append(b);
  // A null in the list is passed over and does not disturb the removal of "b".
  middle.Append(nullptr);
  rep->RemoveRep(middle);
  EXPECT_EQ(Shown(toolbar), "| a | c");
  EXPECT_EQ(rep->GetDialogRepCount(), 3) << "entries stay";
  EXPECT_EQ(rep->GetDialogRep(2), nullptr);
  EXPECT_EQ(rep->GetSeparator(2), nullptr);
  // "c" is still entry 3 because the emptied entry 2 holds its place, so separators and
  // representations keep matching by position.
  EXPECT_EQ(rep->GetDialogRep(3)->GetModelID(), static_cast<ZEMBaseUnknown*>(c));
  EXPECT_EQ(b->invalidations, 1);
  EXPECT_EQ(b->LiveFields(), 0);
  rep->RemoveRep(middle);
  EXPECT_EQ(b->invalidations, 1) << "nothing left to take";
  ZEMListPtrZEMBaseUnknown last;
  last.Append(c);
  // Taking "c" empties entry 3, and entry 2 before it is empty already, so both are dropped from
  // the end and the count falls from 3 to 1.
  rep->RemoveRep(last);
  EXPECT_EQ(Shown(toolbar), "| a");
  EXPECT_EQ(rep->GetDialogRepCount(), 1) << "the entries gone at the end are forgotten";
  EXPECT_EQ(rep->GetSeparatorCount(), 1);
}

TEST_F(HeaderWithSDOTest, AFailedUpdateRegeneratesOnlyTheLastRepresentation) {
  ZEMCommandHeaderWithSDORep* rep = Rep(0);
  ASSERT_NE(rep, nullptr);
  ZEMTestDialogModel* a = Model("a");
  ZEMTestDialogModel* b = Model("b");
  ZEMListPtrZEMBaseUnknown both;
  both.Append(a);
  both.Append(b);
  rep->AddRep(both);
  struct Case {
    const char* label;
    bool failA, failB, failCreateB;
    int madeA, madeB;  // representations made again
    const char* shown;
  };
  // The cases run in order on one representation. The last one leaves "b" without an entry to
  // update, so a case added after it would start from a different state.
  const Case cases[] = {
      {"both succeed", false, false, false, 0, 0, "| a | b"},
      {"the first fails: kept", true, false, false, 0, 0, "| a | b"},
      {"the last fails: made again", false, true, false, 0, 1, "| a | b"},
      {"the last fails and cannot be made again", false, true, true, 0, 1, "| a"},
  };
  for (const Case& c : cases) {
    a->failUpdate = c.failA;
    b->failUpdate = c.failB;
    b->failCreate = c.failCreateB;
    // The models' counters run on from case to case, so each case compares differences.
    const int createsA = a->creates, createsB = b->creates, invalidatedB = b->invalidations;
    rep->UpdateRep(both);
    EXPECT_EQ(a->lastMode, 0) << c.label;
    EXPECT_EQ(a->creates - createsA, c.madeA) << c.label;
    // The counter includes attempts that fail: in the last case it goes up by 1 although no field
    // results.
    EXPECT_EQ(b->creates - createsB, c.madeB) << c.label;
    // Making a representation again invalidates the old one first, so both counters move together.
    EXPECT_EQ(b->invalidations - invalidatedB, c.madeB) << c.label;
    EXPECT_EQ(Shown(toolbar), c.shown) << c.label;
  }
  EXPECT_EQ(rep->GetSeparator(2), nullptr);
}

TEST_F(HeaderWithSDOTest, ARepresentationWithNullDialogsAndItsDestructionLeaveNothing) {
  ZEMCommandHeaderWithSDORep* rep = Rep(0);
  ASSERT_NE(rep, nullptr);
  ZEMTestDialogModel* a = Model("a", 2);
  a->nullDialog = true;
  Set()->AddElement(a, 1);
  // Two real fields and one null dialog make three. The null counts as an entry but shows nothing
  // in the toolbar.
  EXPECT_EQ(rep->GetDialogRep(1)->GetDlgCount(), 3);
  EXPECT_EQ(Shown(toolbar), "| a1 a2");
  EXPECT_TRUE(rep->HasVisibleDialog());
  header->DestroyToolbarRep(starters[0].get());
  EXPECT_EQ(Shown(toolbar), "");
  EXPECT_EQ(a->invalidations, 1);
  EXPECT_EQ(a->LiveFields(), 0);
}

TEST_F(HeaderWithSDOTest, AToolbarDestroyedFirstTakesItsRepresentation) {
  ZEMSysWeakRef weak(Rep(0, other));
  ASSERT_TRUE(weak.Get());
  Set()->AddElement(Model("a"), 1);
  other->Deletion();
  // TearDown deletes this member, so it needs a live dialog again.
  other = new ZEMDialog(nullptr, ZEMString("TstSdoOther"));
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_FALSE(weak.Get());
  EXPECT_TRUE(header->GetReps().empty());
  Set()->AddElement(Model("b"), 1);  // nothing to show it, nothing broken
  // The first model is still in the set, yet its field went with the toolbar.
  EXPECT_EQ(models[0]->LiveFields(), 0);
}

}  // namespace
