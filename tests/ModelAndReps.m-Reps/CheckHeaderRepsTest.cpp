// Check headers and their menu items and toolbar buttons: one state, shown
// by every representation, changed by any of them.
#include <string>
#include <vector>

#include "RepsTestSupport.h"
#include "ZEMCheck.h"
#include "ZEMCheckHeader.h"
#include "ZEMCmdCheckRepMenu.h"
#include "ZEMCmdCheckRepTBar.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmIBox.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMFrmToolBar.h"

namespace {

// Counts the hooks, and sees the double-click flag from inside the start.
class CountingCheckHeader : public ZEMCheckHeader {
public:
  explicit CountingCheckHeader(const char* identifier) : ZEMCheckHeader(ZEMString(identifier), ZEMString("")) {}
  void SetChecked() override { ++checkedHooks; }
  void SetUnChecked() override { ++uncheckedHooks; }
  // Reads the flag before the base class toggles the state, because it is back to 0 once the rep's
  // toggle ends and a test could not see it after the click.
  ZEMCommand* StartCommand() override {
    ++starts;
    doubleClickSeen = IsModifiedWithDoubleClick();
    return ZEMCheckHeader::StartCommand();
  }
  int checkedHooks = 0;
  int uncheckedHooks = 0;
  int starts = 0;
  // -1 means no start has happened yet; 0 and 1 are values of the flag.
  int doubleClickSeen = -1;
};

// Holds three representations of one header: two toolbar buttons and a menu item. Tests create the
// header before calling Show, whose starters are tied to it by the identifier. The pointers only
// observe the widgets and are not deleted here.
class CheckHeaderRepsTest : public RepsTest {
protected:
  // Two toolbars and a menu, each with a starter of identifier.
  void Show(const char* identifier) {
    for (const char* name : {"ToolsA", "ToolsB"}) {
      ZEMCmdContainer* tree = Tree(name, {identifier});
      auto* toolbar = new ZEMFrmToolBar(Window(), ZEMString(name));
      StarterOf(tree, identifier)->CreateToolbarRep(toolbar);
      buttons.push_back(dynamic_cast<ZEMDlgCheckButton*>(StarterOf(tree, identifier)->GetRep()->GetDialog()));
      // This assertion needs a void function, and on failure it leaves Show, not the test that
      // called it.
      ASSERT_NE(buttons.back(), nullptr);
    }
    menuTree = Tree("View", {identifier});
    auto* bar = new ZEMFrmBarMenu(Window());
    auto* menu = new ZEMFrmSubMenu(bar, ZEMString("View"));
    StarterOf(menuTree, identifier)->CreateMenuRep(menu);
    item = dynamic_cast<ZEMDlgCheckItem*>(StarterOf(menuTree, identifier)->GetRep()->GetDialog());
    ASSERT_NE(item, nullptr);
  }
  // The mark of every representation, buttons first.
  std::vector<unsigned long> Shown() const {
    std::vector<unsigned long> states;
    for (ZEMDlgCheckButton* button : buttons) states.push_back(button->GetState());
    states.push_back(item->GetState());
    return states;
  }
  // The three entries stand for the two buttons and the item that Show makes; adding a
  // representation there means adding one here.
  static std::vector<unsigned long> All(unsigned long state) { return {state, state, state}; }

  std::vector<ZEMDlgCheckButton*> buttons;
  ZEMDlgCheckItem* item = nullptr;
  ZEMCmdContainer* menuTree = nullptr;
};

TEST_F(CheckHeaderRepsTest, StartedTwiceEndsUncheckedWithEveryRepAndEachHookOnce) {
  auto* header = new CountingCheckHeader("TstCheck");
  Show("TstCheck");
  EXPECT_EQ(header->GetRepListSize(), 3);
  EXPECT_EQ(Shown(), All(ZEMDlgUnchecked));
  // The button's name has "check" put before the identifier, while the menu item bears the
  // identifier alone.
  EXPECT_EQ(buttons[0]->GetName(), ZEMString("checkTstCheck"));
  EXPECT_EQ(item->GetName(), ZEMString("TstCheck"));

  // Starting the header flips its state and yields no command, hence the null result: unchecked to
  // checked here, and back with the second start.
  EXPECT_EQ(header->StartCommand(), nullptr);
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(Shown(), All(ZEMDlgChecked));
  EXPECT_EQ(header->StartCommand(), nullptr);
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(Shown(), All(ZEMDlgUnchecked));
  EXPECT_EQ(header->checkedHooks, 1);
  EXPECT_EQ(header->uncheckedHooks, 1);
}

TEST_F(CheckHeaderRepsTest, OneClickOnAnyRepSetsThemAll) {
  auto* header = new CountingCheckHeader("TstClick");
  Show("TstClick");

  ASSERT_EQ(ZEMDialogDriver::Press(buttons[1]), S_OK);
  Turns();
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(Shown(), All(ZEMDlgChecked));
  // Three representations changed but only one start ran, so passing the new state on to the
  // others does not start the header again.
  EXPECT_EQ(header->starts, 1) << "the header's own start decides";
  EXPECT_EQ(header->doubleClickSeen, 0);

  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
  Turns();
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(Shown(), All(ZEMDlgUnchecked));
  EXPECT_EQ(header->checkedHooks, 1);
  EXPECT_EQ(header->uncheckedHooks, 1);

  // A double click reports the button's state as it is, flagged.
  ASSERT_EQ(ZEMDialogDriver::DoubleClick(buttons[0]), S_OK);
  Turns();
  EXPECT_EQ(header->doubleClickSeen, 1);
  EXPECT_EQ(header->IsModifiedWithDoubleClick(), 0) << "only while the rep's toggle runs";
  EXPECT_EQ(Shown(), All(ZEMDlgUnchecked));
}

TEST_F(CheckHeaderRepsTest, SetCheckWithoutStartOnlyMirrorsAndAGreyedHeaderGreysItsReps) {
  auto* header = new CountingCheckHeader("TstMirror");
  Show("TstMirror");
  // The second argument of 0 means no start: the marks and the hook follow, but StartCommand is
  // not called.
  header->SetCheck(1, 0);
  EXPECT_EQ(header->starts, 0);
  EXPECT_EQ(Shown(), All(ZEMDlgChecked));
  header->SetCheck(1, 0);
  EXPECT_EQ(header->checkedHooks, 2) << "every SetCheck calls its hook";

  header->BecomeUnavailable();
  EXPECT_EQ(buttons[0]->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(item->GetSensitivity(), ZEMDlgDisable);
  // A greyed button refuses the press, so a click cannot change an unavailable header.
  EXPECT_EQ(ZEMDialogDriver::Press(buttons[0]), E_FAIL);
  header->BecomeAvailable();
  EXPECT_EQ(buttons[0]->GetSensitivity(), ZEMDlgEnable);
}

TEST_F(CheckHeaderRepsTest, TheRepListKeepsOneEntryPerRepAndDropsDeadOnes) {
  auto* header = new CountingCheckHeader("TstList");
  Show("TstList");
  ZEMCmdRep* rep = StarterOf(menuTree, "TstList")->GetRep();
  // This rep is already in the list from Show, and adding it again must leave the size at 3.
  header->AddRepToList(rep);
  EXPECT_EQ(header->GetRepListSize(), 3);

  // A rep destroyed behind the header's back stays until the next SetCheck.
  ZEMCmdContainer* other = Tree("ToolsC", {"TstList"});
  auto* toolbar = new ZEMFrmToolBar(Window(), ZEMString("ToolsC"));
  StarterOf(other, "TstList")->CreateToolbarRep(toolbar);
  EXPECT_EQ(header->GetRepListSize(), 4);
  // Deletes the rep directly, without telling the header. The dead entry still counts, so the size
  // stays 4 until SetCheck goes through the list and drops it.
  ZEMCommandDeletion(StarterOf(other, "TstList")->GetRep());
  EXPECT_EQ(header->GetRepListSize(), 4);
  header->SetCheck(1, 0);
  EXPECT_EQ(header->GetRepListSize(), 3);
  EXPECT_EQ(Shown(), All(ZEMDlgChecked));

  // Destroyed through the header: out of the list, the item gone.
  ZEMWeakRef<ZEMDlgCheckItem> itemRef(item);
  StarterOf(menuTree, "TstList")->DestroyMenuRep();
  EXPECT_EQ(header->GetRepListSize(), 2);
  EXPECT_EQ(itemRef.Get(), nullptr);
  Turns();

  // Clears the count so that the 2 below comes from the two null calls alone: each is refused with
  // one failed check.
  ZEMResetFailedCheckCount();
  header->DestroyMenuRep(nullptr);
  header->DestroyToolbarRep(nullptr);
  EXPECT_EQ(ZEMGetFailedCheckCount(), 2);
}

TEST_F(CheckHeaderRepsTest, WithAutoSelectCheckingShowsTheButtonInItsIconBox) {
  auto* header = new CountingCheckHeader("TstAuto");
  Declare("TstOther");
  // Has to be set before the button is made, because a button made with auto-select on is selected
  // in its box at once.
  header->SetIconBoxAutoSelect(1);
  // The order gives the positions in the box: TstOther is 0 and TstAuto is 1.
  ZEMCmdContainer* tree = Tree("Flyout", {"TstOther", "TstAuto"});
  auto* toolbar = new ZEMFrmToolBar(Window(), ZEMString("Tools"));
  auto* box = new ZEMFrmIBox(toolbar, ZEMString("Flyout"));
  StarterOf(tree, "TstOther")->CreateToolbarRep(box);
  StarterOf(tree, "TstAuto")->CreateToolbarRep(box);
  // Made while auto-select is on: shown at once.
  EXPECT_EQ(box->GetSelect(), 1);
  // Goes back to TstOther, so that the 1 expected next can only come from SetCheck.
  box->SetSelect(0, 0);

  header->SetCheck(1, 0);
  EXPECT_EQ(box->GetSelect(), 1);
  box->SetSelect(0, 0);
  header->SetCheck(0, 0);
  EXPECT_EQ(box->GetSelect(), 0) << "unchecking selects nothing";
}

}  // namespace
