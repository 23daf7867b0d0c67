// The layout manager: docked toolbars along the four edges of the current
// window's 3D navigation viewer, and a manager that stays for the frame
// whatever withdraws from it.
#include <tuple>

#include "ImmersiveTestSupport.h"

namespace {

// Works as a marker in Bar::x alone: the placement test compares x with it and then expects (kX0,
// kY0), so -1 cannot be used as a real expected x.
constexpr int kAsBefore = -1;
// Where a toolbar stands before the layout.
constexpr int kX0 = 333, kY0 = 444;

// One row of the table: the first four fields are how the toolbar is made, x and y what the layout
// must give.
struct Bar {
  ZEMVisToolbarDockState dock;
  int buttons;
  float scale;
  bool hidden;
  // Where the layout puts it; kAsBefore: left at (kX0, kY0).
  int x, y;
};
// One viewer size with its toolbars in the order they are made. The expected numbers fit a length
// of 24 * buttons * layout scale + 15 along the edge and 30 * layout scale between rows. 16
// buttons at scale 1 take 399, so a toolbar from x 100 is followed by one at 499; a third would
// end at 1297, past a width of 1000, and so wraps to y 55. Positions are summed unrounded: at 28 /
// 22 the bottom row 38.18 above 575 is expected at 536, not 537.
struct LayoutCase {
  const char* name;
  int width, height;
  std::vector<Bar> bars;
};

class ImmersiveLayoutTest : public ImmersiveTest {
protected:
  // Makes the buttons as children of the toolbar, so they can be read back with GetVisChild, which
  // counts from 1. With declare 0 the buttons add no pairs to the manager's context menu.
  ZEMVisToolbar* Toolbar(ZEMVisToolbarDockState dock, int buttons, float scale = 1.0f, int declare = 1) {
    auto* toolbar = Keep(new ZEMVisToolbar(dock, ZEMString("Bar"), scale));
    for (int k = 0; k < buttons; ++k)
      Keep(new ZEMVisCmd(new ZEMCommandHeader(ZEMString("L" + std::to_string(_made++)), 1), toolbar, declare));
    return toolbar;
  }
  // Pixel takes 0 for x and 1 for y.
  static std::pair<int, int> At(ZEMVisDialog* element) { return {Pixel(element, 0), Pixel(element, 1)}; }

private:
  // Runs on over all toolbars of a test, so that no two command headers get the same name: L0, L1,
  // L2 and so on.
  int _made = 0;
};

// 22-pixel icons: at scale 1.3 they are 28 pixels wide, so the layout scale
// is 28 / 22; at 1.5, 33 / 22.
const LayoutCase kCases[] = {
    {"three 16-button toolbars on the top edge, the third wraps",
     1000, 800,
     {{ZEMVisDockedTop, 16, 1, false, 100, 25}, {ZEMVisDockedTop, 16, 1, false, 499, 25},
      {ZEMVisDockedTop, 16, 1, false, 100, 55}}},
    {"a first toolbar longer than the edge stays first, the next one wraps",
     300, 800,
     {{ZEMVisDockedTop, 16, 1, false, 100, 25}, {ZEMVisDockedTop, 2, 1, false, 100, 55}}},
    {"bottom rows from H - 25 upwards",
     1000, 600,
     {{ZEMVisDockedBottom, 16, 1, false, 50, 575}, {ZEMVisDockedBottom, 16, 1, false, 449, 575},
      {ZEMVisDockedBottom, 16, 1, false, 50, 545}}},
    {"right columns from W - 15 leftwards, starting at y 30",
     800, 600,
     {{ZEMVisDockedRight, 16, 1, false, 785, 30}, {ZEMVisDockedRight, 16, 1, false, 755, 30}}},
    {"left columns from x 25 inwards, starting at y 50",
     1000, 500,
     {{ZEMVisDockedLeft, 16, 1, false, 25, 50}, {ZEMVisDockedLeft, 16, 1, false, 55, 50}}},
    {"each edge keeps its own cursor",
     1000, 800,
     {{ZEMVisDockedLeft, 3, 1, false, 25, 50}, {ZEMVisDockedTop, 3, 1, false, 100, 25},
      {ZEMVisDockedRight, 3, 1, false, 985, 30}, {ZEMVisDockedBottom, 3, 1, false, 50, 775},
      {ZEMVisDockedTop, 3, 1, false, 187, 25}}},
    {"hidden and free toolbars stay where they are and take no room",
     1000, 800,
     {{ZEMVisDockedTop, 3, 1, true, kAsBefore, kAsBefore}, {ZEMVisFreeVertical, 3, 1, false, kAsBefore, kAsBefore},
      {ZEMVisFreeHorizontal, 3, 1, false, kAsBefore, kAsBefore}, {ZEMVisDockedTop, 3, 1, false, 100, 25}}},
    {"scale 1.3: lengths of 106 and rows 38 pixels apart, truncated",
     300, 600,
     {{ZEMVisDockedTop, 3, 1.3f, false, 100, 25}, {ZEMVisDockedTop, 3, 1.3f, false, 100, 63},
      {ZEMVisDockedBottom, 3, 1.3f, false, 50, 575}, {ZEMVisDockedBottom, 3, 1.3f, false, 156, 575},
      {ZEMVisDockedBottom, 3, 1.3f, false, 50, 536}}},
    {"scale 1.5 on the left: lengths of 159, columns 45 apart",
     1000, 400,
     {{ZEMVisDockedLeft, 4, 1.5f, false, 25, 50}, {ZEMVisDockedLeft, 4, 1.5f, false, 25, 209},
      {ZEMVisDockedLeft, 4, 1.5f, false, 70, 50}}},
    {"odd sizes: the far edges truncated",
     801, 601,
     {{ZEMVisDockedRight, 1, 1, false, 786, 30}, {ZEMVisDockedBottom, 1, 1, false, 50, 576}}},
};

TEST_F(ImmersiveLayoutTest, DockedToolbarsArePlacedAlongTheirEdgesInTheOrderOfDeclaration) {
  for (const LayoutCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The far edges are measured from this size: a width of 1000 puts a right column at 985, and a
    // height of 800 a bottom row at 775.
    ShowViewer()->SetGraphicSize(c.width, c.height);
    std::vector<ZEMVisToolbar*> toolbars;
    for (const Bar& bar : c.bars) {
      ZEMVisToolbar* toolbar = Toolbar(bar.dock, bar.buttons, bar.scale);
      // All start on the same pixel, which is no expected place of a docked one, so a toolbar the
      // layout left alone can be told from one it placed.
      toolbar->SetPixelPosition(kX0, kY0);
      if (bar.hidden) toolbar->SetVisibility(ZEMVisHidden);
      toolbars.push_back(toolbar);
    }
    // Called once, after the last toolbar is made and hidden or not, because the place of each
    // depends on those before it on the same edge.
    Manager()->SetLayout();
    for (std::size_t k = 0; k < toolbars.size(); ++k) {
      const Bar& bar = c.bars[k];
      const std::pair<int, int> expected =
          bar.x == kAsBefore ? std::pair<int, int>{kX0, kY0} : std::pair<int, int>{bar.x, bar.y};
      EXPECT_EQ(At(toolbars[k]), expected) << "toolbar " << k + 1;
    }
    // The manager is not ended between cases, so the toolbars of this case have to go before the
    // next case lays out its own.
    for (ZEMVisToolbar* toolbar : toolbars) Drop(toolbar);
  }
}

// The same toolbar goes through three layouts. The last, with its own window current again, does
// move it to (100, 25), which shows that the first two left it alone because of the window and not
// because it could not be placed.
TEST_F(ImmersiveLayoutTest, NothingIsPlacedWithoutA3DNavigationViewerInTheCurrentWindow) {
  ZEMFrmWindow* window = OpenWindow("doc.model");
  auto* viewer = new ZEMNavigation3DViewer();
  window->SetViewer(viewer);
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedTop, 3);
  toolbar->SetPixelPosition(kX0, kY0);
  // From here the current window shows a 2D viewer, while the toolbar's 3D viewer still exists in
  // the first window.
  ShowViewer<ZEM2DViewer>("flat.model");
  Manager()->SetLayout();
  EXPECT_EQ(At(toolbar), (std::pair<int, int>{kX0, kY0})) << "a 2D viewer";
  Layout()->SetCurrentWindow(nullptr);
  Manager()->SetLayout();
  EXPECT_EQ(At(toolbar), (std::pair<int, int>{kX0, kY0})) << "no current window";
  Layout()->SetCurrentWindow(window);
  Manager()->SetLayout();
  EXPECT_EQ(At(toolbar), (std::pair<int, int>{100, 25}));
  // The toolbar goes before the viewer it was made with, which this test created itself and so
  // deletes itself.
  Drop(toolbar);
  ZEMCommandDeletion(viewer);
}

// The manager stays for the frame: no withdrawal ends it, so the toolbars
// it knows are still placed afterwards.
TEST_F(ImmersiveLayoutTest, WithdrawalsNeverEndTheManagerNorForgetItsToolbars) {
  ShowViewer();
  ZEMVisLayoutManager* manager = Manager();
  ZEMVisToolbar* top = Toolbar(ZEMVisDockedTop, 2);
  ZEMVisToolbar* undeclared = Toolbar(ZEMVisDockedLeft, 2, 1.0f, 0);
  // Kept as a plain pointer to compare at the end: the menu must still be the same object once its
  // last pair is gone.
  ZEMVisContextMenu* menu = manager->GetContextMenu();
  ASSERT_NE(menu, nullptr);
  // Four buttons exist, but the two made with declare 0 are not counted.
  ASSERT_EQ(menu->GetPairCount(), 2);

  // A toolbar whose children were never declared is cleaned.
  Drop(undeclared);
  EXPECT_EQ(menu->GetPairCount(), 2);
  // The last declared buttons withdraw.
  ZEMVisDialog* first = top->GetVisChild(1);
  // Both children are fetched before either is dropped, since child 2 may no longer be found under
  // that number afterwards.
  ZEMVisDialog* second = top->GetVisChild(2);
  // A weak reference sees the copy disappear without keeping it alive.
  ZEMWeakRef<ZEMVisCmd> copy(menu->GetCopy(second));
  Drop(first);
  Drop(second);
  EXPECT_FALSE(copy) << "the copy goes with its button";
  EXPECT_EQ(menu->GetPairCount(), 0);
  // And one never declared withdraws too.
  ZEMVisCmd stray(nullptr, nullptr, 0);
  // Withdrawing a button the manager never took in, or null, must change nothing: the checks below
  // find the same manager and menu.
  manager->UnDeclareCmd(&stray);
  manager->UnDeclareCmd(nullptr);

  EXPECT_EQ(Manager(), manager);
  EXPECT_EQ(manager->GetContextMenu(), menu);
  EXPECT_TRUE(manager->IsToolbarDeclared(top));
  top->SetPixelPosition(kX0, kY0);
  // The toolbar has lost both its buttons by now and is still placed, as the first on the top
  // edge.
  manager->SetLayout();
  EXPECT_EQ(At(top), (std::pair<int, int>{100, 25}));

  // A button declared afterwards gets its copy in the same menu.
  ZEMVisToolbar* more = Toolbar(ZEMVisDockedTop, 1);
  EXPECT_EQ(menu->GetPairCount(), 1);
  EXPECT_NE(menu->GetCopy(more->GetVisChild(1)), nullptr);
}

TEST_F(ImmersiveLayoutTest, TheFramesEndEndsTheManagerWithItsMenuAndCopies) {
  ShowViewer();
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedTop, 2);
  // Weak references again, so that the test itself does not hold up the end of the menu and the
  // copy.
  ZEMWeakRef<ZEMVisContextMenu> menu(Manager()->GetContextMenu());
  ZEMWeakRef<ZEMVisCmd> copy(menu->GetCopy(toolbar->GetVisChild(1)));
  ASSERT_TRUE(copy);
  ZEMVisLayoutManager::EndVisLayoutManager();
  EXPECT_FALSE(menu);
  EXPECT_FALSE(copy);
  EXPECT_EQ(Manager()->GetContextMenu(), nullptr) << "a new, empty manager";
  // The toolbar itself still exists, but the new manager does not take over what the old one knew.
  EXPECT_FALSE(Manager()->IsToolbarDeclared(toolbar));
}

}  // namespace
