#include "ZEMMarketSolutionHeader.h"

#include "ZEMAfrHeaderFamily.h"
#include "ZEMMarketSolutionRep.h"
#include "ZEMWorkbench.h"

ZEMAfrImplementHeaderClass(ZEMMarketSolutionHeader, ZEMCommandHeader)
ZEMAfrImplementHeaderResourceFile(ZEMMarketSolutionHeader, ZEMCommandHeader, "ZEMMarketSolutionHeader")

ZEMMarketSolutionHeader::ZEMMarketSolutionHeader(ZEMCommandHeader* source) : ZEMCommandHeader(source) {}

ZEMMarketSolutionHeader::ZEMMarketSolutionHeader(const ZEMString& identifier) : ZEMCommandHeader(identifier, 1) {}

ZEMCmdRep* ZEMMarketSolutionHeader::CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) {
  if (!starter || !ZEMWorkbench::GetMarketList() || !ZEMWorkbench::GetMarketAndWorkbenches()) return nullptr;
  return new ZEMMarketSolutionRep(starter, parent, this);
}
