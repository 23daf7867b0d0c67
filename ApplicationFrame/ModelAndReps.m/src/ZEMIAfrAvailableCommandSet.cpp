/*
 * Defines the identifier of the interface and registers it for ApplicationFrame.
 */
#include "ZEMIAfrAvailableCommandSet.h"

ZEMDefineIID(ZEMIAfrAvailableCommandSet, 0x3b9d7e12, 0x61a4, 0x4f0c, 0x8d, 0x5e, 0x27, 0xc1, 0x90, 0x6a, 0x4e, 0x32);
ZEMImplementInterface(ZEMIAfrAvailableCommandSet, "ApplicationFrame");
