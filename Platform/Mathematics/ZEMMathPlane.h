#pragma once
#include "ZEMMathDirection.h"
#include "ZEMMathPoint.h"
#include "ZEMMathematicsExport.h"

// A plane of space: an origin and two directions that span it. The plane
// z = 0 through the origin when made.
class ExportedByZEMMathematics ZEMMathPlane {
public:
  ZEMMathPlane();
  ZEMMathPlane(const ZEMMathPoint& origin, const ZEMMathDirection& first, const ZEMMathDirection& second);

  const ZEMMathPoint& GetOrigin() const { return _origin; }
  const ZEMMathDirection& GetFirstDirection() const { return _first; }
  const ZEMMathDirection& GetSecondDirection() const { return _second; }
  // first ^ second, not normalised.
  ZEMMathDirection GetNormal() const { return _first ^ _second; }

  friend bool operator==(const ZEMMathPlane&, const ZEMMathPlane&) = default;

private:
  ZEMMathPoint _origin;
  ZEMMathDirection _first;
  ZEMMathDirection _second;
};
