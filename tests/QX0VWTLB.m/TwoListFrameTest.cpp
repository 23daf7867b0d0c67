// The two-list frame of favourite and locked workbenches: adding, removing,
// locking, the left fill, the contextual menus' selection rule, reordering
// and dragging out of the right list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "TitleLists.h"
#include "RightListModifyNotification.h"
#include "RightListSelectNotification.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMTwoListFrame.h"
#include "ZEMWorkbench.h"

namespace {


class TwoListTest : public OrvixTest {
protected:
  void SetUp() override {
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);
    ZEMTwoListFrame::ResetForTests();
    ZEMWorkbench::SetCurrentListOfForbiddenWkbs(ZEMListValZEMUnicodeString());
    _box = new ZEMDlgDialog(App(), ZEMString("Owner"));
    _box->SetVisibility(ZEMDlgShow);
    _box->AddAnalyseNotificationCB(nullptr, "RightListModifyNotification",
                                   ZEMAnalyseFunction([this](ZEMCommand*, ZEMNotification*, void*) { ++modified; }));
    _box->AddAnalyseNotificationCB(nullptr, "RightListSelectNotification",
                                   ZEMAnalyseFunction([this](ZEMCommand*, ZEMNotification*, void*) { ++selected; }));
    ZEMInteractiveApplication::ClearMessageBoxRecords();
  }
  void TearDown() override {
    if (_box && !_box->IsDestroyed()) ZEMCommandDeletion(_box);
    ZEMEventLoop::Get().RunUntilIdle(50);
  }

  // A frame showing left (filled as the owner does) and right.
  ZEMTwoListFrame* Make(const Strings& left, const Strings& right, unsigned long dragFlags = 2, int noFeedback = 0) {
    frame = new ZEMTwoListFrame(_box, ZEMString("TwoList"), List(left), List(right), 0, dragFlags, 1, noFeedback);
    frame->SetLeftList(List(left));
    frame->SetRightList(List(right));
    return frame;
  }
  static void Act(const std::function<void()>& action) {
    ZEMEventLoop::Get().RunAsAnalysis(action);
    ZEMEventLoop::Get().RunUntilIdle(50);
  }
  Strings LeftShown() const {
    Strings lines;
    ZEMDlgMultiList* left = frame->GetLeftListWidget();
    for (int i = 0; i < left->GetLineCount(); ++i)
      lines.push_back((left->GetColumnItemIcon(1, i).IsEmpty() ? "" : "#") + left->GetColumnItem(2, i).ToUTF8());
    return lines;
  }
  Strings RightShown() const {
    Strings lines;
    ZEMDlgSelectorList* right = frame->GetRightListWidget();
    for (int i = 0; i < right->GetLineCount(); ++i) lines.push_back(right->GetLine(i).ToUTF8());
    return lines;
  }
  std::vector<int> RightSelected() const {
    std::vector<int> lines(static_cast<std::size_t>(frame->GetRightListWidget()->GetSelectCount()));
    frame->GetRightListWidget()->GetSelect(lines.data(), static_cast<int>(lines.size()));
    return lines;
  }
  std::vector<int> LeftSelected() const {
    std::vector<int> lines(static_cast<std::size_t>(frame->GetLeftListWidget()->GetSelectCount()));
    frame->GetLeftListWidget()->GetSelect(lines.data(), static_cast<int>(lines.size()));
    return lines;
  }
  void SelectLeft(const std::vector<int>& lines) {
    ASSERT_EQ(ZEMDialogDriver::SelectListRows(frame->GetLeftListWidget(), lines), S_OK);
  }
  void SelectRight(const std::vector<int>& lines) {
    frame->GetRightListWidget()->SetSelect(lines.data(), static_cast<int>(lines.size()), 1);
  }
  ZEMDialog* Find(const char* name) const { return frame->FindChild(ZEMString(name), true); }
  void Press(const char* name) {
    Act([&] { EXPECT_EQ(ZEMDialogDriver::Press(Find(name)), S_OK); });
  }
  // The menu opened on a line of its list, then the item chosen.
  void Choose(ZEMDlgContextualMenu* menu, int line, const char* item) {
    Act([&] { EXPECT_EQ(ZEMDialogDriver::OpenContextualMenuOnLine(menu, menu->GetParent(), line), S_OK); });
    Act([&] {
      if (item) EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(Find(item)), S_OK);
      else ZEMDialogDriver::CloseContextualMenu(menu);
    });
  }
  static Strings Boxes() {
    Strings texts;
    for (const auto& record : ZEMInteractiveApplication::GetMessageBoxRecords())
      texts.push_back(std::string(record.name.ConvertToChar()) + ": " + record.text.ToUTF8());
    return texts;
  }

  ZEMTwoListFrame* frame = nullptr;
  int modified = 0;
  int selected = 0;

private:
  ZEMDlgDialog* _box = nullptr;
};

constexpr const char* kLimit = "ntfWarning3: The number of favorites is limited to 12.";
constexpr const char* kLocked = "ntfWarning3: Unauthorized workbenches cannot be added in the favorites.";
constexpr const char* kBoth =
    "ntfWarning3: The number of favorites is limited to 12. Note that unauthorized workbenches cannot be added in "
    "the favorites.";

TEST_F(TwoListTest, AddingTakesWhatFitsAndTellsWhyTheRestStays) {
  struct Case {
    const char* what;
    int favourites;               // F1.. already on the right
    std::vector<int> picked;      // left lines, picked in this order
    Strings forbidden;
    Strings added;
    Strings boxes;
  };
  // Left (sorted): F01..F12 are favourites-to-be, N1..N3 new ones.
  const Strings left{"F01", "F02", "F03", "F04", "F05", "F06", "F07", "F08", "F09", "F10", "F11", "F12", "N1", "N2", "N3"};
  for (const Case& c : {
           Case{"two new ones", 3, {12, 13}, {}, {"N1", "N2"}, {}},
           Case{"picked bottom up, added in line order", 3, {14, 12}, {}, {"N1", "N3"}, {}},
           Case{"ten and three new: the first two", 10, {12, 13, 14}, {}, {"N1", "N2"}, {kLimit}},
           Case{"twelve already: nothing", 12, {12}, {}, {}, {kLimit}},
           Case{"a locked one within the limit", 3, {12, 13}, {"N2"}, {"N1"}, {kLocked}},
           Case{"a locked one above the limit", 11, {12, 13, 14}, {"N3"}, {"N1"}, {kBoth}},
           Case{"favourites already: nothing, silently", 3, {0, 1}, {}, {}, {}},
       }) {
    SCOPED_TRACE(c.what);
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    ZEMWorkbench::SetCurrentListOfForbiddenWkbs(List(c.forbidden));
    Strings right(left.begin(), left.begin() + c.favourites);
    Make(left, right);
    modified = 0;
    // Picked one by one, as with the Control key.
    frame->GetLeftListWidget()->SetSelect(c.picked.data(), static_cast<int>(c.picked.size()), 1);
    Press("addPb");
    Strings expected = right;
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(RightShown(), expected);
    EXPECT_EQ(Texts(frame->GetRightList()), expected);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(modified, c.added.empty() ? 0 : 1);
    std::vector<int> addedLines;
    for (std::size_t i = 0; i < c.added.size(); ++i) addedLines.push_back(c.favourites + static_cast<int>(i));
    EXPECT_EQ(RightSelected(), addedLines);
    ZEMCommandDeletion(frame);
  }
}

TEST_F(TwoListTest, RemovingGivesTheTitlesBackSelectedOnTheLeft) {
  Make({"A", "B", "C", "D"}, {"D", "B", "A"});
  SelectRight({0, 2});
  Press("remPb");
  EXPECT_EQ(RightShown(), (Strings{"B"}));
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(LeftSelected(), (std::vector<int>{0, 3}));
  // Nothing selected: nothing happens.
  SelectRight({});
  Press("remPb");
  EXPECT_EQ(modified, 1);
}

TEST_F(TwoListTest, LockingTogglesTheMarksRefusesFavouritesAndTellsTheRestartOnce) {
  Make({"A", "B", "C"}, {"B"});
  struct Step {
    std::vector<int> lines;
    Strings left;
    Strings boxes;
  };
  const char* restart = "ntfWarning2: Restart session to take settings into account.";
  const char* refused =
      "ntfWarning: Workbench(es) that are in favorites list cannot be locked. Remove them from favorites before.";
  for (const Step& step : {Step{{0}, {"#A", "B", "C"}, {restart}},
                           Step{{0, 2}, {"A", "B", "#C"}, {}},
                           Step{{1, 2}, {"A", "B", "C"}, {refused}},
                           Step{{0}, {"#A", "B", "C"}, {}}}) {
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    SelectLeft(step.lines);
    Choose(frame->GetLeftMenu(), step.lines.front(), "lockUnlock");
    EXPECT_EQ(LeftShown(), step.left);
    EXPECT_EQ(Boxes(), step.boxes);
  }
  ZEMListValZEMUnicodeString locked;
  EXPECT_EQ(frame->GetListOfForbiddenWorkbenches(locked), S_OK);
  EXPECT_EQ(Texts(locked), (Strings{"A"}));
  EXPECT_EQ(modified, 0);  // locks are read, never announced
}

TEST_F(TwoListTest, TheLeftFillSortsOnceEachAndMarksTheForbidden) {
  struct Case {
    Strings given;
    Strings forbidden;
    Strings shown;
  };
  for (const Case& c : {Case{{"B", "A", "B"}, {}, {"A", "B"}},
                        Case{{"b", "B", "a", "A"}, {}, {"A", "B", "a", "b"}},
                        Case{{"W2", "W1", "W3", "W1"}, {"W3", "Gone"}, {"W1", "W2", "#W3"}},
                        Case{{}, {"W3"}, {}}}) {
    ZEMWorkbench::SetCurrentListOfForbiddenWkbs(List(c.forbidden));
    Make(c.given, {});
    EXPECT_EQ(LeftShown(), c.shown);
    ZEMListValZEMUnicodeString locked;
    frame->GetListOfForbiddenWorkbenches(locked);
    EXPECT_EQ(Texts(locked), c.forbidden.empty() || c.shown.empty() ? Strings{} : Strings{"W3"});
    ZEMCommandDeletion(frame);
  }
  // A refill keeps the selected titles selected, wherever they went.
  Make({"B", "C"}, {});
  SelectLeft({1});
  frame->SetLeftList(List({"A", "B", "C"}));
  EXPECT_EQ(LeftSelected(), (std::vector<int>{2}));
}

TEST_F(TwoListTest, AContextualMenuActsOnTheSelectionHoldingItsLineElseOnThatLine) {
  Make({"A", "B", "C", "D"}, {"W1", "W2", "W3"});
  struct Case {
    bool left;
    std::vector<int> selection;
    int line;
    std::vector<int> after;
  };
  for (const Case& c : {Case{true, {0, 2}, 2, {0, 2}}, Case{true, {0, 2}, 1, {1}}, Case{true, {}, 3, {3}},
                        Case{true, {1}, 9, {1}}, Case{true, {1}, -1, {1}}, Case{false, {0, 1}, 1, {0, 1}},
                        Case{false, {0, 1}, 2, {2}}, Case{false, {2}, 3, {2}}}) {
    SCOPED_TRACE(std::string(c.left ? "left " : "right ") + std::to_string(c.line));
    if (c.left) frame->GetLeftListWidget()->SetSelect(c.selection.data(), static_cast<int>(c.selection.size()), 0);
    else frame->GetRightListWidget()->SetSelect(c.selection.data(), static_cast<int>(c.selection.size()), 0);
    Choose(c.left ? frame->GetLeftMenu() : frame->GetRightMenu(), c.line, nullptr);
    EXPECT_EQ(c.left ? LeftSelected() : RightSelected(), c.after);
  }
  // The item then acts on what the rule selected: the line under the pointer.
  frame->GetRightListWidget()->SetSelect(0, 0);
  Choose(frame->GetRightMenu(), 2, "remWkb");
  EXPECT_EQ(RightShown(), (Strings{"W1", "W2"}));
}

TEST_F(TwoListTest, DraggingWithinTheRightListReordersIt) {
  const Strings five{"W1", "W2", "W3", "W4", "W5"};
  struct Case {
    const char* what;
    std::vector<int> dragged;
    int dropLine;  // -1: below the last line
    Strings order;
    std::vector<int> selection;
  };
  for (const Case& c : {Case{"W2, W4 on W4", {1, 3}, 3, {"W1", "W3", "W2", "W4", "W5"}, {2, 3}},
                        Case{"W2, W4 on W1", {1, 3}, 0, {"W1", "W2", "W4", "W3", "W5"}, {1, 2}},
                        // Below the last line they go to the top, as the frame always did.
                        Case{"W2, W4 below", {1, 3}, -1, {"W2", "W4", "W1", "W3", "W5"}, {0, 1}},
                        Case{"W1 on itself", {0}, 0, five, {0}},
                        Case{"W5 on W2", {4}, 1, {"W1", "W2", "W5", "W3", "W4"}, {2}}}) {
    SCOPED_TRACE(c.what);
    Make({}, five);
    modified = 0;
    SelectRight(c.dragged);
    ZEMDlgSelectorList* right = frame->GetRightListWidget();
    int left = 0, top = 0, width = 0, height = 0;
    int y = 500;
    if (c.dropLine >= 0) {
      right->GetLineRectangle(c.dropLine, left, top, width, height);
      y = top + height / 2;
    }
    int effect = -1;
    EXPECT_EQ(ZEMDialogDriver::DragAndDrop(right, right, 5, y, 0, &effect), S_OK);
    ZEMEventLoop::Get().RunUntilIdle(50);
    EXPECT_EQ(effect, ZEMDlgDropMove);
    EXPECT_EQ(frame->GetDropLine(), c.dropLine >= 0 ? c.dropLine : 5);
    EXPECT_EQ(RightShown(), c.order);
    EXPECT_EQ(Texts(frame->GetRightList()), c.order);
    EXPECT_EQ(RightSelected(), c.selection);
    EXPECT_EQ(modified, 1);
    ZEMCommandDeletion(frame);
  }
}

TEST_F(TwoListTest, DraggedOutTheEntriesGoOnlyWithTheMoveEffect) {
  struct Case {
    int targetEffect;  // what the place it is dropped on answers
    Strings left;
    int notified;
  };
  for (const Case& c : {Case{ZEMDlgDropMove, {"W1", "W3"}, 1}, Case{ZEMDlgDropCopy, {"W1", "W2", "W3"}, 0},
                        Case{0, {"W1", "W2", "W3"}, 0}}) {
    SCOPED_TRACE(c.targetEffect);
    Make({}, {"W1", "W2", "W3"});
    modified = 0;
    auto* elsewhere = new ZEMDlgPushButton(frame, ZEMString("elsewhere"));
    const int effect = c.targetEffect;
    frame->AddAnalyseNotificationCB(elsewhere, "ZEMDlgDragDropNotification",
                                    ZEMAnalyseFunction([effect](ZEMCommand*, ZEMNotification*, void*) {
                                      if (auto* app = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
                                        app->SetDropEffect(effect);
                                    }));
    SelectRight({1});
    EXPECT_EQ(ZEMDialogDriver::DragAndDrop(frame->GetRightListWidget(), elsewhere, 1, 1), S_OK);
    ZEMEventLoop::Get().RunUntilIdle(50);
    EXPECT_EQ(RightShown(), c.left);
    EXPECT_EQ(Texts(frame->GetRightList()), c.left);
    EXPECT_EQ(modified, c.notified);
    ZEMCommandDeletion(frame);
  }
}

TEST_F(TwoListTest, AForeignDragGetsFeedbackOnlyAndChangesNothing) {
  for (unsigned long flags : {2UL, 0UL}) {
    Make({}, {"W1", "W2"}, flags);
    int effect = -1;
    ZEMDialogDriver::DropExternalText(ZEMString("text/plain"), ZEMUStr("x"), frame->GetRightListWidget(), 1, 1, 0,
                                      &effect);
    ZEMEventLoop::Get().RunUntilIdle(50);
    // The external drag offers copy only: the move feedback is refused.
    EXPECT_EQ(effect, flags & 2 ? 0 : ZEMDlgDropCopy);
    EXPECT_EQ(RightShown(), (Strings{"W1", "W2"}));
    ZEMCommandDeletion(frame);
  }
}

TEST_F(TwoListTest, TheRightSelectionIsAnnouncedAndHandedOutInLineOrder) {
  Make({}, {"W1", "W2", "W3"});
  selected = 0;
  SelectRight({2, 0});
  ZEMEventLoop::Get().RunUntilIdle(50);
  EXPECT_EQ(selected, 1);
  int count = -1;
  std::unique_ptr<ZEMUnicodeString[]> texts(frame->GetRightListSelection(&count));
  ASSERT_EQ(count, 2);
  EXPECT_EQ(texts[0].ToUTF8(), "W1");
  EXPECT_EQ(texts[1].ToUTF8(), "W3");
  EXPECT_EQ(frame->GetRightListSelection(nullptr), nullptr);
}

}  // namespace
