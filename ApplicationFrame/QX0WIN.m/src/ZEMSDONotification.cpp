/*
 * Keeps the elements added to and removed from a set alive until Init or the destructor lets them
 * go. Each list entry holds one reference, taken when it is appended.
 */
#include "ZEMSDONotification.h"

ZEMImplementClass(ZEMSDONotification, Component, ZEMNotification, "ApplicationFrame");

// Kept after dispatch because ZEMSDO::DispatchChange still calls Init and Release on it once the
// callbacks return.
ZEMSDONotification::ZEMSDONotification() : ZEMNotification(nullptr, KeepAfterDispatch) {}

ZEMSDONotification::~ZEMSDONotification() { Init(); }

void ZEMSDONotification::Init() {
  // Moved out first: a release may run code that looks at the lists.
  ZEMListPtrZEMBaseUnknown added, removed;
  std::swap(added.vec(), _added.vec());
  std::swap(removed.vec(), _removed.vec());
  for (ZEMBaseUnknown* element : added)
    if (element) element->Release();
  for (ZEMBaseUnknown* element : removed)
    if (element) element->Release();
}

void ZEMSDONotification::AddToAdded(ZEMBaseUnknown* element) {
  if (!element) return;
  element->AddRef();
  _added.Append(element);
}

void ZEMSDONotification::AddToRemoved(ZEMBaseUnknown* element) {
  if (!element) return;
  element->AddRef();
  _removed.Append(element);
}
