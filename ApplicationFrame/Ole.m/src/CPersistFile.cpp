/*
 * Serves file persistence for a container that inserts or links a file. Class, dirty state,
 * loading and current name come from the owner behind m_lpObj, while Save and SaveCompleted return
 * S_OK without writing anything.
 */
#include "ZEMCheck.h"
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"

using CPersistFile = ZEMOleDocument::CPersistFile;

ZEMOleForwardUnknown(CPersistFile, "CPersistFile::QueryInterface")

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
