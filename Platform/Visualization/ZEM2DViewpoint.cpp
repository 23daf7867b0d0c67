/*
 * Keeps the origin, zoom and box of a 2D view. Setting the origin or the zoom and reframing also
 * pass a text of the call to Record, while setting the box and copying a view do not.
 */
#include "ZEM2DViewpoint.h"

#include <algorithm>

ZEMImplementClass(ZEM2DViewpoint, Component, ZEMViewpoint, Visualization);

ZEM2DViewpoint::ZEM2DViewpoint() = default;

// ZEMBaseUnknown is a virtual base, so the constructor of the most derived class initialises it,
// not ZEMViewpoint's.
ZEM2DViewpoint::ZEM2DViewpoint(const ZEM2DViewpoint& other) : ZEMBaseUnknown(), ZEMViewpoint(other) {
  CopyViewFrom(other);
}

ZEM2DViewpoint::~ZEM2DViewpoint() = default;

void ZEM2DViewpoint::SetOrigin(float x, float y) {
  _origin[0] = x;
  _origin[1] = y;
  Record("SetOrigin(" + ZEMViewpointValues({x, y}) + ")");
}

void ZEM2DViewpoint::SetZoom(float zoom) {
  _zoom = zoom;
  Record("SetZoom(" + ZEMViewpointValues({zoom}) + ")");
}

void ZEM2DViewpoint::GetBoundingBox(float box[4]) const { std::copy(_box, _box + 4, box); }

void ZEM2DViewpoint::SetBoundingBox(const float box[4]) { std::copy(box, box + 4, _box); }

void ZEM2DViewpoint::ReframeOn(float s0, float s1, float s2, float s3, int width, int height, float a, float b) {
  // The middle of each axis: the box (0, 4) x (2, 6) gives the origin (2, 4).
  _origin[0] = (s0 + s1) / 2.0f;
  _origin[1] = (s2 + s3) / 2.0f;
  Record("ReframeOn(" + ZEMViewpointValues({s0, s1, s2, s3, double(width), double(height), a, b}) + ")");
}

void ZEM2DViewpoint::CopyViewFrom(const ZEM2DViewpoint& other) {
  std::copy(other._origin, other._origin + 2, _origin);
  _zoom = other._zoom;
  std::copy(other._box, other._box + 4, _box);
}
