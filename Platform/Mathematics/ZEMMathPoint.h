/*
 * Keeps points apart from directions, so that the types say what an operation means: a difference
 * of points is a direction, and a point plus a direction is a point. There is no sum of two
 * points.
 */
#pragma once
#include "ZEMMathDirection.h"
#include "ZEMMathematicsExport.h"
#include "ZEMMathTransformation.h"

// A point of space.
class ExportedByZEMMathematics ZEMMathPoint {
public:
  ZEMMathPoint() = default;
  ZEMMathPoint(double x, double y, double z) : _c{x, y, z} {}

  double GetX() const { return _c[0]; }
  double GetY() const { return _c[1]; }
  double GetZ() const { return _c[2]; }
  void GetCoord(double& x, double& y, double& z) const {
    x = _c[0];
    y = _c[1];
    z = _c[2];
  }
  void SetCoord(double x, double y, double z) {
    _c[0] = x;
    _c[1] = y;
    _c[2] = z;
  }
  double DistanceTo(const ZEMMathPoint& other) const { return (other - *this).Norm(); }

  // The vector from b to a: (3, 0, 0) - (1, 0, 0) gives (2, 0, 0).
  friend ZEMMathDirection operator-(const ZEMMathPoint& a, const ZEMMathPoint& b) {
    return {a._c[0] - b._c[0], a._c[1] - b._c[1], a._c[2] - b._c[2]};
  }
  friend ZEMMathPoint operator+(const ZEMMathPoint& p, const ZEMMathDirection& d) {
    return {p._c[0] + d.GetX(), p._c[1] + d.GetY(), p._c[2] + d.GetZ()};
  }
  // Exact comparison; use DistanceTo when points may differ by rounding.
  friend bool operator==(const ZEMMathPoint&, const ZEMMathPoint&) = default;

private:
  double _c[3] = {0.0, 0.0, 0.0};
};

// t applied to p: the linear part, then the translation.
ExportedByZEMMathematics ZEMMathPoint operator*(const ZEMMathTransformation& t, const ZEMMathPoint& p);
