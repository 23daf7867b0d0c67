#include "ZEMPathElement.h"

ZEMImplementClass(ZEMPathElement, Component, ZEMBaseUnknown, Visualization);

ZEMPathElement::ZEMPathElement(ZEMBaseUnknown* top) {
  if (top) AddChildElement(top);
}

ZEMPathElement::ZEMPathElement(const ZEMPathElement& other)
    : ZEMBaseUnknown(other), _objects(other._objects), _cursor(other._cursor) {}

ZEMPathElement& ZEMPathElement::operator=(const ZEMPathElement& other) {
  if (this != &other) {
    _objects = other._objects;
    _cursor = other._cursor;
  }
  return *this;
}

ZEMPathElement::~ZEMPathElement() = default;

ZEMBaseUnknown* ZEMPathElement::operator[](int index) const {
  return index >= 0 && index < GetSize() ? _objects[static_cast<std::size_t>(index)].get() : nullptr;
}

void ZEMPathElement::AddChildElement(ZEMBaseUnknown* object) {
  if (object) _objects.emplace_back(object);
}

void ZEMPathElement::Clear() {
  _objects.clear();
  _cursor = -1;
}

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
  for (int i = GetSize() - 1; i >= 0; --i)
    if ((*this)[i]->QueryInterface(iid, out) >= 0 && *out) return S_OK;
  return E_NOINTERFACE;
}
