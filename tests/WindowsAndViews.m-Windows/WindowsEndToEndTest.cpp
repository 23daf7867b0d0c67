// The main window as a user sees it: two documents opened, windows switched
// and duplicated through the window menu, one closed.
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "WindowsTestSupport.h"

namespace {

using WindowsEndToEndTest = WindowsTest;

// Plays one user session through the driver: a menu with a single New Window entry, two documents,
// a click into the first, a duplicate made from the menu, and the first window closed. The current
// editor decides which document the command duplicates, so each step depends on the one before it,
// and ASSERT stops the test where going on would make no sense. At the end the dump of the whole
// dialog tree is compared as text, which also covers parts that no single step touches.
TEST_F(WindowsEndToEndTest, TwoDocumentsSwitchedDuplicatedAndClosed) {
  // The application is named after this catalogue, and its title comes back twice in the final
  // dump: as the main window's title and in the status bar's welcome line.
  WriteMsgCatalog("Orvix", "ApplicationFrame.Title = \"Orvix Studio\";\n");
  Envelope()->SetApplicationName(U("Orvix"));
  // Static because the header is given its address and may read it whenever the command starts.
  static ZEMString newWindow("NewWindow");
  auto* header = new ZEMCommandHeader(ZEMString("NewWindow"), ZEMString("ZEMApplicationFrame"),
                                      ZEMString("ZEMFrmWindowCmd"), &newWindow, 1);
  header->SetTitle(U("New Window"));
  auto* menu = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
  auto* windowMenu = new ZEMCmdContainer(ZEMString("Window"), ZEMCmdAccess::Declared);
  ASSERT_EQ(windowMenu->AddChild(new ZEMCmdStarter(ZEMString("NewWindow"), ZEMCmdAccess::Declared)), S_OK);
  ASSERT_EQ(menu->AddChild(windowMenu), S_OK);
  ASSERT_EQ(Letter()->SetMenu(menu), S_OK);

  // Two documents, each in its window.
  ZEMFrmEditor* a = NewEditor("DocA");
  ZEMFrmEditor* b = NewEditor("DocB");
  ZEMFrmWindow* windowA = OpenWindow("/docs/a.model", a);
  ZEMFrmWindow* windowB = OpenWindow("/docs/b.model", b);
  // Opening a window makes its editor current, so "DocB" must be current here. Otherwise the click
  // below would prove nothing.
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), b);

  // The user clicks into the first document's window, then asks the window
  // menu for a new window on it.
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(windowA, ZEMDlgMDIChild::ActivateAction), S_OK);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), a);
  ZEMDialog* item = ZEMDialogDriver::Find(Main(), "MenuBar/Window/NewWindow");
  ASSERT_NE(item, nullptr) << ZEMDialogDump(Main());
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
  // The command's result is read only after the turns that follow the choice.
  Turn();
  ZEMFrmWindow* duplicate = Layout()->GetCurrentWindow();
  ASSERT_NE(duplicate, windowA);
  EXPECT_EQ(duplicate->GetEditor(), a);
  // Windows are listed in the order they were opened, so the duplicate comes third, after
  // "b.model", although it shares its document with the first.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a.model:1", "b.model", "a.model:2"}));

  // The first window closed by its close button; the duplicate stays current.
  ZEMSysWeakRef closed(windowA);
  ASSERT_EQ(ZEMDialogDriver::CloseWindow(windowA), S_OK);
  Turn();
  EXPECT_FALSE(closed.IsAlive());
  // windowA was not current when it closed, so the current window must not move.
  EXPECT_EQ(Layout()->GetCurrentWindow(), duplicate);
  EXPECT_EQ(windowB->GetTitle(), U("b.model"));

  // An exact comparison: a new child, another order, a changed title or a panel no longer hidden
  // makes it fail, and the text has to be adapted with such a change. In the last two lines both
  // windows have the same object name, so only the titles tell them apart. "a.model" has lost its
  // ":2", because one window of that document is left, and "active" stands on the duplicate.
  EXPECT_EQ(ZEMDialogDump(Main()),
            "ZEMApplicationDocument \"ORVIX\" title=\"Orvix Studio\"\n"
            "  ZEMDlgStatusBar \"StatusBar\" title=\"Welcome to Orvix Studio\"\n"
            "    ZEMFrameCtxMenu \"FrameContextualMenu\" hidden\n"
            "  ZEMFrmBarMenu \"MenuBar\"\n"
            "    ZEMFrmSubMenu \"Window\" title=\"Window\"\n"
            "      ZEMDlgPushItem \"NewWindow\" title=\"New Window\"\n"
            "  ZEMDlgFrame \"ViewerRectangle\"\n"
            "    ZEMFrmLayout \"ZEMFrmLayoutFrame\"\n"
            "      ZEMDlgFrame \"LayoutMainViewerFrame\"\n"
            "  ZEMFrmMessageLog \"MessageLog\" hidden\n"
            "    ZEMDlgEditor \"Messages\" lines=2 first=1\n"
            "  ZEMFrmViewManager \"ViewManagerPanel\" title=\"Named Views\" hidden\n"
            "    ZEMDlgFrame \"mainFrame\"\n"
            "      ZEMDlgFrame \"listFrame\"\n"
            "        ZEMDlgSelectorList \"viewList\"\n"
            "        ZEMDlgEditor \"viewEdit\" lines=0 first=0\n"
            "          ZEMDlgContextualMenu \"ctxMenu\" hidden\n"
            "            ZEMDlgPushItem \"Prefix_Edit\" title=\"Edit Prefix\"\n"
            "      ZEMDlgFrame \"cmdFrame\"\n"
            "        ZEMDlgPushButton \"modifyBtn\" title=\"Modify\"\n"
            "        ZEMDlgPushButton \"addBtn\" title=\"Add\"\n"
            "        ZEMDlgPushButton \"deleteBtn\" title=\"Delete\"\n"
            "        ZEMDlgPushButton \"reverseBtn\" title=\"Reverse\"\n"
            "        ZEMDlgPushButton \"propertiesBtn\" title=\"Properties\"\n"
            "  ZEMFrmWindow \"ZEMFrmWindow1\" title=\"b.model\" mdi=normal\n"
            "  ZEMFrmWindow \"ZEMFrmWindow1\" title=\"a.model\" mdi=normal active\n");
}

}  // namespace
