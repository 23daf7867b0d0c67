/*
 * Defines the identifier of ZEMIMultiWorkshopWorkbench and implements it on top of ZEMIWorkbench.
 */
#include "ZEMIMultiWorkshopWorkbench.h"
#include "ZEMIWorkbench.h"

ZEMDefineIID(ZEMIMultiWorkshopWorkbench, 0x7b2e4c10, 0x51a3, 0x4e0d, 0x8c, 0x42, 0x19, 0x6e, 0xa7, 0x03, 0xd5, 0x2b);
ZEMImplementInterfaceOn(ZEMIMultiWorkshopWorkbench, ZEMIWorkbench, "ApplicationFrame");
