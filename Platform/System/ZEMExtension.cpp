/*
 * Forwards reference counting, interface queries and GetImpl to the component; without one, the
 * object counts its own references and GetImpl answers the object itself.
 */
#include "ZEMExtension.h"

ZEMImplementClass(ZEMExtension, DataExtension, ZEMBaseUnknown, "System");

ZEMExtension::~ZEMExtension() = default;

unsigned long ZEMExtension::AddRef() { return _component ? _component->AddRef() : ZEMBaseUnknown::AddRef(); }

unsigned long ZEMExtension::Release() { return _component ? _component->Release() : ZEMBaseUnknown::Release(); }

HRESULT ZEMExtension::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (_resolving || !_component) return E_NOINTERFACE;
  return _component->QueryInterface(iid, out);
}

ZEMBaseUnknown* ZEMExtension::GetImpl(int) { return _component ? _component : this; }
