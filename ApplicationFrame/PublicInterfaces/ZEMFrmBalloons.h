#pragma once
#include "ZEMApplicationFrameExport.h"

// The process-wide tool-tips switch: non-zero (the default) lets toolbar
// buttons and icon boxes show their short help.
extern ExportedByZEMApplicationFrame int ZEMFrmBalloons;
