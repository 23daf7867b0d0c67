/*
 * Holds two plane coordinates, the origin by default, with no arithmetic of its own.
 */
#pragma once
#include "ZEMMathematicsExport.h"

// A point of the plane.
class ExportedByZEMMathematics ZEMMathPoint2D {
public:
  ZEMMathPoint2D() = default;
  ZEMMathPoint2D(double x, double y) : _x(x), _y(y) {}

  double GetX() const { return _x; }
  double GetY() const { return _y; }
  void GetCoord(double& x, double& y) const {
    x = _x;
    y = _y;
  }
  void SetCoord(double x, double y) {
    _x = x;
    _y = y;
  }
  // Exact comparison of both coordinates, without a tolerance.
  friend bool operator==(const ZEMMathPoint2D&, const ZEMMathPoint2D&) = default;

private:
  double _x = 0.0;
  double _y = 0.0;
};
