/*
 * Supplies the representation of the workbench button for toolbars, and for them alone: menus and
 * contextual menus get null. The button itself is built and refreshed by ZEMWorkButtonRep.
 */
#include "ZEMWorkButtonHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdStarter.h"
#include "ZEMWorkButtonRep.h"

ZEMAfrImplementHeaderClass(ZEMWorkButtonHeader, ZEMFileHeader)
ZEMAfrImplementHeaderResourceFile(ZEMWorkButtonHeader, ZEMFileHeader, "ZEMWorkButtonHeader")

ZEMWorkButtonHeader::ZEMWorkButtonHeader(ZEMCommandHeader* source) : ZEMFileHeader(source) {}

ZEMWorkButtonHeader::ZEMWorkButtonHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className)
    : ZEMFileHeader(identifier, library, className, nullptr, 1) {}

ZEMCmdRep* ZEMWorkButtonHeader::CreateMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMWorkButtonHeader::DestroyMenuRep(ZEMCmdStarter*) {}

ZEMCmdRep* ZEMWorkButtonHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  // A starter is required because the representation takes the button's name from it.
  if (!starter) return nullptr;
  auto* rep = new ZEMWorkButtonRep(starter, parent, this);
  // Drag and drop is set up after construction, once the representation has made its button.
  SetDragDropModeForCommand(parent, rep);
  return rep;
}

ZEMCmdRep* ZEMWorkButtonHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMWorkButtonHeader::DestroyCtxMenuRep(ZEMCmdStarter*) {}
