#pragma once
#include "ZEMInterfacesExport.h"

// The VBA engine's presence. No VBA engine exists on this machine:
// IsVBAEnabled answers 0 unless a test or a host set it.
class ExportedByZEMInterfaces ZEMVBAApplicationBase {
public:
  static int IsVBAEnabled();
  static void SetVBAEnabled(int on);

private:
  ZEMVBAApplicationBase() = default;
};
