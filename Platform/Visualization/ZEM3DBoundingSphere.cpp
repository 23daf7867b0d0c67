/*
 * Shrinks a bounding sphere plane by plane, each step working on the result of the one before.
 */
#include "ZEM3DBoundingSphere.h"

ZEM3DBoundingSphere::ZEM3DBoundingSphere(const ZEMMathPoint& centre, float radius) : _centre(centre), _radius(radius) {}

#include <cmath>

ZEM3DBoundingSphere ZEM3DBoundingSphere::GetClippedBoundingSphere(const float* planes, int count) const {
  ZEM3DBoundingSphere result = *this;
  for (int i = 0; planes && i < count && !result.IsEmpty(); ++i) {
    const float* plane = planes + 4 * i;
    const double length = std::sqrt(double(plane[0]) * plane[0] + double(plane[1]) * plane[1] + double(plane[2]) * plane[2]);
    // A plane with a zero normal has no direction and is skipped; written this way, the test also
    // catches NaN.
    if (!(length > 0.0)) continue;
    const ZEMMathDirection normal(plane[0] / length, plane[1] / length, plane[2] / length);
    const ZEMMathPoint& c = result._centre;
    const double r = result._radius;
    // The signed distance of the centre from the plane, positive on the kept side. Dividing by the
    // length lets planes come unnormalised.
    const double s = (c.GetX() * plane[0] + c.GetY() * plane[1] + c.GetZ() * plane[2] + plane[3]) / length;
    // With the centre on the kept side at least half the sphere remains, and no smaller sphere
    // would bound that.
    if (s >= 0.0) continue;
    if (s <= -r) return ZEM3DBoundingSphere();
    // The centre moves onto the plane and the radius becomes that of the cut disc: with r = 5 and
    // s = -3 it moves by 3 and the radius is 4.
    result = ZEM3DBoundingSphere(c + (-s) * normal, static_cast<float>(std::sqrt(r * r - s * s)));
  }
  return result;
}
