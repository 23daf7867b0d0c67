#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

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
};
