/*
 * Gives a command a representation in menus only: the menu function creates a ZEMWorkbenchRep,
 * while the toolbar and contextual menu functions return null and so have nothing to destroy.
 */
#include "ZEMWorkbenchHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdStarter.h"
#include "ZEMWorkbenchRep.h"

ZEMAfrImplementHeaderClass(ZEMWorkbenchHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMWorkbenchHeader, ZEMCommandHeader, "ZEMWorkbenchHeader")

ZEMWorkbenchHeader::ZEMWorkbenchHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMWorkbenchHeader::ZEMWorkbenchHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMCmdRep* ZEMWorkbenchHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  // Null is a possible result here, so a caller must be ready for no representation.
  if (!starter) return nullptr;
  return new ZEMWorkbenchRep(starter, parent, this);
}

ZEMCmdRep* ZEMWorkbenchHeader::CreateToolbarRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMWorkbenchHeader::DestroyToolbarRep(ZEMCmdStarter*) {}

ZEMCmdRep* ZEMWorkbenchHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMWorkbenchHeader::DestroyCtxMenuRep(ZEMCmdStarter*) {}
