// The light workshop list: "General" then the dictionary's workshops, their
// titles, the node shown chosen at the first display, and the choice told
// once on the first node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMApplication.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDialog.h"
#include "ZEMIGraphNode.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMLtNotification.h"
#include "ZEMLtWorkshop.h"
#include "ZEMNavigNode.h"
#include "ZEMNavigTree.h"
#include "ZEMSettingRepository.h"
#include "ZEMTestSupport.h"

namespace {

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (ZEMLtWorkshop* node = ZEMLtWorkshop::GetFirstWorkshop(); node; node = node->GetNext())
    names.push_back(node->GetName().str());
  return names;
}

// If there is no list yet, the request builds one, which is then released at once; either way none
// is left.
void DropList() {
  if (ZEMLtWorkshop* first = ZEMLtWorkshop::GetFirstWorkshop()) first->Release();
}

// Kept first: the dictionary has no workshop yet.
TEST(LtWorkshopAloneTest, WithoutWorkshopClassesTheListIsGeneralAlone) {
  // Stops the test if a workshop type was registered earlier in the process, since the expected
  // list would then be wrong.
  ASSERT_EQ(ZEMMetaClass::ListOfSupportedClass("ZEMIWorkshop").Size(), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"General"});
  DropList();
}

class LtWorkshopTest : public ZEMIsolatedTest {
protected:
  LtWorkshopTest() {
    for (const char* type : {"TstWsOne", "TstWsTwo"})
      ZEMInterfaceDictionary::Register(type, ZEMIWorkshop::ClassId(), "ZEMIWorkshop", nullptr);
    WriteMsgCatalog("TstWsOne", "TstWsOne.Title = \"First Workshop\";\n");
    // A list built before the registrations above would lack the two types, so it is dropped and
    // the next request builds it again.
    DropList();
    box = new ZEMDlgDialog(nullptr, ZEMString("SettingsPage"));
    box->SetVisibility(ZEMDlgShow);
  }
  // The box goes first and the loop is drained, so that the trees below it are gone before the
  // nodes they show are released.
  ~LtWorkshopTest() override {
    ZEMCommandDeletion(box);
    ZEMApplication::RunUntilIdle();
    DropList();
  }
  ZEMNavigTree* Tree() {
    auto* tree = new ZEMNavigTree(box, ZEMString("workshops"));
    for (ZEMLtWorkshop* node = ZEMLtWorkshop::GetFirstWorkshop(); node; node = node->GetNext()) tree->AddRoot(node);
    tree->Display();
    return tree;
  }
  static std::vector<std::string> Lines(ZEMNavigTree* tree) {
    std::vector<std::string> lines;
    for (int i = 0; i < tree->GetLineCount(); ++i) lines.push_back(tree->GetLine(i).ToUTF8());
    return lines;
  }
  ZEMDlgDialog* box;
};

TEST_F(LtWorkshopTest, GeneralThenTheDictionarysOrderTitledFromTheirCatalogues) {
  EXPECT_EQ(Names(), (std::vector<std::string>{"General", "TstWsOne", "TstWsTwo"}));
  ZEMLtWorkshop* first = ZEMLtWorkshop::GetFirstWorkshop();
  EXPECT_EQ(ZEMLtWorkshop::GetFirstWorkshop(), first);  // built once
  EXPECT_EQ(Lines(Tree()), (std::vector<std::string>{"General", "First Workshop", "TstWsTwo"}));
  EXPECT_STREQ(ZEMLtWorkshop::WorkshopSelected(), "ZEMLtWorkshopWorkshopSelectedEvt");
}

TEST_F(LtWorkshopTest, ReleasingTheFirstNodeReleasesTheList) {
  ZEMLtWorkshop* first = ZEMLtWorkshop::GetFirstWorkshop();
  // Two steps from "General" reach the third and last node. The weak reference does not keep it
  // alive, so it turns null when the node is destroyed.
  ZEMWeakRef<ZEMLtWorkshop> last(first->GetNext()->GetNext());
  ASSERT_NE(last.Get(), nullptr);
  first->Release();
  EXPECT_EQ(last.Get(), nullptr);
  EXPECT_EQ(Names().size(), 3u);  // made again
}

TEST_F(LtWorkshopTest, TheFirstDisplayShowsTheStoredWorkshopChosen) {
  struct Case {
    const char* stored;  // null: no setting
    int chosenLine;
  };
  const Case cases[] = {{nullptr, 0}, {"TstWsTwo", 2}, {"General", 0}, {"NoSuchWorkshop", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    // The setting has to be in place before Tree(), whose Display call is what reads the choice.
    ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("SettingsDialog");
    ASSERT_NE(settings, nullptr);
    if (c.stored) settings->WriteSetting("Workshop", ZEMString(c.stored));
    else settings->RemoveSetting("Workshop");
    ZEMNavigTree* tree = Tree();
    EXPECT_EQ(tree->GetSelect(), c.chosenLine);
    for (int line = 0; line < tree->GetNodeCount(); ++line) {
      ZEMNavigNode* node = tree->GetNode(line);
      EXPECT_EQ(node->GetChosen(), line == c.chosenLine ? 1 : 0);
      EXPECT_EQ(node->GetDisplayMode(), 6);
      EXPECT_EQ(node->GetExpansion(), 0);
    }
    // Each case needs a first display of its own, so the tree is removed before the next one is
    // made.
    ZEMCommandDeletion(tree);
  }
}

TEST_F(LtWorkshopTest, ChoosingANodeTellsItsWorkshopOnceOnTheFirstNode) {
  ZEMNavigTree* tree = Tree();
  ZEMLtWorkshop* first = ZEMLtWorkshop::GetFirstWorkshop();
  std::vector<std::string> told;
  std::vector<void*> senders;
  ZEMEventSubscriber listener;
  // The subscription is on the first node alone, because the choice is told there whichever node
  // is picked.
  listener.AddCallback(first, ZEMLtWorkshop::WorkshopSelected(),
                       [&](const char*, void* sender, ZEMNotification* notification, void*, int) {
                         auto* chosen = dynamic_cast<ZEMLtNotification*>(notification);
                         // A notification of another type is recorded as "?", which makes the
                         // comparison fail instead of using a null pointer.
                         told.push_back(chosen ? chosen->GetName().str() : "?");
                         senders.push_back(sender);
                       });
  const struct {
    int line;
    std::vector<std::string> told;
  } picks[] = {
      {2, {"TstWsTwo"}},
      {2, {"TstWsTwo"}},  // the chosen node again: nothing
      {1, {"TstWsTwo", "TstWsOne"}},
      {0, {"TstWsTwo", "TstWsOne", "General"}},
  };
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.line);
    EXPECT_EQ(ZEMDialogDriver::SelectListLine(tree, pick.line), S_OK);
    EXPECT_EQ(told, pick.told);
    EXPECT_EQ(tree->GetSelect(), pick.line);
  }
  // The sender is the callback manager part of the node, whose address may differ from the node's
  // own. The cast to that base must come before the cast to void*.
  for (void* sender : senders) EXPECT_EQ(sender, static_cast<void*>(static_cast<ZEMCallbackManager*>(first)));
  // The callback refers to the local vectors, so it is removed before they go out of scope.
  listener.RemoveAllSubscriptions();
}

}  // namespace
