// One ownership rule for the whole tree: a table of edits after which every
// node is owned once and everything goes with its root; long and deep
// trees handled without recursion; subscribers that edit the tree.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "AccessTestSupport.h"
#include "ZEMFactoryToken.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMExtension.h"
#include "ZEMIWorkbench.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"

namespace {

// Makes nodes and remembers them, to tell at the end that all went.
class Nodes {
public:
  // Both makers pass through Keep, so a node made here is counted by Alive whatever later becomes
  // of it.
  ZEMCmdStarter* S(const char* name, Persistence p = Declared) { return Keep(Starter(name, p)); }
  ZEMCmdContainer* C(const char* name, Persistence p = Declared) { return Keep(Container(name, p)); }
  // Hands back the pointer it was given, so that a node can be made, remembered and linked in one
  // expression. Only a weak reference is stored: ownership stays with the caller or the tree,
  // otherwise Alive could not fall to 0.
  template <class T>
  T* Keep(T* node) {
    _made.emplace_back(node);
    return node;
  }
  // Entries are not taken out when their node goes, so the loop asks each reference whether its
  // node still lives. A test expects 0 once it has released its root.
  int Alive() const {
    int alive = 0;
    for (const ZEMSysWeakRef& node : _made) alive += node.IsAlive();
    return alive;
  }

private:
  std::vector<ZEMSysWeakRef> _made;
};

// Root(0) [ A(1) B(2) Sub(1)[ X(0) Y(1) ] C(0) ], menu M [ Mi ]
struct Tree {
  // The figures in the sketch are the persistences passed here: User is 0, Declared, the default,
  // is 1 and Dynamic is 2. SetChild links only the first child; the others hang from one another
  // through SetNext.
  explicit Tree(Nodes& n) : root(n.C("Root", User)), sub(n.C("Sub")) {
    root->SetChild(n.S("A"));
    root->GetChild()->SetNext(n.S("B", Dynamic));
    root->GetChild()->GetNext()->SetNext(sub);
    sub->SetNext(n.S("C", User));
    sub->SetChild(n.S("X", User));
    sub->GetChild()->SetNext(n.S("Y"));
    ZEMCmdContainer* menu = n.C("M");
    menu->SetChild(n.S("Mi"));
    root->SetMenu(menu);
  }
  // Holds the reference from its creation. The struct has no destructor, so the test must release
  // the root itself.
  ZEMCmdContainer* root;
  // Borrowed: the link from B owns this node. It must not be used after an edit that removes or
  // replaces Sub.
  ZEMCmdContainer* sub;
};

// Each case edits a fresh tree, then three things are checked: the names of the root's direct
// children in order, the owners inside the tree, and that releasing the root leaves no node alive.
// The last check also covers nodes the edit removed, replaced or brought in.
TEST(ModelAndRepsAccessOwnership, EveryEditKeepsOneOwnerPerNodeAndLosesNothing) {
  struct Case {
    const char* what;
    std::function<void(Tree&, Nodes&)> edit;
    const char* children;  // of Root afterwards
  };
  // Captured by reference in the "remove inside" case, so it has to live as long as the loop that
  // calls the lambdas.
  const ZEMString sub("Sub");
  for (const Case& c : {
           Case{"remove first", [](Tree& t, Nodes&) { t.root->RemoveChild(ZEMString("A")); }, "B Sub C"},
           Case{"remove a container with children", [](Tree& t, Nodes&) { t.root->RemoveChild(ZEMString("Sub")); },
                "A B C"},
           Case{"remove inside", [&sub](Tree& t, Nodes&) { t.root->RemoveChild(ZEMString("X"), &sub); },
                "A B Sub C"},
           Case{"replace by a chain", [](Tree& t, Nodes& n) {
                  // The chain is added as a whole. Its B takes the place of the old B and B2 comes
                  // along behind it, so both stand before Sub. The old B has to go, or Alive would
                  // count it at the end.
                  ZEMCmdAccess* chain = n.S("B");
                  chain->SetNext(n.S("B2"));
                  t.root->AddChild(chain);
                }, "A B B2 Sub C"},
           Case{"insert before the anchor", [](Tree& t, Nodes& n) {
                  // The new container lands in front of the named child, not at the end of the
                  // list.
                  const ZEMString anchor("Sub");
                  t.root->AddChild(n.C("New"), &anchor);
                }, "A B New Sub C"},
           Case{"merge with replacement", [](Tree& t, Nodes& n) {
                  // With 1 as second argument the incoming Sub replaces the one of the same name,
                  // and Z, which has no counterpart, goes to the end. The source is released as
                  // the lambda returns, so the root's children may not depend on it.
                  Owned<ZEMCmdContainer> other(n.C("Other"));
                  other->SetChild(n.C("Sub"));
                  other->GetChild()->SetNext(n.S("Z"));
                  t.root->Merge(other, 1);
                }, "A B Sub C Z"},
           Case{"merge keeping the old", [](Tree& t, Nodes& n) {
                  // With 0 nothing is replaced: the incoming A stands next to the old one, and the
                  // name occurs twice.
                  Owned<ZEMCmdContainer> other(n.C("Other"));
                  other->SetChild(n.S("A"));
                  t.root->Merge(other, 0);
                }, "A A B Sub C"},
           Case{"merge from a child container", [](Tree& t, Nodes&) { t.root->Merge(t.sub, 0); }, "A B Sub C X Y"},
           Case{"filter dynamic nodes", [](Tree& t, Nodes&) { t.root->FilterPersistence(Dynamic, 0, -1); },
                "A Sub C"},
           Case{"filter non-user nodes", [](Tree& t, Nodes&) { t.root->FilterPersistence(User, 1, -1); }, "C"},
           Case{"save clone of a child", [](Tree& t, Nodes&) { t.sub->SaveClone(); }, "A B Sub Sub C"},
           Case{"clone and add the clone", [](Tree& t, Nodes& n) {
                  // The clone bears the name Sub and so replaces the original, which leaves one
                  // Sub in the list. Keep makes Alive watch the clone as well.
                  t.root->AddChild(n.Keep(t.sub->Clone(1, nullptr)));
                }, "A B Sub C"},
           Case{"move a child to the menu", [](Tree& t, Nodes&) {
                  // C must be fetched before the link is cut, as nothing in the tree leads to it
                  // afterwards. SetNext(nullptr) hands the link's reference back, and AddChild
                  // passes it on to the menu, so no AddRef or Release is needed.
                  ZEMCmdAccess* c = t.sub->GetNext();
                  t.sub->SetNext(nullptr);
                  t.root->GetMenu()->AddChild(c);
                }, "A B Sub"},
           Case{"take the children away and give them back", [](Tree& t, Nodes&) {
                  // The same hand-over for a whole chain: between the two calls the test owns the
                  // children, and the second call gives that ownership back.
                  ZEMCmdAccess* children = t.root->GetChild();
                  t.root->SetChild(nullptr);
                  t.root->SetChild(children);
                }, "A B Sub C"},
           Case{"refused edits change nothing", [](Tree& t, Nodes&) {
                  // In turn: an ancestor put below its own descendant, a node that already has an
                  // owner, an owned container given to the menu, and a container made the sibling
                  // of its own child. A refused call takes no reference, so nothing is released
                  // here.
                  EXPECT_EQ(t.sub->AddChild(t.root), E_INVALIDARG);
                  EXPECT_EQ(t.sub->AddChild(t.root->GetChild()), E_INVALIDARG);
                  EXPECT_EQ(t.root->GetMenu()->SetChild(t.sub), E_INVALIDARG);
                  EXPECT_EQ(t.sub->GetChild()->SetNext(t.sub), E_INVALIDARG);
                }, "A B Sub C"},
       }) {
    // Declared outside the inner block because it has to be asked after the root is released.
    Nodes nodes;
    {
      Tree tree(nodes);
      c.edit(tree, nodes);
      EXPECT_EQ(Children(tree.root), c.children) << c.what;
      ExpectOwnersConsistent(tree.root);
      tree.root->Release();
    }
    EXPECT_EQ(nodes.Alive(), 0) << c.what;
  }
}

// Applies 3000 edits of six kinds to containers picked at random. No expected shape is kept; what
// must hold is that the owners stay consistent and that everything goes with the root.
TEST(ModelAndRepsAccessOwnership, RandomEditsAgainstTheRule) {
  // Seeded: the same sequence at every run.
  std::mt19937 random(20240601);
  Nodes nodes;
  ZEMCmdContainer* root = nodes.C("Root");
  // Weak, since an edit may delete a container listed here. Dead entries stay in the list and are
  // passed over when drawn.
  std::vector<ZEMSysWeakRef> containers{ZEMSysWeakRef(root)};
  for (int step = 0; step < 3000; ++step) {
    // Get answers null for a node that has gone, the cast keeps it null, and the step is skipped.
    // The root's own entry stays alive, as the test holds its reference until the end.
    auto* target = dynamic_cast<ZEMCmdContainer*>(containers[random() % containers.size()].Get());
    if (!target) continue;
    // Only the twelve names from a to l occur, so additions often meet a child of the same name
    // and take the replacing path.
    const std::string name(1, static_cast<char>('a' + random() % 12));
    switch (random() % 6) {
      case 0: target->AddChild(nodes.S(name.c_str())); break;
      case 1: {
        ZEMCmdContainer* inner = nodes.C(name.c_str());
        // A container becomes a possible target only once the tree has accepted it. If it is
        // refused, the test still owns it and must release it.
        if (target->AddChild(inner) == S_OK) containers.emplace_back(inner);
        else inner->Release();
        break;
      }
      case 2: target->RemoveChild(ZEMString(name)); break;
      case 3: {
        Owned<ZEMCmdContainer> other(nodes.C("o"));
        other->SetChild(nodes.S(name.c_str()));
        target->Merge(other, static_cast<int>(random() % 2));
        break;
      }
      case 4:
        // The target may be empty and then has no child to clone.
        if (ZEMCmdAccess* child = target->GetChild()) child->SaveClone();
        break;
      default: target->FilterPersistence(User, 0, 1); break;
    }
    if (step % 500 == 0) ExpectOwnersConsistent(root);
  }
  ExpectOwnersConsistent(root);
  // Keeps the test from passing for nothing: on an empty tree the final count of 0 would prove
  // little.
  EXPECT_GT(nodes.Alive(), 20) << "the edits built a tree";
  root->Release();
  EXPECT_EQ(nodes.Alive(), 0);
}

// ---------------------------------------------------------------- size

TEST(ModelAndRepsAccessSize, AVeryLongSiblingChainIsWalkedWithoutRecursion) {
  constexpr int length = 100000;
  // These nodes are not remembered by a Nodes object; the chain belongs to the test until the box
  // takes it over.
  ZEMCmdAccess* first = Starter("n");
  ZEMCmdAccess* last = first;
  for (int i = 1; i < length; ++i) {
    // One in three is dynamic, and goes with the filter below.
    ZEMCmdAccess* node = Starter(i % 2 ? "n" : "m", i % 3 ? Declared : Dynamic);
    // Appending to the node kept in last makes each step short; starting from the first node would
    // walk the chain 100000 times.
    ASSERT_EQ(last->SetNext(node), S_OK);
    last = node;
  }
  first->MakeLocal();
  first->SetAddin(ZEMString("Add"), 1);
  first->CreateHeaders();
  EXPECT_EQ(first->GetNextVisible()->GetName(), "m");
  // The clone is dumped in place of the original, so the size below also shows that all siblings
  // were copied.
  Owned<ZEMCmdAccess> copy(first->Clone(0, nullptr));
  ::testing::internal::CaptureStdout();
  copy->FlatDump(ZEMCmdAccess::Print, 0);
  // Both names have one letter, so each line has the same 18 characters, and 100000 nodes give
  // 1800000.
  EXPECT_EQ(::testing::internal::GetCapturedStdout().size(), length * std::string("n(ZEMCmdStarter) \n").size());
  first->FilterPersistence(Dynamic, 0, -1);
  int count = 0;
  for (ZEMCmdAccess* node = first; node; node = node->GetNext()) ++count;
  // The dynamic nodes are those whose index from 1 to 99999 divides by 3. That makes 33333, and
  // 66667 nodes remain.
  EXPECT_EQ(count, length - (length - 1) / 3);
  Owned<ZEMCmdContainer> box(Container("Box"));
  // The box takes over the test's reference to the chain, so first is not released separately.
  ASSERT_EQ(box->SetChild(first), S_OK);
  // An absent name makes the search run over the whole chain; S_FALSE says that nothing was
  // removed, and the count below confirms it.
  EXPECT_EQ(box->RemoveChild(ZEMString("absent")), S_FALSE);
  EXPECT_EQ(box->GetNumberOfChildren(), count);
  ZEMCmdContainer* holder = nullptr;
  // The last node has to be looked for again: index 99999 divides by 3, so the node in last went
  // with the filter.
  ZEMCmdAccess* kept = first;
  while (kept->GetNext()) kept = kept->GetNext();
  EXPECT_EQ(box->GetBranch(kept, &holder), box.get());
  EXPECT_EQ(holder, box.get());
}

// A recursive walk would need a stack frame for each of the 50000 levels. Each call on the root
// here has to reach the leaf or pass all levels, and the final Release has to take them all down.
TEST(ModelAndRepsAccessSize, AVeryDeepTreeIsWalkedAndReleasedWithoutRecursion) {
  constexpr int depth = 50000;
  ZEMCmdContainer* root = Container("d");
  ZEMCmdContainer* deepest = root;
  for (int i = 1; i < depth; ++i) {
    ZEMCmdContainer* inner = Container("d");
    ASSERT_EQ(deepest->SetChild(inner), S_OK);
    deepest = inner;
  }
  deepest->SetChild(Starter("leaf"));
  root->MakeLocal(ZEMCmdAccess::Workshop);
  root->CreateHeaders();
  // Asked at the leaf, to show that the flag set on the root came down through all levels.
  EXPECT_EQ(deepest->GetChild()->IsLocal(ZEMCmdAccess::Workshop), 1);
  ZEMCmdContainer* holder = nullptr;
  EXPECT_NE(root->GetBranch(deepest->GetChild(), &holder), nullptr);
  // The holder is the container directly above the node sought, not the root the search began at.
  EXPECT_EQ(holder, deepest);
  // The deepest container already has an owner and lies below the root; as the root's sibling it
  // would close a ring.
  EXPECT_EQ(root->SetNext(deepest), E_INVALIDARG);
  ::testing::internal::CaptureStdout();
  root->FlatDump(ZEMCmdAccess::Print, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout().size(),
            depth * std::string("d(ZEMCmdContainer) \n\n=================== underd\n").size() +
                std::string("leaf(ZEMCmdStarter) \n").size());
  // Weak and taken before the release, so that it can tell whether the far end of the tree went
  // too.
  ZEMWeakRef<ZEMCmdAccess> leaf(deepest->GetChild());
  root->Release();
  EXPECT_FALSE(leaf);
}

// ---------------------------------------------------------------- subscribers

// A subscriber that edits the tree from inside the events it receives.
class Meddler : public ZEMEventSubscriber {
public:
  // What to do at the next event. It serves once; while it is empty, events pass without effect.
  std::function<void()> onEvent;
  void Watch(ZEMCmdAccess* node, const char* event) {
    AddCallback(node, event, [this](const char*, void*, ZEMNotification*, void*, int) {
      // The action is taken out before it runs, because its own edits may raise the same event
      // again and would otherwise call it from within itself.
      if (auto act = std::exchange(onEvent, nullptr)) act();
    });
  }
};

TEST(ModelAndRepsAccessOwnership, SubscribersMayEditTheTreeWhileItChanges) {
  Nodes nodes;
  {
    // Outlive the tree, to see its last events.
    Meddler meddler;
    Meddler late;
    Owned<ZEMCmdContainer> box(nodes.C("Box"));
    box->SetChild(nodes.S("A"));
    ZEMCmdAccess* a = box->GetChild();
    a->SetNext(nodes.S("B"));
    ZEMCmdAccess* b = a->GetNext();
    // While A's next is replaced, B is removed from under it.
    meddler.Watch(b, ZEMCmdAccess::UnsetNextEvent());
    b->SetNext(nodes.S("C"));
    // Set only after C is linked, so that no event from building the chain uses it up. The node it
    // removes is C, which follows b in the very chain that SetNext is taking off a.
    meddler.onEvent = [&] { box->RemoveChild(ZEMString("C")); };
    ZEMCmdAccess* d = nodes.S("D");
    EXPECT_EQ(a->SetNext(d), S_OK);
    ExpectOwnersConsistent(box);
    b->Release();  // handed back by SetNext
    EXPECT_EQ(Children(box), "A D");

    // A delete event subscriber sees a weak parent already gone.
    ZEMCmdAccess* child = box->GetChild();
    child->SetParent(box);
    late.Watch(child, ZEMCmdAccess::DeleteEvent());
    // Without this flag a callback that never ran would go unnoticed, and so would the expectation
    // inside it.
    bool seen = false;
    late.onEvent = [child, &seen] {
      seen = true;
      EXPECT_EQ(child->GetParent(), nullptr);
    };
    box.Reset();
    EXPECT_TRUE(seen);
  }
  EXPECT_EQ(nodes.Alive(), 0);
}

// ---------------------------------------------------------------- loaded workbenches

std::vector<std::string> built;

// One class serves both test workbenches. It tells them apart by the type of the component it
// extends, so ChainWbA gets a tree named ChainWbATree.
class ChainedWorkbenchFactory : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  void DeclareHeaders() override {}
  ZEMCmdWorkbench* CreateAccessTree() override {
    const std::string name = dynamic_cast<ZEMObject*>(GetComponent())->GetType();
    built.push_back(name);
    // The tree is made with persistence User, which is what the filter in the test below looks
    // for.
    return new ZEMCmdWorkbench(ZEMString(name + "Tree"), User);
  }
};
ZEMImplementExtension(ChainedWorkbenchFactory, CodeExtension, ZEMExtension, ChainWbA, "ModelAndRepsTests");
ZEMImplementTIE(ZEMIWorkbench, ChainWbA, ChainedWorkbenchFactory);
ZEMImplementTIE(ZEMIWorkbench, ChainWbB, ChainedWorkbenchFactory);
// The factory of each workbench is registered for its name.
[[maybe_unused]] const ZEMFactoryToken tokenChainWbA("ChainWbA", "ChainWbA");
[[maybe_unused]] const ZEMFactoryToken tokenChainWbB("ChainWbB", "ChainWbB");

// Two placeholders each load a workbench, which gives two parallel chains: a to b, and loadedA to
// loadedB. Filtering the first chain must also undo the link in the second.
TEST_F(ModelAndRepsFrameAccessTest, FilteringPlaceholdersTakesTheLoadedWorkbenchOutOfItsChainToo) {
  auto* workshop = new ZEMCmdWorkshop(ZEMString("Wks"), Declared);
  auto* a = new ZEMCmdWorkbench(ZEMString("ChainWbA"), workshop);
  auto* b = new ZEMCmdWorkbench(ZEMString("ChainWbB"), workshop);
  workshop->SetWorkbench(a);
  a->SetNext(b);
  a->Show(nullptr);
  b->Show(nullptr);
  ZEMCmdWorkbench* loadedA = a->GetLoader()->GetDelegate();
  ZEMCmdWorkbench* loadedB = b->GetLoader()->GetDelegate();
  ASSERT_TRUE(loadedA && loadedB);
  // Loading links the loaded workbenches in the order of their placeholders.
  ASSERT_EQ(loadedA->GetNext(), loadedB);
  // Must be weak, as a counted reference would keep the workbench alive and spoil the last check.
  ZEMWeakRef<ZEMCmdWorkbench> loadedRef(loadedB);
  loadedA->SetPersistence(Declared);  // a stays whatever happens
  a->FilterPersistence(User, 0, 0);
  EXPECT_EQ(a->GetNext(), nullptr);
  EXPECT_EQ(loadedA->GetNext(), nullptr);
  EXPECT_FALSE(loadedRef) << "gone with its placeholder's loader, the link's reference given back";
  workshop->Release();
}

}  // namespace
