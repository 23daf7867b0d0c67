#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMUnicodeString.h"

// The message of key in the message catalogue catalog, built without
// parameters; empty when the catalogue does not load or the key is missing.
ExportedByZEMApplicationFrame ZEMUnicodeString ZEMAfrGetCatalogMsg(const char* catalog, const char* key);
