#pragma once
#include <array>

#include "ZEMMathematicsExport.h"

// An axis system of the plane: an origin and two directions. The canonical
// one when made.
class ExportedByZEMMathematics ZEMMathAxis2D {
public:
  ZEMMathAxis2D();
  ZEMMathAxis2D(const std::array<double, 2>& origin, const std::array<double, 2>& x, const std::array<double, 2>& y);

  const std::array<double, 2>& GetOrigin() const { return _origin; }
  const std::array<double, 2>& GetFirstDirection() const { return _x; }
  const std::array<double, 2>& GetSecondDirection() const { return _y; }

  friend bool operator==(const ZEMMathAxis2D&, const ZEMMathAxis2D&) = default;

private:
  std::array<double, 2> _origin;
  std::array<double, 2> _x;
  std::array<double, 2> _y;
};
