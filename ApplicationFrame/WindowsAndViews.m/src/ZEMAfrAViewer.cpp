/*
 * Builds automation viewers that act on a live frame viewer as well as doing the platform's own
 * work. Create picks the class from the viewer's kind and gives it a Target, which holds the
 * viewer weakly together with the camera maker. A viewpoint put runs the base class first, then
 * captures the current view as a camera, edits it and applies it back.
 */
#include "ZEMAfrAViewer.h"

#include "ZEM2DViewer.h"
#include "ZEM3DViewer.h"
#include "ZEMAfrACamera.h"
#include "ZEMCameraTools.h"
#include "ZEMI2DCamera.h"
#include "ZEMI3DCamera.h"
#include "ZEMIACamera.h"
#include "ZEMSysWeakRef.h"
#include "ZEMViewer.h"

namespace {

// What the frame's automation viewers share: the viewer (which may go
// first) and the camera maker.
struct Target {
  ZEMWeakRef<ZEMViewer> viewer;
  ZEMAfrAViewer::Maker maker;

  HRESULT NewCamera(ZEMIACamera** camera) const {
    *camera = nullptr;
    // The viewer may have gone since Create, so the weak reference is resolved on each call.
    ZEMViewer* shown = viewer.Get();
    if (!shown || !maker) return E_FAIL;
    ZEMICamera_var captured = ZEMICamera_var::Take(CreateCameraFromViewer(shown));
    ZEMICamera* listed = captured ? maker(captured.get()) : nullptr;
    // The captured camera is only held here for the length of the call; what the caller gets is an
    // interface of the camera that the maker listed.
    if (!listed) return E_FAIL;
    return listed->QueryInterface(ZEMIACamera::ClassId(), reinterpret_cast<void**>(camera));
  }
  // The viewer's view with the changes given, applied back.
  template <class Camera, class Change>
  void Apply(Change change) const {
    ZEMViewer* shown = viewer.Get();
    if (!shown) return;
    ZEMICamera_var captured = ZEMICamera_var::Take(CreateCameraFromViewer(shown));
    ZEMHandle<Camera> view(captured.get());
    // Empty when the captured camera is of another kind than Camera; the viewer is then left
    // alone.
    if (!view) return;
    change(*view);
    ApplyCameraToViewer(shown, captured.get());
  }
};

// A platform automation viewer that also reaches the frame's viewer.
template <class Base>
class Reaching : public Base {
public:
  Reaching(const std::string& name, Target target) : Base(name), _target(std::move(target)) {}
  HRESULT NewCamera(ZEMIACamera** camera) override {
    if (!camera) return E_POINTER;
    Base::NewCamera(camera);
    return _target.NewCamera(camera);
  }

protected:
  Target _target;
};

class Viewer2D : public Reaching<ZEMIAViewer2D> {
public:
  using Reaching::Reaching;
  HRESULT put_Viewpoint2D(ZEMIAViewpoint2D* viewpoint) override {
    const HRESULT journalled = ZEMIAViewer2D::put_Viewpoint2D(viewpoint);
    // Anything but a plain S_OK stops here, so the viewer moves only after the base class has
    // accepted the viewpoint.
    if (journalled != S_OK) return journalled;
    const ZEMAutomationArray& origin = viewpoint->get_Origin();
    // Only the origin is replaced; the scale stays as captured from the viewer.
    _target.Apply<ZEMI2DCamera>([&](ZEMI2DCamera& view) { view.SetOrigin(ZEMMathPoint2D(origin[0], origin[1])); });
    return S_OK;
  }
};

class Viewer3D : public Reaching<ZEMIAViewer3D> {
public:
  using Reaching::Reaching;
  HRESULT put_Viewpoint3D(ZEMIAViewpoint3D* viewpoint) override {
    const HRESULT journalled = ZEMIAViewer3D::put_Viewpoint3D(viewpoint);
    if (journalled != S_OK) return journalled;
    _target.Apply<ZEMI3DCamera>([&](ZEMI3DCamera& view) {
      // Mode 1 is the parallel, cylindric projection; other values give the conic one.
      view.SetType(viewpoint->get_ProjectionMode() == 1 ? ZEMCylindricCamera : ZEMConicCamera);
      ZEMAfrACamera::WriteInto(*viewpoint, view);
    });
    return S_OK;
  }
};

}  // namespace

ZEMIAViewer* ZEMAfrAViewer::Create(ZEMViewer* viewer, Maker maker) {
  if (!viewer) return nullptr;
  const std::string name(viewer->GetName().view());
  Target target{viewer, std::move(maker)};
  if (dynamic_cast<ZEM2DViewer*>(viewer)) return new Viewer2D(name, std::move(target));
  if (dynamic_cast<ZEM3DViewer*>(viewer)) return new Viewer3D(name, std::move(target));
  return new Reaching<ZEMIAViewer>(name, std::move(target));
}
