/*
 * Keeps a path as a vector of counted objects, top at index 0 and leaf last. Null objects are
 * refused on entry, so the searches and the comparison call each element unchecked. Searches run
 * from the leaf up, and edits reset the cached state. A walk needs one of the InitTo calls first.
 */
#include "ZEMPathElement.h"

#include "ZEMInterfaceDictionary.h"

ZEMImplementClass(ZEMPathElement, Component, ZEMBaseUnknown, Visualization);

ZEMPathElement::ZEMPathElement(ZEMBaseUnknown* top) {
  if (top) AddChildElement(top);
}

// The cached state is not copied; it starts as 0xFF.
ZEMPathElement::ZEMPathElement(const ZEMPathElement& other)
    : ZEMBaseUnknown(other), _objects(other._objects), _cursor(other._cursor), _openLevel(other._openLevel) {}

ZEMPathElement& ZEMPathElement::operator=(const ZEMPathElement& other) {
  if (this != &other) {
    _objects = other._objects;
    _cursor = other._cursor;
    _cachedState = 0xFF;
    _openLevel = other._openLevel;
  }
  return *this;
}

ZEMPathElement::~ZEMPathElement() = default;

ZEMBaseUnknown* ZEMPathElement::operator[](int index) const {
  return index >= 0 && index < GetSize() ? _objects[static_cast<std::size_t>(index)].get() : nullptr;
}

HRESULT ZEMPathElement::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIObjectPath>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

HRESULT ZEMPathElement::GetPathElement(ZEMPathElement** path) {
  if (!path) return E_POINTER;
  *path = this;
  AddRef();
  return S_OK;
}

void ZEMPathElement::AddChildElement(ZEMBaseUnknown* object) {
  if (!object) return;
  _objects.emplace_back(object);
  _cachedState = 0xFF;
}

void ZEMPathElement::AddFatherElement(ZEMBaseUnknown* object) {
  if (!object) return;
  _objects.emplace(_objects.begin(), object);
  // Every object moved down one place, so the cursor follows its object; -1, no position, stays.
  if (_cursor >= 0) ++_cursor;
  _cachedState = 0xFF;
}

int ZEMPathElement::RemoveElement(ZEMBaseUnknown* object) {
  if (!object) return 0;
  for (int i = GetSize() - 1; i >= 0; --i) {
    if (_objects[static_cast<std::size_t>(i)].get() != object) continue;
    _objects.erase(_objects.begin() + i);
    // Keeps the cursor inside the shorter path: with three objects and the cursor at 2, removing
    // the leaf puts it at 1. An emptied path gives -1.
    if (_cursor >= GetSize()) _cursor = GetSize() - 1;
    _cachedState = 0xFF;
    return 1;
  }
  return 0;
}

void ZEMPathElement::Clear() {
  _objects.clear();
  _cursor = -1;
  _cachedState = 0xFF;
}

// Takes only the objects; the clone's cursor is -1, so it must be set before a walk.
ZEMPathElement* ZEMPathElement::Clone() const {
  auto* clone = new ZEMPathElement();
  clone->_objects = _objects;
  return clone;
}

bool ZEMPathElement::operator==(const ZEMPathElement& other) const {
  if (GetSize() != other.GetSize()) return false;
  for (int i = 0; i < GetSize(); ++i)
    if (!(*this)[i]->IsEqual(other[i])) return false;
  return true;
}

// No reference is added. From the leaf of a two-object path the calls answer index 1, index 0,
// then null, with the cursor resting at -1.
ZEMBaseUnknown* ZEMPathElement::NextFatherElement() {
  ZEMBaseUnknown* object = (*this)[_cursor];
  if (object) --_cursor;
  return object;
}

ZEMBaseUnknown* ZEMPathElement::NextChildElement() {
  ZEMBaseUnknown* object = (*this)[_cursor];
  if (object) ++_cursor;
  return object;
}

HRESULT ZEMPathElement::Search(const IID& iid, void** out) const {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The reference QueryInterface adds is passed on to the caller.
  for (int i = GetSize() - 1; i >= 0; --i)
    if ((*this)[i]->QueryInterface(iid, out) >= 0 && *out) return S_OK;
  return E_NOINTERFACE;
}

HRESULT ZEMPathElement::SearchObject(const char* interfaceName, ZEMBaseUnknown** object) const {
  if (!object) return E_POINTER;
  *object = nullptr;
  const int position = DeepestAnswering(interfaceName);
  if (position < 0) return E_NOINTERFACE;
  *object = (*this)[position];
  (*object)->AddRef();
  return S_OK;
}

int ZEMPathElement::DeepestAnswering(const char* interfaceName) const {
  const IID* iid = interfaceName ? ZEMInterfaceDictionary::GetInterfaceId(interfaceName) : nullptr;
  // An unknown or null name leaves iid null, so the loop does not run and the answer is -1.
  for (int i = GetSize() - 1; iid && i >= 0; --i) {
    void* found = nullptr;
    if ((*this)[i]->QueryInterface(*iid, &found) < 0 || !found) continue;
    (*this)[i]->Release();  // one count per component, whatever the interface
    return i;
  }
  return -1;
}

ZEMPathElement* ZEMPathElement::GetSubPath(const char* interfaceName) const {
  const int position = DeepestAnswering(interfaceName);
  if (position < 0) return nullptr;
  auto* sub = new ZEMPathElement();
  // The end is exclusive, hence the + 1: position 1 in a path of four keeps the first two objects.
  sub->_objects.assign(_objects.begin(), _objects.begin() + position + 1);
  return sub;
}
