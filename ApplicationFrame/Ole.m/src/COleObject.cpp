/*
 * Serves the embedding interface through which a container gives its site, runs verbs, sets sizes,
 * subscribes to events and closes the object. Verbs, closing and host names go to the owning
 * ZEMOleDocument, while the site, the advise holder and the moniker are handled here directly on
 * the owner's members. Those members hold counted references that the owner's destructor releases.
 * Queries about verbs, user type and status are referred to the registry.
 */
#include <utility>

#include "ZEMCheck.h"
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"
#include "ZEMWinCom.h"

using COleObject = ZEMOleDocument::COleObject;

ZEMOleForwardUnknown(COleObject, "COleObject::QueryInterface")

HRESULT COleObject::SetClientSite(IOleClientSite* site) {
  ZEMOleSubObjectEnter("COleObject::SetClientSite");
  // Setting the same site again must leave its count alone. For a different one, the new reference
  // is taken before the old is dropped, and a null site just clears the member.
  if (site == m_lpObj->_clientSite) return S_OK;
  if (site) site->AddRef();
  if (IOleClientSite* old = std::exchange(m_lpObj->_clientSite, site)) old->Release();
  return S_OK;
}

HRESULT COleObject::GetClientSite(IOleClientSite** out) {
  ZEMOleSubObjectEnter("COleObject::GetClientSite");
  if (!out) return E_POINTER;
  *out = m_lpObj->_clientSite;
  if (*out) (*out)->AddRef();
  return S_OK;
}

HRESULT COleObject::SetHostNames(const OLECHAR* containerApp, const OLECHAR* containerObject) {
  ZEMOleSubObjectEnter("COleObject::SetHostNames");
  return m_lpObj->SetHostNames(containerApp, containerObject);
}

HRESULT COleObject::Close(DWORD option) {
  ZEMOleSubObjectEnter("COleObject::Close");
  return m_lpObj->Close(option);
}

// Both arguments are ignored: the full moniker is asked from the client site, so a container must
// have set its site first. Holders are told of the rename before the running object table is
// updated.
HRESULT COleObject::SetMoniker(DWORD, IMoniker*) {
  ZEMOleSubObjectEnter("COleObject::SetMoniker");
  IOleClientSite* site = m_lpObj->_clientSite;
  IMoniker* moniker = nullptr;
  if (!site || FAILED(site->GetMoniker(OLEGETMONIKER_ONLYIFTHERE, OLEWHICHMK_OBJFULL, &moniker)) || !moniker)
    return E_FAIL;
  // Failing to announce the rename is traced and does not stop the registration.
  if (!m_lpObj->_oleAdviseHolder || FAILED(m_lpObj->_oleAdviseHolder->SendOnRename(moniker)))
    ZEMOleTraceCall("COleObject::SetMoniker no rename sent", m_lpObj);
  IRunningObjectTable* table = nullptr;
  if (ZEMOleDocument::IsOleActivated() == 1 && SUCCEEDED(GetRunningObjectTable(0, &table)) && table) {
    if (m_lpObj->_rotCookie) table->Revoke(m_lpObj->_rotCookie);
    m_lpObj->_rotCookie = 0;
    // The reference obtained from the site passes to _moniker here, and the AddRef below replaces
    // it. The Release at the end therefore balances both paths, whether or not the table was
    // reached.
    if (IMoniker* old = std::exchange(m_lpObj->_moniker, moniker)) old->Release();
    moniker->AddRef();
    if (FAILED(table->Register(0, m_lpObj, moniker, &m_lpObj->_rotCookie))) {
      // A zero cookie means "not registered" to ROTRevoke and NotifyDataChange, so no failed
      // registration may leave another value.
      m_lpObj->_rotCookie = 0;
      ZEMOleTraceCall("COleObject::SetMoniker registration failed", m_lpObj);
    }
    table->Release();
  }
  moniker->Release();
  return S_OK;
}

HRESULT COleObject::GetMoniker(DWORD, DWORD, IMoniker** out) {
  ZEMOleSubObjectEnter("COleObject::GetMoniker");
  if (!out) return E_POINTER;
  *out = nullptr;
  IOleClientSite* site = m_lpObj->_clientSite;
  if (!site) return E_FAIL;
  return site->GetMoniker(OLEGETMONIKER_ONLYIFTHERE, OLEWHICHMK_OBJFULL, out);
}

HRESULT COleObject::InitFromData(IDataObject*, BOOL, DWORD) {
  ZEMOleSubObjectEnter("COleObject::InitFromData");
  return S_FALSE;
}

HRESULT COleObject::GetClipboardData(DWORD, IDataObject** out) {
  ZEMOleSubObjectEnter("COleObject::GetClipboardData");
  if (out) *out = nullptr;
  return E_NOTIMPL;
}

HRESULT COleObject::DoVerb(LONG verb, void*, IOleClientSite* site, LONG, HWND, const RECT*) {
  ZEMOleSubObjectEnter("COleObject::DoVerb");
  return m_lpObj->DoVerb(verb, site);
}

HRESULT COleObject::EnumVerbs(IEnumOLEVERB** out) {
  ZEMOleSubObjectEnter("COleObject::EnumVerbs");
  if (out) *out = nullptr;
  return OLE_S_USEREG;
}

HRESULT COleObject::Update() {
  ZEMOleSubObjectEnter("COleObject::Update");
  return S_OK;
}

HRESULT COleObject::IsUpToDate() {
  ZEMOleSubObjectEnter("COleObject::IsUpToDate");
  return S_OK;
}

HRESULT COleObject::GetUserClassID(CLSID* out) {
  ZEMOleSubObjectEnter("COleObject::GetUserClassID");
  return m_lpObj->GetClassId(out);
}

HRESULT COleObject::GetUserType(DWORD, OLECHAR** out) {
  ZEMOleSubObjectEnter("COleObject::GetUserType");
  if (out) *out = nullptr;
  return OLE_S_USEREG;
}

HRESULT COleObject::SetExtent(DWORD aspect, SIZE* size) {
  ZEMOleSubObjectEnter("COleObject::SetExtent");
  // The owner ignores other aspects and a null size, so this call reports success for them too.
  m_lpObj->SetExtent(aspect, size);
  return S_OK;
}

HRESULT COleObject::GetExtent(DWORD aspect, SIZE* size) {
  ZEMOleSubObjectEnter("COleObject::GetExtent");
  // Only the content aspect has a size. The stored pixels are converted with the screen
  // resolution: at 96 pixels per inch, a width of 96 gives 2540 himetric units, one inch.
  if (aspect != DVASPECT_CONTENT || !size) return E_FAIL;
  size->cx = XformWidthInPixelsToHimetric(nullptr, m_lpObj->GetWidth());
  size->cy = XformHeightInPixelsToHimetric(nullptr, m_lpObj->GetHeight());
  return S_OK;
}

HRESULT COleObject::Advise(IAdviseSink* sink, DWORD* cookie) {
  ZEMOleSubObjectEnter("COleObject::Advise");
  // The holder is made at the first subscription, so an object nobody observes has none and the
  // notifying code must test for null. If creation fails, the cookie is cleared to 0.
  if (!m_lpObj->_oleAdviseHolder) {
    const HRESULT created = CreateOleAdviseHolder(&m_lpObj->_oleAdviseHolder);
    if (FAILED(created)) {
      if (cookie) *cookie = 0;
      return created;
    }
  }
  return m_lpObj->_oleAdviseHolder->Advise(sink, cookie);
}

HRESULT COleObject::Unadvise(DWORD cookie) {
  ZEMOleSubObjectEnter("COleObject::Unadvise");
  return m_lpObj->_oleAdviseHolder ? m_lpObj->_oleAdviseHolder->Unadvise(cookie) : E_FAIL;
}

HRESULT COleObject::EnumAdvise(IEnumSTATDATA** out) {
  ZEMOleSubObjectEnter("COleObject::EnumAdvise");
  if (out) *out = nullptr;
  return m_lpObj->_oleAdviseHolder ? m_lpObj->_oleAdviseHolder->EnumAdvise(out) : E_FAIL;
}

HRESULT COleObject::GetMiscStatus(DWORD, DWORD* status) {
  ZEMOleSubObjectEnter("COleObject::GetMiscStatus");
  if (status) *status = 0;
  return OLE_S_USEREG;
}

HRESULT COleObject::SetColorScheme(void*) {
  ZEMOleSubObjectEnter("COleObject::SetColorScheme");
  return S_OK;
}
