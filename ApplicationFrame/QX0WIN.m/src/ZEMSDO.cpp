#include "ZEMSDO.h"

#include "ZEMAfrSDOTrace.h"
#include "ZEMHandle.h"
#include "ZEMSDONotification.h"

ZEMImplementClass(ZEMSDO, Component, ZEMCallbackManager, "ApplicationFrame");

ZEMSDO::ZEMSDO() : _pending(new ZEMSDONotification()) { ZEMAfrSDOTrace::Created("ZEMSDO", this); }

ZEMSDO::~ZEMSDO() {
  EmptyAndDispatch();
  _pending->Release();
  _pending = nullptr;
  for (ZEMBaseUnknown* element : _elements)
    if (element) element->Release();
  _elements.RemoveAll();
  _members.clear();
  ZEMAfrSDOTrace::Destroyed("ZEMSDO", this);
}

ZEMBaseUnknown* ZEMSDO::Identity(ZEMBaseUnknown* element) {
  if (!element) return nullptr;
  ZEMBaseUnknown* impl = element->GetImpl(0);
  return impl ? impl : element;
}

void ZEMSDO::AddElement(ZEMBaseUnknown* element, int dispatch) {
  ZEMBaseUnknown* e = Identity(element);
  if (!e || _members.count(e)) return;
  e->AddRef();
  _elements.Append(e);
  _members.insert(e);
  _pending->AddToAdded(e);
  if (dispatch) DispatchChange();
}

void ZEMSDO::RemoveElement(ZEMBaseUnknown* element, int dispatch) {
  ZEMBaseUnknown* e = Identity(element);
  if (!e || !_members.erase(e)) return;
  // Elements leave first in, or last in, as a rule: both ends are near.
  int at = 0;
  for (int front = 1, back = _elements.Size(); !at && front <= back; ++front, --back)
    at = _elements[front] == e ? front : _elements[back] == e ? back : 0;
  _elements.RemovePosition(at);
  _pending->AddToRemoved(e);
  if (dispatch) DispatchChange();
  // The set's own reference last: the element outlives the dispatch.
  e->Release();
}

void ZEMSDO::Empty() { EmptyAndDispatch(); }

void ZEMSDO::EmptyAndDispatch() {
  if (_elements.IsEmpty()) return;
  // Last first; the set's references pass to the removed list.
  while (!_elements.IsEmpty()) {
    ZEMBaseUnknown* e = _elements[_elements.Size()];
    _elements.RemovePosition(_elements.Size());
    _pending->AdoptRemoved(e);
  }
  _members.clear();
  DispatchChange();
}

void ZEMSDO::DispatchChange() {
  if (!_pending || _pending->IsEmpty()) return;
  if (_dispatching) return;  // the running dispatch sends it when it ends
  _dispatching = true;
  ZEMHandle<ZEMSDO> hold(IsBeingDestroyed() ? nullptr : this);
  // Each round sends what gathered meanwhile, so a subscriber that changes
  // the set from its callback is told too, after the others.
  while (!_pending->IsEmpty()) {
    ZEMHandle<ZEMSDONotification> sent(_pending);
    // A fresh notification gathers what callbacks change meanwhile.
    _pending = new ZEMSDONotification();
    DispatchCallbacks(ZEMSDONotification::ClassName(), sent.get());
    sent->Init();
    sent->Release();  // the set's own reference
  }
  _dispatching = false;
}

int ZEMSDO::Contains(ZEMBaseUnknown* element) const {
  ZEMBaseUnknown* e = Identity(element);
  return e && _members.count(e) ? 1 : 0;
}

ZEMBaseUnknown* ZEMSDO::GetElement(int i) const {
  if (i < 1 || i > _elements.Size()) return nullptr;
  return _elements[i];
}

ZEMBaseUnknown* ZEMSDO::GetNextElement() {
  if (_cursor >= _elements.Size()) {
    _cursor = _elements.Size() + 1;
    return nullptr;
  }
  return _elements[++_cursor];
}
