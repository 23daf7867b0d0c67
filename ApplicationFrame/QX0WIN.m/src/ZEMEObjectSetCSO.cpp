/*
 * Presents a ZEMCSO as a ZEMIObjectSet, so that the selection can be read and changed through
 * lists of paths. Get builds a new list from the current elements. Add and Remove share Change,
 * which applies the paths undispatched and then dispatches once.
 */
#include "ZEMEObjectSetCSO.h"

#include "ZEMCSO.h"
#include "ZEMHandle.h"
#include "ZEMIObjectPath.h"
#include "ZEMIObjectPathListImpl.h"
#include "ZEMInterfaceDictionary.h"

ZEMImplementExtension(ZEMEObjectSetCSO, DataExtension, ZEMExtension, ZEMCSO, "ApplicationFrame");
ZEMImplementTIE(ZEMIObjectSet, ZEMCSO, ZEMEObjectSetCSO);

ZEMEObjectSetCSO::ZEMEObjectSetCSO(ZEMBaseUnknown* selection) : ZEMExtension(selection) {}

ZEMEObjectSetCSO::~ZEMEObjectSetCSO() = default;

HRESULT ZEMEObjectSetCSO::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIObjectSet>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

ZEMCSO* ZEMEObjectSetCSO::Selection() const { return dynamic_cast<ZEMCSO*>(GetComponent()); }

// The caller receives a new list object. Elements that don't answer ZEMIObjectPath are skipped, so
// the list can be shorter than the selection; with no selection it is empty, not null.
HRESULT ZEMEObjectSetCSO::Get(ZEMIObjectPathList** paths) {
  if (!paths) return E_POINTER;
  *paths = nullptr;
  ZEMListPtrT<ZEMIObjectPath> found;
  if (ZEMCSO* selection = Selection())
    for (int position = 1; position <= selection->GetSize(); ++position) {
      void* path = nullptr;
      ZEMBaseUnknown* element = selection->GetElement(position);
      if (element && SUCCEEDED(element->QueryInterface(IID_ZEMIObjectPath, &path)) && path)
        found.Append(static_cast<ZEMIObjectPath*>(path));
    }
  *paths = new ZEMIObjectPathListImpl(found);
  for (int position = found.Size(); position >= 1; --position) found[position]->Release();
  return S_OK;
}

void ZEMEObjectSetCSO::Change(ZEMIObjectPathList* paths, int add) {
  ZEMCSO* selection = Selection();
  int count = 0;
  if (!selection || FAILED(paths->GetCount(&count))) return;
  bool answered = false;
  // Path lists count from 0, unlike the positions of the selection.
  for (int index = 0; index < count; ++index) {
    ZEMIObjectPath* item = nullptr;
    if (FAILED(paths->GetItem(index, &item)) || !item) continue;
    void* object = nullptr;
    if (SUCCEEDED(item->QueryInterface(IID_ZEMBaseUnknown, &object)) && object) {
      answered = true;
      auto* element = static_cast<ZEMBaseUnknown*>(object);
      // Dispatch 0 collects the changes, so three paths cause one notification and not three.
      if (add) selection->AddElement(element, 0);
      else selection->RemoveElement(element, 0);
      element->Release();
    }
    item->Release();
  }
  // Reached even if each element was already selected, or already absent; with nothing pending
  // DispatchChange simply returns.
  if (answered) selection->DispatchChange();
}

// S_OK also comes back for a null list, which changes nothing, so it is no sign that something was
// added.
HRESULT ZEMEObjectSetCSO::Add(ZEMIObjectPathList* paths) {
  if (paths) Change(paths, 1);
  return S_OK;
}

HRESULT ZEMEObjectSetCSO::Remove(ZEMIObjectPathList* paths) {
  if (paths) Change(paths, 0);
  return S_OK;
}

HRESULT ZEMEObjectSetCSO::Empty() {
  if (ZEMCSO* selection = Selection()) selection->Empty(1);
  return S_OK;
}
