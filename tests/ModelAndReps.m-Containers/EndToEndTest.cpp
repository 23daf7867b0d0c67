/*
 * Plays a short session on one window and compares the complete widget tree with an expected text
 * after each step. A menu bar, two toolbars and a list of toolbars are built, then a button is
 * pressed and a toolbar is hidden through its menu entry. MainWindow() holds the text common to
 * all steps and takes the parts that change, so a side effect anywhere else in the window also
 * fails the comparison.
 */
#include "ContainersTestSupport.h"

#include <string>

#include "ZEMCmdTlbRep.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMFrmSubMenu.h"

namespace {

using EndToEndTest = ContainersTest;

// The main window as the user sees it; only these three things change along
// the session.
std::string MainWindow(const char* extraListed, const char* openButton, const char* extraBar) {
  // The dump is compared character for character, so blanks count. A non-empty extraBar must bring
  // its own trailing blank, as in "hidden ", because "dock=top" follows it directly.
  return std::string(
             "ZEMDlgDocument \"Main\"\n"
             "  ZEMFrmBarMenu \"MenuBar\"\n"
             "    ZEMFrmSubMenu \"File\" title=\"File\"\n"
             "      ZEMDlgPushItem \"Open\" title=\"Open\"\n"
             "      ZEMDlgPushItem \"Save\" title=\"Save\"\n"
             "    ZEMFrmSubMenu \"View\"\n"
             "      ZEMDlgCheckItem \"Standard\" title=\"Standard\" checked\n"
             "      ZEMDlgCheckItem \"Extra\" title=\"Extra\" ") +
         extraListed +
         "\n"
         "      ZEMDlgSeparatorItem \"EndOfToolbars\"\n"
         "  ZEMFrmToolBar \"Standard\" title=\"Standard\" dock=top\n"
         "    ZEMFrameCtxMenu \"FrameContextualMenu\" hidden\n"
         "    ZEMDragCheckButton \"Open\" title=\"Open\" " +
         openButton +
         "\n"
         "  ZEMFrmToolBar \"Extra\" title=\"Extra\" " +
         extraBar +
         "dock=top\n"
         "    ZEMFrameCtxMenu \"FrameContextualMenu\" hidden\n"
         "    ZEMDragCheckButton \"Save\" title=\"Save\" unchecked\n";
}

// A frame-like session: a menu bar and two toolbars from one tree, a press
// on a button, a toolbar hidden from the toolbar list; the widget tree is
// compared as text at each step.
TEST_F(EndToEndTest, MenuBarAndToolbarsFollowTheUserStepByStep) {
  for (const char* id : {"Open", "Save", "ViewToolbars"}) Declare(id);
  ZEMCmdContainer* menus = Tree("Menus", {});
  auto* file = new ZEMCmdContainer(ZEMString("File"), ZEMCmdAccess::Declared);
  for (const char* id : {"Open", "Save"}) file->AddChild(new ZEMCmdStarter(ZEMString(id), ZEMCmdAccess::Declared));
  menus->AddChild(file);
  ZEMFrmBarMenu* bar = MenuBar(menus);
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  for (const char* name : {"Standard", "Extra"}) {
    auto* toolbar = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::Declared);
    // The comparison goes through std::string because two plain character pointers would be
    // compared by address. Standard gets Open and Extra gets Save.
    toolbar->AddChild(new ZEMCmdStarter(ZEMString(name == std::string("Standard") ? "Open" : "Save"), ZEMCmdAccess::Declared));
    frame->AddChild(toolbar);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    toolbar->FillViews(Window());
  }
  auto* view = new ZEMFrmSubMenu(bar, ZEMString("View"), 0x80040000);
  auto* starter = new ZEMCmdStarter(ZEMString("ViewToolbars"), ZEMCmdAccess::Declared);
  // The list of toolbars is represented by hand, from a starter, the View menu and the declared
  // header. Its entries in the expected text, Standard and Extra, are the toolbars added to the
  // frame above.
  auto* list = new ZEMCmdTlbRep(starter, view, ZEMCommandHeader::GetHeaderFromList(ZEMString("ViewToolbars"), 0));
  Turns();
  EXPECT_EQ(ZEMDialogDump(Window()), MainWindow("checked", "unchecked", ""));

  // The button is looked up below its own toolbar, since the File menu also has an entry called
  // Open. Only the button's state may change in the dump.
  ASSERT_EQ(ZEMDialogDriver::Press(ZEMDialogDriver::Find(WindowOf(dynamic_cast<ZEMCmdContainer*>(frame->GetChild(ZEMString("Standard")))), "Open")), S_OK);
  Turns();
  EXPECT_EQ(ZEMDialogDump(Window()), MainWindow("checked", "checked", ""))
      << "the started command shows pressed";

  // Choosing the entry has to change two places at once: its own check mark goes and the toolbar
  // Extra becomes hidden.
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(ZEMDialogDriver::Find(Window(), "MenuBar/View/Extra")), S_OK);
  Turns();
  EXPECT_EQ(ZEMDialogDump(Window()), MainWindow("unchecked", "checked", "hidden "))
      << "hidden from the list";

  // The representation was built on the starter, so it is deleted before the starter is released.
  // The toolbars were added to the application's frame, not to a tree of this test, and are taken
  // out by hand.
  ZEMCommandDeletion(list);
  starter->Release();
  frame->RemoveChild(ZEMString("Standard"));
  frame->RemoveChild(ZEMString("Extra"));
}

}  // namespace
