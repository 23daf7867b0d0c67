#include "ZEMDocumentServices.h"

#include "ZEMDocument.h"

HRESULT ZEMDocumentServices::SaveAs(ZEMDocument* document, const ZEMUnicodeString& name,
                                    const ZEMUnicodeString& format, int mode) {
  if (!document) return E_POINTER;
  if (name.IsEmpty()) return E_INVALIDARG;
  return document->SaveAs(name, format, mode);
}
