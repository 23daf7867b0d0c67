/*
 * Gives documents a list of temporary cameras, as a data extension answering ZEMITemporaryCamera
 * for drawings, parts, shapes and the other types tied below. Adding, removing and the final
 * clean-up in the destructor all work on _cameras through the same list-entry helpers.
 */
#include "ZEMFrmTemporaryCameraImpl.h"

#include "ZEMFrmCameraListEntries.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMFrmTemporaryCameraImpl, DataExtension, ZEMExtension, ZEMDrawing, ApplicationFrame);
ZEMImplementTIE(ZEMITemporaryCamera, ZEMDrawing, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, ZEMPart, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, ZEMShape, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, cgm, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, fit, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, tif, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, zgr, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, rgc, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, aec, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, TestGraph3D, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, inplace, ZEMFrmTemporaryCameraImpl);
ZEMImplementTIE(ZEMITemporaryCamera, model, ZEMFrmTemporaryCameraImpl);

ZEMFrmTemporaryCameraImpl::ZEMFrmTemporaryCameraImpl() = default;

ZEMFrmTemporaryCameraImpl::~ZEMFrmTemporaryCameraImpl() { ZEMFrmCameraListEntries::RemoveAll(_cameras, 0); }

HRESULT ZEMFrmTemporaryCameraImpl::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMITemporaryCamera>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

void ZEMFrmTemporaryCameraImpl::AddCameraToList(ZEMICamera* camera) {
  if (!camera) return;
  // The local reference spans both calls below, so the camera stays alive even if taking out its
  // old entry lets go of another reference to it.
  ZEMICamera_var hold(camera);
  // An earlier entry goes first, so adding a camera that is already listed moves it to the end
  // instead of listing it twice.
  ZEMFrmCameraListEntries::Remove(_cameras, camera);
  ZEMFrmCameraListEntries::Append(_cameras, camera);
}

void ZEMFrmTemporaryCameraImpl::RemoveCameraFromList(ZEMICamera* camera) {
  ZEMFrmCameraListEntries::Remove(_cameras, camera);
}
