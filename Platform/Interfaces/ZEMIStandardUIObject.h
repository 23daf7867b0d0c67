#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"
#include "ZEMResult.h"

class ZEMIStandardManager;
ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIStandardUIObject);

// A standard as its editor sees it.
class ExportedByZEMInterfaces ZEMIStandardUIObject : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIStandardUIObject);

public:
  // manager: one reference for the caller, or null.
  virtual HRESULT GetManager(ZEMIStandardManager*& manager) = 0;
};
