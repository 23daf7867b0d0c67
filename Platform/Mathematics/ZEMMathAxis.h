/*
 * Holds an axis system as plain arrays that are set at construction and then read through const
 * references; to change one, assign a whole new axis system.
 */
#pragma once
#include <array>

#include "ZEMMathematicsExport.h"

// An axis system of space: an origin and three directions. The canonical
// one when made.
class ExportedByZEMMathematics ZEMMathAxis {
public:
  ZEMMathAxis();
  ZEMMathAxis(const std::array<double, 3>& origin, const std::array<double, 3>& x, const std::array<double, 3>& y,
              const std::array<double, 3>& z);

  // The references point into this object and are valid only as long as it lives.
  const std::array<double, 3>& GetOrigin() const { return _origin; }
  const std::array<double, 3>& GetFirstDirection() const { return _x; }
  const std::array<double, 3>& GetSecondDirection() const { return _y; }
  const std::array<double, 3>& GetThirdDirection() const { return _z; }

  // Compares the twelve numbers exactly, without a tolerance.
  friend bool operator==(const ZEMMathAxis&, const ZEMMathAxis&) = default;

private:
  std::array<double, 3> _origin;
  std::array<double, 3> _x;
  std::array<double, 3> _y;
  std::array<double, 3> _z;
};
