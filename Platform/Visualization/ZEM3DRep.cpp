/*
 * Counts the living 3D representations through their constructor and destructor; Destroy gives up
 * one reference.
 */
#include "ZEM3DRep.h"

ZEMImplementClass(ZEM3DRep, Component, ZEMRep, Visualization);

namespace {
int liveCount = 0;
}

ZEM3DRep::ZEM3DRep() { ++liveCount; }

ZEM3DRep::~ZEM3DRep() { --liveCount; }

void ZEM3DRep::Destroy() { Release(); }

int ZEM3DRep::GetLiveCount() { return liveCount; }
