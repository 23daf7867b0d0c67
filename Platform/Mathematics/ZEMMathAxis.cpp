/*
 * Stores the three directions as given, neither normalised nor checked for being perpendicular.
 */
#include "ZEMMathAxis.h"

ZEMMathAxis::ZEMMathAxis() : _origin{0, 0, 0}, _x{1, 0, 0}, _y{0, 1, 0}, _z{0, 0, 1} {}

ZEMMathAxis::ZEMMathAxis(const std::array<double, 3>& origin, const std::array<double, 3>& x,
                         const std::array<double, 3>& y, const std::array<double, 3>& z)
    : _origin(origin), _x(x), _y(y), _z(z) {}
