/*
 * Shows a command header in toolbars as a ZEMVisuPerfoPCullingToolRep, made and destroyed by the
 * shared helpers and not by the base header. The constructor leaves the initial state to the
 * caller.
 */
#include "ZEMVisuPerfoPCullingToolHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrOwnToolbarRep.h"
#include "ZEMVisuPerfoPCullingToolRep.h"

ZEMAfrImplementHeaderClass(ZEMVisuPerfoPCullingToolHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMVisuPerfoPCullingToolHeader, ZEMCommandHeader, "ZEMVisuPerfoToolHeader")

ZEMVisuPerfoPCullingToolHeader::ZEMVisuPerfoPCullingToolHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMVisuPerfoPCullingToolHeader::ZEMVisuPerfoPCullingToolHeader(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {}

ZEMCmdRep* ZEMVisuPerfoPCullingToolHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  return ZEMAfrCreateOwnToolbarRep<ZEMVisuPerfoPCullingToolRep>(starter, parent);
}

// The counterpart of the helper used in CreateToolbarRep; the two must be changed together.
void ZEMVisuPerfoPCullingToolHeader::DestroyToolbarRep(ZEMCmdStarter* starter) { ZEMAfrDestroyOwnToolbarRep(starter); }
