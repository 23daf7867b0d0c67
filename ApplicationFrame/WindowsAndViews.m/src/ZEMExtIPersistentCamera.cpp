/*
 * Keeps an ordered list of cameras and one default camera, holding a reference on each. List
 * changes go through ZEMFrmCameraListEntries, which pairs the references; the default is handled
 * here and is independent of the list.
 */
#include "ZEMExtIPersistentCamera.h"

#include "ZEMFrmCameraListEntries.h"

ZEMImplementClass(ZEMExtIPersistentCamera, Component, ZEMExtension, ApplicationFrame);

ZEMExtIPersistentCamera::ZEMExtIPersistentCamera() = default;

ZEMExtIPersistentCamera::~ZEMExtIPersistentCamera() {
  if (ZEMICamera* camera = std::exchange(_defaultCamera, nullptr)) camera->Release();
  EmptyList();
}

HRESULT ZEMExtIPersistentCamera::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIPersistentCamera>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

// Taking the new reference before dropping the old one keeps the hand-over balanced; setting the
// same camera again changes nothing.
void ZEMExtIPersistentCamera::SetDefaultCamera(ZEMICamera* camera, int) {
  if (camera == _defaultCamera) return;
  if (camera) camera->AddRef();
  if (ZEMICamera* old = std::exchange(_defaultCamera, camera)) old->Release();
}

void ZEMExtIPersistentCamera::AddCameraToList(ZEMICamera* camera) {
  if (!camera) return;
  // The list may hold the only reference: keep the camera alive while it
  // moves to the end.
  ZEMICamera_var hold(camera);
  // Append keeps the first of two equal entries, so without this removal a camera already listed
  // would stay in its old place.
  if (_cameras.Locate(camera)) RemoveCameraFromList(camera);
  ZEMFrmCameraListEntries::Append(_cameras, camera);
}

void ZEMExtIPersistentCamera::AddCamerasToList(const ZEMListPtrZEMICamera& cameras) {
  ZEMFrmCameraListEntries::AppendAll(_cameras, cameras);
}

void ZEMExtIPersistentCamera::RemoveCameraFromList(ZEMICamera* camera) {
  ZEMFrmCameraListEntries::Remove(_cameras, camera);
}

void ZEMExtIPersistentCamera::EmptyList() { ZEMFrmCameraListEntries::RemoveAll(_cameras, 1); }
