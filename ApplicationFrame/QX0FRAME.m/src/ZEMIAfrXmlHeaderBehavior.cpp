/*
 * Defines the identifier used to query ZEMIAfrXmlHeaderBehavior, and the interface's metadata.
 */
#include "ZEMIAfrXmlHeaderBehavior.h"

// {8CFBB0A1-7924-0000-0280-020F32000000}
ZEMDefineIID(ZEMIAfrXmlHeaderBehavior, 0x8CFBB0A1, 0x7924, 0x0000, 0x02, 0x80, 0x02, 0x0F, 0x32, 0x00, 0x00, 0x00);
ZEMImplementInterface(ZEMIAfrXmlHeaderBehavior, "ApplicationFrame");
