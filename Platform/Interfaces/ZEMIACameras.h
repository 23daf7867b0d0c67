#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"
#include "ZEMOleAutomation.h"

ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIACameras);

// The named cameras of a document, as automation sees them.
class ExportedByZEMInterfaces ZEMIACameras : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIACameras);

public:
  // Removes the camera of that name (VT_BSTR); E_INVALIDARG, nothing
  // removed, for another kind of index or a name no camera bears.
  virtual HRESULT Remove(const VARIANT& index) = 0;
};
