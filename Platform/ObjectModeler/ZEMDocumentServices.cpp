#include "ZEMDocumentServices.h"

#include "ZEMDocument.h"
#include "ZEMSession.h"

HRESULT ZEMDocumentServices::SaveAs(ZEMDocument* document, const ZEMUnicodeString& name,
                                    const ZEMUnicodeString& format, int mode) {
  if (!document) return E_POINTER;
  if (name.IsEmpty()) return E_INVALIDARG;
  ZEMSession::GetPtrSession()->NotifyStartSave(document);
  return document->SaveAs(name, format, mode);
}
