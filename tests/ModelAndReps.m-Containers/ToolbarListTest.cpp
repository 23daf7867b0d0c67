/*
 * Checks the list of toolbars that ZEMCmdTlbRep keeps in a menu: which toolbars it shows, in what
 * order, and how its check items and the toolbars act on each other. The fixture chains a frame, a
 * workshop and a workbench, and Add hangs toolbars on any of the three. Building the rep fills the
 * menu at once, so tests add their toolbars before calling List; changes made later show up after
 * Turns. Items gives the names in menu order, and Item finds one entry by the toolbar's name.
 */
#include "ContainersTestSupport.h"
#include "ZEMCmdTlbRep.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMToolbarsHeader.h"

namespace {

class ToolbarListTest : public ContainersTest {
protected:
  ToolbarListTest() : _frameLetter(l_ZEMApplicationFrame::GetFrame()) {
    _workshop = new ZEMCmdWorkshop(ZEMString("Part"), ZEMCmdAccess::Declared);
    _workbench = new ZEMCmdWorkbench(ZEMString("PartDesign"), ZEMCmdAccess::Declared);
    _workshop->SetWorkbench(_workbench);
    _workshop->SetCurrentWorkbench(_workbench);
    // The workshop is linked behind the frame and made current with its workbench, so that
    // toolbars of all three owners can reach the list.
    _frameLetter->SetNext(_workshop);
    _frameLetter->SetCurrentWorkshopFromContext(_workshop, 0);
    _menu = new ZEMFrmSubMenu(Window(), ZEMString("View"), 0x80040000);
    // List looks this header up by name, so it has to be declared first.
    Declare("ViewToolbars");
  }
  ~ToolbarListTest() override {
    // The rep goes before the starter it was built with. The weak reference reads null if the rep
    // is already gone, which avoids a second deletion.
    if (_rep.Get()) ZEMCommandDeletion(_rep.Get());
    if (_starter) _starter->Release();
  }
  // A toolbar with a palette, titled, as a child of owner.
  ZEMCmdContainer* Add(ZEMCmdContainer* owner, const char* name, const char* title) {
    auto* bar = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
    bar->SetTitle(ZEMUStr(title), 0);
    owner->AddChild(bar);
    bar->AddView(0, ZEMCmdContainer::Top);
    return bar;
  }
  // Meant for one call per test: a second one would overwrite _starter and _rep, and the
  // destructor would miss the first pair.
  ZEMCmdTlbRep* List() {
    _starter = new ZEMCmdStarter(ZEMString("ViewToolbars"), ZEMCmdAccess::Declared);
    auto* rep = new ZEMCmdTlbRep(_starter, _menu, ZEMCommandHeader::GetHeaderFromList(ZEMString("ViewToolbars"), 0));
    _rep = rep;
    return rep;
  }
  std::string Items() const { return Shown(_menu); }
  // Gives null when the child of that name is not a check item.
  ZEMDlgCheckItem* Item(const char* name) const {
    return dynamic_cast<ZEMDlgCheckItem*>(_menu->FindChild(ZEMString(name)));
  }

  l_ZEMApplicationFrame* _frameLetter;
  ZEMCmdWorkshop* _workshop;
  ZEMCmdWorkbench* _workbench;
  ZEMFrmSubMenu* _menu;
  ZEMCmdStarter* _starter = nullptr;
  ZEMWeakRef<ZEMCmdTlbRep> _rep;
};

TEST_F(ToolbarListTest, GlobalToolbarsInModelOrderThenTheOthersSortedByTitle) {
  Add(_frameLetter, "Standard", "Standard");
  Add(_frameLetter, "Apps", "Applications");
  Add(_workshop, "Zeta", "Zeta tools");
  Add(_workshop, "Alpha", "Alpha tools");
  Add(_workbench, "Beta", "Beta tools");
  Add(_workbench, "Alpha2", "Alpha tools");
  List();
  // The frame's toolbars keep the order they were added in, though "Applications" sorts before
  // "Standard". Those of the workshop and workbench are merged and sorted by title, not by name or
  // owner, and two equal titles both stay.
  EXPECT_EQ(Items(), "Standard Apps Alpha Alpha2 Beta Zeta EndOfToolbars");
  EXPECT_EQ(Item("Apps")->GetTitle(), ZEMUStr("Applications"));
  EXPECT_EQ(Item("Apps")->GetState(), ZEMDlgChecked) << "shown toolbars are checked";
}

// Hidden by the system (Hide(-1)): the palette is hidden, its window is not
// on screen.
TEST_F(ToolbarListTest, ExclusiveModeListsOnlyTheWorkbenchsToolbarsAndHidesTheOthers) {
  _workbench->SetToolbarsExclusive();
  ZEMCmdContainer* standard = Add(_frameLetter, "Standard", "Standard");
  ZEMCmdContainer* shop = Add(_workshop, "Shop", "Shop");
  ZEMCmdContainer* bench = Add(_workbench, "Bench", "Bench");
  List();
  EXPECT_EQ(Items(), "Bench EndOfToolbars");
  EXPECT_EQ(standard->GetPalette()->IsReallyDisplayed(), 0);
  EXPECT_EQ(shop->GetPalette()->IsReallyDisplayed(), 0);
  // Bench is set up just like the other two, so their zeros come from the exclusive mode.
  EXPECT_EQ(bench->GetPalette()->IsReallyDisplayed(), 1);
}

TEST_F(ToolbarListTest, TheRemovedToolbarIsHiddenAndAbsent) {
  // Removal goes by name and is asked for before the toolbar exists. It reaches a toolbar of the
  // frame although the workbench asks.
  _workbench->RemoveToolbar(ZEMString("Standard"));
  ZEMCmdContainer* standard = Add(_frameLetter, "Standard", "Standard");
  Add(_workshop, "Shop", "Shop");
  List();
  EXPECT_EQ(Items(), "Shop EndOfToolbars");
  EXPECT_EQ(standard->GetPalette()->IsReallyDisplayed(), 0);
}

TEST_F(ToolbarListTest, WithoutToolbarThereIsNoEndSeparator) {
  ZEMCmdTlbRep* rep = List();
  EXPECT_EQ(Items(), "");
  EXPECT_EQ(rep->GetEndSeparator(), nullptr);
}

TEST_F(ToolbarListTest, TogglingAnItemHidesOrShowsTheToolbarAndSavesItsState) {
  ZEMCmdContainer* shop = Add(_workshop, "Shop", "Shop");
  // Makes the window whose visibility is read below.
  shop->FillViews(Window());
  List();
  _menu->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(ZEMDialogDriver::Check(Item("Shop")), S_OK);
  Turns();
  EXPECT_EQ(shop->IsDisplayed(), 0);
  EXPECT_EQ(WindowOf(shop)->GetVisibility(), ZEMDlgHide);
  // The stored value tells whether the toolbar is hidden: 1 after switching it off, 0 after
  // switching it on.
  EXPECT_EQ(Stored("Shop"), "1");

  ASSERT_EQ(ZEMDialogDriver::Check(Item("Shop")), S_OK);
  Turns();
  EXPECT_EQ(shop->IsDisplayed(), 1);
  EXPECT_EQ(WindowOf(shop)->GetForcedVisibilityCount(), 1) << "switched on from the list: forced visible";
  EXPECT_EQ(Stored("Shop"), "0");

  shop->Hide(1);
  // There is no Turns before this check, so the item has to change within Hide itself.
  EXPECT_EQ(Item("Shop")->GetState(), ZEMDlgUnchecked) << "the item follows the container";
}

TEST_F(ToolbarListTest, AChangeOfTheListedToolbarsRebuildsTheListOnce) {
  Add(_frameLetter, "Standard", "Standard");
  List();
  Add(_frameLetter, "Second", "Second");
  Turns();
  // Comparing the whole text also catches a rebuild that appends to the old items, which would
  // show Standard twice.
  EXPECT_EQ(Items(), "Standard Second EndOfToolbars");
  _frameLetter->RemoveChild(ZEMString("Standard"));
  Turns();
  EXPECT_EQ(Items(), "Second EndOfToolbars");
}

// Each item's help names its toolbar, from the list header's help message.
TEST_F(ToolbarListTest, AnItemsHelpIsTheHeadersMessageBuiltWithTheToolbarsTitle) {
  WriteMsgCatalog("ZEMToolbarsHeader", "HelpMessage = \"Shows or hides the /p1 toolbar\";\n");
  Add(_frameLetter, "Apps", "Applications");
  auto* header = new ZEMToolbarsHeader(ZEMString("ViewToolbarsList"));
  // Setting the fixture's _starter and _rep by hand, in place of calling List, lets the rep use
  // this header and still leaves the cleanup to the destructor.
  _starter = new ZEMCmdStarter(ZEMString("ViewToolbarsList"), ZEMCmdAccess::Declared);
  _rep = new ZEMCmdTlbRep(_starter, _menu, header);
  // The /p1 mark is replaced by the title "Applications", not by the name "Apps".
  EXPECT_EQ(Item("Apps")->GetHelp(), ZEMUStr("Shows or hides the Applications toolbar"));
}

}  // namespace
