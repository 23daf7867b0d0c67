#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIDelegate);

// An object that lets another one stand in for it.
class ExportedByZEMApplicationFrame ZEMIDelegate : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDelegate);

public:
  // 0 when *delegated was filled (one reference for the caller) with the
  // object that stands in for this one for the interface iid.
  virtual HRESULT GetDelegatedObject(ZEMBaseUnknown** delegated, const IID& iid) = 0;
};

using ZEMIDelegate_var = ZEMHandle<ZEMIDelegate>;
