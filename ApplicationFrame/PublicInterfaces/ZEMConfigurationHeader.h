#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The submenu of configurations (the current workshop's workbenches as
// radio items), in menus only and only while a recorded session is replayed
// at record level 0; state 1. Starting it starts nothing.
class ExportedByZEMApplicationFrame ZEMConfigurationHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMConfigurationHeader(const ZEMString& identifier);
  ~ZEMConfigurationHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyMenuRep(ZEMCmdStarter* starter) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  void DestroyCtxMenuRep(ZEMCmdStarter* starter) override;
  ZEMCommand* StartCommand() override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMConfigurationHeader(ZEMCommandHeader* source);
};
