#include "ZEMCheck.h"
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"

using CPersistFile = ZEMOleDocument::CPersistFile;

HRESULT CPersistFile::QueryInterface(const IID& iid, void** out) {
  ZEMOleSubObjectEnter("CPersistFile::QueryInterface");
  return m_lpObj->QueryInterface(iid, out);
}
ULONG CPersistFile::AddRef() {
  ZEMCheckReturn(m_lpObj, 0);
  return m_lpObj->AddRef();
}
ULONG CPersistFile::Release() {
  ZEMCheckReturn(m_lpObj, 0);
  return m_lpObj->Release();
}

HRESULT CPersistFile::GetClassID(CLSID* out) {
  ZEMOleSubObjectEnter("CPersistFile::GetClassID");
  return m_lpObj->GetClassId(out);
}

HRESULT CPersistFile::IsDirty() {
  ZEMOleSubObjectEnter("CPersistFile::IsDirty");
  return m_lpObj->IsDirty();
}

HRESULT CPersistFile::Load(const OLECHAR* file, DWORD mode) {
  ZEMOleSubObjectEnter("CPersistFile::Load");
  return m_lpObj->Load(file, mode);
}

HRESULT CPersistFile::Save(const OLECHAR*, BOOL) {
  ZEMOleSubObjectEnter("CPersistFile::Save");
  return S_OK;
}

HRESULT CPersistFile::SaveCompleted(const OLECHAR*) {
  ZEMOleSubObjectEnter("CPersistFile::SaveCompleted");
  return S_OK;
}

HRESULT CPersistFile::GetCurFile(OLECHAR** out) {
  ZEMOleSubObjectEnter("CPersistFile::GetCurFile");
  return m_lpObj->GetCurFile(out);
}
