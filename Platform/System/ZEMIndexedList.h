#pragma once
#include <algorithm>
#include <unordered_set>

#include "ZEMList.h"

// A list of distinct pointers in insertion order that answers whether it
// holds one without walking it. Removing the last entry costs nothing,
// another one a shift of the entries after it.
template <class T>
class ZEMIndexedListPtrT {
public:
  bool Contains(T* value) const { return _index.count(value) != 0; }
  // Answer false, changing nothing, for null or a value held already.
  bool Append(T* value) {
    if (!value || !_index.insert(value).second) return false;
    _list.Append(value);
    return true;
  }
  bool InsertFirst(T* value) {
    if (!value || !_index.insert(value).second) return false;
    _list.InsertAt(1, value);
    return true;
  }
  // Answers false when the value was not held.
  bool Remove(T* value) {
    if (!_index.erase(value)) return false;
    auto& items = _list.vec();
    if (items.back() == value) items.pop_back();
    else items.erase(std::find(items.begin(), items.end(), value));
    return true;
  }

  int Size() const { return _list.Size(); }
  bool IsEmpty() const { return _list.IsEmpty(); }
  T* First() const { return _list.IsEmpty() ? nullptr : _list[1]; }
  const ZEMListPtrT<T>& List() const { return _list; }

private:
  ZEMListPtrT<T> _list;
  std::unordered_set<T*> _index;
};
