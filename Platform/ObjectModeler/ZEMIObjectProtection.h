#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIObjectProtection);

// The protection of a document against changes and copies.
class ExportedByZEMObjectModeler ZEMIObjectProtection : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIObjectProtection);

public:
  // What a protection check is about.
  enum ZEMTypeOfProtection : int { ZEMProtectionForModification = 0, ZEMProtectionForCopy = 1 };
  // The protection level (0 none, 1 protected against changes, higher:
  // against copies too); a negative result code when the query fails.
  virtual HRESULT GetProtectionLevel(int& level) = 0;
};
using ZEMIObjectProtection_var = ZEMHandle<ZEMIObjectProtection>;
