// The icon box: a group of buttons in one place of a toolbar, whose drag
// lays the group out across the toolbar and starts the button released on.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <tuple>

#include "ImmersiveTestSupport.h"
#include "ZEMVisIconBox.h"

namespace {

// Builds icon boxes in toolbars of a 1000 x 800 viewer and checks where their buttons stand, which
// one shows, what a drag starts and what Clean takes away. Toolbar makes the window and the viewer
// first, Buttons fills a box with commands that log their start, and both register their elements
// with the fixture, which cleans and deletes what a test has not dropped itself. Expected pixels
// count from (500, 400), the model origin, where these toolbars stand until moved, in steps of 22
// pixels times the scale.
class ImmersiveIconBoxTest : public ImmersiveTest {
protected:
  // Written before a test can make a box, so the box finds its image; the path is kept for the
  // test that deletes the file.
  ImmersiveIconBoxTest() : _boxImage(WriteIcon("IconBox.bmp", 12, 12)) {}

  // Made on first use and then shared, so the table tests put the toolbars of their rows into the
  // same viewer.
  ZEMNavigation3DViewer* Viewer() {
    if (!_viewer) _viewer = ShowViewer();
    return _viewer;
  }
  ZEMVisToolbar* Toolbar(ZEMVisToolbarDockState dock, float scale = 1.0f) {
    Main();
    Viewer();
    return Keep(new ZEMVisToolbar(dock, ZEMString("Bar"), scale));
  }
  // n buttons in box whose commands log "start <prefix><k>".
  std::vector<ZEMVisCmd*> Buttons(ZEMVisDialog* box, int n, const std::string& prefix = "b") {
    std::vector<ZEMVisCmd*> buttons;
    for (int k = 1; k <= n; ++k) {
      // The text is stored in the fixture first, because the header below is given a bare pointer
      // into it.
      _arguments.push_back(prefix + std::to_string(k));
      const ZEMString id("Box" + std::to_string(_made++));
      auto* header = new ZEMCommandHeader(id, ZEMString("ZEMVisTestCommands"), ZEMString("ZEMVisTstRunCommand"),
                                          const_cast<char*>(_arguments.back().c_str()), 1);
      buttons.push_back(Keep(new ZEMVisCmd(header, box, 1)));
    }
    return buttons;
  }
  // The model point under viewer pixel (x, y) of a toolbar's plane.
  static ZEMMathPoint At(int x, int y) { return ZEMMathPoint(x - 500, 400 - y, 0); }
  // Drags the box so that the pointer's test pixel (7, 12 below right of
  // the grabbed point) falls on that pixel.
  static void DragTo(ZEMVisIconBox* box, int x, int y) { box->GetManipulator()->Manipulate(At(x - 7, y - 12)); }

  std::string _boxImage;

private:
  ZEMNavigation3DViewer* _viewer = nullptr;
  // A deque leaves its elements where they are when it grows at the end, so the character pointers
  // given to earlier headers stay valid. A vector would move the strings on reallocation.
  std::deque<std::string> _arguments;
  // Runs on across calls, so a second group of three gets Box3 to Box5 and no command id repeats
  // within a test.
  int _made = 0;
};

TEST_F(ImmersiveIconBoxTest, ItTakesItsToolbarsNextPlaceUndeclaredAndShowsOnlyItsFirstButton) {
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedTop);
  // Fills the first place, so the box must take the second: one step along the row, 500 + 22 =
  // 522.
  Keep(new ZEMVisCmd(new ZEMCommandHeader(ZEMString("Before"), 1), toolbar, 1));
  auto* box = Keep(new ZEMVisIconBox(toolbar, ZEMString("Group")));
  EXPECT_EQ(box->GetName(), ZEMString("Group"));
  EXPECT_EQ(toolbar->GetVisChild(2), box);
  EXPECT_EQ(Pixel(box, 0), 522);
  EXPECT_EQ(Pixel(box, 1), 400);
  EXPECT_FALSE(IsDeclared(box));
  int w = 0, h = 0;
  box->GetSize(w, h);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(22, 22)) << "no buttons yet";

  std::vector<ZEMVisCmd*> buttons = Buttons(box, 3);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(IsDeclared(buttons[k]));
    EXPECT_EQ(buttons[k]->GetParentElement(), box);
    EXPECT_EQ(Pixel(buttons[k], 0), 522) << "a horizontal toolbar: downwards";
    EXPECT_EQ(Pixel(buttons[k], 1), 400 + 22 * k);
    EXPECT_EQ(buttons[k]->GetVisibility(), k == 0 ? ZEMVisShown : ZEMVisHidden);
  }
  EXPECT_EQ(box->GetVisibility(), ZEMVisShown);
  // Visibility is checked in the viewpoint too: a hidden button's rep must be taken out of it, not
  // merely flagged.
  EXPECT_TRUE(toolbar->GetViewpoint()->HasRep(box->GetRep()));
  EXPECT_TRUE(toolbar->GetViewpoint()->HasRep(buttons[0]->GetRep()));
  EXPECT_FALSE(toolbar->GetViewpoint()->HasRep(buttons[1]->GetRep()));
  // Three buttons downwards end two steps below the box, at 400 + 2 * 22 = 444.
  int x = 0, y = 0;
  box->RequestPosition(&x, &y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(522, 444)) << "the last button's place";

  // Hidden and shown with its toolbar; only the first button follows.
  toolbar->SetVisibility(ZEMVisHidden);
  EXPECT_EQ(box->GetVisibility(), ZEMVisHidden);
  EXPECT_EQ(buttons[0]->GetVisibility(), ZEMVisHidden);
  // Showing the box alone must not override a hidden toolbar; the box comes back when the toolbar
  // is shown.
  box->SetVisibility(ZEMVisShown);
  EXPECT_EQ(box->GetVisibility(), ZEMVisHidden) << "its toolbar is hidden";
  toolbar->SetVisibility(ZEMVisShown);
  EXPECT_EQ(box->GetVisibility(), ZEMVisShown);
  EXPECT_EQ(buttons[0]->GetVisibility(), ZEMVisShown);
  EXPECT_EQ(buttons[1]->GetVisibility(), ZEMVisHidden);

  // Moved with its toolbar.
  toolbar->SetPixelPosition(100, 25);
  // One step right of the toolbar's new x, 100 + 22; the third button lies two steps below its new
  // y, 25 + 44 = 69.
  EXPECT_EQ(Pixel(box, 0), 122);
  EXPECT_EQ(Pixel(buttons[2], 1), 69);
}

TEST_F(ImmersiveIconBoxTest, TheGroupOpensAcrossTheToolbar) {
  // A vertical toolbar opens its group to the right and a horizontal one downwards, whether docked
  // or free. Scale multiplies the step, 22 * 1.5 = 33, and a parent that is no toolbar gives the
  // downward default.
  const std::tuple<const char*, int, float, int, int> cases[] = {
      // dock state (-1: not in a toolbar), scale, step right, step down
      {"left", ZEMVisDockedLeft, 1.0f, 22, 0},
      {"right", ZEMVisDockedRight, 1.0f, 22, 0},
      {"free vertical", ZEMVisFreeVertical, 1.0f, 22, 0},
      {"top", ZEMVisDockedTop, 1.0f, 0, 22},
      {"bottom", ZEMVisDockedBottom, 1.0f, 0, 22},
      {"free horizontal", ZEMVisFreeHorizontal, 1.0f, 0, 22},
      {"left at scale 1.5", ZEMVisDockedLeft, 1.5f, 33, 0},
      {"not in a toolbar", -1, 1.0f, 0, 22},
  };
  for (const auto& [name, dock, scale, dx, dy] : cases) {
    SCOPED_TRACE(name);
    ZEMVisContainer* parent = nullptr;
    if (dock < 0) {
      Viewer();
      parent = Keep(new RecordingContainer(scale));
    } else {
      parent = Toolbar(static_cast<ZEMVisToolbarDockState>(dock), scale);
    }
    auto* box = Keep(new ZEMVisIconBox(parent, ZEMString("Group")));
    std::vector<ZEMVisCmd*> buttons = Buttons(box, 3);
    int w = 0, h = 0;
    box->GetSize(w, h);
    EXPECT_EQ(w, static_cast<int>(22 * scale)) << "the first button's size";
    for (int k = 0; k < 3; ++k) {
      // Measured from the box, so the parent's own position does not matter. At scale 1.5 the
      // third button of a left toolbar lies 2 * 33 = 66 pixels to the right.
      EXPECT_EQ(Pixel(buttons[k], 0) - Pixel(box, 0), k * dx) << k;
      EXPECT_EQ(Pixel(buttons[k], 1) - Pixel(box, 1), k * dy) << k;
    }
    // The box goes before its parent. Its Clean detaches the buttons, which live on without a
    // parent until the fixture deletes them.
    Drop(box);
    Drop(parent);
  }
}

TEST_F(ImmersiveIconBoxTest, ItsImageStandsBesideTheFirstButtonAndAMissingOneLeavesTheButtonsPlaced) {
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedLeft);
  auto* box = Keep(new ZEMVisIconBox(toolbar, ZEMString("Group")));
  Buttons(box, 2);
  ASSERT_NE(box->GetBoxImage(), nullptr);
  auto* rep = dynamic_cast<ZEM3DCustomRep*>(box->GetRep());
  ASSERT_NE(rep, nullptr);
  ASSERT_EQ(rep->GetGPCount(), 1);
  auto* gp = dynamic_cast<ZEM3DImagePixelGP*>(rep->GetGP(0));
  ASSERT_NE(gp, nullptr);
  int ox = 0, oy = 0;
  // The mark's centre lies 7 right of the box's place and 12 above it, and the bounding element
  // must follow it there; its radius of 6 is half the 12 pixel image.
  gp->GetOffset(ox, oy);
  EXPECT_EQ(std::make_pair(ox, oy), std::make_pair(7, -12));
  EXPECT_EQ(rep->GetBoundingElement().GetCentre(), ZEMMathPoint(7, -12, 0));
  EXPECT_FLOAT_EQ(rep->GetBoundingElement().GetRadius(), 6.0f);
  EXPECT_EQ(box->GetManipulator()->GetStyle(), 2);

  // Deleted between the two boxes, so the first has its image and the second finds none. The
  // second then has no primitive and an empty bounding element, yet still takes the toolbar's next
  // place.
  std::remove(_boxImage.c_str());
  auto* bare = Keep(new ZEMVisIconBox(toolbar, ZEMString("Bare")));
  std::vector<ZEMVisCmd*> buttons = Buttons(bare, 2);
  EXPECT_EQ(bare->GetBoxImage(), nullptr);
  auto* bareRep = dynamic_cast<ZEM3DCustomRep*>(bare->GetRep());
  EXPECT_EQ(bareRep->GetGPCount(), 0);
  EXPECT_TRUE(bareRep->GetBoundingElement().IsEmpty());
  EXPECT_EQ(Pixel(bare, 1), 422);
  EXPECT_EQ(Pixel(buttons[1], 0), 522) << "placed all the same";
  EXPECT_EQ(Pixel(buttons[1], 1), 422);
}

TEST_F(ImmersiveIconBoxTest, CleanHidesTheFirstButtonLeavesTheToolbarAndWithdrawsTheButtons) {
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedTop);
  auto* box = Keep(new ZEMVisIconBox(toolbar, ZEMString("Group")));
  std::vector<ZEMVisCmd*> buttons = Buttons(box, 3);
  ZEMWeakRef<ZEM3DManipulator> manipulator(box->GetManipulator());
  // Taken while the button is still shown; after Clean the pointer serves just to look the rep up
  // in the viewpoint.
  ZEM3DRep* firstRep = buttons[0]->GetRep();
  // Counted with the group complete, so the drop after Clean is 1 + 3 * 4 = 13. The buttons' own
  // primitives stay, as the box detaches its buttons without deleting them.
  const int gps = ZEMGraphicPrimitive::GetLiveCount();
  box->Clean();
  EXPECT_EQ(buttons[0]->GetVisibility(), ZEMVisHidden);
  EXPECT_FALSE(toolbar->GetViewpoint()->HasRep(firstRep)) << "hidden while its parent was there";
  EXPECT_EQ(toolbar->GetChildCount(), 0);
  EXPECT_FALSE(manipulator);
  EXPECT_EQ(box->GetRep(), nullptr);
  EXPECT_EQ(ZEMGraphicPrimitive::GetLiveCount(), gps - 1 - 3 * 4)
      << "the box image's primitive, and the four images of each button's copy in the menu";
  for (ZEMVisCmd* button : buttons) {
    EXPECT_EQ(button->GetParentElement(), nullptr);
    EXPECT_FALSE(IsDeclared(button));
  }
  EXPECT_EQ(box->GetButtonCount(), 0);
  // A second Clean must be harmless, since the fixture's Drop cleans this box once more.
  box->Clean();
  EXPECT_EQ(box->IsCleaned(), 1);
}

// A drag: the pointer over these buttons in turn (0: over none), then released.
struct FlyOut {
  const char* name;
  ZEMVisToolbarDockState dock;
  int buttons;
  // Button numbers count from 1 in the order of creation, which leaves 0 free for a pointer over
  // none.
  std::vector<int> path;
  // The order of the buttons afterwards, and the command started ("" none).
  std::vector<int> order;
  // Use "" and not null for no command: the test reads the first character.
  const char* started;
};

// The swap happens once, on release. Over the second and then the third gives 3, 2, 1; a swap at
// each button passed would give 3, 1, 2.
const FlyOut kFlyOuts[] = {
    {"over the third: it swaps with the first and starts", ZEMVisDockedLeft, 3, {3}, {3, 2, 1}, "b3"},
    {"from the second to the third: the focus passes on", ZEMVisDockedLeft, 3, {2, 3}, {3, 2, 1}, "b3"},
    {"back from the third to the second", ZEMVisDockedLeft, 3, {3, 2}, {2, 1, 3}, "b2"},
    {"released outside: nothing starts", ZEMVisDockedLeft, 3, {2, 0}, {1, 2, 3}, ""},
    {"never over a button", ZEMVisDockedLeft, 3, {}, {1, 2, 3}, ""},
    {"over the first: it stays first and starts", ZEMVisDockedLeft, 3, {1}, {1, 2, 3}, "b1"},
    {"one button behaves as that button", ZEMVisDockedLeft, 1, {1, 0, 1}, {1}, "b1"},
    {"in a horizontal toolbar the group opens downwards", ZEMVisDockedTop, 3, {2, 3}, {3, 2, 1}, "b3"},
};

TEST_F(ImmersiveIconBoxTest, AFlyOutDragFocusesTheButtonsUnderThePointerAndStartsTheOneReleasedOn) {
  for (const FlyOut& c : kFlyOuts) {
    SCOPED_TRACE(c.name);
    ZEMVisToolbar* toolbar = Toolbar(c.dock);
    auto* box = Keep(new ZEMVisIconBox(toolbar, ZEMString("Group")));
    std::vector<ZEMVisCmd*> buttons = Buttons(box, c.buttons);
    // Taken before the drag, because a release can swap buttons while the path still refers to the
    // places they had at the start.
    std::vector<std::pair<int, int>> places;
    for (ZEMVisCmd* button : buttons) places.emplace_back(Pixel(button, 0), Pixel(button, 1));
    ZEMMathPoint origin;
    box->GetOrigin(origin);
    // The rows share one log, so the starts of the row before must go.
    ZEMVisTstLog().clear();
    // An arbitrary cursor that differs from the 1 of the drag, so the last check can tell that it
    // was restored.
    Viewer()->SetCursor(7);

    box->GetManipulator()->BeginManipulate();
    EXPECT_EQ(Viewer()->GetCursor(), 1u);
    for (ZEMVisCmd* button : buttons) EXPECT_EQ(button->GetVisibility(), ZEMVisShown) << "all shown while dragging";
    for (int over : c.path) {
      // In the left toolbar the third button is at (544, 400), so the box is dragged to pixel
      // (537, 388), model point (37, 12). Pixel (900, 700) lies far from every button.
      if (over) DragTo(box, places[over - 1].first, places[over - 1].second);
      else DragTo(box, 900, 700);
      EXPECT_EQ(box->GetHovered(), over);
      for (int k = 1; k <= c.buttons; ++k)
        EXPECT_EQ(buttons[k - 1]->GetState(), k == over ? 4 : 0) << "button " << k << " with the pointer over " << over;
    }
    box->GetManipulator()->EndManipulate();
    // The start is looked for after a turn of the event loop, not straight after the release.
    Turn();

    std::vector<int> order;
    // The vector keeps the order of creation while the box reorders its own list, so the index
    // found there plus 1 is the button's original number.
    for (int k = 1; k <= box->GetButtonCount(); ++k)
      order.push_back(static_cast<int>(std::find(buttons.begin(), buttons.end(), box->GetButton(k)) - buttons.begin()) +
                      1);
    EXPECT_EQ(order, c.order);
    std::vector<std::string> starts;
    for (const std::string& line : ZEMVisTstLog())
      if (line.rfind("start ", 0) == 0) starts.push_back(line.substr(6));
    EXPECT_EQ(starts, *c.started ? std::vector<std::string>{c.started} : std::vector<std::string>{});
    // The first button shows in the box's place, the others are hidden again.
    ZEMVisDialog* first = box->GetButton(1);
    EXPECT_EQ(std::make_pair(Pixel(first, 0), Pixel(first, 1)), places[0]);
    for (int k = 1; k <= box->GetButtonCount(); ++k)
      EXPECT_EQ(box->GetButton(k)->GetVisibility(), k == 1 ? ZEMVisShown : ZEMVisHidden) << k;
    EXPECT_EQ(box->GetHovered(), 0);
    // The box never moves, and the cursor is the one from before the drag.
    ZEMMathPoint after;
    box->GetOrigin(after);
    EXPECT_EQ(after, origin);
    // The manipulator must return to the box as well, or the next drag would begin from the point
    // of the last release.
    const auto& held = box->GetManipulator()->GetPosition().GetOrigin();
    EXPECT_EQ(ZEMMathPoint(held[0], held[1], held[2]), origin);
    EXPECT_EQ(Viewer()->GetCursor(), 7u);

    // A command started by this row may still run; it is stopped and given a turn before its
    // button is deleted. The header can be null.
    for (ZEMVisCmd* button : buttons)
      if (ZEMCommandHeader* header = button->GetHeader(); header && header->GetCmdState() == 1) header->StopCommand();
    Turn();
    // The box goes first, since its Clean detaches the buttons, and the toolbar last. The next row
    // then begins with an empty viewer.
    Drop(box);
    for (ZEMVisCmd* button : buttons) Drop(button);
    Drop(toolbar);
  }
}

}  // namespace
