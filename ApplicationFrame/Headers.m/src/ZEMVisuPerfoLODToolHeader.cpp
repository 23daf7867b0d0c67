#include "ZEMVisuPerfoLODToolHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMVisuPerfoLODToolHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMVisuPerfoLODToolHeader, ZEMCommandHeader, "ZEMVisuPerfoToolHeader")

ZEMVisuPerfoLODToolHeader::ZEMVisuPerfoLODToolHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMVisuPerfoLODToolHeader::ZEMVisuPerfoLODToolHeader(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {}
