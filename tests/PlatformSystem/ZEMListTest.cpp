// Lists indexed from 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ZEMHandle.h"
#include "ZEMIndexedList.h"
#include "ZEMList.h"

namespace {
// Exercises value lists whose positions run from 1 to Size, pointer lists that leave reference
// counts alone beside handle lists that hold references, and a list of distinct pointers in
// insertion order. Table cases build a fresh list, apply one edit through a function pointer, then
// compare both the returned answer and the contents left behind. The last test replays one
// repeatable sequence of edits on the pointer list and on a plain vector, and requires the two to
// agree after each step.
ZEMListValInt Make(std::vector<int> v) { return ZEMListValInt(std::move(v)); }
}  // namespace

TEST(List, IndexingFromOne) {
  ZEMListValZEMString names;
  names.Append("a");
  names.Append(ZEMString("b"));
  ASSERT_EQ(names.Size(), 2);
  EXPECT_EQ(names[1], "a");
  EXPECT_EQ(names[2], "b");
  // Outside 1..Size: a neutral value, the list unchanged.
  EXPECT_TRUE(names[0].IsNull());
  EXPECT_TRUE(names[3].IsNull());
  // Out of range, the index operator still yields something assignable. The read on the next line
  // must be null again, so the text may not linger there.
  names[3] = "written to the spare";
  EXPECT_TRUE(names[3].IsNull());
  EXPECT_EQ(names.Size(), 2);
  EXPECT_EQ(names.Locate("b"), 2);
  // 0 can mean "not found" because positions start at 1.
  EXPECT_EQ(names.Locate("z"), 0);
  std::string joined;
  for (const ZEMString& s : names) joined += s.str();
  EXPECT_EQ(joined, "ab");
}

TEST(List, EditingTable) {
  // The meaning of answer depends on the edit: 1 or 0 for done or refused, a position for Locate,
  // the number removed for RemoveDuplicates, and the size where the lambda returns Size. Removing
  // duplicates from {1, 2, 1, 3, 2} drops the later 1 and 2, so it answers 2 and leaves {1, 2, 3}.
  struct Case {
    const char* what;
    std::vector<int> start;
    // A plain function pointer, so the lambdas in the table cannot capture; everything they need
    // comes through the list argument.
    int (*edit)(ZEMListValInt&);
    int answer;
    std::vector<int> after;
  } cases[] = {
      {"insert first", {1, 2}, [](ZEMListValInt& l) { return l.InsertAt(1, 9); }, 1, {9, 1, 2}},
      {"insert middle", {1, 2}, [](ZEMListValInt& l) { return l.InsertAt(2, 9); }, 1, {1, 9, 2}},
      {"insert after last", {1, 2}, [](ZEMListValInt& l) { return l.InsertAt(3, 9); }, 1, {1, 2, 9}},
      {"insert into empty", {}, [](ZEMListValInt& l) { return l.InsertAt(1, 9); }, 1, {9}},
      {"insert at 0", {1, 2}, [](ZEMListValInt& l) { return l.InsertAt(0, 9); }, 0, {1, 2}},
      {"insert past end", {1, 2}, [](ZEMListValInt& l) { return l.InsertAt(4, 9); }, 0, {1, 2}},
      {"remove first", {1, 2, 3}, [](ZEMListValInt& l) { return l.RemovePosition(1); }, 1, {2, 3}},
      {"remove last", {1, 2, 3}, [](ZEMListValInt& l) { return l.RemovePosition(3); }, 1, {1, 2}},
      {"remove 0", {1, 2, 3}, [](ZEMListValInt& l) { return l.RemovePosition(0); }, 0, {1, 2, 3}},
      {"remove past end", {1, 2, 3}, [](ZEMListValInt& l) { return l.RemovePosition(4); }, 0, {1, 2, 3}},
      {"remove value: first of two", {5, 6, 5}, [](ZEMListValInt& l) { return l.RemoveValue(5); }, 1, {6, 5}},
      {"remove absent value", {5, 6}, [](ZEMListValInt& l) { return l.RemoveValue(7); }, 0, {5, 6}},
      {"locate from", {5, 6, 5}, [](ZEMListValInt& l) { return l.Locate(5, 2); }, 3, {5, 6, 5}},
      {"remove all", {5, 6}, [](ZEMListValInt& l) { l.RemoveAll(); return l.Size(); }, 0, {}},
      {"remove duplicates", {1, 2, 1, 3, 2}, [](ZEMListValInt& l) { return l.RemoveDuplicates(); }, 2, {1, 2, 3}},
      {"swap", {1, 2, 3}, [](ZEMListValInt& l) { return l.Swap(1, 3); }, 1, {3, 2, 1}},
      {"swap bad", {1, 2, 3}, [](ZEMListValInt& l) { return l.Swap(0, 3); }, 0, {1, 2, 3}},
      {"append self", {1, 2}, [](ZEMListValInt& l) { l.Append(l); return l.Size(); }, 4, {1, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    ZEMListValInt list = Make(c.start);
    EXPECT_EQ(c.edit(list), c.answer) << c.what;
    // Checked for refused edits too: an insert at position 0 answers 0 and must leave {1, 2} as it
    // was.
    EXPECT_EQ(list, Make(c.after)) << c.what;
  }
}

TEST(List, PointerListsDoNotOwn) {
  ZEMBaseUnknown* a = new ZEMBaseUnknown;
  ZEMListPtrZEMBaseUnknown list;
  list.Append(a);
  list.Append(nullptr);
  list.Append(a);
  // Position 0 is outside the list, so this is the neutral value for pointers and not the null
  // stored at position 2.
  EXPECT_EQ(list[0], nullptr);
  EXPECT_EQ(list.Locate(a), 1);
  EXPECT_EQ(list.RemoveNulls(), 1);
  EXPECT_EQ(list.Size(), 2);
  // Two entries still point to a, yet the count is only the creator's 1; the Release below is
  // therefore the one that ends the object.
  EXPECT_EQ(a->GetRefCount(), 1u);
  a->Release();

  // The handle list keeps its own references.
  ZEMBaseUnknown* b = new ZEMBaseUnknown;
  {
    ZEMListValZEMBaseUnknown_var handles;
    handles.Append(b);
    handles.Append(b);
    // The creator's reference plus one for each of the two entries: 1 + 2 = 3.
    EXPECT_EQ(b->GetRefCount(), 3u);
    // The temporary handle takes a reference for the search and drops it at the end of the
    // statement, so it does not disturb the count checked below.
    EXPECT_EQ(handles.Locate(ZEMBaseUnknown_var(b)), 1);
    handles.RemovePosition(1);
    EXPECT_EQ(b->GetRefCount(), 2u);
  }
  // Leaving the block destroyed the list and released its remaining entry, 2 to 1. The creator's
  // reference keeps b valid for this check.
  EXPECT_EQ(b->GetRefCount(), 1u);
  b->Release();
}

// Distinct pointers in insertion order: what is held is answered without a
// walk, and every removal keeps the order of the others.
TEST(List, IndexedPointerListTable) {
  // Only the addresses of these elements matter; their values are never read.
  int v[4] = {};
  int* const a = &v[0];
  int* const b = &v[1];
  int* const c = &v[2];
  int* const d = &v[3];
  using List = ZEMIndexedListPtrT<int>;
  // Each case starts with a, b and c held in that order, and d as the pointer not held.
  struct Case {
    const char* what;
    bool (*edit)(List&, int* a, int* b, int* c, int* d);
    bool answer;
    std::vector<int> after;  // indexes into v
  } cases[] = {
      {"append a new one", [](List& l, int*, int*, int*, int* d) { return l.Append(d); }, true, {0, 1, 2, 3}},
      {"append one held", [](List& l, int*, int* b, int*, int*) { return l.Append(b); }, false, {0, 1, 2}},
      {"append null", [](List& l, int*, int*, int*, int*) { return l.Append(nullptr); }, false, {0, 1, 2}},
      {"first a new one", [](List& l, int*, int*, int*, int* d) { return l.InsertFirst(d); }, true, {3, 0, 1, 2}},
      {"first one held", [](List& l, int*, int*, int* c, int*) { return l.InsertFirst(c); }, false, {0, 1, 2}},
      {"remove the first", [](List& l, int* a, int*, int*, int*) { return l.Remove(a); }, true, {1, 2}},
      {"remove the middle", [](List& l, int*, int* b, int*, int*) { return l.Remove(b); }, true, {0, 2}},
      {"remove the last", [](List& l, int*, int*, int* c, int*) { return l.Remove(c); }, true, {0, 1}},
      {"remove one not held", [](List& l, int*, int*, int*, int* d) { return l.Remove(d); }, false, {0, 1, 2}},
      {"remove then append again", [](List& l, int* a, int*, int*, int*) { return l.Remove(a) && l.Append(a); },
       true, {1, 2, 0}},
  };
  for (const Case& k : cases) {
    List list;
    for (int* p : {a, b, c}) list.Append(p);
    EXPECT_EQ(k.edit(list, a, b, c, d), k.answer) << k.what;
    std::vector<int> after;
    // Subtracting v turns each address back into its index, so {3, 0, 1, 2} reads as d placed
    // before a, b and c.
    for (int* p : list.List()) after.push_back(static_cast<int>(p - v));
    EXPECT_EQ(after, k.after) << k.what;
    // All four addresses are probed, so a removed pointer still reported as held, or a new one not
    // found, shows up here.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(list.Contains(&v[i]), std::find(after.begin(), after.end(), i) != after.end()) << k.what << " " << i;
    EXPECT_EQ(list.First(), after.empty() ? nullptr : &v[after.front()]) << k.what;
  }
}

// A list grows past the size where it keeps an index, shrinks below it and
// empties, through appends, firsts and removals in a mixed order: at each
// step it holds what a plain vector of the same edits holds, in its order.
TEST(List, IndexedPointerListAcrossItsIndex) {
  using List = ZEMIndexedListPtrT<int>;
  // Three times the threshold leaves enough distinct addresses for the list to cross it in both
  // directions.
  constexpr int kValues = static_cast<int>(List::kIndexedFrom) * 3;
  int v[kValues] = {};
  List list;
  std::vector<int*> expected;
  // A fixed seed makes a failing step number reproducible.
  unsigned state = 7;
  // Unsigned overflow wraps by definition, which the generator relies on. The shift drops the low
  // bits, which repeat with short periods in this kind of generator.
  const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 8; };
  for (int step = 0; step < 4000; ++step) {
    int* const value = &v[next() % kValues];
    // Taken before the edit, since it decides the expected answer: Remove succeeds only if held,
    // the two insertions only if not.
    const bool held = std::find(expected.begin(), expected.end(), value) != expected.end();
    // Mostly growth in the first half, mostly removal in the second.
    const unsigned kind = next() % 8;
    // Removals take 3 kinds of 8 in the first half and 6 of 8 in the second. Kind 7 stays an
    // InsertFirst throughout, so insertions at both ends continue while the list shrinks.
    const bool remove = step < 2000 ? kind < 3 : kind < 6;
    if (remove) {
      ASSERT_EQ(list.Remove(value), held) << step;
      if (held) expected.erase(std::find(expected.begin(), expected.end(), value));
    } else if (kind == 7) {
      ASSERT_EQ(list.InsertFirst(value), !held) << step;
      if (!held) expected.insert(expected.begin(), value);
    } else {
      ASSERT_EQ(list.Append(value), !held) << step;
      if (!held) expected.push_back(value);
    }
    // A fatal assertion, because after one divergence the later steps would only repeat the
    // failure.
    ASSERT_EQ(list.List().vec(), expected) << step;
    for (int& probe : v)
      ASSERT_EQ(list.Contains(&probe), std::find(expected.begin(), expected.end(), &probe) != expected.end())
          << step;
    ASSERT_FALSE(list.Contains(nullptr));
  }
  // Emptied one by one from the front, then filled again past the index.
  while (!expected.empty()) {
    ASSERT_TRUE(list.Remove(expected.front()));
    expected.erase(expected.begin());
    ASSERT_EQ(list.List().vec(), expected);
  }
  // After emptying, each value must count as new again; an entry left over in the index would make
  // Append answer false.
  for (int& value : v) ASSERT_TRUE(list.Append(&value));
  for (int& value : v) EXPECT_TRUE(list.Contains(&value));
  EXPECT_FALSE(list.Append(&v[0]));
  EXPECT_EQ(list.Size(), kValues);
}
