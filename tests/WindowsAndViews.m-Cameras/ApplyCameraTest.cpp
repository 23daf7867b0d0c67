// Applying a named camera to a viewpoint or a viewer, and capturing one
// back: the camera check, the limits on focus and angle, the projection
// that results, the reframe, in place or animated, and the wrappers.
#include <cmath>
#include <limits>

#include "CameraTestSupport.h"
#include "WindowsTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMCameraTools.h"
#include "ZEMI2DCamera.h"
#include "ZEMStandardCameras.h"
#include "ZEMI3DAsymmetricalCamera.h"
#include "ZEMViewpointAnimation.h"
#include "ZEMVizCameraToolkit.h"

namespace {

using Calls = std::vector<std::string>;

// Applies named cameras to viewpoints and viewers, captures cameras back from them, and checks
// both the resulting view and how it was reached. The viewpoints record their calls as text, so a
// test discards the calls of its set-up with Take(), applies a camera and then compares the order
// and arguments of what remains. The fixture's two viewers live through all cases of a test, so
// counters are compared as differences or reset by hand. The animation mode and the toolkit switch
// are global and decide which path an application takes; the fixture and scoped objects put them
// back.
class ApplyCameraTest : public WindowsTest {
protected:
  // The animation mode outlives a test, so it is set to off both before and after each one.
  ApplyCameraTest() { ZEMSetViewpointAnimationMode(0); }
  ~ApplyCameraTest() override {
    ZEMSetViewpointAnimationMode(0);
    // Destruction is only requested here; Turn() then gives the requests their chance to be
    // carried out before the next test.
    viewer3D->RequestDelayedDestruction();
    viewer2D->RequestDelayedDestruction();
    Turn();
  }
  // The camera comes with a reference the caller must hold. The default up direction is z, so a
  // sight along z needs another one passed in.
  static ZEMFrm3DCamera* Camera3D(ZEMMathPoint origin, ZEMMathDirection sight, ZEMMathDirection up = {0, 0, 1}) {
    return new ZEMFrm3DCamera(Name("view"), origin, sight, up);
  }
  // The calls a viewpoint recorded, then forgotten.
  static Calls Take(ZEMViewpoint* viewpoint) {
    // The calls must be copied before they are cleared. A second Take() therefore sees only what
    // was recorded since the first.
    Calls calls = viewpoint->GetCalls();
    viewpoint->ClearCalls();
    return calls;
  }
  // Matches at the start of a call only, so arguments can be left out. A short prefix catches
  // more: "Reframe" also matches "ReframeOn(...)".
  static bool Has(const Calls& calls, const std::string& prefix) {
    for (const std::string& call : calls)
      if (call.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // Index of the first call starting with prefix, -1 when none.
  static int Position(const Calls& calls, const std::string& prefix) {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  }

  ZEM3DViewer* viewer3D = new ZEM3DViewer();
  ZEM2DViewer* viewer2D = new ZEM2DViewer();
};

TEST_F(ApplyCameraTest, ABrokenCameraGivesTheDefaultCameraOfItsType) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    ZEMMathPoint origin;
    double angle;
  };
  // 1e39 is a valid double but lies above the largest float, about 3.4e38. The last row has a
  // usable origin and a bad angle, which shows that one bad value rejects the whole camera.
  const Case cases[] = {
      {"an infinite coordinate", {inf, 0, 0}, 30},
      {"not a number", {0, nan, 0}, 30},
      {"beyond float range", {1e39, 0, 0}, 30},
      {"an angle beyond float range", {1, 2, 3}, -1e300},
  };
  for (const Case& c : cases) {
    ZEM3DViewpoint view;
    // The sight (0, 1, 0) differs from the default camera's (1, 0, 0), so the checks below can
    // tell whether any part of the rejected camera was used.
    Held camera(Camera3D(c.origin, {0, 1, 0}));
    camera->SetViewAngle(c.angle);
    ApplyCameraToViewpoint(view, camera.camera(), 0);
    EXPECT_TRUE(Near(view.GetOrigin(), {0, 0, 0})) << c.what;
    EXPECT_TRUE(Near(view.GetSightDirection(), {1, 0, 0})) << c.what;
    EXPECT_TRUE(Near(view.GetUpDirection(), {0, 0, 1})) << c.what;
    EXPECT_FLOAT_EQ(view.GetFocusDistance(), 4.2f) << c.what;
  }

  // A 2D camera whose scale is not a number: origin (0, 0), zoom 1.
  ZEM2DViewpoint view2D;
  // The zoom starts at 3, so the 1 expected below has to come from applying the default camera.
  view2D.SetZoom(3.0f);
  Held broken(new ZEMFrm2DCamera(Name("plan"), ZEMMathPoint2D(4, 5), nan));
  ApplyCameraToViewpoint(view2D, broken.camera(), 0);
  // Starting at -1 shows that GetOrigin really writes the zeros.
  float x = -1;
  float y = -1;
  view2D.GetOrigin(x, y);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(view2D.GetZoom(), 1.0f);
}

TEST_F(ApplyCameraTest, AConicCameraSetsFocusAngleAndProjectionWithinTheirLimits) {
  struct Case {
    // Distance from the origin to the target, which becomes the focus distance.
    double targetDistance;
    double angle;
    float focus;
    float appliedAngle;
  };
  // Each row breaks one limit and keeps the other value inside: with a distance of 0.3 the focus
  // rises to 1 and the angle stays 30; an angle of 120 falls to 85 and the focus stays 5.
  const Case cases[] = {
      {0.3, 30, 1.0f, 30.0f},   // focus below 1
      {5.0, 120, 5.0f, 85.0f},  // angle above 85
      {2.0, 0.5, 2.0f, 1.0f},   // angle below 1
  };
  for (const Case& c : cases) {
    ZEM3DViewpoint view;
    // Starts from projection 0, so the 1 below must come from the conic type.
    view.SetProjectionType(0);
    Held camera(Camera3D({1, 2, 3}, {0, 1, 0}));
    // The target lies on the line of sight: a distance of 5 puts it at (1, 7, 3).
    camera->SetTarget(ZEMMathPoint(1, 2 + c.targetDistance, 3));
    camera->SetType(ZEMConicCamera);
    camera->SetViewAngle(c.angle);
    ApplyCameraToViewpoint(view, camera.camera(), 0);
    EXPECT_FLOAT_EQ(view.GetFocusDistance(), c.focus) << c.targetDistance;
    EXPECT_FLOAT_EQ(view.GetAngle(), c.appliedAngle) << c.angle;
    EXPECT_EQ(view.GetProjectionType(), 1);
    // The origin stays put even when the focus is limited: in the first row the target is 0.3
    // away, yet the viewpoint is not moved back to suit a focus of 1.
    EXPECT_TRUE(Near(view.GetOrigin(), {1, 2, 3}));
    EXPECT_TRUE(Near(view.GetSightDirection(), {0, 1, 0}));
  }
}

TEST_F(ApplyCameraTest, TheProjectionFollowsTheCameraTypeOrTheViewpoint) {
  struct Case {
    const char* what;
    ZEMCameraType type;
    double zoom;
    int viewpointProjection;
    int projection;
    const char* last;  // the last call of the projection step
  };
  // A cylindric camera forces projection 0 and sets its zoom, or its angle when the zoom is 0.
  // Type 2 keeps the viewpoint's projection, which then chooses: 1 sets the angle, 0 the zoom, and
  // 7 neither, so the focus call stays last.
  const Case cases[] = {
      {"cylindric with a zoom", ZEMCylindricCamera, 2.0, 1, 0, "SetZoom(2)"},
      {"cylindric with zoom 0", ZEMCylindricCamera, 0.0, 1, 0, "SetAngle(40)"},
      {"type 2 on a conic viewpoint", ZEM3DCameraType, 2.0, 1, 1, "SetAngle(40)"},
      {"type 2 on a cylindric viewpoint", ZEM3DCameraType, 2.0, 0, 0, "SetZoom(2)"},
      {"type 2 on another projection", ZEM3DCameraType, 2.0, 7, 7, "SetFocus"},
  };
  for (const Case& c : cases) {
    ZEM3DViewpoint view;
    view.SetProjectionType(c.viewpointProjection);
    // Setting the projection above may have been recorded too; it must not count as a call of the
    // application.
    view.ClearCalls();
    Held camera(Camera3D({0, 0, 0}, {1, 0, 0}));
    // Angle and zoom are both given in every row, so the last call shows which one was chosen.
    camera->SetViewAngle(40);
    camera->SetType(c.type);
    camera->SetZoom(c.zoom);
    ApplyCameraToViewpoint(view, camera.camera(), 0);
    const Calls calls = Take(&view);
    EXPECT_EQ(view.GetProjectionType(), c.projection) << c.what;
    // Guards back() and front() below, which need at least one call.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().rfind(c.last, 0), 0u) << c.what << ": " << calls.back();
    EXPECT_EQ(calls.front(), "ResetProjectionDirection") << c.what;
    // A cylindric camera changes the projection before its zoom or angle. Type 2 leaves the
    // projection as it is, so there is no such order to check.
    if (c.type == ZEMCylindricCamera) {
      EXPECT_LT(Position(calls, "SetProjectionType(0)"), Position(calls, c.last)) << c.what;
    }
  }
}

TEST_F(ApplyCameraTest, AViewpointIsReframedOnlyWhenAskedAndTheCameraSaysSo) {
  struct Case {
    int argument;
    int flag;
    bool reframed;
  };
  // The argument and the camera's own flag must both be 1; either one alone does nothing.
  const Case cases[] = {{0, 0, false}, {0, 1, false}, {1, 0, false}, {1, 1, true}};
  for (const Case& c : cases) {
    ZEM3DViewpoint* main = viewer3D->GetMain3DViewpoint();
    // The last four numbers of the call expected below, 10 0 0 2, are this sphere's centre and
    // radius.
    main->SetBoundingSphere(ZEM3DBoundingSphere(ZEMMathPoint(10, 0, 0), 2.0f));
    Take(main);
    Held camera(Camera3D({0, 0, 0}, {1, 0, 0}));
    Reframe(camera.get())->SetReframe(c.flag);
    ApplyCameraToViewpoint(*main, camera.camera(), c.argument);
    EXPECT_EQ(Has(Take(main), "Reframe(1000 800 1 1 10 0 0 2)"), c.reframed) << c.argument << c.flag;
  }
  // A viewpoint of no viewer is never reframed.
  ZEM3DViewpoint alone;
  // Both conditions hold here, so the missing viewer is the one reason left for not reframing.
  Held camera(Camera3D({0, 0, 0}, {1, 0, 0}));
  Reframe(camera.get())->SetReframe(1);
  ApplyCameraToViewpoint(alone, camera.camera(), 1);
  EXPECT_FALSE(Has(Take(&alone), "Reframe"));
}

TEST_F(ApplyCameraTest, AViewerChangesInPlaceOrAnimatesToACopy) {
  struct Case {
    const char* what;
    int animation;
    int replay;
    bool animated;
  };
  // Replaying overrides the animation setting: the last row changes the viewpoint in place
  // although animation is on.
  const Case cases[] = {
      {"animation off", 0, 0, false},
      {"animation on", 1, 0, true},
      {"animation on while replaying", 1, 1, false},
  };
  for (const Case& c : cases) {
    ZEMSetViewpointAnimationMode(c.animation);
    viewer3D->SetReplay(c.replay);
    ZEM3DViewpoint* main = viewer3D->GetMain3DViewpoint();
    Take(main);
    // The viewer counts its animations over all the rows, so each row compares the difference.
    const int animations = viewer3D->GetAnimationCount();
    Held camera(Camera3D({0, -7, 0}, {0, 1, 0}));
    camera->SetType(ZEMConicCamera);
    ApplyCameraToViewer(viewer3D, camera.camera());
    const Calls calls = Take(main);
    EXPECT_TRUE(Near(main->GetOrigin(), {0, -7, 0})) << c.what;
    EXPECT_EQ(viewer3D->GetAnimationCount() - animations, c.animated ? 1 : 0) << c.what;
    if (c.animated) {
      EXPECT_EQ(viewer3D->GetLastAnimationMode(), 1) << "raised around the animation";
      // This mode is back at 0 once the call returns, even though the viewpoint animation setting
      // is still 1.
      EXPECT_EQ(ZEMVisu3DViewpointAnimation::GetAnimationMode(), 0);
      // An animation works on a copy, so the viewer's own viewpoint is not opened for
      // modification.
      EXPECT_FALSE(Has(calls, "BeginModification")) << c.what;
    } else {
      // At least two calls, so that the opening and the closing one are different entries. The
      // changes in between are bracketed as one modification.
      ASSERT_GE(calls.size(), 2u) << c.what;
      EXPECT_EQ(calls.front(), "BeginModification") << c.what;
      EXPECT_EQ(calls.back(), "EndModification(1)") << c.what;
    }
  }
  viewer3D->SetReplay(0);

  // With the reframe flag the viewer's own reframe runs (in place).
  ZEMSetViewpointAnimationMode(0);
  // The flag alone is enough for a viewer; unlike the viewpoint function, this one takes no
  // reframe argument.
  Held framed(Camera3D({0, 0, 0}, {1, 0, 0}));
  Reframe(framed.get())->SetReframe(1);
  const int reframes = viewer3D->GetReframeCount();
  ApplyCameraToViewer(viewer3D, framed.camera());
  EXPECT_EQ(viewer3D->GetReframeCount(), reframes + 1);
}

TEST_F(ApplyCameraTest, A2DCameraReframesOnTheSubBoxOfItsFractions) {
  // The order is x from, x to, y from, y to: 10 to 20 wide and 100 to 200 high.
  const float content[4] = {10, 20, 100, 200};
  viewer2D->SetContentBox(content);
  viewer2D->GetMain2DViewpoint()->SetBoundingBox(content);
  for (int animation : {0, 1}) {
    ZEMSetViewpointAnimationMode(animation);
    ZEM2DViewpoint* main = viewer2D->GetMain2DViewpoint();
    Take(main);
    Held camera(new ZEMFrm2DCamera(Name("plan"), ZEMMathPoint2D(3, 4), 2.0));
    Reframe(camera.get())->SetReframe(1);
    // Fractions of the content box in the same order: x runs from 10 to 10 + 0.5 * 10 = 15, and y
    // from 100 + 0.5 * 100 = 150 to 200.
    Reframe(camera.get())->Set2DBoundingBox(0, 0.5f, 0.5f, 1);
    ApplyCameraToViewer(viewer2D, camera.camera());
    const Calls calls = Take(main);
    if (animation) {
      // The first pass ran without animation, so the viewer's total is 1 after the second.
      EXPECT_EQ(viewer2D->GetAnimationCount(), 1);
    } else {
      EXPECT_EQ(calls.front(), "BeginModification");
      EXPECT_EQ(calls.back(), "EndModification(1)");
      EXPECT_TRUE(Has(calls, "ReframeOn(10 15 150 200 1000 800 1 1)")) << ::testing::PrintToString(calls);
    }
    // The centre of the sub-box, on the viewer's viewpoint either way.
    float x = 0;
    float y = 0;
    main->GetOrigin(x, y);
    // The middle of 10 to 15. It replaces the camera's own origin (3, 4), while the zoom of 2
    // still comes from the camera's scale.
    EXPECT_EQ(x, 12.5f) << animation;
    EXPECT_EQ(y, 175.0f) << animation;
    EXPECT_EQ(main->GetZoom(), 2.0f) << animation;
  }
}

TEST_F(ApplyCameraTest, CamerasOfTheOtherKindThanTheViewerChangeNothing) {
  Held camera3D(Camera3D({5, 5, 5}, {0, 1, 0}));
  Held camera2D(new ZEMFrm2DCamera(Name("plan"), ZEMMathPoint2D(4, 5), 2.0));
  ApplyCameraToViewer(viewer2D, camera3D.camera());
  ApplyCameraToViewer(viewer3D, camera2D.camera());
  // An empty record means the kind is checked before a modification is even opened.
  EXPECT_TRUE(Take(viewer2D->GetMain2DViewpoint()).empty());
  EXPECT_TRUE(Take(viewer3D->GetMain3DViewpoint()).empty());
  // A null camera or viewer is accepted and ignored; the test has only to get past these two
  // calls.
  ApplyCameraToViewer(viewer3D, nullptr);
  ApplyCameraToViewer(nullptr, camera3D.camera());
}

// An asymmetrical camera of another module: it records how it was used.
class TstAsymmetrical : public ZEMFrm3DCamera, public virtual ZEMI3DAsymmetricalCamera {
public:
  TstAsymmetrical() : ZEMFrm3DCamera(Name("asym"), ZEMMathPoint(9, 9, 9), ZEMMathDirection(0, 1, 0),
                                     ZEMMathDirection(0, 0, 1)) {}
  // Answers for the asymmetrical interface first and leaves the other interfaces to the base
  // camera. The code that applies a camera can find ApplyToViewer() only if this query succeeds.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMI3DAsymmetricalCamera>(this, iid, out)) return S_OK;
    return ZEMFrm3DCamera::QueryInterface(iid, out);
  }

  int IsAsymmetrical() override { return asymmetrical; }
  void GetFrustumShift(double& x, double& y) override { x = y = 0; }
  void SetFrustumShift(double, double) override {}
  // Records the viewer and leaves its viewpoint alone, so an unmoved origin shows that the camera
  // applied itself.
  void ApplyToViewer(ZEMViewer* viewer) override { appliedTo = viewer; }

  int asymmetrical = 0;
  ZEMViewer* appliedTo = nullptr;
};

TEST_F(ApplyCameraTest, AnAsymmetricalCameraAppliesItselfWhenAsymmetricalOrProjected) {
  struct Case {
    int asymmetrical;
    bool projectionDirection;
    bool itself;
  };
  // Either condition is enough: the camera's own answer, or a projection direction set on the
  // viewpoint.
  const Case cases[] = {{0, false, false}, {1, false, true}, {0, true, true}};
  for (const Case& c : cases) {
    ZEM3DViewpoint* main = viewer3D->GetMain3DViewpoint();
    // The ordinary path moves the origin to (9, 9, 9), so it is put back before each case.
    main->SetOrigin(ZEMMathPoint(0, 0, 0));
    // The viewpoint is shared by the cases, so the direction is cleared explicitly when a case has
    // none.
    if (c.projectionDirection) main->SetProjectionDirection(ZEMMathDirection(0, 0, -1));
    else main->ClearProjectionDirection();
    Held camera(new TstAsymmetrical());
    camera->asymmetrical = c.asymmetrical;
    ApplyCameraToViewer(viewer3D, camera.camera());
    EXPECT_EQ(camera->appliedTo, c.itself ? viewer3D : nullptr) << c.asymmetrical << c.projectionDirection;
    EXPECT_TRUE(Near(main->GetOrigin(), c.itself ? ZEMMathPoint(0, 0, 0) : ZEMMathPoint(9, 9, 9)));
  }
}

TEST_F(ApplyCameraTest, CapturingAViewpointGivesACameraOfItsKind) {
  ZEM3DViewpoint cylindric;
  cylindric.SetOrigin(ZEMMathPoint(1, 1, 1));
  // Neither direction has length 1, which shows that capturing normalizes them: (0, 3, 0) becomes
  // (0, 1, 0) and the up direction (0, 0, 2) becomes (0, 0, 1).
  cylindric.SetSightDirection(ZEMMathDirection(0, 3, 0));
  cylindric.SetUpDirection(ZEMMathDirection(0, 0, 2));
  cylindric.SetFocus(6.0f);
  cylindric.SetProjectionType(0);
  cylindric.SetZoom(0.25f);
  cylindric.SetAngle(20.0f);
  Held captured(CreateCameraFromViewpoint(cylindric));
  EXPECT_EQ(captured->GetName(), Name("camera"));
  EXPECT_EQ(captured->GetType(), ZEMCylindricCamera);
  ZEMI3DCamera_var c3(captured.get());
  ASSERT_TRUE(c3);
  EXPECT_TRUE(Near(c3->GetDirection(), {0, 1, 0}));
  EXPECT_TRUE(Near(c3->GetZenith(), {0, 0, 1}));
  // The target is the origin plus the focus distance along the unit sight: 1 + 6 = 7 in y. With
  // the raw sight it would be 19.
  EXPECT_TRUE(Near(c3->GetTarget(), {1, 7, 1}));
  EXPECT_DOUBLE_EQ(c3->GetZoom(), 0.25);
  EXPECT_DOUBLE_EQ(c3->GetViewAngle(), 20.0);
  EXPECT_EQ(Reframe(captured.get())->GetReframe(), 0);

  // A new 3D viewpoint is captured as conic without setting anything.
  ZEM3DViewpoint conic;
  Held conicCamera(CreateCameraFromViewpoint(conic));
  EXPECT_EQ(conicCamera->GetType(), ZEMConicCamera);
  ZEM3DViewpoint other;
  // A projection that is neither 0 nor 1 has no type of its own and gives the plain 3D type.
  other.SetProjectionType(5);
  Held plain(CreateCameraFromViewpoint(other));
  EXPECT_EQ(plain->GetType(), ZEM3DCameraType);

  ZEM2DViewpoint plan;
  plan.SetOrigin(3, -2);
  plan.SetZoom(4);
  Held captured2D(CreateCameraFromViewpoint(plan));
  EXPECT_EQ(captured2D->GetType(), ZEM2DCameraType);
  ZEMI2DCamera_var c2(captured2D.get());
  ASSERT_TRUE(c2);
  EXPECT_EQ(c2->GetOrigin(), ZEMMathPoint2D(3, -2));
  EXPECT_EQ(c2->GetScale(), 4.0);

  // A viewpoint of the base class is neither 2D nor 3D, so there is no kind of camera to make from
  // it.
  ZEMViewpoint bare;
  EXPECT_EQ(CreateCameraFromViewpoint(bare), nullptr);

  // From viewers: the 2D viewer's 2D viewpoint, the 3D viewer's main one.
  Held fromViewer2D(CreateCameraFromViewer(viewer2D));
  EXPECT_EQ(fromViewer2D->GetType(), ZEM2DCameraType);
  Held fromViewer3D(CreateCameraFromViewer(viewer3D));
  EXPECT_NE(fromViewer3D->GetType(), ZEM2DCameraType);
  EXPECT_EQ(CreateCameraFromViewer(nullptr), nullptr);
}

TEST_F(ApplyCameraTest, DefaultCamerasAndTheWrappers) {
  for (ZEMCameraType type : {ZEMConicCamera, ZEMCylindricCamera, ZEM3DCameraType, ZEM2DCameraType}) {
    Held camera(CreateDefaultCamera(type));
    EXPECT_EQ(camera->GetName(), Name("camera"));
    EXPECT_EQ(camera->GetType(), type);
  }
  // A deliberately invalid, non-null pointer that is never followed: finding null after a failed
  // call proves that the wrapper cleared its output.
  ZEMICamera* result = reinterpret_cast<ZEMICamera*>(0x1);
  Held camera(CreateDefaultCamera(ZEMConicCamera));
  ZEM3DViewpoint view;
  EXPECT_EQ(ZEMApplyCameraToViewer(nullptr, camera.camera()), E_FAIL);
  EXPECT_EQ(ZEMApplyCameraToViewer(viewer3D, nullptr), E_FAIL);
  EXPECT_EQ(ZEMApplyCameraToViewpoint(nullptr, camera.camera(), 1), E_FAIL);
  EXPECT_EQ(ZEMApplyCameraToViewpoint(&view, nullptr, 1), E_FAIL);
  EXPECT_EQ(ZEMCreateCameraFromViewer(nullptr, result), E_FAIL);
  EXPECT_EQ(result, nullptr);
  // Set again, because the call above has already cleared it.
  result = reinterpret_cast<ZEMICamera*>(0x1);
  EXPECT_EQ(ZEMCreateCameraFromViewpoint(nullptr, result), E_FAIL);
  EXPECT_EQ(result, nullptr);
  ZEMViewpoint bare;
  EXPECT_EQ(ZEMCreateCameraFromViewpoint(&bare, result), E_FAIL) << "nothing captured";

  EXPECT_EQ(ZEMApplyCameraToViewpoint(&view, camera.camera(), 0), S_OK);
  EXPECT_EQ(ZEMApplyCameraToViewer(viewer3D, camera.camera()), S_OK);
  // Asserted, not just expected, because the result is used on the next line. On success the
  // caller owns the camera and has to release it.
  ASSERT_EQ(ZEMCreateCameraFromViewpoint(&view, result), S_OK);
  result->Release();
  ASSERT_EQ(ZEMCreateCameraFromViewer(viewer3D, result), S_OK);
  result->Release();
  ASSERT_EQ(ZEMCreateDefaultCamera(ZEM2DCameraType, result), S_OK);
  EXPECT_EQ(result->GetType(), ZEM2DCameraType);
  result->Release();
}

TEST_F(ApplyCameraTest, TheToolkitSwitchIsReadAtEveryCall) {
  Held camera(Camera3D({0, -3, 0}, {0, 1, 0}));
  ZEM3DViewpoint* main = viewer3D->GetMain3DViewpoint();
  int before = ZEMVizGetCallCount();
  {
    // The variable is set for this block only, so the calls after it take the ordinary path again.
    ZEMScopedEnv toolkit("UseZEMVizCameraToolkit", "");
    ApplyCameraToViewer(viewer3D, camera.camera());
    EXPECT_GT(ZEMVizGetCallCount(), before);
    const Calls calls = Take(main);
    // The toolkit leaves its own entry in the viewpoint's record and does not use the usual
    // modification bracket, which tells the two paths apart.
    EXPECT_TRUE(Has(calls, "ZEMVizApplyCamera"));
    EXPECT_FALSE(Has(calls, "BeginModification"));
    EXPECT_TRUE(Near(main->GetOrigin(), {0, -3, 0}));
    Held captured(CreateCameraFromViewer(viewer3D));
    ZEMI3DCamera_var c3(captured.get());
    ASSERT_TRUE(c3);
    EXPECT_TRUE(Near(c3->GetOrigin(), {0, -3, 0}));
    // The toolkit's standard views, converted.
    ZEMListPtrZEMICamera list = CreateStandardCameraList(viewer3D);
    ASSERT_EQ(list.Size(), 1);
    EXPECT_EQ(list[1]->GetName(), Name("viz"));
    // The cameras in the returned list belong to the caller. The list counts from 1, so this is
    // its single entry.
    list[1]->Release();
  }
  // Read again after the block, because the captures and the list may have called the toolkit too.
  // An unchanged count then shows that the switch was not remembered from the earlier calls.
  before = ZEMVizGetCallCount();
  ApplyCameraToViewer(viewer3D, camera.camera());
  EXPECT_EQ(ZEMVizGetCallCount(), before);
  EXPECT_TRUE(Has(Take(main), "BeginModification"));
}

}  // namespace
