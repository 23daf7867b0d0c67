/*
 * Defines the identifier of the ZEMIWorkbenchExit interface and implements its class data.
 */
#include "ZEMIWorkbenchExit.h"

// {0D9AF350-A8BC-11D4-9F1A-00D0B751234A}
ZEMDefineIID(ZEMIWorkbenchExit, 0x0D9AF350, 0xA8BC, 0x11D4, 0x9F, 0x1A, 0x00, 0xD0, 0xB7, 0x51, 0x23, 0x4A);
ZEMImplementInterface(ZEMIWorkbenchExit, "ApplicationFrame");
