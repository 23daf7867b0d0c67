/*
 * Defines the identifier of the ZEMIAfrActivateWorkbench interface and implements its class data.
 */
#include "ZEMIAfrActivateWorkbench.h"

ZEMDefineIID(ZEMIAfrActivateWorkbench, 0xA6AD7D02, 0x26AF, 0x0000, 0x02, 0x80, 0x03, 0x11, 0x5A, 0x00, 0x00, 0x00);
ZEMImplementInterface(ZEMIAfrActivateWorkbench, "ApplicationFrame");
