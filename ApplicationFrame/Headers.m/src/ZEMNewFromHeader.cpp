/*
 * Expands the header-family macros, pointer form included, for ZEMNewFromHeader over
 * ZEMCommandHeader.
 */
#include "ZEMNewFromHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMNewFromHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMNewFromHeader, ZEMCommandHeader)
