#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIObjectToContainer);

// The container an object lives in.
class ExportedByZEMObjectModeler ZEMIObjectToContainer : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIObjectToContainer);

public:
  // The container, or null when the object lies in none.
  virtual ZEMBaseUnknown_var GetContainer() = 0;
};
using ZEMIObjectToContainer_var = ZEMHandle<ZEMIObjectToContainer>;
