#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

ZEMDeclareIID(ExportedByZEMSystem, ZEMIInitialize);

// What a module does once the application has started: ZEMSysCallInitializer
// calls Init on every type the dictionary lists for this interface.
class ExportedByZEMSystem ZEMIInitialize : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIInitialize);

public:
  virtual HRESULT Init() = 0;
};
