/*
 * Keeps objects in order of addition, read by 1-based position or through a single cursor that all
 * readers of the set share.
 */
#include "ZEMSO.h"

ZEMImplementClass(ZEMSO, Component, ZEMBaseUnknown, "Visualization");

ZEMSO::ZEMSO() = default;
ZEMSO::~ZEMSO() = default;

void ZEMSO::AddElement(ZEMBaseUnknown* object, int) {
  if (object) _elements.emplace_back(object);
}

void ZEMSO::Empty() {
  _elements.clear();
  // Without this, elements added later would be skipped by NextElement.
  _cursor = 0;
}

ZEMBaseUnknown* ZEMSO::GetElement(int position) const {
  return position >= 1 && position <= GetSize() ? _elements[static_cast<std::size_t>(position - 1)].get() : nullptr;
}

ZEMBaseUnknown* ZEMSO::NextElement() {
  if (_cursor < 0 || _cursor >= GetSize()) return nullptr;
  return _elements[static_cast<std::size_t>(_cursor++)].get();
}
