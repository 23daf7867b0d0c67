/*
 * Carries out view commands on a viewer and keeps the view headers' availability and selection in
 * step with it. ExecuteCommand compares the command name in six groups, going through an
 * automation object while the execution log is active, else animating a copied viewpoint or
 * changing the viewer directly. UpdateCommand derives the header states from the viewpoint, viewer
 * class and locks, in steps where a later one overrides an earlier one. The constructor subscribes
 * WindowCB and AccessChangedCB, which call UpdateCommand when the viewer, active object or
 * workshop changes. Headers are looked up by name at each use, because the current header list can
 * change in between.
 */
#include "ZEMFrmMenuManager.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DBoundingElementRender.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCameraTools.h"
#include "ZEMCheckHeader.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderWithEditor.h"
#include "ZEMFrmCheckHeader.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmFlyNotifyPanel.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmRadioHeader.h"
#include "ZEMFrmReframeFrame.h"
#include "ZEMFrmViewModePanel.h"
#include "ZEMFrmWindow.h"
#include "ZEMGraphicWindow.h"
#include "ZEMHSO.h"
#include "ZEMI3DCamera.h"
#include "ZEMI3DMultiViewpointViewer.h"
#include "ZEMIAViewer.h"
#include "ZEMIExecLogEnv.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMNavigation2DViewer.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMPSO.h"
#include "ZEMRadioHeader.h"
#include "ZEMRecord.h"
#include "ZEMReframeOn.h"
#include "ZEMSelectBoxHeader.h"
#include "ZEMStandardCameras.h"
#include "ZEMTrace.h"
#include "ZEMViewModeSettings.h"
#include "ZEMViewpointAnimation.h"
#include "ZEMViewpointEditor.h"
#include "ZEMVisuSwitches.h"
#include "ZEMWindowChooserHeader.h"
#include "l_ZEMApplicationFrame.h"
#include "l_ZEMCmdHeader.h"

ZEMImplementClass(ZEMFrmMenuManager, Component, ZEMCommand, "ApplicationFrame");

namespace {

// Covers bits 0 to 19. The mask serves to clear a viewer's whole mode before new bits go in, and
// to read the mode back.
constexpr int kFullMode = 0xFFFFF;

// --- headers ------------------------------------------------------------------------

ZEMCommandHeader* Header(const char* id) { return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 1); }

// A header that the current list lacks is skipped, so callers can name headers without first
// checking that they exist.
void Available(const char* id) {
  if (ZEMCommandHeader* header = Header(id)) header->BecomeAvailable();
}

void Unavailable(const char* id) {
  if (ZEMCommandHeader* header = Header(id)) header->BecomeUnavailable();
}

void SetAvailable(const char* id, bool available) {
  if (available) Available(id);
  else Unavailable(id);
}

// A null header, or one that is no radio header, is ignored, so the result of Header() can be
// passed straight in. The callers pass 0 for run, except Projection, which passes 1 when it puts
// the navigation back on item 1.
void Select(ZEMCommandHeader* header, int item, int run) {
  if (auto* radio = dynamic_cast<ZEMRadioHeader*>(header)) radio->SetSelect(item, run);
}

void Start(const char* id) {
  if (ZEMCommandHeader* header = Header(id)) header->StartCommand();
}

// The frame's own radio and check headers, of the class the states are for.
ZEMFrmRadioHeader* FrameRadio(const char* id) { return dynamic_cast<ZEMFrmRadioHeader*>(Header(id)); }
ZEMFrmCheckHeader* FrameCheck(const char* id) { return dynamic_cast<ZEMFrmCheckHeader*>(Header(id)); }

// --- viewer values ----------------------------------------------------------------------

bool Is2D(const ZEMViewpoint* viewpoint) { return viewpoint && viewpoint->IsAKindOf("ZEM2DViewpoint"); }
bool Is3D(const ZEMViewpoint* viewpoint) { return viewpoint && viewpoint->IsAKindOf("ZEM3DViewpoint"); }

// Without a main record the level reads 0, the same as for a recording of level 0. The callers
// therefore combine it with a replay test before the level counts.
int RecordLevel() {
  ZEMRecord* record = ZEMRecord::GetMain();
  return record ? record->GetSoftwareRecordLevel("IADRecordLevel") : 0;
}

// Asks the main record, whereas RenderStyleCommand asks the viewer itself whether it replays.
bool RecordReplays() {
  ZEMRecord* record = ZEMRecord::GetMain();
  return record && record->IsReplay();
}

// Gives 0 for an application that is not interactive, which fails the tests for class 3 and above.
int UIClass() {
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  return application ? application->GetUIClass() : 0;
}

// Decides between moving the view gradually and changing it at once: replay and capture both rule
// out animation, whatever the animation mode says.
bool Animated(ZEMViewer* viewer) {
  return ZEMGetViewpointAnimationMode() != 0 && !viewer->IsReplay() && !viewer->IsCapture();
}

using Frame = ZEMFrmReframeFrame;
inline Frame FrameOf(ZEMViewer* viewer) { return ZEMFrmGetReframeFrame(viewer); }

// Replaces the frame's size by the viewpoint's own viewport when both dimensions are positive. A
// viewport of 800 by 0 leaves the frame as it was, and a and b are not touched in either case.
void UseViewport(const ZEM3DViewpoint& viewpoint, Frame& frame) {
  int width = 0;
  int height = 0;
  viewpoint.GetViewportSize(width, height);
  if (width > 0 && height > 0) {
    frame.width = width;
    frame.height = height;
  }
}

ZEM3DBoundingSphere Clipped(ZEMViewer* viewer, const ZEM3DBoundingSphere& sphere) {
  ZEMGraphicWindow* support = viewer->GetSupport();
  // Without a support or clipping planes the sphere is returned unchanged; otherwise it is reduced
  // to what the planes leave, so that a reframe fits the visible part.
  if (!support || support->GetClippingPlaneCount() == 0) return sphere;
  return sphere.GetClippedBoundingSphere(support->GetClippingPlanes().data(), support->GetClippingPlaneCount());
}

// --- vectors --------------------------------------------------------------------------

ZEMMathDirection Unit(const ZEMMathDirection& v) {
  // The squared length spares a root for vectors already of length 1. A null vector gives the X
  // axis instead of a division by zero; (0, 0, 2) has square 4 and gives (0, 0, 1).
  const double square = v.SquareNorm();
  if (square == 1.0) return v;
  if (square == 0.0) return ZEMMathDirection(1, 0, 0);
  return v / std::sqrt(square);
}

ZEMMathDirection Scaled(const ZEMMathDirection& v, double k) { return k * v; }

// A camera of the viewer as a 3D camera (both released by the holder);
// null when the viewer gives none.
struct Camera3D {
  // Take adopts the reference the factory returned, and view is then built from the same pointer.
  // The callers test view before they touch the camera and leave the viewpoint alone when it is
  // null.
  ZEMHandle<ZEMICamera> camera;
  ZEMHandle<ZEMI3DCamera> view;
  explicit Camera3D(ZEMICamera* made) : camera(ZEMHandle<ZEMICamera>::Take(made)), view(made) {}
};

// --- automation -------------------------------------------------------------------------

struct Automation {
  // The handles stay null unless the execution log is active. A set handle sends a command through
  // the automation object in place of the direct call; the two 3D handles are filled by
  // Viewer3DCommand.
  ZEMHandle<ZEMIAViewer> viewer;
  ZEMHandle<ZEMIAViewer3D> viewer3D;
  ZEMHandle<ZEMIAViewpoint3D> viewpoint3D;
};

std::string ViewerName(ZEMViewer* viewer) { return std::string(viewer->GetName().view()); }

// --- group actions ----------------------------------------------------------------------

void ResetViewpoint(ZEM3DViewpoint& viewpoint) {
  const ZEM3DBoundingSphere& sphere = viewpoint.GetBoundingSphere();
  const ZEMMathPoint centre = sphere.GetCentre();
  constexpr double kAngle = 13.5;
  // At this distance a cone of half-angle 13.5 degrees about the sight line just touches the
  // sphere. A radius of 10 gives 10 / 0.2334, about 42.8.
  const double distance = sphere.GetRadius() / std::sin(kAngle * std::numbers::pi / 180.0);
  Camera3D camera(CreateCameraFromViewpoint(viewpoint));
  if (!camera.view) return;
  camera.view->SetType(ZEMConicCamera);
  camera.view->SetTarget(centre);
  camera.view->SetViewAngle(kAngle);
  // The eye backs away from the centre against the sight direction, so the viewpoint keeps its
  // orientation and looks at the middle of the sphere.
  camera.view->SetOrigin(centre + Scaled(camera.view->GetDirection(), -distance));
  // The camera is conic while target, angle and origin are set. A viewpoint of projection type 0
  // gets the cylindric type last, before the camera is applied.
  if (viewpoint.GetProjectionType() == 0) camera.view->SetType(ZEMCylindricCamera);
  ApplyCameraToViewpoint(viewpoint, camera.camera.get(), 0);
}

// Computes the end position on a copy and hands that to AnimateViewpoint, so the viewer's own
// viewpoint is not moved here. A viewpoint that is neither 3D nor a usable 2D one leaves the
// viewer unchanged.
void AnimatedReframe(ZEMViewer* viewer, ZEMViewpoint* main) {
  Frame frame = FrameOf(viewer);
  if (Is3D(main)) {
    auto* viewpoint = dynamic_cast<ZEM3DViewpoint*>(main);
    auto copy = ZEMHandle<ZEM3DViewpoint>::Take(new ZEM3DViewpoint(*viewpoint));
    UseViewport(*viewpoint, frame);
    ZEM3DBoundingSphere sphere = viewpoint->GetBoundingSphere();
    ZEMGraphicWindow* support = viewer->GetSupport();
    // In culling mode 6 the viewpoint's own sphere is replaced by one measured in a rendering
    // pass, and the support is reset with ResetDL once the result has been read.
    if (support && support->GetCullingMode() == 6) {
      ZEM3DBoundingElementRender render(support);
      render.Draw(std::vector<ZEMViewpoint*>{viewpoint}, 0, 0.5f);
      sphere = render.GetBoundingSphere();
      support->ResetDL();
    }
    copy->Reframe(frame.width, frame.height, frame.a, frame.b, Clipped(viewer, sphere));
    viewer->AnimateViewpoint(copy.get());
    return;
  }
  // A drafting viewer is asked for its main 2D viewpoint, whatever main is; for other viewers main
  // itself has to be a 2D viewpoint.
  ZEM2DViewpoint* source = viewer->IsAKindOf("ZEMDraftingViewer") ? viewer->GetMain2DViewpoint()
                                                                   : dynamic_cast<ZEM2DViewpoint*>(main);
  if (!source) return;
  auto copy = ZEMHandle<ZEM2DViewpoint>::Take(new ZEM2DViewpoint(*source));
  float box[4];
  source->GetBoundingBox(box);
  copy->ReframeOn(box[0], box[1], box[2], box[3], frame.width, frame.height, frame.a, frame.b);
  viewer->AnimateViewpoint(copy.get());
}

void AnimatedZoom(ZEMViewer* viewer, ZEMViewpoint* main, bool in) {
  // Two steps double or halve the scale, and one step in followed by one step out restores it up
  // to rounding. A focus distance of 100 becomes about 70.7 after one step in and 50 after two.
  const double k = std::sqrt(2.0);
  if (Is3D(main)) {
    auto copy = ZEMHandle<ZEM3DViewpoint>::Take(new ZEM3DViewpoint(*dynamic_cast<ZEM3DViewpoint*>(main)));
    // Taken before the focus distance changes, so that the eye is placed relative to the point
    // looked at until now.
    const ZEMMathPoint target = copy->GetTarget();
    const double focus = in ? copy->GetFocusDistance() / k : copy->GetFocusDistance() * k;
    copy->SetFocus(static_cast<float>(focus));
    // Moving the eye along the sight line to the new distance keeps the target fixed on the
    // screen.
    copy->SetOrigin(target + Scaled(copy->GetSightDirection(), -focus));
    viewer->AnimateViewpoint(copy.get());
  } else if (Is2D(main)) {
    auto copy = ZEMHandle<ZEM2DViewpoint>::Take(new ZEM2DViewpoint(*dynamic_cast<ZEM2DViewpoint*>(main)));
    // The zoom factor grows when zooming in, the reverse of the 3D distance, hence multiplication
    // here where the 3D branch divides.
    copy->SetZoom(static_cast<float>(in ? copy->GetZoom() * k : copy->GetZoom() / k));
    viewer->AnimateViewpoint(copy.get());
  }
}

void PreviousOrNext(ZEMViewer* viewer, const std::string& name) {
  if (name == "PreviousView" && viewer->HasPreviousViewpoint()) viewer->GoToPreviousViewpoint();
  if (name == "NextView" && viewer->HasNextViewpoint()) viewer->GoToNextViewpoint();
  // A step back usually opens the way forward and the other way round, so both headers are
  // refreshed after the move, even when no move was possible.
  SetAvailable("PreviousView", viewer->HasPreviousViewpoint());
  SetAvailable("NextView", viewer->HasNextViewpoint());
}

void ApplyMode(ZEMViewer* viewer, int mode) {
  // Clearing comes first because the second call adds bits without removing those already set;
  // without it the old style would mix with the new one.
  viewer->SetViewMode(kFullMode, 0);
  viewer->SetViewMode(mode & kFullMode, 1);
  viewer->Redraw();
  // The settings get the mode read back from the viewer, not the one asked for, so they record
  // what is really shown.
  WriteViewModeToSettings(viewer->ViewMode(kFullMode), 0);
}

// One row links a command name to the number for the automation object, the bits for SetViewMode
// and the item to select in the view mode header.
struct RenderStyle {
  const char* name;
  int automation;
  int bits;
  // Lets RenderStyleCommand add 0x40 when ZEMGetHiddenEdgeMode() is on. ShadingWithEdges then goes
  // from 0x3 to 0x43, the same bits as ShadingWithEdgesAndHiddenEdges.
  bool hiddenEdges;
  int item;          // selected item, 0 none
  int itemReplayL0;  // while the viewer replays a recording of level 0
};

// Several styles can share an item: outside a level 0 replay, ShadingWithEdges, Hlr and Hrd all
// stand for item 2. ShadingWithTextureAndEdges has 0 in both columns and so leaves the selection
// as it was.
constexpr RenderStyle kStyles[] = {
    {"Shading", 0, 0x1, false, 1, 4},
    {"ShadingWithEdges", 1, 0x3, true, 2, 5},
    {"ShadingWithEdgesWithoutSmoothEdges", 8, 0x2001, false, 3, 0},
    {"ShadingWithEdgesAndHiddenEdges", 7, 0x43, false, 4, 0},
    {"ShadingWithTexture", 5, 0x9, false, 5, 6},
    {"ShadingWithTextureAndEdges", 6, 0xB, false, 0, 0},
    {"Nhr", 2, 0x2, false, 6, 1},
    {"Hlr", 3, 0x10, false, 2, 2},
    {"Hrd", 4, 0x20, true, 2, 3},
};

// Returns true once the name is found in the table, whichever way the style was applied, which
// tells Viewer3DCommand to look no further.
bool RenderStyleCommand(ZEMViewer* viewer, const std::string& name, Automation& automation,
                        ZEMCommandHeader* viewMode, ZEMCommandHeader* projection) {
  for (const RenderStyle& style : kStyles) {
    if (name != style.name) continue;
    // With automation the mode, redraw and settings are left to the automation object, but the
    // header selection below is still made here.
    if (automation.viewer3D) {
      automation.viewer3D->put_RenderingMode(style.automation);
    } else {
      viewer->SetViewMode(kFullMode, 0);
      viewer->SetViewMode(style.bits, 1);
      if (style.hiddenEdges && ZEMGetHiddenEdgeMode()) viewer->SetViewMode(0x40, 1);
      viewer->Redraw();
      WriteViewModeToSettings(viewer->ViewMode(kFullMode), 0);
    }
    const bool replays = viewer->IsReplay() != 0;
    const int level = RecordLevel();
    int item = style.item;
    // The order of the cases matters. A level 0 replay takes its item from the table before
    // anything else. Nhr replayed at level 5 gives item 1, at level 13 its usual 6.
    // ShadingWithEdgesAndHiddenEdges selects nothing in replay or capture. Hlr keeps its table
    // item and also puts the projection header on item 2.
    if (replays && level == 0) item = style.itemReplayL0;
    else if (name == "Nhr" && replays && level < 13) item = 1;
    else if (name == "ShadingWithEdgesAndHiddenEdges" && (replays || viewer->IsCapture())) item = 0;
    else if (name == "Hlr") Select(projection, 2, 0);
    if (item > 0) Select(viewMode, item, 0);
    return true;
  }
  return false;
}

void Projection(ZEMViewer* viewer, ZEMViewpoint* main, bool conic, Automation& automation,
                ZEMCommandHeader* projection, ZEMCommandHeader* navigation) {
  if (automation.viewpoint3D) {
    // The two interfaces number the projections in opposite ways: conic is 0 for the automation
    // object and 1 for SetProjectionType.
    automation.viewpoint3D->put_ProjectionMode(conic ? 0 : 1);
  } else {
    // When the main viewpoint is not 3D, the viewer's main 3D viewpoint is changed instead, if
    // there is one.
    ZEM3DViewpoint* viewpoint = Is3D(main) ? dynamic_cast<ZEM3DViewpoint*>(main) : viewer->GetMain3DViewpoint();
    if (viewpoint) viewpoint->SetProjectionType(conic ? 1 : 0);
    // From UI class 3 on the ground check follows the projection, on for conic and off for
    // cylindric.
    if (UIClass() >= 3)
      if (auto* ground = dynamic_cast<ZEMCheckHeader*>(Header("Ground"))) {
        ground->BecomeAvailable();
        ground->SetCheck(conic ? 1 : 0, 1);
      }
    viewer->Redraw();
  }
  if (projection) {
    projection->BecomeAvailable();
    auto* viewpoint = Is3D(main) ? dynamic_cast<ZEM3DViewpoint*>(main) : nullptr;
    // On a locked viewpoint the header shows the type the viewpoint really has, which may differ
    // from the one requested. The item is selected while the header is available, and the header
    // is withdrawn afterwards.
    if (viewpoint && viewpoint->GetProjectionLock()) {
      Select(projection, viewpoint->GetProjectionType() == 1 ? 1 : 2, 0);
      projection->BecomeUnavailable();
    } else {
      Select(projection, conic ? 1 : 2, 0);
    }
  }
  if (navigation) {
    if (conic) {
      navigation->BecomeAvailable();
    } else {
      // Walk and Fly need a conic viewpoint, so a cylindric one returns the navigation to item 1,
      // that of Examine, before the header is withdrawn.
      Select(navigation, 1, 1);
      navigation->BecomeUnavailable();
    }
  }
}

// The viewer given is the one that moves: a view command run for an
// auxiliary window or another viewer must not turn the current window's.
void ReverseView(ZEMViewer* viewer) {
  Camera3D camera(CreateCameraFromViewer(viewer));
  if (!camera.view) return;
  const ZEMMathPoint origin = camera.view->GetOrigin();
  const ZEMMathPoint target = camera.view->GetTarget();
  const ZEMMathDirection sight = camera.view->GetDirection();
  // Puts the eye on the far side of the target at the same distance, looking back. With the origin
  // at (0, 0, 0), the target at (10, 0, 0) and sight (1, 0, 0), the eye goes to (20, 0, 0) and the
  // direction becomes (-1, 0, 0). Origin, target and sight are read beforehand, because the
  // setters change the camera they come from.
  camera.view->SetOrigin(target + Scaled(sight, (target - origin).Norm()));
  camera.view->SetDirection(Unit(Scaled(sight, -1.0)));
  ApplyCameraToViewer(viewer, camera.camera.get());
}

void Roll(ZEMViewer* viewer, bool left) {
  Camera3D camera(CreateCameraFromViewer(viewer));
  if (!camera.view) return;
  const ZEMMathDirection sight = camera.view->GetDirection();
  const ZEMMathDirection zenith = camera.view->GetZenith();
  // The cross product with the sight turns the zenith a quarter turn about the sight line. For
  // sight (1, 0, 0) and zenith (0, 0, 1), left gives (0, -1, 0) and right gives (0, 1, 0). Unit
  // restores length 1 when the two were not quite perpendicular.
  camera.view->SetZenith(Unit(left ? (sight ^ zenith) : (zenith ^ sight)));
  ApplyCameraToViewer(viewer, camera.camera.get());
}

// Looks for the standard camera whose name is the IsoView header's title and shows its view from
// the opposite side. When no camera matches, the viewer is left alone, but the list is still
// released.
void SecondIsoView(ZEMViewer* viewer) {
  ZEMCommandHeader* iso = Header("IsoView");
  const ZEMUnicodeString title = iso ? iso->GetTitle() : ZEMUnicodeString();
  ZEMListPtrZEMICamera list = CreateStandardCameraList(viewer);
  ZEMI3DCamera_var found;
  for (int i = 1; i <= list.Size() && !found; ++i)
    if (ZEMICamera* camera = list[i]; camera && camera->GetName() == title) found = ZEMI3DCamera_var(camera);
  if (found) {
    Camera3D camera(CreateCameraFromViewer(viewer));
    if (camera.view) {
      const ZEMMathPoint target = camera.view->GetTarget();
      const double distance = (target - camera.view->GetOrigin()).Norm();
      // Half a turn about the vertical through the target.
      auto turn = [](const ZEMMathDirection& d) { return ZEMMathDirection(-d.GetX(), -d.GetY(), d.GetZ()); };
      // The height component survives the half turn: (-1, -1, -1) becomes (1, 1, -1), so the view
      // still looks down, from the other side.
      const ZEMMathDirection direction = Unit(turn(found->GetDirection()));
      const ZEMMathDirection zenith = Unit(turn(found->GetZenith()));
      camera.view->SetZenith(zenith);
      // Target and distance come from the current camera and just the orientation from the iso
      // camera, so what was looked at stays in the middle at the same distance.
      camera.view->SetOrigin(target + Scaled(direction, -distance));
      camera.view->SetDirection(direction);
      camera.view->SetType(ZEM3DCameraType);
      ApplyCameraToViewer(viewer, camera.camera.get());
    }
  }
  // The extra hold on the matching camera is given up before the list's own references are
  // released one by one; RemoveAll then empties the list of the released pointers.
  found = nullptr;
  for (int i = 1; i <= list.Size(); ++i)
    if (ZEMICamera* camera = list[i]) camera->Release();
  list.RemoveAll();
}

// Gives five starters of the VIEW container other commands, matched by position. The array type
// fixes the count at five, so a shorter or longer list does not compile.
void RepointViewStarters(const char* const (&commands)[5]) {
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  ZEMCmdContainer* view = global ? global->GetContainer(ZEMString("VIEW")) : nullptr;
  if (!view) return;
  static const char* const kStarters[] = {"NavigSwitch", "Translate", "Rotate", "ZoomIn", "ZoomOut"};
  // A starter missing from the container is passed over. In walk mode the third position makes the
  // "Rotate" starter run DirectWalk.
  for (int i = 0; i < 5; ++i)
    if (auto* starter = dynamic_cast<ZEMCmdStarter*>(view->GetChild(ZEMString(kStarters[i]))))
      starter->RepointCommand(ZEMString(commands[i]));
}

void NavigationMode(ZEMNavigation3DViewer* viewer, ZEMViewpoint* main, const std::string& name) {
  ZEMCommandHeader* navigation = Header("NavigationMode");
  if (name != "Examine") {
    auto* viewpoint = Is3D(main) ? dynamic_cast<ZEM3DViewpoint*>(main) : nullptr;
    // Walk and Fly are refused unless the main viewpoint is 3D and conic, which is type 1. A
    // notify panel opens, numbered 1 for Walk and 2 for Fly, and neither mode nor headers change.
    if (!viewpoint || viewpoint->GetProjectionType() != 1) {
      new ZEMFrmFlyNotifyPanel(name == "Walk" ? 1 : 2);
      return;
    }
  }
  if (name == "Examine") {
    // The header item is the navigation mode plus one: mode 0 selects item 1, mode 1 item 2 and
    // mode 2 item 3.
    viewer->SetNavigationMode(0);
    Select(navigation, 1, 0);
    for (const char* id : {"DirectFly", "DirectWalk", "MoreSpeed", "LessSpeed"}) Unavailable(id);
    // The first starter offers the way out of the current mode: Fly from here, Examine from the
    // other two.
    RepointViewStarters({"Fly", "Translate", "Rotate", "ZoomIn", "ZoomOut"});
  } else if (name == "Walk") {
    viewer->SetNavigationMode(1);
    Select(navigation, 2, 0);
    for (const char* id : {"DirectWalk", "MoreSpeed", "LessSpeed"}) Available(id);
    Unavailable("DirectFly");
    RepointViewStarters({"Examine", "TurnHead", "DirectWalk", "MoreSpeed", "LessSpeed"});
  } else {
    viewer->SetNavigationMode(2);
    Select(navigation, 3, 0);
    Available("DirectFly");
    Unavailable("DirectWalk");
    // In fly mode the speed headers depend on ZEMGetFlySpeedMode() being 0, a test that
    // UpdateCommand repeats for them.
    const bool speed = ZEMGetFlySpeedMode() == 0;
    SetAvailable("MoreSpeed", speed);
    SetAvailable("LessSpeed", speed);
    RepointViewStarters({"Examine", "TurnHead", "DirectFly", "MoreSpeed", "LessSpeed"});
  }
}

bool Navigation3DCommand(ZEMNavigation3DViewer* viewer, ZEMViewpoint* main, const std::string& name) {
  // The position in the table is the manipulation mode passed to the viewer, so entries must not
  // be reordered. The null at index 1 keeps the later ones in place: LookAt is 2 and DirectWalk is
  // 8.
  static const char* const kManipulations[] = {"Rotate", nullptr,  "LookAt",   "Translate", "Zoom",
                                               "TurnHead", "ZoomArea", "DirectFly", "DirectWalk"};
  for (int mode = 0; mode < 9; ++mode)
    if (kManipulations[mode] && name == kManipulations[mode]) {
      viewer->SetManipulationMode(mode);
      return true;
    }
  if (name == "MoreSpeed" || name == "LessSpeed") viewer->ChangeFlySpeed(name == "MoreSpeed" ? 1 : -1);
  else if (name == "StopViewpointChange") viewer->StopViewpointChange();
  else if (name == "Lighting") viewer->SetLightingManipulation(1);
  else if (name == "VisuSpeed") {
  } else if (name == "SetNoGround") viewer->SetGroundMode(0);
  else if (name == "SetHorizontalGround") viewer->SetGroundMode(1);
  else if (name == "SetCuboidRoom") viewer->SetGroundMode(2);
  else if (name == "PreviousView" || name == "NextView") PreviousOrNext(viewer, name);
  else if (name == "Examine" || name == "Walk" || name == "Fly") NavigationMode(viewer, main, name);
  else return false;
  return true;
}

// Tries the render styles first and then the remaining 3D commands. A name it does not know
// changes nothing here, and ExecuteCommand still offers it to the group after this one.
void Viewer3DCommand(ZEMViewer* viewer, ZEMViewpoint* main, const std::string& name, Automation& automation) {
  if (ZEMIExecLogEnv::IsLogActive()) {
    // This handle is built from a pointer that automation.viewer still holds, while the
    // viewpoint's handle below takes over the reference that get_Viewpoint3D returned.
    automation.viewer3D = ZEMHandle<ZEMIAViewer3D>(dynamic_cast<ZEMIAViewer3D*>(automation.viewer.get()));
    if (automation.viewer3D)
      automation.viewpoint3D = ZEMHandle<ZEMIAViewpoint3D>::Take(automation.viewer3D->get_Viewpoint3D());
  }
  ZEMCommandHeader* viewMode = Header("ViewModeOption");
  ZEMCommandHeader* projection = Header("ProjectionType");
  ZEMCommandHeader* navigation = Header("NavigationMode");
  if (RenderStyleCommand(viewer, name, automation, viewMode, projection)) return;
  if (name == "CustomizeViewMode") {
    (new ZEMFrmViewModePanel())->SetVisibility(ZEMDlgShow);
  } else if (name == "CustomerViewOption") {
    // A stored mode of 0 counts as none. The customizing command is then started to obtain one,
    // except in replay or capture.
    const int mode = ReadViewModeFromSettings(1);
    if (mode != 0) ApplyMode(viewer, mode);
    else if (!viewer->IsReplay() && !viewer->IsCapture()) Start("CustomizeViewMode");
    // Item 7 is also what ViewModeItem falls back to for a mode that fits no standard style
    // outside replay.
    Select(viewMode, 7, 0);
  } else if (name == "ConicView" || name == "CylindricView") {
    Projection(viewer, main, name == "ConicView", automation, projection, navigation);
  } else if (name == "ReverseView") {
    ReverseView(viewer);
  } else if (name == "Iso2View") {
    SecondIsoView(viewer);
  } else if (name == "RollLeft" || name == "RollRight") {
    Roll(viewer, name == "RollLeft");
  } else {
    // The cameras take the headers' titles only with the named views'
    // catalogue; without it they keep their own names.
    static const char* const kViews[][2] = {{"IsoView", "* iso"},     {"FrontView", "* front"},
                                            {"BackView", "* back"},   {"LeftView", "* left"},
                                            {"RightView", "* right"}, {"TopView", "* top"},
                                            {"BottomView", "* bottom"}};
    for (const auto& view : kViews)
      if (name == view[0]) {
        // The header's title is tried first and the camera's own name second, when the first call
        // reports failure. Without a header for the view neither is tried.
        if (ZEMCommandHeader* header = Header(view[0]))
          if (!ApplyStandardCamera(viewer, header->GetTitle())) ApplyStandardCamera(viewer, ZEMUStr(view[1]));
        return;
      }
  }
}

}  // namespace

// --- the dispatcher -----------------------------------------------------------------

void ZEMFrmMenuManager::ExecuteCommand(ZEMViewer* viewer, const ZEMString& command) {
  if (!viewer) return;
  // Keeps the viewer alive to the end of the call, because later groups use it after earlier ones
  // may have started other commands.
  ZEMKeepAlive hold(viewer);
  const std::string name(command.view());
  // Serves the groups before the last one; group 6 asks the viewer again once they have run.
  ZEMViewpoint* main = viewer->GetMainViewpoint();
  Automation automation;
  if (ZEMIExecLogEnv::IsLogActive())
    automation.viewer = ZEMHandle<ZEMIAViewer>::Take(
        ZEMIAViewer::Create(ViewerName(viewer), dynamic_cast<ZEM3DViewer*>(viewer) ? 1 : 0));

  // Group 1.
  if (name == "FScreen") {
    // The groups are separate tests rather than one chain, so a name handled here still reaches
    // the later groups. A new name has to be checked against all six to avoid being carried out
    // twice.
    if (automation.viewer) automation.viewer->put_FullScreen(-1);
    else viewer->SetFullScreen(1);
  } else if (name == "ResetViewpoint") {
    // Resetting applies to a 3D viewpoint alone, but the Reframe command is started in either case
    // and then fits the view.
    if (Is3D(main)) ResetViewpoint(*dynamic_cast<ZEM3DViewpoint*>(main));
    Start("Reframe");
  } else if (name == "Reframe") {
    if (automation.viewer) automation.viewer->Reframe();
    else if (Animated(viewer)) AnimatedReframe(viewer, main);
    else viewer->Reframe();
  }
  // Group 2.
  if (name == "ReframeOnHSO")
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) {
      ZEMHSO* highlighted = editor->GetHSO();
      ZEMPSO* preselected = editor->GetPSO();
      // The set from GetHSO() goes first when it has elements, then the one from GetPSO(). With
      // both null or empty the view stays as it is.
      if (highlighted && highlighted->GetSize() > 0) ReframeOnCommands(viewer, highlighted);
      else if (preselected && preselected->GetSize() > 0) ReframeOnCommands(viewer, preselected);
    }
  // Group 3.
  if (name == "ZoomIn" || name == "ZoomOut") {
    const bool in = name == "ZoomIn";
    // The automation object goes before animation, and the viewer's own zoom is used when neither
    // applies.
    if (automation.viewer) in ? automation.viewer->ZoomIn() : automation.viewer->ZoomOut();
    else if (Animated(viewer)) AnimatedZoom(viewer, main, in);
    else in ? viewer->ZoomIn() : viewer->ZoomOut();
  }
  // Group 4.
  if (auto* navigation2D = dynamic_cast<ZEMNavigation2DViewer*>(viewer)) {
    // The manipulation numbers are those of the 2D viewer and differ from the 3D table: Translate
    // is 1 here and 3 in Navigation3DCommand.
    if (name == "PreviousView" || name == "NextView") PreviousOrNext(viewer, name);
    else if (name == "Zoom") navigation2D->SetManipulationMode(2);
    else if (name == "ZoomArea") navigation2D->SetManipulationMode(3);
    else if (name == "Translate") navigation2D->SetManipulationMode(1);
  }
  // Group 5.
  if (dynamic_cast<ZEM3DViewer*>(viewer)) Viewer3DCommand(viewer, main, name, automation);
  // Group 6.
  if (auto* navigation3D = dynamic_cast<ZEMNavigation3DViewer*>(viewer))
    Navigation3DCommand(navigation3D, viewer->GetMainViewpoint(), name);
}

// Fits the view to the elements of a set. A 2D viewer is handled first, a viewer that is neither
// 2D nor 3D is left alone, and a null viewer or set does nothing.
void ZEMFrmMenuManager::ReframeOnCommands(ZEMViewer* viewer, ZEMXSO* set) {
  if (!viewer || !set) return;
  ZEMKeepAlive hold(viewer);
  Frame frame = FrameOf(viewer);
  if (dynamic_cast<ZEM2DViewer*>(viewer)) {
    if (!Animated(viewer)) {
      ZEMReframeOn(set, viewer);
      return;
    }
    auto copy = ZEMHandle<ZEM2DViewpoint>::Take(new ZEM2DViewpoint(*viewer->GetMain2DViewpoint()));
    float box[4];
    Get2DBoundingBoxOn(set, box);
    copy->ReframeOn(box[0], box[1], box[2], box[3], frame.width, frame.height, frame.a, frame.b);
    viewer->AnimateViewpoint(copy.get());
    return;
  }
  if (!dynamic_cast<ZEM3DViewer*>(viewer)) return;
  // In replay and capture the library's own reframe does the work, without the viewport and
  // clipping adjustments made further down.
  if (viewer->IsReplay() || viewer->IsCapture()) {
    ZEMReframeOn(set, viewer);
    return;
  }
  // The main 3D viewpoint is the main viewpoint whenever that one is 3D.
  ZEM3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
  auto copy = ZEMHandle<ZEM3DViewpoint>::Take(new ZEM3DViewpoint(*viewpoint));
  UseViewport(*viewpoint, frame);
  const ZEM3DBoundingSphere sphere = Get3DBoundingSphereOn(set, viewpoint);
  // A set without any extent to frame leaves the view where it is.
  if (sphere.IsEmpty()) return;
  const ZEM3DBoundingSphere used = Clipped(viewer, sphere);
  // Replay and capture have already returned, so the animation mode alone decides here. Both
  // branches reframe with the same arguments, one on the copy to be animated and one on the live
  // viewpoint.
  if (ZEMGetViewpointAnimationMode()) {
    copy->Reframe(frame.width, frame.height, frame.a, frame.b, used);
    viewer->AnimateViewpoint(copy.get());
  } else {
    viewpoint->Reframe(frame.width, frame.height, frame.a, frame.b, used);
  }
}

// --- the header states -------------------------------------------------------------

namespace {

const char* const kFreedWhenUnlocked[] = {
    "Reframe",      "Translate",     "Rotate",     "ZoomIn",          "ZoomOut",          "NormalViewHeader",
    "TurnHead",     "DirectFly",     "FScreen",    "LookAt",          "PreviousView",     "NextView",
    "DirectWalk",   "Zoom",          "ZoomArea",   "ReverseView",     "QuickView",        "IsoView",
    "FrontView",    "BackView",      "LeftView",   "RightView",       "TopView",          "BottomView",
    "Fly",          "Examine",       "Walk",       "ProjectionType",  "ConicView",        "CylindricView",
    "MultiViewpoint", "MultiViewpointOn", "MultiViewpointOff", "MultiViewWizard"};

// These are the headers of kFreedWhenUnlocked without Translate, Rotate and the four zoom headers,
// which depend on their own lock bits. A header added here belongs in the other list too, or
// nothing there would free it when the locks end.
const char* const kLockedAlways[] = {
    "Reframe",   "NormalViewHeader", "TurnHead",       "DirectFly",       "FScreen",        "LookAt",
    "PreviousView", "NextView",      "DirectWalk",     "ReverseView",     "QuickView",      "IsoView",
    "FrontView", "BackView",         "LeftView",       "RightView",       "TopView",        "BottomView",
    "Fly",       "Examine",          "Walk",           "ProjectionType",  "ConicView",      "CylindricView",
    "MultiViewpoint", "MultiViewpointOn", "MultiViewpointOff", "MultiViewWizard"};

const char* const kZoomHeaders[] = {"ZoomIn", "ZoomOut", "Zoom", "ZoomArea"};

// Looks at the present availability first, so a header that is already free is not told again.
void FreeIfHeld(const char* id) {
  if (ZEMCommandHeader* header = Header(id); header && header->GetAvailability(1) == 0) header->BecomeAvailable();
}

void HoldIfFree(const char* id) {
  if (ZEMCommandHeader* header = Header(id); header && header->GetAvailability(1) != 0) header->BecomeUnavailable();
}

// Translates mode bits into an item of the view mode header, numbered differently for replay at
// level 0, at levels below 9, and otherwise. Mode 3 gives item 5, 4 and 2 respectively. A result
// of 0, which occurs for mode 0 in the two older numberings, means the selection is to be left
// alone.
int ViewModeItem(int m, bool replay, int level) {
  if (replay && level == 0) {
    if (m == 2) return 1;
    // The masks are tested before the exact values, so further bits beside 0x10 or 0x20 do not
    // change the item.
    if (m & 0x10) return 2;
    if (m & 0x20) return 3;
    if (m == 1) return 4;
    if (m == 3) return 5;
    return m == 0 ? 0 : 6;
  }
  if (replay && level < 9) {
    if (m == 2) return 1;
    if (m & 0x20) return 2;
    if (m == 1) return 3;
    if (m == 3) return 4;
    if ((m & 0x43) == 0x43) return 5;
    return m == 0 ? 0 : 6;
  }
  if (m == 1) return 1;
  if (m == 3) return 2;
  if (m == 0x2003) return 3;
  if (m == 0x43) return 4;
  if (m == 9) return 5;
  // Replays of levels 9 to 12 have no item 7, so whatever the exact tests did not match ends on 6.
  if (replay && level < 13) return 6;
  // Accepts bit 0x2 with other bits beside it, as long as 0x1 and 0x10000 are off: 0x12 gives 6,
  // while 0x10 alone falls through to 7.
  if ((m & 0x2) && !(m & 0x1) && !(m & 0x10000)) return 6;
  return 7;
}

}  // namespace

// Recomputes the header states from the viewer. The steps must keep their order, since later ones
// withdraw what earlier ones freed and the locks are applied last.
void ZEMFrmMenuManager::UpdateCommand(ZEMViewer* viewer) {
  if (!viewer) return;
  ZEMViewpoint* main = viewer->GetMainViewpoint();
  const bool is2D = Is2D(main);
  const bool is3D = Is3D(main);
  // Without a 2D or 3D main viewpoint there is nothing to derive states from, and the headers keep
  // those they have.
  if (!is2D && !is3D) return;
  ZEMKeepAlive hold(viewer);
  auto* viewpoint3D = is3D ? dynamic_cast<ZEM3DViewpoint*>(main) : nullptr;

  // 1. Transformation locks.
  ZEMViewpointEditor* first = viewer->GetViewpointEditor(0);
  ZEMViewpointEditor* second = viewer->GetViewpointEditor(1);
  bool locked = false;
  int locks = 0;
  if (first && second) {
    locks = second->GetTransformationsEventsLocks();
    // 0x15 joins 0x01 for zoom, 0x04 for rotation and 0x10 for translation. Locking needs one of
    // these bits in both editors, but the second alone says which moves are locked: with 0x04 in
    // the first and 0x11 in the second, zoom and translation are locked and rotation is not.
    locked = (first->GetTransformationsEventsLocks() & 0x15) && (locks & 0x15);
  }
  const bool zoomLocked = locked && (locks & 0x01);
  const bool rotationLocked = locked && (locks & 0x04);
  const bool translationLocked = locked && (locks & 0x10);
  if (!locked) {
    // Frees more than the viewer may support; the steps below withdraw again what does not fit,
    // such as DirectFly outside fly mode.
    for (const char* id : kFreedWhenUnlocked) FreeIfHeld(id);
  } else {
    if (!zoomLocked)
      for (const char* id : kZoomHeaders) FreeIfHeld(id);
    // Rotate needs no such line, because step 8 sets it from the kind of viewpoint.
    if (!translationLocked) FreeIfHeld("Translate");
  }
  // 2. Projection.
  if (ZEMFrmRadioHeader* projection = FrameRadio("ProjectionType")) {
    if (is2D) {
      projection->BecomeUnavailable();
    } else {
      projection->BecomeAvailable();
      // The item is selected while the header is available, so a locked projection is still shown
      // correctly after the header is withdrawn.
      Select(projection, viewpoint3D->GetProjectionType() == 1 ? 1 : 2, 0);
      if (viewpoint3D->GetProjectionLock()) projection->BecomeUnavailable();
    }
  }
  // 3. Render style.
  if (ZEMFrmRadioHeader* viewMode = FrameRadio("ViewModeOption")) {
    if (is2D) {
      viewMode->BecomeUnavailable();
    } else {
      viewMode->BecomeAvailable();
      // Item 0 skips the selection, so the header keeps the item it had.
      if (const int item = ViewModeItem(viewer->ViewMode(kFullMode), RecordReplays(), RecordLevel()))
        Select(viewMode, item, 0);
    }
  }
  auto* navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer);
  // 4. Ground and navigation.
  if (navigation) {
    if (ZEMFrmCheckHeader* ground = FrameCheck("Ground")) {
      if (is2D) {
        ground->BecomeUnavailable();
      } else {
        ground->BecomeAvailable();
        // From UI class 3 on the presence of a ground pilot tells whether the ground is on; below
        // that a nonzero ground mode does.
        const bool on = UIClass() >= 3 ? navigation->GetK3GroundPilot() != nullptr : navigation->GetGroundMode() != 0;
        ground->SetCheck(on ? 1 : 0, 0);
      }
    }
    if (ZEMFrmRadioHeader* mode = FrameRadio("NavigationMode")) {
      // Follows the rule in NavigationMode: other ways of navigating need a conic 3D viewpoint,
      // which is type 1.
      if (is3D && viewpoint3D->GetProjectionType() == 1) mode->BecomeAvailable();
      else mode->BecomeUnavailable();
    }
  }
  // 5. Shown space.
  if (dynamic_cast<ZEM3DViewer*>(viewer))
    if (ZEMFrmCheckHeader* seeShown = FrameCheck("SeeShown")) {
      if (is2D) seeShown->BecomeUnavailable();
      else seeShown->BecomeAvailable();
    }
  // 6. Direct moves and speeds.
  const int mode = navigation ? navigation->GetNavigationMode() : -1;
  // The mode is -1 without a 3D navigation viewer, so the direct moves and speeds are withdrawn
  // for such a viewer.
  SetAvailable("DirectFly", navigation && mode == 2);
  SetAvailable("DirectWalk", navigation && mode == 1);
  const bool speeds = navigation && mode >= 1 && ZEMGetFlySpeedMode() == 0;
  SetAvailable("LessSpeed", speeds);
  SetAvailable("MoreSpeed", speeds);
  // 7. Previous and next.
  SetAvailable("PreviousView", viewer->HasPreviousViewpoint());
  SetAvailable("NextView", viewer->HasNextViewpoint());
  // 8. Headers of 3D only.
  for (const char* id : {"Rotate", "TurnHead", "Lighting", "NormalViewHeader", "ReverseView"}) SetAvailable(id, is3D);
  // 9. Trap selection.
  if (auto* select = dynamic_cast<ZEMSelectBoxHeader*>(Header("SelectHeader"))) {
    // Trap selection is withheld just where a navigation viewer of either kind shows a 2D
    // viewpoint; other combinations have it.
    const bool navigationViewer = navigation || dynamic_cast<ZEMNavigation2DViewer*>(viewer);
    if (navigationViewer && is2D) select->TrapSelectionBecomeUnavailable();
    else select->TrapSelectionBecomeAvailable();
  }
  // 10.
  Available("Translate");
  // 11. Several viewpoints.
  if (ZEMI3DMultiViewpointViewer* multi = viewer->GetMultiViewpointViewer(); multi && multi->IsMultiViewpointOn()) {
    // Overrides step 7: with several viewpoints on, there is no stepping back or forward, even if
    // the viewer has earlier views.
    Unavailable("PreviousView");
    Unavailable("NextView");
    for (const ZEMI3DMultiViewpointViewer::Entry& entry : multi->GetViewpointEntries())
      if (entry.viewpoint && static_cast<ZEMViewpoint*>(entry.viewpoint) == main) {
        // The entry for the main viewpoint decides on both moves, replacing what steps 8 and 10
        // set. If no entry matches, those settings stand.
        SetAvailable("Translate", entry.translationLock == 0);
        SetAvailable("Rotate", entry.rotationLock == 0);
        break;
      }
  }
  // 12. Locks have the last word.
  if (locked) {
    // Zoom, translation and rotation are held by their own bits, so a lock on zoom alone leaves
    // Translate and Rotate as the earlier steps set them, while the other view headers are
    // withdrawn under any lock.
    for (const char* id : kLockedAlways) HoldIfFree(id);
    if (translationLocked) HoldIfFree("Translate");
    if (zoomLocked)
      for (const char* id : kZoomHeaders) HoldIfFree(id);
    if (rotationLocked) HoldIfFree("Rotate");
  }
}

namespace {
// What UpdateCommand sets beyond the headers freed when nothing is locked.
const char* const kSetForAViewer[] = {"ProjectionType", "ViewModeOption", "Ground", "NavigationMode",
                                      "SeeShown", "LessSpeed", "MoreSpeed", "Lighting"};

// With no editor left the view headers are again as before any viewer: an
// editor's header as its check finds it now, any other as declared.
void BackToDeclared(const char* id) {
  ZEMCommandHeader* header = Header(id);
  if (auto* withEditor = dynamic_cast<ZEMCommandHeaderWithEditor*>(header)) {
    withEditor->CheckEditor();
  } else if (header) {
    l_ZEMCmdHeader* letter = header->GetCmdLetterObject();
    // A header without a letter object counts as declared available. The state is changed just
    // when it differs from the declared one.
    const bool declared = !letter || letter->GetInitialState() != 0;
    if (declared != (header->GetAvailability(1) != 0)) declared ? header->BecomeAvailable() : header->BecomeUnavailable();
  }
}

void NoViewerLeft() {
  // ProjectionType stands in both lists; the second visit finds it already restored.
  for (const char* id : kFreedWhenUnlocked) BackToDeclared(id);
  for (const char* id : kSetForAViewer) BackToDeclared(id);
  // Removes the starter that NavigationMode switches between Fly and Examine, since no viewer is
  // left to navigate in.
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  if (ZEMCmdContainer* view = global ? global->GetContainer(ZEMString("VIEW")) : nullptr)
    view->RemoveChild(ZEMString("NavigSwitch"));
}
}  // namespace

// --- the manager ---------------------------------------------------------------------

namespace {
// The header found by "WindowList" and every copy of it: the editors' lists
// hold copies, and a menu shows whichever list was current when it was made.
template <class Action>
void ForEachWindowList(Action action, bool unshownToo) {
  // Does nothing when the current list has no window chooser under that name, even if copies exist
  // elsewhere.
  if (!dynamic_cast<ZEMWindowChooserHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("WindowList"), 1))) return;
  // Each editor's list holds a copy; only the few a menu shows can call out
  // and need holding while the others are told.
  std::vector<ZEMWeakRef<ZEMWindowChooserHeader>> headers;
  // The first pass acts at once on headers without a menu, if they are wanted, and collects the
  // others. The second pass runs after the walk over GetAll() has ended, so an action that calls
  // out cannot disturb that walk.
  for (ZEMWindowChooserHeader* header : ZEMWindowChooserHeader::GetAll()) {
    if (header->ShowsAMenu()) headers.emplace_back(header);
    else if (unshownToo) action(header);
  }
  // An action on one header may destroy another that is still waiting. Its weak reference then
  // gives null and it is skipped.
  for (auto& held : headers)
    if (ZEMWindowChooserHeader* header = held.Get()) {
      ZEMKeepAlive hold(header);
      action(header);
    }
}
}  // namespace

ZEMFrmMenuManager::ZEMFrmMenuManager()
    : ZEMCommand(ZEMString("ZEMFrmMenuManager"), ZEMCommandModeBackground),
      _layout(ZEMFrmLayout::GetCurrentLayout()),
      _frame(ZEMApplicationFrame::GetFrame()) {
  // Without a current layout the callback manager stays null, and AddCB then subscribes to
  // nothing.
  ZEMFrmLayout* layout = _layout.Get();
  _callbackManager = layout ? layout->GetCallbackManager() : nullptr;
  {
    // "AutoInit" never becomes what repeat starts again, and a frame
    // without its class says nothing to the user.
    ZEMCommandHeader::NoRepeatScope keepLastCommand;
    ZEMCommandHeader::LastCommandName = ZEMString("");
    ZEMCommandHeader::QuietStartScope quiet;
    ZEMCommandHeader::StartCommand(ZEMString("AutoInit"));
  }
  // Comes after both scopes have ended, so they cover the start of "AutoInit" and not its stop.
  ZEMCommandHeader::StopCommand(ZEMString("AutoInit"));
  // Subscribing last keeps events raised while "AutoInit" runs from reaching WindowCB on a
  // half-built manager.
  AddCB();
}

ZEMFrmMenuManager::~ZEMFrmMenuManager() = default;

void ZEMFrmMenuManager::AddCB() {
  if (!_callbackManager) return;
  // Both events go to WindowCB, which tells them apart by name, because just this one brings the
  // viewer as its sender.
  AddCallback(_callbackManager, ZEMFrmWindow::VIEWER_ACTIVATED(), ZEMSubscriberMethodCast(&ZEMFrmMenuManager::WindowCB));
  AddCallback(_callbackManager, ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(),
              ZEMSubscriberMethodCast(&ZEMFrmMenuManager::WindowCB));
  // The last editor closed: the view headers a viewer freed, and the fly
  // entry it put on "VIEW", would stay offered with no viewer to act on.
  AddCallback(_callbackManager, ZEMFrmEditor::EDITOR_CLOSE_ENDED(), [](const char*, void*, ZEMNotification*, void*, int) {
    // With another editor still open nothing is reset, as its viewer goes on using the headers.
    if (!ZEMFrmEditor::GetCurrentEditor()) NoViewerLeft();
  });
  // A workshop switch makes another header list current: an editor's first
  // one is copied from the declared headers after its window became current,
  // and would show them so until another window came and went.
  if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame())
    AddCallback(letter->GetDispatcher(), ZEMAfrAccessChangedNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMFrmMenuManager::AccessChangedCB));
}

void ZEMFrmMenuManager::AccessChangedCB(const char* event, void* from, ZEMNotification* notification, void* data,
                                        int cookie) {
  // A workbench of the same workshop keeps the list.
  auto* change = dynamic_cast<ZEMAfrAccessChangedNotification*>(notification);
  // A notification of another class is ignored. WindowCB then works from the layout's current
  // window, since the sender here is not a viewer.
  if (change && change->GetWorkshop()) WindowCB(event, from, notification, data, cookie);
}

void ZEMFrmMenuManager::RemoveCB() {
  // The callback manager was obtained from the layout, so it is used just as long as _layout still
  // gives one.
  if (_callbackManager && _layout.Get()) RemoveSubscriberCallbacks(_callbackManager);
}

void ZEMFrmMenuManager::WindowCB(const char* event, void* from, ZEMNotification*, void*, int) {
  ZEMViewer* viewer = nullptr;
  if (event && std::strcmp(event, ZEMFrmWindow::VIEWER_ACTIVATED()) == 0) {
    // The sender arrives as a plain pointer and is first taken as an event subscriber, the base
    // the senders of this event must pass, before the checked cast to a viewer.
    viewer = dynamic_cast<ZEMViewer*>(static_cast<ZEMEventSubscriber*>(from));
  } else {
    ZEMFrmLayout* layout = _layout.Get();
    ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
    // Remembers the current window on this path alone; an activated viewer leaves _window as it
    // was.
    _window = window;
    viewer = window ? window->GetViewer() : nullptr;
  }
  // Without a viewer the headers keep their last state. Returning them to the declared one is left
  // to the callback for the last closed editor.
  if (viewer) UpdateCommand(viewer);
}

void ZEMFrmMenuManager::SetWindowList() {
  // The list is rebuilt in headers without a menu as well, so a menu made from one of them later
  // starts from the current windows.
  ForEachWindowList([](ZEMWindowChooserHeader* header) { header->SetWindowList(); }, true);
}

void ZEMFrmMenuManager::UpdateWindowList(ZEMFrmWindow* window) {
  // A change to a single window is passed just to the headers that show a menu.
  ForEachWindowList([window](ZEMWindowChooserHeader* header) { header->UpdateWindowList(window); }, false);
}
