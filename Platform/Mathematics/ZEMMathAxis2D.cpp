/*
 * Stores the plane's two directions as given, neither normalised nor checked for independence.
 */
#include "ZEMMathAxis2D.h"

ZEMMathAxis2D::ZEMMathAxis2D() : _origin{0, 0}, _x{1, 0}, _y{0, 1} {}

ZEMMathAxis2D::ZEMMathAxis2D(const std::array<double, 2>& origin, const std::array<double, 2>& x,
                             const std::array<double, 2>& y)
    : _origin(origin), _x(x), _y(y) {}
