/*
 * Offers an OLE document's content to containers as a picture, either a metafile or an enhanced
 * metafile. PictureMedium decides which formats are accepted, for GetData and for the queries
 * alike. The picture and the list of change listeners belong to the document behind m_lpObj, so
 * this object only passes calls on to it. Writing data is refused.
 */
#include "ZEMCheck.h"
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"
#include "ZEMWinCom.h"

using CDataObject = ZEMOleDocument::CDataObject;

namespace {
// The medium of a picture format drawn for the content, or 0.
DWORD PictureMedium(const FORMATETC& format) {
  if (format.dwAspect != DVASPECT_CONTENT) return 0;
  if (format.cfFormat == CF_METAFILEPICT) return TYMED_MFPICT;
  if (format.cfFormat == CF_ENHMETAFILE) return TYMED_ENHMF;
  return 0;
}
}  // namespace

ZEMOleForwardUnknown(CDataObject, "CDataObject::QueryInterface")

HRESULT CDataObject::GetData(FORMATETC* format, STGMEDIUM* medium) {
  ZEMOleSubObjectEnter("CDataObject::GetData");
  if (!format || !medium) return DV_E_FORMATETC;
  const DWORD tymed = PictureMedium(*format);
  // The caller may accept several media, so one matching bit is enough here, whereas QueryGetData
  // wants exactly that medium. An enhanced metafile asked for with both picture bits passes only
  // here.
  if (!tymed || !(format->tymed & tymed)) return DV_E_FORMATETC;
  medium->tymed = tymed;
  // The handles of a medium share one union, so this assignment serves both kinds of picture.
  medium->hGlobal = m_lpObj->GetData(format->cfFormat);
  // With no releaser named, the receiver frees the picture itself.
  medium->pUnkForRelease = nullptr;
  return S_OK;
}

HRESULT CDataObject::GetDataHere(FORMATETC*, STGMEDIUM*) {
  ZEMOleSubObjectEnter("CDataObject::GetDataHere");
  return DV_E_FORMATETC;
}

HRESULT CDataObject::QueryGetData(FORMATETC* format) {
  ZEMOleSubObjectEnter("CDataObject::QueryGetData");
  ZEMCheckReturn(format, E_FAIL);
  const DWORD tymed = PictureMedium(*format);
  return tymed && format->tymed == tymed ? S_OK : DV_E_FORMATETC;
}

HRESULT CDataObject::GetCanonicalFormatEtc(FORMATETC* in, FORMATETC* out) {
  ZEMOleSubObjectEnter("CDataObject::GetCanonicalFormatEtc");
  if (!in || !out) return E_INVALIDARG;
  const HRESULT supported = QueryGetData(in);
  if (FAILED(supported)) return supported;
  *out = *in;
  // Pictures do not depend on the target device: a request without one is already canonical, and
  // otherwise the copy drops it.
  if (!in->ptd) return DATA_S_SAMEFORMATETC;
  out->ptd = nullptr;
  return S_OK;
}

HRESULT CDataObject::SetData(FORMATETC*, STGMEDIUM*, BOOL) {
  ZEMOleSubObjectEnter("CDataObject::SetData");
  return DV_E_FORMATETC;
}

HRESULT CDataObject::EnumFormatEtc(DWORD, IEnumFORMATETC** out) {
  ZEMOleSubObjectEnter("CDataObject::EnumFormatEtc");
  if (out) *out = nullptr;
  // Tells OLE to list the formats from the registry entries of the class.
  return OLE_S_USEREG;
}

HRESULT CDataObject::DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* cookie) {
  ZEMOleSubObjectEnter("CDataObject::DAdvise");
  // The holder is created on the first request and kept by the document, so later connections
  // share it.
  if (!m_lpObj->m_lpDataAdviseHolder) {
    const HRESULT created = CreateDataAdviseHolder(&m_lpObj->m_lpDataAdviseHolder);
    if (FAILED(created)) {
      if (cookie) *cookie = 0;
      return created;
    }
  }
  return m_lpObj->m_lpDataAdviseHolder->Advise(this, format, flags, sink, cookie);
}

HRESULT CDataObject::DUnadvise(DWORD cookie) {
  ZEMOleSubObjectEnter("CDataObject::DUnadvise");
  // Without a holder no connection was made here, so there is none to remove.
  return m_lpObj->m_lpDataAdviseHolder ? m_lpObj->m_lpDataAdviseHolder->Unadvise(cookie) : E_FAIL;
}

HRESULT CDataObject::EnumDAdvise(IEnumSTATDATA** out) {
  ZEMOleSubObjectEnter("CDataObject::EnumDAdvise");
  if (out) *out = nullptr;
  return m_lpObj->m_lpDataAdviseHolder ? m_lpObj->m_lpDataAdviseHolder->EnumAdvise(out) : E_FAIL;
}
