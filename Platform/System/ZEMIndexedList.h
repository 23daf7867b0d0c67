#pragma once
#include <algorithm>
#include <cstddef>
#include <unordered_set>

#include "ZEMList.h"

// A list of distinct pointers in insertion order that answers whether it
// holds one without walking it. Removing the last entry costs nothing,
// another one a shift of the entries after it. Most lists hold a handful
// (one header per editor): those are walked, and only a list that grows
// past kIndexedFrom entries keeps an index, until it is empty again.
template <class T>
class ZEMIndexedListPtrT {
public:
  static constexpr std::size_t kIndexedFrom = 16;

  bool Contains(T* value) const {
    if (_indexed) return _index.count(value) != 0;
    const auto& items = _list.vec();
    return value && std::find(items.begin(), items.end(), value) != items.end();
  }
  // Answer false, changing nothing, for null or a value held already.
  bool Append(T* value) {
    if (!Enter(value)) return false;
    _list.Append(value);
    return true;
  }
  bool InsertFirst(T* value) {
    if (!Enter(value)) return false;
    _list.InsertAt(1, value);
    return true;
  }
  // Answers false when the value was not held.
  bool Remove(T* value) {
    auto& items = _list.vec();
    if (!value || items.empty() || (_indexed && !_index.erase(value))) return false;
    if (items.back() == value) {
      items.pop_back();
    } else {
      const auto at = std::find(items.begin(), items.end(), value);
      if (at == items.end()) return false;
      items.erase(at);
    }
    if (_indexed && items.empty()) _indexed = false;
    return true;
  }

  int Size() const { return _list.Size(); }
  bool IsEmpty() const { return _list.IsEmpty(); }
  T* First() const { return _list.IsEmpty() ? nullptr : _list[1]; }
  const ZEMListPtrT<T>& List() const { return _list; }

private:
  // Whether value may come in; the index takes it (made when the list
  // reaches its size).
  bool Enter(T* value) {
    if (!value) return false;
    if (_indexed) return _index.insert(value).second;
    if (Contains(value)) return false;
    const auto& items = _list.vec();
    if (items.size() + 1 >= kIndexedFrom) {
      _index.clear();
      _index.insert(items.begin(), items.end());
      _index.insert(value);
      _indexed = true;
    }
    return true;
  }

  ZEMListPtrT<T> _list;
  std::unordered_set<T*> _index;
  bool _indexed = false;
};
