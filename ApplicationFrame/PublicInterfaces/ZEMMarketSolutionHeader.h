#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The header whose menu shows the markets and their workbenches; state 1.
class ExportedByZEMApplicationFrame ZEMMarketSolutionHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMMarketSolutionHeader(const ZEMString& identifier);
  ~ZEMMarketSolutionHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  // The market submenus, when the catalogue has markets.
  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMMarketSolutionHeader(ZEMCommandHeader* source);
};
