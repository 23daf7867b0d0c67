/*
 * Keeps the camera values of a 3D view and converts between pixels and model points with them.
 * Most setters store a value and pass a text of the call to Record, a few changing the view
 * silently. Both conversions take their axes from Right and Up, which are worked out anew from
 * _sight and _up at each call, so no cached axes can go stale. The representations are held apart
 * from the camera values, by one reference each.
 */
#include "ZEM3DViewpoint.h"

#include <algorithm>

ZEMImplementClass(ZEM3DViewpoint, Component, ZEMViewpoint, Visualization);

ZEM3DViewpoint::ZEM3DViewpoint() = default;

// The virtual base is built afresh, so the copy doesn't take over the state it has in other. The
// lock and the viewport size start at their defaults.
ZEM3DViewpoint::ZEM3DViewpoint(const ZEM3DViewpoint& other) : ZEMBaseUnknown(), ZEMViewpoint(other) {
  CopyViewFrom(other);
}

// Records nothing, and sets the projection type even while this viewpoint is locked. The lock and
// the viewport size aren't copied.
void ZEM3DViewpoint::CopyViewFrom(const ZEM3DViewpoint& other) {
  _origin = other._origin;
  _focus = other._focus;
  _sight = other._sight;
  _up = other._up;
  _hasProjection = other._hasProjection;
  _projection = other._projection;
  _angle = other._angle;
  _zoom = other._zoom;
  _projectionType = other._projectionType;
  _sphere = other._sphere;
}

namespace {
std::string Values(const ZEMMathDirection& v) {
  return ZEMViewpointValues({v.GetCoord(0), v.GetCoord(1), v.GetCoord(2)});
}
std::string Values(const ZEMMathPoint& p) { return ZEMViewpointValues({p.GetX(), p.GetY(), p.GetZ()}); }
}  // namespace

void ZEM3DViewpoint::SetOrigin(const ZEMMathPoint& origin) {
  _origin = origin;
  Record("SetOrigin(" + Values(origin) + ")");
}

// The call is recorded even when the target is at the origin and nothing changes. From origin (0,
// 0, 0), a target of (0, 0, -5) gives sight (0, 0, -1) and focus 5.
void ZEM3DViewpoint::SetTarget(const ZEMMathPoint& target) {
  Record("SetTarget(" + Values(target) + ")");
  const ZEMMathDirection d = target - _origin;
  const double n = d.Norm();
  // Written as a negation so that a NaN length also returns, before the division.
  if (!(n > 0.0)) return;
  _sight = d / n;
  _focus = static_cast<float>(n);
}

void ZEM3DViewpoint::SetAngle(float angle) {
  _angle = angle;
  Record("SetAngle(" + ZEMViewpointValues({angle}) + ")");
}

void ZEM3DViewpoint::SetZoom(float zoom) {
  _zoom = zoom;
  Record("SetZoom(" + ZEMViewpointValues({zoom}) + ")");
}

// A call refused by the lock leaves no record, unlike the values ignored by SetFocus or
// SetSightDirection.
void ZEM3DViewpoint::SetProjectionType(int projection) {
  if (_projectionLock) return;
  _projectionType = projection;
  Record("SetProjectionType(" + std::to_string(projection) + ")");
}

void ZEM3DViewpoint::ResetProjectionDirection() {
  _hasProjection = false;
  Record("ResetProjectionDirection");
}

// Moves only the origin: with focus 10, sight (0, 0, -1) and centre (0, 0, 0) it becomes (0, 0,
// 10). The radius and the other arguments are just recorded, and _sphere stays as it was.
void ZEM3DViewpoint::Reframe(int width, int height, float a, float b, const ZEM3DBoundingSphere& sphere) {
  _origin = sphere.GetCentre() + (-static_cast<double>(_focus)) * _sight;
  Record("Reframe(" +
         ZEMViewpointValues({double(width), double(height), a, b, sphere.GetCentre().GetX(), sphere.GetCentre().GetY(),
                             sphere.GetCentre().GetZ(), sphere.GetRadius()}) +
         ")");
}

ZEM3DViewpoint::~ZEM3DViewpoint() {
  std::vector<ZEM3DRep*> reps;
  // The member list is emptied first, so it holds no pointer to a representation that a Release
  // below destroys.
  reps.swap(_reps);
  for (ZEM3DRep* rep : reps) rep->Release();
}

void ZEM3DViewpoint::SetFocus(float focus) {
  // A NaN is taken as it comes, as from a damaged camera.
  if (!(focus <= 0.0f)) _focus = focus;
  Record("SetFocus(" + ZEMViewpointValues({focus}) + ")");
}

void ZEM3DViewpoint::SetSightDirection(const ZEMMathDirection& sight) {
  const double n = sight.Norm();
  if (n > 0.0) _sight = sight / n;
  Record("SetSightDirection(" + Values(sight) + ")");
}

// Kept as given, neither unit nor square to the sight; Up does both when the axes are needed.
void ZEM3DViewpoint::SetUpDirection(const ZEMMathDirection& up) {
  if (up.Norm() > 0.0) _up = up;
  Record("SetUpDirection(" + Values(up) + ")");
}

ZEMMathPoint ZEM3DViewpoint::GetTarget() const { return _origin + static_cast<double>(_focus) * _sight; }

void ZEM3DViewpoint::SetProjectionDirection(const ZEMMathDirection& direction) {
  const double n = direction.Norm();
  if (n <= 0.0) return;
  _projection = direction / n;
  _hasProjection = true;
}

void ZEM3DViewpoint::AddRep(ZEM3DRep* rep) {
  if (!rep || HasRep(rep)) return;
  rep->AddRef();
  _reps.push_back(rep);
}

void ZEM3DViewpoint::RemoveRep(ZEM3DRep* rep) {
  auto it = std::find(_reps.begin(), _reps.end(), rep);
  if (!rep || it == _reps.end()) return;
  // Erased before the Release, which may give up the last reference, so that the list never holds
  // a dead pointer.
  _reps.erase(it);
  rep->Release();
}

bool ZEM3DViewpoint::HasRep(ZEM3DRep* rep) const { return std::find(_reps.begin(), _reps.end(), rep) != _reps.end(); }

ZEMMathDirection ZEM3DViewpoint::Up() const {
  // The up direction square to the sight, unit; any square one when they
  // are parallel.
  ZEMMathDirection up = _up - (_up * _sight) * _sight;
  if (up.Norm() < 1e-12) up = ZEMMathDirection(_sight.GetY(), _sight.GetZ(), _sight.GetX()) ^ _sight;
  return up / up.Norm();
}

// Already unit, as its two factors are unit and square to each other. The default view gives (1,
// 0, 0).
ZEMMathDirection ZEM3DViewpoint::Right() const { return _sight ^ Up(); }

void ZEM3DViewpoint::ComputeModelFromPixel(float px, float py, float nearPoint[3], float farPoint[3], float w,
                                           float h, float, float) const {
  // Built from the offsets in pixels, so that integer pixels give exact points.
  const double f = _focus;
  // Pixel y grows downwards, hence the minus before Up. In the default view, pixel (150, 50) of a
  // 200 x 100 viewport gives side (50, 0, 0), near point (50, 0, -1) and far point (100, 0, -2).
  const ZEMMathDirection side = static_cast<double>(px - w / 2.0f) * Right() + static_cast<double>(-(py - h / 2.0f)) * Up();
  const ZEMMathPoint n = _origin + (f * _sight + side);
  const ZEMMathPoint r = _origin + 2.0 * (f * _sight + side);
  nearPoint[0] = static_cast<float>(n.GetX());
  nearPoint[1] = static_cast<float>(n.GetY());
  nearPoint[2] = static_cast<float>(n.GetZ());
  farPoint[0] = static_cast<float>(r.GetX());
  farPoint[1] = static_cast<float>(r.GetY());
  farPoint[2] = static_cast<float>(r.GetZ());
}

void ZEM3DViewpoint::ComputePixelFromModel(const float point[3], float pixel[2], float w, float h, float,
                                           float) const {
  const ZEMMathDirection v = ZEMMathPoint(point[0], point[1], point[2]) - _origin;
  const double d = v * _sight;
  // Depth 0 has no projection, and the divisions below would fail on it.
  if (d == 0.0) {
    pixel[0] = w / 2;
    pixel[1] = h / 2;
    return;
  }
  pixel[0] = static_cast<float>(w / 2.0 + (v * Right()) * _focus / d);
  pixel[1] = static_cast<float>(h / 2.0 - (v * Up()) * _focus / d);
}

float ZEM3DViewpoint::GetScaleFactor(float, float, float, float) const { return 1.0f / _focus; }
