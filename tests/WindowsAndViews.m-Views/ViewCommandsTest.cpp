// The view commands run by name on a viewer: which viewer kinds each name
// acts on, the render styles and their stored view mode, journalling,
// reframe and zoom, reframing on a set, the projection, the camera moves
// and the navigation modes with their notice.
#include <cmath>

#include "ViewsTestSupport.h"
#include "ZEMCameraTools.h"
#include "ZEMStandardCameras.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgConstants.h"
#include "ZEMFrmFlyNotifyPanel.h"
#include "ZEMGraphicWindow.h"
#include "ZEMHSO.h"
#include "ZEMI3DCamera.h"
#include "ZEMPSO.h"
#include "ZEMPathElement.h"
#include "ZEMReframeOn.h"
#include "ZEMRep.h"

namespace {

class ViewCommandsTest : public ViewsTest {};

TEST_F(ViewCommandsTest, EachNameActsOnTheViewerKindsOfItsGroup) {
  struct Case {
    Kind kind;
    const char* name;
    const char* shows;  // in the state after; null: the state is unchanged
  };
  // What a name does depends on the viewer kind: Zoom is nothing on plain and 2D viewers but sets
  // a manipulation on navigating ones. Names are matched exactly, so "shading", an unknown name
  // and an empty one leave the state as it was. Rows with a text expect it to appear in the state.
  const Case cases[] = {
      {Kind::Plain, "FScreen", " fullscreen"},
      {Kind::Plain, "Reframe", " Reframe"},
      {Kind::Plain, "ZoomIn", " ZoomIn"},
      {Kind::TwoD, "ZoomOut", " ZoomOut"},
      {Kind::Plain, "Zoom", nullptr},
      {Kind::TwoD, "Zoom", nullptr},
      {Kind::Nav2D, "Zoom", " manipulation=2"},
      {Kind::Nav2D, "ZoomArea", " manipulation=3"},
      {Kind::Nav2D, "Translate", " manipulation=1"},
      {Kind::Nav2D, "Rotate", nullptr},
      {Kind::ThreeD, "Zoom", nullptr},
      {Kind::ThreeD, "Rotate", nullptr},
      {Kind::Nav3D, "LookAt", " manipulation=2"},
      {Kind::Nav3D, "Translate", " manipulation=3"},
      {Kind::Nav3D, "Zoom", " manipulation=4"},
      {Kind::Nav3D, "TurnHead", " manipulation=5"},
      {Kind::Nav3D, "ZoomArea", " manipulation=6"},
      {Kind::Nav3D, "DirectFly", " manipulation=7"},
      {Kind::Nav3D, "DirectWalk", " manipulation=8"},
      {Kind::Nav3D, "MoreSpeed", " speed=1"},
      {Kind::Nav3D, "LessSpeed", " speed=-1"},
      {Kind::Nav3D, "StopViewpointChange", " StopViewpointChange"},
      {Kind::Nav3D, "SetHorizontalGround", " ground=1"},
      {Kind::Nav3D, "SetCuboidRoom", " ground=2"},
      {Kind::Nav3D, "VisuSpeed", nullptr},
      {Kind::Nav3D, "NoSuchView", nullptr},
      {Kind::ThreeD, "Shading", nullptr},  // already shading: redrawn only
      {Kind::Nav3D, "shading", nullptr},
      {Kind::Nav3D, "", nullptr},
  };
  for (const Case& c : cases) {
    ZEMViewer* viewer = Open(c.kind);
    // 3D navigation viewers start in mode 1, a value that no row of theirs expects, so a
    // manipulation text in the state afterwards must come from the command.
    if (auto* navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer)) navigation->SetManipulationMode(1);
    const std::string before = State(viewer);
    Run(viewer, c.name);
    const std::string after = State(viewer);
    SCOPED_TRACE(std::string(KindName(c.kind)) + " " + c.name + ": " + after);
    if (!c.shows) {
      if (std::string(c.name) == "Shading") EXPECT_EQ(after, before + " Draw");
      else EXPECT_EQ(after, before);
    } else {
      EXPECT_EQ(before.find(c.shows), std::string::npos);
      EXPECT_NE(after.find(c.shows), std::string::npos);
    }
  }
  auto* navigation = OpenAs<ZEMNavigation3DViewer>(Kind::Nav3D);
  // Rotate and SetNoGround lead to the value 0, so each starts from another one: manipulation 5
  // and ground mode 2.
  navigation->SetManipulationMode(5);
  Run(navigation, "Rotate");
  EXPECT_EQ(navigation->GetManipulationMode(), 0);
  Run(navigation, "Lighting");
  EXPECT_EQ(navigation->GetLightingManipulation(), 1);
  navigation->SetGroundMode(2);
  Run(navigation, "SetNoGround");
  EXPECT_EQ(navigation->GetGroundMode(), 0);
  // No viewer, nothing.
  Run(nullptr, "Reframe");
}

TEST_F(ViewCommandsTest, ANameOfTwoGroupsActsInEach) {
  // "PreviousView" is in the 2D navigation group and the 3D navigation
  // group; on each the previous viewpoint comes back and the two headers say
  // what is left.
  for (Kind kind : {Kind::Nav2D, Kind::Nav3D}) {
    ZEMViewer* viewer = Open(kind);
    // Distance 2 is saved and 5 is the live view. PreviousView brings back 2 and leaves only
    // NextView available; NextView brings back 5 and turns the two headers round again.
    viewer->GetMain3DViewpoint()->SetFocus(2.0f);
    viewer->SaveViewpoint();
    viewer->GetMain3DViewpoint()->SetFocus(5.0f);
    Run(viewer, "PreviousView");
    EXPECT_FLOAT_EQ(viewer->GetMain3DViewpoint()->GetFocusDistance(), 2.0f) << KindName(kind);
    EXPECT_EQ(Own("PreviousView"), 0) << KindName(kind);
    EXPECT_EQ(Own("NextView"), 1) << KindName(kind);
    Run(viewer, "NextView");
    EXPECT_FLOAT_EQ(viewer->GetMain3DViewpoint()->GetFocusDistance(), 5.0f) << KindName(kind);
    EXPECT_EQ(Own("PreviousView"), 1) << KindName(kind);
    EXPECT_EQ(Own("NextView"), 0) << KindName(kind);
  }
  // A plain 3D viewer has neither group.
  ZEMViewer* plain = Open(Kind::ThreeD);
  plain->SaveViewpoint();
  Run(plain, "PreviousView");
  EXPECT_EQ(plain->HasPreviousViewpoint(), 1);
}

TEST_F(ViewCommandsTest, RenderStylesSetTheirBitsSelectTheirItemAndAreStored) {
  struct Case {
    const char* name;
    int bits;
    int bitsWithHiddenEdges;
    int item;        // 0: the item stays as it was
    int itemReplay;  // the viewer replays a recording of level 0
  };
  // With hidden edges on, two styles gain the bit 0x40: ShadingWithEdges goes from 0x3 to 0x43 and
  // Hrd from 0x20 to 0x60. ShadingWithEdgesAndHiddenEdges carries it in both cases, and the rest
  // ignore the mode. While the viewer replays, the item can differ, Nhr being item 1 instead of 6.
  const Case cases[] = {
      {"Shading", 0x1, 0x1, 1, 4},
      {"ShadingWithEdges", 0x3, 0x43, 2, 5},
      {"ShadingWithEdgesWithoutSmoothEdges", 0x2001, 0x2001, 3, 0},
      {"ShadingWithEdgesAndHiddenEdges", 0x43, 0x43, 4, 0},
      {"ShadingWithTexture", 0x9, 0x9, 5, 6},
      {"ShadingWithTextureAndEdges", 0xB, 0xB, 0, 0},
      {"Nhr", 0x2, 0x2, 6, 1},
      {"Hlr", 0x10, 0x10, 2, 2},
      {"Hrd", 0x20, 0x60, 2, 3},
  };
  ZEMViewer* viewer = Open(Kind::ThreeD);
  ZEMRadioHeader* viewMode = Radio("ViewModeOption");
  ASSERT_NE(viewMode, nullptr);
  for (const Case& c : cases) {
    for (int hidden : {0, 1}) {
      ZEMSetHiddenEdgeMode(hidden);
      // Item 7 is used by no row, so finding it afterwards means the command selected nothing;
      // that is what a 0 in the table is turned into.
      viewMode->SetSelect(7, 0);
      // All bits of the mask are set first. The exact comparison then also shows that a style
      // clears the bits it does not want, such as 0x2 for Shading.
      viewer->SetViewMode(0xFFFFF, 1);
      Run(viewer, c.name);
      const int expected = hidden ? c.bitsWithHiddenEdges : c.bits;
      EXPECT_EQ(viewer->ViewMode(0xFFFFF), expected) << c.name << " hidden " << hidden;
      EXPECT_EQ(ReadViewModeFromSettings(0), expected) << c.name;
      EXPECT_EQ(viewMode->GetSelected(), c.item ? c.item : 7) << c.name;
    }
    // The replay pass runs with hidden edges off and looks at the item alone; replay is ended
    // before the next row, whose first passes expect the ordinary items.
    ZEMSetHiddenEdgeMode(0);
    viewer->SetReplay(1);
    viewMode->SetSelect(7, 0);
    Run(viewer, c.name);
    EXPECT_EQ(viewMode->GetSelected(), c.itemReplay ? c.itemReplay : 7) << c.name << " replayed";
    viewer->SetReplay(0);
  }
  // "Hlr" shows the cylindric projection's item.
  EXPECT_EQ(Selected("ProjectionType"), 2);

  // Replayed at a level below 13, "Nhr" is item 1; replayed or captured, the
  // hidden edges select nothing.
  Record(true, false, 12);
  viewer->SetReplay(1);
  Run(viewer, "Nhr");
  EXPECT_EQ(viewMode->GetSelected(), 1);
  viewer->SetReplay(0);
  viewer->SetCapture(1);
  Run(viewer, "ShadingWithEdgesAndHiddenEdges");
  // Item 1 is still the one Nhr selected; the style itself is applied, as the bits 0x43 show.
  EXPECT_EQ(viewMode->GetSelected(), 1);
  EXPECT_EQ(viewer->ViewMode(0xFFFFF), 0x43);
}

TEST_F(ViewCommandsTest, WhileJournallingOnlyTheAutomationViewerIsCalled) {
  ZEMViewer* viewer = Open(Kind::Nav3D);
  viewer->GetMain3DViewpoint()->SetProjectionType(0);
  const std::string before = State(viewer);
  ZEMIExecLogEnv::SetLogActive(true);
  // Six names give six journal entries in the same order: Hrd becomes rendering mode 4 and
  // ConicView projection mode 0, while the viewer's state and the stored view mode stay untouched.
  for (const char* name : {"FScreen", "Reframe", "ZoomIn", "ZoomOut", "Hrd", "ConicView"}) Run(viewer, name);
  EXPECT_EQ(State(viewer), before);
  EXPECT_EQ(ReadViewModeFromSettings(0), 0);
  const std::vector<std::string> expected = {"Viewer.FullScreen=-1",     "Viewer.Reframe",
                                             "Viewer.ZoomIn",            "Viewer.ZoomOut",
                                             "Viewer.RenderingMode=4",   "Viewer.Viewpoint3D.ProjectionMode=0"};
  EXPECT_EQ(ZEMIAViewer::AutomationJournal(), expected);
  // The headers still show what was asked.
  EXPECT_EQ(Selected("ViewModeOption"), 2);
  EXPECT_EQ(Selected("ProjectionType"), 1);
}

TEST_F(ViewCommandsTest, ZoomInThenOutReturnsTheViewpointAndKeepsTheTarget) {
  ZEMViewer* viewer = Open(Kind::ThreeD);
  ZEM3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
  // With the origin at height 10 and a focus distance of 10 the target lies at (1, 2, 0); a zoom
  // moves the origin along the line of sight and leaves that point fixed.
  viewpoint->SetOrigin(ZEMMathPoint(1, 2, 10));
  viewpoint->SetFocus(10.0f);
  ZEMSetViewpointAnimationMode(1);
  Run(viewer, "ZoomIn");
  EXPECT_EQ(viewer->GetAnimationCount(), 1);
  // Each zoom step is a factor of the square root of 2: 10 becomes about 7.07, and zooming out
  // multiplies it back to 10.
  EXPECT_NEAR(viewpoint->GetFocusDistance(), 10.0 / std::sqrt(2.0), 1e-4);
  EXPECT_TRUE(Near(viewpoint->GetTarget(), 1, 2, 0));
  Run(viewer, "ZoomOut");
  EXPECT_EQ(viewer->GetAnimationCount(), 2);
  EXPECT_NEAR(viewpoint->GetFocusDistance(), 10.0, 1e-4);
  EXPECT_TRUE(Near(viewpoint->GetOrigin(), 1, 2, 10));
  EXPECT_TRUE(viewer->GetCalls().empty());

  // A 2D viewpoint's zoom, by the same factor.
  ZEMViewer* flat = Open(Kind::TwoD);
  Run(flat, "ZoomIn");
  EXPECT_NEAR(flat->GetMain2DViewpoint()->GetZoom(), std::sqrt(2.0), 1e-5);

  // Replayed or captured, the viewer zooms itself: nothing animates.
  for (int capture : {0, 1}) {
    // The first pass replays without capturing, the second captures without replaying, so either
    // one alone is shown to be enough. The animation count stays at the 2 reached above.
    viewer->SetReplay(!capture);
    viewer->SetCapture(capture);
    viewer->ClearCalls();
    Run(viewer, "ZoomIn");
    Run(viewer, "Reframe");
    EXPECT_EQ(viewer->GetAnimationCount(), 2);
    EXPECT_EQ(viewer->GetCalls(), (std::vector<std::string>{"ZoomIn", "Reframe"}));
  }
}

TEST_F(ViewCommandsTest, TheAnimatedReframeUsesTheViewportTheCullingAndTheClippedSphere) {
  ZEMSetViewpointAnimationMode(1);
  ZEMViewer* viewer = Open(Kind::ThreeD);
  ZEM3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
  // The viewpoint's own bounding sphere is used as long as culling is not set by viewpoint: its
  // centre (5, 0, 0) becomes the target.
  viewpoint->SetBoundingSphere(ZEM3DBoundingSphere(ZEMMathPoint(5, 0, 0), 1.0f));
  Run(viewer, "Reframe");
  EXPECT_EQ(viewer->GetAnimationCount(), 1);
  EXPECT_TRUE(Near(viewpoint->GetTarget(), 5, 0, 0));

  // Culling by viewpoint: the sphere of what is drawn, then the display
  // lists are rebuilt.
  ZEMRep* rep = new ZEMRep();
  viewpoint->GetRepList().push_back(rep);
  ZEMSetObjectBounds(rep, ZEM3DBoundingSphere(ZEMMathPoint(0, 7, 0), 2.0f));
  viewer->GetSupport()->SetCullingMode(6);
  Run(viewer, "Reframe");
  EXPECT_TRUE(Near(viewpoint->GetTarget(), 0, 7, 0));
  EXPECT_EQ(viewer->GetSupport()->GetResetDLCount(), 1);

  // A clipping plane y <= 6.5 keeps the cap under it: the sphere around the
  // cut disc.
  viewer->GetSupport()->AddClippingPlane(0, -1, 0, 6.5f);
  Run(viewer, "Reframe");
  EXPECT_TRUE(Near(viewpoint->GetTarget(), 0, 6.5, 0));
  // Taken out of the list before its reference is released, so the viewpoint is not left with a
  // pointer to a destroyed object.
  std::erase(viewpoint->GetRepList(), rep);
  rep->Release();

  // 2D: the viewpoint's box.
  ZEMViewer* flat = Open(Kind::TwoD);
  // The values are minimum and maximum per axis: x from 2 to 4 and y from 6 to 10, so the centre
  // is (3, 8).
  const float box[4] = {2, 4, 6, 10};
  flat->GetMain2DViewpoint()->SetBoundingBox(box);
  Run(flat, "Reframe");
  float x = 0;
  float y = 0;
  flat->GetMain2DViewpoint()->GetOrigin(x, y);
  EXPECT_FLOAT_EQ(x, 3.0f);
  EXPECT_FLOAT_EQ(y, 8.0f);
  EXPECT_EQ(flat->GetAnimationCount(), 1);
}

TEST_F(ViewCommandsTest, ResetViewpointLooksAtTheSphereThenStartsReframe) {
  ZEMViewer* viewer = Open(Kind::ThreeD);
  ZEM3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
  viewpoint->SetBoundingSphere(ZEM3DBoundingSphere(ZEMMathPoint(0, 0, -4), 2.0f));
  viewpoint->SetOrigin(ZEMMathPoint(0, 0, 20));
  Run(viewer, "ResetViewpoint");
  // The reframe is a command started through its header, so it needs this turn before its effect
  // can be counted.
  Turn();
  // The current window's viewer reframed through the header "Reframe".
  EXPECT_EQ(viewer->GetReframeCount(), 1);
  EXPECT_FLOAT_EQ(viewpoint->GetAngle(), 13.5f);

  ZEMViewer* flat = Open(Kind::TwoD);
  const std::string before = State(flat);
  Run(flat, "ResetViewpoint");
  Turn();
  EXPECT_EQ(flat->GetCalls(), std::vector<std::string>{"Reframe"});
}

// A set holding one path with a single leaf. The bounds sit on the leaf, centred at (3, 4, 0) with
// radius 1; without them the set has no extent to fit, and reframing on it does nothing.
struct Sets {
  ZEMHandle<ZEMHSO> set = ZEMHandle<ZEMHSO>::Take(new ZEMHSO());
  ZEMHandle<ZEMPathElement> object = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement());
  explicit Sets(bool bounded) {
    auto leaf = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMPathElement());
    object->AddChildElement(leaf.get());
    if (bounded) ZEMSetObjectBounds(leaf.get(), ZEM3DBoundingSphere(ZEMMathPoint(3, 4, 0), 1.0f));
    set->AddElement(object.get());
  }
};

TEST_F(ViewCommandsTest, ReframeOnCommandsFitsTheViewerAroundTheSet) {
  struct Case {
    Kind kind;
    bool animation;
    bool replay;
    bool capture;
    bool bounded;
    const char* outcome;  // "animated", "platform", "main", "nothing"
  };
  // Animation is used when it is on and the viewer neither replays nor captures. Otherwise the 2D
  // viewer and the viewers that replay or capture get the platform's ReframeOn, and a 3D viewer
  // with animation off has its main viewpoint moved directly. A set without bounds or a plain
  // viewer changes nothing.
  const Case cases[] = {
      {Kind::TwoD, true, false, false, true, "animated"},
      {Kind::TwoD, false, false, false, true, "platform"},
      {Kind::TwoD, true, true, false, true, "platform"},
      {Kind::Nav3D, false, true, false, true, "platform"},
      {Kind::ThreeD, true, false, true, true, "platform"},
      {Kind::ThreeD, true, false, false, true, "animated"},
      {Kind::ThreeD, false, false, false, true, "main"},
      {Kind::ThreeD, true, false, false, false, "nothing"},
      {Kind::Plain, true, false, false, true, "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KindName(c.kind)) + " -> " + c.outcome);
    ZEMSetViewpointAnimationMode(c.animation);
    ZEMViewer* viewer = Open(c.kind);
    viewer->SetReplay(c.replay);
    viewer->SetCapture(c.capture);
    Sets sets(c.bounded);
    const std::string before = State(viewer);
    ZEMFrmMenuManager::ReframeOnCommands(viewer, sets.set.get());
    const std::string outcome(c.outcome);
    EXPECT_EQ(viewer->GetAnimationCount(), outcome == "animated" ? 1 : 0);
    // "main" has no mark of its own: it is the row where neither an animation nor ReframeOn is
    // seen, yet the target has moved to the set.
    const bool platform = !viewer->GetCalls().empty() && viewer->GetCalls().back() == "ReframeOn";
    EXPECT_EQ(platform, outcome == "platform");
    if (outcome == "nothing") {
      EXPECT_EQ(State(viewer), before);
    }
    if (outcome != "nothing" && c.kind != Kind::TwoD) {
      EXPECT_TRUE(Near(viewer->GetMain3DViewpoint()->GetTarget(), 3, 4, 0));
    }
    if (outcome != "nothing" && c.kind == Kind::TwoD) {
      float x = 0;
      float y = 0;
      viewer->GetMain2DViewpoint()->GetOrigin(x, y);
      EXPECT_FLOAT_EQ(x, 3.0f);
      EXPECT_FLOAT_EQ(y, 4.0f);
    }
  }
  // A clipping plane x <= 2.5 cuts the set's sphere.
  ZEMSetViewpointAnimationMode(0);
  ZEMViewer* viewer = Open(Kind::ThreeD);
  // The plane keeps points with -x + 2.5 >= 0. The sphere runs from x 2 to 4, so the cut lies
  // before its centre 3 and the target becomes the centre of the cut disc, (2.5, 4, 0).
  viewer->GetSupport()->AddClippingPlane(-1, 0, 0, 2.5f);
  Sets sets(true);
  ZEMFrmMenuManager::ReframeOnCommands(viewer, sets.set.get());
  EXPECT_TRUE(Near(viewer->GetMain3DViewpoint()->GetTarget(), 2.5, 4, 0));
  ZEMFrmMenuManager::ReframeOnCommands(nullptr, sets.set.get());
  ZEMFrmMenuManager::ReframeOnCommands(viewer, nullptr);
}

TEST_F(ViewCommandsTest, ReframeOnHSOTakesTheHighlightedSetElseThePreselectedOne) {
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  ZEMFrmEditor* editor = NewEditorOf(document.get());
  ZEMViewer* viewer = Open(Kind::ThreeD, "View", editor);
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  Sets highlighted(true);
  Sets preselected(true);
  // Both sets are built with the same bounds, so the second gets others: the target then tells
  // which set was used, (-8, 0, 0) or (3, 4, 0).
  ZEMSetObjectBounds((*preselected.object)[0], ZEM3DBoundingSphere(ZEMMathPoint(-8, 0, 0), 1.0f));
  // Neither: nothing.
  const std::string before = State(viewer);
  Run(viewer, "ReframeOnHSO");
  EXPECT_EQ(State(viewer), before);
  editor->GetPSO()->AddElement(preselected.object.get());
  Run(viewer, "ReframeOnHSO");
  EXPECT_TRUE(Near(viewer->GetMain3DViewpoint()->GetTarget(), -8, 0, 0));
  editor->GetHSO()->AddElement(highlighted.object.get());
  Run(viewer, "ReframeOnHSO");
  EXPECT_TRUE(Near(viewer->GetMain3DViewpoint()->GetTarget(), 3, 4, 0));
  editor->GetHSO()->Empty();
  editor->GetPSO()->Empty();
}

TEST_F(ViewCommandsTest, TheProjectionFollowsItsLockAndTheUserInterfaceClass) {
  struct Case {
    const char* name;
    int lock;
    int uiClass;
    int projection;  // after
    int item;
    int available;   // "ProjectionType"
    int navigation;  // "NavigationMode" own availability
    int ground;      // checked, -1 not touched
  };
  // The third row is locked: asked for the parallel view from type 1, the viewer stays at 1 with
  // item 1, and the ProjectionType header becomes unavailable. In the rows of class 3 the Ground
  // header follows the projection, off for cylindric and on for conic.
  const Case cases[] = {
      {"CylindricView", 0, 0, 0, 2, 1, 0, -1},
      {"ConicView", 0, 0, 1, 1, 1, 1, -1},
      {"CylindricView", 1, 0, 1, 1, 0, 0, -1},
      {"CylindricView", 0, 3, 0, 2, 1, 0, 0},
      {"ConicView", 0, 3, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " lock " + std::to_string(c.lock) + " class " + std::to_string(c.uiClass));
    Application()->SetUIClass(c.uiClass);
    auto* viewer = OpenAs<ZEMNavigation3DViewer>(Kind::Nav3D);
    viewer->SetNavigationMode(2);
    ZEM3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
    // The start is the opposite of what the row asks for, in the projection and in the Ground
    // check further down, so an unchanged value cannot pass for a result.
    viewpoint->SetProjectionType(c.name == std::string("ConicView") ? 0 : 1);
    viewpoint->SetProjectionLock(c.lock);
    auto* ground = dynamic_cast<ZEMCheckHeader*>(Header("Ground"));
    ASSERT_NE(ground, nullptr);
    ground->SetCheck(c.name == std::string("ConicView") ? 0 : 1, 0);
    Run(viewer, c.name);
    Turn();
    EXPECT_EQ(viewpoint->GetProjectionType(), c.projection);
    EXPECT_EQ(Selected("ProjectionType"), c.item);
    EXPECT_EQ(Own("ProjectionType"), c.available);
    EXPECT_EQ(Own("NavigationMode"), c.navigation);
    if (c.ground >= 0) {
      EXPECT_EQ(ground->IsChecked(), c.ground);
    }
    // Cylindric: examine, through the header's item.
    if (c.navigation == 0) {
      // This holds for the locked row too: its projection stays at 1, yet navigation goes back
      // from 2 to 0.
      EXPECT_EQ(Selected("NavigationMode"), 1);
      EXPECT_EQ(viewer->GetNavigationMode(), 0);
    }
  }
}

// The camera of a viewer as it stands.
struct Seen {
  ZEMMathPoint origin;
  ZEMMathDirection direction;
  ZEMMathDirection zenith;
};

Seen Look(ZEMViewer* viewer) {
  // The camera is made for this reading and goes with its handle. A viewer that yields no 3D
  // camera gives a default-built Seen.
  auto camera = ZEMHandle<ZEMICamera>::Take(CreateCameraFromViewer(viewer));
  ZEMI3DCamera_var view(camera.get());
  if (!view) return {};
  return {view->GetOrigin(), view->GetDirection(), view->GetZenith()};
}

TEST_F(ViewCommandsTest, CameraMovesTurnOnlyTheViewerGiven) {
  ZEMViewer* given = Open(Kind::ThreeD, "Given");
  ZEM3DViewpoint* viewpoint = given->GetMain3DViewpoint();
  viewpoint->SetOrigin(ZEMMathPoint(0, 0, 10));
  viewpoint->SetSightDirection(ZEMMathDirection(0, 0, -1));
  viewpoint->SetUpDirection(ZEMMathDirection(0, 1, 0));
  viewpoint->SetFocus(4.0f);
  // The current window shows another viewer: it must not move.
  ZEMViewer* current = Open(Kind::ThreeD, "Current");
  const std::string untouched = State(current);

  Run(given, "ReverseView");
  Seen seen = Look(given);
  // Target (0, 0, 6), distance 4: the origin goes to (0, 0, 2), looking back.
  EXPECT_TRUE(Near(seen.origin, 0, 0, 2));
  EXPECT_TRUE(Near(seen.direction, 0, 0, 1));
  Run(given, "RollLeft");
  seen = Look(given);
  // D x Z with D (0, 0, 1), Z (0, 1, 0).
  EXPECT_TRUE(Near(seen.zenith, -1, 0, 0));
  Run(given, "RollRight");
  seen = Look(given);
  // Z x D with Z (-1, 0, 0), D (0, 0, 1).
  EXPECT_TRUE(Near(seen.zenith, 0, 1, 0));

  // The second iso view: the iso camera turned half a turn about the
  // vertical through the target, at the viewer's distance.
  ZEMCommandHeader* iso = Header("IsoView");
  ASSERT_NE(iso, nullptr);
  ZEMListPtrZEMICamera list = CreateStandardCameraList(given);
  ZEMI3DCamera_var isoCamera;
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i]->GetName().ToUTF8() == "* iso") isoCamera = ZEMI3DCamera_var(list[i]);
  ASSERT_TRUE(isoCamera);
  const ZEMMathDirection d = isoCamera->GetDirection();
  // The interface handle is dropped before the cameras are released; the direction was copied out
  // above for use further down.
  isoCamera = nullptr;
  for (int i = 1; i <= list.Size(); ++i) list[i]->Release();
  iso->SetTitle(U("* iso"));
  const Seen before = Look(given);
  auto camera = ZEMHandle<ZEMICamera>::Take(CreateCameraFromViewer(given));
  // Read before the command runs. After the reversal and the two rolls the origin is (0, 0, 2) and
  // the target (0, 0, 6), so the distance is 4.
  const ZEMMathPoint target = ZEMI3DCamera_var(camera.get())->GetTarget();
  const double distance = (target - before.origin).Norm();
  Run(given, "Iso2View");
  seen = Look(given);
  // Half a turn about the vertical negates x and y and keeps z: a direction (-1, -1, -1) would
  // become (1, 1, -1), then divided by its length. The origin expected below is the target minus
  // distance times this direction.
  const ZEMMathDirection turned = ZEMMathDirection(-d.GetX(), -d.GetY(), d.GetZ()) / d.Norm();
  EXPECT_TRUE(Near(seen.direction, turned.GetX(), turned.GetY(), turned.GetZ()));
  EXPECT_TRUE(Near(seen.origin, target.GetX() - distance * turned.GetX(), target.GetY() - distance * turned.GetY(),
                   target.GetZ() - distance * turned.GetZ()));
  EXPECT_EQ(State(current), untouched);

  // A viewer that gives no 3D camera is left alone.
  ZEMViewer* flat = Open(Kind::TwoD);
  const std::string flatBefore = State(flat);
  for (const char* name : {"ReverseView", "RollLeft", "Iso2View"}) Run(flat, name);
  EXPECT_EQ(State(flat), flatBefore);
}

struct Mode {
  const char* name;
  int mode;
  int item;
  std::vector<const char*> available;
  std::vector<const char*> unavailable;
  std::vector<const char*> starters;  // NavigSwitch, Translate, Rotate, ZoomIn, ZoomOut
};

TEST_F(ViewCommandsTest, NavigationModesSetItemsAvailabilityAndRepointTheViewStarters) {
  // The view toolbar of the global workshop with the five starters.
  ZEMCmdContainer* view = ZEMCmdWorkshop::GetGlobal() ? ZEMCmdWorkshop::GetGlobal()->GetContainer(ZEMString("VIEW"))
                                                      : nullptr;
  // Starters are added where they are missing, so an existing toolbar is not given doubles.
  // Without a global workshop or its toolbar the starter checks are skipped.
  if (view)
    for (const char* id : {"NavigSwitch", "Translate", "Rotate", "ZoomIn", "ZoomOut"})
      if (!view->GetChild(ZEMString(id))) view->AddChild(new ZEMCmdStarter(ZEMString(id), ZEMCmdAccess::Declared));
  // NavigSwitch is given the mode to change to: Examine while walking or flying, Fly while
  // examining. In Walk the starter Rotate runs DirectWalk and ZoomIn runs MoreSpeed. Examine comes
  // last, so its row also shows the other starters getting their own names back.
  const Mode modes[] = {
      {"Walk", 1, 2, {"DirectWalk", "MoreSpeed", "LessSpeed"}, {"DirectFly"},
       {"Examine", "TurnHead", "DirectWalk", "MoreSpeed", "LessSpeed"}},
      {"Fly", 2, 3, {"DirectFly", "MoreSpeed", "LessSpeed"}, {"DirectWalk"},
       {"Examine", "TurnHead", "DirectFly", "MoreSpeed", "LessSpeed"}},
      {"Examine", 0, 1, {}, {"DirectFly", "DirectWalk", "MoreSpeed", "LessSpeed"},
       {"Fly", "Translate", "Rotate", "ZoomIn", "ZoomOut"}},
  };
  auto* viewer = OpenAs<ZEMNavigation3DViewer>(Kind::Nav3D);
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.name);
    Run(viewer, m.name);
    EXPECT_EQ(viewer->GetNavigationMode(), m.mode);
    EXPECT_EQ(Selected("NavigationMode"), m.item);
    for (const char* id : m.available) EXPECT_EQ(Own(id), 1) << id;
    for (const char* id : m.unavailable) EXPECT_EQ(Own(id), 0) << id;
    if (view) {
      const char* const starters[] = {"NavigSwitch", "Translate", "Rotate", "ZoomIn", "ZoomOut"};
      for (int i = 0; i < 5; ++i) {
        auto* starter = dynamic_cast<ZEMCmdStarter*>(view->GetChild(ZEMString(starters[i])));
        ASSERT_NE(starter, nullptr);
        EXPECT_EQ(starter->GetCommand(), ZEMString(m.starters[i])) << starters[i];
      }
    }
  }
  // Fly with the device's speed: no speed steps.
  ZEMSetFlySpeedMode(1);
  // The Fly row above made both speed headers available; with this speed mode the same command has
  // to leave them unavailable.
  Run(viewer, "Fly");
  EXPECT_EQ(Own("MoreSpeed"), 0);
  EXPECT_EQ(Own("LessSpeed"), 0);
}

TEST_F(ViewCommandsTest, WalkOrFlyOnACylindricViewAsksFirst) {
  struct Case {
    const char* name;
    int answer;
    int projection;
    int mode;
    int item;
  };
  // Yes alone goes on: the projection becomes type 1 and the mode is entered. No, and also OK,
  // leave the projection at 0, the mode at 0 and the header on item 1.
  const Case cases[] = {
      {"Fly", ZEMDlgAnswerYes, 1, 2, 3},
      {"Walk", ZEMDlgAnswerYes, 1, 1, 2},
      {"Fly", ZEMDlgAnswerNo, 0, 0, 1},
      {"Walk", ZEMDlgAnswerOK, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " answered " + std::to_string(c.answer));
    auto* viewer = OpenAs<ZEMNavigation3DViewer>(Kind::Nav3D);
    Radio("NavigationMode")->SetSelect(1, 0);
    viewer->GetMain3DViewpoint()->SetProjectionType(0);
    // Left-over answers are removed first, so the box takes the one queued here. The records pile
    // up from case to case, which is why the count before is kept and exactly one more is
    // expected.
    ZEMInteractiveApplication::ClearMessageBoxAnswers();
    ZEMInteractiveApplication::QueueMessageBoxAnswer(c.answer);
    const std::size_t boxes = ZEMInteractiveApplication::GetMessageBoxRecords().size();
    Run(viewer, c.name);
    Turn();
    ASSERT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), boxes + 1);
    EXPECT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().back().name, ZEMString("ZEMFrmFlyNotifyPanel"));
    EXPECT_EQ(viewer->GetMain3DViewpoint()->GetProjectionType(), c.projection);
    EXPECT_EQ(viewer->GetNavigationMode(), c.mode);
    EXPECT_EQ(Selected("NavigationMode"), c.item);
    // The notice went with its answer.
    EXPECT_EQ(Main()->FindChild(ZEMString("ZEMFrmFlyNotifyPanel"), true), nullptr);
  }
}

}  // namespace
