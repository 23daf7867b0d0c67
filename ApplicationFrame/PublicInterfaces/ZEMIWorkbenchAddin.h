#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMCmdContainer;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIWorkbenchAddin);

// What an add-in gives the workshop or workbench it joins: command headers
// and toolbars. Every add-in interface (the general one, a workshop's or a
// workbench's, known to the frame only by name) derives from this one, as
// its first base and without data of its own, so that the frame reaches
// any of them through these operations.
class ExportedByZEMApplicationFrame ZEMIWorkbenchAddin : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIWorkbenchAddin);

public:
  // Creates the add-in's command headers in the current header list.
  virtual void CreateCommands() = 0;
  // A new chain of toolbar containers (the caller's reference), possibly
  // with a menu to merge, or null.
  virtual ZEMCmdContainer* CreateToolbars() = 0;
};

using ZEMIWorkbenchAddin_var = ZEMHandle<ZEMIWorkbenchAddin>;
