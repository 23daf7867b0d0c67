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

private:
  ZEMMathPoint _centre;
  float _radius = 0.0f;
};
