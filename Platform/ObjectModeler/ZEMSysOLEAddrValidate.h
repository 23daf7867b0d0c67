#pragma once
#include "ZEMObjectModelerExport.h"

// Declares the address of a storage valid for storage names (end 0), or
// ends that declaration (end 1). Declarations nest: each 0 needs its 1.
// Answers 0, -1 for a null address or an end without declaration.
ExportedByZEMObjectModeler int ZEMSysOLEAddrValidate(void* address, int end);
// 1 while address is declared.
ExportedByZEMObjectModeler int ZEMSysOLEAddrIsDeclared(const void* address);
