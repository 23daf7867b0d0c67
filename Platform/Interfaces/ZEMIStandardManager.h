#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"
#include "ZEMResult.h"

class ZEMIStandardObject;
ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIStandardManager);

// Finds a standard's objects and edits its keys. A negative answer is a
// failure.
class ExportedByZEMInterfaces ZEMIStandardManager : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIStandardManager);

public:
  // object: one reference for the caller, or null.
  virtual HRESULT FindObject(const char* name, ZEMIStandardObject*& object) = 0;
  // Creates key to as a copy of key from.
  virtual HRESULT CopyKey(const char* from, const char* to) = 0;
  virtual HRESULT RemoveKey(const char* key) = 0;
};
