/*
 * Defines the 2D representation type, which adds no state to ZEMRep.
 */
#include "ZEM2DRep.h"

ZEMImplementClass(ZEM2DRep, Component, ZEMRep, Visualization);

ZEM2DRep::ZEM2DRep() = default;

ZEM2DRep::~ZEM2DRep() = default;
