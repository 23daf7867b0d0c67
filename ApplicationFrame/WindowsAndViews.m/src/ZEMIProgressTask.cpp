/*
 * Gives the ZEMIProgressTask interface its identifier and implements it under the name
 * ApplicationFrame.
 */
#include "ZEMIProgressTask.h"

// {DC18EAB8-5186-11D4-8407-006094EB7EE6}
ZEMDefineIID(ZEMIProgressTask, 0xdc18eab8, 0x5186, 0x11d4, 0x84, 0x07, 0x00, 0x60, 0x94, 0xeb, 0x7e, 0xe6);
ZEMImplementInterface(ZEMIProgressTask, "ApplicationFrame");
