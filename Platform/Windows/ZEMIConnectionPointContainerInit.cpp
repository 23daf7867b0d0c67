/*
 * Defines the interface's identifier and registers its implementation under the "ObjectModeler"
 * name.
 */
#include "ZEMIConnectionPointContainerInit.h"

ZEMDefineIID(ZEMIConnectionPointContainerInit, 0x3FE589A8, 0x3EBD, 0x11D3, 0xB8, 0x02, 0x00, 0x08, 0xC7, 0x0F, 0xC8,
             0x70);
ZEMImplementInterface(ZEMIConnectionPointContainerInit, "ObjectModeler");
