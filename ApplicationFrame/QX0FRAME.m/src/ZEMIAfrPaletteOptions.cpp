/*
 * Defines the identifier used to query ZEMIAfrPaletteOptions, and the interface's metadata.
 */
#include "ZEMIAfrPaletteOptions.h"

// {BC7F0BAE-4AE9-491A-A521-D356968D9B3B}
ZEMDefineIID(ZEMIAfrPaletteOptions, 0xbc7f0bae, 0x4ae9, 0x491a, 0xa5, 0x21, 0xd3, 0x56, 0x96, 0x8d, 0x9b, 0x3b);
ZEMImplementInterface(ZEMIAfrPaletteOptions, "ApplicationFrame");
