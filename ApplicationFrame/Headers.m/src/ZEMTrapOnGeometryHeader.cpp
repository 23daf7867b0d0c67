/*
 * Implements a check header that names "ZEMTrapSelectionHeader" as its resource file, not its own
 * class, so that file must hold its resources.
 */
#include "ZEMTrapOnGeometryHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMTrapOnGeometryHeader, ZEMCheckHeader)
ZEMAfrImplementHeaderResourceFile(ZEMTrapOnGeometryHeader, ZEMCheckHeader, "ZEMTrapSelectionHeader")

ZEMTrapOnGeometryHeader::ZEMTrapOnGeometryHeader(ZEMCommandHeader* source) : ZEMCheckHeader(source) {}

ZEMTrapOnGeometryHeader::ZEMTrapOnGeometryHeader(const ZEMString& identifier) : ZEMCheckHeader(identifier, ZEMString("")) {}
