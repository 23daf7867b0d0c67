/*
 * Defines the identifier used to query ZEMIAfrCmdPaletteOptions, and the interface's metadata.
 */
#include "ZEMIAfrCmdPaletteOptions.h"

// {A7CCE29F-47A1-11D6-BE6D-0002B349A137}
ZEMDefineIID(ZEMIAfrCmdPaletteOptions, 0xa7cce29f, 0x47a1, 0x11d6, 0xbe, 0x6d, 0x00, 0x02, 0xb3, 0x49, 0xa1, 0x37);
ZEMImplementInterface(ZEMIAfrCmdPaletteOptions, "ApplicationFrame");
