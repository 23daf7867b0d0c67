#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMResult.h"

// Registration of the automation server. This system has no system
// registry: the registration is the settings repository "AutomationServer"
// with the key "ZEMIA.Application" naming the executable (the program of
// the main application's arguments). Both answer E_FAIL when the repository
// cannot be opened or saved.
ExportedByZEMApplicationFrame HRESULT ZEMIARegister(int mode, void* reserved);
ExportedByZEMApplicationFrame HRESULT ZEMIAUnregister();
