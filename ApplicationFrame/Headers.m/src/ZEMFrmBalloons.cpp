/*
 * Defines one global int, ZEMFrmBalloons, which starts at 1.
 */
#include "ZEMFrmBalloons.h"

int ZEMFrmBalloons = 1;
