// Workbench switching from menus and toolbars: the favourites menu and
// toolbar, the user categories, the work button, the configuration submenu
// of a replayed session, and what a choice records and starts.
#include "WbCatalogueSupport.h"
#include "ZEMCfgRep.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainerRep.h"
#include "ZEMConfigurationHeader.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmBalloons.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmToolBar.h"
#include "ZEMMarketSolutionRep.h"
#include "ZEMMsgCatalog.h"
#include "ZEMRecord.h"
#include "ZEMRscCatalog.h"
#include "ZEMUserCategoryHeader.h"
#include "ZEMUserCategoryRep.h"
#include "ZEMWorkButtonHeader.h"
#include "ZEMWorkButtonRep.h"
#include "ZEMWorkbenchHeader.h"
#include "ZEMWorkbenchRep.h"
#include "ZEMWorkbenchTlbHeader.h"
#include "ZEMWorkbenchTlbRep.h"

namespace {

using Strings = std::vector<std::string>;

// "name=title" of each widget of parent, submenus with their own widgets
// in brackets.
std::string Shown(const ZEMDialog* parent) {
  // Widgets are numbered from 1. A null parent fails the loop condition at once and gives an empty
  // string.
  std::string line;
  for (int i = 1; parent && i <= parent->GetChildCount(); ++i) {
    const ZEMDialog* child = parent->GetChildFromChildNumber(i);
    // A widget marked destroyed counts as gone even while its parent still lists it, so tests can
    // check a menu straight after a destroy call.
    if (!child || child->IsDestroyed()) continue;
    if (!line.empty()) line += " ";
    line += child->GetName().str();
    // A widget without a title shows as its bare name, which is why the separator reads
    // "WorkbenchRepSep" with no "=".
    if (!child->GetTitle().IsEmpty()) line += "=" + child->GetTitle().ToUTF8();
    // The brackets come even when the submenu has no widgets, so an empty submenu
    // ("TstUcTransient[]") can be told from a plain item.
    if (dynamic_cast<const ZEMDlgSubMenu*>(child)) line += "[" + Shown(child) + "]";
  }
  return line;
}

// Gives each test a main window and a catalogue whose workbenches TstCatA1, TstCatA2 and TstCatB1
// have known texts and icons, with no favourites at the start. The tests change state that
// outlives them, namely the tooltip switch and the recorded starts, so the destructor puts the
// first back and clears the second.
class WorkbenchMenusTest : public CatalogueTest {
protected:
  // The tooltip switch is a global that some tests overwrite, so its value is taken before
  // anything else happens.
  WorkbenchMenusTest() : _balloons(ZEMFrmBalloons) {
    // The message and resource files have to be on disk before Catalogue() runs below. A test that
    // changes a category afterwards must stop the frame, reset the caches and call Catalogue()
    // again.
    for (const char* name : {"TstCatA1", "TstCatA2", "TstCatB1"}) {
      const std::string n(name);
      WriteMsgCatalog(n, n + ".Title = \"Title " + n + "\";\n" + n + ".Help = \"Help " + n + "\";\n" + n +
                             ".ShortHelp = \"Short " + n + "\";\n");
      WriteRscCatalog(n, n + ".Icon.NormalRep = \"I_" + n + "\";\n" + n + ".Category = \"Mech\";\n");
    }
    // With a stored count of zero no favourites carry over from the settings, so the first check
    // of a menu can expect none.
    Config().WriteSetting("nb_fav", 0);
    Catalogue();
    _window = new ZEMDlgDocument(nullptr, ZEMString("Main"));
  }
  // Takes things down from the inside out: the menus under each bar, the bar's own rep, the
  // command tree, and last the window that is the parent of the widgets.
  ~WorkbenchMenusTest() override {
    ZEMFrmBalloons = _balloons;
    for (ZEMCmdContainer* tree : _trees) {
      if (ZEMCmdRep* rep = tree->GetRep()) {
        for (ZEMCmdAccess* child = tree->GetChild(); child; child = child->GetNext()) child->DestroyMenuRep();
        // Detached before it is deleted, so the tree does not keep a pointer to a rep that is
        // going away.
        tree->SetRep(nullptr);
        ZEMCommandDeletion(rep);
      }
      tree->Release();
    }
    // The reference is weak, so a window that has already gone is simply passed over.
    if (_window.Get()) _window->Deletion();
    // Some deletions wait for the end of the event loop's turn. Running it to idle finishes them
    // before the next test starts.
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMFrmAbendInfo::Clear();
  }

  // Replaces the whole favourites list, in the order given, and an empty list clears it. Lookup
  // results are appended unchecked, so the names must be ones the catalogue knows.
  static void Favourites(const Strings& names) {
    ZEMListPtrZEMWorkbench list;
    for (const std::string& name : names) list.Append(ZEMWorkbench::GetWorkbench(ZEMString(name)));
    ZEMWorkbench::SetFavWorkbenches(list);
  }
  // A menu bar with the menu "START" holding the starters named (each
  // starting the header of its name), shown as the frame shows its menus.
  ZEMDialog* StartMenu(const Strings& starters) {
    // A header that already exists, such as "Workbenches", is kept, since its class decides what
    // the starter shows. Only an unknown name such as "After" gets a plain header.
    for (const std::string& name : starters)
      if (!ZEMCommandHeader::GetHeaderFromList(ZEMString(name), 0)) new ZEMCommandHeader(ZEMString(name), 1);
    ZEMCmdContainer* bar = Menu("Bar");
    ZEMCmdContainer* start = Menu("START", starters);
    Children(bar, {start});
    // The bar stays alive until the destructor releases it, so the menu goes on reacting to
    // changes for the rest of the test.
    _trees.push_back(bar);
    auto* widget = new ZEMFrmBarMenu(_window.Get());
    // The bar needs its rep and widget in place before the menu below it is created, because that
    // menu is built as a child of the widget.
    auto* rep = new ZEMCmdContainerRep(bar, _window.Get());
    bar->SetRep(rep);
    rep->SetDialog(widget);
    start->CreateMenuRep(widget);
    // Null when the menu got no rep, so callers should check the result before using it.
    return start->GetRep() ? start->GetRep()->GetDialog() : nullptr;
  }
  // The toolbar is a child of the window. A test that makes several deletes each one itself.
  ZEMFrmToolBar* Toolbar() { return new ZEMFrmToolBar(_window.Get(), ZEMString("Tlb")); }
  // Joins the recorded starts, oldest first, each name followed by "/" and entries separated by "
  // | ". Two choices read "Start Title TstCatA1/ | Start Title TstCatB1/". Entries add up over a
  // test, as only the destructor clears them.
  static std::string Recorded() {
    std::string line;
    for (const ZEMFrmAbendInfo::Entry& entry : ZEMFrmAbendInfo::GetEntries())
      line += (line.empty() ? "" : " | ") + entry.name.ToUTF8() + "/";
    return line;
  }
  // The request left for the next switch, as "workshop/workbench", for example
  // "TstCatWsA/TstCatA1".
  static std::string Next() {
    ZEMString workshop, workbench;
    ZEMWorkbench::GetNextWorkbench(workshop, workbench);
    return workshop.str() + "/" + workbench.str();
  }
  // Acts as the user would: a check button, as on the toolbar, is pressed, and any other widget is
  // chosen as a menu item. A null widget fails the test but returns only from this helper, so the
  // caller's next lines still run.
  static void Choose(ZEMDialog* widget) {
    ASSERT_NE(widget, nullptr);
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      if (dynamic_cast<ZEMDlgCheckButton*>(widget)) ZEMDialogDriver::Press(widget);
      else ZEMDialogDriver::ChooseMenuItem(widget);
    });
    // What the choice sets going may be queued, so the loop runs to idle before the caller looks
    // at the results.
    ZEMEventLoop::Get().RunUntilIdle();
  }

  // Weak, because the window can be deleted before the fixture is.
  ZEMWeakRef<ZEMDlgDocument> _window;
  // The bars made by StartMenu, each holding a reference that the destructor gives up.
  std::vector<ZEMCmdContainer*> _trees;
  int _balloons;
};

}  // namespace

TEST_F(WorkbenchMenusTest, TheFavouritesMenuFollowsTheFavouritesAndKeepsTheEntriesAfterIt) {
  ZEMDialog* start = StartMenu({"Workbenches", "After"});
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(Shown(start), "After=After") << "no favourite: no item and no separator";

  // Nothing but the list is changed here. The living rep rebuilds its own items and puts them,
  // with the separator, in front of "After" rather than at the end.
  Favourites({"TstCatA2", "TstCatA1"});
  EXPECT_EQ(Shown(start), "TstCatA2=Title TstCatA2 TstCatA1=Title TstCatA1 WorkbenchRepSep After=After");
  auto* item = dynamic_cast<ZEMDlgPushItem*>(start->FindChild(ZEMString("TstCatA1")));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetHelp().ToUTF8(), "Help TstCatA1");
  EXPECT_EQ(item->GetIconName(0), "I_TstCatA1");
  EXPECT_EQ(item->GetIconName(1), "") << "only the normal icon";

  // Set before TstCatB1 enters the favourites, so that its item is created with the accelerator
  // already known.
  ZEMWorkbench::GetWorkbench(ZEMString("TstCatB1"))->SetAccelerator(ZEMString("Ctrl+B"), 0);
  Favourites({"TstCatB1", "TstCatA2"});
  EXPECT_EQ(Shown(start), "TstCatB1=Title TstCatB1 TstCatA2=Title TstCatA2 WorkbenchRepSep After=After");
  EXPECT_EQ(start->FindChild(ZEMString("TstCatB1"))->GetAcceleratorString().ToUTF8(), "Ctrl+B");

  Favourites({});
  EXPECT_EQ(Shown(start), "After=After");
}

TEST_F(WorkbenchMenusTest, TheMenusItemsGoWithTheirRepresentation) {
  Favourites({"TstCatA1", "TstCatA2"});
  auto* menu = new ZEMDlgSubMenu(_window.Get(), ZEMString("START"));
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("Workbenches"), 0);
  ASSERT_NE(dynamic_cast<ZEMWorkbenchHeader*>(header), nullptr);
  auto* starter = new ZEMCmdStarter(ZEMString("Workbenches"), ZEMCmdAccess::Declared);
  // The second round uses the same header, starter and menu, which shows that destroying the rep
  // leaves all three ready for another one.
  for (int round = 1; round <= 2; ++round) {
    // The rep is stored on the starter because DestroyMenuRep is given only the starter and has to
    // find the rep through it.
    starter->SetRep(header->CreateMenuRep(starter, menu));
    EXPECT_EQ(Shown(menu), "TstCatA1=Title TstCatA1 TstCatA2=Title TstCatA2 WorkbenchRepSep") << round;
    header->DestroyMenuRep(starter);
    EXPECT_EQ(Shown(menu), "") << "none left behind, none twice, round " << round;
  }
  EXPECT_EQ(header->CreateToolbarRep(starter, menu), nullptr);
  EXPECT_EQ(header->CreateCtxMenuRep(starter, menu), nullptr);
  starter->Release();
}

TEST_F(WorkbenchMenusTest, TheFavouritesToolbarHasAButtonEachWithShortHelpOnlyWhileTooltipsAreOn) {
  Favourites({"TstCatA1", "TstCatB1"});
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMAfrWorkbenchesTlbHdr"), 0);
  ASSERT_NE(dynamic_cast<ZEMWorkbenchTlbHeader*>(header), nullptr);
  EXPECT_EQ(header->CreateMenuRep(nullptr, nullptr), nullptr);
  for (int balloons : {1, 0}) {
    // Set before the rep is created, since the buttons receive their short help as they are made.
    ZEMFrmBalloons = balloons;
    ZEMFrmToolBar* toolbar = Toolbar();
    auto* starter = new ZEMCmdStarter(ZEMString("ZEMAfrWorkbenchesTlbHdr"), ZEMCmdAccess::Declared);
    starter->SetRep(header->CreateToolbarRep(starter, toolbar));
    EXPECT_EQ(Shown(toolbar), "TstCatA1=Title TstCatA1 TstCatB1=Title TstCatB1") << balloons;
    ZEMDialog* button = toolbar->FindChild(ZEMString("TstCatA1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetShortHelp().ToUTF8(), balloons ? "Short TstCatA1" : "") << balloons;
    EXPECT_EQ(button->GetIconName(0), "I_TstCatA1");
    EXPECT_EQ(button->GetIconName(1), "I_TstCatA1") << "the pressed icon defaults to the normal one";
    // The toolbar follows the list while its rep lives, just as the menu does.
    Favourites({"TstCatB1"});
    EXPECT_EQ(Shown(toolbar), "TstCatB1=Title TstCatB1");
    header->DestroyToolbarRep(starter);
    starter->Release();
    // Changing the list after the rep is destroyed proves that nothing still listens and refills
    // the toolbar. It also restores the two favourites that the second pass expects.
    Favourites({"TstCatA1", "TstCatB1"});
    EXPECT_EQ(Shown(toolbar), "") << "the buttons went with the rep";
    toolbar->Deletion();
  }
}

TEST_F(WorkbenchMenusTest, AChoiceRecordsTheStartAndSwitches) {
  Favourites({"TstCatA1", "TstCatB1"});
  ZEMDialog* start = StartMenu({"Workbenches"});
  ZEMFrmToolBar* toolbar = Toolbar();
  auto* starter = new ZEMCmdStarter(ZEMString("ZEMAfrWorkbenchesTlbHdr"), ZEMCmdAccess::Declared);
  ZEMCommandHeader* tlb = ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMAfrWorkbenchesTlbHdr"), 0);
  starter->SetRep(tlb->CreateToolbarRep(starter, toolbar));

  // Without a workshop the transition leaves its request for the next one.
  Choose(start->FindChild(ZEMString("TstCatA1")));
  EXPECT_EQ(Recorded(), "Start Title TstCatA1/");
  EXPECT_EQ(Next(), "TstCatWsA/TstCatA1");

  Choose(toolbar->FindChild(ZEMString("TstCatB1")));
  EXPECT_EQ(Recorded(), "Start Title TstCatA1/ | Start Title TstCatB1/");
  EXPECT_EQ(Next(), "TstCatWsB/TstCatB1");
  tlb->DestroyToolbarRep(starter);
  starter->Release();
  toolbar->Deletion();
}

TEST_F(WorkbenchMenusTest, UserCategoriesMakeASubmenuEachWithTheKnownLastingWorkbenches) {
  // Known to the catalogue, made transient since.
  WriteRscCatalog("ZEMWorkbenchTransient", "TstCatA3.Transient = \"TRUE\";\n");
  // The transient resource was written after the catalogue had been built, so the cached resources
  // are dropped to have it read.
  ZEMRscCatalog::ResetForTests();
  WriteMsgCatalog("TstUcMech", "TstUcMech.Title = \"Mechanical\";\n");
  WriteRscCatalog("TstUcMech", "TstUcMech.Icon = \"I_Mech\";\n");
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("UserCategories"), 0);
  ASSERT_NE(dynamic_cast<ZEMUserCategoryHeader*>(header), nullptr);
  struct Case {
    int mode;
    const char* shown;
  };
  // The three modes are no rep at all (-1), a rep that shows nothing (0), and two categories (1).
  // In the last, a category left with no workbench to show still gets its submenu, and one
  // separator closes the whole group.
  for (const Case& c : {Case{-1, ""}, Case{0, ""},
                        Case{1, "TstUcMech=Mechanical[TstCatA2=Title TstCatA2 TstCatA1=Title TstCatA1] "
                                "TstUcTransient[] WorkbenchRepSep"}}) {
    CatJournal()->Set("categories", c.mode);
    auto* menu = new ZEMDlgSubMenu(_window.Get(), ZEMString("START"));
    auto* starter = new ZEMCmdStarter(ZEMString("UserCategories"), ZEMCmdAccess::Declared);
    ZEMCmdRep* rep = header->CreateMenuRep(starter, menu);
    EXPECT_EQ(rep != nullptr, c.mode >= 0) << c.mode;
    starter->SetRep(rep);
    EXPECT_EQ(Shown(menu), c.shown) << c.mode;
    if (c.mode == 1) {
      EXPECT_EQ(menu->FindChild(ZEMString("TstUcMech"))->GetIconName(0), "I_Mech");
      // The item sits inside the TstUcMech submenu, not directly in the menu, hence the second
      // argument to search deeper.
      ZEMDialog* item = menu->FindChild(ZEMString("TstCatA1"), true);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->GetHelp().ToUTF8(), "Help TstCatA1");
      EXPECT_EQ(item->GetIconName(0), "I_TstCatA1");
      Choose(item);
      EXPECT_EQ(Recorded(), "Start Title TstCatA1/");
    }
    header->DestroyMenuRep(starter);
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(Shown(menu), "") << c.mode;
    starter->Release();
    menu->Deletion();
  }
  header->DestroyMenuRep(nullptr);  // reported, nothing more
}

TEST_F(WorkbenchMenusTest, WithoutAManagerTheCategoryHeaderMakesNothing) {
  // The journal offers categories, so an empty menu below can only come from the stopped frame.
  CatJournal()->Set("categories", 1);
  StopFrame();
  auto* header = new ZEMUserCategoryHeader(ZEMString("UserCategories"));
  auto* menu = new ZEMDlgSubMenu(_window.Get(), ZEMString("START"));
  auto* starter = new ZEMCmdStarter(ZEMString("UserCategories"), ZEMCmdAccess::Declared);
  EXPECT_EQ(header->CreateMenuRep(starter, menu), nullptr);
  EXPECT_EQ(Shown(menu), "");
  starter->Release();
  header->Release();
  menu->Deletion();
}

TEST_F(WorkbenchMenusTest, TheWorkButtonShowsTheGeneralTextsOrTheCurrentWorkbenchsAndFollowsTheContext) {
  WriteMsgCatalog("General", "General.Title = \"No workbench\";\n");
  WriteRscCatalog("General", "General.Icon.NormalRep = \"I_General\";\n");
  WriteMsgCatalog("TstWbA", "TstWbA.Title = \"Bench A\";\nTstWbA.ShortHelp = \"Short A\";\n");
  WriteMsgCatalog("TstWbB", "TstWbB.Title = \"Bench B\";\n");
  // The texts above were written after the fixture had started the frame, so both caches are
  // emptied before the button reads them.
  ZEMMsgCatalog::ResetForTests();
  ZEMRscCatalog::ResetForTests();
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("CurrentWorkbench"), 0);
  ASSERT_NE(dynamic_cast<ZEMWorkButtonHeader*>(header), nullptr);
  EXPECT_EQ(header->CreateMenuRep(nullptr, nullptr), nullptr);
  // The order of the passes matters: the first starts without a workshop and enters one, and the
  // second relies on that workshop still being current.
  for (int balloons : {1, 0}) {
    ZEMFrmBalloons = balloons;
    ZEMFrmToolBar* toolbar = Toolbar();
    auto* starter = new ZEMCmdStarter(ZEMString("CurrentWorkbench"), ZEMCmdAccess::Declared);
    auto* rep = dynamic_cast<ZEMWorkButtonRep*>(header->CreateToolbarRep(starter, toolbar));
    ASSERT_NE(rep, nullptr);
    starter->SetRep(rep);
    ZEMDialog* button = rep->GetDialog();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetName(), "CurrentWorkbench");
    if (balloons) {
      EXPECT_EQ(button->GetTitle().ToUTF8(), "No workbench") << "no workshop";
      EXPECT_EQ(button->GetHelp().ToUTF8(), "No workbench") << "an empty help takes the title";
      EXPECT_EQ(button->GetShortHelp().ToUTF8(), "No workbench");
      EXPECT_EQ(button->GetIconName(2), "I_General") << "the focused icon defaults to the normal one";
      ZEMCmdWorkshop* workshop = EnterTestWorkshop();
      ASSERT_NE(workshop, nullptr);
      workshop->SetCurrentWorkbench(ZEMString("TstWbA"));
      // The button is told of the change by hand here; the test does not wait for the frame to do
      // it.
      rep->UpdateContext();
      EXPECT_EQ(button->GetTitle().ToUTF8(), "Bench A");
      EXPECT_EQ(button->GetShortHelp().ToUTF8(), "Short A");
    }
    ZEMCmdWorkshop* workshop = Letter()->GetCurrentWorkshop();
    ASSERT_NE(workshop, nullptr);
    workshop->SetCurrentWorkbench(ZEMString("TstWbB"));
    rep->UpdateContext();
    EXPECT_EQ(button->GetTitle().ToUTF8(), "Bench B") << balloons;
    // TstWbB has no short help of its own. With tooltips on, "General" showed its title in that
    // case; with them off the field stays empty.
    if (!balloons) {
      EXPECT_EQ(button->GetShortHelp().ToUTF8(), "") << "no short help without tooltips";
    }
    header->DestroyToolbarRep(starter);
    EXPECT_EQ(Shown(toolbar), "") << balloons;
    starter->Release();
    toolbar->Deletion();
  }
}

TEST_F(WorkbenchMenusTest, TheConfigurationSubmenuShowsOnlyInAReplayAtLevelZero) {
  WriteMsgCatalog("ZEMConfigurationHeader", "HelpMessage = \"Go to /p1\";\n");
  ZEMMsgCatalog::ResetForTests();
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  workshop->SetCurrentWorkbench(ZEMString("TstWbB"));
  auto* header = new ZEMConfigurationHeader(ZEMString("ViewConfigurations"));
  struct Case {
    int replay;
    int level;
    bool made;
  };
  // Both conditions are needed: no replay gives no submenu, nor does a replay at level 2. The case
  // that makes one comes last because it also switches the workbench.
  for (const Case& c : {Case{0, 0, false}, Case{1, 2, false}, Case{1, 0, true}}) {
    ZEMRecord record;
    record.SetReplay(c.replay);
    record.SetSoftwareRecordLevel("IADRecordLevel", c.level);
    // The main record is a local of this loop pass, so it is unset again below before it goes out
    // of scope.
    ZEMRecord::SetMain(&record);
    auto* menu = new ZEMDlgSubMenu(_window.Get(), ZEMString("TOOLS"));
    auto* starter = new ZEMCmdStarter(ZEMString("ViewConfigurations"), ZEMCmdAccess::Declared);
    auto* rep = dynamic_cast<ZEMCfgRep*>(header->CreateMenuRep(starter, menu));
    EXPECT_EQ(rep != nullptr, c.made) << c.replay << c.level;
    if (rep) {
      starter->SetRep(rep);
      ASSERT_NE(rep->GetSubMenu(), nullptr);
      // A loaded workbench is titled by its tree, "TstWbATree", while TstWbC, not loaded yet,
      // shows its placeholder's name. The widget names are the placeholders' in both cases.
      EXPECT_EQ(Shown(rep->GetSubMenu()), "TstWbA=TstWbATree TstWbB=TstWbBTree TstWbC=TstWbC");
      auto* b = dynamic_cast<ZEMDlgRadioItem*>(rep->GetSubMenu()->FindChild(ZEMString("TstWbB")));
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->GetState(), ZEMDlgChecked) << "the current one";
      // "/p1" in the message is replaced by the title of the workbench, not by its name.
      EXPECT_EQ(b->GetHelp().ToUTF8(), "Go to TstWbBTree");
      Choose(rep->GetSubMenu()->FindChild(ZEMString("TstWbC")));
      EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbC");
      header->DestroyMenuRep(starter);
      EXPECT_EQ(Shown(menu), "");
    }
    EXPECT_EQ(header->CreateToolbarRep(starter, menu), nullptr) << "menus only";
    EXPECT_EQ(header->CreateCtxMenuRep(starter, menu), nullptr) << "menus only";
    EXPECT_EQ(header->StartCommand(), nullptr) << "starts nothing";
    ZEMRecord::SetMain(nullptr);
    starter->Release();
    menu->Deletion();
  }
  header->Release();
}

TEST(MarketSubMenuNameTest, FollowsTheMarketsPositionWithItsExceptions) {
  const std::pair<int, const char*> cases[] = {{1, "MarketSubMenu1"},   {12, "MarketSubMenu12"},
                                               {13, "MarketSubMenu15"}, {14, "MarketSubMenu13"},
                                               {15, "MarketSubMenu16"}, {29, "MarketSubMenu30"},
                                               {30, "MarketSubMenu14"}, {31, "MarketSubMenu31"}};
  // The cases sit on the edges of the exceptions: positions up to 12 keep their number, 13 becomes
  // 15, 14 becomes 13, 15 and 29 move up by one, 30 takes the free 14, and 31 is regular again. A
  // changed mapping would rename existing submenus.
  for (const auto& [k, name] : cases) EXPECT_EQ(ZEMMarketSolutionRep::SubMenuName(k), name) << k;
}

TEST_F(WorkbenchMenusTest, MarketsWithWorkbenchesGetASubmenuWithTheirSubcategories) {
  WriteRscCatalog("TstCatA1", "TstCatA1.Category = \"MechanicalDesign\";\nTstCatA1.Icon.NormalRep = \"I_A1\";\n");
  WriteRscCatalog("TstCatA2", "TstCatA2.Category = \"MechanicalDesign\";\nTstCatA2.Subcategory = \"TstSubX\";\n");
  WriteRscCatalog("TstCatB1", "TstCatB1.Category = \"ShapeDesign\";\n");
  WriteMsgCatalog("TstSubX", "TstSubX.Title = \"Sub X\";\n");
  WriteMsgCatalog("ApplicationFrame", "MechanicalDesign.Title = \"Mechanical Design\";\nShapeDesign.Title = \"Shape\";\n");
  WriteRscCatalog("ApplicationFrame", "MechanicalDesign.Icon = \"I_Mech\";\n");
  // The fixture has already built a catalogue with the category "Mech". The frame is stopped and
  // the caches dropped so that the rebuilt one takes the categories written above.
  StopFrame();
  ResetPlatformCaches();
  Catalogue();
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("MarketSolutions"), 0);
  ASSERT_NE(header, nullptr);
  auto* menu = new ZEMDlgSubMenu(_window.Get(), ZEMString("START"));
  auto* starter = new ZEMCmdStarter(ZEMString("MarketSolutions"), ZEMCmdAccess::Declared);
  auto* rep = dynamic_cast<ZEMMarketSolutionRep*>(header->CreateMenuRep(starter, menu));
  ASSERT_NE(rep, nullptr);
  starter->SetRep(rep);
  // TstCatA1 has no subcategory and stands directly in its market, while TstCatA2 lies one level
  // deeper under TstSubX. The numbers are positions among all markets, so leaving out the empty
  // first one does not renumber the others: the first submenu shown is 2.
  EXPECT_EQ(Shown(menu), "MarketSubMenu2=Mechanical Design[TstCatA1=Title TstCatA1 TstSubX=Sub X[TstCatA2=Title "
                         "TstCatA2]] MarketSubMenu3=Shape[TstCatB1=Title TstCatB1]")
      << "a market without workbenches has no submenu";
  EXPECT_EQ(menu->FindChild(ZEMString("MarketSubMenu2"))->GetIconName(0), "I_Mech");
  ZEMDialog* item = menu->FindChild(ZEMString("TstCatA1"), true);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetIconName(0), "I_A1");
  EXPECT_EQ(item->GetHelp().ToUTF8(), "Help TstCatA1");

  // The two lines on standard output stay.
  testing::internal::CaptureStdout();
  header->BecomeUnavailable();
  header->BecomeAvailable();
  // Reading the captured text also ends the capture, so later output is printed normally again.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "ZEMMarketSolutionRep::BecomeUnavailableCB\nZEMMarketSolutionRep::BecomeAvailableCB\n");

  Choose(menu->FindChild(ZEMString("TstCatA2"), true));
  EXPECT_EQ(Recorded(), "Start Title TstCatA2/");
  EXPECT_EQ(Next(), "TstCatWsA/TstCatA2");

  // Menus only: no toolbar control, no contextual-menu item.
  auto* toolbar = new ZEMDlgSubMenu(_window.Get(), ZEMString("TLB"));
  // A second starter keeps these calls away from the first one, whose rep is compared further
  // down.
  auto* other = new ZEMCmdStarter(ZEMString("MarketSolutions"), ZEMCmdAccess::Declared);
  EXPECT_EQ(header->CreateToolbarRep(other, toolbar), nullptr);
  EXPECT_EQ(header->CreateCtxMenuRep(other, toolbar), nullptr);
  header->DestroyToolbarRep(starter);
  header->DestroyCtxMenuRep(starter);
  EXPECT_EQ(starter->GetRep(), rep) << "only the menu's destroy takes the rep";
  EXPECT_EQ(Shown(toolbar), "");

  // The submenus go at once, the rep at the end of the turn.
  ZEMWeakRef<ZEMMarketSolutionRep> held(rep);
  header->DestroyMenuRep(starter);
  EXPECT_EQ(Shown(menu), "");
  // The starter lets go of the rep at once, though the object lives on until the loop runs, so
  // nobody reaches a dying rep through it.
  EXPECT_EQ(starter->GetRep(), nullptr);
  EXPECT_TRUE(held.Get()) << "delayed";
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_FALSE(held.Get());
  // The count of failed checks is global, so it is compared with its value just before the call
  // and not with a fixed number.
  const int checks = ZEMGetFailedCheckCount();
  header->DestroyMenuRep(nullptr);
  EXPECT_EQ(ZEMGetFailedCheckCount(), checks + 1) << "the starter is checked";
  other->Release();
  toolbar->Deletion();
  starter->Release();
  menu->Deletion();
}
