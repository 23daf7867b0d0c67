/*
 * Computes the length and applies a transformation's matrix to a direction, leaving out the
 * translation because a direction has no position.
 */
#include "ZEMMathDirection.h"

#include <cmath>

double ZEMMathDirection::Norm() const { return std::sqrt(SquareNorm()); }

ZEMMathDirection operator*(const ZEMMathTransformation& t, const ZEMMathDirection& d) {
  const auto& m = t.GetMatrix();
  return {m[0] * d.GetX() + m[1] * d.GetY() + m[2] * d.GetZ(), m[3] * d.GetX() + m[4] * d.GetY() + m[5] * d.GetZ(),
          m[6] * d.GetX() + m[7] * d.GetY() + m[8] * d.GetZ()};
}
