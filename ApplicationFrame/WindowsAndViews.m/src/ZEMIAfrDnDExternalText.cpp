/*
 * Gives the ZEMIAfrDnDExternalText interface its identifier and implements it under the name
 * ApplicationFrame.
 */
#include "ZEMIAfrDnDExternalText.h"

// {2418FFF3-A07A-4FB4-865C-54495EC980F4}
ZEMDefineIID(ZEMIAfrDnDExternalText, 0x2418FFF3, 0xA07A, 0x4FB4, 0x86, 0x5C, 0x54, 0x49, 0x5E, 0xC9, 0x80, 0xF4);
ZEMImplementInterface(ZEMIAfrDnDExternalText, "ApplicationFrame");
