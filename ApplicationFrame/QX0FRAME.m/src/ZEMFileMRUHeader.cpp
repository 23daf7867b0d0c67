/*
 * A file header that appears in menus only, through a ZEMMRURep; for toolbars and contextual menus
 * it returns no representation.
 */
#include "ZEMFileMRUHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdStarter.h"
#include "ZEMMRURep.h"

ZEMAfrImplementHeaderFamily(ZEMFileMRUHeader, ZEMFileHeader)
ZEMAfrImplementHeaderFamilyPointerForm(ZEMFileMRUHeader, ZEMFileHeader)

ZEMCmdRep* ZEMFileMRUHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  return new ZEMMRURep(starter, parent, this);
}

void ZEMFileMRUHeader::DestroyMenuRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  ZEMCmdRep* rep = starter->GetRep();
  // Unmake has to run while the object still exists, so it comes before the deletion. The cast
  // gives null for a missing or different representation.
  if (auto* mru = dynamic_cast<ZEMMRURep*>(rep)) mru->Unmake();
  if (rep) ZEMCommandDeletion(rep);
  // Keeps the starter from pointing at the deleted representation.
  starter->SetRep(nullptr);
}

ZEMCmdRep* ZEMFileMRUHeader::CreateToolbarRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }

ZEMCmdRep* ZEMFileMRUHeader::CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) { return nullptr; }
