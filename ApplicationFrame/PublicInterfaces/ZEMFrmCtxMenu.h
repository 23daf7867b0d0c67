#pragma once
#include "ZEMApplicationFrameExport.h"

// 1 while a contextual menu is being built; header lookups and workshops
// load no workbench meanwhile.
extern ExportedByZEMApplicationFrame unsigned char ZEMFrmCtxMenu;
