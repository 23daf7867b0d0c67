/*
 * Answers a container's calls on the document's single view. Activation and opening are passed to
 * the owning ZEMOleDocument through m_lpObj, together with its stored client site. Site and
 * document queries hand out counted pointers to the owner's own members. Geometry and visibility
 * calls are accepted without effect, while view state, complex rectangles and cloning are refused.
 */
#include "Orvix.h"
#include "ZEMApplication.h"
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"

using COleDocumentView = ZEMOleDocument::COleDocumentView;

ZEMOleForwardUnknown(COleDocumentView, "COleDocumentView::QueryInterface")

HRESULT COleDocumentView::SetInPlaceSite(IOleInPlaceSite*) {
  ZEMOleSubObjectEnter("COleDocumentView::SetInPlaceSite");
  return S_OK;
}

// Reports the site the owner holds through SetOleIPSite. Without one, the caller gets null and
// E_FAIL; otherwise the added reference is the caller's to release.
HRESULT COleDocumentView::GetInPlaceSite(IOleInPlaceSite** out) {
  ZEMOleSubObjectEnter("COleDocumentView::GetInPlaceSite");
  if (!out) return E_POINTER;
  *out = m_lpObj->_ipSite;
  if (!*out) return E_FAIL;
  (*out)->AddRef();
  return S_OK;
}

HRESULT COleDocumentView::GetDocument(IUnknown** out) {
  ZEMOleSubObjectEnter("COleDocumentView::GetDocument");
  if (!out) return E_POINTER;
  *out = &m_lpObj->_document2;
  (*out)->AddRef();
  return S_OK;
}

HRESULT COleDocumentView::SetRect(RECT*) {
  ZEMOleSubObjectEnter("COleDocumentView::SetRect");
  return S_OK;
}

HRESULT COleDocumentView::GetRect(RECT* out) {
  ZEMOleSubObjectEnter("COleDocumentView::GetRect");
  if (!out) return E_POINTER;
  *out = RECT{0, 0, 0, 0};
  return S_OK;
}

HRESULT COleDocumentView::SetRectComplex(RECT*, RECT*, RECT*, RECT*) {
  ZEMOleSubObjectEnter("COleDocumentView::SetRectComplex");
  return E_NOTIMPL;
}

HRESULT COleDocumentView::Show(BOOL) {
  ZEMOleSubObjectEnter("COleDocumentView::Show");
  return S_OK;
}

HRESULT COleDocumentView::UIActivate(BOOL activate) {
  ZEMOleSubObjectEnter("COleDocumentView::UIActivate");
  auto* application = dynamic_cast<Orvix*>(ZEMApplication::MainApplication());
  // In-place activation is reserved for an application that is still hidden (visibility 0). With a
  // visible application, even activate == TRUE takes the deactivation path below and returns S_OK.
  if (activate && application && application->GetVisibility() == 0) {
    m_lpObj->DoIPActivate(m_lpObj->_clientSite, TRUE);
    return m_lpObj->DoUIActivate();
  }
  m_lpObj->DoUIDeactivate();
  return S_OK;
}

HRESULT COleDocumentView::Open() {
  ZEMOleSubObjectEnter("COleDocumentView::Open");
  return m_lpObj->OpenEdit(m_lpObj->_clientSite);
}

HRESULT COleDocumentView::CloseView(DWORD) {
  ZEMOleSubObjectEnter("COleDocumentView::CloseView");
  SetInPlaceSite(nullptr);
  return S_OK;
}

HRESULT COleDocumentView::SaveViewState(IStream*) {
  ZEMOleSubObjectEnter("COleDocumentView::SaveViewState");
  return E_NOTIMPL;
}

HRESULT COleDocumentView::ApplyViewState(IStream*) {
  ZEMOleSubObjectEnter("COleDocumentView::ApplyViewState");
  return E_NOTIMPL;
}

HRESULT COleDocumentView::Clone(IOleInPlaceSite*, IOleDocumentView** out) {
  ZEMOleSubObjectEnter("COleDocumentView::Clone");
  if (out) *out = nullptr;
  return E_NOTIMPL;
}
