#pragma once
#include "ZEMApplicationFrameExport.h"

// The render style and the user's own view mode of the current window's
// document type, kept in the settings "FrameGeneral" under
// "RenderingStyle.<type>" and "CustomerViewMode.<type>" (customer not 0);
// the type is the class name of the document of the window's editor,
// "Default" without one.
// 0 without a current window or viewer, or when nothing is stored.
ExportedByZEMApplicationFrame int ReadViewModeFromSettings(int customer);
// Written and saved at once; nothing without a current window or viewer.
ExportedByZEMApplicationFrame void WriteViewModeToSettings(int mode, int customer);
