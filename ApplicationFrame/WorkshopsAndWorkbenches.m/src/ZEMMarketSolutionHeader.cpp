/*
 * Puts the list of markets and their workbenches into a menu and takes it out again. Creation and
 * removal both go through the starter, which holds the representation in between. Toolbars and
 * contextual menus get no representation.
 */
#include "ZEMMarketSolutionHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCheck.h"
#include "ZEMCmdStarter.h"
#include "ZEMMarketSolutionRep.h"
#include "ZEMWorkbench.h"

ZEMAfrImplementHeaderClass(ZEMMarketSolutionHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMMarketSolutionHeader, ZEMCommandHeader, "ZEMMarketSolutionHeader")

ZEMMarketSolutionHeader::ZEMMarketSolutionHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMMarketSolutionHeader::ZEMMarketSolutionHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMCmdRep* ZEMMarketSolutionHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  // Both tables are tested before anything is allocated, because the representation builds its
  // submenus from them in its constructor.
  if (!starter || !ZEMWorkbench::GetMarketList() || !ZEMWorkbench::GetMarketAndWorkbenches()) return nullptr;
  return new ZEMMarketSolutionRep(starter, parent, this);
}

void ZEMMarketSolutionHeader::DestroyMenuRep(ZEMCmdStarter* item) {
  ZEMCheckReturnVoid(item);
  ZEMCmdRep* rep = item->GetRep();
  if (!rep) return;
  // The starter lets go first, so it does not point at a representation that is being taken down.
  item->SetRep(nullptr);
  if (auto* markets = dynamic_cast<ZEMMarketSolutionRep*>(rep)) {
    // The widgets are removed now, while the representation itself is destroyed later.
    markets->Unmake();
    markets->RequestDelayedDestruction();
  } else {
    ZEMCommandDeletion(rep);
  }
}

ZEMCmdRep* ZEMMarketSolutionHeader::CreateToolbarRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMMarketSolutionHeader::DestroyToolbarRep(ZEMCmdStarter*) {}
ZEMCmdRep* ZEMMarketSolutionHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
void ZEMMarketSolutionHeader::DestroyCtxMenuRep(ZEMCmdStarter*) {}
