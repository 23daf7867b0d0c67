/*
 * Defines the ZEMIAfrGeneralWksAddin identifier and implements that interface on top of
 * ZEMIWorkbenchAddin.
 */
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIWorkbenchAddin.h"

ZEMDefineIID(ZEMIAfrGeneralWksAddin, 0x5d21c0a8, 0x1e4b, 0x4c83, 0x9a, 0x6f, 0x02, 0x7e, 0xb4, 0x31, 0xd8, 0x56);
ZEMImplementInterfaceOn(ZEMIAfrGeneralWksAddin, ZEMIWorkbenchAddin, "ApplicationFrame");
