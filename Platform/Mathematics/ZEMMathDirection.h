/*
 * Gives three doubles the usual vector arithmetic, mostly inline. The operators return new values
 * and leave their operands alone, and none of them normalises its result.
 */
#pragma once
#include "ZEMMathematicsExport.h"
#include "ZEMMathTransformation.h"

// A vector of space (a direction need not be of unit length until it is
// normalised).
class ExportedByZEMMathematics ZEMMathDirection {
public:
  ZEMMathDirection() = default;
  ZEMMathDirection(double x, double y, double z) : _c{x, y, z} {}

  double GetX() const { return _c[0]; }
  double GetY() const { return _c[1]; }
  double GetZ() const { return _c[2]; }
  // i must be 0, 1 or 2; it is not checked.
  double GetCoord(int i) const { return _c[i]; }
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

  // Enough for comparing lengths, and cheaper than Norm, which takes the square root of this.
  double SquareNorm() const { return _c[0] * _c[0] + _c[1] * _c[1] + _c[2] * _c[2]; }
  double Norm() const;

  // The cross product: (1, 0, 0) ^ (0, 1, 0) gives (0, 0, 1), and swapping the operands flips the
  // sign. In C++ ^ binds more loosely than *, + and ==, so put it in parentheses inside larger
  // expressions.
  friend ZEMMathDirection operator^(const ZEMMathDirection& a, const ZEMMathDirection& b) {
    return {a._c[1] * b._c[2] - a._c[2] * b._c[1], a._c[2] * b._c[0] - a._c[0] * b._c[2],
            a._c[0] * b._c[1] - a._c[1] * b._c[0]};
  }
  // The dot product, which is 0 for perpendicular directions.
  friend double operator*(const ZEMMathDirection& a, const ZEMMathDirection& b) {
    return a._c[0] * b._c[0] + a._c[1] * b._c[1] + a._c[2] * b._c[2];
  }
  friend ZEMMathDirection operator*(double k, const ZEMMathDirection& a) { return {k * a._c[0], k * a._c[1], k * a._c[2]}; }
  friend ZEMMathDirection operator+(const ZEMMathDirection& a, const ZEMMathDirection& b) {
    return {a._c[0] + b._c[0], a._c[1] + b._c[1], a._c[2] + b._c[2]};
  }
  friend ZEMMathDirection operator-(const ZEMMathDirection& a, const ZEMMathDirection& b) {
    return {a._c[0] - b._c[0], a._c[1] - b._c[1], a._c[2] - b._c[2]};
  }
  // k is not checked; dividing by 0 gives infinities or NaN rather than an error.
  friend ZEMMathDirection operator/(const ZEMMathDirection& a, double k) { return {a._c[0] / k, a._c[1] / k, a._c[2] / k}; }
  // An exact comparison, so directions that differ only by rounding are unequal.
  friend bool operator==(const ZEMMathDirection&, const ZEMMathDirection&) = default;

private:
  double _c[3] = {0.0, 0.0, 0.0};
};

// The linear part of t applied to d.
ExportedByZEMMathematics ZEMMathDirection operator*(const ZEMMathTransformation& t, const ZEMMathDirection& d);
