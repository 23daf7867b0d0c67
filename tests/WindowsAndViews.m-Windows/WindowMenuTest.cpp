// The window list of the Window menu: one check item per document window,
// the current one checked, "More Windows ..." and its selector beyond nine.
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWindowChooserRep.h"
#include "ZEMCmdWindowSelector.h"
#include "ZEMDlgCheckItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMFrmActivateWindowCmd.h"
#include "ZEMWindowChooserHeader.h"
#include "WindowsTestSupport.h"

namespace {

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
    ASSERT_EQ(window->AddChild(new ZEMCmdStarter(ZEMString("NewWindow"), ZEMCmdAccess::Declared)), S_OK);
    ASSERT_EQ(window->AddChild(new ZEMCmdStarter(ZEMString("WindowList"), ZEMCmdAccess::Declared)), S_OK);
    ASSERT_EQ(bar->AddChild(window), S_OK);
    ASSERT_EQ(Letter()->SetMenu(bar), S_OK);
    Main();
  }
  ZEMDialog* WindowMenu() { return ZEMDialogDriver::Find(Main(), "MenuBar/Window"); }
  // The menu as names, titles and a "*" on the checked item.
  std::string Menu() {
    ZEMDialog* menu = WindowMenu();
    std::string line;
    for (int i = 1; menu && i <= menu->GetChildCount(); ++i) {
      ZEMDialog* child = menu->GetChildFromChildNumber(i);
      if (!child || child->IsDestroyed()) continue;
      if (!line.empty()) line += " | ";
      line += child->IsAKindOf("ZEMDlgSeparatorItem") ? std::string("-") : child->GetTitle().ToUTF8();
      if (auto* item = dynamic_cast<ZEMDlgCheckItem*>(child); item && item->GetState() == ZEMDlgChecked) line += "*";
    }
    return line;
  }
  ZEMDlgCheckItem* Item(int entry) {
    return dynamic_cast<ZEMDlgCheckItem*>(
        ZEMDialogDriver::Find(Main(), ("MenuBar/Window/WindowChooser" + std::to_string(entry)).c_str()));
  }
  // The user's choice, then the turns that follow it.
  void Choose(ZEMDialog* item) {
    ASSERT_NE(item, nullptr) << Menu();
    ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK); });
    Turn();
  }
  void OpenWindows(int count) {
    for (int i = 1; i <= count; ++i) OpenWindow(("/d/w" + std::to_string(i) + ".model").c_str(), NewEditor());
  }
  ZEMWindowChooserHeader* Header() const { return _header; }

private:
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
  EXPECT_EQ(Item(3)->GetHelp().ToUTF8(), "a.model:2");

  second->DeleteWindow();
  Turn();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a.model", "b.model"}));
  EXPECT_EQ(Menu().substr(0, 27), "New Window | - | 1 a.model ");
  for (ZEMFrmWindow* window : {first, b}) {
    ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(window), S_OK); });
    Turn();
  }
  EXPECT_EQ(Layout()->GetWindowCount(), 0);
  // No window left: no item that would name a window gone.
  EXPECT_EQ(Menu(), "New Window");
}

TEST_F(WindowMenuTest, ChoosingAnItemMakesItsWindowCurrentAfterTheMenu) {
  MakeMenu();
  ZEMFrmWindow* a = OpenWindow("/docs/a.model", NewEditor("A"));
  OpenWindow("/docs/b.model", NewEditor("B"));
  ZEMFrmWindow* c = OpenWindow("/docs/c.model", NewEditor("C"));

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
  const struct {
    int windows;
    int items;
    bool more;
  } steps[] = {{1, 1, false}, {9, 9, false}, {10, 10, true}, {12, 10, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.windows);
    while (Layout()->GetWindowCount() < step.windows)
      OpenWindow(("/d/w" + std::to_string(Layout()->GetWindowCount() + 1) + ".model").c_str(), NewEditor());
    int items = 0;
    while (Item(items + 1)) ++items;
    EXPECT_EQ(items, step.items);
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

  ZEMSysWeakRef gone(selector);
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::SelectListLine(list, 10, 1), S_OK); });
  Turn();
  EXPECT_EQ(Layout()->GetCurrentWindow(), Layout()->GetWindowList(0, 0)[11]);
  EXPECT_FALSE(gone.IsAlive());
  EXPECT_EQ(Item(10)->GetState(), ZEMDlgChecked);

  // Closed without a choice: nothing changes.
  ZEMFrmWindow* current = Layout()->GetCurrentWindow();
  auto* again = new ZEMCmdWindowSelector(Main(), 1);
  ZEMSysWeakRef closed(again);
  ZEMEventLoop::Get().RunAsAnalysis([&] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(again), S_OK); });
  Turn();
  EXPECT_FALSE(closed.IsAlive());
  EXPECT_EQ(Layout()->GetCurrentWindow(), current);
}

TEST_F(WindowMenuTest, AnEmptyCatalogueTitleKeepsTheDefaultAndLongTitlesAreShortened) {
  WriteMsgCatalog("ZEMWindowChooserHeader", "MoreWindows.Title = \"\";\nMoreWindows.Mnemonic = \"O\";\n");
  MakeMenu();
  const std::string longName = std::string(40, 'l') + ".model";
  OpenWindow(("/docs/" + longName).c_str(), NewEditor());
  OpenWindows(9);
  EXPECT_EQ(Item(1)->GetTitle().ToUTF8(), "1 " + std::string(16, 'l') + "..." + std::string(11, 'l') + ".model");
  EXPECT_EQ(Item(1)->GetHelp().ToUTF8(), longName);
  EXPECT_EQ(Item(10)->GetTitle().ToUTF8(), "More Windows ...");
  EXPECT_EQ(Item(10)->GetMnemonic(), 'M');
}

TEST_F(WindowMenuTest, AWindowGoneBeforeItsActivationIsLeftAlone) {
  MakeMenu();
  ZEMFrmWindow* a = OpenWindow("/docs/a.model", NewEditor("A"));
  ZEMFrmWindow* b = OpenWindow("/docs/b.model", NewEditor("B"));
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
  const int checks = ZEMGetFailedCheckCount();
  rep->WindowItemCB(nullptr, nullptr, nullptr);
  EXPECT_EQ(ZEMGetFailedCheckCount(), checks + 1);
}

}  // namespace
