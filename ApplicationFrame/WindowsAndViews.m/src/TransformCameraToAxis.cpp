/*
 * Builds a new 3D camera from an existing one by mapping its origin, sight and zenith with the
 * transformation made from the axis. The source is only read, and a camera without the 3D
 * interface gives null.
 */
#include "TransformCameraToAxis.h"

#include "ZEMFrm3DCamera.h"
#include "ZEMIReframeCamera.h"
#include "ZEMMathConstants.h"

ZEMICamera* TransformCameraToAxis(ZEMICamera* camera, const ZEMMathAxis& axis) {
  ZEMI3DCamera_var source(camera);
  if (!source) return nullptr;
  const ZEMMathTransformation t = ZEMMathTransformationOntoAxis(axis);
  const ZEMMathPoint origin = t * source->GetOrigin();
  // Normalized again so that the mapped vector has unit length whatever the transformation does to
  // lengths.
  const ZEMMathDirection direction = ZEMFrm3DCamera::Normalized(t * source->GetDirection());
  const ZEMMathDirection zenith = ZEMFrm3DCamera::Normalized(t * source->GetZenith());
  auto* result = new ZEMFrm3DCamera(source->GetName(), origin, direction, zenith);
  result->SetDirection(direction);
  if (ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(result)); reframe) reframe->SetReframe(1);
  return ZEMFrmCamera::HandOn(result);
}
