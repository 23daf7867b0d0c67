/*
 * Applies a transformation to a point by reusing the direction product and then adding the
 * translation.
 */
#include "ZEMMathPoint.h"

ZEMMathPoint operator*(const ZEMMathTransformation& t, const ZEMMathPoint& p) {
  const ZEMMathDirection d = t * ZEMMathDirection(p.GetX(), p.GetY(), p.GetZ());
  const auto& v = t.GetTranslation();
  return {d.GetX() + v[0], d.GetY() + v[1], d.GetZ() + v[2]};
}
