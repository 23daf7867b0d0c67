#pragma once
#include "ZEMSystemExport.h"

// The value of an environment variable, null when it is unset.
ExportedByZEMSystem const char* ZEMGetEnv(const char* name);
// 0 when name is set (its value in *out when out is not null), 1 when unset
// or name is null/empty (*out null).
ExportedByZEMSystem int ZEMGetEnvValue(const char* name, const char** out);
// Non-zero when ZEM_DEVELOPMENT_STAGE is set (read at each call). The
// argument is the caller's level and is not used.
ExportedByZEMSystem int ZEMDevelopmentStage(int level = 0);
