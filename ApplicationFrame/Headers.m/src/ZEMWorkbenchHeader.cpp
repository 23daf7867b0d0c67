/*
 * Implements a command header with its own class and resource file; it starts in state 1 and
 * leaves its behaviour to the base.
 */
#include "ZEMWorkbenchHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMWorkbenchHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMWorkbenchHeader, ZEMCommandHeader, "ZEMWorkbenchHeader")

ZEMWorkbenchHeader::ZEMWorkbenchHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMWorkbenchHeader::ZEMWorkbenchHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}
