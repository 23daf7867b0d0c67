/*
 * Counts the living primitives: the constructor adds one and the destructor takes one off.
 */
#include "ZEMGraphicPrimitive.h"

ZEMImplementClass(ZEMGraphicPrimitive, Component, ZEMBaseUnknown, Visualization);

namespace {
int liveCount = 0;
}

ZEMGraphicPrimitive::ZEMGraphicPrimitive() { ++liveCount; }

ZEMGraphicPrimitive::~ZEMGraphicPrimitive() { --liveCount; }

int ZEMGraphicPrimitive::GetLiveCount() { return liveCount; }
