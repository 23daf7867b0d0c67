#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIWorkbenchTransition);

// Found on the late type "<workshop or workbench>_trans": may take a
// transition over.
class ExportedByZEMApplicationFrame ZEMIWorkbenchTransition : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIWorkbenchTransition);

public:
  // 1 when it handled the transition, 0 otherwise.
  virtual int DoTransition(const ZEMString& workshopLeft, const ZEMString& workbenchLeft,
                           const ZEMString& workshopEntered, const ZEMString& workbenchEntered) = 0;
};

using ZEMIWorkbenchTransition_var = ZEMHandle<ZEMIWorkbenchTransition>;
