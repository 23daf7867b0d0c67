/*
 * Stores the two directions as given; their length and independence are not checked.
 */
#include "ZEMMathPlane.h"

ZEMMathPlane::ZEMMathPlane() : _origin(0, 0, 0), _first(1, 0, 0), _second(0, 1, 0) {}

ZEMMathPlane::ZEMMathPlane(const ZEMMathPoint& origin, const ZEMMathDirection& first, const ZEMMathDirection& second)
    : _origin(origin), _first(first), _second(second) {}
