/*
 * Holds one counted selection for the process.
 */
#include "ZEMVisContextualManager.h"

#include "ZEMPathElement.h"

ZEMVisContextualManager* ZEMVisContextualManager::GetContextualManager() {
  static ZEMVisContextualManager manager;
  return &manager;
}

ZEMPathElement* ZEMVisContextualManager::GetSelection() const {
  if (_selection) _selection->AddRef();
  return _selection;
}

void ZEMVisContextualManager::SetSelection(ZEMPathElement* path) {
  // AddRef comes before Release, so setting the same path again can't drop its last reference.
  if (path) path->AddRef();
  if (_selection) _selection->Release();
  _selection = path;
}
