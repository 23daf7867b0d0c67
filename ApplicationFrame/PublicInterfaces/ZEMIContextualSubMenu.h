#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMCmdAccess;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIContextualSubMenu);

// An object-specific sub-menu, shown under the edit entry of menus and
// contextual menus.
class ExportedByZEMApplicationFrame ZEMIContextualSubMenu : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIContextualSubMenu);

public:
  // The sub-menu (a container as a rule), still the object's; null for none.
  virtual ZEMCmdAccess* GetContextualSubMenu() = 0;
};

using ZEMIContextualSubMenu_var = ZEMHandle<ZEMIContextualSubMenu>;
