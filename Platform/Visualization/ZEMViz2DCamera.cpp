/*
 * Copies the four box values in and out by position, without reordering them.
 */
#include "ZEMViz2DCamera.h"

ZEMImplementClass(ZEMViz2DCamera, Component, ZEMVizCamera, Visualization);

ZEMViz2DCamera::~ZEMViz2DCamera() = default;

// A null pointer skips its value, so callers can ask for some only.
void ZEMViz2DCamera::Get2DBoundingBox(float* b0, float* b1, float* b2, float* b3) const {
  if (b0) *b0 = _box[0];
  if (b1) *b1 = _box[1];
  if (b2) *b2 = _box[2];
  if (b3) *b3 = _box[3];
}

void ZEMViz2DCamera::Set2DBoundingBox(float b0, float b1, float b2, float b3) {
  _box[0] = b0;
  _box[1] = b1;
  _box[2] = b2;
  _box[3] = b3;
}
