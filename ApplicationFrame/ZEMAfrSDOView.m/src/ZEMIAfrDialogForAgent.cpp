/*
 * Defines the interface's identifier and declares it an extension of ZEMIAfrDialog.
 */
#include "ZEMIAfrDialogForAgent.h"

ZEMDefineIID(ZEMIAfrDialogForAgent, 0x5d0f3a22, 0x7c44, 0x4b8e, 0x9a, 0x61, 0x2e, 0x83, 0x14, 0xc7, 0x55, 0x02);
ZEMImplementInterfaceOn(ZEMIAfrDialogForAgent, ZEMIAfrDialog, "ApplicationFrame");
