#pragma once
#include "ZEMSystemExport.h"

// The administrator's policies, by number. This machine has no policy
// store: every policy answers 0 unless a test (or a host) set it.
class ExportedByZEMSystem ZEMGroupPolicy {
public:
  static int Get(int policy);
  static void Set(int policy, int value);
  // Every policy back to 0.
  static void ResetForTests();
};
