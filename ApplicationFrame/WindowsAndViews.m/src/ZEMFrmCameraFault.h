#pragma once
#include "ZEMResult.h"

// Tells, on the "AfrWarning" trace channel, a fault found in stored camera
// bytes; answers E_FAIL.
HRESULT ZEMFrmCameraFault(const char* what);
