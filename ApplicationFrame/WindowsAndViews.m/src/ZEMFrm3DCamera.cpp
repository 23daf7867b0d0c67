/*
 * Keeps a 3D camera as origin, sight direction, zenith, focus distance, view angle and zoom, and
 * converts it to and from bytes. The setters keep direction and zenith perpendicular through
 * VerifyDirection: the one just set wins and the other is turned. The type is not in the byte
 * stream, so a reader must set it separately, before ReadSubStream, because changing the type can
 * recompute the angle or the zoom.
 */
#include "ZEMFrm3DCamera.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

#include "ZEMFrmCameraFault.h"
#include "ZEMFrmStream.h"
#include "ZEMIReframeCamera.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMathConstants.h"

ZEMImplementClass(ZEMFrm3DCamera, Component, ZEMFrmCamera, ApplicationFrame);
ZEMDeclareImplementation(ZEMFrm3DCamera, ZEMI3DCamera);

ZEMFrm3DCamera::ZEMFrm3DCamera(const ZEMUnicodeString& name) : ZEMFrmCamera(name, ZEM3DCameraType) {}

ZEMFrm3DCamera::ZEMFrm3DCamera(const ZEMUnicodeString& name, const ZEMMathPoint& origin,
                               const ZEMMathDirection& direction, const ZEMMathDirection& zenith)
    : ZEMFrmCamera(name, ZEM3DCameraType), _origin(origin), _direction(direction), _zenith(zenith) {
  _zenith = VerifyDirection(_direction, _zenith);
}

ZEMFrm3DCamera::~ZEMFrm3DCamera() = default;

HRESULT ZEMFrm3DCamera::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMI3DCamera, ZEMICamera>(this, iid, out)) return S_OK;
  return ZEMFrmCamera::QueryInterface(iid, out);
}

// Answers v at unit length. A vector such as (1e200, 0, 0) overflows when squared, so it is first
// divided by 1e200 to give (1, 0, 0); a zero vector, or one whose largest coordinate is infinite,
// becomes (1, 0, 0).
ZEMMathDirection ZEMFrm3DCamera::Normalized(const ZEMMathDirection& v) {
  const double n = v.SquareNorm();
  if (n == 1.0) return v;
  if (std::isfinite(n) && n >= std::numeric_limits<double>::min()) return v / std::sqrt(n);
  // Coordinates too large or too small to square (stored cameras may hold
  // any double): scaled by the largest one first, so the sight is kept.
  const double largest = std::max({std::fabs(v.GetCoord(0)), std::fabs(v.GetCoord(1)), std::fabs(v.GetCoord(2))});
  if (largest == 0.0 || !std::isfinite(largest)) return {1.0, 0.0, 0.0};
  const ZEMMathDirection scaled = v / largest;
  return scaled / std::sqrt(scaled.SquareNorm());
}

// Answers the part of b perpendicular to a, at unit length: for a = (1, 0, 0) and b = (1, 1, 0), c
// is (0, 0, 1) and c ^ a is (0, 1, 0). Parallel inputs give a zero product, hence Normalized's
// fallback.
ZEMMathDirection ZEMFrm3DCamera::VerifyDirection(const ZEMMathDirection& a, const ZEMMathDirection& b) {
  const ZEMMathDirection c = a ^ b;
  return Normalized(c ^ a);
}

void ZEMFrm3DCamera::SetType(ZEMCameraType type) {
  if (type != GetType()) {
    // The conversion keeps zoom times focus distance times tan(angle) equal to 1: zoom 0.01 at
    // distance 100 gives 45 degrees, and back. The zero cases avoid a division and give 90 degrees
    // or an infinite zoom.
    if (type == ZEMConicCamera) {
      const double product = _zoom * _focusDistance;
      _viewAngle = (product == 0.0 ? std::numbers::pi / 2 : std::atan(1.0 / product)) * ZEMRadianToDegree;
    } else if (type == ZEMCylindricCamera) {
      const double denominator = std::tan(_viewAngle * ZEMDegreeToRadian) * _focusDistance;
      _zoom = denominator == 0.0 ? std::numeric_limits<double>::infinity() : 1.0 / denominator;
    }
  }
  StoreType(type);
}

ZEMMathPoint ZEMFrm3DCamera::GetTarget() { return _origin + _focusDistance * _direction; }

void ZEMFrm3DCamera::SetDirection(const ZEMMathDirection& direction) {
  _direction = direction;
  _zenith = VerifyDirection(_direction, _zenith);
}

void ZEMFrm3DCamera::SetZenith(const ZEMMathDirection& zenith) {
  _zenith = zenith;
  _direction = VerifyDirection(_zenith, _direction);
}

// The distance is measured from the current origin, so the origin must be set first. A target on
// the origin gives distance 0 and the direction (1, 0, 0).
void ZEMFrm3DCamera::SetTarget(const ZEMMathPoint& target) {
  _focusDistance = target.DistanceTo(_origin);
  SetDirection(Normalized(target - _origin));
}

void ZEMFrm3DCamera::WriteToStream(void** buffer, unsigned int& length) {
  length = 0;
  if (!buffer) return;
  ZEMFrmStream stream(100);
  for (const ZEMMathDirection& v : {_origin - ZEMMathPoint(), _direction, _zenith})
    for (int i = 0; i < 3; ++i) stream.WriteDouble(v.GetCoord(i));
  stream.WriteDouble(_focusDistance);
  stream.WriteDouble(_viewAngle);
  stream.WriteDouble(_zoom);
  stream.WriteLong(GetReframeFlag());
  HandOutBytes(stream, buffer, length);
}

void ZEMFrm3DCamera::ReadFromStream(const void* buffer, unsigned int length) { ReadSubStream(buffer, length); }

HRESULT ZEMFrm3DCamera::ReadSubStream(const void* buffer, unsigned int length) {
  ZEMFrmStream stream(buffer, length);
  double v[12];
  for (double& value : v) value = stream.ReadDouble();
  const int flag = stream.ReadLong();
  bool sound = true;
  for (double value : v) sound = sound && std::isfinite(value);
  // A short sub-stream reads as zeros; a faulty one leaves the camera cleared.
  if (!sound) std::fill(std::begin(v), std::end(v), 0.0);
  _origin = ZEMMathPoint(v[0], v[1], v[2]);
  // Only normalised: reading keeps a zenith parallel to the sight as stored.
  _direction = Normalized(ZEMMathDirection(v[3], v[4], v[5]));
  _zenith = Normalized(ZEMMathDirection(v[6], v[7], v[8]));
  _focusDistance = v[9];
  _viewAngle = v[10];
  _zoom = v[11];
  SetReframeFlag(sound ? flag : 0);
  if (!sound) return ZEMFrmCameraFault("a 3D camera value is not finite");
  return stream.HasFailed() ? S_FALSE : S_OK;
}

void ZEMFrm3DCamera::CopyFrom(ZEMICamera* source) {
  auto* other = dynamic_cast<ZEMI3DCamera*>(source);
  if (!other) return;
  SetName(other->GetName());
  SetType(other->GetType());
  SetOrigin(other->GetOrigin());
  SetDirection(other->GetDirection());
  SetZenith(other->GetZenith());
  SetTarget(other->GetTarget());
  // Angle and zoom come last so the source's values replace whatever SetType derived above.
  SetViewAngle(other->GetViewAngle());
  SetZoom(other->GetZoom());
}
