#include "ZEM3DBoundingSphere.h"

ZEM3DBoundingSphere::ZEM3DBoundingSphere(const ZEMMathPoint& centre, float radius) : _centre(centre), _radius(radius) {}
