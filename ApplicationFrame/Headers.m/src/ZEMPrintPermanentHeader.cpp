/*
 * Expands the header-family macros, pointer form included, for ZEMPrintPermanentHeader over
 * ZEMCommandHeader.
 */
#include "ZEMPrintPermanentHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMPrintPermanentHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMPrintPermanentHeader, ZEMCommandHeader)
