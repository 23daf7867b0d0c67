#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIEditor);

// The editor of a document, made on first ask by the document's type.
class ExportedByZEMObjectModeler ZEMIEditor : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIEditor);

public:
  // The editor (a frame editor), no reference for the caller; null when
  // none can be made.
  virtual ZEMBaseUnknown* GetEditor() = 0;
};
