/*
 * Runs the counted lifetime of components and the side block that holds their extensions and weak
 * reference. When Release takes the count to 0, BeginDestruction clears the weak reference and
 * deletes the extensions, then the destructor repeats that step and drops the block. For an object
 * never released to 0, the destructor's call does all of this work.
 */
#include "ZEMBaseUnknown.h"

#include "ZEMCheck.h"
#include "ZEMExtension.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObjectExtras.h"

ZEMDefineIID(ZEMBaseUnknown, 0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);

ZEMImplementClass(ZEMBaseUnknown, Component, ZEMNull, "System");

ZEMBaseUnknown::ZEMBaseUnknown() = default;

ZEMBaseUnknown::ZEMBaseUnknown(const ZEMBaseUnknown&) {}

ZEMBaseUnknown::~ZEMBaseUnknown() {
  // Also reached by objects that were never released to 0 (members, stack).
  BeginDestruction();
  ZEMObjectExtras* extras = _extras;
  _extras = nullptr;
  if (extras) ZEMObjectExtras::Drop(extras);
}

ZEMObjectExtras* ZEMObjectExtras::Make() {
  auto block = std::make_shared<ZEMObjectExtras>();
  // The block owns itself through this cycle, so the raw pointer handed out stays valid until Drop
  // breaks it.
  block->self = block;
  return block.get();
}

void ZEMObjectExtras::Drop(ZEMObjectExtras* extras) {
  extras->extensions = {};
  extras->weak.reset();
  // The weak references still held keep the block, reading null.
  const std::shared_ptr<ZEMObjectExtras> block = std::move(extras->self);
}

unsigned long ZEMBaseUnknown::AddRef() { return ++_refCount; }

unsigned long ZEMBaseUnknown::Release() {
  if (_refCount == 0) {
    ZEMReportCheck("Release on an object without references", __FILE__, __LINE__);
    return 0;
  }
  if (--_refCount == 0) {
    BeginDestruction();
    delete this;
    return 0;
  }
  return _refCount;
}

// Sets the count to 1 << 30, so a late AddRef and Release pair goes one above and back, never to
// 0. Safe to run twice: the second pass finds only what was added since.
void ZEMBaseUnknown::BeginDestruction() {
  // References taken and dropped while dying must not delete twice.
  _refCount = DyingCount;
  if (!_extras) return;
  // Cleared before the extensions go, so code run by their destructors already reads null.
  if (_extras->weak) *_extras->weak = nullptr;
  // Extensions go while the component is still whole.
  while (!_extras->extensions.empty()) {
    ZEMExtension* ext = _extras->extensions.back().second;
    // Taken off the list before the delete, so the extension's destructor cannot find itself
    // there; the loop rereads the list each time.
    _extras->extensions.pop_back();
    delete ext;
  }
}

HRESULT ZEMBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IID_ZEMBaseUnknown) {
    *out = this;
    AddRef();
    return S_OK;
  }
  return ZEMInterfaceDictionary::QueryExtension(this, GetMetaObject(), iid, out);
}

int ZEMBaseUnknown::IsAKindOf(const char* name) const {
  ZEMMetaClass* meta = GetMetaObject();
  return meta ? meta->IsAKindOf(name) : 0;
}

ZEMBaseUnknown* ZEMBaseUnknown::GetImpl(int) { return this; }

namespace {
ZEMBaseUnknown::ComponentStateChange lastStateChange;
}

void ZEMBaseUnknown::InvokeChangeComponentState(int from, int to) {
  lastStateChange.component = this;
  lastStateChange.from = from;
  lastStateChange.to = to;
  ++lastStateChange.count;
}

const ZEMBaseUnknown::ComponentStateChange& ZEMBaseUnknown::GetLastComponentStateChange() { return lastStateChange; }

int ZEMBaseUnknown::IsEqual(ZEMBaseUnknown* other) {
  if (!other) return 0;
  // Compares implementation objects, not the pointers given, so an extension equals its component
  // when its GetImpl answers that component.
  return GetImpl(0) == other->GetImpl(0) ? 1 : 0;
}

ZEMObjectExtras* ZEMBaseUnknown::GetExtras(bool create) {
  if (!_extras && create) _extras = ZEMObjectExtras::Make();
  return _extras;
}
