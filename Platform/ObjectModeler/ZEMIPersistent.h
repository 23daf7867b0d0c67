#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIPersistent);

// Whether a document has changes not yet saved.
class ExportedByZEMObjectModeler ZEMIPersistent : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIPersistent);

public:
  // 1 when modified.
  virtual int IsModified() = 0;
};
