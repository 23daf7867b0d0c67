/*
 * Defines the identifier of the ZEMIWorkbenchTransition interface and implements its class data.
 */
#include "ZEMIWorkbenchTransition.h"

ZEMDefineIID(ZEMIWorkbenchTransition, 0x7b2e4c13, 0x51a3, 0x4e0d, 0x8c, 0x42, 0x19, 0x6e, 0xa7, 0x03, 0xd5, 0x2e);
ZEMImplementInterface(ZEMIWorkbenchTransition, "ApplicationFrame");
