// When two elements are the same element of the selection.
#include <functional>

#include "SelectionTestSupport.h"

namespace {

using SelectionIdentityTest = SelectionTest;

// Fresh objects for each test, held by handles so that raw pointers to them stay valid while paths
// are built. Only face answers ZEMIBRepAccess, which makes it the boundary element; c serves as
// the ordinary object to contrast it with.
struct Objects {
  ZEMHandle<TstObject> a = ZEMHandle<TstObject>::Take(new TstObject("a"));
  ZEMHandle<TstObject> b = ZEMHandle<TstObject>::Take(new TstObject("b"));
  ZEMHandle<TstObject> c = ZEMHandle<TstObject>::Take(new TstObject("c"));
  ZEMHandle<TstBRep> face = ZEMHandle<TstBRep>::Take(new TstBRep("face"));
};

TEST_F(SelectionIdentityTest, LocateAndContainsFollowTheRulesInOrder) {
  Objects o;
  Path ab = MakePath({o.a.get(), o.b.get()});
  Path abFace = MakePath({o.a.get(), o.b.get(), o.face.get()});
  // The alias is a different pointer whose GetImpl answers c, so a match with c can only come from
  // IsEqual.
  auto alias = ZEMHandle<TstAlias>::Take(new TstAlias(o.c.get()));
  // Position is what Locate should return: 1 for the first and only selected element, 0 for not
  // found. The probe is a function that returns a handle, so a path made for the row stays alive
  // while it is used.
  struct Case {
    const char* name;
    ZEMBaseUnknown* selected;
    std::function<ZEMHandle<ZEMBaseUnknown>()> probe;
    int position;
  };
  const std::vector<Case> cases = {
      {"the same pointer", ab.get(), [&] { return ZEMHandle<ZEMBaseUnknown>(ab.get()); }, 1},
      {"an equal path", ab.get(), [&] { return ZEMHandle<ZEMBaseUnknown>(MakePath({o.a.get(), o.b.get()}).get()); }, 1},
      {"the path plus a trailing boundary element", ab.get(),
       [&] { return ZEMHandle<ZEMBaseUnknown>(MakePath({o.a.get(), o.b.get(), o.face.get()}).get()); }, 1},
      {"a path with a boundary element, probed without it", abFace.get(),
       [&] { return ZEMHandle<ZEMBaseUnknown>(MakePath({o.a.get(), o.b.get()}).get()); }, 1},
      {"a trailing object that is no boundary element", ab.get(),
       [&] { return ZEMHandle<ZEMBaseUnknown>(MakePath({o.a.get(), o.b.get(), o.c.get()}).get()); }, 0},
      {"another path", ab.get(), [&] { return ZEMHandle<ZEMBaseUnknown>(MakePath({o.a.get(), o.c.get()}).get()); }, 0},
      {"a non-path element equal by IsEqual", o.c.get(), [&] { return ZEMHandle<ZEMBaseUnknown>(alias.get()); }, 1},
      {"a path is never equal to its object", o.a.get(),
       [&] { return ZEMHandle<ZEMBaseUnknown>(MakePath({o.a.get()}).get()); }, 0},
      {"null", ab.get(), [] { return ZEMHandle<ZEMBaseUnknown>(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMCSO* selection = NewSelection();
    ZEMHandle<ZEMBaseUnknown> keep(c.selected);
    selection->AddElement(c.selected, 1);
    ZEMHandle<ZEMBaseUnknown> probe = c.probe();
    EXPECT_EQ(selection->Locate(probe.get()), c.position);
    const bool isPath = probe && probe->IsAKindOf("ZEMPathElement");
    // Without the path index a path is looked for as Locate does; any other
    // element only by its pointer.
    const bool contained = isPath ? c.position != 0 : probe && probe.get() == c.selected;
    // The alias row is where the two calls part: Locate answers 1 through IsEqual, but Contains
    // answers 0 because the alias is not a path and its pointer differs. A null probe gives 0 from
    // both.
    EXPECT_EQ(selection->Contains(probe.get()), contained ? 1 : 0);
    // A probe that Locate found is taken as a duplicate and the size stays 1. One that was not
    // found makes it 2, except null, which adds nothing.
    selection->AddElement(probe.get(), 1);
    EXPECT_EQ(selection->GetSize(), probe && !c.position ? 2 : 1) << "a single add tests duplicates as Locate";
  }
}

TEST_F(SelectionIdentityTest, MergesOfElevenOrMoreTellTheBoundaryElementApart) {
  Objects o;
  std::vector<ZEMHandle<TstObject>> others;
  // Ten objects are enough for the largest set, which needs 11 - 1 = 10 other paths.
  for (int i = 0; i < 10; ++i) others.push_back(ZEMHandle<TstObject>::Take(new TstObject("o" + std::to_string(i))));
  struct Case {
    int setSize;
    ZEMCSO::AddSOType type;
    int selectedAfter;
  };
  // The set holds a/b/face and setSize - 1 other paths; a/b is selected.
  for (const Case& c : std::vector<Case>{{1, ZEMCSO::Add, 1},
                                         {10, ZEMCSO::Add, 10},
                                         {11, ZEMCSO::Add, 12},
                                         {10, ZEMCSO::Toggle, 9},
                                         {11, ZEMCSO::Toggle, 12}}) {
    SCOPED_TRACE("set of " + std::to_string(c.setSize) + ", mode " + std::to_string(c.type));
    ZEMCSO* selection = NewSelection();
    Path ab = MakePath({o.a.get(), o.b.get()});
    selection->AddElement(ab.get(), 1);
    auto set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
    set->AddElement(MakePath({o.a.get(), o.b.get(), o.face.get()}).get());
    for (int i = 0; i < c.setSize - 1; ++i) set->AddElement(MakePath({others[static_cast<std::size_t>(i)].get()}).get());
    selection->AddSO(set.get(), c.type);
    EXPECT_EQ(selection->GetSize(), c.selectedAfter);
  }
}

TEST_F(SelectionIdentityTest, TheHashKeyIsTheLeafObjectsAddress) {
  Objects o;
  Path ab = MakePath({o.a.get(), o.b.get()});
  Path abFace = MakePath({o.a.get(), o.b.get(), o.face.get()});
  // Null has a fixed key of its own instead of being dereferenced.
  EXPECT_EQ(ZEMCSOGetKey(nullptr), 0xFFFFFFFFu);
  // a/b and c/b end in the same object b and so share a key, although they are different paths. An
  // equal key therefore only narrows the search, and a comparison must still decide.
  EXPECT_EQ(ZEMCSOGetKey(static_cast<ZEMBaseUnknown*>(ab.get())),
            ZEMCSOGetKey(static_cast<ZEMBaseUnknown*>(MakePath({o.c.get(), o.b.get()}).get())));
  EXPECT_NE(ZEMCSOGetKey(static_cast<ZEMBaseUnknown*>(ab.get())), ZEMCSOGetKey(static_cast<ZEMBaseUnknown*>(abFace.get())));
  // The comparison functions take void pointers, which carry no type. Each path is converted to
  // ZEMBaseUnknown first so that the pointers passed all mean the same base object.
  void* pab = static_cast<ZEMBaseUnknown*>(ab.get());
  void* pface = static_cast<ZEMBaseUnknown*>(abFace.get());
  // Detach takes the path out of its temporary handle, which would otherwise release it at the end
  // of this statement. The reference is now held by hand, hence the Release at the end of the
  // test.
  void* pab2 = static_cast<ZEMBaseUnknown*>(MakePath({o.a.get(), o.b.get()}).Detach());
  EXPECT_EQ(ZEMCSOCompare(pab, pab2), 1);
  EXPECT_EQ(ZEMCSOCompare(pab, pface), 0);
  // The same pair that ZEMCSOCompare tells apart is equal here, because the trailing face is left
  // out of the comparison.
  EXPECT_EQ(ZEMCSOCompareWithoutSubElement(pab, pface), 1);
  EXPECT_EQ(ZEMCSOCompare(pab, nullptr), 0);
  EXPECT_EQ(ZEMCSOCompare(nullptr, nullptr), 1);
  static_cast<ZEMBaseUnknown*>(pab2)->Release();
}

}  // namespace
