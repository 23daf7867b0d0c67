#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIAlias);

// The name a user gave an object of a document.
class ExportedByZEMObjectModeler ZEMIAlias : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAlias);

public:
  virtual ZEMUnicodeString GetAlias() = 0;
};
