#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMRepParams.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdAccess;
class ZEMDlgPushItem;
class ZEMDlgSubMenu;

// The edit entry of a menu or contextual menu made for the activate header:
// a sub-menu "_subMenu" titled after the object, holding the action item
// "_dialog" (when the path can be activated; its press starts the header's
// command), "OpenInNewWnd" (when the path leads into another document) and
// the entries of a copy of the header's sub-menu.
class ExportedByZEMApplicationFrame ZEMFrmActivateRep : public ZEMCmdStarterRep {
  ZEMDeclareClass;

public:
  ZEMFrmActivateRep(ZEMCmdStarter* starter, ZEMDialog* parent, ZEMCommandHeader* header, ZEMCmdAccess* subMenu,
                    ZEMKindOfRep kind);
  ~ZEMFrmActivateRep() override;

  // Takes the entries away; the rep shows nothing afterwards.
  void Cleanup();

  ZEMDlgSubMenu* GetSubMenu() const { return _subMenu.Get(); }
  ZEMCmdAccess* GetAccessChain() const { return _chain; }
  ZEMKindOfRep GetKind() const { return _kind; }

private:
  ZEMCmdAccess* _chain = nullptr;
  ZEMWeakRef<ZEMDlgSubMenu> _subMenu;
  ZEMWeakRef<ZEMDlgPushItem> _item;
  ZEMKindOfRep _kind;
};
