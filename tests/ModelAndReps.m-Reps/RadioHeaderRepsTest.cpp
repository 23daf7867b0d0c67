// Radio headers and their menu items and icon boxes: one selection, shown
// everywhere, chosen from any representation; per-item texts and icons.
#include <string>
#include <vector>

#include "RepsTestSupport.h"
#include "ZEMCmdRadioRepMenu.h"
#include "ZEMCmdRadioRepTBar.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmNamedViewsRadioHeader.h"
#include "ZEMFrmRadioHeader.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMFrmToolBar.h"

namespace {

// Records what the icon box shows when the start runs.
class WatchedRadioHeader : public ZEMFrmRadioHeader {
public:
  explicit WatchedRadioHeader(const char* identifier) : ZEMFrmRadioHeader(ZEMString(identifier)) {}
  // Notes the box's selection before the base class starts the item's command, which shows whether
  // the representations were told before or after the start. Without a box it notes -2.
  ZEMCommand* StartCommand() override {
    ++starts;
    shownAtStart = box ? box->GetSelect() : -2;
    return ZEMFrmRadioHeader::StartCommand();
  }
  // Set by a test once the box exists; not owned here.
  ZEMDlgIconBox* box = nullptr;
  int starts = 0;
  int shownAtStart = -2;
};

// Shows one radio header in a menu and a toolbar at once, so a test can change it from one side
// and read the other. Mind the bases: header, menu items and buttons count from 1, the box's
// selection and the items vector from 0.
class RadioHeaderRepsTest : public RepsTest {
protected:
  // Headers TstItem1..count, each titled "Item <n>" with icon "I<n>".
  void DeclareItems(int count) {
    for (int n = 1; n <= count; ++n) {
      const std::string id = "TstItem" + std::to_string(n);
      ZEMCommandHeader* item = Declare(id.c_str());
      item->SetTitle(ZEMUStr("Item " + std::to_string(n)));
      item->SetIconName(ZEMString("I" + std::to_string(n)), 0);
      // TstItem<n> ends up at items[n - 1].
      items.push_back(item);
    }
  }
  // A menu and a toolbar showing the header of identifier.
  void Show(const char* identifier) {
    // Uses two trees because a node holds one representation. The ASSERT_ macros need a function
    // returning void, so results go into members, and a second call replaces those of the first.
    ZEMCmdContainer* menuTree = Tree("ViewMenu", {identifier});
    auto* bar = new ZEMFrmBarMenu(Window());
    menu = new ZEMFrmSubMenu(bar, ZEMString("View"));
    StarterOf(menuTree, identifier)->CreateMenuRep(menu);
    menuRep = dynamic_cast<ZEMCmdRadioRepMenu*>(StarterOf(menuTree, identifier)->GetRep());
    ZEMCmdContainer* barTree = Tree("ViewBar", {identifier});
    toolbar = new ZEMFrmToolBar(Window(), ZEMString("View"));
    StarterOf(barTree, identifier)->CreateToolbarRep(toolbar);
    boxRep = dynamic_cast<ZEMCmdRadioRepTBar*>(StarterOf(barTree, identifier)->GetRep());
    ASSERT_TRUE(menuRep && boxRep);
    box = boxRep->GetBox();
    ASSERT_NE(box, nullptr);
  }
  // The checked menu item (1-based, 0 none) and the box's selection (0-based).
  int CheckedItem() const {
    for (int n = 1; n <= menuRep->GetItemCount(); ++n)
      if (menuRep->GetItem(n)->GetState() == ZEMDlgChecked) return n;
    return 0;
  }
  // Item n is TstItem<n> in the header, so item 4 is items[3] here and selection 3 in the box.
  WatchedRadioHeader* FiveItems(const char* identifier) {
    DeclareItems(5);
    auto* header = new WatchedRadioHeader(identifier);
    for (int n = 1; n <= 5; ++n) header->AddItem(ZEMString("TstItem" + std::to_string(n)));
    return header;
  }

  std::vector<ZEMCommandHeader*> items;
  ZEMFrmSubMenu* menu = nullptr;
  ZEMFrmToolBar* toolbar = nullptr;
  ZEMCmdRadioRepMenu* menuRep = nullptr;
  ZEMCmdRadioRepTBar* boxRep = nullptr;
  ZEMDlgIconBox* box = nullptr;
};

// The selection starts at 1 even with an empty list, so StartCommand() has to check that the item
// exists; here it returns null. A size given to the constructor counts as items without naming
// their commands.
TEST_F(RadioHeaderRepsTest, ANewHeaderSelectsItemOneAndZeroItemsShowNothing) {
  auto* plain = new ZEMRadioHeader(ZEMString("TstRadioEmpty"));
  auto* sized = new ZEMRadioHeader(ZEMString("TstRadioSized"), 3);
  EXPECT_EQ(plain->GetSelected(), 1);
  EXPECT_EQ(plain->GetSize(), 0);
  EXPECT_EQ(sized->GetSize(), 3);
  EXPECT_EQ(plain->StartCommand(), nullptr);
  EXPECT_EQ(plain->GetResourceFile(0), ZEMString("ZEMRadioHeader"));
  Show("TstRadioEmpty");
  EXPECT_EQ(menuRep->GetItemCount(), 0);
  EXPECT_EQ(box->GetChildCount(), 0);
  EXPECT_EQ(box->GetName(), ZEMString("iconBoxRadioTstRadioEmpty"));
}

// The second argument of SetSelected() decides about the start: 0 just moves the selection, 1 also
// starts the item's command. With a start, the command comes first and the representations follow.
TEST_F(RadioHeaderRepsTest, SelectionWithoutStartShowsEverywhereAndWithStartStartsOnceBeforeTheReps) {
  WatchedRadioHeader* header = FiveItems("TstRadio5");
  Show("TstRadio5");
  // Possible just after Show(), which creates the box.
  header->box = box;
  ASSERT_EQ(menuRep->GetItemCount(), 5);
  // The name is a prefix, the header's identifier and the item number: "TstRadio5" and 3 give the
  // ending "TstRadio53".
  EXPECT_EQ(menuRep->GetItem(3)->GetName(), ZEMString("ZEMFrmRadioMenuRepTstRadio53"));
  EXPECT_EQ(box->GetChildFromChildNumber(3)->GetName(), ZEMString("TstRadio53"));
  EXPECT_EQ(CheckedItem(), 1);
  EXPECT_EQ(box->GetSelect(), 0);

  header->SetSelected(3, 0);
  EXPECT_EQ(CheckedItem(), 3);
  EXPECT_EQ(box->GetSelect(), 2);
  EXPECT_EQ(header->starts, 0);

  // As a representation's callback does it.
  ZEMEventLoop::Get().RunAsAnalysis([&] { header->SetSelected(4, 1); });
  Turns();
  EXPECT_EQ(header->starts, 1);
  // 2 is the box's index for item 3, the selection before this call. Read afterwards, the box is
  // at 3, which is item 4.
  EXPECT_EQ(header->shownAtStart, 2) << "the reps follow after the start";
  EXPECT_EQ(box->GetSelect(), 3);
  EXPECT_EQ(CheckedItem(), 4);
  EXPECT_EQ(items[3]->GetCmdState(), 1);
  ASSERT_NE(items[3]->GetRunningCommands(), nullptr);
  EXPECT_EQ(items[3]->GetRunningCommands()->Size(), 1);
  for (int n : {0, 1, 2, 4}) EXPECT_EQ(items[static_cast<std::size_t>(n)]->GetCmdState(), 0) << n;

  // Item 0, and an item past the list, start nothing.
  for (int selected : {0, 9}) {
    // Neither 0 nor 9 lies within the five items. The command of item 4 may still run, so the
    // check is that no item has more than one.
    header->SetSelected(selected, 1);
    Turns();
    for (ZEMCommandHeader* item : items) EXPECT_LE(item->GetRunningCommands()->Size(), 1);
  }
}

// A choice in either representation must reach the header, start the item and update the other
// representation.
TEST_F(RadioHeaderRepsTest, ChoosingFromTheMenuOrTheBoxSelectsAndStartsTheItem) {
  WatchedRadioHeader* header = FiveItems("TstRadioPick");
  Show("TstRadioPick");
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(menuRep->GetItem(2)), S_OK);
  Turns();
  EXPECT_EQ(header->GetSelected(), 2);
  EXPECT_EQ(box->GetSelect(), 1);
  EXPECT_EQ(items[1]->GetCmdState(), 1);

  // The box counts from 0, so index 4 is item 5, as the header and the menu then show.
  ASSERT_EQ(ZEMDialogDriver::SelectIconBoxItem(box, 4), S_OK);
  Turns();
  EXPECT_EQ(header->GetSelected(), 5);
  EXPECT_EQ(CheckedItem(), 5);
  EXPECT_EQ(items[4]->GetCmdState(), 1);
  // One start per choice: updating the other representation must not count as a choice of its own.
  EXPECT_EQ(header->starts, 2);
}

TEST_F(RadioHeaderRepsTest, ItemsTakeTheTextsAndIconsOfTheirHeaders) {
  WatchedRadioHeader* header = FiveItems("TstRadioTexts");
  // An identifier without a header still takes a place: the size grows to 6, and item 6 has an
  // empty title and icon.
  header->AddItem(ZEMString("TstNoSuchItem"));
  EXPECT_EQ(header->GetSize(), 6);
  EXPECT_EQ(header->GetTitle(2).ToUTF8(), "Item 2");
  EXPECT_EQ(header->GetIconName(2, 0), ZEMString("I2"));
  EXPECT_TRUE(header->GetTitle(6).u16().empty());
  EXPECT_TRUE(header->GetIconName(6, 0).IsEmpty());
  Show("TstRadioTexts");
  EXPECT_EQ(menuRep->GetItem(2)->GetTitle().ToUTF8(), "Item 2");
  EXPECT_EQ(box->GetChildFromChildNumber(2)->GetIconName(0), ZEMString("I2"));
  EXPECT_EQ(box->GetChildFromChildNumber(2)->GetPowerInputHelp().ToUTF8(), "c:Item 2");

  // BeginItem() empties the list before it adds, so the six items become one; AddItem() would have
  // made seven.
  header->BeginItem(ZEMString("TstItem1"));
  EXPECT_EQ(header->GetCmdList().Size(), 1);
  EXPECT_EQ(header->GetSize(), 1);
}

// Setting a text does not overwrite: "second" put at 1 pushes "first" to 2. A position past the
// end fills the gap with empty texts, so help set at 3 leaves 1 and 2 empty.
TEST_F(RadioHeaderRepsTest, SettingATextInsertsAtItsPositionAndPadsAShortList) {
  auto* header = new ZEMRadioHeader(ZEMString("TstRadioInsert"), 3);
  header->SetTitle(ZEMUStr("first"), 1);
  header->SetTitle(ZEMUStr("second"), 1);
  EXPECT_EQ(header->GetTitle(1).ToUTF8(), "second");
  EXPECT_EQ(header->GetTitle(2).ToUTF8(), "first");
  header->SetHelp(ZEMUStr("third help"), 3);
  EXPECT_TRUE(header->GetHelp(1).u16().empty());
  EXPECT_TRUE(header->GetHelp(2).u16().empty());
  EXPECT_EQ(header->GetHelp(3).ToUTF8(), "third help");
  header->SetIconName(ZEMString("P1"), 1, 2);
  header->SetIconName(ZEMString("F1"), 1, 4);
  // Each icon kind, the last argument, has its own list: kinds 2 and 4 are set for item 1 while
  // kind 0 stays empty.
  EXPECT_EQ(header->GetIconName(1, 2), ZEMString("P1"));
  EXPECT_EQ(header->GetIconName(1, 4), ZEMString("F1"));
  EXPECT_TRUE(header->GetIconName(1, 0).IsEmpty());
  EXPECT_TRUE(header->GetTitle(0).u16().empty());
}

// Item texts and icons come from the catalogs on first need, not at construction. Cloning is such
// a need: the source is read first, and the clone takes the result over and counts as read itself.
TEST_F(RadioHeaderRepsTest, ItemResourcesAreReadOnceAndAClonesCarryThem) {
  WriteMsgCatalog("ZEMRadioHeader",
                  "ZEMRadioHeader.TstRadioRsc.Title.1 = \"One\";\n"
                  "ZEMRadioHeader.TstRadioRsc.Title.2 = \"Two\";\n"
                  "ZEMRadioHeader.TstRadioRsc.Help.2 = \"Help two\";\n");
  WriteRscCatalog("ZEMRadioHeader", "ZEMRadioHeader.TstRadioRsc.Icon.Normal.2 = \"IconTwo\";\n");
  auto* header = new ZEMRadioHeader(ZEMString("TstRadioRsc"), 2);
  EXPECT_EQ(header->ResourcesRead(), 0);
  ZEMCommandHeader* clone = header->Clone();
  auto* copy = dynamic_cast<ZEMRadioHeader*>(clone);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(header->ResourcesRead(), 1) << "the copy reads the source";
  EXPECT_EQ(copy->ResourcesRead(), 1);
  for (ZEMRadioHeader* radio : {header, copy}) {
    EXPECT_EQ(radio->GetTitle(1).ToUTF8(), "One");
    EXPECT_EQ(radio->GetTitle(2).ToUTF8(), "Two");
    EXPECT_EQ(radio->GetHelp(2).ToUTF8(), "Help two");
    // The catalog has help for item 2 and none for item 1. The missing entry must stay empty and
    // not shift the other.
    EXPECT_TRUE(radio->GetHelp(1).u16().empty());
    EXPECT_EQ(radio->GetIconName(2, 0), ZEMString("IconTwo"));
    EXPECT_TRUE(radio->GetIconName(1, 0).IsEmpty());
  }
  // Read once: a title set afterwards is not pushed back by a second read.
  copy->SetTitle(ZEMUStr("Zero"), 1);
  // The insertion turns One, Two into Zero, One, Two. A second read of the catalog would insert
  // its texts again and move these further.
  EXPECT_EQ(copy->GetTitle(2).ToUTF8(), "One");
  EXPECT_EQ(copy->GetTitle(3).ToUTF8(), "Two");
  // The test releases the clone it asked for.
  clone->Release();
}

// Each SetIconName() sends SET_RADIO_ICON once, so two calls make 2, and the box takes its new
// icon from the change.
TEST_F(RadioHeaderRepsTest, EachIconSetSendsOneEventAndTheBoxRedraws) {
  auto* header = new ZEMRadioHeader(ZEMString("TstRadioIcon"), 2);
  Show("TstRadioIcon");
  int events = 0;
  void* sender = nullptr;
  header->GetCallbackManager()->AddCallback(
      ZEMRadioHeader::SET_RADIO_ICON(), nullptr,
      ZEMCallbackFunction([&](const char*, void* from, ZEMNotification*, void*, int) {
        ++events;
        sender = from;
      }));
  EXPECT_STREQ(ZEMRadioHeader::SET_RADIO_ICON(), "ZEMRadioHeaderSET_RADIO_ICONEvt");
  header->SetIconName(ZEMString("First"), 1, 0);
  header->SetIconName(ZEMString("Second"), 2, 0);
  EXPECT_EQ(events, 2);
  // The callback gets a plain address. With several base classes a base part can lie at another
  // address than the object, so the header is cast to ZEMEventSubscriber before it becomes void*.
  EXPECT_EQ(sender, static_cast<void*>(static_cast<ZEMEventSubscriber*>(header)));
  EXPECT_EQ(box->GetChildFromChildNumber(2)->GetIconName(0), ZEMString("Second"));
}

// Availability concerns the whole header and reaches both representations; SetSensitivity()
// concerns one item and reaches the toolbar's button alone.
TEST_F(RadioHeaderRepsTest, AnUnavailableHeaderGreysEveryItemAndSensitivityGreysOneButton) {
  FiveItems("TstRadioGrey");
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("TstRadioGrey"), 0);
  auto* radio = dynamic_cast<ZEMRadioHeader*>(header);
  ASSERT_NE(radio, nullptr);
  Show("TstRadioGrey");
  radio->BecomeUnavailable();
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(menuRep->GetItem(n)->GetSensitivity(), ZEMDlgDisable) << n;
  EXPECT_EQ(box->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(menuRep->IsRepAvailable(), 0);
  radio->SetSelected(2, 0);
  // The header was asked for item 2, but the menu keeps item 1 checked until it is available and
  // told again, as the repeated SetSelected() below does.
  EXPECT_EQ(CheckedItem(), 1) << "an unavailable menu rep shows no new selection";

  radio->BecomeAvailable();
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(menuRep->GetItem(n)->GetSensitivity(), ZEMDlgEnable) << n;
  EXPECT_EQ(box->GetSensitivity(), ZEMDlgEnable);
  radio->SetSelected(2, 0);
  EXPECT_EQ(CheckedItem(), 2);

  // 16 disables the button and 8 enables it. The 99 in between is neither, so it must leave the
  // button as it was, disabled.
  radio->SetSensitivity(3, 16);
  EXPECT_EQ(boxRep->GetButton(3)->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(menuRep->GetItem(3)->GetSensitivity(), ZEMDlgEnable) << "menus are not touched";
  radio->SetSensitivity(3, 99);
  EXPECT_EQ(boxRep->GetButton(3)->GetSensitivity(), ZEMDlgDisable);
  radio->SetSensitivity(3, 8);
  EXPECT_EQ(boxRep->GetButton(3)->GetSensitivity(), ZEMDlgEnable);
}

// Removing item 2 of five moves the later items up with their texts, icons and widgets: item 3
// becomes 2 and item 5 becomes 4. The selection follows its item, from 4 to 3, so nothing else
// appears chosen.
TEST_F(RadioHeaderRepsTest, RemovingAnItemTakesItsTextsAndItsWidgetsAway) {
  WatchedRadioHeader* header = FiveItems("TstRadioRemove");
  Show("TstRadioRemove");
  header->SetSelected(4, 0);
  header->RemoveItem(ZEMString("TstItem2"));
  EXPECT_EQ(header->GetSize(), 4);
  EXPECT_EQ(header->GetCmdList().Size(), 4);
  EXPECT_EQ(header->GetTitle(2).ToUTF8(), "Item 3");
  EXPECT_EQ(header->GetIconName(4, 0), ZEMString("I5"));
  EXPECT_EQ(header->GetSelected(), 3) << "the same item stays selected";
  ASSERT_EQ(menuRep->GetItemCount(), 4);
  EXPECT_EQ(menuRep->GetItem(2)->GetTitle().ToUTF8(), "Item 3");
  // The names are numbered afresh after the removal, so the last item ends in 4 and no longer in
  // 5.
  EXPECT_EQ(menuRep->GetItem(4)->GetName(), ZEMString("ZEMFrmRadioMenuRepTstRadioRemove4"));
  EXPECT_EQ(menu->GetChildCount(), 4);
  ASSERT_EQ(box->GetChildCount(), 4);
  EXPECT_EQ(box->GetChildFromChildNumber(2)->GetIconName(0), ZEMString("I3"));
  EXPECT_EQ(box->GetSelect(), 2);
  EXPECT_EQ(CheckedItem(), 3);

  // An identifier that is no item changes nothing.
  header->RemoveItem(ZEMString("TstItem2"));
  EXPECT_EQ(header->GetSize(), 4);
}

// The representations are deleted directly, not through their starters. The header keeps a list of
// them and must drop the two, or its next change would call deleted objects.
TEST_F(RadioHeaderRepsTest, ARepDestroyedElsewhereIsNoLongerTold) {
  WatchedRadioHeader* header = FiveItems("TstRadioGone");
  Show("TstRadioGone");
  ZEMCommandDeletion(menuRep);
  ZEMCommandDeletion(boxRep);
  Turns();
  EXPECT_TRUE(header->GetReps().empty());
  // From here on, each call is one that would pass a change on to the representations; with none
  // left, they must simply return.
  header->SetSelected(2, 0);
  header->BecomeUnavailable();
  header->SetSensitivity(1, 16);
  header->SetIconName(ZEMString("X"), 1, 0);
  header->BecomeAvailable();
}

// Both headers hold the same item, whose header has an icon of kind 2. The named views header
// passes that icon on and the ordinary frame header leaves it empty.
TEST_F(RadioHeaderRepsTest, NamedViewsTakeThePressedIconAndTheirOwnResourceFile) {
  DeclareItems(1);
  items[0]->SetIconName(ZEMString("P1"), 2);
  auto* views = new ZEMFrmNamedViewsRadioHeader(ZEMString("QuickView"));
  auto* frame = new ZEMFrmRadioHeader(ZEMString("TstFrameRadio"));
  views->BeginItem(ZEMString("TstItem1"));
  frame->BeginItem(ZEMString("TstItem1"));
  EXPECT_EQ(views->GetIconName(1, 2), ZEMString("P1"));
  EXPECT_TRUE(frame->GetIconName(1, 2).IsEmpty());
  EXPECT_EQ(views->GetResourceFile(0), ZEMString("ZEMFrmNamedViewsRadioHeader"));
  // Index 0 gives the header's own resource file, index 1 that of its base class.
  EXPECT_EQ(views->GetResourceFile(1), ZEMString("ZEMRadioHeader"));
  EXPECT_EQ(frame->GetResourceFile(0), ZEMString("ZEMFrmRadioHeader"));
  Show("QuickView");
  EXPECT_EQ(box->GetStyle(), 0x80000000UL);
  Show("TstFrameRadio");
  // The second Show() has replaced the box, so this is the frame header's; it carries the bit
  // 0x01000000 that the named views box lacks.
  EXPECT_EQ(box->GetStyle(), 0x81000000UL);
}

}  // namespace
