#pragma once
#include "ZEMCommandExport.h"

class ZEMBaseUnknown;

// Releases objects (typically notifications) at the end of the current
// interaction, that is the end of the current turn of the event loop.
class ExportedByZEMCommand ZEMCleaner {
public:
  // Takes over the caller's reference of object; null is ignored.
  static void DeleteOnTransactionEnd(ZEMBaseUnknown* object);
};
