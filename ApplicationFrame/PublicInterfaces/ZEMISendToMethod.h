#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMISendToMethod);

// A destination of the "Send To" service, defined for other modules.
class ExportedByZEMApplicationFrame ZEMISendToMethod : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMISendToMethod);

public:
  // Sends the file; 0 when sent.
  virtual HRESULT SendTo(const ZEMUnicodeString& path) = 0;
};
