#pragma once
#include "ZEMString.h"
#include "ZEMSystemExport.h"

// The installation's variable store: the value of the variable name (a
// path such as "Software\\...\\location"), empty when the store or the
// name is missing. The store is the read-only resource catalogue
// "ZEMVariables.ZEMRsc" of the installation's resources (the folders of
// ZEM_RESOURCE_PATH first), read at each call.
ExportedByZEMSystem ZEMString BWGetEnv(const char* name);
