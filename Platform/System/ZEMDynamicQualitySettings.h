#pragma once
#include "ZEMString.h"
#include "ZEMSystemExport.h"

// The dynamic quality stored in the settings repository
// "VisualizationRepository": the level of detail under "DynamicLOD" (a
// double, an int is taken too) and the pixel culling under "DynamicCull"
// (an int, a double is truncated). A value that is missing, of another type
// or not a number answers the default (1.0 and 0); a culling beyond the int
// range answers the nearest int.
//
// A setting is locked by the administrator when the 8-bit string under its
// name followed by ".Lock" is "R" or "r"; the lock functions answer that
// text (empty when there is none).
ExportedByZEMSystem extern const char* const ZEMVisualizationRepositoryName;
ExportedByZEMSystem float ZEMGetDynamicLOD();
ExportedByZEMSystem int ZEMGetDynamicCull();
ExportedByZEMSystem ZEMString ZEMGetLockDynamicLOD();
ExportedByZEMSystem ZEMString ZEMGetLockDynamicCull();
// Whether a lock text locks.
ExportedByZEMSystem bool ZEMIsSettingLocked(const ZEMString& lock);
