#pragma once
#include <array>

#include "ZEMMathematicsExport.h"

// An affine transformation of space: a 3x3 matrix (row by row) and a
// translation. Identity when made.
class ExportedByZEMMathematics ZEMMathTransformation {
public:
  ZEMMathTransformation();
  ZEMMathTransformation(const std::array<double, 9>& matrix, const std::array<double, 3>& translation);

  const std::array<double, 9>& GetMatrix() const { return _matrix; }
  const std::array<double, 3>& GetTranslation() const { return _translation; }
  bool IsIdentity() const;

  // a * b: b first, then a (a's matrix times b's, translation a(b's origin)).
  friend ExportedByZEMMathematics ZEMMathTransformation operator*(const ZEMMathTransformation& a,
                                                                  const ZEMMathTransformation& b);

  friend bool operator==(const ZEMMathTransformation&, const ZEMMathTransformation&) = default;

private:
  std::array<double, 9> _matrix;
  std::array<double, 3> _translation;
};
