/*
 * Answers the standard interfaces from maps that callers fill, with switches that make chosen
 * calls fail. The getters go through Readable, which applies the failures set by FailRead before
 * it looks the key up; the setters go through WriteRefused, which uses up the failures set by
 * FailWrites. A successful setter raises writeCount, while CopyKey and RemoveKey change the map
 * without counting and without asking for failures.
 */
#include "ZEMInMemoryStandard.h"

#include <algorithm>

ZEMImplementClass(ZEMInMemoryStandard, Component, ZEMBaseUnknown, Interfaces);
ZEMImplementClass(ZEMInMemoryStandardObject, Component, ZEMBaseUnknown, Interfaces);

HRESULT ZEMInMemoryStandard::QueryInterface(const IID& iid, void** out) {
  // The refusals come before the general answer, which would otherwise hand out the interface
  // because this class implements it.
  if (iid == ZEMIStandardManager::ClassId() && refuseManager) {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  if (iid == ZEMIStandardValue::ClassId() && refuseValue) {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }
  if (ZEMAnswerInterfaces<ZEMIStandardValue, ZEMIStandardManager, ZEMIStandardUIObject>(this, iid, out)) return S_OK;
  return ZEMIStandardValue::QueryInterface(iid, out);
}

const ZEMInMemoryStandard::Key* ZEMInMemoryStandard::Find(const std::string& key) const {
  auto found = _keys.find(key);
  return found == _keys.end() ? nullptr : &found->second;
}

const ZEMInMemoryStandard::Key* ZEMInMemoryStandard::Readable(const char* key, int position) const {
  if (!key) return nullptr;
  // Position 0 in the set stands for every position. After FailRead("a", 2) only position 2 of "a"
  // fails; GetText and GetRealList ask with position 1, so a failure set there stops them too.
  if (_failedReads.count({key, 0}) || _failedReads.count({key, position})) return nullptr;
  return Find(key);
}

bool ZEMInMemoryStandard::WriteRefused(const char* key) {
  if (!key) return true;
  auto found = _failedWrites.find(key);
  // FailWrites(key, 2) makes the next two writes fail and lets the third through. An attempt uses
  // up one failure even when its other arguments would have been rejected anyway.
  if (found == _failedWrites.end() || found->second <= 0) return false;
  --found->second;
  return true;
}

HRESULT ZEMInMemoryStandard::GetIntValue(const char* key, int& value, int position) {
  const Key* k = Readable(key, position);
  // Positions count from 1: with three integers, 1 to 3 are valid and 3 reads index 2. The test
  // for position < 1 must precede the cast, which would turn a negative number into a huge one.
  if (!k || position < 1 || static_cast<std::size_t>(position) > k->ints.size()) return E_FAIL;
  value = k->ints[static_cast<std::size_t>(position) - 1];
  return S_OK;
}

HRESULT ZEMInMemoryStandard::GetRealValue(const char* key, double& value, int position) {
  const Key* k = Readable(key, position);
  if (!k || position < 1 || static_cast<std::size_t>(position) > k->reals.size()) return E_FAIL;
  value = k->reals[static_cast<std::size_t>(position) - 1];
  return S_OK;
}

HRESULT ZEMInMemoryStandard::GetRealList(const char* key, double* values, int capacity, int& count) {
  const Key* k = Readable(key, 1);
  if (!k) return E_FAIL;
  // With 5 reals and a capacity of 3, three are copied but count still says 5, so a caller can see
  // that its buffer was too short. A negative capacity copies nothing, and null values only asks
  // for the count.
  const std::size_t copied = std::min(k->reals.size(), static_cast<std::size_t>(std::max(capacity, 0)));
  if (values) std::copy_n(k->reals.begin(), copied, values);
  count = k->reportedCount ? *k->reportedCount : static_cast<int>(k->reals.size());
  return S_OK;
}

HRESULT ZEMInMemoryStandard::GetText(const char* key, std::string& text) {
  const Key* k = Readable(key, 1);
  if (!k || !k->text) return E_FAIL;
  text = *k->text;
  return S_OK;
}

HRESULT ZEMInMemoryStandard::SetIntValues(const char* key, const int* values, int count) {
  if (WriteRefused(key) || count < 0 || (count > 0 && !values)) return E_FAIL;
  _keys[key].ints.assign(values, values + count);
  ++writeCount;
  return S_OK;
}

HRESULT ZEMInMemoryStandard::SetRealList(const char* key, const double* values, int count) {
  if (WriteRefused(key) || !Has(key) || count < 0 || (count > 0 && !values)) return E_FAIL;
  Key& k = _keys[key];
  k.reals.assign(values, values + count);
  // A forced count belongs to the old list; from here on reads report the real size again.
  k.reportedCount.reset();
  ++writeCount;
  return S_OK;
}

HRESULT ZEMInMemoryStandard::SetText(const char* key, const std::string& text) {
  if (WriteRefused(key)) return E_FAIL;
  _keys[key].text = text;
  ++writeCount;
  return S_OK;
}

HRESULT ZEMInMemoryStandard::FindObject(const char* name, ZEMIStandardObject*& object) {
  object = nullptr;
  if (!name || failFind) return E_FAIL;
  auto found = _objects.find(name);
  if (found == _objects.end()) return E_FAIL;
  // Each lookup makes a new object from the stored count, so two lookups of one name give two
  // distinct objects.
  object = new ZEMInMemoryStandardObject(found->second);
  return S_OK;
}

HRESULT ZEMInMemoryStandard::CopyKey(const char* from, const char* to) {
  if (!from || !to) return E_FAIL;
  const Key* source = Find(from);
  if (!source) return E_FAIL;
  // A full copy, so later changes to one key leave the other alone, and copying a key onto itself
  // keeps its contents.
  Key copy = *source;
  _keys[to] = std::move(copy);
  return S_OK;
}

HRESULT ZEMInMemoryStandard::RemoveKey(const char* key) {
  if (!key) return E_FAIL;
  return _keys.erase(key) ? S_OK : E_FAIL;
}

HRESULT ZEMInMemoryStandard::GetManager(ZEMIStandardManager*& manager) {
  manager = nullptr;
  if (refuseUIManager) return E_FAIL;
  // The manager is this same object, so the caller receives a reference of its own to release.
  AddRef();
  manager = this;
  return S_OK;
}

ZEMInMemoryStandardObject::~ZEMInMemoryStandardObject() {
  for (ZEMInMemoryStandardObject* child : _children) child->Release();
}

HRESULT ZEMInMemoryStandardObject::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIStandardObject>(this, iid, out)) return S_OK;
  return ZEMIStandardObject::QueryInterface(iid, out);
}

HRESULT ZEMInMemoryStandardObject::ListObjects(ZEMListValZEMIStandardObject_var& objects) {
  // The children are made at the first listing and kept until the destructor releases them, so
  // repeated listings hand out the same objects. Each child has a count of 0 and therefore lists
  // nothing itself.
  if (_count < 0) return E_FAIL;
  while (static_cast<int>(_children.size()) < _count) _children.push_back(new ZEMInMemoryStandardObject(0));
  objects = ZEMListValZEMIStandardObject_var();
  for (ZEMInMemoryStandardObject* child : _children) objects += child;
  return S_OK;
}
