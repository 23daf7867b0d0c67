/*
 * Gives a command header a representation in toolbars only: the toolbar request builds a
 * ZEMWorkbenchTlbRep tied to the starter, the parent and this header, while the menu and
 * contextual menu requests yield null.
 */
#include "ZEMWorkbenchTlbHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdStarter.h"
#include "ZEMWorkbenchTlbRep.h"

ZEMAfrImplementHeaderClass(ZEMWorkbenchTlbHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMWorkbenchTlbHeader, ZEMCommandHeader, "ZEMWorkbenchTlbHeader")

ZEMWorkbenchTlbHeader::ZEMWorkbenchTlbHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMWorkbenchTlbHeader::ZEMWorkbenchTlbHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMCmdRep* ZEMWorkbenchTlbHeader::CreateMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
// Nothing to undo, since CreateMenuRep makes nothing; the same holds for the contextual menu pair
// below.
void ZEMWorkbenchTlbHeader::DestroyMenuRep(ZEMCmdStarter*) {}

ZEMCmdRep* ZEMWorkbenchTlbHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  return new ZEMWorkbenchTlbRep(starter, parent, this);
}

ZEMCmdRep* ZEMWorkbenchTlbHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMWorkbenchTlbHeader::DestroyCtxMenuRep(ZEMCmdStarter*) {}
