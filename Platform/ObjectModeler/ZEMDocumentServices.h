#pragma once
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

class ZEMDocument;

// Operations on documents as a whole. A save first tells the session that
// it begins.
class ExportedByZEMObjectModeler ZEMDocumentServices {
public:
  // The document's own SaveAs; E_POINTER for a null document, E_INVALIDARG
  // for an empty name.
  static HRESULT SaveAs(ZEMDocument* document, const ZEMUnicodeString& name, const ZEMUnicodeString& format,
                        int mode);
};
