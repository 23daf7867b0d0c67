/*
 * Defines a command header entirely through the shared family macros.
 */
#include "ZEMFileHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMFileHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMFileHeader, ZEMCommandHeader)
