#pragma once
#include "ZEMInterfacesExport.h"

// The platform's macro integration. Whether it runs out of process (its
// engine then reaches the application without an automation object of
// this process); in process unless a test or a host says otherwise.
class ExportedByZEMInterfaces VBAScriptInfra {
public:
  static int Is_BW_VBAIntegration_OutProcess();
  static void Set_BW_VBAIntegration_OutProcess(int on);

private:
  VBAScriptInfra() = default;
};

// The name of the type library of the application's automation interfaces.
extern ExportedByZEMInterfaces const char16_t g_ZEMIAAppTypeLibName[];
