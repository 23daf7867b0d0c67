/*
 * Expands the header-family macros, pointer form included, for ZEMPDMCmdHeader over
 * ZEMCommandHeader.
 */
#include "ZEMPDMCmdHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMPDMCmdHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMPDMCmdHeader, ZEMCommandHeader)
