// The user's actions through the driver, and the notifications they send up
// the father chain.
#include "DialogTestKit.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgBarMenu.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgChkBModifyNotification.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgMenuIActivateNotification.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSeparatorItem.h"
#include "ZEMDlgSubMenu.h"

// A small main window: a document with a menu bar and a toolbar, whose
// father is a palette-like recorder.
class DialogNotificationTest : public DialogTest {
protected:
  // The base SetUp runs first to clear the toolkit's process-wide state. Only the document and the
  // palette are handed to the fixture for destruction; the other widgets hang below the document
  // and go with it.
  void SetUp() override {
    DialogTest::SetUp();
    document = Make<ZEMDlgDocument>(static_cast<ZEMDialog*>(nullptr), "doc");
    palette = MakeRecorder("palette");
    menuBar = new ZEMDlgBarMenu(document, "MenuBar");
    file = new ZEMDlgSubMenu(menuBar, "File");
    open = new ZEMDlgPushItem(file, "Open");
    grid = new ZEMDlgCheckItem(file, "Grid");
    toolbar = new ZEMDlgToolBar(document, "Standard");
    // The father decides where notifications go, not the place in the tree: the toolbar stays a
    // child of the document, but what its widgets send climbs to the palette.
    toolbar->SetFather(palette);
    // 0 passes a notification on instead of stopping it; the palette has no father, so it ends
    // there after being logged.
    palette->answer = 0;
    button = new ZEMDlgCheckButton(toolbar, "Save");
    push = new ZEMDlgPushButton(toolbar, "Print");
    // Front is position 0 and Back is position 1 for selection, and Front is the one selected at
    // the start.
    box = new ZEMDlgIconBox(toolbar, "Views");
    new ZEMDlgCheckButton(box, "Front");
    new ZEMDlgCheckButton(box, "Back");
  }

  // Plain pointers that are not cleared when a widget dies: a test that destroys one, or an
  // ancestor of it, must not use its pointer afterwards.
  ZEMDlgDocument* document = nullptr;
  Recorder* palette = nullptr;
  ZEMDlgBarMenu* menuBar = nullptr;
  ZEMDlgSubMenu* file = nullptr;
  ZEMDlgPushItem* open = nullptr;
  ZEMDlgCheckItem* grid = nullptr;
  ZEMDlgToolBar* toolbar = nullptr;
  ZEMDlgCheckButton* button = nullptr;
  ZEMDlgPushButton* push = nullptr;
  ZEMDlgIconBox* box = nullptr;
};

TEST_F(DialogNotificationTest, ChosenPushItemReachesItsFatherRepresentation) {
  // The recorder is put between the item and its menu: Open sends to rep, and rep's father is the
  // File menu.
  Recorder* rep = MakeRecorder("rep", file);
  open->SetFather(rep);
  EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(open), S_OK);
  EXPECT_EQ(log, (Log{"rep:ZEMDlgMenuIActivateNotification@Open"}));

  // Passed on by the representation: its father (the menu) is next.
  log.clear();
  // With rep answering 0 the notification climbs from rep through File, MenuBar and the document
  // to top. The widgets in between pass it on and write nothing to the log, so only the two
  // recorders show.
  rep->answer = 0;
  Recorder* top = MakeRecorder("top");
  document->SetFather(top);
  ZEMDialogDriver::ChooseMenuItem(open);
  EXPECT_EQ(log, (Log{"rep:ZEMDlgMenuIActivateNotification@Open", "top:ZEMDlgMenuIActivateNotification@Open"}));
}

TEST_F(DialogNotificationTest, EachActionSendsItsNotificationUpToThePalette) {
  struct Case {
    const char* what;
    std::function<HRESULT()> act;
    const char* expected;
    std::function<bool()> state;
  };
  // The cases share one set of widgets and run in order, so each starts from the state the last
  // one left: the press checks Save, Check toggles it back to unchecked, and the double click
  // leaves it so. Close comes last because it hides the toolbar, and widgets under a hidden parent
  // refuse actions.
  const Case cases[] = {
      {"press check button", [&] { return ZEMDialogDriver::Press(button); },
       "palette:ZEMDlgChkBModifyNotification@Save", [&] { return button->GetState() == ZEMDlgChecked; }},
      {"check it again", [&] { return ZEMDialogDriver::Check(button); }, "palette:ZEMDlgChkBModifyNotification@Save",
       [&] { return button->GetState() == ZEMDlgUnchecked; }},
      {"double click", [&] { return ZEMDialogDriver::DoubleClick(button); },
       "palette:ZEMDlgChkBDoubleClickNotification@Save", [&] { return button->GetState() == ZEMDlgUnchecked; }},
      {"press push button", [&] { return ZEMDialogDriver::Press(push); },
       "palette:ZEMDlgPushBActivateNotification@Print", [] { return true; }},
      {"select in icon box", [&] { return ZEMDialogDriver::SelectIconBoxItem(box, 1); },
       "palette:ZEMDlgIconBoxSelectNotification@Views", [&] { return box->GetSelect() == 1; }},
      {"dock", [&] { return ZEMDialogDriver::DockToolBar(toolbar, ZEMDlgDockLeft); },
       "palette:ZEMDlgWindDockNotification@Standard", [&] { return toolbar->GetDockState() == ZEMDlgDockLeft; }},
      {"close", [&] { return ZEMDialogDriver::CloseWindow(toolbar); },
       "palette:ZEMDlgWindCloseNotification@Standard", [&] { return toolbar->GetVisibility() == ZEMDlgHide; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    EXPECT_EQ(c.act(), S_OK);
    // The whole log is compared, so a second notification from the same action would fail the case
    // as well.
    EXPECT_EQ(log, (Log{c.expected}));
    EXPECT_TRUE(c.state());
  }
}

TEST_F(DialogNotificationTest, AnalysisCallbackOfTheRepresentationHandlesTheNotification) {
  Recorder* rep = MakeRecorder("rep", toolbar);
  button->SetFather(rep);
  int calls = 0;
  // The callback is registered on the father for one sender and one notification class, named by
  // the IsA text of the button's own notification object.
  rep->AddAnalyseNotificationCB(button, button->GetChkBModifyNotification()->IsA(),
                                ZEMAnalyseFunction([&](ZEMCommand* from, ZEMNotification* n, void*) {
                                  ++calls;
                                  EXPECT_EQ(from, button);
                                  EXPECT_EQ(n, button->GetChkBModifyNotification());
                                  EXPECT_EQ(button->GetState(), ZEMDlgChecked);  // state set before
                                }));
  ZEMDialogDriver::Press(button);
  EXPECT_EQ(calls, 1);
  // Rep logs whatever reaches its AnalyseNotification, so an empty log means the callback took the
  // notification before that method ran, and the palette further up did not see it either.
  EXPECT_TRUE(log.empty());  // handled by the callback, nobody above sees it
}

TEST_F(DialogNotificationTest, StateSetWithNotificationSendsItWithoutSendsNothing) {
  // The second argument asks for the notification: with 0 the state changes silently, with 1 the
  // same call also sends it.
  button->SetState(ZEMDlgChecked, 0);
  grid->SetState(ZEMDlgChecked, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(button->GetState(), ZEMDlgChecked);
  EXPECT_EQ(grid->GetState(), ZEMDlgChecked);
  box->SetSelect(1, 0);
  EXPECT_TRUE(log.empty());

  // Both calls make a real change, Save from checked to unchecked and Views from 1 to 0, and the
  // log keeps the order of the calls.
  button->SetState(ZEMDlgUnchecked, 1);
  box->SetSelect(0, 1);
  EXPECT_EQ(log, (Log{"palette:ZEMDlgChkBModifyNotification@Save", "palette:ZEMDlgIconBoxSelectNotification@Views"}));
  EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);
}

TEST_F(DialogNotificationTest, NotifyingCallInsideAnAnalysisIsDeliveredNextTurn) {
  // This hook runs while the notification from Print is still being analysed. The test on the
  // class keeps it from setting the state again when the button's own notification arrives later.
  palette->onNotification = [&](ZEMCommand*, ZEMNotification* n) {
    if (std::string(n->IsA()) == "ZEMDlgPushBActivateNotification") button->SetState(ZEMDlgChecked, 1);
  };
  ZEMDialogDriver::Press(push);
  EXPECT_EQ(log, (Log{"palette:ZEMDlgPushBActivateNotification@Print"}));
  // The new state is visible at once; only its notification waits, and RunTurn delivers it.
  EXPECT_EQ(button->GetState(), ZEMDlgChecked);
  ZEMApplication::RunTurn();
  EXPECT_EQ(log, (Log{"palette:ZEMDlgPushBActivateNotification@Print", "palette:ZEMDlgChkBModifyNotification@Save"}));
}

TEST_F(DialogNotificationTest, RadioItemsOfOneGroupExcludeEachOther) {
  auto* menu = new ZEMDlgSubMenu(menuBar, "Window");
  auto* r1 = new ZEMDlgRadioItem(menu, "r1");
  auto* r2 = new ZEMDlgRadioItem(menu, "r2");
  // A separator ends a radio group: r1 and r2 form one, and the item after it belongs to another.
  new ZEMDlgSeparatorItem(menu, "sep");
  auto* other = new ZEMDlgRadioItem(menu, "other");
  Recorder* rep = MakeRecorder("rep", menu);
  // Only r2 has a recorder above it, so the log shows the notifications of r2 alone.
  r2->SetFather(rep);
  r1->SetState(ZEMDlgChecked, 0);
  other->SetState(ZEMDlgChecked, 0);

  EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(r2), S_OK);
  EXPECT_EQ(r1->GetState(), ZEMDlgUnchecked);
  EXPECT_EQ(r2->GetState(), ZEMDlgChecked);
  EXPECT_EQ(other->GetState(), ZEMDlgChecked);  // beyond the separator
  EXPECT_EQ(log, (Log{"rep:ZEMDlgRadIModifyNotification@r2"}));
}

// The result tells the kind of refusal: E_FAIL for a suitable widget that is out of reach or a
// dock request that is refused, E_INVALIDARG for the wrong kind of widget or a position outside
// the box, E_POINTER for null.
TEST_F(DialogNotificationTest, UnreachableWidgetsTakeNoActionAndSendNothing) {
  auto* label = new ZEMDlgLabel(toolbar, "label");
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<HRESULT()> act;
    HRESULT expected;
  };
  // Each arrange step spoils one thing and the end of the loop restores it. Detaching push is not
  // undone, so no case after it may use push. Views has two children, so position 2 is the first
  // one outside.
  const Case cases[] = {
      {"disabled", [&] { button->SetSensitivity(ZEMDlgDisable); }, [&] { return ZEMDialogDriver::Press(button); },
       E_FAIL},
      {"hidden", [&] { button->SetVisibility(ZEMDlgHide); }, [&] { return ZEMDialogDriver::Press(button); }, E_FAIL},
      {"parent disabled", [&] { toolbar->SetSensitivity(ZEMDlgDisable); },
       [&] { return ZEMDialogDriver::Press(button); }, E_FAIL},
      {"parent hidden", [&] { document->SetVisibility(ZEMDlgHide); },
       [&] { return ZEMDialogDriver::SelectIconBoxItem(box, 1); }, E_FAIL},
      {"detached", [&] { push->Detach(); }, [&] { return ZEMDialogDriver::Press(push); }, E_FAIL},
      {"locked toolbars", [] { ZEMDlgToolBar::LockToolBars(1); },
       [&] { return ZEMDialogDriver::DockToolBar(toolbar, ZEMDlgDockRight); }, E_FAIL},
      {"not a dock state", [] {}, [&] { return ZEMDialogDriver::DockToolBar(toolbar, 3); }, E_FAIL},
      {"label pressed", [] {}, [&] { return ZEMDialogDriver::Press(label); }, E_INVALIDARG},
      {"item pressed", [] {}, [&] { return ZEMDialogDriver::Press(open); }, E_INVALIDARG},
      {"button chosen as item", [] {}, [&] { return ZEMDialogDriver::ChooseMenuItem(button); }, E_INVALIDARG},
      {"push item checked", [] {}, [&] { return ZEMDialogDriver::Check(open); }, E_INVALIDARG},
      {"label double-clicked", [] {}, [&] { return ZEMDialogDriver::DoubleClick(label); }, E_INVALIDARG},
      {"icon box position outside", [] {}, [&] { return ZEMDialogDriver::SelectIconBoxItem(box, 2); },
       E_INVALIDARG},
      {"null", [] {}, [] { return ZEMDialogDriver::Press(nullptr); }, E_POINTER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    EXPECT_EQ(c.act(), c.expected);
    EXPECT_TRUE(log.empty());
    // These are the starting values, so a refused action must have left the button, the selection
    // and the dock side untouched.
    EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);
    EXPECT_EQ(box->GetSelect(), 0);
    EXPECT_EQ(toolbar->GetDockState(), ZEMDlgDockTop);
    button->SetSensitivity(ZEMDlgEnable);
    button->SetVisibility(ZEMDlgShow);
    toolbar->SetSensitivity(ZEMDlgEnable);
    document->SetVisibility(ZEMDlgShow);
    // The toolbar lock is shared by the whole process, so it is released here before the next case
    // runs.
    ZEMDlgToolBar::LockToolBars(0);
  }
}

// A contextual menu starts hidden and tied to no widget. Opening ties it to one and makes its
// items reachable, and choosing an item closes it again.
TEST_F(DialogNotificationTest, ContextualMenuOpensOnAWidgetAndClosesAfterTheChoice) {
  auto* menu = new ZEMDlgContextualMenu(toolbar, "ctx");
  auto* item = new ZEMDlgPushItem(menu, "item");
  Recorder* menuFather = MakeRecorder("menuRep", toolbar);
  menu->SetFather(menuFather);
  EXPECT_EQ(menu->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(menu->GetDialog(), nullptr);
  EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), E_FAIL);  // closed menu

  EXPECT_EQ(ZEMDialogDriver::OpenContextualMenu(menu, button), S_OK);
  EXPECT_EQ(menu->GetDialog(), button);
  EXPECT_EQ(menu->GetVisibility(), ZEMDlgShow);

  EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
  EXPECT_EQ(menu->GetVisibility(), ZEMDlgHide);
  // The order matters: the menu reports that it is shown, then the item is activated, and only
  // then does the menu report that it is hidden. The item has no father of its own set, so its
  // notification passes through the menu to menuRep.
  EXPECT_EQ(log, (Log{"menuRep:ZEMDlgVisibilityNotification@ctx", "menuRep:ZEMDlgMenuIActivateNotification@item",
                      "menuRep:ZEMDlgVisibilityNotification@ctx"}));
  EXPECT_EQ(ZEMDialogDriver::CloseContextualMenu(menu), E_FAIL);  // closed already

  ZEMDialogDriver::OpenContextualMenu(menu);
  EXPECT_EQ(menu->GetDialog(), toolbar);  // its parent by default
  // The menu is tied to the toolbar now, so destroying the button it was opened on earlier changes
  // nothing.
  button->Deletion();
  EXPECT_EQ(menu->GetDialog(), toolbar);
  ZEMDialogDriver::OpenContextualMenu(menu, push);
  // Destroying the widget the menu is tied to clears the link, so GetDialog gives null and not a
  // dead widget.
  push->Deletion();
  EXPECT_EQ(menu->GetDialog(), nullptr);
}

// The line given to the driver must be readable from the list by the time the father hears that
// the menu is shown, since a handler may want to fill the menu for that line.
TEST_F(DialogNotificationTest, ContextualMenuOfAListOpensOnTheLineUnderThePointer) {
  auto* list = new ZEMDlgSelectorList(document, "list");
  auto* rows = new ZEMDlgMultiList(document, "rows");
  for (const char* text : {"A", "B"}) {
    list->SetLine(ZEMUnicodeString::FromUTF8(text));
    rows->SetColumnItem(0, ZEMUnicodeString::FromUTF8(text));
  }
  EXPECT_EQ(list->GetContextualLine(), -1);
  struct Case {
    ZEMDialog* on;
    int line;
    HRESULT expected;
  };
  for (const Case& c : {Case{list, 1, S_OK}, Case{rows, 0, S_OK}, Case{list, 5, S_OK}, Case{rows, -1, S_OK},
                        Case{button, 0, E_INVALIDARG}}) {
    SCOPED_TRACE(c.line);
    // Each round has a menu of its own, so it starts hidden and with its own father.
    auto* menu = new ZEMDlgContextualMenu(c.on, "ctx");
    Recorder* rep = MakeRecorder("rep", document);
    menu->SetFather(rep);
    // No case uses -2, so it would show that the notification did not arrive.
    int seen = -2;
    // The line is known when the visibility notification arrives.
    rep->onNotification = [&](ZEMCommand*, ZEMNotification*) {
      if (auto* one = dynamic_cast<ZEMDlgSelectorList*>(c.on)) seen = one->GetContextualLine();
      if (auto* several = dynamic_cast<ZEMDlgMultiList*>(c.on)) seen = several->GetContextualLine();
    };
    log.clear();
    EXPECT_EQ(ZEMDialogDriver::OpenContextualMenuOnLine(menu, c.on, c.line), c.expected);
    if (c.expected == S_OK) {
      EXPECT_EQ(seen, c.line);
      EXPECT_EQ(menu->GetDialog(), c.on);
      EXPECT_EQ(log, Log{"rep:ZEMDlgVisibilityNotification@ctx"});
    } else {
      EXPECT_EQ(menu->GetVisibility(), ZEMDlgHide);
      EXPECT_TRUE(log.empty());
    }
    // The hook on rep holds references to seen and c, and this menu is the only sender below rep,
    // so it goes while both still exist.
    menu->Deletion();
  }
  list->SetSensitivity(ZEMDlgDisable);
  auto* menu = new ZEMDlgContextualMenu(list, "ctx");
  EXPECT_EQ(ZEMDialogDriver::OpenContextualMenuOnLine(menu, list, 0), E_FAIL);
  // The list is still disabled here, yet the answer is E_POINTER: a missing menu is reported ahead
  // of an unreachable list.
  EXPECT_EQ(ZEMDialogDriver::OpenContextualMenuOnLine(nullptr, list, 0), E_POINTER);
}

TEST_F(DialogNotificationTest, WidgetsDestroyedWhileTheirFatherIsNotified) {
  // The father destroys the sender, the sender's window, or the menu around
  // an item while analysing; nothing afterwards may touch them.
  Recorder* rep = MakeRecorder("rep", toolbar);
  button->SetFather(rep);
  rep->onNotification = [&](ZEMCommand*, ZEMNotification*) { button->Deletion(); };
  // The action counts as done even though the button died during its own notification. The toolbar
  // had three children, Save, Print and Views, and keeps two.
  EXPECT_EQ(ZEMDialogDriver::Press(button), S_OK);
  EXPECT_EQ(toolbar->GetChildCount(), 2);

  palette->onNotification = [&](ZEMCommand*, ZEMNotification*) { toolbar->Deletion(); };
  // The weak reference is taken beforehand, because box itself may not be touched once the toolbar
  // has taken it down with it.
  ZEMSysWeakRef boxRef(box);
  EXPECT_EQ(ZEMDialogDriver::SelectIconBoxItem(box, 1), S_OK);
  EXPECT_FALSE(boxRef.IsAlive());

  auto* menu = new ZEMDlgContextualMenu(document, "ctx");
  auto* item = new ZEMDlgPushItem(menu, "item");
  Recorder* itemRep = MakeRecorder("itemRep");
  item->SetFather(itemRep);
  ZEMDialogDriver::OpenContextualMenu(menu);
  // Choosing an item normally closes its menu afterwards, so the driver has to notice that the
  // menu has gone in the meantime.
  itemRep->onNotification = [&](ZEMCommand*, ZEMNotification*) { menu->Deletion(); };
  EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
  EXPECT_EQ(document->GetChildCount(), 1);  // the menu bar is left

  // Delayed: the widget stays until the end of the turn.
  auto* later = new ZEMDlgPushItem(file, "later");
  Recorder* laterRep = MakeRecorder("laterRep");
  later->SetFather(laterRep);
  laterRep->onNotification = [&](ZEMCommand*, ZEMNotification*) { later->RequestDelayedDestruction(); };
  ZEMDialogDriver::ChooseMenuItem(later);
  // Open, Grid and later are still there after the choice; the request is carried out in RunTurn,
  // which leaves two.
  EXPECT_EQ(file->GetChildCount(), 3);
  ZEMApplication::RunTurn();
  EXPECT_EQ(file->GetChildCount(), 2);
}

TEST_F(DialogNotificationTest, PressKeyFindsTheAcceleratorOfAReachableItem) {
  open->SetAcceleratorString(ZEMUStr("Ctrl+O"));
  push->SetAcceleratorString(ZEMUStr("Ctrl+P"));
  Recorder* rep = MakeRecorder("rep", file);
  open->SetFather(rep);

  // The key is compared without regard to case, and the search from the document covers menu items
  // and toolbar buttons alike; each hit acts as a choice or a press.
  EXPECT_EQ(ZEMDialogDriver::PressKey(document, ZEMUStr("ctrl+o")), S_OK);
  EXPECT_EQ(ZEMDialogDriver::PressKey(document, ZEMUStr("Ctrl+P")), S_OK);
  EXPECT_EQ(log, (Log{"rep:ZEMDlgMenuIActivateNotification@Open", "palette:ZEMDlgPushBActivateNotification@Print"}));

  log.clear();
  open->SetSensitivity(ZEMDlgDisable);
  // A key whose owner is disabled fails just like a key that nobody has, so the result does not
  // tell the two apart.
  EXPECT_EQ(ZEMDialogDriver::PressKey(document, ZEMUStr("Ctrl+O")), E_FAIL);
  EXPECT_EQ(ZEMDialogDriver::PressKey(document, ZEMUStr("Ctrl+Q")), E_FAIL);
  EXPECT_EQ(ZEMDialogDriver::PressKey(document, ZEMUStr("")), E_FAIL);
  EXPECT_TRUE(log.empty());
}

TEST_F(DialogNotificationTest, FindByPath) {
  EXPECT_EQ(ZEMDialogDriver::Find(document, "MenuBar/File/Open"), open);
  // A name may lie at any depth below the start, so Open is found without naming its menu.
  EXPECT_EQ(ZEMDialogDriver::Find(document, "Open"), open);
  // The doubled slash counts as one. Child numbers start at 1, unlike selection positions, so
  // number 2 is Back.
  EXPECT_EQ(ZEMDialogDriver::Find(document, "Standard//Views/Back"), box->GetChildFromChildNumber(2));
  EXPECT_EQ(ZEMDialogDriver::Find(document, ""), document);
  // Each name is looked for below the one before it, and Standard stands beside MenuBar, not under
  // it.
  EXPECT_EQ(ZEMDialogDriver::Find(document, "MenuBar/Standard"), nullptr);
  EXPECT_EQ(ZEMDialogDriver::Find(document, nullptr), nullptr);
  EXPECT_EQ(ZEMDialogDriver::Find(nullptr, "Open"), nullptr);
}
