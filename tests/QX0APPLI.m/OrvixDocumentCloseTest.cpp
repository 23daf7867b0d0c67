// Closing a document leaves the one that becomes current whole: its header
// list, workshop, workbench and toolbars are the current ones again, the
// editor change is announced once, the crash record names it, and its
// commands start.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCallbackManager.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandSelector.h"
#include "ZEMDialogDriver.h"
#include "ZEMDocument.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"

namespace {

// The documents open: one editor each.
int ZEMFileMenuDocumentCount() {
  // The list is deleted here once its size is read, so each call has to fetch a new one; a null
  // list counts as no document.
  ZEMListPtrZEMFrmEditor* editors = ZEMFrmContext::GetActiveEditorList();
  const int count = editors ? editors->Size() : 0;
  delete editors;
  return count;
}

using OrvixDocumentCloseTest = OrvixTest;


// Box and DeleteWin take the current window and end the document only with its last one; FileClose
// ends the document with all its windows at once.
enum class Close { Box, FileClose, DeleteWin };

// Counts the editor activations announced on the layout.
class Announcements {
public:
  // The callback captures this, so the object has to stay where it was built until the destructor
  // has taken the callback off the layout again.
  Announcements() {
    _id = _subscriber->AddCallback(ZEMFrmLayout::GetCurrentLayout()->GetCallbackManager(),
                                   ZEMFrmEditor::EDITOR_ACTIVATED(),
                                   [this](const char*, void* sender, ZEMNotification*, void*, int) {
                                     // A void pointer cannot be cast dynamically, so the sender
                                     // goes through ZEMEventSubscriber first. A sender that is no
                                     // editor is recorded as null and still counts as an
                                     // announcement.
                                     activated.push_back(
                                         dynamic_cast<ZEMFrmEditor*>(static_cast<ZEMEventSubscriber*>(sender)));
                                   });
  }
  ~Announcements() {
    // The layout is looked up again rather than remembered: if it is gone by now, there is no
    // callback manager left to remove the callback from.
    if (ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout())
      _subscriber->RemoveCallback(layout->GetCallbackManager(), _id);
  }
  std::vector<ZEMFrmEditor*> activated;

private:
  ZEMHandle<ZEMEventSubscriber> _subscriber = ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber());
  int _id = 0;
};

// The box is pressed through the dialog driver, inside the event loop, and needs its own run until
// idle before the caller looks at the result; the other two ways are commands started through
// Exec.
void CloseCurrent(Close how) {
  switch (how) {
    case Close::Box:
      ZEMEventLoop::Get().RunAsAnalysis(
          [] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(ZEMFrmLayout::GetCurrentLayout()->GetCurrentWindow()), S_OK); });
      ZEMEventLoop::Get().RunUntilIdle(200);
      break;
    case Close::FileClose: OrvixTest::Exec("FileClose"); break;
    case Close::DeleteWin: OrvixTest::Exec("DeleteWin"); break;
  }
}

// What a user relies on in the editor that is current now.
void ExpectWhole(const std::string& label) {
  SCOPED_TRACE(label);
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  // A failed ASSERT returns from this helper only; the calling test goes on to its next step.
  ASSERT_NE(editor, nullptr);
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  ZEMCmdWorkshop* workshop = letter->GetCurrentWorkshop();
  ASSERT_NE(workshop, nullptr);
  EXPECT_EQ(workshop->GetName(), "Product");
  EXPECT_NE(workshop->GetCurrentWorkbench(), nullptr);
  EXPECT_NE(editor->GetHeaderList(ZEMString("Product")), nullptr);
  // The pointers are compared, not the names: another editor's list, also called "Product", would
  // not pass.
  EXPECT_EQ(ZEMCommandHeaderList::GetCurrentList(), editor->GetHeaderList(ZEMString("Product")));
  // The default selector is compared only for an editor whose selector mode is not 0.
  if (editor->GetCommandSelector()->GetSelectorMode() != 0) {
    EXPECT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance(), editor->GetCommandSelector());
  }
  EXPECT_EQ(ZEMFrmAbendInfo::GetDocument(), editor->GetDocument()->StorageName());
  for (const char* identifier : {"FileClose", "NewWindow", "ProductUndo", "ProductInsertComponent"}) {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(identifier), 0);
    ASSERT_NE(header, nullptr) << identifier;
    EXPECT_TRUE(header->IsAvailable()) << identifier;
  }
}

struct CloseCase {
  const char* label;
  int documents;
  // Counts the first window too: 2 runs NewWindow once, 1 runs it not at all.
  int windowsOfLast;            // windows of the last document opened
  std::vector<int> closeOrder;  // which document's window is made current, then closed
  Close how;
};

// GoogleTest calls this to print a parameter; without it a failing case would be shown as raw
// bytes.
[[maybe_unused]] void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.label; }

class OrvixCloseOrderTest : public OrvixTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(OrvixCloseOrderTest, TheDocumentThatBecomesCurrentIsWhole) {
  const CloseCase& c = GetParam();
  Start({"-e", "FileNew"});  // the start document and one more
  ZEMEventLoop::Get().RunIdleCycles(4);
  ZEMEventLoop::Get().RunUntilIdle(200);
  while (ZEMFileMenuDocumentCount() < c.documents) Exec("FileNew");
  while (ZEMFileMenuDocumentCount() > c.documents) CloseCurrent(Close::FileClose);
  // The last document opened is current at this point, so the added windows are its own.
  for (int w = 1; w < c.windowsOfLast; ++w) Exec("NewWindow");
  ASSERT_EQ(ZEMFileMenuDocumentCount(), c.documents);
  // The editors in opening order: each document's first window.
  std::vector<ZEMFrmEditor*> editors;
  // A document with two windows appears twice in the window list. Keeping an editor only when it
  // is first met makes two editors out of the three windows of a 2, 2 case.
  for (ZEMFrmWindow* window : ZEMFrmLayout::GetCurrentLayout()->GetWindowList(0, 0))
    if (std::find(editors.begin(), editors.end(), window->GetEditor()) == editors.end())
      editors.push_back(window->GetEditor());
  ASSERT_EQ(static_cast<int>(editors.size()), c.documents);
  ExpectWhole("before any close");
  for (int which : c.closeOrder) {
    ZEMFrmEditor* target = editors[static_cast<std::size_t>(which - 1)];
    ZEMEventLoop::Get().RunAsAnalysis([&] { target->ActivateByWindow(); });
    ZEMEventLoop::Get().RunUntilIdle(200);
    // CloseCurrent acts on whatever is current, so the case means nothing unless the target really
    // is.
    ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), target);
    // Worked out before the close, as the editor may not outlive it. With two windows, DeleteWin
    // gives true and FileClose gives false.
    const bool lastWindowOnly = c.how != Close::FileClose && target->GetWindowCount() > 1;
    // Subscribed only after the target was activated, so that activation is not counted with those
    // the close causes.
    Announcements announced;
    CloseCurrent(c.how);
    if (lastWindowOnly) {
      // The document keeps a window, so its editor stays current and no activation may be
      // announced.
      EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), target);
      EXPECT_TRUE(announced.activated.empty());
    } else {
      editors.erase(std::find(editors.begin(), editors.end(), target));
      if (editors.empty()) {
        EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), nullptr);
        continue;
      }
      // Two announcements are as wrong as none; stopping here also keeps the next line from
      // reading an empty list.
      ASSERT_EQ(announced.activated.size(), 1u);
      EXPECT_EQ(announced.activated[0], ZEMFrmEditor::GetCurrentEditor());
    }
    ExpectWhole(std::string("after closing document ") + std::to_string(which));
    // Its commands start: another window, then a close of it all.
    const int windows = ZEMFrmEditor::GetCurrentEditor()->GetWindowCount();
    Exec("NewWindow");
    EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor()->GetWindowCount(), windows + 1);
    ExpectWhole("after a new window");
  }
  // The NewWindow in the loop left the current document at least two windows, yet one FileClose
  // must lower the count by exactly one.
  const int before = ZEMFileMenuDocumentCount();
  if (before > 0) {
    Exec("FileClose");
    EXPECT_EQ(ZEMFileMenuDocumentCount(), before - 1);
  }
}

// The labels hold spaces and commas, which test names may not, so the tests are named Case0, Case1
// and so on, while PrintTo shows the label.
INSTANTIATE_TEST_SUITE_P(
    Orders, OrvixCloseOrderTest,
    ::testing::Values(CloseCase{"two documents, the last closed by its box", 2, 1, {2}, Close::Box},
                      CloseCase{"two documents, the last closed by FileClose", 2, 1, {2}, Close::FileClose},
                      CloseCase{"two documents, the last closed by DeleteWin", 2, 1, {2}, Close::DeleteWin},
                      CloseCase{"two documents, the first closed", 2, 1, {1}, Close::FileClose},
                      CloseCase{"three documents, the middle then the last", 3, 1, {2, 3}, Close::FileClose},
                      CloseCase{"three documents, the last then the first", 3, 1, {3, 1}, Close::Box},
                      CloseCase{"three documents by DeleteWin, first then middle", 3, 1, {1, 2}, Close::DeleteWin},
                      CloseCase{"a document of two windows closed after another", 2, 2, {2}, Close::FileClose},
                      CloseCase{"one window of a two-window document goes", 2, 2, {2}, Close::DeleteWin},
                      CloseCase{"one document of two windows alone", 1, 2, {1}, Close::Box}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return "Case" + std::to_string(info.index); });

// Each document opened after a close puts one workbench button on the
// workbench toolbar, not one more each time.
TEST_F(OrvixDocumentCloseTest, OpeningAfterACloseAddsNoToolbarButton) {
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);  // auto save, the new document, the selection
  ZEMEventLoop::Get().RunUntilIdle(200);
  // The toolbar of the workbench button ("Workbench" on screen).
  auto buttons = [] {
    // Child numbers start at 1 and run up to the count itself.
    ZEMDialog* main = l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument();
    for (int i = 1; i <= main->GetChildCount(); ++i)
      if (ZEMDialog* child = main->GetChildFromChildNumber(i);
          child && child->IsAKindOf("ZEMDlgToolBar") &&
          (child->GetName() == "WebBrowser" || child->GetTitle().ToUTF8() == "Workbench"))
        return child->GetChildCount();
    // A toolbar that is not found gives -1, so the check for more than 0 below catches a missing
    // toolbar as well as an empty one.
    return -1;
  };
  const int first = buttons();
  ASSERT_GT(first, 0);
  // Each round leaves one document more than it found, so the comparisons are made with two, three
  // and four documents open, against the count taken with one.
  for (int round = 0; round < 3; ++round) {
    Exec("FileNew");
    Exec("FileClose");
    Exec("FileNew");
    EXPECT_EQ(buttons(), first) << "round " << round;
  }
}

}  // namespace
