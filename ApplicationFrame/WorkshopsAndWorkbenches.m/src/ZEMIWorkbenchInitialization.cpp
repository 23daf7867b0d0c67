/*
 * Defines the identifier of the ZEMIWorkbenchInitialization interface and implements its class
 * data.
 */
#include "ZEMIWorkbenchInitialization.h"

ZEMDefineIID(ZEMIWorkbenchInitialization, 0x2e7c9b31, 0x8d04, 0x4a6f, 0xb2, 0x5c, 0x13, 0x9e, 0x60, 0xd7, 0x21, 0x8a);
ZEMImplementInterface(ZEMIWorkbenchInitialization, "ApplicationFrame");
