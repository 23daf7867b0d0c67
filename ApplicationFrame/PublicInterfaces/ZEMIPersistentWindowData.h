#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHandle.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIPersistentWindowData);

// Window data kept with a document; implemented by other modules.
class ExportedByZEMApplicationFrame ZEMIPersistentWindowData : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIPersistentWindowData);
};

using ZEMIPersistentWindowData_var = ZEMHandle<ZEMIPersistentWindowData>;
