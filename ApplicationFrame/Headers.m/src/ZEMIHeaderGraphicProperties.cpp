/*
 * Defines the identifier and the interface implementation entry for ZEMIHeaderGraphicProperties.
 */
#include "ZEMIHeaderGraphicProperties.h"

// {8BB59F38-31D9-0000-0280-030D3C000000}
ZEMDefineIID(ZEMIHeaderGraphicProperties, 0x8BB59F38, 0x31D9, 0x0000, 0x02, 0x80, 0x03, 0x0D, 0x3C, 0x00, 0x00, 0x00);
ZEMImplementInterface(ZEMIHeaderGraphicProperties, "ApplicationFrame");
