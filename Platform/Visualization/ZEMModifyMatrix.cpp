/*
 * Builds the move event on ZEMModify, with children marked unchanged.
 */
#include "ZEMModifyMatrix.h"

ZEMImplementClass(ZEMModifyMatrix, Component, ZEMModify, Visualization);

ZEMModifyMatrix::~ZEMModifyMatrix() = default;

ZEMModifyMatrix::ZEMModifyMatrix(ZEMBaseUnknown* object, const float matrix[16], int mode)
    : ZEMModify(object, IID_ZEMBaseUnknown, 0), _mode(mode) {
  // Copied, so the caller's array, which must hold 16 floats, may go afterwards.
  for (int i = 0; i < 16; ++i) _matrix[i] = matrix[i];
}
