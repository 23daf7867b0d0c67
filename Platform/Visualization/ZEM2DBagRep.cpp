/*
 * Makes the 2D representation a bag at construction, before children are added.
 */
#include "ZEM2DBagRep.h"

ZEMImplementClass(ZEM2DBagRep, Component, ZEM2DRep, Visualization);

ZEM2DBagRep::ZEM2DBagRep() { MakeBag(); }

ZEM2DBagRep::~ZEM2DBagRep() = default;
