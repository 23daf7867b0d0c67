#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIWorkbenchInitialization);

// What a module implements on the late type "<workbench>_init" to hear
// when its workbench becomes current and when the user leaves it.
class ExportedByZEMApplicationFrame ZEMIWorkbenchInitialization : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIWorkbenchInitialization);

public:
  virtual void EnterWorkbench() = 0;
  virtual void LeaveWorkbench() = 0;
};

using ZEMIWorkbenchInitialization_var = ZEMHandle<ZEMIWorkbenchInitialization>;
