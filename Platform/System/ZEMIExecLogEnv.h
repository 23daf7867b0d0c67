#pragma once
#include "ZEMSystemExport.h"

// Whether the session's operations are journalled (off when the process
// starts): while it is on, operations go through their automation
// interfaces so that the journal records them.
class ExportedByZEMSystem ZEMIExecLogEnv {
public:
  static bool IsLogActive();
  static void SetLogActive(bool active);
};
