// The navigation tree over objects that tell their texts and children:
// node objects of late type "<class>_node" driven through the extensions a
// module registers for that type, lines, the chosen line, and the user's pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMApplication.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDialog.h"
#include "ZEMIGraphNode.h"
#include "ZEMINavigateObject.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNavigInstance.h"
#include "ZEMNavigNode.h"
#include "ZEMNavigTree.h"
#include "ZEMNodeExtension.h"

namespace {

// Shared by the node extensions, which the tests do not create themselves and so cannot hand a log
// to. The fixture clears it at the start of each test.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// An object of the tests: a name and the objects below it.
class TstThing : public virtual ZEMBaseUnknown, public ZEMINavigateObject {
  ZEMDeclareClass;

public:
  explicit TstThing(const char* name) : name(name) {}
  ~TstThing() override {
    // Gives back the one reference taken when the child was made in Add. An object that lists
    // itself is not in this vector and so does not release itself here.
    for (TstThing* child : children) child->Release();
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMINavigateObject>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  ZEMListValZEMUnicodeString* GetIdentificators() override {
    auto* texts = new ZEMListValZEMUnicodeString();
    texts->Append(ZEMUnicodeString::FromUTF8(name));
    return texts;
  }
  // Returns null, not an empty list, when there is nothing below. Each entry carries a reference
  // of its own, so the list can be released without taking the objects from their owner.
  ZEMListValT<ZEMBaseUnknown*>* GetChildren() override {
    if (children.empty() && !self) return nullptr;
    auto* list = new ZEMListValT<ZEMBaseUnknown*>();
    for (TstThing* child : children) {
      child->AddRef();
      list->Append(child);
    }
    // Listing itself gives a tree without end: each node has one child, which is the same object
    // again.
    if (self) {
      AddRef();
      list->Append(this);
    }
    return list;
  }
  // The new object belongs to this one. The pointer returned is for chaining further Add calls and
  // must not be released.
  TstThing* Add(const char* childName) {
    children.push_back(new TstThing(childName));
    return children.back();
  }
  std::string name;
  std::vector<TstThing*> children;
  bool self = false;  // lists itself among its children
};
ZEMImplementClass(TstThing, Component, ZEMBaseUnknown, "Tests");

// Gives null for a null instance as well as for a reference of another class; the callers then
// write "?" in the journal.
TstThing* ThingOf(ZEMNavigInstance* instance) {
  return instance ? dynamic_cast<TstThing*>(instance->GetReference()) : nullptr;
}

// The nodes of TstThing: the one named "b" is chosen at the first display;
// a pick chooses the node picked.
class TstThingNode : public ZEMNodeExtension {
  ZEMDeclareClass;

public:
  HRESULT UpdateElem(ZEMNavigInstance* instance) override {
    TstThing* thing = ThingOf(instance);
    Journal().push_back("update " + (thing ? thing->name : std::string("?")));
    // Sets the chosen state during the display, so "b" is the selected line although no user has
    // picked anything.
    if (thing && thing->name == "b") Select(1);
    return S_OK;
  }
  HRESULT ProcessAfterSelect() override {
    TstThing* thing = ThingOf(GetAssociatedInstance());
    Journal().push_back("chosen " + (thing ? thing->name : std::string("?")));
    // Clears every node before choosing the new one, or "b" would stay chosen beside the node
    // picked. GetNode returns null past the last node, which ends the loop.
    for (int line = 0; ZEMNavigNode* node = GetController()->GetNode(line); ++line) node->SetChosen(0);
    return Select(1);
  }
};
// Binds the extension to the late type, the class name followed by "_node". The two lines below
// tie it to the interfaces; if the type's name differed, the nodes of TstThing would not find it.
ZEMImplementExtension(TstThingNode, DataExtension, ZEMNodeExtension, TstThing_node, "Tests");
ZEMImplementTIE(ZEMINavigElement, TstThing_node, TstThingNode);
ZEMImplementTIE(ZEMINavigModify, TstThing_node, TstThingNode);

class NavigTreeTest : public testing::Test {
protected:
  // Builds root with the children a and b, and a1 below a. Read from the top, the lines are root
  // 0, a 1, a1 2 and b 3, the numbers used in the tests.
  NavigTreeTest() {
    Journal().clear();
    box = new ZEMDlgDialog(nullptr, ZEMString("Box"));
    box->SetVisibility(ZEMDlgShow);
    tree = new ZEMNavigTree(box, ZEMString("tree"));
    root = new TstThing("root");
    root->Add("a")->Add("a1");
    root->Add("b");
  }
  ~NavigTreeTest() override {
    // The tree goes with its box before the last reference to the root is given up, and then
    // whatever is still pending gets its turn to run.
    ZEMCommandDeletion(box);
    root->Release();
    ZEMApplication::RunUntilIdle();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < tree->GetLineCount(); ++i) lines.push_back(tree->GetLine(i).ToUTF8());
    return lines;
  }
  ZEMDlgDialog* box;
  ZEMNavigTree* tree;
  TstThing* root;
};

TEST_F(NavigTreeTest, ShowsTheObjectsAndTheirChildrenWithTheChosenLineSelected) {
  tree->AddRoot(root);
  auto* other = new TstThing("other");
  tree->AddRoot(other);
  // The tree needs the object until it is emptied or deleted and holds it by itself, so the test
  // can give up its reference at once.
  other->Release();
  // The nodes exist as soon as the roots are added, four from root and one from other. Display
  // then updates each once, from the top line down.
  EXPECT_EQ(tree->GetNodeCount(), 5);
  tree->Display();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"root", "  a", "    a1", "  b", "other"}));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"update root", "update a", "update a1", "update b", "update other"}));
  EXPECT_EQ(tree->GetSelect(), 3);
  ZEMNavigNode* node = tree->GetNode(2);
  ASSERT_NE(node, nullptr);
  EXPECT_STREQ(node->GetType(), "TstThing_node");
  EXPECT_EQ(ThingOf(node->GetInstance())->name, "a1");
  EXPECT_EQ(tree->GetNode(5), nullptr);
  // The defaults of the node extension: its father and its tree.
  void* out = nullptr;
  // A successful query hands over a reference, given back by the Release at the end of the test.
  ASSERT_EQ(node->QueryInterface(ZEMINavigElement::ClassId(), &out), S_OK);
  auto* element = static_cast<ZEMINavigElement*>(out);
  EXPECT_EQ(element->GetController(), tree);
  ASSERT_NE(element->GetFatherContainer(), nullptr);
  EXPECT_EQ(ThingOf(element->GetFatherContainer()->GetAssociatedInstance())->name, "a");
  element->Release();
}

TEST_F(NavigTreeTest, APickTellsTheNodeAndTheSelectionFollowsTheChosenState) {
  tree->AddRoot(root);
  tree->Display();
  Journal().clear();
  EXPECT_EQ(ZEMDialogDriver::SelectListLine(tree, 1), S_OK);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"chosen a"}));
  EXPECT_EQ(tree->GetSelect(), 1);
  EXPECT_EQ(tree->GetNode(1)->GetChosen(), 1);
  EXPECT_EQ(tree->GetNode(3)->GetChosen(), 0);
}

TEST_F(NavigTreeTest, AnObjectListedBelowItselfStopsAtABoundedDepth) {
  auto* loop = new TstThing("loop");
  loop->self = true;
  tree->AddRoot(loop);
  loop->Release();
  // One node per level makes a chain: the root and 64 levels below it give 65. Without the bound,
  // adding this root would never end.
  EXPECT_EQ(tree->GetNodeCount(), 65);
  tree->Empty();
  EXPECT_EQ(tree->GetNodeCount(), 0);
  EXPECT_EQ(tree->GetLineCount(), 0);
}

}  // namespace
