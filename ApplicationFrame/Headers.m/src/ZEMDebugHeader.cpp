/*
 * Defines a command header entirely through the shared family macros.
 */
#include "ZEMDebugHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMDebugHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMDebugHeader, ZEMCommandHeader)
