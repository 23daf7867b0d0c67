#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"

// The menu item of a plain starter. A menu item is never shown pressed;
// choosing the item of a running command stops it (not while a session is
// captured or replayed).
class ExportedByZEMApplicationFrame ZEMCmdStarterRepMenu : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCmdStarterRepMenu(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCmdStarterRepMenu() override;

  // No drag handling; the item's menu-activate notification is the press.
  void SetDialog(ZEMDialog* item) override;
  int Pressed() override;
};
