/*
 * Serves a fixed list of paths, filled by the constructor and read by index.
 */
#include "ZEMIObjectPathListImpl.h"

#include "ZEMIObjectPath.h"

ZEMImplementClass(ZEMIObjectPathListImpl, Component, ZEMBaseUnknown, "Visualization");

// Nulls are dropped and later paths move up: A, null, B gives a count of 2 with B at index 1.
// GetItem relies on this when it calls AddRef unchecked.
ZEMIObjectPathListImpl::ZEMIObjectPathListImpl(const ZEMListPtrT<ZEMIObjectPath>& paths) {
  for (ZEMIObjectPath* path : paths)
    if (path) _paths.emplace_back(path);
}

ZEMIObjectPathListImpl::~ZEMIObjectPathListImpl() = default;

HRESULT ZEMIObjectPathListImpl::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIObjectPathList>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

HRESULT ZEMIObjectPathListImpl::GetCount(int* count) {
  if (!count) return E_POINTER;
  *count = static_cast<int>(_paths.size());
  return S_OK;
}

HRESULT ZEMIObjectPathListImpl::GetItem(int index, ZEMIObjectPath** item) {
  if (!item) return E_POINTER;
  *item = nullptr;
  // The out pointer is already null here, so a refused index leaves no stale value.
  if (index < 0 || index >= static_cast<int>(_paths.size())) return E_INVALIDARG;
  *item = _paths[static_cast<std::size_t>(index)].get();
  (*item)->AddRef();
  return S_OK;
}
