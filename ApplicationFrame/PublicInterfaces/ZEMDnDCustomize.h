#pragma once
#include "ZEMApplicationFrameExport.h"

// The customise dialog. While it exists the process-wide marks below are
// set: user changes of texts go to the settings, presses start nothing, and
// header lookups never load workbenches.
class ZEMDnDCustomize;

// 1 while a customise dialog exists.
extern ExportedByZEMApplicationFrame int ZEMCustomizeMode;
// The dialog that exists, else null.
extern ExportedByZEMApplicationFrame ZEMDnDCustomize* ZEMCurrentCustomizeDialog;
// 1 while a dialog exists; a header lookup that misses then loads nothing.
extern ExportedByZEMApplicationFrame unsigned char ZEMCustomizeDialogExists;
