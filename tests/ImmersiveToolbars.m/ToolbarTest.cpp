// The in-viewer toolbar: rows by dock state, docking by dropping, and the
// 3D picking device running along its buttons.
#include <cmath>
#include <tuple>

#include "ImmersiveTestSupport.h"
#include "ZEMGraphicPrimitive.h"
#include "ZEMMathConstants.h"

namespace {

// The tests share one mapping: pixel (x, y) is the model point (x - 500, 400 - y, 0). A new
// toolbar therefore stands with its first button on pixel (500, 400), the model's origin, and
// model y grows upwards while pixel y grows downwards.
class ImmersiveToolbarTest : public ImmersiveTest {
protected:
  // Shown on first use and then kept for the test. Toolbar() and Pick() both come through here, so
  // a toolbar is made with a 3D viewer already there, and events go to that same viewer.
  ZEMNavigation3DViewer* Viewer() {
    if (!_viewer) {
      _viewer = ShowViewer();
      // The user's view looks at the model plane from where the toolbars' own viewpoints do.
      _viewer->GetMain3DViewpoint()->SetOrigin(ZEMMathPoint(0, 0, 300));
      _viewer->GetMain3DViewpoint()->SetFocus(300);
    }
    return _viewer;
  }
  // Each button is declared to the layout manager. With 0 buttons the toolbar is empty, which the
  // zone test uses.
  ZEMVisToolbar* Toolbar(ZEMVisToolbarDockState dock, int buttons = 3, float scale = 1.0f) {
    Viewer();
    auto* toolbar = Keep(new ZEMVisToolbar(dock, ZEMString("Bar"), scale));
    for (int k = 0; k < buttons; ++k)
      Keep(new ZEMVisCmd(new ZEMCommandHeader(ZEMString("B" + std::to_string(_made++)), 1), toolbar, 1));
    return toolbar;
  }
  // The pixels of the buttons in child order, from 1 to the child count; the toolbar's handle is
  // not among them.
  static std::vector<std::pair<int, int>> Row(ZEMVisToolbar* toolbar) {
    std::vector<std::pair<int, int>> row;
    for (int k = 1; k <= toolbar->GetChildCount(); ++k)
      row.emplace_back(Pixel(toolbar->GetVisChild(k), 0), Pixel(toolbar->GetVisChild(k), 1));
    return row;
  }
  // The user drags the handle and drops it on that pixel.
  static void DropAt(ZEMVisToolbar* toolbar, int x, int y) {
    ZEM3DManipulator* handle = toolbar->GetManipulator();
    handle->BeginManipulate();
    // The pixel is turned into a model point: (49, 300) becomes (-451, 100, 0). The dock state is
    // looked at only after EndManipulate, which is the drop.
    handle->Manipulate(ZEMMathPoint(x - 500, 400 - y, 0));
    handle->EndManipulate();
  }
  // The pointing ray aims at that pixel; the device turned by heading
  // (radians) and moved by shift.
  ZEMHandle<ZEM3DPickingEvent> Pick(int x, int y, double heading = 0, double shift = 0) {
    const ZEM4x4Matrix pointing(ZEMMathDirection(1, 0, 0), ZEMMathDirection(0, 1, 0), ZEMMathDirection(0, 0, 1),
                                ZEMMathPoint(x - 500, 400 - y, 300));
    const double c = std::cos(heading), s = std::sin(heading);
    const ZEM4x4Matrix device(ZEMMathDirection(c, 0, -s), ZEMMathDirection(0, 1, 0), ZEMMathDirection(s, 0, c),
                              ZEMMathPoint(10 + shift, 20, 30));
    auto* event = new ZEM3DPickingEvent(pointing, device);
    ZEMHandle<ZEM3DPickingEvent> held(event);
    // The handle has its own reference by now, so the one from new can be given up. The other way
    // round the event would be gone before it is sent.
    event->Release();
    // Has to come before the event is sent, as the toolbar looks at it during the sending.
    if (_refuse) event->RefuseModify(1);
    Viewer()->Send3DPicking(event);
    // Checked on every event, refused and missed ones included: whatever a listener opens it must
    // close before it returns.
    EXPECT_EQ(event->IsOpen(), 0) << "closed again";
    EXPECT_EQ(event->GetUnpairedStopCount(), 0) << "never closed unopened";
    return held;
  }
  // The reverse of the toolbar's own reckoning of u from the heading: u 0 is an eighth of a turn
  // one way, 0.5 is straight ahead, and 1 is an eighth of a turn the other way.
  static double HeadingFor(double u) { return (0.5 - u) * (0.5 * ZEMPI); }
  // When set, each later Pick() in the test sends an event that refuses changes.
  int _refuse = 0;

private:
  ZEMNavigation3DViewer* _viewer = nullptr;
  int _made = 0;
};

// At scale 1.5 the icons are 33 pixels wide, so the buttons follow one another at 33: downwards in
// y for the left edge, in x for the top one.
TEST_F(ImmersiveToolbarTest, TheDockStateLaysTheRowDownwardsOrToTheRight) {
  ZEMVisToolbar* left = Toolbar(ZEMVisDockedLeft, 3, 1.5f);
  EXPECT_EQ(left->GetOrientation(), 90);
  EXPECT_EQ(Row(left), (std::vector<std::pair<int, int>>{{500, 400}, {500, 433}, {500, 466}}));
  ZEMVisToolbar* top = Toolbar(ZEMVisDockedTop, 3, 1.5f);
  EXPECT_EQ(top->GetOrientation(), 0);
  EXPECT_EQ(Row(top), (std::vector<std::pair<int, int>>{{500, 400}, {533, 400}, {566, 400}}));
  // Each of the two toolbars adds a viewpoint of its own to the same viewer.
  EXPECT_EQ(Viewer()->GetViewpointCount(), 2);
  EXPECT_TRUE(Manager()->IsToolbarDeclared(top));
  EXPECT_EQ(top->GetName(), ZEMString("BarVis"));

  // The handle stands before the row: above a vertical one, left of a horizontal one.
  int x = 0, y = 0;
  auto* leftRep = static_cast<ZEM3DCustomRep*>(left->GetRep());
  ASSERT_NE(dynamic_cast<ZEM3DImagePixelGP*>(leftRep->GetGP(0)), nullptr);
  dynamic_cast<ZEM3DImagePixelGP*>(leftRep->GetGP(0))->GetOffset(x, y);
  // The offset counts upwards, unlike pixel rows, so a positive y is above the first button. It is
  // 22 here although the buttons are 33 apart.
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 22));
  auto* topRep = static_cast<ZEM3DCustomRep*>(top->GetRep());
  dynamic_cast<ZEM3DImagePixelGP*>(topRep->GetGP(0))->GetOffset(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(-22, 0));
}

// A drop decides both the dock state and the orientation. Away from the edges a docked toolbar
// becomes free and keeps the direction it had, so the state it comes from matters as much as the
// pixel.
TEST_F(ImmersiveToolbarTest, ADropNearAnEdgeDocksThereElsewhereItFloats) {
  struct Case {
    ZEMVisToolbarDockState from;
    int x, y;
    ZEMVisToolbarDockState dock;
    int orientation;
  } cases[] = {
      {ZEMVisDockedTop, 49, 300, ZEMVisDockedLeft, 90},          // nearer the left edge
      {ZEMVisDockedTop, 30, 30, ZEMVisDockedTop, 0},             // equal distances: top
      {ZEMVisDockedLeft, 500, 400, ZEMVisFreeVertical, 90},      // left dragged to the middle
      {ZEMVisDockedTop, 500, 400, ZEMVisFreeHorizontal, 0},      // top dragged to the middle
      {ZEMVisDockedTop, 970, 300, ZEMVisDockedRight, 90},        // near the right edge
      {ZEMVisFreeHorizontal, 500, 790, ZEMVisDockedBottom, 0},   // near the bottom
      {ZEMVisFreeVertical, 400, 300, ZEMVisFreeVertical, 90},    // a free one stays free
  };
  for (const Case& c : cases) {
    ZEMVisToolbar* toolbar = Toolbar(c.from);
    DropAt(toolbar, c.x, c.y);
    const std::string where = std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(toolbar->GetDockState(), c.dock) << where;
    EXPECT_EQ(toolbar->GetOrientation(), c.orientation) << where;
    EXPECT_EQ(Pixel(toolbar, 0), c.x) << where << ": it stays where it was dropped";
    EXPECT_EQ(Pixel(toolbar, 1), c.y) << where;
    EXPECT_EQ(Pixel(toolbar->GetVisChild(1), 0), c.x) << where;
    // The second button shows that the row was laid out again. A top toolbar dropped at (49, 300)
    // turns vertical, so both buttons are at x 49; one that stays horizontal has its second button
    // 22 further right.
    EXPECT_EQ(Pixel(toolbar->GetVisChild(2), 0), c.x + (c.orientation == 0 ? 22 : 0)) << where;
    Drop(toolbar);
  }
}

TEST_F(ImmersiveToolbarTest, OrientationAndDockStateSetByHand) {
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedTop);
  // Whole turns are taken off: 450 - 360 = 90, and the second button goes one step down, to 400 +
  // 22.
  toolbar->SetOrientation(450);
  EXPECT_EQ(toolbar->GetOrientation(), 90);
  EXPECT_EQ(Pixel(toolbar->GetVisChild(2), 1), 422);
  // The sign is kept, so this is not turned into 270. The row only knows two directions, and -90
  // counts as horizontal.
  toolbar->SetOrientation(-90);
  EXPECT_EQ(toolbar->GetOrientation(), -90);
  EXPECT_EQ(Pixel(toolbar->GetVisChild(2), 0), 522) << "an angle below 45: one step to the right";
  toolbar->SetDockState(ZEMVisDockedBottom);
  EXPECT_EQ(toolbar->GetOrientation(), 0);
  EXPECT_EQ(Row(toolbar), (std::vector<std::pair<int, int>>{{500, 400}, {522, 400}, {544, 400}}));
  // A value outside the named states is stored as it is, but no orientation belongs to it, so the
  // 0 from the bottom edge remains.
  toolbar->SetDockState(static_cast<ZEMVisToolbarDockState>(9));
  EXPECT_EQ(toolbar->GetDockState(), 9);
  EXPECT_EQ(toolbar->GetOrientation(), 0) << "an unknown state changes nothing else";
}

TEST_F(ImmersiveToolbarTest, HidingUnsubscribesThePickingAndShowingSubscribesOnce) {
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedTop);
  EXPECT_EQ(toolbar->IsPickingSubscribed(), 1);
  toolbar->SetVisibility(ZEMVisHidden);
  EXPECT_EQ(toolbar->IsPickingSubscribed(), 0);
  // The pixel is that of the second button, where a shown toolbar would ask the event for its 2D
  // pick; the count of such requests tells how many times it listened.
  EXPECT_EQ(Pick(522, 400)->GetPick2DCount(), 0) << "a hidden toolbar hears nothing";
  EXPECT_FALSE(Viewer()->HasViewpoint(toolbar->GetViewpoint()));
  toolbar->SetVisibility(ZEMVisShown);
  // Showing it a second time must not subscribe it again, or the one event below would be counted
  // twice.
  toolbar->SetVisibility(ZEMVisShown);
  EXPECT_EQ(toolbar->IsPickingSubscribed(), 1);
  EXPECT_EQ(Pick(522, 400)->GetPick2DCount(), 1) << "one subscription";
}

// The steps build on each other: a miss, a grab, turns while holding, then letting go by moving
// away. The grab remembers the device's position, and the selection depends on the one before it.
TEST_F(ImmersiveToolbarTest, ThePickingGrabsOnTheRowAndRunsAlongItByTurning) {
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedTop);
  ZEMHandle<ZEM3DPickingEvent> miss = Pick(100, 100);
  EXPECT_EQ(toolbar->IsGrabbing(), 0);
  EXPECT_EQ(miss->GetLockOwner(), nullptr);

  // Two pixels right of and below the second button at (522, 400), so the choice goes by distance
  // and not by an exact hit.
  ZEMHandle<ZEM3DPickingEvent> grab = Pick(524, 402);
  EXPECT_EQ(toolbar->IsGrabbing(), 1);
  EXPECT_EQ(toolbar->GetSelected(), 2) << "the nearest button";
  EXPECT_EQ(grab->GetVisibility(), 0) << "the pointer is hidden";
  EXPECT_EQ(grab->GetLockOwner(), toolbar);
  int x = 0, y = 0;
  grab->GetLastPick2D(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(526, 404));
  ASSERT_EQ(grab->GetLastPick2DViewpoints().size(), 1u);
  EXPECT_EQ(grab->GetLastPick2DViewpoints()[0], toolbar->GetViewpoint());
  auto* circle = dynamic_cast<ZEM3DArcCircleGP*>(toolbar->GetSelectionRep()->GetGP(0));
  ASSERT_NE(circle, nullptr);
  // The second button is one step of 22 from the origin, and the circle is drawn around its
  // centre.
  EXPECT_EQ(circle->GetCentre(), ZEMMathPoint(22, 0, 0));
  EXPECT_NEAR(circle->GetRadius(), 9 * std::sqrt(2.0), 1e-4);

  // u runs from 0 to 1 over a quarter turn; w = (n + 1) u; within one step
  // of w the selection stays.
  const std::pair<double, int> turns[] = {{0.7, 2}, {0.8, 3}, {1.0, 3}, {0.0, 1}, {0.1, 1}, {0.6, 2}};
  // With 3 buttons w = 4u. From button 2, u 0.7 gives w 2.8, less than one step from 2, so 2
  // stays; u 0.8 gives 3.2 and moves on to 3. At u 1.0 w is 4, but 3 is the last button. u 0 goes
  // to the first, u 0.1 with w 0.4 stays there, and u 0.6 with w 2.4 goes to 2. Another order
  // would give other results.
  for (const auto& [u, selected] : turns) {
    // The ray aims at the pixel that missed before; once the toolbar holds the picking, only the
    // device's turn counts.
    Pick(100, 100, HeadingFor(u));
    EXPECT_EQ(toolbar->GetSelected(), selected) << "u " << u;
  }
  // The distance is taken from where the device was at the grab, x 10. Here x is 210, exactly the
  // limit, which still holds; 201 is beyond it.
  Pick(100, 100, 0, 200);
  EXPECT_EQ(toolbar->IsGrabbing(), 1) << "200 units away it still holds";
  ZEMHandle<ZEM3DPickingEvent> away = Pick(100, 100, 0, 201);
  EXPECT_EQ(toolbar->IsGrabbing(), 0);
  EXPECT_EQ(away->GetVisibility(), 1) << "the pointer is back";
  EXPECT_EQ(toolbar->GetSelectionRep()->GetGPCount(), 0) << "the circle is gone";
}

TEST_F(ImmersiveToolbarTest, ARefusedEventIsLeftAlone) {
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedTop);
  _refuse = 1;
  ZEMHandle<ZEM3DPickingEvent> event = Pick(522, 400);
  EXPECT_EQ(toolbar->IsGrabbing(), 0);
  EXPECT_EQ(event->GetVisibility(), 1);
  auto* other = new ZEM3DPickingEvent(ZEM4x4Matrix(), ZEM4x4Matrix());
  // A plain notification and a null one are handed straight to the callback, which must check what
  // it got before using it as a picking event.
  ZEMNotification plain;
  toolbar->On3DPicking(nullptr, nullptr, &plain, nullptr, 0);
  toolbar->On3DPicking(nullptr, nullptr, nullptr, nullptr, 0);
  EXPECT_EQ(toolbar->IsGrabbing(), 0) << "not a picking event";
  other->Release();
}

TEST_F(ImmersiveToolbarTest, TheZoneIsABandAlongTheRowAndACircleAroundASingleButton) {
  ZEMVisToolbar* row = Toolbar(ZEMVisDockedTop, 3);  // 500..544 at y 400
  // The band reaches 15 pixels to either side of the row, that pixel included: y 415 is in, 416 is
  // out. Along the row it ends sooner, at 555 for the last button at 544.
  const std::tuple<int, int, int> band[] = {{522, 415, 1}, {522, 416, 0}, {490, 400, 1}, {488, 400, 0},
                                            {555, 400, 1}, {556, 400, 0}, {544, 385, 1}};
  for (const auto& [x, y, in] : band) EXPECT_EQ(row->IsInZone(x, y), in) << x << "," << y;
  Drop(row);
  ZEMVisToolbar* single = Toolbar(ZEMVisDockedTop, 1, 2.0f);  // radius 30
  // The edge of the circle belongs to it: (530, 400) is exactly 30 away. (521, 421) has 21 * 21 *
  // 2 = 882, within 30 * 30 = 900, while (522, 422) has 968 and is out.
  const std::tuple<int, int, int> circle[] = {{530, 400, 1}, {531, 400, 0}, {521, 421, 1}, {522, 422, 0}};
  for (const auto& [x, y, in] : circle) EXPECT_EQ(single->IsInZone(x, y), in) << x << "," << y;
  ZEMVisToolbar* empty = Toolbar(ZEMVisDockedTop, 0);
  // Even the toolbar's own pixel is not in the zone when there is no button to choose.
  EXPECT_EQ(empty->IsInZone(500, 400), 0);
}

TEST_F(ImmersiveToolbarTest, CleanWithdrawsTheToolbarAndFreesWhatItDrew) {
  // Counted before anything is shown, so the last check also covers what the viewer, the buttons
  // and the grab add.
  const int gpsBefore = ZEMGraphicPrimitive::GetLiveCount();
  ZEMVisToolbar* toolbar = Toolbar(ZEMVisDockedLeft);
  // Hits the second button of the vertical row, so Clean has to cope with a toolbar that is
  // holding the picking and has its selection circle drawn.
  Pick(500, 422);
  std::vector<ZEMVisDialog*> buttons;
  // Collected before Clean, which detaches the buttons from the toolbar without ending them; they
  // have to be dropped one by one below.
  for (int k = 1; k <= 3; ++k) buttons.push_back(toolbar->GetVisChild(k));
  ZEMVisDialog* first = buttons[0];
  // Taken now because the viewer is asked about it after Clean.
  ZEM3DViewpoint* viewpoint = toolbar->GetViewpoint();
  toolbar->Clean();
  EXPECT_FALSE(Manager()->IsToolbarDeclared(toolbar));
  EXPECT_FALSE(Viewer()->HasViewpoint(viewpoint));
  EXPECT_EQ(toolbar->IsPickingSubscribed(), 0);
  EXPECT_EQ(first->GetParentElement(), nullptr);
  EXPECT_EQ(toolbar->GetRep(), nullptr);
  for (ZEMVisDialog* button : buttons) Drop(button);
  ZEMCommandDeletion(toolbar);
  EXPECT_EQ(ZEMGraphicPrimitive::GetLiveCount(), gpsBefore);
}

}  // namespace
