#pragma once
#include <new>

#include "ZEMOleInterfaces.h"
#include "ZEMWindowsExport.h"

// ATL, as far as automation objects of this process need it: the module's
// lock count, and CComObject<Base>, a single-threaded reference-counted
// object whose interfaces Base answers (Base::InternalQueryInterface). Each
// object holds one lock on the module while it lives.
class ExportedByZEMWindows CComModule {
public:
  long Lock() { return ++_locks; }
  long Unlock() { return _locks > 0 ? --_locks : 0; }
  long GetLockCount() const { return _locks; }

private:
  long _locks = 0;
};

ExportedByZEMWindows CComModule& ZEMAtlModule();
// For tests: the next CComObject creation fails as when memory runs out.
ExportedByZEMWindows void ZEMAtlFailNextCreation();
ExportedByZEMWindows bool ZEMAtlTakeCreationFailure();

template <class Base>
class CComObject final : public Base {
public:
  // A new object without reference (the caller takes the first one), or
  // E_OUTOFMEMORY.
  static HRESULT CreateInstance(CComObject** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (ZEMAtlTakeCreationFailure()) return E_OUTOFMEMORY;
    *out = new (std::nothrow) CComObject();
    return *out ? S_OK : E_OUTOFMEMORY;
  }
  CComObject(const CComObject&) = delete;
  CComObject& operator=(const CComObject&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    IUnknown* answer = this->InternalQueryInterface(iid);
    if (!answer) return E_NOINTERFACE;
    answer->AddRef();
    *out = answer;
    return S_OK;
  }
  ULONG AddRef() override { return ++_count; }
  ULONG Release() override {
    if (_count == 0) return 0;
    const ULONG left = --_count;
    if (left == 0) delete this;
    return left;
  }

private:
  CComObject() { ZEMAtlModule().Lock(); }
  ~CComObject() { ZEMAtlModule().Unlock(); }
  ULONG _count = 0;
};
