/*
 * Gives a command header a separate class and resource file, with initial state 1 and no behaviour
 * added to the base.
 */
#include "ZEMWorkbenchTlbHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMWorkbenchTlbHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMWorkbenchTlbHeader, ZEMCommandHeader, "ZEMWorkbenchTlbHeader")

ZEMWorkbenchTlbHeader::ZEMWorkbenchTlbHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMWorkbenchTlbHeader::ZEMWorkbenchTlbHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}
