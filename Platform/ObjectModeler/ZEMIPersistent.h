#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIPersistent);

// Whether a document has changes not yet saved, and saving them where the
// document lives.
class ExportedByZEMObjectModeler ZEMIPersistent : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIPersistent);

public:
  // 1 when modified.
  virtual int IsModified() = 0;
  // A negative result code when the save failed.
  virtual HRESULT Save() = 0;
};
