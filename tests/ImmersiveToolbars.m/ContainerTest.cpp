// The container of in-viewer elements: where it attaches, how it converts
// between pixels and its model plane, and how it follows its viewer.
#include "ImmersiveTestSupport.h"

namespace {

using ImmersiveContainerTest = ImmersiveTest;

TEST_F(ImmersiveContainerTest, UnderA2DViewerItStaysHiddenAndUnattachedAndSoDoItsChildren) {
  ZEMViewer* viewer = ShowViewer<ZEM2DViewer>();
  auto* container = Keep(new ZEMVisContainer(1.0f));
  EXPECT_EQ(container->GetVisibility(), ZEMVisHidden);
  EXPECT_EQ(container->GetViewer(), nullptr);
  container->SetVisibility(ZEMVisShown);
  // Asking for it to be shown has no effect under a 2D viewer: it stays hidden, and no viewpoint
  // is added to the viewer.
  EXPECT_EQ(container->GetVisibility(), ZEMVisHidden);
  EXPECT_EQ(viewer->GetViewpointCount(), 0);

  auto* button = Keep(new ZEMVisCmd(new ZEMCommandHeader(ZEMString("Flat"), 1), container, 1));
  button->SetVisibility(ZEMVisShown);
  EXPECT_EQ(button->GetVisibility(), ZEMVisHidden) << "a child asks its hidden container";
}

TEST_F(ImmersiveContainerTest, UnderA3DNavigationViewerItsOwnViewpointIsAddedAndItIsShown) {
  ZEMNavigation3DViewer* viewer = ShowViewer();
  auto* container = Keep(new ZEMVisContainer(1.0f));
  ZEM3DViewpoint* viewpoint = container->GetViewpoint();
  EXPECT_EQ(container->GetVisibility(), ZEMVisShown);
  EXPECT_EQ(container->GetViewer(), viewer);
  EXPECT_EQ(viewer->GetPlacement(viewpoint), 1);
  // The viewpoint stands 300 above the plane z = 0, looks straight down at it and focuses at 300.
  // That puts the focus on the plane, where one model unit is one pixel.
  EXPECT_EQ(viewpoint->GetOrigin(), ZEMMathPoint(0, 0, 300));
  EXPECT_EQ(viewpoint->GetFocusDistance(), 300.0f);
  EXPECT_EQ(viewpoint->GetSightDirection(), ZEMMathDirection(0, 0, -1));
  EXPECT_EQ(viewpoint->GetUpDirection(), ZEMMathDirection(0, 1, 0));
  EXPECT_EQ(Pixel(container, 0), 500) << "the model origin is the viewer's centre";
  EXPECT_EQ(Pixel(container, 1), 400);

  container->SetVisibility(ZEMVisHidden);
  // Hiding takes only the viewpoint away; the link to the viewer stays, so showing again puts the
  // same viewpoint back.
  EXPECT_FALSE(viewer->HasViewpoint(viewpoint));
  EXPECT_EQ(container->GetViewer(), viewer) << "hiding keeps it attached";
  container->SetVisibility(ZEMVisShown);
  EXPECT_TRUE(viewer->HasViewpoint(viewpoint));
}

TEST_F(ImmersiveContainerTest, MovingToAnotherViewerLeavesTheFirstAndUpdatesTheContext) {
  ZEMNavigation3DViewer* first = ShowViewer("one.model");
  auto* container = Keep(new ZEMVisContainer(1.0f));
  ZEMNavigation3DViewer* second = ShowViewer("two.model");
  EXPECT_EQ(Manager()->GetCallCount("UpdateContext"), 0);
  // Opening the second viewer moves nothing by itself. The container changes viewer when it is
  // next asked to be shown, and the context is updated only if the viewer really differs.
  container->SetVisibility(ZEMVisShown);
  EXPECT_FALSE(first->HasViewpoint(container->GetViewpoint()));
  EXPECT_TRUE(second->HasViewpoint(container->GetViewpoint()));
  EXPECT_EQ(container->GetViewer(), second);
  EXPECT_EQ(Manager()->GetCallCount("UpdateContext"), 1);
  container->SetVisibility(ZEMVisShown);
  EXPECT_EQ(Manager()->GetCallCount("UpdateContext"), 1) << "the same viewer again";
  first->SetGraphicSize(400, 300);
  EXPECT_EQ(Manager()->GetCallCount("SetLayout"), 0) << "the first viewer is no longer followed";
}

TEST_F(ImmersiveContainerTest, AResizeKeepsTheModelOriginAndLaysOutAgain) {
  ZEMNavigation3DViewer* viewer = ShowViewer();
  auto* container = Keep(new ZEMVisContainer(1.0f));
  container->SetPixelPosition(100, 50);
  ZEMMathPoint before;
  container->GetOrigin(before);
  // The centre of the 1000 by 800 viewer is pixel (500, 400), and model y points up while pixel y
  // runs down: 100 - 500 = -400 and 400 - 50 = 350.
  EXPECT_EQ(before, ZEMMathPoint(-400, 350, 0));
  viewer->SetGraphicSize(600, 400);
  ZEMMathPoint after;
  container->GetOrigin(after);
  EXPECT_EQ(after, before);
  // The kept origin is read from the new centre (300, 200): 300 - 400 = -100 and 200 - 350 = -150,
  // so the container's position now lies outside the viewer.
  EXPECT_EQ(Pixel(container, 0), -100);
  EXPECT_EQ(Pixel(container, 1), -150);
  EXPECT_EQ(Manager()->GetCallCount("SetLayout"), 1);
}

TEST_F(ImmersiveContainerTest, PixelsAndModelPointsConvertBothWaysExactly) {
  ShowViewer();
  auto* container = Keep(new ZEMVisContainer(1.0f));
  // Odd steps visit odd and even pixels alike, and each one must come back exactly, with no drift
  // from rounding.
  for (int x = 0; x <= 1000; x += 37)
    for (int y = 0; y <= 800; y += 41) {
      ZEMMathPoint p;
      container->GetOriginFromPixel(p, x, y, 0);
      EXPECT_EQ(p.GetZ(), 0.0);
      int px = -1, py = -1;
      container->GetPixelFromOrigin(p, px, py);
      ASSERT_EQ(px, x) << y;
      ASSERT_EQ(py, y) << x;
    }
  ZEMMathPoint inPlane(123, -45, 300);
  // Elsewhere the ratio is the depth below the viewpoint over the focus distance: 300 / 300 = 1 at
  // z = 0 and 600 / 300 = 2 at z = -300. At z = 300 the depth is 0, and the answer is 1 instead of
  // 0.
  EXPECT_EQ(container->GetPixelFromModelRatio(inPlane), 1.0f) << "the plane through the viewpoint origin";
  ZEMMathPoint onModelPlane(0, 0, 0);
  EXPECT_FLOAT_EQ(container->GetPixelFromModelRatio(onModelPlane), 1.0f) << "at the focus: a pixel a unit";
  ZEMMathPoint deeper(0, 0, -300);
  EXPECT_FLOAT_EQ(container->GetPixelFromModelRatio(deeper), 2.0f);
}

TEST_F(ImmersiveContainerTest, CleanAfterTheViewerDiedCallsNothingOnItAndASecondCleanDoesNothing) {
  ZEMNavigation3DViewer* viewer = ShowViewer();
  auto* container = new ZEMVisContainer(1.0f);
  auto* button = Keep(new ZEMVisCmd(new ZEMCommandHeader(ZEMString("Kept"), 1), container, 1));
  ZEMCommandDeletion(viewer);
  EXPECT_EQ(container->GetViewer(), nullptr);
  EXPECT_EQ(container->GetVisibility(), ZEMVisShown) << "the visibility is not changed";
  container->Clean();
  EXPECT_EQ(button->GetParentElement(), nullptr) << "told its parent is gone";
  EXPECT_FALSE(IsDeclared(button));
  // Taken after the first Clean, so a later rise could only come from the second one.
  const int undeclared = Manager()->GetCallCount("UnDeclareCmd");
  container->Clean();
  EXPECT_EQ(Manager()->GetCallCount("UnDeclareCmd"), undeclared);
  ZEMCommandDeletion(container);
}

TEST_F(ImmersiveContainerTest, AChildAddedTwiceIsInTheRowOnce) {
  ShowViewer();
  auto* container = Keep(new ZEMVisContainer(1.0f));
  auto* a = Keep(new ZEMVisCmd(new ZEMCommandHeader(ZEMString("A"), 1), container, 1));
  auto* b = Keep(new ZEMVisCmd(new ZEMCommandHeader(ZEMString("B"), 1), container, 1));
  // Both buttons joined the row when they were made. Adding a again moves it behind b, so the row
  // is b, a: b takes 500 and a follows one icon of 22 pixels further, at 522.
  container->NewChild(a, 0);
  EXPECT_EQ(container->GetChildCount(), 2);
  EXPECT_EQ(container->GetVisChild(1), b);
  EXPECT_EQ(container->GetVisChild(2), a);
  container->MoveReps();
  EXPECT_EQ(Pixel(b, 0), 500);
  EXPECT_EQ(Pixel(a, 0), 522) << "no gap in the row";
  EXPECT_TRUE(IsDeclared(a));
}

}  // namespace
