/*
 * Backs each switch with its own integer, stored and returned as given.
 */
#include "ZEMVisuSwitches.h"

namespace {
int hiddenEdge = 0;
int flySpeed = 0;
}  // namespace

int ZEMGetHiddenEdgeMode() { return hiddenEdge; }
void ZEMSetHiddenEdgeMode(int mode) { hiddenEdge = mode; }
int ZEMGetFlySpeedMode() { return flySpeed; }
void ZEMSetFlySpeedMode(int mode) { flySpeed = mode; }
