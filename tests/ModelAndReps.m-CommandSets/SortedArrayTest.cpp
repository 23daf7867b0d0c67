// The sorted pointer array: insertion, lookups, removal, growth and shrink,
// and a differential run against a sorted std::vector.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ZEMSortedArrayPV.h"

namespace {

// Elements are pointers into this block: ordering by value and by address
// agree, so the default compare works on them too.
int values[64];
// The integers in the block are never read; an element is known by its address alone. i must stay
// within 0 to 63.
void* V(int i) { return &values[i]; }
// The inverse of V(): the distance from the start of the block, so Of(V(5)) is 5. It holds only
// for pointers into that block.
int Of(void* p) { return static_cast<int>(static_cast<int*>(p) - values); }

int ByValue(void const* a, void const* b) {
  const int x = Of(const_cast<void*>(a)), y = Of(const_cast<void*>(b));
  return x < y ? -1 : (x > y ? 1 : 0);
}
// Key: an int against an element.
int KeyByValue(void const* key, void const* element) {
  // The two sides are read differently. The key points to a real int whose value counts, while the
  // element counts by its position in the block.
  const int x = *static_cast<const int*>(key), y = Of(const_cast<void*>(element));
  return x < y ? -1 : (x > y ? 1 : 0);
}

std::vector<int> Contents(const ZEMSortedArrayPV& array) {
  std::vector<int> out;
  for (unsigned int i = 0; i < array.Size(); ++i) out.push_back(Of(array.Index(i)));
  return out;
}

// The items may come in any order, since each is inserted at its sorted place. Without a key
// function the array supports lookup by element but not by key.
ZEMSortedArrayPV Holding(std::initializer_list<int> items, ZEMSortedArrayPV::CompareFunction key = nullptr) {
  ZEMSortedArrayPV array(10, &ByValue, key, ZEMSortedArrayPV::GrowByDoubling);
  for (int i : items) array.Insert(V(i));
  return array;
}

TEST(SortedArrayTest, InsertLookupAndRemoveFollowTheOrder) {
  struct Case {
    const char* what;
    std::vector<int> start;
    int element;
    unsigned char unique;
    unsigned int position;
    unsigned char ok;
    std::vector<int> after;
  };
  // A refused unique insertion returns position 0, the same as a successful one at the front, so
  // only the ok flag tells them apart. A plain repeat of 3 in {1, 3, 7} is reported at position 1.
  const Case cases[] = {
      {"into an empty array", {}, 4, 0, 0, 1, {4}},
      {"inside", {1, 3, 7}, 5, 0, 2, 1, {1, 3, 5, 7}},
      {"below the first", {1, 3, 7}, 0, 0, 0, 1, {0, 1, 3, 7}},
      {"above the last", {1, 3, 7}, 9, 0, 3, 1, {1, 3, 7, 9}},
      {"inside a longer array", {1, 3, 5, 7, 9, 11}, 6, 0, 3, 1, {1, 3, 5, 6, 7, 9, 11}},
      {"between two of two", {1, 7}, 5, 0, 1, 1, {1, 5, 7}},
      {"a repeat is kept", {1, 3, 7}, 3, 0, 1, 1, {1, 3, 3, 7}},
      {"unique: equal to the first", {1, 3, 7}, 1, 1, 0, 0, {1, 3, 7}},
      {"unique: equal to the last", {1, 3, 7}, 7, 1, 0, 0, {1, 3, 7}},
      {"unique: equal to an inner one", {1, 3, 5, 7, 9}, 5, 1, 0, 0, {1, 3, 5, 7, 9}},
      {"unique: a new one", {1, 3, 7}, 4, 1, 2, 1, {1, 3, 4, 7}},
  };
  for (const Case& c : cases) {
    ZEMSortedArrayPV array(10, &ByValue, ZEMSortedArrayPV::GrowByDoubling);
    for (int i : c.start) array.Insert(V(i));
    // Neither 0 nor 1, so the check fails if Insert leaves the flag unwritten.
    unsigned char ok = 7;
    EXPECT_EQ(array.Insert(V(c.element), c.unique, &ok), c.position) << c.what;
    EXPECT_EQ(ok, c.ok) << c.what;
    EXPECT_EQ(Contents(array), c.after) << c.what;
  }

  ZEMSortedArrayPV array = Holding({2, 4, 6, 8});
  struct Found {
    int element;
    unsigned char found;
    unsigned int index;
  };
  for (const Found& f : {Found{2, 1, 0}, Found{6, 1, 2}, Found{8, 1, 3}, Found{1, 0, 99}, Found{9, 0, 99},
                         Found{5, 0, 99}}) {
    // 99 must survive a failed lookup: the index is written only when the element is found.
    unsigned int index = 99;
    EXPECT_EQ(array.Lookup(V(f.element), &index), f.found) << f.element;
    EXPECT_EQ(index, f.index) << f.element;
  }
  unsigned char ok = 1;
  EXPECT_EQ(array.Index(4, &ok), nullptr);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(array.Index(1, &ok), V(4));
  EXPECT_EQ(ok, 1);

  void* removed = nullptr;
  // The unsigned literal selects removal by position, while V(8) below selects removal by element.
  // With four elements the last valid position is 3.
  EXPECT_EQ(array.Remove(4u, &removed), 0) << "out of range";
  EXPECT_EQ(array.Remove(1u, &removed), 1);
  EXPECT_EQ(removed, V(4));
  unsigned int at = 0;
  EXPECT_EQ(array.Remove(V(8), &at), 1);
  // Removing the 4 left {2, 6, 8}, so 8 has moved from position 3 to 2.
  EXPECT_EQ(at, 2u);
  EXPECT_EQ(array.Remove(V(5), &at), 0);
  std::vector<int> destroyed;
  // The destroy callbacks are lambdas without a capture, so they reach the result vector through a
  // static pointer. It points to a local and is good for this test only.
  static std::vector<int>* sink;
  sink = &destroyed;
  EXPECT_EQ(array.Remove(0u, [](void* p) { sink->push_back(Of(p)); }), 1);
  EXPECT_EQ(destroyed, std::vector<int>{2});
  EXPECT_EQ(Contents(array), std::vector<int>{6});
  array.Insert(V(1));
  // The array holds {1, 6} here, and the 2 in the expected result comes from the removal before.
  array.Empty([](void* p) { sink->push_back(Of(p)); });
  EXPECT_EQ(destroyed, (std::vector<int>{2, 1, 6})) << "from position 0 upward";
  EXPECT_EQ(array.Size(), 0u);
  // Created for 10 elements, the array has 11 slots. It never held more than four, so it has not
  // grown.
  EXPECT_EQ(array.Capacity(), 11u) << "the block stays";
}

TEST(SortedArrayTest, KeyLookupNeedsAKeyCompareFunction) {
  ZEMSortedArrayPV plain = Holding({1, 3, 5});
  const int three = 3;
  // The 3 is in the array, but without a key function the answer is 0 whatever the key.
  EXPECT_EQ(plain.KeyLookup(&three), 0);
  ZEMSortedArrayPV keyed = Holding({1, 3, 5, 7}, &KeyByValue);
  for (int key : {1, 3, 5, 7, 0, 4, 8}) {
    unsigned int index = 99;
    // The odd keys used here are the elements, and key / 2 is their position: 7 / 2 gives 3, the
    // last of four.
    const bool present = key % 2 == 1;
    EXPECT_EQ(keyed.KeyLookup(&key, &index), present ? 1 : 0) << key;
    EXPECT_EQ(index, present ? static_cast<unsigned int>(key / 2) : 99u) << key;
  }
}

TEST(SortedArrayTest, GrowthAndShrinkByTheGrowMethod) {
  // An initial capacity of 0 still gives one slot, so doubling has something to start from: 1, 2,
  // 4, 8. The eighth element fills the last block exactly.
  ZEMSortedArrayPV doubling(0, nullptr, ZEMSortedArrayPV::GrowByDoubling);
  std::vector<unsigned int> capacities{doubling.Capacity()};
  for (int i = 0; i < 8; ++i) {
    doubling.Insert(V(i));
    if (capacities.back() != doubling.Capacity()) capacities.push_back(doubling.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<unsigned int>{1, 2, 4, 8}));

  ZEMSortedArrayPV stepping(100, nullptr, ZEMSortedArrayPV::GrowByInitialCapacity);
  EXPECT_EQ(stepping.Capacity(), 101u);
  // The step is the real slot count, 101, and not the 100 asked for.
  EXPECT_EQ(stepping.GetGrowStep(), 101u);

  struct Shrink {
    ZEMSortedArrayPV::GrowMethod method;
    unsigned int initial;
    int elements;
    unsigned int capacity;
  };
  // An empty array does not shrink to nothing: the doubling one falls to 10, and the stepping one
  // keeps its 101 slots. With elements in it, the block shrinks to their number, here 3.
  for (const Shrink& s : {Shrink{ZEMSortedArrayPV::GrowByDoubling, 20, 0, 10},
                          Shrink{ZEMSortedArrayPV::GrowByInitialCapacity, 100, 0, 101},
                          Shrink{ZEMSortedArrayPV::GrowByDoubling, 20, 3, 3}}) {
    ZEMSortedArrayPV array(s.initial, nullptr, s.method);
    for (int i = 0; i < s.elements; ++i) array.Insert(V(i));
    array.Shrink();
    EXPECT_EQ(array.Capacity(), s.capacity) << s.initial << "/" << s.elements;
    EXPECT_EQ(array.Size(), static_cast<unsigned int>(s.elements));
  }

  ZEMSortedArrayPV source = Holding({3, 1, 2});
  ZEMSortedArrayPV copy(source);
  // Inserting into the copy would also change the source if the two shared a block.
  copy.Insert(V(0));
  EXPECT_EQ(Contents(source), (std::vector<int>{1, 2, 3})) << "the copy has its own block";
  EXPECT_EQ(Contents(copy), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(copy.Capacity(), source.Capacity());
  EXPECT_EQ(ZEMSortedArrayPV::DefaultCompare(V(1), V(2)), -1);
  EXPECT_EQ(ZEMSortedArrayPV::DefaultCompare(V(2), V(1)), 1);
  EXPECT_EQ(ZEMSortedArrayPV::DefaultCompare(V(2), V(2)), 0);
}

// Random inserts (plain and unique), removals and lookups, each checked
// against a sorted vector.
TEST(SortedArrayTest, AgreesWithASortedVectorOnRandomOperations) {
  // A fixed seed repeats the same sequence on each run with the same library, so a failing step
  // can be reproduced.
  std::mt19937 random(24);
  std::uniform_int_distribution<int> value(0, 63), operation(0, 3);
  ZEMSortedArrayPV array(0, &ByValue, ZEMSortedArrayPV::GrowByDoubling);
  std::vector<int> model;
  for (int step = 0; step < 4000; ++step) {
    const int v = value(random);
    // Found before the operation and used only until the model changes, since inserting or erasing
    // may invalidate the iterator.
    const auto at = std::lower_bound(model.begin(), model.end(), v);
    const bool present = at != model.end() && *at == v;
    switch (operation(random)) {
      case 0: {
        unsigned char ok = 0;
        const unsigned int position = array.Insert(V(v), 0, &ok);
        ASSERT_EQ(ok, 1);
        // The position itself is not compared with the model: among equal elements more than one
        // place is right. What counts is that v stands there.
        ASSERT_EQ(Of(array.Index(position)), v);
        model.insert(std::upper_bound(model.begin(), model.end(), v), v);
        break;
      }
      case 1: {
        unsigned char ok = 0;
        array.Insert(V(v), 1, &ok);
        ASSERT_EQ(ok, present ? 0 : 1) << v;
        if (!present) model.insert(at, v);
        break;
      }
      case 2: {
        unsigned int index = 0;
        ASSERT_EQ(array.Remove(V(v), &index), present ? 1 : 0) << v;
        // Erasing at the index the array reported tests that index too. A wrong one would remove
        // another value from the model, and the comparison after the switch would fail.
        if (present) model.erase(model.begin() + index);
        break;
      }
      default: {
        unsigned int index = 0;
        ASSERT_EQ(array.Lookup(V(v), &index), present ? 1 : 0) << v;
        if (present) {
          ASSERT_EQ(Of(array.Index(index)), v);
        }
      }
    }
    // The whole content is compared after every step, and the assertion stops at the first
    // difference, so the step shown is the one that caused it.
    ASSERT_EQ(Contents(array), model) << "step " << step;
  }
}

}  // namespace
