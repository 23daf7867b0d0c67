// The container: editing its children, merging, views, representations and
// the placeholder workbenches whose operations go to the loaded workbench.
#include <functional>
#include <map>
#include <string>

#include "AccessTestSupport.h"
#include "ZEMFactoryToken.h"
#include "ZEMAfrRepCreation.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMExtension.h"
#include "ZEMIWorkbench.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"
#include "ZEMPalette.h"
#include "ZEMVisCmd.h"
#include "ZEMVisIconBox.h"

namespace {

// ---------------------------------------------------------------- children

class ModelAndRepsContainerEditTest : public ::testing::Test {
protected:
  // A container with the children named in names.
  static ZEMCmdContainer* With(const std::string& names) {
    // The caller gets the container with one reference and wraps it in Owned. Without names
    // SetChild is skipped, so GetChild answers null.
    ZEMCmdContainer* container = Container("Box");
    if (!names.empty()) {
      // The caller's reference on the first node of the chain passes to the container, so nothing
      // here releases the chain.
      EXPECT_EQ(container->SetChild(Chain(names)), S_OK);
    }
    return container;
  }
};

// The cases pin an order: the children are walked from the first, and whichever is met first
// decides, a child named like the first node of the chain or the anchor. With "A B C" and chain
// "A", anchor C, child A is met first and replaced. With chain "C X", anchor B, the anchor comes
// first, so the chain goes in there and the old C stays, giving "A C X B C".
TEST_F(ModelAndRepsContainerEditTest, AddChildByAnchorByReplacementOrAtTheEnd) {
  struct Case {
    const char* what;
    const char* children;
    const char* chain;
    const char* anchor;  // null: none
    const char* expected;
    const char* released;  // the child that went, if any
  };
  for (const Case& c : {
           Case{"into an empty container", "", "X", nullptr, "X", nullptr},
           Case{"at the end", "A B C", "X Y", nullptr, "A B C X Y", nullptr},
           Case{"before the first child", "A B C", "X Y", "A", "X Y A B C", nullptr},
           Case{"before a middle child", "A B C", "X Y", "C", "A B X Y C", nullptr},
           Case{"unknown anchor: at the end", "A B C", "X Y", "Z", "A B C X Y", nullptr},
           Case{"same name replaces, the whole chain goes in", "A B C", "B Z", nullptr, "A B Z C", "B"},
           Case{"same name as the first child", "A B C", "A Z", nullptr, "A Z B C", "A"},
           Case{"same name met before the anchor", "A B C", "A", "C", "A B C", "A"},
           Case{"same name after the anchor: inserted", "A B C", "C X", "B", "A C X B C", nullptr},
       }) {
    Owned<ZEMCmdContainer> box(With(c.children));
    // Taken before AddChild, because afterwards a search for the same name would find the incoming
    // node instead of the one it replaced.
    ZEMSysWeakRef gone(c.released ? box->GetChild(ZEMString(c.released)) : nullptr);
    ZEMCmdAccess* chain = Chain(c.chain);
    ZEMWeakRef<ZEMCmdAccess> first(chain);
    // Without an anchor the call gets a null pointer and this string is not used. With one, the
    // string must live until AddChild returns, since only its address is passed.
    const ZEMString anchor(c.anchor ? c.anchor : "");
    EXPECT_EQ(box->AddChild(chain, c.anchor ? &anchor : nullptr), S_OK) << c.what;
    EXPECT_EQ(Children(box), c.expected) << c.what;
    EXPECT_TRUE(first) << c.what << ": the container took the chain";
    if (c.released) {
      EXPECT_FALSE(gone) << c.what;
    }
    // Splicing changes owners as well as links: the first child belongs to the container and each
    // later one to the sibling before it. In "A B X Y C" the owner of C has to change from B to Y.
    ExpectOwnersConsistent(box);
  }
  Owned<ZEMCmdContainer> box(With("A"));
  // S_FALSE still counts as success for SUCCEEDED, so a caller that must know whether something
  // was added has to compare with S_OK.
  EXPECT_EQ(box->AddChild(nullptr), S_FALSE);
}

TEST_F(ModelAndRepsContainerEditTest, RemoveChildByNameInsideAChildOrAsARun) {
  struct Case {
    const char* what;
    // Runs on a freshly built box in each case. Where a function makes two calls, the result
    // compared is that of the last one.
    std::function<HRESULT(ZEMCmdContainer*)> remove;
    HRESULT result;
    const char* expected;
  };
  for (const Case& c : {
           Case{"first", [](ZEMCmdContainer* b) { return b->RemoveChild(ZEMString("A")); }, S_OK, "B C D Sub"},
           Case{"middle", [](ZEMCmdContainer* b) { return b->RemoveChild(ZEMString("C")); }, S_OK, "A B D Sub"},
           Case{"absent", [](ZEMCmdContainer* b) { return b->RemoveChild(ZEMString("Z")); }, S_FALSE, "A B C D Sub"},
           Case{"a run", [](ZEMCmdContainer* b) {
                  // The pattern is matched by name, as its nodes are not those of the box. B and C
                  // match, then X meets D and the run ends, so a partly matching pattern removes B
                  // and C and still answers S_OK. The pattern stays with the caller, and Owned
                  // releases it.
                  Owned<ZEMCmdAccess> pattern(Chain("B C X"));
                  return b->RemoveChild(pattern.get());
                }, S_OK, "A D Sub"},
           Case{"a run from the first child", [](ZEMCmdContainer* b) {
                  // A run at the front has no sibling before it, so the container's own child link
                  // has to move on to C.
                  Owned<ZEMCmdAccess> pattern(Chain("A B"));
                  return b->RemoveChild(pattern.get());
                }, S_OK, "C D Sub"},
           Case{"inside Sub", [](ZEMCmdContainer* b) {
                  const ZEMString in("Sub");
                  // The first call removes S2 from Sub and the second finds nothing, which gives
                  // the S_FALSE of the case. The list of the box stays the same because only Sub
                  // was edited.
                  EXPECT_EQ(b->RemoveChild(ZEMString("S2"), &in), S_OK);
                  return b->RemoveChild(ZEMString("S2"), &in);
                }, S_FALSE, "A B C D Sub"},
           Case{"inside a missing child", [](ZEMCmdContainer* b) {
                  // A does exist in the box itself, so S_FALSE and the unchanged list show that an
                  // unknown container name does not fall back to the box.
                  const ZEMString in("Nope");
                  return b->RemoveChild(ZEMString("A"), &in);
                }, S_FALSE, "A B C D Sub"},
       }) {
    Owned<ZEMCmdContainer> box(With("A B C D"));
    // Sub comes last, after D, and belongs to the box once added. Its children S1 to S3 do not
    // appear in Children(box), which lists one level only.
    ZEMCmdContainer* sub = Container("Sub");
    sub->SetChild(Chain("S1 S2 S3"));
    box->AddChild(sub);
    EXPECT_EQ(c.remove(box), c.result) << c.what;
    EXPECT_EQ(Children(box), c.expected) << c.what;
    ExpectOwnersConsistent(box);
  }
}

// A node holds the one after it, so B has to hand C over to A before B is released. Otherwise C
// would be destroyed along with B.
TEST_F(ModelAndRepsContainerEditTest, RemovedNodesGoAloneTheRestOfTheChainStays) {
  Owned<ZEMCmdContainer> box(With("A B C"));
  ZEMWeakRef<ZEMCmdAccess> b(box->GetChild(ZEMString("B")));
  ZEMWeakRef<ZEMCmdAccess> c(box->GetChild(ZEMString("C")));
  box->RemoveChild(ZEMString("B"));
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
  EXPECT_EQ(Children(box), "A C");
}

TEST_F(ModelAndRepsContainerEditTest, GetChildByNameOrTitleAndTheNumberOfChildren) {
  Owned<ZEMCmdContainer> box(With("A B C"));
  // The type of the argument picks the search: a ZEMString looks for the name, a Unicode string
  // for the title. C was given no title here, and the title search finds it by its name.
  box->GetChild(ZEMString("B"))->SetTitle(ZEMUStr("Bee"), 0);
  EXPECT_EQ(box->GetChild(ZEMUStr("Bee")), box->GetChild(ZEMString("B")));
  EXPECT_EQ(box->GetChild(ZEMUStr("C"))->GetName(), "C") << "a title that is the name";
  EXPECT_EQ(box->GetChild(ZEMString("Z")), nullptr);
  EXPECT_EQ(box->GetNumberOfChildren(), 3);
  // The selection of a container on which SetSelect was not called is 1, not 0.
  EXPECT_EQ(box->GetSelect(), 1);
}

TEST_F(ModelAndRepsContainerEditTest, GetBranchAnswersTheTopBranchAndTheHolder) {
  Owned<ZEMCmdContainer> bar(With("File"));
  ZEMCmdContainer* edit = Container("Edit");
  ZEMCmdContainer* sub = Container("Sub");
  bar->AddChild(edit);
  edit->SetChild(Starter("Copy"));
  edit->AddChild(sub);
  sub->SetChild(Starter("Deep"));
  ZEMCmdContainer* holder = nullptr;
  // The result is the child of bar under which the node lies, at whatever depth, while holder gets
  // the container directly around it. Deep sits in Sub, which sits in Edit, so the answers are
  // Edit and Sub. For a node directly in bar both answers are bar itself.
  EXPECT_EQ(bar->GetBranch(sub->GetChild(), &holder), edit);
  EXPECT_EQ(holder, sub);
  EXPECT_EQ(bar->GetBranch(bar->GetChild(), &holder), bar.get());
  EXPECT_EQ(holder, bar.get());
  Owned<ZEMCmdAccess> outside(Starter("Out"));
  // A node outside the tree is told by the null result. What holder contains then is not checked,
  // so test the result before using it.
  EXPECT_EQ(bar->GetBranch(outside, &holder), nullptr);
}

TEST_F(ModelAndRepsContainerEditTest, LinksThatWouldMakeACycleOrShareANodeAreRefused) {
  Owned<ZEMCmdContainer> top(With("A B"));
  ZEMCmdContainer* mid = Container("Mid");
  top->AddChild(mid);
  ZEMCmdContainer* low = Container("Low");
  mid->SetChild(low);
  // The tree is now top with A, B and Mid, and Mid with the empty Low. It is shared by all the
  // cases, so a refused call that changed a link or released a node would spoil the cases after
  // it.
  ZEMCmdAccess* a = top->GetChild();
  struct Case {
    const char* what;
    std::function<HRESULT()> link;
  };
  for (const Case& c : {
           Case{"itself as child", [&] { return top->AddChild(top); }},
           Case{"its parent as child", [&] { return low->AddChild(mid); }},
           Case{"the root below a leaf", [&] { return low->SetChild(top); }},
           Case{"the root as a menu", [&] { return low->SetMenu(top); }},
           Case{"a node as its own next", [&] { return a->SetNext(a); }},
           Case{"a linked node elsewhere", [&] { return low->SetChild(a); }},
           Case{"the root behind its last child", [&] { return mid->SetNext(top); }},
           Case{"a linked chain added", [&] { return low->AddChild(a->GetNext()); }},
       }) {
    // Two rules give this answer: a node that already has an owner cannot be linked a second time,
    // and a node cannot be put below or behind itself or something it holds. The root has no
    // owner, so only the second rule stops it. The refusal must come before any link is changed.
    EXPECT_EQ(c.link(), E_INVALIDARG) << c.what;
    EXPECT_EQ(Children(top), "A B Mid") << c.what;
    EXPECT_EQ(Children(low), "") << c.what;
    ExpectOwnersConsistent(top);
  }
}

// Unlike AddChild, which releases the child it replaces, these setters give the reference on the
// old node back to the caller, who has to release it.
TEST_F(ModelAndRepsContainerEditTest, SetChildAndSetMenuHandTheOldNodeBack) {
  Owned<ZEMCmdContainer> box(With("A B"));
  ZEMCmdAccess* old = box->GetChild();
  EXPECT_EQ(box->SetChild(Starter("N")), S_OK);
  EXPECT_EQ(old->GetOwner(), nullptr) << "the caller has it now";
  EXPECT_EQ(Names(old), "A B");
  // One release is enough for the whole old chain, as A holds B.
  old->Release();
  ZEMCmdContainer* menu = Container("Menu");
  EXPECT_EQ(box->SetMenu(menu), S_OK);
  EXPECT_EQ(box->GetMenu(), menu);
  EXPECT_EQ(menu->GetOwner(), box.get());
  EXPECT_EQ(box->SetMenu(nullptr), S_OK);
  // The pointer is still valid after SetMenu(nullptr) because the reference came back with it.
  // Without this release the menu would leak.
  menu->Release();
}

// ---------------------------------------------------------------- merging

class ModelAndRepsContainerMergeTest : public ModelAndRepsContainerEditTest {};

TEST_F(ModelAndRepsContainerMergeTest, ASameNamedChildStaysBehindOrIsReplaced) {
  for (int replace : {0, 1}) {
    Owned<ZEMCmdContainer> box(With("A B C"));
    Owned<ZEMCmdContainer> other(With("B X"));
    ZEMCmdAccess* incoming = other->GetChild();
    // A weak reference, so that the test can see whether the old B is destroyed without keeping it
    // alive itself.
    ZEMWeakRef<ZEMCmdAccess> oldB(box->GetChild(ZEMString("B")));
    EXPECT_EQ(box->Merge(other, replace), S_OK);
    EXPECT_EQ(other->GetChild(), nullptr) << "other keeps no link to what it gave";
    // In both modes the new B goes in right after A, where the old B stood. X has no namesake in
    // the box and goes to the end.
    EXPECT_EQ(box->GetChild()->GetNext(), incoming);
    if (replace) {
      EXPECT_EQ(Children(box), "A B C X");
      EXPECT_FALSE(oldB);
    } else {
      EXPECT_EQ(Children(box), "A B B C X");
      // Both nodes named B are in the list, new before old, and a walk with GetNextVisible passes
      // over the old one. Code that walks with GetNext meets both.
      EXPECT_EQ(incoming->GetNextVisible()->GetName(), "C") << "the old one hides behind the new one";
    }
    ExpectOwnersConsistent(box);
  }
}

TEST_F(ModelAndRepsContainerMergeTest, AChildWithTheExplicitTitleOfAnEarlierChildIsDropped) {
  Owned<ZEMCmdContainer> box(With("A X"));
  box->GetChild()->SetTitle(ZEMUStr("Same"), 0);
  // The incoming X matches twice: its title is that of A, and its name is that of the second
  // child. A comes first, so the title decides and the incoming X is dropped. The X left in "A X
  // Y" is the box's own, which the weak reference confirms.
  Owned<ZEMCmdContainer> other(With("X Y"));
  ZEMWeakRef<ZEMCmdAccess> incoming(other->GetChild());
  other->GetChild()->SetTitle(ZEMUStr("Same"), 0);
  box->Merge(other, 0);
  EXPECT_EQ(Children(box), "A X Y");
  EXPECT_FALSE(incoming);
  EXPECT_EQ(other->GetChild(), nullptr);
}

TEST_F(ModelAndRepsContainerMergeTest, NewChildrenGoBeforeTheirAnchorElseAtTheEnd) {
  Owned<ZEMCmdContainer> box(With("A B"));
  Owned<ZEMCmdContainer> other(With("X Y Z"));
  // The anchor is stored on each incoming node, so one merge can spread its children. From "A B",
  // X goes before A, Y before B, and Z, whose anchor is unknown, to the end: "X A Y B Z".
  other->GetChild()->SetAnchorName(ZEMString("A"));
  other->GetChild()->GetNext()->SetAnchorName(ZEMString("B"));
  other->GetChild()->GetNext()->GetNext()->SetAnchorName(ZEMString("None"));
  box->Merge(other, 0);
  EXPECT_EQ(Children(box), "X A Y B Z");
  ExpectOwnersConsistent(box);
}

TEST_F(ModelAndRepsContainerMergeTest, TheIncomingPaletteTakesThePositionOfTheOneItHides) {
  Owned<ZEMCmdContainer> box(With(""));
  ZEMCmdContainer* oldBar = Container("Bar");
  oldBar->AddView(5, ZEMCmdContainer::Right);
  box->AddChild(oldBar);
  Owned<ZEMCmdContainer> other(With(""));
  ZEMCmdContainer* newBar = Container("Bar");
  // The new bar asks for Top, but the bar it hides is at Right, and Right has to win so that the
  // toolbar stays where it was.
  newBar->AddView(5, ZEMCmdContainer::Top);
  other->AddChild(newBar);
  box->Merge(other, 0);
  EXPECT_EQ(newBar->GetPalette()->GetPosition(), ZEMCmdContainer::Right);
  // Palettes are destroyed at the end of the turn after their container is gone. This fixture does
  // not derive from AccessTest and has no teardown that runs a turn, so the test drops both trees
  // first and then runs one.
  box.Reset();
  other.Reset();
  ZEMEventLoop::Get().RunTurn();
}

TEST_F(ModelAndRepsContainerMergeTest, MergesThatWouldMakeACycleAreRefused) {
  Owned<ZEMCmdContainer> top(With("A"));
  ZEMCmdContainer* inner = Container("Inner");
  top->AddChild(inner);
  // The children of top include inner, so moving them into inner would make it its own child.
  EXPECT_EQ(inner->Merge(top, 0), E_INVALIDARG);
  EXPECT_EQ(top->Merge(top, 0), E_INVALIDARG);
  EXPECT_EQ(top->Merge(nullptr, 0), S_FALSE);
  EXPECT_EQ(Children(top), "A Inner");
}

// ---------------------------------------------------------------- views

class ModelAndRepsContainerViewTest : public AccessTest {
protected:
  // Runs before the destructor of AccessTest, so waiting palettes are destroyed while the current
  // header list is still in place.
  ~ModelAndRepsContainerViewTest() override { ZEMEventLoop::Get().RunTurn(); }
};

TEST_F(ModelAndRepsContainerViewTest, ShowAndHideGoThroughThePaletteAndRaiseTheConfigurationFlag) {
  Owned<ZEMCmdContainer> bar(Container("Bar"));
  // The flag is static and keeps what earlier code left in it, so it is cleared before each call
  // whose effect is measured. Show raises it even when there is no view to show.
  l_ZEMApplicationFrame::TlbVisHasChanged = 0;
  EXPECT_EQ(bar->Show(nullptr), 0) << "no view";
  EXPECT_EQ(l_ZEMApplicationFrame::TlbVisHasChanged, 1);
  EXPECT_EQ(bar->FillViews(nullptr), 0);
  EXPECT_EQ(bar->IsDisplayed(), 0);

  // A column count of -1 is stored as 0, as the palette shows below, while a positive count such
  // as 4 is kept as given.
  bar->AddView(-1, ZEMCmdContainer::Left);
  ZEMPalette* palette = bar->GetPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetName(), "Bar");
  EXPECT_EQ(palette->GetModel(), bar.get());
  EXPECT_EQ(palette->GetNbColumns(), 0);
  EXPECT_EQ(palette->GetInitialVisibility(), 1);
  EXPECT_EQ(bar->GetViewCount(), 1);
  // The initial visibility of 1 does not mean shown: the palette is displayed only after Show.
  EXPECT_EQ(bar->IsDisplayed(), 0) << "starts hidden";
  EXPECT_EQ(bar->Show(nullptr), 1);
  EXPECT_EQ(bar->IsDisplayed(), 1);
  EXPECT_EQ(bar->FillViews(nullptr), 1);
  l_ZEMApplicationFrame::TlbVisHasChanged = 0;
  bar->Hide(1);
  EXPECT_EQ(l_ZEMApplicationFrame::TlbVisHasChanged, 1);
  EXPECT_EQ(bar->IsDisplayed(), 0);
  bar->Hide(7);
  // IsDisplayed is not a plain yes or no. After Hide(1) it answers 0, after Hide(7) it answers 7,
  // so a test for non-zero would take that hidden state for a displayed one.
  EXPECT_EQ(bar->IsDisplayed(), 7) << "other hidden states are answered as they are";
}

TEST_F(ModelAndRepsContainerViewTest, ThePaletteGoesOnceItsContainerIsGone) {
  Owned<ZEMCmdContainer> bar(Container("Bar"));
  bar->AddView(3, ZEMCmdContainer::Top);
  ZEMWeakRef<ZEMPalette> palette(bar->GetPalette());
  bar.Reset();
  // The last reference on the container is gone, but the palette lives until the turn ends. In
  // between its model is already null, so code that reaches a palette then has to check GetModel.
  ASSERT_TRUE(palette) << "destroyed at the end of the turn";
  EXPECT_EQ(palette->GetModel(), nullptr);
  EXPECT_EQ(ZEMEventLoop::Get().GetDelayedDestructionCount(), 1) << "asked once";
  ZEMEventLoop::Get().RunTurn();
  EXPECT_FALSE(palette);
}

TEST_F(ModelAndRepsContainerViewTest, ACloneCopiesItsChildrenAndAPaletteNamedBis) {
  Owned<ZEMCmdContainer> bar(Container("Bar"));
  bar->SetChild(Chain("A B"));
  bar->AddView(4, ZEMCmdContainer::Bottom);
  bar->SetSelect(2, 0);
  // Gives the original a sibling, to show that a clone copies what is below the container and not
  // what follows it.
  bar->SetNext(Starter("After"));
  Owned<ZEMCmdAccess> copy(bar->Clone(1, nullptr));
  auto* clone = dynamic_cast<ZEMCmdContainer*>(copy.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(Children(clone), "A B");
  EXPECT_NE(clone->GetChild(), bar->GetChild());
  EXPECT_EQ(clone->GetNext(), nullptr);
  EXPECT_EQ(clone->GetSelect(), 2);
  ASSERT_NE(clone->GetPalette(), nullptr);
  EXPECT_NE(clone->GetPalette(), bar->GetPalette());
  // The copy has its own palette with the same position and columns. The suffix keeps the names of
  // the two palettes apart.
  EXPECT_EQ(clone->GetPalette()->GetName(), "BarBis");
  EXPECT_EQ(clone->GetPalette()->GetPosition(), ZEMCmdContainer::Bottom);
  EXPECT_EQ(clone->GetPalette()->GetNbColumns(), 4);
  ExpectOwnersConsistent(clone);
}

// ---------------------------------------------------------------- representations

class ModelAndRepsContainerRepTest : public AccessTest {
protected:
  // Called once the locals of the test are gone and before the base destructor deletes the header
  // list, since derived destructors run first.
  ~ModelAndRepsContainerRepTest() override { ZEMAfrForceRepCreation(); }
};

TEST_F(ModelAndRepsContainerRepTest, ChildrenAreAskedForTheirRepresentationsAndGetTheirParent) {
  Owned<ZEMCmdContainer> menu(Container("Menu"));
  menu->SetChild(Chain("A B"));
  // The result is null, yet the call still visits the children and sets their parent, which is
  // what the next lines check.
  EXPECT_EQ(menu->CreateMenuRep(nullptr), nullptr);
  EXPECT_EQ(menu->GetChild()->GetParent(), menu.get());
  EXPECT_EQ(menu->GetChild()->GetNext()->GetParent(), menu.get());
}

TEST_F(ModelAndRepsContainerRepTest, AParentIsAWeakLink) {
  // The child is not put into the menu; only its parent is set. The test therefore keeps the
  // reference itself and releases it at the end.
  ZEMCmdAccess* child = Starter("Orphan");
  {
    Owned<ZEMCmdContainer> menu(Container("Menu"));
    child->SetParent(menu);
    EXPECT_EQ(child->GetParent(), menu.get());
  }
  EXPECT_EQ(child->GetParent(), nullptr);
  child->Release();
}

TEST_F(ModelAndRepsContainerRepTest, ImmersiveToolbarsGetAnIconBoxWithAButtonPerStarter) {
  // The pointer is not kept: the header enters the current list when it is made, Find gets it from
  // there, and the list is deleted in the teardown.
  new ZEMCommandHeader(ZEMString("VisA"), 1);
  Owned<ZEMCmdContainer> bar(Container("Bar"));
  bar->SetChild(Chain("VisA NoHeader"));
  // The bar now has a starter with a header, a starter without one and a separator, and only the
  // first is expected to get a button.
  bar->GetChild()->GetNext()->SetNext(new ZEMCmdSeparator(Declared));
  auto* box = dynamic_cast<ZEMVisIconBox*>(bar->CreateToolbarVisRep(nullptr));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetName(), "Bar");
  // The element is kept on the node, so a second call answers the same box until
  // DestroyToolbarVisRep clears it.
  EXPECT_EQ(bar->CreateToolbarVisRep(nullptr), box) << "made once";
  auto* button = dynamic_cast<ZEMVisCmd*>(bar->GetChild()->GetVisRep());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetHeader(), Find("VisA"));
  EXPECT_EQ(button->GetParentElement(), box);
  EXPECT_EQ(button->GetSensitivity(), Find("VisA")->IsAvailable() ? ZEMVisAvailable : ZEMVisUnavailable);
  EXPECT_EQ(bar->GetChild()->GetNext()->GetVisRep(), nullptr) << "no header, no button";
  // Weak references show that box and button are destroyed at once, with no turn of the event loop
  // as palettes need.
  ZEMWeakRef<ZEMVisDialog> boxRef(box);
  ZEMWeakRef<ZEMVisDialog> buttonRef(button);
  bar->DestroyToolbarVisRep();
  EXPECT_FALSE(boxRef);
  EXPECT_FALSE(buttonRef);
  EXPECT_EQ(bar->GetVisRep(), nullptr);
  // Built again to cover the other way out: this time the container itself is destroyed, without a
  // call to DestroyToolbarVisRep.
  bar->CreateToolbarVisRep(nullptr);
  buttonRef = bar->GetChild()->GetVisRep();
  bar.Reset();
  EXPECT_FALSE(buttonRef) << "the elements go with their nodes";
}

// ---------------------------------------------------------------- placeholders

// How many times each lazy workbench built its tree.
std::map<std::string, int> builds;

// The factory of the lazy test workbenches: the tree "<name>Tree" holds the
// starters L1 and L2.
class LazyWorkbenchFactory : public ZEMExtension, public ZEMIWorkbench {
  ZEMDeclareClass;

public:
  // The workbench interface is answered here and every other request goes on to the base class.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbench>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // The name is the type of the component this extension is attached to, so it must be a
  // ZEMObject. For LazyWb it gives the key in builds and the tree name "LazyWbTree".
  std::string Name() const { return dynamic_cast<ZEMObject*>(GetComponent())->GetType(); }
  void DeclareHeaders() override {}
  ZEMCmdWorkbench* CreateAccessTree() override {
    ++builds[Name()];
    // The tree is deliberately named differently from the placeholder, so that recorded events
    // tell which of the two sent them.
    auto* workbench = new ZEMCmdWorkbench(ZEMString(Name() + "Tree"), User);
    workbench->SetChild(Chain("L1 L2"));
    return workbench;
  }
};
// LazyWb here, in the next line and in the token has to equal the name given to the placeholder,
// as loading starts from that name and ends in CreateAccessTree.
ZEMImplementExtension(LazyWorkbenchFactory, CodeExtension, ZEMExtension, LazyWb, "ModelAndRepsTests");
ZEMImplementTIE(ZEMIWorkbench, LazyWb, LazyWorkbenchFactory);
// The factory of each workbench is registered for its name.
[[maybe_unused]] const ZEMFactoryToken tokenLazyWb("LazyWb", "LazyWb");

class ModelAndRepsPlaceholderTest : public ModelAndRepsFrameAccessTest {
protected:
  ModelAndRepsPlaceholderTest() : _workshop(new ZEMCmdWorkshop(ZEMString("Wks"), Declared)) {
    // The counters are global and outlive a test, so each test starts from an empty map.
    builds.clear();
    _placeholder = new ZEMCmdWorkbench(ZEMString("LazyWb"), _workshop);
    _workshop->SetWorkbench(_placeholder);
  }
  ~ModelAndRepsPlaceholderTest() override {
    // The placeholder was given to the workshop by SetWorkbench and is not released separately.
    // The frame is a member of a base class, so it still exists while the workshop goes and the
    // turn runs.
    _workshop->Release();
    ZEMEventLoop::Get().RunTurn();
  }
  // Null until something has loaded the workbench, so check it before use.
  ZEMCmdContainer* Loaded() const { return _placeholder->GetLoader()->GetDelegate(); }
  ZEMCmdWorkshop* _workshop;
  ZEMCmdWorkbench* _placeholder;
};

TEST_F(ModelAndRepsPlaceholderTest, OperationsThatOnlyUseTheLoadedWorkbenchDoNotLoadIt) {
  EXPECT_EQ(_placeholder->GetChild(), nullptr);
  EXPECT_EQ(_placeholder->GetNumberOfChildren(), 0);
  _placeholder->AddChild(Starter("Own"));
  _placeholder->CreateMenuRep(nullptr);
  _placeholder->BeginTransaction();
  _placeholder->EndTransaction();
  // Reading with [] adds a zero entry for a name that was not built, so the comparison also works
  // on an empty map.
  EXPECT_EQ(builds["LazyWb"], 0);
  EXPECT_EQ(Children(_placeholder), "Own") << "nothing loaded: the placeholder itself";
}

TEST_F(ModelAndRepsPlaceholderTest, ShowLoadsThenEveryKindOfOperationReachesTheLoadedWorkbench) {
  NodeEvents events;
  // The first Show comes before any event is followed, because the loaded workbench does not exist
  // until then.
  _placeholder->Show(nullptr);
  EXPECT_EQ(builds["LazyWb"], 1);
  ZEMCmdContainer* loaded = Loaded();
  ASSERT_NE(loaded, nullptr);
  events.FollowAll(loaded);
  // Both are followed, so an event that the placeholder sent as well would appear in the text and
  // break the comparison.
  events.FollowAll(_placeholder);
  _placeholder->Show(nullptr);
  EXPECT_EQ(builds["LazyWb"], 1) << "loaded once";
  EXPECT_EQ(events.Short(), "ShowEvent@LazyWbTree") << "sent by the loaded workbench";
  ASSERT_NE(loaded, static_cast<ZEMCmdContainer*>(_placeholder));

  EXPECT_EQ(_placeholder->GetChild(), loaded->GetChild());
  EXPECT_EQ(_placeholder->GetNumberOfChildren(), 2);
  _placeholder->AddChild(Starter("L3"));
  EXPECT_EQ(Children(loaded), "L1 L2 L3");
  _placeholder->RemoveChild(ZEMString("L1"));
  EXPECT_EQ(Children(loaded), "L2 L3");
  EXPECT_EQ(_placeholder->GetChild(ZEMString("L3")), loaded->GetChild(ZEMString("L3")));
  _placeholder->SetScale(2.0f);
  _placeholder->SetImmersiveState(3);
  EXPECT_EQ(loaded->GetScale(), 2.0f);
  EXPECT_EQ(_placeholder->GetImmersiveState(), 3);
  // An exception to the forwarding: the loaded workbench keeps its default of 1 while the
  // placeholder answers 2.
  _placeholder->SetSelect(2, 0);
  EXPECT_EQ(_placeholder->GetSelect(), 2) << "selection stays with the placeholder";
  EXPECT_EQ(loaded->GetSelect(), 1);
  _placeholder->AddView(2, ZEMCmdContainer::Left);
  EXPECT_EQ(_placeholder->GetPalette(), loaded->GetPalette());
  EXPECT_EQ(_placeholder->GetPalette()->GetModel(), loaded);

  // The edits above were recorded too, and only the two transaction events should be compared.
  events.events.clear();
  _placeholder->BeginTransaction();
  _placeholder->EndTransaction();
  EXPECT_EQ(events.Short(), "StartTransaction@LazyWbTree StopTransaction@LazyWbTree");

  loaded->SetPersistence(User);
  EXPECT_EQ(_placeholder->GetPersistence(), User) << "the loaded workbench's persistence";
}

TEST_F(ModelAndRepsPlaceholderTest, MergeAndTheViewQuestionsLoadFirst) {
  struct Case {
    const char* what;
    std::function<void(ZEMCmdWorkbench*)> run;
  };
  for (const Case& c : {Case{"Merge", [](ZEMCmdWorkbench* p) {
                               Owned<ZEMCmdContainer> other(Container("Other"));
                               other->SetChild(Starter("M"));
                               p->Merge(other, 0);
                             }},
                        Case{"IsDisplayed", [](ZEMCmdWorkbench* p) { p->IsDisplayed(); }},
                        Case{"Hide", [](ZEMCmdWorkbench* p) { p->Hide(1); }},
                        Case{"FillViews", [](ZEMCmdWorkbench* p) { p->FillViews(nullptr); }},
                        Case{"ClearViews", [](ZEMCmdWorkbench* p) { p->ClearViews(0); }},
                        Case{"SetType", [](ZEMCmdWorkbench* p) { p->SetType(ZEMString("Menu")); }},
                        Case{"GetPalette", [](ZEMCmdWorkbench* p) { p->GetPalette(); }}}) {
    // Each case needs a placeholder that has not loaded yet, as a workbench is built once per
    // placeholder. This one is not given to the workshop, so the test releases it.
    auto* placeholder = new ZEMCmdWorkbench(ZEMString("LazyWb"), _workshop);
    builds.clear();
    c.run(placeholder);
    // Even plain questions such as IsDisplayed and GetPalette build the tree, so calling one just
    // to look has the cost of a load.
    EXPECT_EQ(builds["LazyWb"], 1) << c.what;
    placeholder->Release();
  }
}

TEST_F(ModelAndRepsPlaceholderTest, FilteringAPlaceholderFiltersTheLoadedChildren) {
  _placeholder->Show(nullptr);
  // L1 becomes Dynamic while L2 keeps the Declared persistence that Chain gives by default, so the
  // filter takes L1 only.
  Loaded()->GetChild()->SetPersistence(Dynamic);
  _placeholder->FilterPersistence(Dynamic, 0, -1);
  EXPECT_EQ(Children(Loaded()), "L2");
}

}  // namespace

namespace {

TEST_F(ModelAndRepsFrameAccessTest, AContainerMadeWhileAnAddinLoadsRemembersItItsCopiesToo) {
  Owned<ZEMCmdContainer> addin(Container("TheAddin"));  // any component stands for the add-in
  // A container reads the add-in from the frame while it is constructed, so only those made
  // between these two calls get it. Resetting it to null keeps Later free of it.
  Frame()->SetAddinBeingLoaded(addin);
  Owned<ZEMCmdContainer> made(Container("Contributed"));
  Frame()->SetAddinBeingLoaded(nullptr);
  Owned<ZEMCmdContainer> later(Container("Later"));
  EXPECT_EQ(made->GetAddinObject(), addin.get());
  EXPECT_EQ(later->GetAddinObject(), nullptr);
  // No add-in is being loaded any more, so the copy can only have got the link from the original.
  Owned<ZEMCmdAccess> copy(made->Clone(1, nullptr));
  EXPECT_EQ(dynamic_cast<ZEMCmdContainer*>(copy.get())->GetAddinObject(), addin.get());
  // Drops the reference on the add-in. The link must then answer null, not a pointer to a
  // destroyed object.
  addin.Reset();
  EXPECT_EQ(made->GetAddinObject(), nullptr) << "not owned";
}

}  // namespace
