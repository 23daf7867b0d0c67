#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMInit);

// The start of a document: its root container.
class ExportedByZEMObjectModeler ZEMInit : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMInit);

public:
  // The root container answering the interface named (one reference held
  // by the handle), or null.
  virtual ZEMBaseUnknown_var GetRootContainer(const char* interfaceName) = 0;
};
using ZEMInit_var = ZEMHandle<ZEMInit>;
