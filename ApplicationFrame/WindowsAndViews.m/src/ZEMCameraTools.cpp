/*
 * Converts between viewpoints and cameras in both directions. Applying checks the values first,
 * then either edits the viewpoint in place or animates towards an edited copy; capturing reads a
 * viewpoint into a new camera. With an environment variable set, both directions go through the
 * visualization toolkit instead, by way of a toolkit copy of the camera. Functions that create a
 * camera hand one reference to the caller. The ZEM functions at the end wrap the others with null
 * checks and HRESULT answers.
 */
#include "ZEMCameraTools.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMCommandHeader.h"
#include "ZEMFrmReframeFrame.h"
#include "ZEMFrm2DCamera.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMGraphicWindow.h"
#include "ZEMI2DCamera.h"
#include "ZEMI3DAsymmetricalCamera.h"
#include "ZEMI3DCamera.h"
#include "ZEMIReframeCamera.h"
#include "ZEMRadioHeader.h"
#include "ZEMStandardCameras.h"
#include "ZEMEnvironment.h"
#include "ZEMViewpointAnimation.h"
#include "ZEMViz2DCamera.h"
#include "ZEMViz3DCamera.h"
#include "ZEMVizCameraToolkit.h"

namespace {
// Only the presence of the variable counts, not its text, and it is looked up again on each call.
bool UseToolkit() { return ZEMGetEnv("UseZEMVizCameraToolkit") != nullptr; }

// Finite and within float range: narrowing a larger double is undefined.
bool Fits(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }
bool Fits(const ZEMMathPoint& p) { return Fits(p.GetX()) && Fits(p.GetY()) && Fits(p.GetZ()); }
bool Fits(const ZEMMathDirection& d) { return Fits(d.GetX()) && Fits(d.GetY()) && Fits(d.GetZ()); }

// Values the check let through may still combine beyond float range (a
// distance): those are clamped.
float ToFloat(double v) {
  // For example 1e39 is beyond float range and becomes about 3.4e38, while 12.5 passes unchanged.
  constexpr double most = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -most, most));
}
ZEMMathPoint ToFloats(const ZEMMathPoint& p) { return {ToFloat(p.GetX()), ToFloat(p.GetY()), ToFloat(p.GetZ())}; }
ZEMMathDirection ToFloats(const ZEMMathDirection& d) {
  return {ToFloat(d.GetX()), ToFloat(d.GetY()), ToFloat(d.GetZ())};
}

bool Is2D(ZEMCameraType type) { return type == ZEM2DCameraType; }
// The plain 3D type leaves the projection open; conic and cylindric fix it. A type that is neither
// 2D nor one of these is not applied outside the toolkit.
bool Is3D(ZEMCameraType type) { return type == ZEMConicCamera || type == ZEMCylindricCamera || type == ZEM3DCameraType; }

int ReframeFlag(ZEMICamera* camera) {
  // A camera without the reframe interface counts as not asking for a reframe.
  ZEMIReframeCamera_var reframe(camera);
  return reframe ? reframe->GetReframe() : 0;
}

// The camera to apply: camera itself, or the default camera of its type
// when a value is broken.
ZEMICamera_var Checked(ZEMICamera* camera) {
  const ZEMCameraType type = camera->GetType();
  // Stays true for a type that is neither 2D nor 3D, or when the matching interface is missing, so
  // such a camera passes unchecked.
  bool sound = true;
  if (Is2D(type)) {
    if (ZEMI2DCamera_var c(camera); c) {
      const ZEMMathPoint2D origin = c->GetOrigin();
      sound = Fits(origin.GetX()) && Fits(origin.GetY()) && Fits(c->GetScale());
    }
  } else if (Is3D(type)) {
    if (ZEMI3DCamera_var c(camera); c)
      sound = Fits(c->GetOrigin()) && Fits(c->GetTarget()) && Fits(c->GetDirection()) && Fits(c->GetZenith()) &&
              Fits(c->GetZoom()) && Fits(c->GetViewAngle());
  }
  // One broken value discards the whole camera: the default one of the same type is used, not a
  // mix of good and replaced values.
  if (sound) return camera;
  return ZEMICamera_var::Take(CreateDefaultCamera(type));
}

bool MainIs(ZEMViewer* viewer, const char* kind) {
  ZEMViewpoint* main = viewer->GetMainViewpoint();
  return main && main->IsAKindOf(kind);
}

using Frame = ZEMFrmReframeFrame;
inline Frame FrameOf(ZEMViewer* viewer) { return ZEMFrmGetReframeFrame(viewer); }

// The part of box (b0, b1, b2, b3) that the camera's fractions cut out.
void CutBox(ZEMICamera* camera, const float box[4], float sub[4]) {
  // These defaults select the whole box, for a camera that carries no fractions of its own.
  float f[4] = {0.0f, 1.0f, 0.0f, 1.0f};
  if (ZEMIReframeCamera_var reframe(camera); reframe) reframe->Get2DBoundingBox(&f[0], &f[1], &f[2], &f[3]);
  sub[0] = box[0] + (box[1] - box[0]) * f[0];
  // The upper fraction is measured from the lower cut and not from the edge of the box. With a box
  // side from 0 to 100 and fractions 0.25 and 0.5, the cut runs from 25 to 25 + 75 * 0.5 = 62.5.
  sub[1] = sub[0] + (box[1] - sub[0]) * f[1];
  sub[2] = box[2] + (box[3] - box[2]) * f[2];
  sub[3] = sub[2] + (box[3] - sub[2]) * f[3];
}

// The camera's own way with the viewer, when it is asymmetrical.
bool AppliedAsAsymmetrical(ZEMViewer* viewer, ZEMICamera* camera) {
  ZEMI3DAsymmetricalCamera_var asymmetrical(camera);
  if (!asymmetrical) return false;
  // A symmetrical camera also goes this way when the viewpoint still has a projection direction.
  // The main viewpoint is used unchecked, so callers must first make sure that it is a 3D one.
  if (!asymmetrical->IsAsymmetrical() && !viewer->GetMain3DViewpoint()->IsProjectionDirection()) return false;
  asymmetrical->ApplyToViewer(viewer);
  return true;
}

void ShowProjection(int projection) {
  auto* header = dynamic_cast<ZEMRadioHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("ProjectionType"), 1));
  // Brings the projection radio button in line with the view: projection 0 selects entry 2,
  // anything else entry 1.
  if (header) header->SetSelect(projection == 0 ? 2 : 1, 0);
}

// The toolkit's copy of camera (the caller's reference), or null.
ZEMVizCamera* ToolkitCopy(ZEMICamera* camera) {
  if (Is2D(camera->GetType())) {
    ZEMI2DCamera_var c(camera);
    if (!c) return nullptr;
    auto* copy = new ZEMViz2DCamera(c->GetName(), c->GetOrigin(), c->GetScale());
    // The box fractions are copied only together with the reframe flag; without it the toolkit
    // copy keeps its own defaults.
    if (ZEMIReframeCamera_var reframe(camera); reframe && reframe->GetReframe() == 1) {
      float b[4] = {0.0f, 1.0f, 0.0f, 1.0f};
      reframe->Get2DBoundingBox(&b[0], &b[1], &b[2], &b[3]);
      copy->SetReframe(1);
      copy->Set2DBoundingBox(b[0], b[1], b[2], b[3]);
    }
    return copy;
  }
  ZEMI3DCamera_var c(camera);
  if (!c) return nullptr;
  auto* copy = new ZEMViz3DCamera(c->GetName(), c->GetOrigin(), c->GetDirection(), c->GetZenith());
  copy->SetViewAngle(c->GetViewAngle());
  copy->SetZoom(c->GetZoom());
  // The constructor takes origin, directions and name only, so target, angle, zoom and type have
  // to be set one by one.
  copy->SetTarget(c->GetTarget());
  copy->SetType(c->GetType());
  if (ReframeFlag(camera) == 1) copy->SetReframe(1);
  return copy;
}

ZEMICamera* FromToolkit(ZEMVizCamera* captured) {
  ZEMICamera* result = nullptr;
  // A null capture leaves the result null. The toolkit camera is released in either case, since
  // the new camera has its own copies of the values.
  CreateCameraFromVizCamera(captured, &result);
  if (captured) captured->Release();
  return result;
}
}  // namespace

ZEMICamera* CreateDefaultCamera(ZEMCameraType type) {
  if (Is2D(type)) return ZEMFrmCamera::HandOn(new ZEMFrm2DCamera(ZEMUnicodeString(u"camera")));
  auto* camera = new ZEMFrm3DCamera(ZEMUnicodeString(u"camera"));
  // The requested type is stored as given, so the plain 3D type keeps its projection open here as
  // well.
  camera->SetType(type);
  return ZEMFrmCamera::HandOn(camera);
}

// Writes the camera's values into one viewpoint, without animation or redraw. A camera whose kind
// does not fit the viewpoint changes nothing and reports nothing.
void ApplyCameraToViewpoint(ZEMViewpoint& viewpoint, ZEMICamera* camera, int reframe) {
  if (!camera) return;
  ZEMICamera_var checked = Checked(camera);
  if (!checked) return;
  if (UseToolkit()) {
    if (ZEMVizCamera* copy = ToolkitCopy(checked.get())) {
      ZEMVizApplyCameraToViewpoint(&viewpoint, copy, reframe ? 1 : 0);
      copy->Release();
    }
    // Returns even when no copy could be made; the direct path below is not a fallback for the
    // toolkit.
    return;
  }
  const ZEMCameraType type = checked->GetType();
  if (Is2D(type)) {
    auto* view = dynamic_cast<ZEM2DViewpoint*>(&viewpoint);
    ZEMI2DCamera_var c(checked);
    if (!view || !c) return;
    const ZEMMathPoint2D origin = c->GetOrigin();
    view->SetOrigin(ToFloat(origin.GetX()), ToFloat(origin.GetY()));
    view->SetZoom(ToFloat(c->GetScale()));
    return;
  }
  if (!Is3D(type)) return;
  auto* view = dynamic_cast<ZEM3DViewpoint*>(&viewpoint);
  ZEMI3DCamera_var c(checked);
  if (!view || !c) return;
  ZEMCameraType effective = type;
  // The plain 3D type follows the projection the viewpoint already has. If that is neither 1 nor
  // 0, no branch below matches and projection, angle and zoom stay as they are.
  if (type == ZEM3DCameraType) {
    if (view->GetProjectionType() == 1) effective = ZEMConicCamera;
    else if (view->GetProjectionType() == 0) effective = ZEMCylindricCamera;
  }
  // Clears a projection direction left by an earlier asymmetrical view, which would otherwise
  // still bend the new one.
  view->ResetProjectionDirection();
  const ZEMMathPoint origin = c->GetOrigin();
  const ZEMMathPoint target = c->GetTarget();
  view->SetOrigin(ToFloats(origin));
  view->SetTarget(ToFloats(target));
  view->SetSightDirection(ToFloats(c->GetDirection()));
  view->SetUpDirection(ToFloats(c->GetZenith()));
  const double distance = target.DistanceTo(origin);
  // The focus is at least 1: an origin and target 0.5 apart, or in the same place, still give 1,
  // while 250 apart gives 250.
  view->SetFocus(distance < 1.0 ? 1.0f : ToFloat(distance));
  // Held between 1 and 85 degrees, so 0 becomes 1 and 120 becomes 85.
  const float angle = std::clamp(ToFloat(c->GetViewAngle()), 1.0f, 85.0f);
  if (effective == ZEMConicCamera) {
    view->SetProjectionType(1);
    view->SetAngle(angle);
  } else if (effective == ZEMCylindricCamera) {
    view->SetProjectionType(0);
    const float zoom = ToFloat(c->GetZoom());
    // A parallel view is sized by its zoom; a zoom of zero or less cannot be used, so the angle is
    // applied instead.
    if (zoom > 0.0f) view->SetZoom(zoom);
    else view->SetAngle(angle);
  }
  ZEMViewer* viewer = view->GetViewer();
  // Both the caller and the camera must ask for the reframe, and the viewpoint must belong to a
  // viewer, because the frame size is taken from there.
  if (reframe && ReframeFlag(checked.get()) == 1 && viewer) {
    const Frame f = FrameOf(viewer);
    view->Reframe(f.width, f.height, f.a, f.b, view->GetBoundingSphere());
  }
}

void ApplyCameraToViewer(ZEMViewer* viewer, ZEMICamera* camera) {
  if (!viewer || !camera) return;
  ZEMICamera_var checked = Checked(camera);
  if (!checked) return;
  const ZEMCameraType type = checked->GetType();
  if (UseToolkit()) {
    // The kind of the main viewpoint is tested first because the asymmetrical step reads it as a
    // 3D one.
    if (!Is2D(type) && MainIs(viewer, "ZEM3DViewpoint") && AppliedAsAsymmetrical(viewer, checked.get())) return;
    if (ZEMVizCamera* copy = ToolkitCopy(checked.get())) {
      if (viewer->GetVizViewer()) ZEMVizApplyCameraToViewer(viewer->GetVizViewer(), copy);
      copy->Release();
    }
    ShowProjection(viewer->GetMain3DViewpoint()->GetProjectionType());
    return;
  }
  // Replay and capture get the final view at once, without the steps in between.
  const bool animate = ZEMGetViewpointAnimationMode() != 0 && !viewer->IsReplay() && !viewer->IsCapture();
  const int reframe = ReframeFlag(checked.get());
  const Frame f = FrameOf(viewer);

  if (Is2D(type)) {
    // A 2D camera is never applied to a viewer whose main viewpoint is not 2D.
    if (!MainIs(viewer, "ZEM2DViewpoint") || !ZEMI2DCamera_var(checked)) return;
    ZEM2DViewpoint* main = viewer->GetMain2DViewpoint();
    float box[4];
    float sub[4];
    if (!animate) {
      // Groups the new origin, zoom and reframe into one modification, closed by EndModification
      // below.
      main->BeginModification();
      // Passes 0 for reframe because this function does its own reframing afterwards, on the cut
      // box.
      ApplyCameraToViewpoint(*main, checked.get(), 0);
      if (auto* viewer2D = dynamic_cast<ZEM2DViewer*>(viewer); viewer2D && reframe == 1) {
        viewer2D->GetContentBox(box);
        CutBox(checked.get(), box, sub);
        viewer2D->ReframeOn(sub[0], sub[1], sub[2], sub[3]);
      }
      main->EndModification(1);
    } else {
      // The main viewpoint is not edited on this path: the copy takes the camera's values and is
      // handed to the animation as the view to reach.
      auto copy = ZEMHandle<ZEM2DViewpoint>::Take(new ZEM2DViewpoint(*main));
      ApplyCameraToViewpoint(*copy, checked.get(), 0);
      if (reframe == 1) {
        main->GetBoundingBox(box);
        CutBox(checked.get(), box, sub);
        // The copy gets the frame size explicitly, whereas the direct path above leaves the
        // reframing to the viewer.
        copy->ReframeOn(sub[0], sub[1], sub[2], sub[3], f.width, f.height, f.a, f.b);
      }
      viewer->AnimateViewpoint(copy.get());
    }
    return;
  }
  if (!Is3D(type) || !MainIs(viewer, "ZEM3DViewpoint")) return;
  // Must come before the ordinary path, which resets the projection direction that an asymmetrical
  // view depends on.
  if (AppliedAsAsymmetrical(viewer, checked.get())) return;
  if (!ZEMI3DCamera_var(checked)) return;
  ZEM3DViewpoint* main = viewer->GetMain3DViewpoint();
  int projection = 1;
  if (!animate) {
    main->BeginModification();
    ApplyCameraToViewpoint(*main, checked.get(), 0);
    if (reframe == 1) viewer->Reframe();
    main->EndModification(1);
    projection = main->GetProjectionType();
  } else {
    auto copy = ZEMHandle<ZEM3DViewpoint>::Take(new ZEM3DViewpoint(*main));
    ApplyCameraToViewpoint(*copy, checked.get(), 0);
    if (reframe == 1) copy->Reframe(f.width, f.height, f.a, f.b, copy->GetBoundingSphere());
    // The mode is global, so it is switched on for this one call and back off straight after.
    ZEMVisu3DViewpointAnimation::SetAnimationMode(1);
    viewer->AnimateViewpoint(copy.get());
    ZEMVisu3DViewpointAnimation::SetAnimationMode(0);
    // Read from the copy, since the main viewpoint may not have reached its new projection yet.
    projection = copy->GetProjectionType();
  }
  ShowProjection(projection);
}

ZEMICamera* CreateCameraFromViewpoint(ZEMViewpoint& viewpoint) {
  if (UseToolkit()) {
    ZEMVizCamera* captured = nullptr;
    // A failed capture may still have filled in a camera, so it is released before null is
    // returned.
    if (ZEMVizCreateCameraFromViewpoint(&viewpoint, captured) < 0) {
      if (captured) captured->Release();
      return nullptr;
    }
    return FromToolkit(captured);
  }
  if (auto* view = dynamic_cast<ZEM2DViewpoint*>(&viewpoint)) {
    float x = 0.0f;
    float y = 0.0f;
    view->GetOrigin(x, y);
    return ZEMFrmCamera::HandOn(new ZEMFrm2DCamera(ZEMUnicodeString(u"camera"), ZEMMathPoint2D(x, y), view->GetZoom()));
  }
  auto* view = dynamic_cast<ZEM3DViewpoint*>(&viewpoint);
  if (!view) return nullptr;
  const ZEMMathPoint origin = view->GetOrigin();
  // Both directions are brought to length 1. The target below is the origin plus focus times
  // sight, so a sight vector of length 2 would put it twice as far away.
  const ZEMMathDirection sight = ZEMFrm3DCamera::Normalized(view->GetSightDirection());
  const ZEMMathDirection up = ZEMFrm3DCamera::Normalized(view->GetUpDirection());
  auto* camera = new ZEMFrm3DCamera(ZEMUnicodeString(u"camera"), origin, sight, up);
  // With the origin at (0, 0, 10), sight (0, 0, -1) and focus 10, the target comes out at (0, 0,
  // 0).
  camera->SetTarget(origin + static_cast<double>(view->GetFocusDistance()) * sight);
  if (view->GetProjectionType() == 1) camera->SetType(ZEMConicCamera);
  else if (view->GetProjectionType() == 0) camera->SetType(ZEMCylindricCamera);
  camera->SetViewAngle(view->GetAngle());
  camera->SetZoom(view->GetZoom());
  return ZEMFrmCamera::HandOn(camera);
}

ZEMICamera* CreateCameraFromViewer(ZEMViewer* viewer) {
  if (!viewer) return nullptr;
  if (UseToolkit()) {
    // In toolkit mode a viewer without a toolkit viewer cannot be captured; the direct path is not
    // tried.
    if (!viewer->GetVizViewer()) return nullptr;
    ZEMVizCamera* captured = nullptr;
    if (ZEMVizCreateCameraFromViewer(viewer->GetVizViewer(), captured) < 0) {
      if (captured) captured->Release();
      return nullptr;
    }
    return FromToolkit(captured);
  }
  // Checked before the kind of viewer, because both calls below dereference the viewpoint.
  if (!viewer->GetMainViewpoint()) return nullptr;
  if (viewer->IsAKindOf("ZEM2DViewer")) return CreateCameraFromViewpoint(*viewer->GetMain2DViewpoint());
  if (viewer->IsAKindOf("ZEM3DViewer")) return CreateCameraFromViewpoint(*viewer->GetMainViewpoint());
  return nullptr;
}

HRESULT CreateCameraFromVizCamera(ZEMVizCamera* source, ZEMICamera** result) {
  // Cleared before the checks, so the caller finds null after a failure as long as it passed a
  // place for the result.
  if (result) *result = nullptr;
  if (!source || !result) return E_FAIL;
  ZEMFrmCamera* created = nullptr;
  if (auto* s2 = dynamic_cast<ZEMViz2DCamera*>(source)) {
    auto* camera = new ZEMFrm2DCamera(s2->GetName(), s2->GetOrigin(), s2->GetScale());
    if (s2->GetReframe() == 1) {
      float b[4] = {0.0f, 1.0f, 0.0f, 1.0f};
      s2->Get2DBoundingBox(&b[0], &b[1], &b[2], &b[3]);
      if (ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(camera)); reframe) {
        reframe->SetReframe(1);
        reframe->Set2DBoundingBox(b[0], b[1], b[2], b[3]);
      }
    }
    created = camera;
  } else if (auto* s3 = dynamic_cast<ZEMViz3DCamera*>(source)) {
    auto* camera = new ZEMFrm3DCamera(s3->GetName(), s3->GetOrigin(), s3->GetDirection(), s3->GetZenith());
    camera->SetViewAngle(s3->GetViewAngle());
    camera->SetZoom(s3->GetZoom());
    camera->SetTarget(s3->GetTarget());
    camera->SetType(s3->GetType());
    if (s3->GetReframe() == 1)
      if (ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(camera)); reframe) reframe->SetReframe(1);
    created = camera;
  } else {
    return E_FAIL;
  }
  *result = ZEMFrmCamera::HandOn(created);
  return *result ? S_OK : E_FAIL;
}

// Turns the viewer to a standard view chosen by name, and returns 1 when one was applied,
// otherwise 0. A 2D standard camera is applied as it is; a 3D one lends only its directions to the
// current view.
int ApplyStandardCamera(ZEMViewer* viewer, const ZEMUnicodeString& name) {
  if (!viewer) return 0;
  ZEMListPtrZEMICamera list = CreateStandardCameraList(viewer);
  ZEMICamera* chosen = nullptr;
  for (int i = 1; i <= list.Size() && !chosen; ++i)
    if (list[i] && list[i]->GetName() == name) chosen = list[i];
  int applied = 0;
  if (chosen && Is2D(chosen->GetType())) {
    ApplyCameraToViewer(viewer, chosen);
    applied = 1;
  } else if (chosen) {
    auto current = ZEMICamera_var::Take(CreateCameraFromViewer(viewer));
    // Another interface on the captured camera, so the changes made through it are what gets
    // applied from current below.
    ZEMI3DCamera_var now(current);
    ZEMI3DCamera_var standard(chosen);
    if (now && standard) {
      const ZEMMathDirection d = standard->GetDirection();
      const ZEMMathPoint target = now->GetTarget();
      const double distance = target.DistanceTo(now->GetOrigin());
      now->SetZenith(standard->GetZenith());
      // Steps back from the current target along the new direction, so target and viewing distance
      // are kept. With the target at (0, 0, 0), distance 100 and d = (1, 0, 0), the new origin is
      // (-100, 0, 0). This relies on d having length 1.
      now->SetOrigin(target + (-distance) * d);
      now->SetDirection(d);
      // The plain 3D type makes the viewer keep its present projection, whatever the standard
      // camera uses.
      now->SetType(ZEM3DCameraType);
      ApplyCameraToViewer(viewer, current.get());
      applied = 1;
    }
  }
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i]) list[i]->Release();
  list.RemoveAll();
  return applied;
}

HRESULT ZEMApplyCameraToViewer(ZEMViewer* viewer, ZEMICamera* camera) {
  if (!viewer || !camera) return E_FAIL;
  // S_OK says only that both pointers were given; a camera that does not fit the viewer is skipped
  // without an error.
  ApplyCameraToViewer(viewer, camera);
  return S_OK;
}

HRESULT ZEMApplyCameraToViewpoint(ZEMViewpoint* viewpoint, ZEMICamera* camera, unsigned char reframe) {
  if (!viewpoint || !camera) return E_FAIL;
  // A nonzero reframe only permits it; the camera's own reframe flag must be 1 as well.
  ApplyCameraToViewpoint(*viewpoint, camera, reframe);
  return S_OK;
}

HRESULT ZEMCreateCameraFromViewer(ZEMViewer* viewer, ZEMICamera*& result) {
  result = nullptr;
  if (!viewer) return E_FAIL;
  // Null covers both a failed capture and a viewer that is neither 2D nor 3D; the caller sees
  // E_FAIL for each.
  result = CreateCameraFromViewer(viewer);
  return result ? S_OK : E_FAIL;
}

HRESULT ZEMCreateCameraFromViewpoint(ZEMViewpoint* viewpoint, ZEMICamera*& result) {
  result = nullptr;
  if (!viewpoint) return E_FAIL;
  result = CreateCameraFromViewpoint(*viewpoint);
  return result ? S_OK : E_FAIL;
}

HRESULT ZEMCreateDefaultCamera(ZEMCameraType type, ZEMICamera*& result) {
  result = nullptr;
  result = CreateDefaultCamera(type);
  return result ? S_OK : E_FAIL;
}
