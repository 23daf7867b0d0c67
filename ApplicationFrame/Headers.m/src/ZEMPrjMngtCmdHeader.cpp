/*
 * Expands the header-family macros, pointer form included, for ZEMPrjMngtCmdHeader over
 * ZEMCommandHeader.
 */
#include "ZEMPrjMngtCmdHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMPrjMngtCmdHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMPrjMngtCmdHeader, ZEMCommandHeader)
