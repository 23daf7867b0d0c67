#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

ZEMDeclareIID(ExportedByZEMSystem, ZEMIExecLogArticle);

// One article of the execution journal: an operation that ran and can be
// taken back and replayed.
class ExportedByZEMSystem ZEMIExecLogArticle : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIExecLogArticle);

public:
  virtual HRESULT Undo() = 0;
  virtual HRESULT Redo() = 0;
};
