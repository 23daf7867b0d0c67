#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMCmdWorkshop;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIWorkshop);

// What the factory of a workshop answers. The frame asks it for the
// workshop's headers (into the current header list), then, the first time,
// for its access tree.
class ExportedByZEMApplicationFrame ZEMIWorkshop : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIWorkshop);

public:
  virtual void DeclareHeaders() = 0;
  // A new workshop (the caller's reference), or null.
  virtual ZEMCmdWorkshop* CreateAccessTree() = 0;
  // The interface the workshop's workbench factories implement, or null.
  virtual const char* GetConfigurationInterfaceName() = 0;
  // The interface the workshop's add-ins implement, or null.
  virtual const char* GetAddinInterfaceName() = 0;
};

using ZEMIWorkshop_var = ZEMHandle<ZEMIWorkshop>;
