/*
 * Defines the identifier and the metadata of the ZEMI3DCompassVisibility interface.
 */
#include "ZEMI3DCompassVisibility.h"

ZEMDefineIID(ZEMI3DCompassVisibility, 0xffb4c831, 0xc9ff, 0xed47, 0x5a, 0x40, 0x0c, 0x10, 0x05, 0x0e, 0xb1, 0xc8);
ZEMImplementInterface(ZEMI3DCompassVisibility, "ApplicationFrame");
