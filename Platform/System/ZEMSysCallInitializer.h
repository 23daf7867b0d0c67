#pragma once
#include "ZEMIID.h"
#include "ZEMSystemExport.h"

// Calls Init on an object of every type that implements the initializer
// interface iid (ZEMIInitialize), in the dictionary's order, each object
// released at once. Answers how many were called; an iid of another
// interface calls none.
ExportedByZEMSystem int ZEMSysCallInitializer(const IID& iid);
