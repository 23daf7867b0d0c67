/*
 * Gives a command header a toolbar representation of its own type, ZEMVisuPerfoLODToolRep.
 * Creation and destruction go through a pair of shared helpers in place of the base header's
 * methods.
 */
#include "ZEMVisuPerfoLODToolHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMAfrOwnToolbarRep.h"
#include "ZEMVisuPerfoLODToolRep.h"

ZEMAfrImplementHeaderClass(ZEMVisuPerfoLODToolHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMVisuPerfoLODToolHeader, ZEMCommandHeader, "ZEMVisuPerfoToolHeader")

ZEMVisuPerfoLODToolHeader::ZEMVisuPerfoLODToolHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMVisuPerfoLODToolHeader::ZEMVisuPerfoLODToolHeader(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {}

ZEMCmdRep* ZEMVisuPerfoLODToolHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  return ZEMAfrCreateOwnToolbarRep<ZEMVisuPerfoLODToolRep>(starter, parent);
}

// Has to stay paired with the creating helper above; changing one side means changing the other.
void ZEMVisuPerfoLODToolHeader::DestroyToolbarRep(ZEMCmdStarter* starter) { ZEMAfrDestroyOwnToolbarRep(starter); }
