#pragma once
#include <memory>

#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

// Weak reference to a component: resolves to null once the component has
// started its destruction. Copies share nothing but the component's small
// control block, which outlives the component while references remain.
class ExportedByZEMSystem ZEMSysWeakRef {
public:
  ZEMSysWeakRef() = default;
  ZEMSysWeakRef(ZEMBaseUnknown* object);
  ZEMSysWeakRef& operator=(ZEMBaseUnknown* object) {
    Set(object);
    return *this;
  }

  void Set(ZEMBaseUnknown* object);
  void Reset() { _control.reset(); }

  // The component, or null once it is gone; no reference added.
  ZEMBaseUnknown* Get() const { return _control ? *_control : nullptr; }
  // The component with one reference added (caller releases), or null.
  ZEMBaseUnknown* Resolve() const;
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }

  friend bool operator==(const ZEMSysWeakRef& a, const ZEMSysWeakRef& b) { return a._control == b._control; }

private:
  std::shared_ptr<ZEMBaseUnknown*> _control;
};

// Typed weak reference; Get() answers the T* it was made from while the
// component lives.
template <class T>
class ZEMWeakRef {
public:
  ZEMWeakRef() = default;
  ZEMWeakRef(T* object) { Set(object); }
  ZEMWeakRef& operator=(T* object) {
    Set(object);
    return *this;
  }
  void Set(T* object) {
    _ptr = object;
    _ref.Set(object ? static_cast<ZEMBaseUnknown*>(object) : nullptr);
  }
  void Reset() {
    _ptr = nullptr;
    _ref.Reset();
  }
  T* Get() const { return _ref.IsAlive() ? _ptr : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

private:
  T* _ptr = nullptr;
  ZEMSysWeakRef _ref;
};
