/*
 * Builds, multiplies and inverts 4x4 matrices stored row by row, so the element at row r and
 * column c is _m[r * 4 + c].
 */
#include "ZEM4x4Matrix.h"

#include <cmath>
#include <utility>

ZEM4x4Matrix::ZEM4x4Matrix() : _m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

ZEM4x4Matrix::ZEM4x4Matrix(const std::array<double, 16>& components) : _m(components) {}

ZEM4x4Matrix::ZEM4x4Matrix(const ZEMMathDirection& a, const ZEMMathDirection& b, const ZEMMathDirection& c,
                           const ZEMMathPoint& t)
    : _m{a.GetX(), b.GetX(), c.GetX(), t.GetX(), a.GetY(), b.GetY(), c.GetY(), t.GetY(),
         a.GetZ(), b.GetZ(), c.GetZ(), t.GetZ(), 0,        0,        0,        1} {}

void ZEM4x4Matrix::GetComponents(double components[16]) const {
  for (int i = 0; i < 16; ++i) components[i] = _m[i];
}

ZEM4x4Matrix ZEM4x4Matrix::GetInvertedMatrix() const {
  // Gauss-Jordan with partial pivoting on [M | I].
  double a[4][8];
  // The left half starts as M and the right half as I; once the left half is reduced to I, the
  // right half holds the inverse.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? _m[r * 4 + c] : (c - 4 == r ? 1.0 : 0.0);
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // Taking the largest entry of the column as pivot avoids dividing by zero or by a needlessly
    // small number.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // The caller gets the identity here and cannot tell it from a true inverse by the result
    // alone.
    if (std::fabs(a[pivot][col]) < 1e-300) return ZEM4x4Matrix();
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    // Copied first, because the loop overwrites a[col][col] with 1 while the rest of the row still
    // needs the old value; f below is copied for the same reason.
    const double p = a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] /= p;
    for (int r = 0; r < 4; ++r) {
      if (r == col || a[r][col] == 0.0) continue;
      const double f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  std::array<double, 16> out{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out[r * 4 + c] = a[r][c + 4];
  return ZEM4x4Matrix(out);
}

ZEM4x4Matrix operator*(const ZEM4x4Matrix& a, const ZEM4x4Matrix& b) {
  std::array<double, 16> out{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a._m[r * 4 + k] * b._m[k * 4 + c];
      out[r * 4 + c] = s;
    }
  return ZEM4x4Matrix(out);
}
