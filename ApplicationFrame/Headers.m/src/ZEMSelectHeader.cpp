/*
 * Implements a header family over the command header through macros alone.
 */
#include "ZEMSelectHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMSelectHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMSelectHeader, ZEMCommandHeader)
