#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

#include "ZEMBaseUnknown.h"
#include "ZEMList.h"

// Smart handle on an interface I (or any ZEMBaseUnknown class): holds one
// reference, released on destruction or reassignment.
//   using ZEMIHelp_var = ZEMHandle<ZEMIHelp>;
//   ZEMIHelp_var help(component);   // QueryInterface(ZEMIHelp::ClassId()) when
//                                   // component is not already a ZEMIHelp*
//   if (help) help->...;
// Construction from a raw pointer ADDS a reference (the caller keeps its
// own); ZEMHandle<I>::Take(p) adopts p's reference instead.
template <class I>
class ZEMHandle {
public:
  ZEMHandle() = default;
  ZEMHandle(std::nullptr_t) {}
  ZEMHandle(I* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  template <class U, std::enable_if_t<!std::is_same_v<U, I>, int> = 0>
  ZEMHandle(U* p) : _p(Convert(p)) {}
  ZEMHandle(const ZEMHandle& other) : ZEMHandle(other._p) {}
  ZEMHandle(ZEMHandle&& other) noexcept : _p(std::exchange(other._p, nullptr)) {}
  template <class U, std::enable_if_t<!std::is_same_v<U, I>, int> = 0>
  ZEMHandle(const ZEMHandle<U>& other) : _p(Convert(other.get())) {}
  ~ZEMHandle() { Reset(); }

  ZEMHandle& operator=(const ZEMHandle& other) {
    ZEMHandle copy(other);
    Swap(copy);
    return *this;
  }
  ZEMHandle& operator=(ZEMHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      _p = std::exchange(other._p, nullptr);
    }
    return *this;
  }
  ZEMHandle& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }
  ZEMHandle& operator=(I* p) {
    ZEMHandle copy(p);
    Swap(copy);
    return *this;
  }
  template <class U, std::enable_if_t<!std::is_same_v<U, I>, int> = 0>
  ZEMHandle& operator=(U* p) {
    ZEMHandle copy(p);
    Swap(copy);
    return *this;
  }
  template <class U, std::enable_if_t<!std::is_same_v<U, I>, int> = 0>
  ZEMHandle& operator=(const ZEMHandle<U>& other) {
    ZEMHandle copy(other);
    Swap(copy);
    return *this;
  }

  // Adopts the caller's reference on p.
  static ZEMHandle Take(I* p) {
    ZEMHandle h;
    h._p = p;
    return h;
  }
  // Gives up the handle's reference to the caller.
  I* Detach() { return std::exchange(_p, nullptr); }
  void Reset() {
    if (I* p = std::exchange(_p, nullptr)) p->Release();
  }
  void Swap(ZEMHandle& other) noexcept { std::swap(_p, other._p); }

  I* get() const { return _p; }
  I* operator->() const { return _p; }
  I& operator*() const { return *_p; }
  explicit operator bool() const { return _p != nullptr; }
  bool operator!() const { return _p == nullptr; }

  friend bool operator==(const ZEMHandle& a, const ZEMHandle& b) { return a._p == b._p; }
  friend bool operator==(const ZEMHandle& a, const I* b) { return a._p == b; }
  friend bool operator==(const ZEMHandle& a, std::nullptr_t) { return a._p == nullptr; }

private:
  template <class U>
  static I* Convert(U* p) {
    if (!p) return nullptr;
    if constexpr (std::is_convertible_v<U*, I*>) {
      I* q = p;
      q->AddRef();
      return q;
    } else {
      void* out = nullptr;
      ZEMBaseUnknown* unknown = p;
      if (unknown->QueryInterface(I::ClassId(), &out) < 0) return nullptr;
      return static_cast<I*>(out);  // QueryInterface already added the reference
    }
  }
  I* _p = nullptr;
};

using ZEMBaseUnknown_var = ZEMHandle<ZEMBaseUnknown>;
using ZEMListValZEMBaseUnknown_var = ZEMListValT<ZEMBaseUnknown_var>;
