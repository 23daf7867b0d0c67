#pragma once
#include "ZEMApplicationFrameExport.h"

// Makes the frame's own command headers in the current header list (the
// frame's global list at start-up, which owns them from then on): the
// commands of the global menus and toolbars, the selection and trap modes,
// the 3D input device commands, the developer commands. With a start mode
// other than 0 only the seven start-up headers are made. The frame letter
// calls it once, from its constructor.
ExportedByZEMApplicationFrame void ZEMAfrCreateGlobalHeaders();
