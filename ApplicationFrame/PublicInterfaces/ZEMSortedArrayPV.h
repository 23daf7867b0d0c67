#pragma once
#include "ZEMApplicationFrameExport.h"

// A sorted array of untyped pointers: one contiguous block, kept in
// ascending order by a compare function; binary search for lookups and
// insertions. The elements are not owned. Positions, sizes and capacities
// are unsigned 32-bit values.
class ExportedByZEMApplicationFrame ZEMSortedArrayPV {
public:
  using CompareFunction = int (*)(void const*, void const*);
  using DestroyFunction = void (*)(void*);
  // 0: the grow step is the initial capacity; any other value: doubling.
  enum GrowMethod : int { GrowByInitialCapacity = 0, GrowByDoubling = 1 };

  // Capacity initialSize + 1; a null compare function orders by address.
  explicit ZEMSortedArrayPV(unsigned int initialSize = 100, CompareFunction compare = nullptr,
                            GrowMethod method = GrowByDoubling);
  // keyCompare compares a key (first argument) with an element.
  ZEMSortedArrayPV(unsigned int initialSize, CompareFunction compare, CompareFunction keyCompare, GrowMethod method);
  ZEMSortedArrayPV(const ZEMSortedArrayPV& other);
  ZEMSortedArrayPV& operator=(const ZEMSortedArrayPV&) = delete;
  // Frees the block; the elements are left alone.
  virtual ~ZEMSortedArrayPV();

  unsigned int Size() const { return _size; }
  unsigned int Capacity() const { return _capacity; }
  unsigned int GetGrowStep() const { return _growStep; }

  // The element at position i, ok 1; null with ok 0 out of range.
  void* Index(unsigned int i, unsigned char* ok = nullptr) const;
  // The position where the element went. With unique set, an element equal
  // to one present is not stored: ok 0 and the answer 0 (as when no room
  // could be made).
  unsigned int Insert(void* element, unsigned char unique = 0, unsigned char* ok = nullptr);
  // 1 and the position when found.
  unsigned char Lookup(void const* element, unsigned int* index = nullptr) const;
  // The same search with the key compare function; 0 without one.
  unsigned char KeyLookup(void const* key, unsigned int* index = nullptr) const;
  // The element at index leaves (later ones move down); 0 out of range.
  unsigned char Remove(unsigned int index, DestroyFunction destroy);
  unsigned char Remove(unsigned int index, void** removed);
  // Found as Lookup finds it: leaves, its position in index.
  unsigned char Remove(void* element, unsigned int* index);
  // destroy (when given) on every element from position 0; the block stays.
  void Empty(DestroyFunction destroy = nullptr);
  // Capacity down to the size (the grow step, or 10, when empty).
  void Shrink();

  // By address.
  static int DefaultCompare(void const* a, void const* b);

protected:
  // Room for count more elements; false when none could be made.
  bool Grow(unsigned int count);

private:
  // Narrows lo and hi (hi - lo at most 1); answers the last middle.
  template <class Compare>
  static unsigned int Narrow(unsigned int& lo, unsigned int& hi, Compare positive);
  unsigned char Search(void const* key, CompareFunction compare, bool keyFirst, unsigned int* index) const;
  bool Reallocate(unsigned int capacity);
  void Take(unsigned int index);

  void** _elements = nullptr;
  unsigned int _capacity = 0;
  unsigned int _size = 0;
  unsigned int _growStep = 0;
  CompareFunction _compare;
  CompareFunction _keyCompare = nullptr;
};
