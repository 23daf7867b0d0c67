/*
 * Keeps untyped pointers in one block, in the order of a compare function, and finds them by
 * bisection. Insert makes room through Grow before placing an element, and Search serves both the
 * lookup by element and the lookup by key. The array owns its block but not the elements, which
 * are destroyed only through a callback passed to it. An element must not change its rank while
 * stored, or bisection misses it.
 */
#include "ZEMSortedArrayPV.h"

#include <cstring>
#include <limits>
#include <new>

namespace {
constexpr unsigned int kMax = std::numeric_limits<unsigned int>::max();
// An empty array shrinks to the step, or to this without one.
constexpr unsigned int kEmptyShrink = 10;
}  // namespace

ZEMSortedArrayPV::ZEMSortedArrayPV(unsigned int initialSize, CompareFunction compare, GrowMethod method)
    : ZEMSortedArrayPV(initialSize, compare, nullptr, method) {}

ZEMSortedArrayPV::ZEMSortedArrayPV(unsigned int initialSize, CompareFunction compare, CompareFunction keyCompare,
                                   GrowMethod method)
    : _compare(compare ? compare : &DefaultCompare), _keyCompare(keyCompare) {
  // Asking for 100 gives 101 slots; at the maximum, adding 1 would wrap to 0. A growth step of 0
  // means doubling.
  const unsigned int capacity = initialSize == kMax ? kMax : initialSize + 1;
  _growStep = method == GrowByInitialCapacity ? capacity : 0;
  Reallocate(capacity);
}

ZEMSortedArrayPV::ZEMSortedArrayPV(const ZEMSortedArrayPV& other)
    : _growStep(other._growStep), _compare(other._compare), _keyCompare(other._keyCompare) {
  if (Reallocate(other._capacity)) {
    _size = other._size;
    // Only the pointers are copied, so both arrays refer to the same elements.
    if (_size) std::memcpy(_elements, other._elements, sizeof(void*) * _size);
  }
}

ZEMSortedArrayPV::~ZEMSortedArrayPV() { delete[] _elements; }

bool ZEMSortedArrayPV::Reallocate(unsigned int capacity) {
  void** block = new (std::nothrow) void*[capacity ? capacity : 1];
  // On failure the old block and capacity stay in use. The capacity must be at least _size for the
  // copy below.
  if (!block) return false;
  if (_size) std::memcpy(block, _elements, sizeof(void*) * _size);
  delete[] _elements;
  _elements = block;
  _capacity = capacity;
  return true;
}

bool ZEMSortedArrayPV::Grow(unsigned int count) {
  if (count > kMax - _size) return false;
  const unsigned int needed = _size + count;
  if (needed <= _capacity) return true;
  // A wider type, so the loop cannot wrap before the cut to kMax. A full array of 202 goes to 303
  // with a step of 101, and to 404 by doubling.
  unsigned long long capacity = _capacity ? _capacity : 1;
  while (capacity < needed) capacity = _growStep ? capacity + _growStep : capacity * 2;
  if (capacity > kMax) capacity = kMax;
  return Reallocate(static_cast<unsigned int>(capacity));
}

int ZEMSortedArrayPV::DefaultCompare(void const* a, void const* b) {
  if (a < b) return -1;
  return a > b ? 1 : 0;
}

void* ZEMSortedArrayPV::Index(unsigned int i, unsigned char* ok) const {
  const bool inside = i < _size;
  if (ok) *ok = inside ? 1 : 0;
  return inside ? _elements[i] : nullptr;
}

template <class Compare>
unsigned int ZEMSortedArrayPV::Narrow(unsigned int& lo, unsigned int& hi, Compare positive) {
  // A positive slot becomes lo and any other becomes hi, until they are neighbours. The result is
  // the last slot probed, or lo when nothing lies between them.
  unsigned int mid = lo;
  while (hi - lo > 1) {
    mid = lo + (hi - lo) / 2;
    if (positive(mid)) lo = mid;
    else hi = mid;
  }
  return mid;
}

unsigned int ZEMSortedArrayPV::Insert(void* element, unsigned char unique, unsigned char* ok) {
  if (ok) *ok = 1;
  if (!Grow(1)) {
    if (ok) *ok = 0;
    return 0;
  }
  if (_size == 0) {
    _elements[0] = element;
    _size = 1;
    return 0;
  }
  unsigned int lo = 0, hi = _size - 1, pos = 0;
  if (_compare(_elements[hi], element) <= 0) {
    pos = hi;
  } else if (_compare(element, _elements[0]) > 0 && hi > 1) {
    // Inserting 35 among 10, 20, 30, 40 probes slots 1 and 2 and returns 2; since 30 is less than
    // 35, the position then moves to 3.
    pos = Narrow(lo, hi, [&](unsigned int mid) { return _compare(element, _elements[mid]) > 0; });
  }
  // An equal element, if there is one, shows at one of these bounds. Position 0 is also a valid
  // result, so only ok reveals a refusal.
  if (unique && (_compare(element, _elements[lo]) == 0 || _compare(element, _elements[hi]) == 0)) {
    if (ok) *ok = 0;
    return 0;
  }
  if (_compare(_elements[pos], element) < 0) ++pos;
  std::memmove(_elements + pos + 1, _elements + pos, sizeof(void*) * (_size - pos));
  _elements[pos] = element;
  ++_size;
  return pos;
}

unsigned char ZEMSortedArrayPV::Search(void const* key, CompareFunction compare, bool keyFirst,
                                       unsigned int* index) const {
  // A key lookup also ends here when the array was built without a key comparator.
  if (_size == 0 || !compare) return 0;
  // The key against a slot, and a slot against the key: a lookup compares
  // both ways with the element order, a key lookup always key first.
  auto keySlot = [&](unsigned int slot) { return compare(key, _elements[slot]); };
  auto slotKey = [&](unsigned int slot) {
    if (!keyFirst) return compare(_elements[slot], key);
    // The sign is reversed so that a key comparator receives the key first in both directions.
    const int c = keySlot(slot);
    return c > 0 ? -1 : (c < 0 ? 1 : 0);
  };
  unsigned int lo = 0, hi = _size - 1;
  if (slotKey(hi) < 0 || keySlot(0) < 0) return 0;
  if (hi >= 2) Narrow(lo, hi, [&](unsigned int mid) { return keySlot(mid) > 0; });
  unsigned int found;
  if (slotKey(hi) == 0) found = hi;
  else if (slotKey(lo) == 0) found = lo;
  else return 0;
  if (index) *index = found;
  return 1;
}

unsigned char ZEMSortedArrayPV::Lookup(void const* element, unsigned int* index) const {
  return Search(element, _compare, false, index);
}

unsigned char ZEMSortedArrayPV::KeyLookup(void const* key, unsigned int* index) const {
  return Search(key, _keyCompare, true, index);
}

void ZEMSortedArrayPV::Take(unsigned int index) {
  // The index must be below _size, or the unsigned count would wrap.
  std::memmove(_elements + index, _elements + index + 1, sizeof(void*) * (_size - index - 1));
  --_size;
}

unsigned char ZEMSortedArrayPV::Remove(unsigned int index, DestroyFunction destroy) {
  if (index >= _size) return 0;
  void* element = _elements[index];
  // Taken out first, so destroy runs when the array no longer holds the element.
  Take(index);
  if (destroy) destroy(element);
  return 1;
}

unsigned char ZEMSortedArrayPV::Remove(unsigned int index, void** removed) {
  if (index >= _size) return 0;
  if (removed) *removed = _elements[index];
  Take(index);
  return 1;
}

unsigned char ZEMSortedArrayPV::Remove(void* element, unsigned int* index) {
  unsigned int position = 0;
  // The match is by order, so the pointer taken out may differ from the one passed. It is not
  // destroyed.
  if (!Lookup(element, &position)) return 0;
  if (index) *index = position;
  Take(position);
  return 1;
}

void ZEMSortedArrayPV::Empty(DestroyFunction destroy) {
  if (destroy)
    for (unsigned int i = 0; i < _size; ++i) destroy(_elements[i]);
  // The block and its capacity are kept for later insertions.
  _size = 0;
}

void ZEMSortedArrayPV::Shrink() {
  Reallocate(_size ? _size : (_growStep ? _growStep : kEmptyShrink));
}
