/*
 * Traces a fault and answers E_FAIL; null is printed as "fault".
 */
#include "ZEMFrmCameraFault.h"

#include "ZEMTrace.h"

HRESULT ZEMFrmCameraFault(const char* what) {
  ZEMTrace("AfrWarning").Trace("Camera stream: %s\n", what ? what : "fault");
  return E_FAIL;
}
