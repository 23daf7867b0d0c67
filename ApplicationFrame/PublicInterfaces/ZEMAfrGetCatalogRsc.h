#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"

// The value of key in the resource catalogue catalog; empty when the
// catalogue does not load or the key is missing.
ExportedByZEMApplicationFrame ZEMString ZEMAfrGetCatalogRsc(const char* catalog, const char* key);
