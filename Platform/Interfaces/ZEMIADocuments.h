#pragma once
#include <cstdint>

#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"
#include "ZEMOleAutomation.h"

class ZEMIADocument;
ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIADocuments);

// The collection of open documents, as automation sees it.
class ExportedByZEMInterfaces ZEMIADocuments : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIADocuments);

public:
  virtual HRESULT get_Count(std::int32_t* count) = 0;
  // By position from 1 (VT_I4) or by name (VT_BSTR); E_INVALIDARG when
  // there is none such. *document gets one reference.
  virtual HRESULT Item(const VARIANT& index, ZEMIADocument** document) = 0;
  // Opens the file at path; *document gets one reference (null allowed).
  virtual HRESULT Open(BSTR path, ZEMIADocument** document) = 0;
};
