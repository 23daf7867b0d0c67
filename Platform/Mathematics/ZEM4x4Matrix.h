#pragma once
#include <array>

#include "ZEMMathDirection.h"
#include "ZEMMathPoint.h"
#include "ZEMMathematicsExport.h"

// A 4x4 homogeneous matrix, row by row. The upper 3x3 block holds the axes
// of the placed frame as its columns (first, second, third axis), the last
// column the translation; the last row is (0, 0, 0, 1) for a placement.
// Identity when made.
class ExportedByZEMMathematics ZEM4x4Matrix {
public:
  ZEM4x4Matrix();
  explicit ZEM4x4Matrix(const std::array<double, 16>& components);
  // A placement: the three axes (columns) and the translation.
  ZEM4x4Matrix(const ZEMMathDirection& first, const ZEMMathDirection& second, const ZEMMathDirection& third,
               const ZEMMathPoint& translation);

  // The sixteen components, row by row.
  void GetComponents(double components[16]) const;
  const std::array<double, 16>& GetComponents() const { return _m; }
  ZEMMathPoint GetTranslation() const { return {_m[3], _m[7], _m[11]}; }
  // Axis 0, 1 or 2 (a column of the 3x3 block).
  ZEMMathDirection GetAxis(int i) const { return {_m[i], _m[4 + i], _m[8 + i]}; }
  // The inverse; the identity for a singular matrix.
  ZEM4x4Matrix GetInvertedMatrix() const;

  friend ExportedByZEMMathematics ZEM4x4Matrix operator*(const ZEM4x4Matrix& a, const ZEM4x4Matrix& b);
  friend bool operator==(const ZEM4x4Matrix&, const ZEM4x4Matrix&) = default;

private:
  std::array<double, 16> _m;
};
