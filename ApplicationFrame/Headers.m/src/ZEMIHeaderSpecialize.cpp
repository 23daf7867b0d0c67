/*
 * Defines the identifier and the interface implementation entry for ZEMIHeaderSpecialize.
 */
#include "ZEMIHeaderSpecialize.h"

// {8A420329-3EF9-0000-0280-020C2E000000}
ZEMDefineIID(ZEMIHeaderSpecialize, 0x8A420329, 0x3EF9, 0x0000, 0x02, 0x80, 0x02, 0x0C, 0x2E, 0x00, 0x00, 0x00);
ZEMImplementInterface(ZEMIHeaderSpecialize, "ApplicationFrame");
