/*
 * Adds to a document's camera list a default camera made on demand, and marks the document
 * modified when its list changes in a way worth saving. The base class holds the list and the
 * default; the methods here call Initialize around it, which tries once to make the default camera
 * from the current window's viewer. GetDefaultCamera tries again if there is still none.
 */
#include "ZEMFrmPersistCameraImpl.h"

#include <unordered_set>

#include <cmath>

#include "ZEMDocument.h"
#include "ZEMFrm2DCamera.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMIReframeCamera.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMTime.h"

ZEMImplementExtension(ZEMFrmPersistCameraImpl, DataExtension, ZEMExtIPersistentCamera, toto, ApplicationFrame);
ZEMImplementTIE(ZEMIPersistentCamera, toto, ZEMFrmPersistCameraImpl);

ZEMFrmPersistCameraImpl::ZEMFrmPersistCameraImpl() = default;

ZEMFrmPersistCameraImpl::~ZEMFrmPersistCameraImpl() {
  if (_cameraContainer) _cameraContainer->Release();
}

void ZEMFrmPersistCameraImpl::Initialize() {
  if (!_cameraContainer && !_initialized) InitCameraContainer();
}

void ZEMFrmPersistCameraImpl::InitCameraContainer() {
  // Set before the camera is made, so a nested Initialize returns at once and a failed attempt is
  // not repeated by every later call.
  _initialized = 1;
  if (!ZEMExtIPersistentCamera::GetDefaultCamera()) CreateDefaultCamera();
}

void ZEMFrmPersistCameraImpl::CreateDefaultCamera() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  ZEMViewer* viewer = window ? window->GetViewer() : nullptr;
  ZEMICamera* camera = nullptr;
  // Having no viewer counts as 3D; a viewer of neither kind yields no camera, and the default
  // stays unset.
  if (!viewer || viewer->IsAKindOf("ZEM3DViewer")) camera = Create3DCamera();
  else if (viewer->IsAKindOf("ZEM2DViewer")) camera = Create2DCamera();
  if (!camera) return;
  ZEMExtIPersistentCamera::SetDefaultCamera(camera, 0);
  // Gives up the reference received from the Create method, which this method owns.
  camera->Release();
}

ZEMICamera* ZEMFrmPersistCameraImpl::Create2DCamera() {
  auto* camera = new ZEMFrm2DCamera(ZEMUnicodeString(u"DefaultCamera2D"), ZEMMathPoint2D(0.0, 0.0), 1.0);
  if (ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(camera)); reframe) {
    reframe->SetReframe(1);
    reframe->Set2DBoundingBox(0.0f, 1.0f, 0.0f, 1.0f);
  }
  return ZEMFrmCamera::HandOn(camera);
}

ZEMICamera* ZEMFrmPersistCameraImpl::Create3DCamera() {
  // Each component is about -0.577, so the direction has length 1 (three times 1/3) and leads from
  // the point (1, 1, 1) towards the origin.
  const double c = -1.0 / std::sqrt(3.0);
  auto* camera = new ZEMFrm3DCamera(ZEMUnicodeString(u"DefaultCamera3D"), ZEMMathPoint(1.0, 1.0, 1.0),
                                    ZEMMathDirection(c, c, c), ZEMMathDirection(0.0, 0.0, 1.0));
  if (ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(camera)); reframe) reframe->SetReframe(1);
  return ZEMFrmCamera::HandOn(camera);
}

void ZEMFrmPersistCameraImpl::MarkModified() {
  if (auto* document = dynamic_cast<ZEMDocument*>(GetComponent()))
    document->SetModificationTimer(ZEMTime() + ZEMTimeSpan(0, 0, 0, 1));
}

ZEMICamera* ZEMFrmPersistCameraImpl::GetDefaultCamera() {
  Initialize();
  // Covers the case where the single attempt in Initialize failed, for example while a viewer of
  // neither kind was current.
  if (!ZEMExtIPersistentCamera::GetDefaultCamera()) CreateDefaultCamera();
  return ZEMExtIPersistentCamera::GetDefaultCamera();
}

void ZEMFrmPersistCameraImpl::SetDefaultCamera(ZEMICamera* camera, int mode) {
  // Set before Initialize, which then finds a default and does not build a camera only to have it
  // replaced.
  ZEMExtIPersistentCamera::SetDefaultCamera(camera, mode);
  Initialize();
}

ZEMListPtrZEMICamera& ZEMFrmPersistCameraImpl::GetCameraList() {
  Initialize();
  return ZEMExtIPersistentCamera::GetCameraList();
}

void ZEMFrmPersistCameraImpl::AddCameraToList(ZEMICamera* camera) {
  if (!camera) return;
  Initialize();
  ZEMExtIPersistentCamera::AddCameraToList(camera);
  const std::u16string& name = camera->GetName().u16();
  // A leading '*' keeps the document unmarked: "*Temp" is listed silently, while "Front" or an
  // empty name marks it.
  if (name.empty() || name[0] != u'*') MarkModified();
}

void ZEMFrmPersistCameraImpl::AddCamerasToList(const ZEMListPtrZEMICamera& cameras) {
  Initialize();
  // Copied before the base adds the cameras; afterwards the new ones would look already listed
  // too.
  const std::unordered_set<ZEMICamera*> listed(ZEMExtIPersistentCamera::GetCameraList().begin(),
                                               ZEMExtIPersistentCamera::GetCameraList().end());
  bool modified = false;
  for (ZEMICamera* camera : cameras) {
    // One camera that calls for marking is enough for the whole batch, so the rest are passed
    // over.
    if (!camera || modified) continue;
    const std::u16string& name = camera->GetName().u16();
    // A camera already listed is removed before it moves to the end.
    modified = listed.count(camera) || name.empty() || name[0] != u'*';
  }
  ZEMExtIPersistentCamera::AddCamerasToList(cameras);
  if (modified) MarkModified();
}

void ZEMFrmPersistCameraImpl::RemoveCameraFromList(ZEMICamera* camera) {
  Initialize();
  ZEMExtIPersistentCamera::RemoveCameraFromList(camera);
  MarkModified();
}

ZEMICamera* ZEMFrmPersistCameraImpl::CreateCamera(int, ZEMICamera* camera) { return CreateCamera(camera); }

// Makes no new object: the given camera is listed and the same pointer returned.
ZEMICamera* ZEMFrmPersistCameraImpl::CreateCamera(ZEMICamera* camera) {
  if (!camera) return nullptr;
  AddCameraToList(camera);
  return camera;
}
