/*
 * Declares a command header that stands for the favourite workbenches, with a separate creation
 * call for each place its starter can stand: menu, toolbar or contextual menu.
 */
#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The menu of the favourite workbenches; state 1.
class ExportedByZEMApplicationFrame ZEMWorkbenchHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMWorkbenchHeader(const ZEMString& identifier);
  ~ZEMWorkbenchHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  // Toolbar and contextual menu have their own destroy overrides here; for a menu the inherited
  // DestroyMenuRep applies.
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMWorkbenchHeader(ZEMCommandHeader* source);
};
