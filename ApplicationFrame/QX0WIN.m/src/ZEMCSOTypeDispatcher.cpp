/*
 * Splits a selection's changes by type, so that a client hears only of elements matching a type it
 * named. AddDispatchedType hands out one callback manager per type name and counts the requests;
 * RemoveDispatchedType has to be called as often to let it go. On a change, each registered type
 * gets its own filtered notification, sent only if something matched. The three lists run in
 * parallel: one position stands for the same type in all of them.
 */
#include "ZEMCSOTypeDispatcher.h"

#include "ZEMCSO.h"
#include "ZEMCSOChangeNotification.h"
#include "ZEMHandle.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMPathElement.h"

ZEMImplementClass(ZEMCSOTypeDispatcher, Component, ZEMCallbackManager, "ApplicationFrame");

ZEMCSOTypeDispatcher::ZEMCSOTypeDispatcher(ZEMCSO* selection)
    : _selection(selection),
      _types(new ZEMListValZEMString()),
      _counts(new ZEMListValInt()),
      _managers(new ZEMListPtrT<ZEMCallbackManager>()) {
  // The lambda captures a bare this, so the destructor has to remove the callback.
  if (selection)
    _callback = selection->AddCallback(
        ZEMCSOChangeNotification::ClassName(), nullptr,
        [this](const char* event, void* sender, ZEMNotification* notification, void* data, int cookie) {
          SomethingHappensInCSO(event, sender, notification, data, cookie);
        });
}

ZEMCSOTypeDispatcher::~ZEMCSOTypeDispatcher() {
  for (ZEMCallbackManager* manager : *_managers)
    if (manager) manager->Release();
  delete _managers;
  delete _types;
  delete _counts;
  if (ZEMCSO* selection = _selection.Get(); selection && _callback) selection->RemoveCallback(_callback);
}

// A second request for a name returns the same manager and raises its count to 2. No reference is
// added for the caller: the manager goes at the last removal or with the dispatcher.
ZEMCallbackManager* ZEMCSOTypeDispatcher::AddDispatchedType(const char* typeName) {
  if (!_types || !_counts || !_managers || !typeName) return nullptr;
  const ZEMString name(typeName);
  if (const int position = _types->Locate(name)) {
    ++(*_counts)[position];
    return (*_managers)[position];
  }
  auto* manager = new ZEMCallbackManager();
  _types->Append(name);
  _counts->Append(1);
  _managers->Append(manager);
  return manager;
}

void ZEMCSOTypeDispatcher::RemoveDispatchedType(const char* typeName) {
  if (!_types || !_counts || !_managers || !typeName) return;
  const int position = _types->Locate(ZEMString(typeName));
  // An unknown name leaves before any count is touched. A count going from 2 to 1 keeps the entry;
  // from 1 to 0 it leaves all three lists.
  if (!position || --(*_counts)[position] > 0) return;
  ZEMCallbackManager* manager = (*_managers)[position];
  _counts->RemovePosition(position);
  _types->RemovePosition(position);
  _managers->RemovePosition(position);
  if (manager) manager->Release();
}

// Sets found to 1 on a match and otherwise leaves it alone, so the caller must clear it first. A
// path matches if it contains an object of the type.
void ZEMCSOTypeDispatcher::TestElement(int position, ZEMBaseUnknown* element, int& found) {
  if (!element) return;
  const char* type = (*_types)[position].ConvertToChar();
  if (element->IsAKindOf(ZEMPathElement::ClassName())) {
    auto* path = dynamic_cast<ZEMPathElement*>(element);
    ZEMBaseUnknown* object = nullptr;
    if (!path || FAILED(path->SearchObject(type, &object)) || !object) return;
    // Only the existence of the object matters, so its reference goes back at once.
    object->Release();
    found = 1;
    return;
  }
  const IID* iid = ZEMInterfaceDictionary::GetInterfaceId(type);
  void* object = nullptr;
  if (!iid || FAILED(element->QueryInterface(*iid, &object)) || !object) return;
  element->Release();  // the reference went to the element's own count
  found = 1;
}

void ZEMCSOTypeDispatcher::SomethingHappensInCSO(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* change = dynamic_cast<ZEMCSOChangeNotification*>(notification);
  if (!_types || !change) return;
  ZEMCSO* selection = _selection.Get();
  // A client may let the dispatcher go from its callback.
  const ZEMHandle<ZEMCallbackManager> keep(static_cast<ZEMCallbackManager*>(this));
  for (int position = 1; _types && position <= _types->Size(); ++position) {
    auto filtered = ZEMHandle<ZEMCSOChangeNotification>::Take(new ZEMCSOChangeNotification());
    for (ZEMBaseUnknown* element : change->_AddedElements) {
      int found = 0;
      TestElement(position, element, found);
      // Added without a reference: the incoming notification keeps the element alive during the
      // dispatch, and a client that wants it longer must call AddRef.
      if (found) filtered->_AddedElements.Append(element);
    }
    for (ZEMBaseUnknown* element : change->_RemovedElements) {
      int found = 0;
      TestElement(position, element, found);
      if (found) filtered->_RemovedElements.Append(element);
    }
    if (filtered->_AddedElements.IsEmpty() && filtered->_RemovedElements.IsEmpty()) continue;
    if (ZEMCallbackManager* manager = (*_managers)[position])
      manager->DispatchCallbacks(ZEMCSOChangeNotification::ClassName(), filtered.get(), static_cast<void*>(selection));
  }
}
