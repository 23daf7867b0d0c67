#pragma once
#include "ZEMApplicationFrameExport.h"

// Builds the global workshop's menu bar (START, FILE, EDIT, VIEW, INSERT,
// TOOLS, WINDOW, HELP) and its chain of toolbars, in code, and gives them to
// the global workshop: the menu bar as its menu, the toolbars as its
// children. Nothing with a start mode other than 0; without a global
// workshop what was built is released. The frame letter calls it once,
// after the frame's headers exist.
ExportedByZEMApplicationFrame void ZEMAfrBuildGlobalAccessTree();
