/*
 * Serves the document-view interface of a ZEMOleDocument by tracing each call and passing its
 * arguments unchanged to the owner behind m_lpObj, whose methods check the output pointers and
 * choose the result, so changes in behaviour belong there.
 */
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"

using COleDocument2 = ZEMOleDocument::COleDocument2;

ZEMOleForwardUnknown(COleDocument2, "COleDocument2::QueryInterface")

HRESULT COleDocument2::CreateView(IOleInPlaceSite* site, IStream* state, DWORD reserved, IOleDocumentView** out) {
  ZEMOleSubObjectEnter("COleDocument2::CreateView");
  return m_lpObj->CreateView(site, state, reserved, out);
}

HRESULT COleDocument2::GetDocMiscStatus(DWORD* out) {
  ZEMOleSubObjectEnter("COleDocument2::GetDocMiscStatus");
  return m_lpObj->GetDocMiscStatus(out);
}

HRESULT COleDocument2::EnumViews(IEnumOleDocumentViews** outEnum, IOleDocumentView** outView) {
  ZEMOleSubObjectEnter("COleDocument2::EnumViews");
  return m_lpObj->EnumViews(outEnum, outView);
}
