#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"

class ZEMSrvPlugInMessage;
ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMISrvPlugInStream);

// The message a bus plug-in stream carries.
class ExportedByZEMApplicationFrame ZEMISrvPlugInStream : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMISrvPlugInStream);

public:
  // The carried record (still the stream's); null when none. Answers S_OK.
  virtual HRESULT GetMessage(ZEMSrvPlugInMessage** message) = 0;
};
