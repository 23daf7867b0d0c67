/*
 * Defines the shared constants and turns an axis system into a transformation.
 */
#include "ZEMMathConstants.h"

#include <numbers>

const ZEMMathAxis ZEMMathOIJK;
const double ZEMRadianToDegree = 180.0 / std::numbers::pi;
const double ZEMDegreeToRadian = std::numbers::pi / 180.0;
const double ZEMPI = std::numbers::pi;

ZEMMathTransformation ZEMMathTransformationOntoAxis(const ZEMMathAxis& axis) {
  const auto& x = axis.GetFirstDirection();
  const auto& y = axis.GetSecondDirection();
  const auto& z = axis.GetThirdDirection();
  // The matrix is row by row, so each row gathers one coordinate of the three directions; (1, 0,
  // 0) then maps onto x.
  return ZEMMathTransformation({x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2]}, axis.GetOrigin());
}
