// Merging a whole set: toggle, replace and add, below and from the size
// at which a hash table replaces the linear search; and the path index.
#include <cstdlib>
#include <map>

#include "SelectionTestSupport.h"

namespace {

class SelectionAddSOTest : public SelectionTest {
protected:
  // The object named name (made once).
  TstObject* Object(const std::string& name) {
    auto& object = objects[name];
    if (!object) object = ZEMHandle<TstObject>::Take(new TstObject(name));
    return object.get();
  }
  // The path of name's object: each name gives one path object, so a name
  // listed twice puts the same element twice in a set.
  ZEMPathElement* PathOf(const std::string& name) {
    auto& path = paths[name];
    if (!path) path = MakePath({Object(name)});
    return path.get();
  }
  // "s1" and "s2" are selected; a set entry "=s1" is another path equal to s1.
  ZEMHandle<ZEMSO> Set(const std::vector<std::string>& names) {
    auto set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
    for (const std::string& name : names)
      set->AddElement(name[0] == '=' ? MakePath({Object(name.substr(1))}).get() : PathOf(name));
    return set;
  }
  static std::vector<std::string> Fresh(int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back("n" + std::to_string(i));
    return names;
  }
  static std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  std::map<std::string, ZEMHandle<TstObject>> objects;
  std::map<std::string, Path> paths;
};

TEST_F(SelectionAddSOTest, ToggleReplaceAndAddOnBothSidesOfTheThreshold) {
  struct Case {
    const char* name;
    ZEMCSO::AddSOType type;
    std::vector<std::string> set;
    int checkDuplicates;
    int size;
    int added;
    int removed;
  };
  const std::vector<Case> cases = {
      {"add 10, one selected", ZEMCSO::Add, Join({"=s1"}, Fresh(1, 9)), 1, 11, 9, 0},
      {"add 11, one selected", ZEMCSO::Add, Join({"=s1"}, Fresh(1, 10)), 1, 12, 10, 0},
      {"toggle 10, one selected", ZEMCSO::Toggle, Join({"=s1"}, Fresh(1, 9)), 1, 10, 9, 1},
      {"toggle 11, one selected", ZEMCSO::Toggle, Join({"=s1"}, Fresh(1, 10)), 1, 11, 10, 1},
      {"replace 10, one selected", ZEMCSO::Replace, Join({"=s1"}, Fresh(1, 9)), 1, 10, 10, 2},
      {"replace 11, one selected", ZEMCSO::Replace, Join({"=s1"}, Fresh(1, 10)), 1, 11, 11, 2},
      {"toggle 10, one twice: added then removed", ZEMCSO::Toggle, Join({"n1"}, Fresh(1, 9)), 1, 10, 9, 1},
      {"toggle 11, one twice: added twice", ZEMCSO::Toggle, Join({"n1"}, Fresh(1, 10)), 1, 13, 11, 0},
      {"add 10, one twice: added once", ZEMCSO::Add, Join({"n1"}, Fresh(1, 9)), 1, 11, 9, 0},
      {"add 11, one twice: added twice", ZEMCSO::Add, Join({"n1"}, Fresh(1, 10)), 1, 13, 11, 0},
      {"replace 10, one twice", ZEMCSO::Replace, Join({"n1"}, Fresh(1, 9)), 1, 9, 9, 2},
      {"replace 11, one twice", ZEMCSO::Replace, Join({"n1"}, Fresh(1, 10)), 1, 10, 10, 2},
      {"replace 10, one twice, no duplicate test", ZEMCSO::Replace, Join({"n1"}, Fresh(1, 9)), 0, 10, 10, 2},
      {"replace 11, one twice, no duplicate test", ZEMCSO::Replace, Join({"n1"}, Fresh(1, 10)), 0, 11, 11, 2},
      {"an unknown mode only dispatches", static_cast<ZEMCSO::AddSOType>(7), Fresh(1, 11), 1, 3, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMCSO* selection = NewSelection();
    selection->AddElement(PathOf("s1"), 0);
    selection->AddElement(PathOf("s2"), 1);
    selection->SetCheckDuplicates(c.checkDuplicates);
    ChangeLog log;
    log.Listen(selection);
    selection->AddElement(PathOf("pending"), 0);
    const bool unknown = c.type != ZEMCSO::Add && c.type != ZEMCSO::Toggle && c.type != ZEMCSO::Replace;
    if (!unknown) selection->RemoveElement(PathOf("pending"), 0);
    ZEMHandle<ZEMSO> set = Set(c.set);
    selection->AddSO(set.get(), c.type);
    EXPECT_EQ(selection->GetSize(), c.size);
    ASSERT_EQ(log.changes.size(), 1u) << "one dispatch";
    const std::string& line = log.changes[0];
    int added = 0, removed = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
      if (i == 0 || line[i - 1] == ' ') {
        added += line[i] == '+';
        removed += line[i] == '-';
      }
    // Apart from the pending element added and removed before the merge.
    EXPECT_EQ(added - (unknown ? 0 : 1), unknown ? c.added : c.added);
    EXPECT_EQ(removed - (unknown ? 0 : 1), c.removed);
  }
}

TEST_F(SelectionAddSOTest, ANullSetDoesNothing) {
  ZEMCSO* selection = NewSelection();
  ChangeLog log;
  log.Listen(selection);
  selection->AddElement(PathOf("s1"), 0);
  selection->AddSO(nullptr, ZEMCSO::Add);
  EXPECT_TRUE(log.changes.empty()) << "not even the pending change";
}

// The path index is read once per process: each value is tried in a child,
// a fresh process (a forked one would know what this process read).
TEST(SelectionPathIndexTest, IsOnOnlyForExactlyTRUE) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* value;
    int on;
  };
  for (const Case& c : std::vector<Case>{{"TRUE", 1}, {"true", 0}, {"TRUE ", 0}, {"1", 0}, {"", 0}, {nullptr, 0}}) {
    SCOPED_TRACE(c.value ? std::string("\"") + c.value + "\"" : "unset");
    EXPECT_EXIT(
        {
          if (c.value) ::setenv("ZEMCSOPerfos", c.value, 1);
          else ::unsetenv("ZEMCSOPerfos");
          auto a = ZEMHandle<TstObject>::Take(new TstObject("a"));
          auto face = ZEMHandle<TstBRep>::Take(new TstBRep("face"));
          auto selection = ZEMHandle<ZEMCSO>::Take(new ZEMCSO(nullptr));
          Path plain = MakePath({a.get()});
          Path withFace = MakePath({a.get(), face.get()});
          selection->AddElement(plain.get(), 0);
          // The index knows only equal paths; the list also ignores the face.
          selection->AddElement(withFace.get(), 0);
          const int size = selection->GetSize();
          const int contains = selection->Contains(MakePath({a.get()}).get());
          selection.Reset();
          std::_Exit(size == 2 && contains == 1 ? 10 : size == 1 && contains == 1 ? 20 : 30);
        },
        ::testing::ExitedWithCode(c.on ? 10 : 20), "");
  }
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
