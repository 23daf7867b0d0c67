#pragma once
#include "ZEMObjectModelerExport.h"

// Non-zero when className is a document class of the object modeler's type
// catalogue (a registered class that is a kind of ZEMDocument); 0 for any
// other name, an unknown one or null.
ExportedByZEMObjectModeler int IsCatalogType(const char* className);
