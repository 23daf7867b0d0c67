#include "ZEMVisuPerfoLODToolHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdStarter.h"
#include "ZEMVisuPerfoLODToolRep.h"

ZEMAfrImplementHeaderClass(ZEMVisuPerfoLODToolHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMVisuPerfoLODToolHeader, ZEMCommandHeader, "ZEMVisuPerfoToolHeader")

ZEMVisuPerfoLODToolHeader::ZEMVisuPerfoLODToolHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMVisuPerfoLODToolHeader::ZEMVisuPerfoLODToolHeader(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {}

ZEMCmdRep* ZEMVisuPerfoLODToolHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  ZEMCmdRep* rep = new ZEMVisuPerfoLODToolRep(starter, parent);
  starter->SetRep(rep);
  return rep;
}

void ZEMVisuPerfoLODToolHeader::DestroyToolbarRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  if (ZEMCmdRep* rep = starter->GetRep()) {
    rep->RequestDelayedDestruction();
    starter->SetRep(nullptr);
  }
}
