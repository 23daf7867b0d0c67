/*
 * Builds and composes affine transformations; the translation is kept beside the 3x3 matrix
 * instead of in a fourth column.
 */
#include "ZEMMathTransformation.h"

ZEMMathTransformation::ZEMMathTransformation()
    : _matrix{1, 0, 0, 0, 1, 0, 0, 0, 1}, _translation{0, 0, 0} {}

ZEMMathTransformation::ZEMMathTransformation(const std::array<double, 9>& matrix,
                                             const std::array<double, 3>& translation)
    : _matrix(matrix), _translation(translation) {}

// Exact, so a product that is the identity only up to rounding answers false.
bool ZEMMathTransformation::IsIdentity() const { return *this == ZEMMathTransformation(); }

ZEMMathTransformation operator*(const ZEMMathTransformation& a, const ZEMMathTransformation& b) {
  std::array<double, 9> matrix{};
  std::array<double, 3> translation{};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      for (int k = 0; k < 3; ++k) matrix[row * 3 + column] += a._matrix[row * 3 + k] * b._matrix[k * 3 + column];
    // b's translation passes through a's matrix before a's own is added: if a doubles and moves by
    // 1 along X and b moves by 3, the result is 1 + 2 * 3 = 7.
    translation[row] = a._translation[row];
    for (int k = 0; k < 3; ++k) translation[row] += a._matrix[row * 3 + k] * b._translation[k];
  }
  return ZEMMathTransformation(matrix, translation);
}
