/*
 * Defines the identifier used to query ZEMIPDMInteropToolbar, and the interface's metadata.
 */
#include "ZEMIPDMInteropToolbar.h"

// {3F984E12-2B70-11D6-BEA4-00034735D8A9}
ZEMDefineIID(ZEMIPDMInteropToolbar, 0x3f984e12, 0x2b70, 0x11d6, 0xbe, 0xa4, 0x00, 0x03, 0x47, 0x35, 0xd8, 0xa9);
ZEMImplementInterface(ZEMIPDMInteropToolbar, "ApplicationFrame");
