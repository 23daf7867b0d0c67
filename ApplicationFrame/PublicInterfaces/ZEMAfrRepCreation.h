#pragma once
#include "ZEMApplicationFrameExport.h"

// The frame-wide switch of the creation of representations: while it is off
// no menu or toolbar representation is made and palettes build nothing. On
// at start.
ExportedByZEMApplicationFrame void ZEMAfrRepCreation(unsigned char on);
// Switches it on again.
ExportedByZEMApplicationFrame void ZEMAfrForceRepCreation();
// Non-zero while it is on.
ExportedByZEMApplicationFrame unsigned char ZEMAfrIsRepCreationOn();
