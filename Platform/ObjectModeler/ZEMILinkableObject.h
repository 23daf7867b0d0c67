#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMILinkableObject);

// An object of a document.
class ExportedByZEMObjectModeler ZEMILinkableObject : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMILinkableObject);

public:
  // The object's document (not referenced for the caller), or null.
  virtual ZEMBaseUnknown* GetDocumentOfObject() = 0;
};
using ZEMILinkableObject_var = ZEMHandle<ZEMILinkableObject>;
