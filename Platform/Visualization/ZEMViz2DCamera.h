/*
 * Describes a 2D view on top of ZEMVizCamera, which holds the name, type and reframe flag. The
 * constructor sets the 2D type, and the class has no public call to change it. Origin, scale and
 * box are independent: setting one leaves the others alone.
 */
#pragma once
#include "ZEMMathPoint2D.h"
#include "ZEMVizCamera.h"

// A 2D toolkit camera: an origin, a scale and a reframe box ((0, 1, 0, 1)
// when made).
class ExportedByZEMVisualization ZEMViz2DCamera : public ZEMVizCamera {
  ZEMDeclareClass;

public:
  ZEMViz2DCamera(const ZEMUnicodeString& name, const ZEMMathPoint2D& origin, double scale)
      : ZEMVizCamera(name, ZEM2DCameraType), _origin(origin), _scale(scale) {}
  ~ZEMViz2DCamera() override;

  const ZEMMathPoint2D& GetOrigin() const { return _origin; }
  void SetOrigin(const ZEMMathPoint2D& origin) { _origin = origin; }
  double GetScale() const { return _scale; }
  void SetScale(double scale) { _scale = scale; }
  void Get2DBoundingBox(float* b0, float* b1, float* b2, float* b3) const;
  void Set2DBoundingBox(float b0, float b1, float b2, float b3);

private:
  ZEMMathPoint2D _origin;
  double _scale;
  float _box[4] = {0.0f, 1.0f, 0.0f, 1.0f};
};
