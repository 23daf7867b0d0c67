/*
 * Stores the arc as given: the constructor does not normalise the directions, nor order or wrap
 * the two angles.
 */
#include "ZEM3DArcCircleGP.h"

ZEMImplementClass(ZEM3DArcCircleGP, Component, ZEMGraphicPrimitive, Visualization);

ZEM3DArcCircleGP::ZEM3DArcCircleGP(const ZEMMathPoint& centre, const ZEMMathDirection& normal, float radius,
                                   const ZEMMathDirection& start, float startAngle, float endAngle)
    : _centre(centre), _normal(normal), _radius(radius), _start(start), _startAngle(startAngle), _endAngle(endAngle) {}

ZEM3DArcCircleGP::~ZEM3DArcCircleGP() = default;
