#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMCmdWorkbench;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIWorkbench);

// What the factory of a workbench answers: the workbench declares its
// headers, then builds its access tree.
class ExportedByZEMApplicationFrame ZEMIWorkbench : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIWorkbench);

public:
  // Creates the workbench's command headers in the current header list.
  virtual void DeclareHeaders() = 0;
  // A new workbench (the caller's reference), or null.
  virtual ZEMCmdWorkbench* CreateAccessTree() = 0;
  // The interface the workbench's add-ins implement, or null.
  virtual const char* GetAddinInterfaceName() { return nullptr; }
  // The standard interface ids and, at the same positions, the ids that
  // replace them while the workbench is current. Not owned.
  virtual void GetInterfaceSubstitutions(std::vector<const IID*>& standard, std::vector<const IID*>& custom) {
    (void)standard;
    (void)custom;
  }
};

using ZEMIWorkbench_var = ZEMHandle<ZEMIWorkbench>;
