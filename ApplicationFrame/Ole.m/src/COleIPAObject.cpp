/*
 * Receives the messages a container sends to an in-place active object. Frame and document window
 * activation go to the owner behind m_lpObj, and the other calls are answered here with fixed
 * results.
 */
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"

using COleIPAObject = ZEMOleDocument::COleIPAObject;

ZEMOleForwardUnknown(COleIPAObject, "COleIPAObject::QueryInterface")

HRESULT COleIPAObject::GetWindow(HWND* out) {
  ZEMOleSubObjectEnter("COleIPAObject::GetWindow");
  if (!out) return E_POINTER;
  *out = nullptr;
  // Succeeds with a null window, so a caller must test the handle as well as the result.
  return S_OK;
}

HRESULT COleIPAObject::ContextSensitiveHelp(BOOL) {
  ZEMOleSubObjectEnter("COleIPAObject::ContextSensitiveHelp");
  return E_NOTIMPL;
}

HRESULT COleIPAObject::TranslateAccelerator(void*) {
  ZEMOleSubObjectEnter("COleIPAObject::TranslateAccelerator");
  // S_FALSE tells the container that the keystroke was not consumed and is still its own to
  // process.
  return S_FALSE;
}

HRESULT COleIPAObject::OnFrameWindowActivate(BOOL activate) {
  ZEMOleSubObjectEnter("COleIPAObject::OnFrameWindowActivate");
  return m_lpObj->OnFrameWindowActivate(activate);
}

HRESULT COleIPAObject::OnDocWindowActivate(BOOL activate) {
  ZEMOleSubObjectEnter("COleIPAObject::OnDocWindowActivate");
  return m_lpObj->OnDocWindowActivate(activate);
}

HRESULT COleIPAObject::ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) {
  ZEMOleSubObjectEnter("COleIPAObject::ResizeBorder");
  return S_OK;
}

HRESULT COleIPAObject::EnableModeless(BOOL) {
  ZEMOleSubObjectEnter("COleIPAObject::EnableModeless");
  return S_OK;
}
