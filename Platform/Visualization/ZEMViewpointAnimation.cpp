/*
 * Stores two independent process-wide modes, both 0 at start; setting one leaves the other as it
 * was.
 */
#include "ZEMViewpointAnimation.h"

namespace {
int viewpointAnimation = 0;
int animationMode = 0;
}  // namespace

int ZEMGetViewpointAnimationMode() { return viewpointAnimation; }

void ZEMSetViewpointAnimationMode(int mode) { viewpointAnimation = mode; }

void ZEMVisu3DViewpointAnimation::SetAnimationMode(int mode) { animationMode = mode; }

int ZEMVisu3DViewpointAnimation::GetAnimationMode() { return animationMode; }
