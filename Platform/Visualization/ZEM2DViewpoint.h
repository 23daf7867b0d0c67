#pragma once
#include "ZEMViewpoint.h"

// A 2D viewpoint: the point of the plane shown at the centre and a zoom
// (1 when made), and the box of what it shows (b0, b1 the bounds of the
// first axis, b2, b3 those of the second; (0, 1, 0, 1) when made).
class ExportedByZEMVisualization ZEM2DViewpoint : public ZEMViewpoint {
  ZEMDeclareClass;

public:
  ZEM2DViewpoint();
  ZEM2DViewpoint(const ZEM2DViewpoint& other);
  ~ZEM2DViewpoint() override;

  void SetOrigin(float x, float y);
  void GetOrigin(float& x, float& y) const {
    x = _origin[0];
    y = _origin[1];
  }
  void SetZoom(float zoom);
  float GetZoom() const { return _zoom; }

  void GetBoundingBox(float box[4]) const;
  void SetBoundingBox(const float box[4]);

  // Shows the box (s0, s1) x (s2, s3): its centre becomes the origin.
  void ReframeOn(float s0, float s1, float s2, float s3, int width, int height, float a, float b);

  // The values of other (not its viewer).
  void CopyViewFrom(const ZEM2DViewpoint& other);

private:
  float _origin[2] = {0.0f, 0.0f};
  float _zoom = 1.0f;
  float _box[4] = {0.0f, 1.0f, 0.0f, 1.0f};
};
