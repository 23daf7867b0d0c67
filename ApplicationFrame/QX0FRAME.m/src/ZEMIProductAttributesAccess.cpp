/*
 * Defines the identifier and the metadata of the ZEMIProductAttributesAccess interface.
 */
#include "ZEMIProductAttributesAccess.h"

ZEMDefineIID(ZEMIProductAttributesAccess, 0xb18e4f4f, 0x7f57, 0xbbf3, 0x24, 0x37, 0x9e, 0x19, 0x70, 0x28, 0xe1, 0xb6);
ZEMImplementInterface(ZEMIProductAttributesAccess, "ApplicationFrame");
