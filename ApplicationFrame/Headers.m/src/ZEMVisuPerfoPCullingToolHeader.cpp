#include "ZEMVisuPerfoPCullingToolHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMCmdStarter.h"
#include "ZEMVisuPerfoPCullingToolRep.h"

ZEMAfrImplementHeaderClass(ZEMVisuPerfoPCullingToolHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMVisuPerfoPCullingToolHeader, ZEMCommandHeader, "ZEMVisuPerfoToolHeader")

ZEMVisuPerfoPCullingToolHeader::ZEMVisuPerfoPCullingToolHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMVisuPerfoPCullingToolHeader::ZEMVisuPerfoPCullingToolHeader(const ZEMString& identifier, ZEMFrmState state)
    : ZEMCommandHeader(identifier, state) {}

ZEMCmdRep* ZEMVisuPerfoPCullingToolHeader::CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter) return nullptr;
  ZEMCmdRep* rep = new ZEMVisuPerfoPCullingToolRep(starter, parent);
  starter->SetRep(rep);
  return rep;
}

void ZEMVisuPerfoPCullingToolHeader::DestroyToolbarRep(ZEMCmdStarter* starter) {
  if (!starter) return;
  if (ZEMCmdRep* rep = starter->GetRep()) {
    rep->RequestDelayedDestruction();
    starter->SetRep(nullptr);
  }
}
