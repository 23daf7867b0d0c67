// Hash table of pointers: weak caller hashes, duplicates, bucket walks, growth.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ZEMHashTable.h"

namespace {
// Carries its hash as data, so a test can pair a key with whatever hash it wants to try.
struct Item {
  std::string key;
  unsigned hash;
};

unsigned ItemHash(const void* p) { return static_cast<const Item*>(p)->hash; }
// Only equal or not equal is reported: 0 or 1, with no ordering that a table could sort by.
int ItemCompare(const void* a, const void* b) {
  return static_cast<const Item*>(a)->key == static_cast<const Item*>(b)->key ? 0 : 1;
}

// The weak hash headers use: little-endian words combined by exclusive or.
unsigned XorHash(const std::string& s) {
  // "abcd" gives 0x64636261, and "abcdabcd" gives 0 because its two equal words cancel out. Such
  // collisions between unlike keys are what the table has to cope with.
  unsigned h = 0;
  std::size_t i = 0;
  for (; i + 4 <= s.size(); i += 4)
    h ^= unsigned(static_cast<unsigned char>(s[i])) | unsigned(static_cast<unsigned char>(s[i + 1])) << 8 |
         unsigned(static_cast<unsigned char>(s[i + 2])) << 16 | unsigned(static_cast<unsigned char>(s[i + 3])) << 24;
  // At most three bytes are left over, so the shift never exceeds 16. A single "x" hashes to 0x78.
  for (unsigned shift = 0; i < s.size(); ++i, shift += 8) h ^= unsigned(static_cast<unsigned char>(s[i])) << shift;
  return h;
}

// Owns the items, while the tables hold bare pointers to them. Tables are locals of the test
// bodies and so are gone before the items are freed.
class HashTable : public ::testing::Test {
protected:
  Item* Make(const std::string& key) {
    // Each item is allocated separately so that its address stays valid when the vector grows.
    items.push_back(std::make_unique<Item>(Item{key, XorHash(key)}));
    return items.back().get();
  }
  std::vector<std::unique_ptr<Item>> items;
};
}  // namespace

TEST_F(HashTable, InsertLocateRemove) {
  ZEMHashTable table(ItemHash, ItemCompare, 7);
  Item* a = Make("alpha");
  Item* b = Make("beta");
  EXPECT_EQ(table.Insert(a), 0);
  EXPECT_EQ(table.Insert(b), 0);
  EXPECT_EQ(table.Insert(nullptr), -1);
  EXPECT_EQ(table.Size(), 2);
  // A separate object with the same key and hash: finding a through it shows that lookup goes by
  // the two functions and not by address.
  Item probe{"alpha", XorHash("alpha")};
  EXPECT_EQ(table.Locate(&probe), a);
  Item absent{"gamma", XorHash("gamma")};
  EXPECT_EQ(table.Locate(&absent), nullptr);
  EXPECT_EQ(table.Remove(&absent), nullptr);
  // Remove hands back the stored pointer, not the probe, and the item itself stays alive in the
  // fixture.
  EXPECT_EQ(table.Remove(&probe), a);
  EXPECT_EQ(table.Locate(&probe), nullptr);
  EXPECT_EQ(table.Size(), 1);
  table.RemoveAll();
  EXPECT_EQ(table.Size(), 0);
  EXPECT_EQ(table.GetBucketCount(), 7);
}

TEST_F(HashTable, DuplicatesAreKeptInInsertionOrder) {
  ZEMHashTable table(ItemHash, ItemCompare, 5);
  Item* first = Make("same");
  Item* second = Make("same");
  table.Insert(first);
  table.Insert(second);
  EXPECT_EQ(table.Size(), 2);
  EXPECT_EQ(table.Locate(second), first);
  // 1 means an equal element was already there and nothing was added; 0 means inserted. Hence the
  // size of 3: two of "same" and one "other".
  EXPECT_EQ(table.InsertUnique(Make("same")), 1);
  EXPECT_EQ(table.InsertUnique(Make("other")), 0);
  EXPECT_EQ(table.Size(), 3);
  EXPECT_EQ(table.Remove(second), first);  // the first equal one goes
  EXPECT_EQ(table.Locate(first), second);
}

TEST_F(HashTable, BucketWalkFindsEveryElementOfAHash) {
  // One bucket: every element collides, hashes interleave.
  ZEMHashTable table(ItemHash, ItemCompare, 1);
  std::vector<Item*> byHash;
  for (const char* key : {"abcd", "x", "dcba", "y", "abcdabcd"}) table.Insert(Make(key));
  // "abcdabcd" hashes to 0 like the empty text; "x" and "y" to their byte.
  int position = -1;
  const unsigned wanted = XorHash("abcd");
  std::vector<std::string> found;
  // NextInBucket stays within the bucket, not within the hash, so the caller has to filter by hash
  // itself.
  for (void* e = table.KeyLocatePosition(wanted, position); e; e = table.NextInBucket(position))
    if (ItemHash(e) == wanted) found.push_back(static_cast<Item*>(e)->key);
  EXPECT_EQ(found, std::vector<std::string>{"abcd"});
  // A finished walk leaves -1, the same value that a search in an empty table gives below.
  EXPECT_EQ(position, -1);

  ZEMHashTable empty(ItemHash, ItemCompare, 3);
  EXPECT_EQ(empty.KeyLocatePosition(wanted, position), nullptr);
  EXPECT_EQ(position, -1);
  EXPECT_EQ(empty.Next(position), nullptr);
  EXPECT_EQ(empty.Get(12345), nullptr);
}

TEST_F(HashTable, NextVisitsEveryElementOnceInTableOrder) {
  ZEMHashTable table(ItemHash, ItemCompare, 13);
  std::set<Item*> inserted;
  // 200 elements in 13 buckets average about 15 each, so Next must both follow a chain and move on
  // to the next bucket.
  for (int i = 0; i < 200; ++i) {
    Item* item = Make("id" + std::to_string(i));
    table.Insert(item);
    inserted.insert(item);
  }
  std::set<void*> seen;
  int position = -1;
  // Inserting into the set fails for a repeated pointer; together with the equal sizes this proves
  // that each element came exactly once.
  for (void* e = table.First(position); e; e = table.Next(position)) EXPECT_TRUE(seen.insert(e).second);
  EXPECT_EQ(seen.size(), inserted.size());

  // KeyLocatePosition then Next continues through later buckets to the end.
  Item* some = *inserted.begin();
  int count = 0;
  for (void* e = table.KeyLocatePosition(some->hash, position); e; e = table.Next(position)) ++count;
  // The set orders items by address, so the starting item varies between runs and only the bounds
  // 1 to 200 can be checked.
  EXPECT_GT(count, 0);
  EXPECT_LE(count, 200);

  std::set<void*> ranged;
  for (void* e : table) ranged.insert(e);
  EXPECT_EQ(ranged, seen);
}

TEST_F(HashTable, GrowthByCopyKeepsContentAndEquality) {
  ZEMHashTable table(ItemHash, ItemCompare, 400);
  for (int i = 0; i < 1000; ++i) {
    // Growing means copying into a table with more buckets and assigning it back. With counts
    // taken as given, this happens at 400, 500 and so on up to 900 elements, ending at 1000
    // buckets.
    if (table.Size() >= table.GetBucketCount()) table = ZEMHashTable(table, table.GetBucketCount() + 100);
    table.Insert(Make("Header" + std::to_string(i)));
  }
  EXPECT_EQ(table.Size(), 1000);
  EXPECT_GE(table.GetBucketCount(), 1000);
  ZEMHashTable copy(table);
  EXPECT_TRUE(copy == table);
  // A copied table holds the same pointers, not copies of the items.
  for (const auto& item : items) EXPECT_EQ(copy.Locate(item.get()), item.get());
  copy.Remove(items[10].get());
  EXPECT_FALSE(copy == table);
  ZEMHashTable assigned(nullptr, nullptr, 1);
  assigned = table;
  EXPECT_TRUE(assigned == table);
  // Self-assignment must not discard the elements before they are copied.
  assigned = assigned;
  EXPECT_EQ(assigned.Size(), 1000);
}

TEST_F(HashTable, WeakHashesStillSpreadOverBuckets) {
  // Hashes that differ only above bit 10 would all share one bucket of
  // 1024 if the table reduced them as given.
  struct Case {
    int buckets;
    int longestAllowed;
  } cases[] = {{1024, 300}, {131072, 16}};
  for (const Case& c : cases) {
    // The table of the previous round has already been destroyed, so no table is left holding
    // pointers to the freed items.
    items.clear();
    ZEMHashTable table(ItemHash, ItemCompare, c.buckets);
    for (unsigned i = 0; i < 100000; ++i) {
      // The low ten bits are zero in every hash, and the largest, 99999 << 10 = 102398976, still
      // fits in 32 bits, so all hashes differ.
      items.push_back(std::make_unique<Item>(Item{std::to_string(i), i << 10}));
      table.Insert(items.back().get());
    }
    int longest = 0;
    // Samples every 101st item. An even spread gives about 98 per bucket for 1024 buckets and
    // under one for 131072, so the limits of 300 and 16 leave room for chance but not for
    // clustering.
    for (std::size_t i = 0; i < items.size(); i += 101) {
      int position = -1;
      int length = 0;
      for (void* e = table.KeyLocatePosition(items[i]->hash, position); e; e = table.NextInBucket(position)) ++length;
      longest = std::max(longest, length);
      EXPECT_EQ(table.Locate(items[i].get()), items[i].get());
    }
    EXPECT_LE(longest, c.longestAllowed) << c.buckets;
  }
}

TEST_F(HashTable, DefaultsHashAndCompareByAddress) {
  ZEMHashTable table(nullptr, nullptr, 0);  // taken as one bucket
  EXPECT_EQ(table.GetBucketCount(), 1);
  Item* a = Make("a");
  Item* alsoA = Make("a");
  table.Insert(a);
  EXPECT_EQ(table.Locate(a), a);
  // Equal keys do not help here: without caller functions only the very same address matches.
  EXPECT_EQ(table.Locate(alsoA), nullptr);
}
