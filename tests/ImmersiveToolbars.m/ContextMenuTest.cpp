// The contextual menu of the layout manager: a copy of every declared
// button, gathered in a grid at a pixel, closed by the copy that runs.
#include <deque>

#include "ImmersiveTestSupport.h"

namespace {

class ImmersiveContextMenuTest : public ImmersiveTest {
protected:
  ZEMVisToolbar* Toolbar(int buttons) {
    Main();
    if (!_viewer) _viewer = ShowViewer();
    auto* toolbar = Keep(new ZEMVisToolbar(ZEMVisDockedTop, ZEMString("Bar"), 1.0f));
    for (int k = 0; k < buttons; ++k) {
      // A deque keeps its elements in place when it grows at the end, so the pointers given to
      // earlier headers stay valid; in a vector, short strings would move. The numbering goes on
      // across toolbars: Ctx0 gets c0, Ctx1 gets c1.
      _arguments.push_back("c" + std::to_string(_made));
      const ZEMString id("Ctx" + std::to_string(_made++));
      Keep(new ZEMVisCmd(new ZEMCommandHeader(id, ZEMString("ZEMVisTestCommands"), ZEMString("ZEMVisTstRunCommand"),
                                              const_cast<char*>(_arguments.back().c_str()), 1),
                         toolbar, 1));
    }
    return toolbar;
  }
  static ZEMVisContextMenu* Menu() { return Manager()->GetContextMenu(); }
  ZEMNavigation3DViewer* _viewer = nullptr;

private:
  // The headers' arguments outlive them.
  std::deque<std::string> _arguments;
  int _made = 0;
};

TEST_F(ImmersiveContextMenuTest, EveryDeclaredButtonHasOneCopyOnTheSameHeaderThatIsNotDeclared) {
  ZEMVisToolbar* toolbar = Toolbar(3);
  ZEMVisContextMenu* menu = Menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetName(), ZEMString("ZEMVisContextMenu"));
  EXPECT_EQ(menu->GetVisibility(), ZEMVisHidden) << "made hidden with the first button";
  EXPECT_FALSE(_viewer->HasViewpoint(menu->GetViewpoint()));
  auto* first = dynamic_cast<ZEMVisCmd*>(toolbar->GetVisChild(1));
  // DeclareCmd answers with the number of pairs, so 3 means the repeated declaration added
  // nothing. Going through the manager must not add one either.
  EXPECT_EQ(menu->DeclareCmd(first), 3) << "declared twice, one pair";
  Manager()->DeclareCmd(first);
  EXPECT_EQ(menu->GetPairCount(), 3);
  ASSERT_EQ(menu->GetChildCount(), 3);
  for (int k = 1; k <= 3; ++k) {
    auto* button = dynamic_cast<ZEMVisCmd*>(toolbar->GetVisChild(k));
    ZEMVisCmd* copy = menu->GetCopy(button);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, button);
    EXPECT_EQ(menu->GetVisChild(k), copy) << "the menu's children, in the order of declaration";
    EXPECT_EQ(copy->GetHeader(), button->GetHeader());
    EXPECT_EQ(copy->GetParentElement(), menu);
    // A declared copy would be owed a copy of its own, as any declared button is.
    EXPECT_FALSE(IsDeclared(copy));
    EXPECT_EQ(copy->GetVisibility(), ZEMVisHidden);
  }
}

TEST_F(ImmersiveContextMenuTest, GatheredAtAPixelItShowsTheCopiesOfShownButtonsFiveARow) {
  ZEMVisToolbar* toolbar = Toolbar(13);
  ZEMVisDialog* hidden = toolbar->GetVisChild(3);
  hidden->SetVisibility(ZEMVisHidden);
  // Thirteen buttons less the hidden one leave twelve copies, in rows of five, five and two. Each
  // step is 22 pixels: the columns run from 100 + 22 = 122 to 210, the rows from 200 to 244.
  Manager()->GatherToolbars(100, 200);
  ZEMVisContextMenu* menu = Menu();
  EXPECT_EQ(menu->GetVisibility(), ZEMVisShown);
  EXPECT_TRUE(_viewer->HasViewpoint(menu->GetViewpoint()));
  EXPECT_EQ(Pixel(menu, 0), 100);
  EXPECT_EQ(Pixel(menu, 1), 200);
  EXPECT_EQ(menu->GetCopy(hidden)->GetVisibility(), ZEMVisHidden) << "its button is hidden";
  std::vector<std::pair<int, int>> grid;
  for (int k = 1; k <= 13; ++k) {
    ZEMVisCmd* copy = menu->GetCopy(toolbar->GetVisChild(k));
    if (copy->GetVisibility() == ZEMVisShown) grid.emplace_back(Pixel(copy, 0), Pixel(copy, 1));
  }
  const std::vector<std::pair<int, int>> expected = {
      {122, 200}, {144, 200}, {166, 200}, {188, 200}, {210, 200},  // one step right of the menu
      {122, 222}, {144, 222}, {166, 222}, {188, 222}, {210, 222},
      {122, 244}, {144, 244}};
  EXPECT_EQ(grid, expected);

  // The button shown again: its copy takes its place in the grid.
  hidden->SetVisibility(ZEMVisShown);
  // The grid is laid out again without another gather. The third copy takes the third column of
  // the first row; the thirteenth, with twelve before it, lands in the third row and third column:
  // 122 + 2 * 22 = 166 and 200 + 2 * 22 = 244.
  EXPECT_EQ(menu->GetCopy(hidden)->GetVisibility(), ZEMVisShown);
  EXPECT_EQ(Pixel(menu->GetCopy(hidden), 0), 166);
  EXPECT_EQ(Pixel(menu->GetCopy(toolbar->GetVisChild(13)), 1), 244);
  EXPECT_EQ(Pixel(menu->GetCopy(toolbar->GetVisChild(13)), 0), 166);
}

TEST_F(ImmersiveContextMenuTest, ACopyThatStartsOrStopsItsCommandClosesTheMenu) {
  ZEMVisToolbar* toolbar = Toolbar(2);
  auto* button = dynamic_cast<ZEMVisCmd*>(toolbar->GetVisChild(2));
  ZEMVisContextMenu* menu = Menu();
  ZEMVisCmd* copy = menu->GetCopy(button);
  Manager()->GatherToolbars(300, 300);
  ASSERT_EQ(copy->GetVisibility(), ZEMVisShown);
  // Focus has to come first: a copy in state 0 ignores Activate.
  copy->GetManipulator()->Preactivate();
  copy->GetManipulator()->Activate();
  Turn();
  EXPECT_EQ(ZEMVisTstLog(), (std::vector<std::string>{"start c1"}));
  EXPECT_EQ(menu->GetVisibility(), ZEMVisHidden);
  EXPECT_FALSE(_viewer->HasViewpoint(menu->GetViewpoint()));
  EXPECT_EQ(copy->GetVisibility(), ZEMVisHidden);
  // Copy and button follow one header, which is how a start from the menu reaches the toolbar.
  EXPECT_EQ(button->GetState(), 1) << "the toolbar's button follows the command";

  Manager()->GatherToolbars(300, 300);
  EXPECT_EQ(copy->GetState(), 1);
  // No focus is needed this time: in state 1 Activate stops the command, so the log gains its end.
  copy->GetManipulator()->Activate();
  Turn();
  EXPECT_EQ(ZEMVisTstLog(), (std::vector<std::string>{"start c1", "end c1"}));
  EXPECT_EQ(menu->GetVisibility(), ZEMVisHidden) << "a stop closes it too";
}

TEST_F(ImmersiveContextMenuTest, WithdrawingDeletesTheCopyAndCleanDeletesThemAll) {
  ZEMVisToolbar* toolbar = Toolbar(3);
  ZEMVisContextMenu* menu = Menu();
  ZEMVisDialog* first = toolbar->GetVisChild(1);
  // A weak reference lets the test see the copy deleted without keeping it alive or reading a dead
  // pointer.
  ZEMWeakRef<ZEMVisCmd> copy(menu->GetCopy(first));
  // The answer is the number of pairs left, so withdrawing an unknown or null button shows as an
  // unchanged 2.
  EXPECT_EQ(menu->UnDeclareCmd(first), 2);
  EXPECT_FALSE(copy);
  EXPECT_EQ(menu->GetChildCount(), 2);
  EXPECT_EQ(menu->UnDeclareCmd(first), 2) << "no longer declared: nothing changes";
  EXPECT_EQ(menu->UnDeclareCmd(nullptr), 2);

  // A menu of its own, cleaned.
  auto* own = new ZEMVisContextMenu();
  std::vector<ZEMWeakRef<ZEMVisCmd>> copies;
  for (int k = 1; k <= 3; ++k) {
    // The first button was withdrawn from the manager's menu but is still the toolbar's child, so
    // this menu gets three pairs while the other stays at two.
    own->DeclareCmd(toolbar->GetVisChild(k));
    if (ZEMVisCmd* made = own->GetCopy(toolbar->GetVisChild(k))) copies.emplace_back(made);
  }
  ASSERT_EQ(copies.size(), 3u);
  own->Clean();
  for (const ZEMWeakRef<ZEMVisCmd>& gone : copies) EXPECT_FALSE(gone);
  EXPECT_EQ(own->GetPairCount(), 0);
  EXPECT_EQ(own->GetChildCount(), 0);
  own->Clean();
  ZEMCommandDeletion(own);
  EXPECT_EQ(menu->GetPairCount(), 2) << "the manager's menu keeps its own";
}

}  // namespace
