// The dialog representations of one model object: a plain list and a bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMAfrDialogBagRep.h"
#include "ZEMAfrDialogStdRep.h"
#include "ZEMCheck.h"
#include "ZEMDialog.h"
#include "ZEMHandle.h"
#include "ZEMSysWeakRef.h"

namespace {

// Checks how dialog representations store widgets, hold their model and count through a bag of
// children. Each test starts with two parent dialogs and one model, and Std builds a filled list
// from them. A bag keeps no widget positions of its own: it answers from its children at the time
// of the call. Positions start at 1 throughout, and one out of range gives null.
class DialogRepsTest : public ::testing::Test {
protected:
  void SetUp() override {
    parent = new ZEMDialog(nullptr, ZEMString("TstRepParent"));
    elsewhere = new ZEMDialog(nullptr, ZEMString("TstRepElsewhere"));
    model = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  }
  void TearDown() override {
    // TearDown runs when the handles local to the test are already gone, but before the fixture's
    // own model handle is released.
    parent->Deletion();
    elsewhere->Deletion();
  }
  ZEMDialog* Widget(const std::string& name) { return new ZEMDialog(parent, ZEMString(name.c_str())); }
  // The widgets are made under parent even when the representation is given another one. For a
  // bag's refusal the parent of the representation is what counts.
  ZEMHandle<ZEMAfrDialogStdRep> Std(int count, ZEMDialog* under = nullptr) {
    auto rep = ZEMHandle<ZEMAfrDialogStdRep>::Take(new ZEMAfrDialogStdRep(model.get(), under ? under : parent, 1));
    // The counter runs on across calls, so Std(2) followed by Std(3) makes d1, d2 and then d3 to
    // d5, with no name used twice.
    for (int i = 1; i <= count; ++i) rep->AddDialog(Widget("d" + std::to_string(++made)));
    return rep;
  }
  ZEMDialog* parent = nullptr;
  ZEMDialog* elsewhere = nullptr;
  ZEMHandle<ZEMBaseUnknown> model;
  int made = 0;
};

TEST_F(DialogRepsTest, APlainListGrowsAndAnswersInRange) {
  struct Case {
    int capacity, added, grownTo;
  };
  // The expected sizes fit a full list growing from n to n + n/2 + 1 in whole numbers: three
  // widgets take 1 to 2 to 4, and eight take 4 to 7 to 11. Ten in a list of ten cause no growth.
  const Case cases[] = {{0, 1, 1}, {1, 2, 2}, {1, 3, 4}, {4, 5, 7}, {4, 8, 11}, {10, 10, 10}};
  for (const Case& c : cases) {
    auto rep = ZEMHandle<ZEMAfrDialogStdRep>::Take(new ZEMAfrDialogStdRep(nullptr, parent, c.capacity));
    std::vector<ZEMDialog*> widgets;
    for (int i = 0; i < c.added; ++i) {
      // The second widget is null, to show that a null is counted and keeps its position like the
      // others.
      widgets.push_back(i == 1 ? nullptr : Widget("w"));
      rep->AddDialog(widgets.back());
    }
    EXPECT_EQ(rep->GetCapacity(), c.grownTo) << c.capacity << " " << c.added;
    EXPECT_EQ(rep->GetDlgCount(), c.added);
    for (int i = 1; i <= c.added; ++i) EXPECT_EQ(rep->GetDialog(i), widgets[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(rep->GetDialog(0), nullptr);
    EXPECT_EQ(rep->GetDialog(c.added + 1), nullptr);
    EXPECT_EQ(rep->GetDialog(-3), nullptr);
    EXPECT_EQ(rep->GetParent(), parent);
  }
}

TEST_F(DialogRepsTest, TheModelIsHeldAndADestroyedWidgetReadsAsNull) {
  // The weak reference tells whether the model is alive without keeping it so.
  ZEMSysWeakRef weak(model.get());
  ZEMHandle<ZEMAfrDialogStdRep> rep = Std(1);
  EXPECT_EQ(rep->GetModelID(), model.get());
  rep->SetModelID(nullptr);
  EXPECT_EQ(rep->GetModelID(), model.get()) << "null changes nothing";
  // Gives up the fixture's reference, so that the representation's is the one left.
  model = nullptr;
  EXPECT_TRUE(weak.Get()) << "the representation holds its model";
  rep->GetDialog(1)->Deletion();
  EXPECT_EQ(rep->GetDialog(1), nullptr);
  auto other = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  rep->SetModelID(other.get());
  EXPECT_FALSE(weak.Get()) << "the old model was let go";
  rep = nullptr;
  EXPECT_EQ(other->GetRefCount(), 1u);
}

TEST_F(DialogRepsTest, ABagCountsItsChildrenWhenAsked) {
  auto bag = ZEMHandle<ZEMAfrDialogBagRep>::Take(new ZEMAfrDialogBagRep(model.get(), parent, 1));
  ZEMHandle<ZEMAfrDialogStdRep> two = Std(2), three = Std(3), foreign = Std(1, elsewhere);
  struct Refusal {
    const char* label;
    ZEMAfrDialogRep* child;
  };
  // AddChildRep answers 1 for a refusal and 0 for success.
  for (const Refusal& r : {Refusal{"null", nullptr}, Refusal{"another parent", foreign.get()}})
    EXPECT_EQ(bag->AddChildRep(r.child), 1) << r.label;
  EXPECT_EQ(bag->GetChildCount(), 0);
  EXPECT_EQ(bag->GetDialog(1), nullptr) << "no children";
  EXPECT_EQ(bag->AddChildRep(two.get()), 0);
  EXPECT_EQ(bag->AddChildRep(three.get()), 0);
  EXPECT_EQ(bag->GetCapacity(), 2);
  EXPECT_EQ(bag->GetDlgCount(), 5);
  // Within a child, from its last to its first.
  EXPECT_EQ(bag->GetDialog(1), two->GetDialog(2));
  // Position p in a child of n widgets reads that child's n - p + 1. Position 5 of the bag first
  // passes the two of the first child, so it is 3 in the second and reads its widget 1.
  EXPECT_EQ(bag->GetDialog(2), two->GetDialog(1));
  EXPECT_EQ(bag->GetDialog(3), three->GetDialog(3));
  EXPECT_EQ(bag->GetDialog(5), three->GetDialog(1));
  EXPECT_EQ(bag->GetDialog(0), nullptr);
  EXPECT_EQ(bag->GetDialog(6), nullptr);
  // A child that grows after it was added is counted as it is now, and the
  // walk never passes the last child.
  two->AddDialog(Widget("late"));
  EXPECT_EQ(bag->GetDlgCount(), 6);
  EXPECT_EQ(bag->GetDialog(1), two->GetDialog(3));
  EXPECT_EQ(bag->GetDialog(6), three->GetDialog(1));
  EXPECT_EQ(bag->GetDialog(7), nullptr);
  bag->DestroyAllChildReps();
  EXPECT_EQ(bag->GetChildCount(), 0);
  EXPECT_EQ(bag->GetDlgCount(), 0);
  EXPECT_EQ(two->GetRefCount(), 1u) << "the bag let its children go";
}

TEST_F(DialogRepsTest, ABagMadeWithoutAModelIsCheckedAndTakesNothing) {
  std::vector<std::string> checks;
  ZEMCheckObserver previous =
      ZEMSetCheckObserver([&](const char* expression, const char*, int) { checks.push_back(expression); });
  auto bag = ZEMHandle<ZEMAfrDialogBagRep>::Take(new ZEMAfrDialogBagRep(nullptr, parent, 4));
  // Put back straight after the constructor, since the observer refers to the local checks and
  // should see no later check.
  ZEMSetCheckObserver(previous);
  EXPECT_EQ(checks, (std::vector<std::string>{"iModelID"}));
  ZEMHandle<ZEMAfrDialogStdRep> child = Std(2);
  // The child has the right parent, so the missing model is what makes the bag refuse it.
  EXPECT_EQ(bag->AddChildRep(child.get()), 1);
  EXPECT_EQ(bag->GetDlgCount(), 0);
  EXPECT_EQ(bag->GetDialog(1), nullptr);
  EXPECT_EQ(bag->GetModelID(), nullptr);
  // A refused child gains no reference.
  EXPECT_EQ(child->GetRefCount(), 1u);
}

}  // namespace
