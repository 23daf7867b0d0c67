#pragma once
#include "ZEMInterfacesExport.h"

// The scripting module's security switch: 1 while scripts run under the
// administrator's restrictions. No scripting module runs here: it answers 0
// unless a test or a host set it.
ExportedByZEMInterfaces int ZEMScriptSecurityActivated();
ExportedByZEMInterfaces void ZEMSetScriptSecurityActivated(int on);
