#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"
#include "ZEMOleAutomation.h"

ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIADocument);

// An open document, as automation sees it.
class ExportedByZEMInterfaces ZEMIADocument : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIADocument);

public:
  // The document's name (a BSTR the caller frees).
  virtual HRESULT get_Name(BSTR* name) = 0;
  // Closes the document the way its user closes it (asking to save a
  // modified one); S_FALSE when the user keeps it open.
  virtual HRESULT Close() = 0;
};
