#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMICmdAvailabilityMng);

// An interface a UI-activable object may implement to decide, object by
// object, whether a command may run on the selection while it is
// UI-active.
class ExportedByZEMApplicationFrame ZEMICmdAvailabilityMng : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICmdAvailabilityMng);

public:
  // 1 when the command of headerId is available for object.
  virtual int IsCommandAvailable(ZEMBaseUnknown* object, const ZEMString& headerId) = 0;
};
using ZEMICmdAvailabilityMng_var = ZEMHandle<ZEMICmdAvailabilityMng>;
