// The window list of the Window menu: one check item per document window,
// the current one checked, "More Windows ..." and its selector beyond nine.
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWindowChooserRep.h"
#include "ZEMCmdWindowSelector.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSubMenu.h"
#include "ZEMFrmActivateWindowCmd.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMWindowChooserHeader.h"
#include "WindowsTestSupport.h"

namespace {

// Checks the Window menu against the windows that are open. MakeMenu builds the bar from a window
// list header and starters; Menu and AuxMenu then flatten the live menu into one string, so a
// single comparison covers order, titles, separators and the check mark. Choices are made through
// ZEMDialogDriver inside the event loop, and Turn has to run before their effect is read, because
// activation comes after the menu's callback. Auxiliary windows are tested through the same menu,
// in a submenu with its own numbering.
class WindowMenuTest : public WindowsTest {
protected:
  // The Window menu of the menu bar with the window list in it, after one
  // plain entry.
  void MakeMenu() {
    _header = new ZEMWindowChooserHeader(ZEMString("WindowList"));
    // The last window of a document closes it.
    Declare("FileClose", "", "ZEMWinTstCloseAtOnce");
    static ZEMString newWindow("NewWindow");
    auto* plain = new ZEMCommandHeader(ZEMString("NewWindow"), ZEMString("ZEMApplicationFrame"),
                                       ZEMString("ZEMFrmWindowCmd"), &newWindow, 1);
    plain->SetTitle(U("New Window"));
    auto* bar = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
    auto* window = new ZEMCmdContainer(ZEMString("Window"), ZEMCmdAccess::Declared);
    // A failed ASSERT here leaves MakeMenu only, not the test that called it; the test goes on
    // with an incomplete menu and fails at its first comparison.
    ASSERT_EQ(window->AddChild(new ZEMCmdStarter(ZEMString("NewWindow"), ZEMCmdAccess::Declared)), S_OK);
    ASSERT_EQ(window->AddChild(new ZEMCmdStarter(ZEMString("WindowList"), ZEMCmdAccess::Declared)), S_OK);
    ASSERT_EQ(bar->AddChild(window), S_OK);
    ASSERT_EQ(Letter()->SetMenu(bar), S_OK);
    Main();
  }
  ZEMDialog* WindowMenu() { return ZEMDialogDriver::Find(Main(), "MenuBar/Window"); }
  // The menu as names, titles and a "*" on the checked item.
  std::string Menu() {
    // Without a Window menu the loop does not run and the result is an empty string.
    ZEMDialog* menu = WindowMenu();
    std::string line;
    // Child numbers start at 1 and include the last one.
    for (int i = 1; menu && i <= menu->GetChildCount(); ++i) {
      ZEMDialog* child = menu->GetChildFromChildNumber(i);
      // A destroyed item can still be listed among the children; counting it would show windows
      // already gone.
      if (!child || child->IsDestroyed()) continue;
      if (!line.empty()) line += " | ";
      line += child->IsAKindOf("ZEMDlgSeparatorItem") ? std::string("-") : child->GetTitle().ToUTF8();
      // Only check items can carry the mark, so the plain entry fails the cast and is shown by its
      // title alone.
      if (auto* item = dynamic_cast<ZEMDlgCheckItem*>(child); item && item->GetState() == ZEMDlgChecked) line += "*";
    }
    return line;
  }
  // Null when there is no such entry or it is no check item. The nine-window test relies on this
  // to find the end of the list.
  ZEMDlgCheckItem* Item(int entry) {
    return dynamic_cast<ZEMDlgCheckItem*>(
        ZEMDialogDriver::Find(Main(), ("MenuBar/Window/WindowChooser" + std::to_string(entry)).c_str()));
  }
  // The user's choice, then the turns that follow it.
  void Choose(ZEMDialog* item) {
    // Stops Choose for a null item and prints the menu, which shows what was there instead.
    ASSERT_NE(item, nullptr) << Menu();
    ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK); });
    Turn();
  }
  void OpenWindows(int count) {
    // A new editor for each window keeps the titles plain: "w1.model", without the ":1" that
    // windows sharing a document get.
    for (int i = 1; i <= count; ++i) OpenWindow(("/d/w" + std::to_string(i) + ".model").c_str(), NewEditor());
  }
  ZEMWindowChooserHeader* Header() const { return _header; }
  ZEMDialog* AuxSubMenu() { return ZEMDialogDriver::Find(Main(), "MenuBar/Window/AuxWindowSubMenu"); }
  // The auxiliary submenu's items, "*" on the checked one.
  std::string AuxMenu() {
    ZEMDialog* menu = AuxSubMenu();
    if (!menu) return "none";
    std::string line = menu->GetTitle().ToUTF8() + ":";
    for (int i = 1; i <= menu->GetChildCount(); ++i) {
      auto* item = dynamic_cast<ZEMDlgCheckItem*>(menu->GetChildFromChildNumber(i));
      if (!item || item->IsDestroyed()) continue;
      // "WindowChooser" has 13 characters, so "WindowChooser11" is shown as "11". The entry number
      // stands before "=" and the title after it, since the two can differ. A check item with a
      // name shorter than 13 characters would make substr throw.
      line += " " + item->GetName().str().substr(13) + "=" + item->GetTitle().ToUTF8();
      if (item->GetState() == ZEMDlgChecked) line += "*";
    }
    return line;
  }

private:
  // Null until MakeMenu has run, so Header() is of use only after it.
  ZEMWindowChooserHeader* _header = nullptr;
};

TEST_F(WindowMenuTest, ItemsFollowTheWindowsAsTheyOpenAreRenamedAndClose) {
  MakeMenu();
  EXPECT_EQ(Menu(), "New Window");
  ZEMFrmEditor* a = NewEditor("A");
  ZEMFrmWindow* first = OpenWindow("/docs/a.model", a);
  EXPECT_EQ(Menu(), "New Window | - | 1 a.model*");
  ZEMFrmWindow* b = OpenWindow("/docs/b.model", NewEditor("B"));
  EXPECT_EQ(Menu(), "New Window | - | 1 a.model | 2 b.model*");
  // A second window of the first document: both renamed.
  ZEMFrmWindow* second = OpenWindow("/docs/a.model", a);
  EXPECT_EQ(Menu(), "New Window | - | 1 a.model:1 | 2 b.model | 3 a.model:2*");
  EXPECT_EQ(Item(3)->GetMnemonic(), '3');
  // The help text is the title without the entry number that the item puts before it.
  EXPECT_EQ(Item(3)->GetHelp().ToUTF8(), "a.model:2");

  second->DeleteWindow();
  Turn();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a.model", "b.model"}));
  // The first 27 characters end with the blank after "a.model". That blank rules out both a
  // leftover ":1" and a "*", while the rest of the line is left open.
  EXPECT_EQ(Menu().substr(0, 27), "New Window | - | 1 a.model ");
  for (ZEMFrmWindow* window : {first, b}) {
    // Closes by the user's route rather than DeleteWindow. Each is the last window of its
    // document, which is why MakeMenu declares FileClose.
    ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(window), S_OK); });
    Turn();
  }
  EXPECT_EQ(Layout()->GetWindowCount(), 0);
  // No window left: no item that would name a window gone.
  EXPECT_EQ(Menu(), "New Window");
}

// A copy no menu shows (an editor's list holds one) answers the titles of
// the windows open when it is asked, however many opened meanwhile.
TEST_F(WindowMenuTest, AHeaderNoMenuShowsAnswersTheWindowsOfNow) {
  MakeMenu();
  // Cloned before a window is open, so titles remembered from this moment would be empty.
  auto* unshown = dynamic_cast<ZEMWindowChooserHeader*>(Header()->Clone());  // the list owns it
  ASSERT_NE(unshown, nullptr);
  OpenWindow("/docs/a.model", NewEditor("A"));
  ZEMFrmWindow* b = OpenWindow("/docs/b.model", NewEditor("B"));
  EXPECT_EQ(unshown->GetEntryTitle(2).ToUTF8(), "b.model");
  EXPECT_EQ(unshown->GetEntryMnemonic(2), '2');
  b->DeleteWindow();
  Turn();
  EXPECT_EQ(unshown->GetEntryTitle(1).ToUTF8(), "a.model");
  // An entry past the last window answers an empty title, so the closed "b.model" must not linger.
  EXPECT_EQ(unshown->GetEntryTitle(2).ToUTF8(), "");
  // Cut after 26 characters, just before the place of a mark: this checks the title and not which
  // item is checked.
  EXPECT_EQ(Menu().substr(0, 26), "New Window | - | 1 a.model");
}

TEST_F(WindowMenuTest, ChoosingAnItemMakesItsWindowCurrentAfterTheMenu) {
  MakeMenu();
  ZEMFrmWindow* a = OpenWindow("/docs/a.model", NewEditor("A"));
  OpenWindow("/docs/b.model", NewEditor("B"));
  ZEMFrmWindow* c = OpenWindow("/docs/c.model", NewEditor("C"));

  // Uses the driver directly instead of Choose, which would run the turns at once and hide whether
  // the switch happened inside the callback.
  ZEMDlgCheckItem* item = Item(1);
  ASSERT_NE(item, nullptr);
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::ChooseMenuItem(item); });
  EXPECT_EQ(Layout()->GetCurrentWindow(), c);  // not inside the menu's callback
  Turn();
  EXPECT_EQ(Layout()->GetCurrentWindow(), a);
  EXPECT_EQ(Menu(), "New Window | - | 1 a.model* | 2 b.model | 3 c.model");

  // The item already checked stays checked, and its window current.
  Choose(Item(1));
  EXPECT_EQ(Layout()->GetCurrentWindow(), a);
  EXPECT_EQ(Menu(), "New Window | - | 1 a.model* | 2 b.model | 3 c.model");

  // Switching otherwise moves the mark too.
  Layout()->SetCurrentWindow(c);
  EXPECT_EQ(Menu(), "New Window | - | 1 a.model | 2 b.model | 3 c.model*");
}

TEST_F(WindowMenuTest, NineWindowsAreNumberedBeyondThemMoreWindowsIsTenth) {
  MakeMenu();
  // The steps build on one another: windows stay open, so the steps add 1, 8, 1 and 2 windows, and
  // the counts must not decrease.
  const struct {
    int windows;
    int items;
    bool more;
  } steps[] = {{1, 1, false}, {9, 9, false}, {10, 10, true}, {12, 10, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.windows);
    // The name comes from the present count plus one, which gives w1 to w12 without gaps across
    // the steps.
    while (Layout()->GetWindowCount() < step.windows)
      OpenWindow(("/d/w" + std::to_string(Layout()->GetWindowCount() + 1) + ".model").c_str(), NewEditor());
    // Probes entries until one is missing. This works because the document items are numbered
    // without a gap, "More Windows ..." being entry 10.
    int items = 0;
    while (Item(items + 1)) ++items;
    EXPECT_EQ(items, step.items);
    // Below nine windows both sides are empty, so the same line also checks that no ninth item
    // exists too early.
    EXPECT_EQ(Item(9) ? Item(9)->GetTitle().ToUTF8() : "", step.windows >= 9 ? "9 w9.model" : "");
    if (!step.more) continue;
    ASSERT_NE(Item(10), nullptr);
    EXPECT_EQ(Item(10)->GetTitle().ToUTF8(), "More Windows ...");
    EXPECT_EQ(Item(10)->GetMnemonic(), 'M');
    // The current window is the last one opened: beyond the ninth.
    EXPECT_EQ(Item(10)->GetState(), ZEMDlgChecked);
    EXPECT_EQ(Item(9)->GetState(), ZEMDlgUnchecked);
  }
}

TEST_F(WindowMenuTest, MoreWindowsOpensTheSelectorThatActivatesTheLinePicked) {
  // Written before MakeMenu creates the header, so the header finds these texts instead of its
  // defaults.
  WriteMsgCatalog("ZEMWindowChooserHeader", "MoreWindows.Title = \"Other Windows...\";\nMoreWindows.Mnemonic = \"O\";\n");
  MakeMenu();
  OpenWindows(11);
  EXPECT_EQ(Item(10)->GetTitle().ToUTF8(), "Other Windows...");
  EXPECT_EQ(Item(10)->GetMnemonic(), 'O');
  Layout()->SetCurrentWindow(Layout()->GetWindowList(0, 0)[2]);

  Choose(Item(10));
  auto* selector = dynamic_cast<ZEMCmdWindowSelector*>(ZEMDialogDriver::Find(Main(), "WindowSelector"));
  ASSERT_NE(selector, nullptr) << ZEMDialogDump(Main());
  ZEMDlgSelectorList* list = selector->GetList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetLineCount(), 11);
  EXPECT_EQ(list->GetLine(10).ToUTF8(), "w11.model");
  EXPECT_EQ(list->GetSelect(), 1);  // the current window's line
  // "More Windows ..." was not the current window's item: the mark went
  // back to the current one.
  EXPECT_EQ(Item(2)->GetState(), ZEMDlgChecked);

  // Taken while the selector lives; after the pick the plain pointer may dangle, and only the weak
  // reference can tell that it is gone.
  ZEMSysWeakRef gone(selector);
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::SelectListLine(list, 10, 1), S_OK); });
  Turn();
  EXPECT_EQ(Layout()->GetCurrentWindow(), Layout()->GetWindowList(0, 0)[11]);
  EXPECT_FALSE(gone.IsAlive());
  // The eleventh window has no item of its own, so the mark of the current window falls on "More
  // Windows ...".
  EXPECT_EQ(Item(10)->GetState(), ZEMDlgChecked);

  // Closed without a choice: nothing changes.
  ZEMFrmWindow* current = Layout()->GetCurrentWindow();
  // Made directly, without the menu, so closing it is the only thing that could change the current
  // window.
  auto* again = new ZEMCmdWindowSelector(Main(), 1);
  ZEMSysWeakRef closed(again);
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(again), S_OK); });
  Turn();
  EXPECT_FALSE(closed.IsAlive());
  EXPECT_EQ(Layout()->GetCurrentWindow(), current);
}

// The long name has 46 characters, 40 times "l" and ".model". The item keeps the first 16 and the
// last 17 with "..." between them, 36 in all, after the "1 ". The last 17 are 11 times "l" and
// ".model", so the extension stays readable, and the help keeps the full name.
TEST_F(WindowMenuTest, AnEmptyCatalogueTitleKeepsTheDefaultAndLongTitlesAreShortened) {
  WriteMsgCatalog("ZEMWindowChooserHeader", "MoreWindows.Title = \"\";\nMoreWindows.Mnemonic = \"O\";\n");
  MakeMenu();
  const std::string longName = std::string(40, 'l') + ".model";
  OpenWindow(("/docs/" + longName).c_str(), NewEditor());
  // Nine more windows make ten, the smallest number that brings up entry 10.
  OpenWindows(9);
  EXPECT_EQ(Item(1)->GetTitle().ToUTF8(), "1 " + std::string(16, 'l') + "..." + std::string(11, 'l') + ".model");
  EXPECT_EQ(Item(1)->GetHelp().ToUTF8(), longName);
  EXPECT_EQ(Item(10)->GetTitle().ToUTF8(), "More Windows ...");
  // The catalogue's "O" is not used either: with an empty title the default title and its mnemonic
  // stay together.
  EXPECT_EQ(Item(10)->GetMnemonic(), 'M');
}

TEST_F(WindowMenuTest, AWindowGoneBeforeItsActivationIsLeftAlone) {
  MakeMenu();
  ZEMFrmWindow* a = OpenWindow("/docs/a.model", NewEditor("A"));
  ZEMFrmWindow* b = OpenWindow("/docs/b.model", NewEditor("B"));
  // The command is created and its window closed within one call, so the activation is still
  // pending when the window goes. In separate calls with turns between them, the activation could
  // run first and the case would not be met.
  ZEMEventLoop::Get().RunAsAnalysis([&] {
    new ZEMFrmActivateWindowCmd(a);
    EXPECT_EQ(ZEMDialogDriver::CloseWindow(a), S_OK);
  });
  Turn();
  EXPECT_EQ(Layout()->GetCurrentWindow(), b);
  EXPECT_EQ(Menu(), "New Window | - | 1 b.model*");

  // A callback with no sending item reports the check and does nothing.
  auto* rep = dynamic_cast<ZEMCmdWindowChooserRep*>(Item(1)->GetFather());
  ASSERT_NE(rep, nullptr);
  // The count runs on through the program, so the test compares the difference and not a fixed
  // number.
  const int checks = ZEMGetFailedCheckCount();
  rep->WindowItemCB(nullptr, nullptr, nullptr);
  EXPECT_EQ(ZEMGetFailedCheckCount(), checks + 1);
}

// Auxiliary windows: their main window's list and active one, their events.
TEST_F(WindowMenuTest, AnAuxiliaryWindowActivatedBecomesActiveAndItsMainWindowCurrent) {
  // Listens on the layout manager, so one listener hears the events of every auxiliary window,
  // whichever main window it belongs to.
  WindowEvents events;
  for (const char* event : {ZEMFrmAuxWindow::AUXWINDOW_CREATED(), ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED(),
                            ZEMFrmAuxWindow::AUXWINDOW_DEACTIVATED(), ZEMFrmAuxWindow::AUXWINDOW_DELETED()})
    events.Listen(LayoutManager(), event);
  ZEMFrmWindow* a = OpenWindow("/d/a.model", NewEditor("A"));
  ZEMFrmWindow* b = OpenWindow("/d/b.model", NewEditor("B"));
  auto* first = new ZEMFrmAuxWindow(a, U("a side"));
  auto* second = new ZEMFrmAuxWindow(a, U("a top"));
  EXPECT_EQ(first->GetResourceFilename(0), "ZEMFrmAuxWindow");
  EXPECT_EQ(a->GetAuxWindowList(), (std::vector<ZEMFrmAuxWindow*>{first, second}));
  EXPECT_EQ(first->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(events.Count(ZEMFrmAuxWindow::AUXWINDOW_CREATED()), 2);
  EXPECT_EQ(Layout()->GetWindowCount(), 2) << "no document window";
  ASSERT_EQ(Layout()->GetCurrentWindow(), b);

  // Drops the creation events, so the exact sequence below holds activations only.
  events.Clear();
  first->Activate();
  EXPECT_EQ(a->GetActiveAuxWindow(), first);
  EXPECT_EQ(Layout()->GetCurrentWindow(), a);
  second->Activate();
  EXPECT_EQ(a->GetActiveAuxWindow(), second);
  // The first activation sends one event. The second sends two, the old window's deactivation
  // before the new one's activation, so a listener never sees two active at once.
  EXPECT_EQ(events.events, (std::vector<std::string>{ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED(),
                                                     ZEMFrmAuxWindow::AUXWINDOW_DEACTIVATED(),
                                                     ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED()}));
  EXPECT_EQ(events.senders.back(), Data(second));

  // Its main window's deactivation ends it; another window's does not.
  Layout()->SetCurrentWindow(b);
  EXPECT_EQ(a->GetActiveAuxWindow(), nullptr);

  // Closed by the user: deleted, announced twice.
  events.Clear();
  ZEMSysWeakRef closed(first);
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(first), S_OK); });
  Turn();
  EXPECT_FALSE(closed.IsAlive());
  EXPECT_EQ(events.Count(ZEMFrmAuxWindow::AUXWINDOW_DELETED(), Data(first)), 2);
  EXPECT_EQ(a->GetAuxWindowList(), (std::vector<ZEMFrmAuxWindow*>{second}));

  // The main window's deletion takes its auxiliary windows first.
  events.Clear();
  ZEMSysWeakRef kept(second);
  // Gives the document a second window, so deleting "a" does not delete the document's last one
  // and start closing the document.
  OpenWindow("/d/a.model", a->GetEditor());
  a->DeleteWindow();
  Turn();
  EXPECT_FALSE(kept.IsAlive());
  // Deleted along with its main window it is announced once, unlike the two announcements when the
  // user closes it.
  EXPECT_EQ(events.Count(ZEMFrmAuxWindow::AUXWINDOW_DELETED(), Data(second)), 1);
}

TEST_F(WindowMenuTest, AuxiliaryWindowsOfEveryWindowShareOneSubmenuThatFollowsThem) {
  MakeMenu();
  ZEMFrmWindow* a = OpenWindow("/d/a.model", NewEditor("A"));
  ZEMFrmWindow* b = OpenWindow("/d/b.model", NewEditor("B"));
  EXPECT_EQ(AuxMenu(), "none");
  // Created in the order b, a, a on purpose: the submenu must list them by main window, so "b
  // side", made first, comes third.
  auto* bSide = new ZEMFrmAuxWindow(b, U("b side"));
  auto* aSide = new ZEMFrmAuxWindow(a, U("a side"));
  auto* aTop = new ZEMFrmAuxWindow(a, U("a top of a rather long document name.model"));
  EXPECT_EQ(Menu(), "New Window | - | 1 a.model | 2 b.model* | - | Secondary Window");
  // The second title is shortened, so the text is checked in two pieces around it: up to " 2=" and
  // from " 3=" on. The second item itself is checked by its help and by its title differing from
  // the full one.
  const std::string all = AuxMenu();
  EXPECT_EQ(all.substr(0, all.find(" 2=")), "Secondary Window: 1=1 a side") << "by their windows' order";
  EXPECT_EQ(all.substr(all.find(" 3=")), " 3=3 b side");
  ZEMDlgCheckItem* top = dynamic_cast<ZEMDlgCheckItem*>(ZEMDialogDriver::Find(AuxSubMenu(), "WindowChooser2"));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->GetHelp().ToUTF8(), "a top of a rather long document name.model");
  EXPECT_NE(top->GetTitle().ToUTF8(), "2 a top of a rather long document name.model") << "shortened";

  // Chosen: active after the menu's callback, and checked.
  ZEMDialog* item = ZEMDialogDriver::Find(AuxSubMenu(), "WindowChooser3");
  ASSERT_NE(item, nullptr);
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK); });
  EXPECT_EQ(b->GetActiveAuxWindow(), nullptr) << "not inside the callback";
  Turn();
  EXPECT_EQ(b->GetActiveAuxWindow(), bSide);
  EXPECT_EQ(Layout()->GetCurrentWindow(), b);
  EXPECT_NE(AuxMenu().find("3=3 b side*"), std::string::npos) << AuxMenu();
  aSide->Activate();
  EXPECT_EQ(Layout()->GetCurrentWindow(), a);
  EXPECT_NE(AuxMenu().find("1=1 a side*"), std::string::npos) << AuxMenu();

  // A deleted one leaves the submenu; the last one takes the submenu along.
  aTop->DeleteWindow();
  aSide->DeleteWindow();
  Turn();
  // "b side" moves up from entry 3 to 1. It has no mark, because activating "a side" had made the
  // other main window current.
  EXPECT_EQ(AuxMenu(), "Secondary Window: 1=1 b side");
  bSide->DeleteWindow();
  Turn();
  EXPECT_EQ(AuxMenu(), "none");
  EXPECT_EQ(Menu(), "New Window | - | 1 a.model* | 2 b.model");
}

TEST_F(WindowMenuTest, TenAuxiliaryWindowsEndInMoreWindowsAndItsSelectorOfThemAll) {
  WriteMsgCatalog("ZEMWindowChooserHeader", "AuxWindowSubMenu.Title = \"Other Views\";\n");
  MakeMenu();
  ZEMFrmWindow* a = OpenWindow("/d/a.model", NewEditor("A"));
  std::vector<ZEMFrmAuxWindow*> views;
  for (int i = 1; i <= 10; ++i) views.push_back(new ZEMFrmAuxWindow(a, U("view " + std::to_string(i))));
  // views counts from 0, so this is "view 10", which is beyond the ninth item; the mark is
  // therefore expected on "More Windows ...".
  views[9]->Activate();
  EXPECT_EQ(AuxMenu(),
            "Other Views: 1=1 view 1 2=2 view 2 3=3 view 3 4=4 view 4 5=5 view 5 6=6 view 6 7=7 view 7 "
            "8=8 view 8 9=9 view 9 11=More Windows ...*");
  // In this submenu "More Windows ..." is entry 11 and number 10 is skipped, whereas in the
  // document list it is entry 10.
  ZEMDialog* more = ZEMDialogDriver::Find(AuxSubMenu(), "WindowChooser11");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->GetMnemonic(), 'M');
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::ChooseMenuItem(more); });
  Turn();
  auto* selector = dynamic_cast<ZEMCmdWindowSelector*>(ZEMDialogDriver::Find(Main(), "WindowSelector"));
  ASSERT_NE(selector, nullptr) << ZEMDialogDump(Main());
  ZEMDlgSelectorList* list = selector->GetList();
  ASSERT_EQ(list->GetLineCount(), 10);
  EXPECT_EQ(list->GetLine(9).ToUTF8(), "view 10");
  EXPECT_EQ(list->GetSelect(), 9) << "the current window's active one";
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::SelectListLine(list, 3, 1), S_OK); });
  Turn();
  EXPECT_EQ(a->GetActiveAuxWindow(), views[3]);

  // A line whose window went meanwhile activates nothing.
  auto* again = new ZEMCmdWindowSelector(Main(), 2);
  views[5]->DeleteWindow();
  Turn();
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::SelectListLine(again->GetList(), 5, 1); });
  Turn();
  EXPECT_EQ(a->GetActiveAuxWindow(), views[3]);
}

}  // namespace
