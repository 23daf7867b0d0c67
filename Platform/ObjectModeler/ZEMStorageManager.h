#pragma once
#include "ZEMObjectModelerExport.h"

// How documents are loaded: 0 normally, 1 for a document that a container
// loads.
class ExportedByZEMObjectModeler ZEMStorageManager {
public:
  static int GetLoadMode();
  static void SetLoadMode(int mode);
};
