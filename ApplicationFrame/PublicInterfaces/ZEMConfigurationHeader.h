#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// The submenu of configurations; state 1.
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

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMConfigurationHeader(ZEMCommandHeader* source);
};
