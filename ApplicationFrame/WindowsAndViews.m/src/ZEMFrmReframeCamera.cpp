/*
 * Keeps a four-value bounding box for reframing as a data extension, with one class serving
 * ZEMIReframeCamera on 2D cameras, 3D cameras and ZEMCameraFeat alike.
 */
#include "ZEMFrmReframeCamera.h"

#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMFrmReframeCamera, DataExtension, ZEMExtension, ZEMFrm2DCamera, ApplicationFrame);
ZEMImplementTIE(ZEMIReframeCamera, ZEMFrm2DCamera, ZEMFrmReframeCamera);
ZEMImplementTIE(ZEMIReframeCamera, ZEMFrm3DCamera, ZEMFrmReframeCamera);
ZEMImplementTIE(ZEMIReframeCamera, ZEMCameraFeat, ZEMFrmReframeCamera);

ZEMFrmReframeCamera::ZEMFrmReframeCamera() = default;

ZEMFrmReframeCamera::~ZEMFrmReframeCamera() = default;

HRESULT ZEMFrmReframeCamera::QueryInterface(const IID& iid, void** out) {
  // Only the reframe interface is answered here; other requests fall through to the base.
  if (ZEMAnswerInterfaces<ZEMIReframeCamera>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

void ZEMFrmReframeCamera::Set2DBoundingBox(float b1, float b2, float b3, float b4) {
  _box[0] = b1;
  _box[1] = b2;
  _box[2] = b3;
  _box[3] = b4;
}

void ZEMFrmReframeCamera::Get2DBoundingBox(float* b1, float* b2, float* b3, float* b4) {
  float* out[4] = {b1, b2, b3, b4};
  // A null pointer skips its value, so a caller can ask for just some of the four.
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = _box[i];
}
