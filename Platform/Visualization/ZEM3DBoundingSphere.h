#pragma once
#include "ZEMMathPoint.h"
#include "ZEMVisualizationExport.h"

// The sphere a representation is picked and culled by.
class ExportedByZEMVisualization ZEM3DBoundingSphere {
public:
  ZEM3DBoundingSphere() = default;
  ZEM3DBoundingSphere(const ZEMMathPoint& centre, float radius);

  const ZEMMathPoint& GetCentre() const { return _centre; }
  float GetRadius() const { return _radius; }
  // A sphere of radius 0 bounds nothing.
  bool IsEmpty() const { return !(_radius > 0.0f); }
  // A sphere bounding what count planes (a, b, c, d each, the kept side
  // a x + b y + c z + d >= 0) keep of this one: empty when a plane leaves
  // nothing, around the cut disc when a plane keeps less than half.
  ZEM3DBoundingSphere GetClippedBoundingSphere(const float* planes, int count) const;

private:
  ZEMMathPoint _centre;
  float _radius = 0.0f;
};
