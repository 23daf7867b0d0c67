// The simple hash table: the caller's key and an equality answering 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMSysSimpleHashTable.h"

namespace {

struct Item {
  std::string name;
  unsigned key;
};
unsigned KeyOf(void* element) { return static_cast<Item*>(element)->key; }
// The table passes on the untyped pointers it was given, so everything inserted or looked up with
// this function must point to an Item.
int SameName(void* a, void* b) { return static_cast<Item*>(a)->name == static_cast<Item*>(b)->name ? 1 : 0; }

TEST(ZEMSysSimpleHashTableTest, FindsEqualElementsAmongCollidingKeys) {
  // Keys collide on purpose: one bucket, and equal keys for different names.
  std::vector<Item> items = {{"a", 7}, {"b", 7}, {"c", 8}, {"a", 7}};
  // With a single bucket the keys 7 and 8 share one chain, so a lookup has to tell the elements
  // apart by key and by SameName.
  ZEMSysSimpleHashTable table(1, &KeyOf, &SameName);
  EXPECT_EQ(table.Insert(&items[0]), 0);
  EXPECT_EQ(table.Insert(&items[1]), 0);
  EXPECT_EQ(table.Insert(&items[2]), 0);
  EXPECT_EQ(table.Insert(nullptr), -1);
  EXPECT_EQ(table.Size(), 3);
  // items[3] is not inserted yet; it has the name and key of items[0], and the lookup returns the
  // stored element, not the one asked with.
  EXPECT_EQ(table.Locate(&items[3]), &items[0]) << "equal by the caller's function";
  // SameName would answer 1 for this item and items[0], so the null result shows that the keys 9
  // and 7 are compared as well.
  Item otherKey{"a", 9};
  EXPECT_EQ(table.Locate(&otherKey), nullptr) << "another key is another element";
  Item absent{"d", 8};
  EXPECT_EQ(table.Locate(&absent), nullptr);
  EXPECT_EQ(table.Locate(nullptr), nullptr);
  EXPECT_EQ(table.Insert(&items[3]), 0) << "duplicates are kept";
  EXPECT_EQ(table.Size(), 4);
  table.RemoveAll();
  EXPECT_EQ(table.Locate(&items[0]), nullptr);

  // Without functions an element is matched by its address: items[3] equals items[0] in name and
  // key and is still not found.
  ZEMSysSimpleHashTable byAddress(16, nullptr, nullptr);
  byAddress.Insert(&items[0]);
  EXPECT_EQ(byAddress.Locate(&items[0]), &items[0]);
  EXPECT_EQ(byAddress.Locate(&items[3]), nullptr);
}

}  // namespace
