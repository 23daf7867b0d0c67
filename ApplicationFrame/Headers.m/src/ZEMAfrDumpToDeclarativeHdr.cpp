/*
 * Defines a command header whose behaviour comes entirely from its base and the shared family
 * macros.
 */
#include "ZEMAfrDumpToDeclarativeHdr.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderFamily(ZEMAfrDumpToDeclarativeHdr, ZEMCommandHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMAfrDumpToDeclarativeHdr, ZEMCommandHeader)
