// Paths of objects: copies, removal, equality, search by interface name,
// and the index of paths.
#include <gtest/gtest.h>

#include "ZEMHandle.h"
#include "ZEMIBRepAccess.h"
#include "ZEMIObjectPath.h"
#include "ZEMPathElement.h"
#include "ZEMSO.h"
#include "ZEMSelectPathTree.h"

namespace {

class Obj : public virtual ZEMBaseUnknown {};
class Face : public Obj, public ZEMIBRepAccess {
public:
  // ZEMIBRepAccess is answered here and everything else is left to Obj. This makes Face the one
  // test object that a search for that interface name can find.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIBRepAccess>(this, iid, out)) return S_OK;
    return Obj::QueryInterface(iid, out);
  }
};

using Path = ZEMHandle<ZEMPathElement>;
// Builds a path from root to leaf in the order of the list. Take adopts the reference that comes
// with new, so the returned handle is the sole owner.
Path Of(std::initializer_list<ZEMBaseUnknown*> objects) {
  Path path = Path::Take(new ZEMPathElement());
  for (ZEMBaseUnknown* o : objects) path->AddChildElement(o);
  return path;
}

// Each handle adopts the creation reference, so an object counts 1 as long as no path or set holds
// it. The reference counts checked below start from that.
struct Objects {
  ZEMHandle<Obj> a = ZEMHandle<Obj>::Take(new Obj());
  ZEMHandle<Obj> b = ZEMHandle<Obj>::Take(new Obj());
  ZEMHandle<Face> face = ZEMHandle<Face>::Take(new Face());
};

TEST(ZEMPathElementTest, CloneRemoveAndEquality) {
  Objects o;
  Path path = Of({o.a.get(), o.b.get(), o.a.get()});
  Path clone = Path::Take(path->Clone());
  EXPECT_TRUE(*clone == *path);
  EXPECT_EQ(clone->GetRefCount(), 1u);
  // RemoveElement returns how many occurrences went. From a, b, a it takes the last a and leaves
  // a, b; the original path keeps its three elements.
  EXPECT_EQ(clone->RemoveElement(o.a.get()), 1);
  EXPECT_TRUE(*clone == *Of({o.a.get(), o.b.get()})) << "the occurrence nearest the leaf goes";
  EXPECT_EQ(clone->RemoveElement(o.face.get()), 0);
  EXPECT_EQ(clone->RemoveElement(nullptr), 0);
  EXPECT_FALSE(*clone == *path);
  // Equality depends on the order of the elements, not just on which objects are in the path.
  EXPECT_FALSE(*Of({o.b.get(), o.a.get()}) == *Of({o.a.get(), o.b.get()}));
  EXPECT_TRUE(*Of({}) == *Of({}));
}

TEST(ZEMPathElementTest, SearchesByInterfaceNameAndCachesItsState) {
  Objects o;
  Path path = Of({o.a.get(), o.face.get(), o.b.get()});
  // The sub-path runs from the root up to and including the element that answers the interface: a,
  // face, b gives a, face.
  Path sub = Path::Take(path->GetSubPath("ZEMIBRepAccess"));
  ASSERT_TRUE(sub);
  EXPECT_TRUE(*sub == *Of({o.a.get(), o.face.get()}));
  EXPECT_EQ(path->GetSubPath("ZEMINoSuchInterface"), nullptr);
  EXPECT_EQ(Path::Take(Of({o.a.get()})->GetSubPath("ZEMIBRepAccess")).get(), nullptr);
  ZEMBaseUnknown* found = nullptr;
  ASSERT_EQ(path->SearchObject("ZEMIBRepAccess", &found), S_OK);
  EXPECT_EQ(found, static_cast<ZEMBaseUnknown*>(o.face.get()));
  // SearchObject hands out a reference of its own. Without this release the count below would be 4
  // instead of 3: the handle in o, path and sub.
  found->Release();
  EXPECT_EQ(o.face->GetRefCount(), 3u) << "ours and the two paths'";
  EXPECT_EQ(path->SearchObject("ZEMINoSuchInterface", &found), E_NOINTERFACE);
  // found still held the face from the search before, so null here shows that a failed search
  // clears the result.
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(path->SearchObject("ZEMIBRepAccess", nullptr), E_POINTER);

  // 0xFF is what a path answers while no state has been set; the same value comes back after an
  // element is added.
  EXPECT_EQ(path->GetCachedState(), 0xFF);
  path->SetCachedState(1);
  path->AddChildElement(o.a.get());
  EXPECT_EQ(path->GetCachedState(), 0xFF) << "a change forgets it";

  // The path also answers ZEMIObjectPath, and GetPathElement leads back to the same object with a
  // reference that the caller must release.
  ZEMHandle<ZEMIObjectPath> asObjectPath(static_cast<ZEMBaseUnknown*>(path.get()));
  ASSERT_TRUE(asObjectPath);
  ZEMPathElement* back = nullptr;
  ASSERT_EQ(asObjectPath->GetPathElement(&back), S_OK);
  EXPECT_EQ(back, path.get());
  back->Release();
}

TEST(ZEMSelectPathTreeTest, FindsIndexedPathsAndForgetsThemOneAtATime) {
  Objects o;
  auto tree = ZEMHandle<ZEMSelectPathTree>::Take(new ZEMSelectPathTree());
  auto set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
  Path ab = Of({o.a.get(), o.b.get()});
  tree->Add(ab.get(), set.get());
  // This path is a temporary with the same elements as ab and gets an entry of its own. The
  // lookups below also use new path objects, so entries match by their elements, not by the
  // address of the path.
  tree->Add(Of({o.a.get(), o.b.get()}).get(), set.get());
  tree->Add(Of({o.a.get()}).get(), set.get());
  EXPECT_EQ(tree->GetSize(), 3);
  EXPECT_EQ(set->GetSize(), 0);
  EXPECT_EQ(tree->Find(Of({o.a.get(), o.b.get()}).get()), 1);
  // Only a whole path matches: neither a longer path that begins with an indexed one nor the tail
  // b alone is found.
  EXPECT_EQ(tree->Find(Of({o.a.get(), o.b.get(), o.face.get()}).get()), 0);
  EXPECT_EQ(tree->Find(Of({o.b.get()}).get()), 0);
  EXPECT_EQ(tree->Find(nullptr), 0);
  // Each Remove takes one entry. Of the three entries, two equal ab, so the first two calls return
  // 1, the third returns 0, and the entry for a remains.
  EXPECT_EQ(tree->Remove(ab.get()), 1);
  EXPECT_EQ(tree->Find(ab.get()), 1) << "indexed twice";
  EXPECT_EQ(tree->Remove(ab.get()), 1);
  EXPECT_EQ(tree->Find(ab.get()), 0);
  EXPECT_EQ(tree->Remove(ab.get()), 0);
  EXPECT_EQ(tree->Find(Of({o.a.get()}).get()), 1) << "the shorter path stays";
  tree->Empty();
  EXPECT_EQ(tree->GetSize(), 0);
  EXPECT_EQ(tree->Find(Of({o.a.get()}).get()), 0);
}

TEST(ZEMSOTest, HoldsDuplicatesAndWalksWithItsCursor) {
  Objects o;
  auto set = ZEMHandle<ZEMSO>::Take(new ZEMSO());
  set->AddElement(o.a.get());
  set->AddElement(o.a.get());
  // A null element is ignored, while the same object added twice counts twice: the size is 2, not
  // 3.
  set->AddElement(nullptr);
  EXPECT_EQ(set->GetSize(), 2);
  // InitElementList puts the cursor before the first element; NextElement then advances it and
  // returns null after the last.
  set->InitElementList();
  EXPECT_EQ(set->NextElement(), static_cast<ZEMBaseUnknown*>(o.a.get()));
  EXPECT_EQ(set->NextElement(), static_cast<ZEMBaseUnknown*>(o.a.get()));
  EXPECT_EQ(set->NextElement(), nullptr);
  // One reference is the handle's and two are the set's, one for each entry; walking with the
  // cursor added none. Empty gives both back.
  EXPECT_EQ(o.a->GetRefCount(), 3u);
  set->Empty();
  EXPECT_EQ(o.a->GetRefCount(), 1u);
}

}  // namespace
