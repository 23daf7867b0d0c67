/*
 * Defines one global byte flag, ZEMFrmCtxMenu, which starts at 0.
 */
#include "ZEMFrmCtxMenu.h"

unsigned char ZEMFrmCtxMenu = 0;
