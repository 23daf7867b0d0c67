#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The header whose menu shows the markets and their workbenches; state 1.
// It lives in menus only: toolbars and contextual menus show nothing.
class ExportedByZEMApplicationFrame ZEMMarketSolutionHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMMarketSolutionHeader(const ZEMString& identifier);
  ~ZEMMarketSolutionHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  // The market submenus, when the catalogue has markets.
  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  // The market submenus are emptied at once and their rep goes at the end
  // of the turn; another rep is deleted at once.
  void DestroyMenuRep(ZEMCmdStarter* item) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMMarketSolutionHeader(ZEMCommandHeader* source);
};
