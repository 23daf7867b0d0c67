/*
 * Makes the 3D representation a bag at construction, before children are added.
 */
#include "ZEM3DBagRep.h"

ZEMImplementClass(ZEM3DBagRep, Component, ZEM3DRep, Visualization);

ZEM3DBagRep::ZEM3DBagRep() { MakeBag(); }

ZEM3DBagRep::~ZEM3DBagRep() = default;
