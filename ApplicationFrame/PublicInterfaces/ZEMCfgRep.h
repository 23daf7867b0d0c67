#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdWorkshop;
class ZEMDlgSubMenu;

// The submenu "ViewConfiguration" of a replayed session: one radio item
// per workbench of the current workshop (when it has two or more), the
// current one checked; choosing one changes to that workbench after the
// current interaction.
class ExportedByZEMApplicationFrame ZEMCfgRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMCfgRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header);
  ~ZEMCfgRep() override;

  // Null when no submenu was made.
  ZEMDlgSubMenu* GetSubMenu() const { return _submenu.Get(); }

  void ChangeWorkbenchCB(ZEMCommand* sender, ZEMNotification* notification, void* data);

private:
  ZEMWeakRef<ZEMDlgSubMenu> _submenu;
  ZEMWeakRef<ZEMCmdWorkshop> _workshop;
};
