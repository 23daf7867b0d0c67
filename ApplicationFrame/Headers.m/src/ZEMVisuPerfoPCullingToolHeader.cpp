#include "ZEMVisuPerfoPCullingToolHeader.h"

#include "ZEMAfrHeaderFamily.h"

ZEMAfrImplementHeaderClass(ZEMVisuPerfoPCullingToolHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMVisuPerfoPCullingToolHeader, ZEMCommandHeader, "ZEMVisuPerfoToolHeader")

ZEMVisuPerfoPCullingToolHeader::ZEMVisuPerfoPCullingToolHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMVisuPerfoPCullingToolHeader::ZEMVisuPerfoPCullingToolHeader(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {}
