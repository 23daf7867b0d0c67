#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"

class ZEMDocument;

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIReferenceDocument);

// An object that stands for another document (a reference to it).
class ExportedByZEMObjectModeler ZEMIReferenceDocument : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIReferenceDocument);

public:
  // The referenced document (not referenced for the caller), or null.
  virtual ZEMDocument* GetReferencedDocument() = 0;
};
using ZEMIReferenceDocument_var = ZEMHandle<ZEMIReferenceDocument>;
