#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMISrvPlugInStream);

// The message a bus plug-in stream carries.
class ExportedByZEMApplicationFrame ZEMISrvPlugInStream : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMISrvPlugInStream);

public:
  // The carried message, not owned; null when none.
  virtual HRESULT GetMessage(ZEMBaseUnknown** message) = 0;
};
