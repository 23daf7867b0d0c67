// The main document window that a start makes: the frame's menus in its
// menu bar, the layout in its viewer frame, shown unless the start is
// invisible, and a file dropped on it opened through the start request.
#include <gtest/gtest.h>

#include <malloc.h>

#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMTestDocument.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCmdContainer.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgFrame.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmMessageLog.h"

namespace {

using OrvixMainWindowTest = OrvixTest;

ZEMApplicationDocument* MainWindow() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  return letter ? letter->GetApplicationDocument() : nullptr;
}

TEST_F(OrvixMainWindowTest, AStartPutsTheLayoutInTheMainWindowShownOnlyWhenVisible) {
  struct Case {
    const char* label;
    std::vector<std::string> words;
    unsigned long visibility;
  };
  for (const Case& c : {Case{"interactive", {}, ZEMDlgShow}, Case{"batch", {"-batch"}, ZEMDlgHide},
                        Case{"OLE server", {"-embedding"}, ZEMDlgHide}}) {
    SCOPED_TRACE(c.label);
    Start(c.words);
    ZEMApplicationDocument* main = MainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(App()->GetFrame()->GetApplicationDocument(), main);
    EXPECT_EQ(main->GetVisibility(), c.visibility);
    ASSERT_NE(App()->GetLayout(), nullptr);
    EXPECT_EQ(main->GetViewer(), App()->GetLayout());
    EXPECT_EQ(App()->GetLayout()->GetParent(), main->GetViewerFrame());
    EXPECT_EQ(l_ZEMApplicationFrame::GetFrame()->GetMessageLog(), main->GetMessageLog());
    End();
  }
}

TEST_F(OrvixMainWindowTest, TheFramesMenusAreTheMenuBarsAndASecondCreationMakesNoOtherWindow) {
  Start({"-batch"});
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  ZEMApplicationDocument* main = MainWindow();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(main->GetMenuBar(), nullptr);
  EXPECT_EQ(letter->GetMainMenu(), main->GetMenuBar());
  std::vector<std::string> containers, menus;
  for (ZEMCmdAccess* child = l_ZEMApplicationFrame::GetFrameMenu()->GetChild(); child; child = child->GetNext())
    containers.push_back(child->GetName().ConvertToChar());
  for (int i = 1; i <= main->GetMenuBar()->GetChildCount(); ++i)
    menus.push_back(main->GetMenuBar()->GetChildFromChildNumber(i)->GetName().ConvertToChar());
  EXPECT_EQ(containers, (std::vector<std::string>{"START", "FILE", "EDIT", "VIEW", "INSERT", "TOOLS", "WINDOW", "HELP"}));
  EXPECT_EQ(menus, containers);

  letter->CreateMainWindow(App());
  EXPECT_EQ(MainWindow(), main);
  int documents = 0;
  for (int i = 1; i <= App()->GetChildCount(); ++i)
    documents += dynamic_cast<ZEMApplicationDocument*>(App()->GetChild(i)) != nullptr;
  EXPECT_EQ(documents, 1);
}

TEST_F(OrvixMainWindowTest, AFileDroppedOnTheMainWindowOpensInAWindowOfItsName) {
  ZEMScopedTempDir folder("zem-orvix-drop");
  const std::string file = folder.path() + "/dropped.model";
  ZEMWriteTestDocument(file);
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);  // auto save, the new document, the selection
  ASSERT_NE(MainWindow(), nullptr);
  HRESULT hr = E_FAIL;
  ZEMEventLoop::Get().RunAsAnalysis([&] { hr = ZEMDialogDriver::DropFile(MainWindow(), ZEMString(file)); });
  EXPECT_EQ(hr, S_OK);
  ZEMEventLoop::Get().RunUntilIdle(200);
  EXPECT_EQ(WindowTitles(), (std::vector<std::string>{"Product1", "dropped.model"}));
  EXPECT_TRUE(_exits.empty());
}

// The main window arranges its toolbars per context: the workbench's name
// while a workbench is current, "General" once no workshop is.
TEST_F(OrvixMainWindowTest, TheToolbarContextFollowsTheWorkbenchAndWorkshop) {
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);  // auto save, the new document, the selection
  ZEMApplicationDocument* main = MainWindow();
  ASSERT_NE(main, nullptr);
  const ZEMString workbench = ZEMFrmContext::GetContext()->GetWorkbenchName();
  ASSERT_FALSE(workbench.IsEmpty());
  EXPECT_EQ(main->GetToolBarContext(), workbench);
  ZEMEventLoop::Get().RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("FileClose")); });
  ZEMEventLoop::Get().RunUntilIdle(200);
  ASSERT_EQ(l_ZEMApplicationFrame::GetFrame()->GetCurrentWorkshop(), nullptr);
  EXPECT_EQ(main->GetToolBarContext(), "General");
}

}  // namespace

namespace {
void CollectMenus(ZEMDialog* root, std::vector<ZEMDlgContextualMenu*>& menus) {
  for (int i = 1; root && i <= root->GetChildCount(); ++i) {
    ZEMDialog* child = root->GetChildFromChildNumber(i);
    if (auto* menu = dynamic_cast<ZEMDlgContextualMenu*>(child)) menus.push_back(menu);
    CollectMenus(child, menus);
  }
}

std::size_t HeapInUse() { return mallinfo2().uordblks; }
}  // namespace

// Each contextual menu of the main window opened and closed many times
// leaves the widget tree and the heap as one opening left them.
TEST_F(OrvixMainWindowTest, AContextualMenuOpenedManyTimesKeepsMemoryFlat) {
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);  // auto save, the new document, the selection
  ZEMEventLoop::Get().RunUntilIdle(200);
  std::vector<ZEMDlgContextualMenu*> menus;
  CollectMenus(MainWindow(), menus);
  ASSERT_FALSE(menus.empty());
  for (ZEMDlgContextualMenu* menu : menus) {
    SCOPED_TRACE(menu->GetName().ConvertToChar());
    auto openAndClose = [menu](int times) {
      for (int i = 0; i < times; ++i) {
        ZEMEventLoop::Get().RunAsAnalysis([menu] { ZEMDialogDriver::OpenContextualMenu(menu); });
        ZEMEventLoop::Get().RunUntilIdle(50);
        ZEMEventLoop::Get().RunAsAnalysis([menu] { ZEMDialogDriver::CloseContextualMenu(menu); });
        ZEMEventLoop::Get().RunUntilIdle(50);
      }
    };
    openAndClose(20);
    const int children = menu->GetChildCount();
    const std::size_t before = HeapInUse();
    openAndClose(2000);
    EXPECT_EQ(menu->GetChildCount(), children);
    // Under the sanitizers the heap is theirs: only the plain build counts.
    if (before > 0) {
      EXPECT_LT(HeapInUse(), before + 200 * 1024) << "grew by " << (HeapInUse() - before);
    }
  }
}
