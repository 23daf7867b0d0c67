/*
 * Converts between viewpoints and toolkit cameras, and makes standard camera lists. The viewer
 * functions find the main viewpoint and pass it to the viewpoint functions; Capture and OneCamera
 * build the cameras. Each create or apply call adds exactly one to the shared count, whether it
 * succeeds or fails.
 */
#include "ZEMVizCameraToolkit.h"

#include "ZEM2DViewpoint.h"
#include "ZEM3DViewpoint.h"
#include "ZEMViewer.h"
#include "ZEMViz2DCamera.h"
#include "ZEMViz3DCamera.h"
#include "ZEMVizViewer.h"

namespace {
int calls = 0;

// Returns a new camera for the caller, or null when the viewpoint is null or neither 2D nor 3D.
ZEMVizCamera* Capture(ZEMViewpoint* viewpoint) {
  if (auto* v2 = dynamic_cast<ZEM2DViewpoint*>(viewpoint)) {
    float x = 0.0f;
    float y = 0.0f;
    v2->GetOrigin(x, y);
    return new ZEMViz2DCamera(ZEMUnicodeString(u"camera"), ZEMMathPoint2D(x, y), v2->GetZoom());
  }
  if (auto* v3 = dynamic_cast<ZEM3DViewpoint*>(viewpoint)) {
    auto* camera = new ZEMViz3DCamera(ZEMUnicodeString(u"camera"), v3->GetOrigin(), v3->GetSightDirection(),
                                      v3->GetUpDirection());
    camera->SetTarget(v3->GetTarget());
    camera->SetViewAngle(v3->GetAngle());
    camera->SetZoom(v3->GetZoom());
    // Projection type 0 gives a cylindric camera, any other value a conic one.
    camera->SetType(v3->GetProjectionType() == 0 ? ZEMCylindricCamera : ZEMConicCamera);
    return camera;
  }
  return nullptr;
}

// Appends without clearing: two calls on the same vector leave two cameras in it.
HRESULT OneCamera(std::vector<ZEMVizCamera*>& cameras, bool twoD) {
  ++calls;
  if (twoD) cameras.push_back(new ZEMViz2DCamera(ZEMUnicodeString(u"viz"), ZEMMathPoint2D(), 1.0));
  else
    cameras.push_back(new ZEMViz3DCamera(ZEMUnicodeString(u"viz"), ZEMMathPoint(), ZEMMathDirection(1, 0, 0),
                                         ZEMMathDirection(0, 0, 1)));
  return S_OK;
}
}  // namespace

int ZEMVizGetCallCount() { return calls; }

// The last argument is ignored.
HRESULT ZEMVizApplyCameraToViewpoint(ZEMViewpoint* viewpoint, ZEMVizCamera* camera, unsigned char) {
  ++calls;
  if (!viewpoint || !camera) return E_FAIL;
  auto* c2 = dynamic_cast<ZEMViz2DCamera*>(camera);
  auto* c3 = dynamic_cast<ZEMViz3DCamera*>(camera);
  auto* v2 = dynamic_cast<ZEM2DViewpoint*>(viewpoint);
  auto* v3 = dynamic_cast<ZEM3DViewpoint*>(viewpoint);
  // Camera and viewpoint must be of the same dimension; a 2D camera on a 3D viewpoint returns
  // E_FAIL with nothing changed or recorded.
  if (c2 && v2) {
    v2->SetOrigin(static_cast<float>(c2->GetOrigin().GetX()), static_cast<float>(c2->GetOrigin().GetY()));
    v2->SetZoom(static_cast<float>(c2->GetScale()));
  } else if (c3 && v3) {
    // Only the origin and the two directions are passed on; the viewpoint's target, angle and zoom
    // aren't set here.
    v3->SetOrigin(c3->GetOrigin());
    v3->SetSightDirection(c3->GetDirection());
    v3->SetUpDirection(c3->GetZenith());
  } else {
    return E_FAIL;
  }
  viewpoint->Record("ZEMVizApplyCamera");
  return S_OK;
}

HRESULT ZEMVizApplyCameraToViewer(ZEMVizViewer* viewer, ZEMVizCamera* camera) {
  if (!viewer || !viewer->GetViewer()) {
    // Counted here because the viewpoint function, which counts otherwise, isn't reached.
    ++calls;
    return E_FAIL;
  }
  return ZEMVizApplyCameraToViewpoint(viewer->GetViewer()->GetMainViewpoint(), camera, 0);
}

HRESULT ZEMVizCreateCameraFromViewpoint(ZEMViewpoint* viewpoint, ZEMVizCamera*& camera) {
  ++calls;
  camera = Capture(viewpoint);
  return camera ? S_OK : E_FAIL;
}

HRESULT ZEMVizCreateCameraFromViewer(ZEMVizViewer* viewer, ZEMVizCamera*& camera) {
  // Cleared first, so the caller gets null on the early failure too.
  camera = nullptr;
  if (!viewer || !viewer->GetViewer()) {
    ++calls;
    return E_FAIL;
  }
  return ZEMVizCreateCameraFromViewpoint(viewer->GetViewer()->GetMainViewpoint(), camera);
}

HRESULT ZEMVizCreateStandardCameraList2DViewer(std::vector<ZEMVizCamera*>& cameras) { return OneCamera(cameras, true); }

HRESULT ZEMVizCreateStandardCameraList3DViewer(std::vector<ZEMVizCamera*>& cameras) { return OneCamera(cameras, false); }

// A graph viewer gets the same single 2D camera as a 2D viewer.
HRESULT ZEMVizCreateStandardCameraListGraphViewer(std::vector<ZEMVizCamera*>& cameras) {
  return OneCamera(cameras, true);
}
