/*
 * Holds the definition of a circular arc as a graphic primitive. The constructor sets the values
 * and the class offers only getters for them, so a different arc calls for a new primitive.
 */
#pragma once
#include "ZEMGraphicPrimitive.h"
#include "ZEMMathDirection.h"
#include "ZEMMathPoint.h"
#include "ZEMVisualizationExport.h"

// An arc of a circle: centre, normal, radius, start vector and the angles
// (radians) it runs between.
class ExportedByZEMVisualization ZEM3DArcCircleGP : public ZEMGraphicPrimitive {
  ZEMDeclareClass;

public:
  ZEM3DArcCircleGP(const ZEMMathPoint& centre, const ZEMMathDirection& normal, float radius,
                   const ZEMMathDirection& start, float startAngle, float endAngle);
  ~ZEM3DArcCircleGP() override;

  // The references returned here and by GetNormal and GetStart point into the primitive, so they
  // must not outlive it.
  const ZEMMathPoint& GetCentre() const { return _centre; }
  const ZEMMathDirection& GetNormal() const { return _normal; }
  float GetRadius() const { return _radius; }
  const ZEMMathDirection& GetStart() const { return _start; }
  float GetStartAngle() const { return _startAngle; }
  float GetEndAngle() const { return _endAngle; }

private:
  ZEMMathPoint _centre;
  ZEMMathDirection _normal;
  float _radius;
  ZEMMathDirection _start;
  float _startAngle;
  float _endAngle;
};
