// The view headers: the view mode radio header following the current
// navigation viewer and its items' availability, the examine or fly icon,
// and the checks of the toolbar list header.
#include <string>
#include <vector>

#include "RepsTestSupport.h"
#include "ZEM3DPicking.h"
#include "ZEM3DViewer.h"
#include "ZEMCheck.h"
#include "ZEMCmdHdrExamineFly.h"
#include "ZEMCmdRadioRepMenu.h"
#include "ZEMCmdRadioRepTBar.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMFrmToolBar.h"
#include "ZEMFrmWindow.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMRecord.h"
#include "ZEMToolbarsHeader.h"
#include "ZEMVisuModeHeader.h"

namespace {

// The order matters: the tests count items from 1 in this list, so "Shading" is item 1, "Nhr" item
// 6 and "CustomizeViewMode" item 7.
const std::vector<std::string> kModes = {"Shading", "ShadingWithEdges", "ShadingWithEdgesWithoutSmoothEdges",
                                         "ShadingWithEdgesAndHiddenEdges", "ShadingWithTexture", "Nhr",
                                         "CustomizeViewMode"};

// Makes DoShow callable from the tests, which can then ask for the selection to be worked out
// without creating a representation.
class ShownVisuMode : public ZEMVisuModeHeader {
public:
  using ZEMVisuModeHeader::DoShow;
  using ZEMVisuModeHeader::ZEMVisuModeHeader;
};

// An item header that counts its starts instead of starting anything.
class CountingItem : public ZEMCommandHeader {
public:
  explicit CountingItem(const char* identifier) : ZEMCommandHeader(ZEMString(identifier), 1) {}
  // Returns null, so there is no command to end afterwards. The count tells an item that was
  // started from one that was merely selected.
  ZEMCommand* StartCommand() override {
    ++starts;
    return nullptr;
  }
  int starts = 0;
};

// A current window with a navigation viewer, and the view-mode header.
class ViewHeadersTest : public RepsTest {
protected:
  ViewHeadersTest() {
    layout.SetCurrentWindow(&window);
    window.SetViewer(&viewer);
  }
  // A test may make a local record the main one; the pointer to it must not reach the next test.
  ~ViewHeadersTest() override { ZEMRecord::SetMain(nullptr); }

  // The header "ViewModeOption" over items (the first one counts its starts).
  ShownVisuMode* ViewMode(const std::vector<std::string>& items = kModes) {
    // The list must not be empty, as its first name is read at once. The item headers are made
    // before the radio header, which knows them by identifier only.
    first = new CountingItem(items[0].c_str());
    for (std::size_t i = 1; i < items.size(); ++i) Declare(items[i].c_str());
    auto* header = new ShownVisuMode(ZEMString("ViewModeOption"));
    for (const std::string& item : items) header->AddItem(ZEMString(item));
    return header;
  }
  // A menu and a toolbar showing "ViewModeOption".
  void Show() {
    // Needs ViewMode() to have declared the header first. The menu and the toolbar get a tree
    // each, hence a starter and a representation each, both of the same header.
    ZEMCmdContainer* menuTree = Tree("ViewMenu", {"ViewModeOption"});
    auto* bar = new ZEMFrmBarMenu(Window());
    StarterOf(menuTree, "ViewModeOption")->CreateMenuRep(new ZEMFrmSubMenu(bar, ZEMString("View")));
    menuRep = dynamic_cast<ZEMCmdRadioRepMenu*>(StarterOf(menuTree, "ViewModeOption")->GetRep());
    barTree = Tree("ViewBar", {"ViewModeOption"});
    toolbar = new ZEMFrmToolBar(Window(), ZEMString("View"));
    StarterOf(barTree, "ViewModeOption")->CreateToolbarRep(toolbar);
    boxRep = dynamic_cast<ZEMCmdRadioRepTBar*>(StarterOf(barTree, "ViewModeOption")->GetRep());
    ASSERT_TRUE(menuRep && boxRep);
  }
  // "e" enabled, "d" disabled: item i of the menu, then of the icon box.
  std::string Sensitivities(int i) const {
    // A missing widget gives "-". So "ed" means enabled in the menu but greyed in the icon box,
    // and "dd" greyed in both.
    auto word = [](const ZEMDialog* w) { return w ? (w->GetSensitivity() == ZEMDlgDisable ? "d" : "e") : "-"; };
    return std::string(word(menuRep->GetItem(i))) + word(boxRep->GetButton(i));
  }

  // Members rather than locals, because the layout points to the window and the window to the
  // viewer throughout the test.
  ZEMFrmLayout layout;
  ZEMFrmWindow window;
  ZEMNavigation3DViewer viewer;
  CountingItem* first = nullptr;
  ZEMCmdContainer* barTree = nullptr;
  ZEMFrmToolBar* toolbar = nullptr;
  ZEMCmdRadioRepMenu* menuRep = nullptr;
  ZEMCmdRadioRepTBar* boxRep = nullptr;
};

}  // namespace

TEST_F(ViewHeadersTest, TheItemShownFollowsTheViewModeByTheUsualOrTheReplayTable) {
  struct Case {
    int mode;
    int item;
  };
  // Without a match the custom item 7 is shown: 0x2003 has its own item 3, but 0x2001 goes to 7.
  // Likewise 3 is item 2 while 7, which adds the bit 4, is not matched.
  const Case usual[] = {{1, 1},      {3, 2},      {0x2003, 3}, {0x43, 4}, {9, 5}, {2, 6},  {6, 6},
                        {0x2002, 6}, {7, 7},      {0, 7},      {0x41, 7}, {-1, 7}, {0x2001, 7}};
  // Here the bit 4 makes no difference: 2 and 6 share item 1, 1 and 5 share item 4, 3 and 7 share
  // item 5. The modes without a match, such as 9 and 0, go to item 6, the custom item of this
  // table.
  const Case replay[] = {{2, 1},  {6, 1},  {0x11, 2}, {0x13, 2}, {0x21, 3}, {1, 4},
                         {5, 4},  {3, 5},  {7, 5},    {0xb, 6},  {9, 6},    {0, 6}};
  ZEMRecord record;
  ZEMRecord::SetMain(&record);
  struct Table {
    const char* name;
    int replay;
    int level;
    int custom;
    const Case* cases;
    std::size_t count;
  };
  // The replay table needs both a replay and an old enough level. A level of 5 without replay
  // keeps the usual table, and so does a replay of level 13, whereas a replay of level 12
  // switches.
  for (const Table& t : {Table{"no replay", 0, 5, 7, usual, std::size(usual)},
                         Table{"replay of level 13", 1, 13, 7, usual, std::size(usual)},
                         Table{"replay of level 12", 1, 12, 6, replay, std::size(replay)},
                         Table{"replay of level 0", 1, 0, 6, replay, std::size(replay)}}) {
    SCOPED_TRACE(t.name);
    record.SetReplay(t.replay);
    record.SetSoftwareRecordLevel("IADRecordLevel", t.level);
    // Made after the record is set up, since the custom item is settled on construction. It is
    // read through a static method: all headers share it.
    auto* header = new ShownVisuMode(ZEMString("TstViewMode"));
    EXPECT_EQ(ZEMVisuModeHeader::GetCustomItem(), t.custom);
    ZEMCommandHeader* clone = header->Clone();
    for (std::size_t i = 0; i < t.count; ++i) {
      const Case& c = t.cases[i];
      SCOPED_TRACE(c.mode);
      viewer.SetViewMode(c.mode);
      // No table holds 99, so the item read below must come from DoShow and cannot be left over
      // from the previous case.
      header->SetSelect(99, 0);
      header->DoShow();
      EXPECT_EQ(header->GetSelected(), c.item);
    }
    // A clone leaves the custom item as it was.
    record.SetReplay(1 - t.replay);
    // The replay flag has just been flipped, so a clone that worked the custom item out afresh
    // would be noticed: at level 12, going from replay to none would turn 6 into 7.
    ZEMCommandHeader* again = clone->Clone();
    EXPECT_EQ(ZEMVisuModeHeader::GetCustomItem(), t.custom);
    again->Release();
    clone->Release();
  }

  // Another kind of viewer, or none, selects nothing.
  ZEM3DViewer plain;
  auto* header = new ShownVisuMode(ZEMString("TstViewMode"));
  // The casts give both entries one type, a plain 3D viewer and no viewer at all. The 99 set
  // beforehand must survive DoShow in both cases.
  for (ZEMViewer* other : {static_cast<ZEMViewer*>(&plain), static_cast<ZEMViewer*>(nullptr)}) {
    window.SetViewer(other);
    header->SetSelect(99, 0);
    header->DoShow();
    EXPECT_EQ(header->GetSelected(), 99);
  }
}

TEST_F(ViewHeadersTest, AFirstRepresentationShowsTheViewersModeAndTheCustomItemsIcons) {
  ShownVisuMode* header = ViewMode();
  // Set before any representation exists, so the first one created has to fetch the mode from the
  // viewer.
  viewer.SetViewMode(0x2003);
  Show();
  EXPECT_EQ(header->GetSelected(), 3);
  // The icon box counts from 0 and the header from 1: item 3 is selected at index 2.
  EXPECT_EQ(boxRep->GetBox()->GetSelect(), 2);
  EXPECT_EQ(menuRep->GetItem(3)->GetState(), ZEMDlgChecked);
  EXPECT_EQ(first->starts, 0) << "shown, not started";
  // Item 7 is "CustomizeViewMode", the last name of kModes.
  ZEMDialog* custom = boxRep->GetButton(7);
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->GetIconName(0), ZEMString("I_UndefCustViewOption"));
  EXPECT_EQ(custom->GetIconName(1), ZEMString("IP_UndefCustViewOption"));
  EXPECT_EQ(custom->GetIconName(2), ZEMString("IF_UndefCustViewOption"));
  EXPECT_EQ(custom->GetIconName(3), ZEMString(""));

  // Followed once, however many representations.
  EXPECT_EQ(header->IsSubscribed(), 1);
  ZEMCommandHeader* item = ZEMCommandHeader::GetHeaderFromList(ZEMString("Nhr"), 0);
  // Taken while the menu and the toolbar both show the header. If the representation created below
  // subscribed once more, the count would rise.
  const int callbacks = item->GetCallbackManager()->GetCallbackCount();
  StarterOf(barTree, "ViewModeOption")->DestroyToolbarRep();
  // Lets the end of the old representation run its course before a new one is created in the same
  // toolbar.
  Turns();
  StarterOf(Tree("OtherBar", {"ViewModeOption"}), "ViewModeOption")->CreateToolbarRep(toolbar);
  EXPECT_EQ(item->GetCallbackManager()->GetCallbackCount(), callbacks);
}

TEST_F(ViewHeadersTest, ItemsFollowTheAvailabilityOfTheirHeaders) {
  ShownVisuMode* header = ViewMode({"Shading", "Hlr", "Nhr"});
  Show();
  ZEMCommandHeader* hlr = ZEMCommandHeader::GetHeaderFromList(ZEMString("Hlr"), 0);
  ZEMCommandHeader* nhr = ZEMCommandHeader::GetHeaderFromList(ZEMString("Nhr"), 0);
  // Selects "Hlr", the second item, without starting it, so that a later fall back to the first
  // item is visible.
  header->SetSelect(2, 0);
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> items;  // menu and toolbar of items 1 to 3
    int selected;
    int starts;
  };
  // The cases build on each other and must keep their order: each function runs only when the loop
  // reaches it and finds the state that the one before has left.
  const Case cases[] = {
      {"an item header unavailable", [&] { nhr->SetAvailability(1, 0); }, {"ee", "ee", "dd"}, 2, 0},
      {"available again", [&] { nhr->SetAvailability(1, 1); }, {"ee", "ee", "ee"}, 2, 0},
      {"Hlr unavailable without view bit 16",
       [&] {
         // 3 is 2 + 1, without the bit 16: "Hlr" is greyed, but the selection stays on it and
         // nothing is started.
         viewer.SetViewMode(3);
         hlr->SetAvailability(1, 0);
       },
       {"ee", "dd", "ee"}, 2, 0},
      {"Hlr available", [&] { hlr->SetAvailability(1, 1); }, {"ee", "ee", "ee"}, 2, 0},
      {"Hlr unavailable while drawn with bit 16",
       [&] {
         // 0x13 is 16 + 3, so the drawing uses the item that goes away: the selection falls back
         // to item 1 and its header is started once.
         viewer.SetViewMode(0x13);
         hlr->SetAvailability(1, 0);
       },
       {"ee", "dd", "ee"}, 1, 1},
      {"the header itself available again: Hlr stays greyed",
       [&] {
         // Making the whole header available must not enable every item blindly: the header of
         // "Hlr" is still unavailable from the case before. The start count stays at 1, as nothing
         // is started again.
         header->BecomeUnavailable();
         header->BecomeAvailable();
       },
       {"ee", "dd", "ee"}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ((std::vector<std::string>{Sensitivities(1), Sensitivities(2), Sensitivities(3)}), c.items);
    EXPECT_EQ(header->GetSelected(), c.selected);
    EXPECT_EQ(first->starts, c.starts);
  }
}

TEST_F(ViewHeadersTest, AGoneHeaderLeavesNoCallbackOnItsItems) {
  ShownVisuMode* header = ViewMode({"Shading", "Hlr"});
  ZEMCommandHeader* hlr = ZEMCommandHeader::GetHeaderFromList(ZEMString("Hlr"), 0);
  // Taken before anything is shown, so neither the header nor its copy has subscribed yet.
  const int before = hlr->GetCallbackManager()->GetCallbackCount();
  // A copy follows on its own, from its own first representation.
  auto* copy = dynamic_cast<ZEMVisuModeHeader*>(header->Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->IsSubscribed(), 0);
  ZEMCmdStarter* starter = StarterOf(Tree("CopyBar", {"ViewModeOption"}), "ViewModeOption");
  auto* bar = new ZEMFrmToolBar(Window(), ZEMString("Copy"));
  // The starter bears the identifier of the declared header, so the representation is made by the
  // copy directly and handed over; otherwise the copy would not be the one shown.
  starter->SetRep(copy->CreateToolbarRep(starter, bar));
  // The first representation makes the copy subscribe, which adds two callbacks to each item
  // header looked at here.
  EXPECT_EQ(hlr->GetCallbackManager()->GetCallbackCount(), before + 2);
  // The representation goes before the copy that made it, and the loop is drained before the
  // callbacks are counted again.
  copy->DestroyToolbarRep(starter);
  copy->Release();
  Turns();
  EXPECT_EQ(hlr->GetCallbackManager()->GetCallbackCount(), before);
  // With the copy gone, a callback left behind would now be called on a deleted header. The two
  // calls only have to pass.
  hlr->SetAvailability(1, 0);
  hlr->SetAvailability(1, 1);
}

TEST_F(ViewHeadersTest, ExamineOrFlyIconsFollowTheViewersTransformation) {
  auto* header = new ZEMCmdHdrExamineFly(ZEMString("VRExamineFly"), ZEMString("ZEMImmersiveUI"),
                                         ZEMString("ZEMVRExamineFlyCmd"), nullptr, 1);
  // The header's own icon, which comes back whenever there is no viewer with a 3D picking to ask.
  header->SetIconName(ZEMString("I_Own"), 0);
  // The handle takes over the reference that comes with the new object, so nothing is released by
  // hand.
  ZEMHandle<ZEM3DPicking> picking = ZEMHandle<ZEM3DPicking>::Take(new ZEM3DPicking());
  ZEM3DViewer plain;
  struct Case {
    const char* name;
    std::function<void()> set;
    std::vector<std::string> icons;  // kinds 0, 2, 4, 1
  };
  // Run in order: the first case gives the viewer its picking, and the next three only change the
  // class name on it. The text "NULL" counts as examining and yields the fly icon, whereas an
  // empty name yields the examine icon like any other class.
  const Case cases[] = {
      {"NULL", [&] { picking->SetLocalTransformationClassName(ZEMString("NULL")); viewer.Set3DPicking(picking.get()); },
       {"I_VRFly", "IP_VRFly", "IF_VRFly", "I_VRFly"}},
      {"ZEMVRExamine", [&] { picking->SetLocalTransformationClassName(ZEMString("ZEMVRExamine")); },
       {"I_VRFly", "IP_VRFly", "IF_VRFly", "I_VRFly"}},
      {"another class", [&] { picking->SetLocalTransformationClassName(ZEMString("ZEMVRFly")); },
       {"I_VRExamine", "IP_VRExamine", "IF_VRExamine", "I_VRExamine"}},
      {"an empty class", [&] { picking->SetLocalTransformationClassName(ZEMString("")); },
       {"I_VRExamine", "IP_VRExamine", "IF_VRExamine", "I_VRExamine"}},
      {"no 3D picking", [&] { viewer.Set3DPicking(nullptr); }, {"I_Own", "", "", ""}},
      {"another viewer", [&] { window.SetViewer(&plain); }, {"I_Own", "", "", ""}},
      {"no viewer", [&] { window.SetViewer(nullptr); }, {"I_Own", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    std::vector<std::string> icons;
    for (int kind : {0, 2, 4, 1}) icons.push_back(header->GetIconName(kind).str());
    EXPECT_EQ(icons, c.icons);
  }

  // ChangeIcon: the button fetches the icon again.
  window.SetViewer(&viewer);
  viewer.Set3DPicking(picking.get());
  ZEMCmdContainer* tree = Tree("VRBar", {"VRExamineFly"});
  auto* bar = new ZEMFrmToolBar(Window(), ZEMString("VR"));
  StarterOf(tree, "VRExamineFly")->CreateToolbarRep(bar);
  ZEMDialog* button = RepOf(StarterOf(tree, "VRExamineFly"))->GetDialog();
  ASSERT_NE(button, nullptr);
  picking->SetLocalTransformationClassName(ZEMString("NULL"));
  header->ChangeIcon();
  EXPECT_EQ(button->GetIconName(0), ZEMString("I_VRFly"));
  // Changing the class name alone does not reach the button, which keeps the icon fetched last
  // until ChangeIcon is called.
  picking->SetLocalTransformationClassName(ZEMString("ZEMVRFly"));
  EXPECT_EQ(button->GetIconName(0), ZEMString("I_VRFly")) << "until ChangeIcon";
  header->ChangeIcon();
  EXPECT_EQ(button->GetIconName(0), ZEMString("I_VRExamine"));
  // The button numbers its icons 0, 1, 2 where the header uses the kinds 0, 2, 4: the IP_ icon is
  // 1 here but kind 2 above.
  EXPECT_EQ(button->GetIconName(1), ZEMString("IP_VRExamine"));
  EXPECT_EQ(button->GetIconName(2), ZEMString("IF_VRExamine"));
  // The viewer belongs to the fixture and outlives the local handle, so it gives the picking up
  // first.
  viewer.Set3DPicking(nullptr);
}

namespace {
// Reaches the toolbar list header's copy from any source.
class CopiedToolbarsHeader : public ZEMToolbarsHeader {
public:
  explicit CopiedToolbarsHeader(ZEMCommandHeader* source) : ZEMToolbarsHeader(source) {}
};

// Keeps copies as strings, so the texts handed to the observer need not last beyond the call.
struct Report {
  std::string expression;
  std::string file;
  int line;
};
}  // namespace

TEST_F(ViewHeadersTest, TheToolbarListHeadersChecksAndItsMessageWithoutCatalogue) {
  auto* header = new ZEMToolbarsHeader(ZEMString("ViewToolbars"));
  EXPECT_TRUE(header->BuildMessage(ZEMUStr("Standard")).IsEmpty());
  // Written before the second header is made, so that this one meets a catalogue that exists but
  // lacks the message.
  WriteMsgCatalog("ZEMToolbarsHeader", "Other = \"x\";\n");
  auto* other = new ZEMToolbarsHeader(ZEMString("ViewToolbars2"));
  EXPECT_TRUE(other->BuildMessage(ZEMUStr("Standard")).IsEmpty()) << "a catalogue without HelpMessage";

  std::vector<Report> reports;
  ZEMSetCheckObserver(
      [&reports](const char* expression, const char* file, int line) { reports.push_back({expression, file, line}); });
  ZEMCommandHeader* plain = Declare("TstPlain");
  // Neither source is a toolbar list header: one is null, the other a plain header. The copy must
  // report this and still be usable, with an empty message.
  for (ZEMCommandHeader* source : {static_cast<ZEMCommandHeader*>(nullptr), plain}) {
    auto* copy = new CopiedToolbarsHeader(source);
    EXPECT_TRUE(copy->BuildMessage(ZEMUStr("Standard")).IsEmpty());
    copy->DestroyMenuRep(nullptr);
    copy->DestroyCtxMenuRep(nullptr);
    copy->Release();
  }
  // The observer holds a reference to the local list of reports and must not stay set after the
  // test.
  ZEMSetCheckObserver(nullptr);
  // Two sources with three reports each: one for the source when the copy is made, then one for
  // the null item of each destroy call.
  ASSERT_EQ(reports.size(), 6u);
  // Tied to the places of the checks in the ZEMToolbarsHeader source, so these numbers must be
  // adapted when the checks move there.
  const int lines[] = {40, 73, 95};
  const char* expressions[] = {"header", "item", "item"};
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(i);
    // The same three reports repeat for each source: index 4 gives 4 % 3 = 1, the menu check of
    // the second copy.
    EXPECT_EQ(reports[i].expression, expressions[i % 3]);
    EXPECT_NE(reports[i].file.find("ZEMToolbarsHeader"), std::string::npos);
    EXPECT_EQ(reports[i].line, lines[i % 3]);
  }
}
