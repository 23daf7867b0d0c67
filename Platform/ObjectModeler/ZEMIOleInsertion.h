#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIOleInsertion);

// Answered by a document into which OLE objects can be inserted.
class ExportedByZEMObjectModeler ZEMIOleInsertion : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIOleInsertion);
};
using ZEMIOleInsertion_var = ZEMHandle<ZEMIOleInsertion>;
