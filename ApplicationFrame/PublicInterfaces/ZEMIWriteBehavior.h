#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIWriteBehavior);

// Whether a document may be written, defined for other modules.
class ExportedByZEMApplicationFrame ZEMIWriteBehavior : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIWriteBehavior);

public:
  // 0 when the document may be written.
  virtual HRESULT CanWrite() = 0;
};

using ZEMIWriteBehavior_var = ZEMHandle<ZEMIWriteBehavior>;
