#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIPersistStorage);

// The storage side of a container. Listers call Synchronize (null argument)
// before they read the members.
class ExportedByZEMObjectModeler ZEMIPersistStorage : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIPersistStorage);

public:
  virtual HRESULT Synchronize(void* argument) = 0;
};
