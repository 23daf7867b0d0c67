/*
 * Exposes a camera to automation through small viewpoint objects. Each one loads its values from
 * the camera when it is created, and its Changed override writes the current values back. The
 * extension picks the 2D or 3D form by querying its component for the matching interface, and
 * handles renaming directly.
 */
#include "ZEMAfrACamera.h"

#include <cmath>

#include "ZEMI2DCamera.h"
#include "ZEMI3DCamera.h"
#include "ZEMIAViewer.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementClass(ZEMAfrACamera, CodeExtension, ZEMExtension, ApplicationFrame);
ZEMImplementTIE(ZEMIACamera, ZEMFrmCamera, ZEMAfrACamera);

namespace {

std::string NameOf(ZEMICamera* camera) { return camera->GetName().ToUTF8(); }

ZEMAutomationArray Array(const ZEMMathPoint& point) { return {point.GetX(), point.GetY(), point.GetZ()}; }
ZEMAutomationArray Array(const ZEMMathDirection& v) { return {v.GetCoord(0), v.GetCoord(1), v.GetCoord(2)}; }

class CameraViewpoint2D : public ZEMIAViewpoint2D {
public:
  // The camera is read once, here; afterwards values flow from the viewpoint to the camera through
  // Changed.
  explicit CameraViewpoint2D(ZEMI2DCamera* camera) : ZEMIAViewpoint2D(NameOf(camera)), _camera(camera) {
    const ZEMMathPoint2D origin = camera->GetOrigin();
    Load({origin.GetX(), origin.GetY()});
  }

protected:
  void Changed() override { _camera->SetOrigin(ZEMMathPoint2D(get_Origin()[0], get_Origin()[1])); }

private:
  ZEMI2DCamera_var _camera;
};

class CameraViewpoint3D : public ZEMIAViewpoint3D {
public:
  explicit CameraViewpoint3D(ZEMI3DCamera* camera) : ZEMIAViewpoint3D(NameOf(camera)), _camera(camera) {
    const ZEMMathPoint origin = camera->GetOrigin();
    // Kept to detect a later change of mode: 1 stands for cylindric, and 0 for every other type.
    _projection = camera->GetType() == ZEMCylindricCamera ? 1 : 0;
    Load(Array(origin), Array(camera->GetDirection()), Array(camera->GetZenith()),
         camera->GetTarget().DistanceTo(origin), camera->GetViewAngle(), camera->GetZoom(), _projection);
  }

protected:
  void Changed() override {
    ZEMAfrACamera::WriteInto(*this, *_camera);
    // WriteInto does not touch the type, so it is set here, and only when the mode differs from
    // the last one seen. A mode other than 1 gives a conic camera.
    if (get_ProjectionMode() != _projection) {
      _projection = get_ProjectionMode();
      _camera->SetType(_projection == 1 ? ZEMCylindricCamera : ZEMConicCamera);
    }
  }

private:
  ZEMI3DCamera_var _camera;
  int _projection = 0;
};

}  // namespace

void ZEMAfrACamera::WriteInto(const ZEMIAViewpoint3D& viewpoint, ZEMI3DCamera& camera) {
  const ZEMAutomationArray& o = viewpoint.get_Origin();
  const ZEMAutomationArray& s = viewpoint.get_SightDirection();
  const ZEMAutomationArray& u = viewpoint.get_UpDirection();
  const ZEMMathPoint origin(o[0], o[1], o[2]);
  const ZEMMathDirection sight(s[0], s[1], s[2]);
  camera.SetOrigin(origin);
  camera.SetZenith(ZEMMathDirection(u[0], u[1], u[2]));
  // The target carries the sight and the focus distance.
  const double length = std::sqrt(sight.SquareNorm());
  // Dividing by the length makes the focus distance independent of the sight's scale: sight (0, 0,
  // 2) with distance 10 gives a factor of 5 and a target at origin + (0, 0, 10). A zero sight has
  // no direction, so no target is set.
  if (length > 0.0) camera.SetTarget(origin + (viewpoint.get_FocusDistance() / length) * sight);
  camera.SetViewAngle(viewpoint.get_FieldOfView());
  camera.SetZoom(viewpoint.get_Zoom());
}

ZEMAfrACamera::ZEMAfrACamera() = default;
ZEMAfrACamera::~ZEMAfrACamera() = default;

HRESULT ZEMAfrACamera::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIACamera>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

HRESULT ZEMAfrACamera::put_Name(BSTR name) {
  ZEMICamera_var camera(GetComponent());
  if (!camera) return E_FAIL;
  // A null BSTR counts as an empty string by convention, so both are refused before anything is
  // journalled.
  if (!name || SysStringLen(name) == 0) return E_INVALIDARG;
  const ZEMUnicodeString text(std::u16string(name, SysStringLen(name)));
  // Journalled before the rename, so that the entry names the camera as it was: renaming A to B
  // records "A.Name=B".
  ZEMIAViewer::AutomationJournal().push_back(NameOf(camera.get()) + ".Name=" + text.ToUTF8());
  camera->SetName(text);
  return S_OK;
}

HRESULT ZEMAfrACamera::get_Viewpoint2D(ZEMIAViewpoint2D** viewpoint) {
  if (!viewpoint) return E_POINTER;
  *viewpoint = nullptr;
  // The output is already null at this point, so a camera of the other kind leaves no stale
  // pointer with the caller.
  ZEMI2DCamera_var camera(GetComponent());
  if (!camera) return E_NOINTERFACE;
  *viewpoint = new CameraViewpoint2D(camera.get());
  return S_OK;
}

HRESULT ZEMAfrACamera::get_Viewpoint3D(ZEMIAViewpoint3D** viewpoint) {
  if (!viewpoint) return E_POINTER;
  *viewpoint = nullptr;
  ZEMI3DCamera_var camera(GetComponent());
  if (!camera) return E_NOINTERFACE;
  *viewpoint = new CameraViewpoint3D(camera.get());
  return S_OK;
}
