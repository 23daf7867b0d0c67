#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdAccess.h"
#include "ZEMList.h"
#include "ZEMString.h"

using ZEMListPtrZEMCmdAccess = ZEMListPtrT<ZEMCmdAccess>;

// What the objects being edited in place work in. Both answer a new list,
// the caller's, or null without the editing context or without an open
// editor.

// For each open editor whose UI-active path holds an object that can be
// edited in place, the current workbench of that object's workshop (the
// workshop's own name when it has none).
ExportedByZEMApplicationFrame ZEMListValZEMString* ZEMGetActiveWorkbenches();

// The current workshop first, then the workshops of every object of the
// open editors' UI-active paths that can be edited in place, each once
// (the workshops are not held).
ExportedByZEMApplicationFrame ZEMListPtrZEMCmdAccess* ZEMGetActiveWorkshops();
