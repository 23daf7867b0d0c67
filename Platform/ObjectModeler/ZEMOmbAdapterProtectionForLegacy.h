#pragma once
#include "ZEMObjectModelerExport.h"

// Addresses by which the modeler recognises legacy stream implementations.
class ExportedByZEMObjectModeler ZEMOmbAdapterProtectionForLegacy {
public:
  static void* GetOmbProtectionAdressForZEMIStream2();
};
