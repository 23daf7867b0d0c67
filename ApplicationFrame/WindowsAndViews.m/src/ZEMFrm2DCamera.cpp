/*
 * Stores a 2D camera's origin and scale and turns them into a byte sub-stream and back. The
 * reframe flag and its box live behind ZEMIReframeCamera, queried on the same object, and may be
 * absent. Writing and reading share one field order: x, y, scale, flag, then four bounds only when
 * the flag is nonzero.
 */
#include "ZEMFrm2DCamera.h"

#include <cmath>
#include <limits>

#include "ZEMFrmCameraFault.h"
#include "ZEMFrmStream.h"
#include "ZEMIReframeCamera.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementClass(ZEMFrm2DCamera, Component, ZEMFrmCamera, ApplicationFrame);
ZEMDeclareImplementation(ZEMFrm2DCamera, ZEMI2DCamera);

ZEMFrm2DCamera::ZEMFrm2DCamera(const ZEMUnicodeString& name) : ZEMFrmCamera(name, ZEM2DCameraType) {}

ZEMFrm2DCamera::ZEMFrm2DCamera(const ZEMUnicodeString& name, const ZEMMathPoint2D& origin, double scale)
    : ZEMFrmCamera(name, ZEM2DCameraType), _origin(origin), _scale(scale) {}

ZEMFrm2DCamera::~ZEMFrm2DCamera() = default;

HRESULT ZEMFrm2DCamera::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMI2DCamera, ZEMICamera>(this, iid, out)) return S_OK;
  return ZEMFrmCamera::QueryInterface(iid, out);
}

void ZEMFrm2DCamera::WriteToStream(void** buffer, unsigned int& length) {
  length = 0;
  if (!buffer) return;
  ZEMFrmStream stream(60);
  stream.WriteDouble(_origin.GetX());
  stream.WriteDouble(_origin.GetY());
  stream.WriteDouble(_scale);
  ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(this));
  const int flag = reframe ? reframe->GetReframe() : 0;
  stream.WriteLong(flag);
  if (flag) {
    float b[4] = {0, 0, 0, 0};
    // A nonzero flag can only have come from reframe, so it is not null here.
    reframe->Get2DBoundingBox(&b[0], &b[1], &b[2], &b[3]);
    for (float bound : b) stream.WriteDouble(bound);
  }
  HandOutBytes(stream, buffer, length);
}

void ZEMFrm2DCamera::ReadFromStream(const void* buffer, unsigned int length) { ReadSubStream(buffer, length); }

HRESULT ZEMFrm2DCamera::ReadSubStream(const void* buffer, unsigned int length) {
  // A short sub-stream reads as zeros: start from a cleared camera.
  _origin = ZEMMathPoint2D();
  _scale = 0.0;
  ZEMFrmStream stream(buffer, length);
  const double x = stream.ReadDouble();
  const double y = stream.ReadDouble();
  const double scale = stream.ReadDouble();
  const int flag = stream.ReadLong();
  double bounds[4] = {0, 0, 0, 0};
  if (flag)
    for (double& bound : bounds) bound = stream.ReadDouble();

  bool sound = std::isfinite(x) && std::isfinite(y) && std::isfinite(scale);
  // The bounds are stored as doubles but handed on as floats, so 1e39, above the float limit of
  // about 3.4e38, is refused. A NaN fails this comparison too.
  for (double bound : bounds) sound = sound && std::fabs(bound) <= std::numeric_limits<float>::max();
  ZEMIReframeCamera_var reframe(static_cast<ZEMBaseUnknown*>(this));
  // The values read have not been assigned yet, so a refusal leaves origin and scale cleared and
  // only has to switch the reframe flag off.
  if (!sound) {
    if (reframe) reframe->SetReframe(0);
    return ZEMFrmCameraFault("a 2D camera value is not finite or its box does not fit");
  }
  _origin = ZEMMathPoint2D(x, y);
  _scale = scale;
  if (reframe) {
    reframe->SetReframe(flag);
    if (flag)
      reframe->Set2DBoundingBox(static_cast<float>(bounds[0]), static_cast<float>(bounds[1]),
                                static_cast<float>(bounds[2]), static_cast<float>(bounds[3]));
  }
  return stream.HasFailed() ? S_FALSE : S_OK;
}

// Null or a source that is not a ZEMI2DCamera leaves this camera unchanged. The reframe flag and
// box are not copied.
void ZEMFrm2DCamera::CopyFrom(ZEMICamera* source) {
  auto* other = dynamic_cast<ZEMI2DCamera*>(source);
  if (!other) return;
  SetName(other->GetName());
  SetOrigin(other->GetOrigin());
  SetScale(other->GetScale());
}
