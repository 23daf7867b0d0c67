#include "ZEM3DViewpoint.h"

#include <algorithm>

ZEMImplementClass(ZEM3DViewpoint, Component, ZEMBaseUnknown, Visualization);

ZEM3DViewpoint::ZEM3DViewpoint() = default;

ZEM3DViewpoint::~ZEM3DViewpoint() {
  std::vector<ZEM3DRep*> reps;
  reps.swap(_reps);
  for (ZEM3DRep* rep : reps) rep->Release();
}

void ZEM3DViewpoint::SetFocus(float focus) {
  if (focus > 0.0f) _focus = focus;
}

void ZEM3DViewpoint::SetSightDirection(const ZEMMathDirection& sight) {
  const double n = sight.Norm();
  if (n > 0.0) _sight = sight / n;
}

void ZEM3DViewpoint::SetUpDirection(const ZEMMathDirection& up) {
  if (up.Norm() > 0.0) _up = up;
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

ZEMMathDirection ZEM3DViewpoint::Right() const { return _sight ^ Up(); }

void ZEM3DViewpoint::ComputeModelFromPixel(float px, float py, float nearPoint[3], float farPoint[3], float w,
                                           float h, float, float) const {
  // Built from the offsets in pixels, so that integer pixels give exact points.
  const double f = _focus;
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
  if (d == 0.0) {
    pixel[0] = w / 2;
    pixel[1] = h / 2;
    return;
  }
  pixel[0] = static_cast<float>(w / 2.0 + (v * Right()) * _focus / d);
  pixel[1] = static_cast<float>(h / 2.0 - (v * Up()) * _focus / d);
}

float ZEM3DViewpoint::GetScaleFactor(float, float, float, float) const { return 1.0f / _focus; }
