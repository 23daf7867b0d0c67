/*
 * Gives ZEMI3DCamera its interface identifier and implements it on top of ZEMICamera.
 */
#include "ZEMI3DCamera.h"
#include "ZEMICamera.h"

ZEMDefineIID(ZEMI3DCamera, 0x5c3a9e10, 0x7b21, 0x4d0e, 0x8a, 0x6f, 0x13, 0x52, 0xc0, 0x9d, 0x40, 0x03);
ZEMImplementInterfaceOn(ZEMI3DCamera, ZEMICamera, ApplicationFrame);
