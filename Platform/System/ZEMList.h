#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMBaseUnknown;

// Value list indexed from 1 over std::vector. Positions outside 1..Size()
// are refused: mutators answer 0 and change nothing, operator[] answers a
// default-constructed spare value (never a crash on a bad index).
template <class T>
class ZEMListValT {
public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  ZEMListValT() = default;
  ZEMListValT(std::initializer_list<T> values) : _items(values) {}
  explicit ZEMListValT(std::vector<T> values) : _items(std::move(values)) {}

  int Size() const { return static_cast<int>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }

  T& operator[](int position) {
    if (position < 1 || position > Size()) return Spare();
    return _items[static_cast<std::size_t>(position - 1)];
  }
  const T& operator[](int position) const {
    if (position < 1 || position > Size()) return Spare();
    return _items[static_cast<std::size_t>(position - 1)];
  }

  void Append(const T& value) { _items.push_back(value); }
  void Append(const ZEMListValT& other) {
    if (&other == this) {
      std::vector<T> copy(_items);
      _items.insert(_items.end(), copy.begin(), copy.end());
      return;
    }
    _items.insert(_items.end(), other._items.begin(), other._items.end());
  }
  ZEMListValT& operator+=(const T& value) {
    Append(value);
    return *this;
  }

  // position 1..Size()+1; answers 1 when inserted, 0 otherwise.
  int InsertAt(int position, const T& value) {
    if (position < 1 || position > Size() + 1) return 0;
    _items.insert(_items.begin() + (position - 1), value);
    return 1;
  }
  // Answers 1 when removed, 0 for a bad position.
  int RemovePosition(int position) {
    if (position < 1 || position > Size()) return 0;
    _items.erase(_items.begin() + (position - 1));
    return 1;
  }
  // Removes the first equal value; answers its former position or 0.
  int RemoveValue(const T& value) {
    const int position = Locate(value);
    if (position) RemovePosition(position);
    return position;
  }
  void RemoveAll() { _items.clear(); }
  // Keeps the first occurrence of each value; answers how many went.
  int RemoveDuplicates() {
    std::vector<T> kept;
    for (const T& v : _items)
      if (std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
    const int removed = Size() - static_cast<int>(kept.size());
    _items = std::move(kept);
    return removed;
  }
  // 1-based position of the first equal value at or after from, 0 when absent.
  int Locate(const T& value, int from = 1) const {
    if (from < 1) from = 1;
    for (int i = from; i <= Size(); ++i)
      if (_items[static_cast<std::size_t>(i - 1)] == value) return i;
    return 0;
  }
  int Swap(int a, int b) {
    if (a < 1 || b < 1 || a > Size() || b > Size()) return 0;
    std::swap(_items[static_cast<std::size_t>(a - 1)], _items[static_cast<std::size_t>(b - 1)]);
    return 1;
  }

  iterator begin() { return _items.begin(); }
  iterator end() { return _items.end(); }
  const_iterator begin() const { return _items.begin(); }
  const_iterator end() const { return _items.end(); }

  std::vector<T>& vec() { return _items; }
  const std::vector<T>& vec() const { return _items; }

  friend bool operator==(const ZEMListValT& a, const ZEMListValT& b) { return a._items == b._items; }

private:
  static T& Spare() {
    static T spare;
    spare = T();
    return spare;
  }
  std::vector<T> _items;
};

// List of pointers that it does not own; same rules, null entries allowed.
template <class T>
class ZEMListPtrT : public ZEMListValT<T*> {
public:
  using ZEMListValT<T*>::ZEMListValT;
  // Removes every null entry; answers how many went.
  int RemoveNulls() {
    auto& v = this->vec();
    const auto before = v.size();
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    return static_cast<int>(before - v.size());
  }
};

using ZEMListValZEMString = ZEMListValT<ZEMString>;
using ZEMListValZEMUnicodeString = ZEMListValT<ZEMUnicodeString>;
using ZEMListValInt = ZEMListValT<int>;
using ZEMListPtrZEMBaseUnknown = ZEMListPtrT<ZEMBaseUnknown>;
