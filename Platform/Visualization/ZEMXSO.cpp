/*
 * Keeps objects in insertion order in a vector of handles, with a hash set of the same pointers
 * beside it; both must change together, or the duplicate test and the positions disagree.
 */
#include "ZEMXSO.h"

ZEMImplementClass(ZEMXSO, Component, ZEMEventSubscriber, Visualization);

ZEMXSO::ZEMXSO() = default;
ZEMXSO::~ZEMXSO() = default;

const char* ZEMXSO::SO_NOTIFICATION() { return "ZEMXSOSO_NOTIFICATIONEvt"; }

void ZEMXSO::AddElement(ZEMBaseUnknown* object, int notify) {
  if (!object) return;
  // The insert is also the duplicate test: a second add of an object stops here and announces
  // nothing.
  if (!_members.insert(object).second) return;
  _elements.emplace_back(object);
  if (notify == 1) Notify();
}

void ZEMXSO::RemoveElement(ZEMBaseUnknown* object, int notify) {
  for (auto it = _elements.begin(); object && it != _elements.end(); ++it) {
    if (it->get() != object) continue;
    _members.erase(object);
    _elements.erase(it);
    if (notify == 1) Notify();
    // The erase made the iterator invalid, and an object is listed at most once, so the search
    // ends here.
    return;
  }
}

void ZEMXSO::Empty(int notify) {
  const bool had = !_elements.empty();
  _elements.clear();
  _members.clear();
  if (notify == 1 && had) Notify();
}

ZEMBaseUnknown* ZEMXSO::GetElement(int position) const {
  return position >= 1 && position <= GetSize() ? _elements[static_cast<std::size_t>(position - 1)].get() : nullptr;
}

void ZEMXSO::Notify() {
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(SO_NOTIFICATION(), nullptr);
}
