/*
 * Serves storage persistence for an embedded object, keeping the owner's held storage in step with
 * the container's calls. InitNew and Load hold the storage before the owner creates or opens a
 * document from it; HandsOffStorage lets it go, and SaveCompleted supplies the one to use next.
 */
#include "ZEMCheck.h"
#include "ZEMDocument.h"
#include "ZEMOleDocument.h"
#include "ZEMOleTrace.h"

using CPersistStorage = ZEMOleDocument::CPersistStorage;

ZEMOleForwardUnknown(CPersistStorage, "CPersistStorage::QueryInterface")

HRESULT CPersistStorage::GetClassID(CLSID* out) {
  ZEMOleSubObjectEnter("CPersistStorage::GetClassID");
  return m_lpObj->GetClassId(out);
}

HRESULT CPersistStorage::IsDirty() {
  ZEMOleSubObjectEnter("CPersistStorage::IsDirty");
  return m_lpObj->IsDirty();
}

HRESULT CPersistStorage::InitNew(IStorage* storage) {
  ZEMOleSubObjectEnter("CPersistStorage::InitNew");
  m_lpObj->HoldStorage(storage);
  return m_lpObj->InitNew(storage);
}

HRESULT CPersistStorage::Load(IStorage* storage) {
  ZEMOleSubObjectEnter("CPersistStorage::Load");
  if (!storage) return E_FAIL;
  m_lpObj->HoldStorage(storage);
  return m_lpObj->LoadFromStorage(storage);
}

HRESULT CPersistStorage::Save(IStorage* storage, BOOL sameAsLoad) {
  ZEMOleSubObjectEnter("CPersistStorage::Save");
  return m_lpObj->SaveToStorage(storage, sameAsLoad);
}

HRESULT CPersistStorage::SaveCompleted(IStorage* storage) {
  ZEMOleSubObjectEnter("CPersistStorage::SaveCompleted");
  // Null means that no new storage is given, so the current one stays held.
  if (!storage) return S_OK;
  m_lpObj->HoldStorage(storage);
  // The document's name encodes the storage address, so a new storage needs a new name.
  if (ZEMDocument* document = m_lpObj->GetDocument())
    document->SetStorageName(ZEMOleDocument::StoragePseudoName(storage, m_lpObj->GetType()));
  return S_OK;
}

HRESULT CPersistStorage::HandsOffStorage() {
  ZEMOleSubObjectEnter("CPersistStorage::HandsOffStorage");
  m_lpObj->ReleaseStorage();
  return S_OK;
}
