/*
 * Logs each batch call before acting on it; here only the two End calls invoke Notify, so the
 * owner must close a batch to announce it.
 */
#include "ZEMHSO.h"

ZEMImplementClass(ZEMHSO, Component, ZEMXSO, Visualization);

ZEMHSO::ZEMHSO() = default;
ZEMHSO::~ZEMHSO() = default;

void ZEMHSO::AddElements(ZEMBaseUnknown* object) {
  _calls.emplace_back("AddElements");
  AddElement(object, 0);
}

void ZEMHSO::RemoveElements(ZEMBaseUnknown* object) {
  _calls.emplace_back("RemoveElements");
  RemoveElement(object, 0);
}

void ZEMHSO::EndAddElements() {
  _calls.emplace_back("EndAddElements");
  Notify();
}

void ZEMHSO::EndRemoveElements() {
  _calls.emplace_back("EndRemoveElements");
  Notify();
}

void ZEMHSO::Empty() {
  _calls.emplace_back("Empty");
  // Qualified because this class's Empty hides the base's.
  ZEMXSO::Empty(1);
}
