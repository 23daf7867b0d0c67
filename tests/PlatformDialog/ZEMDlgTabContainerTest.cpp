// Tab containers and their pages, the editor's whole text and a window
// brought forward, as the user reaches them through the driver.
#include "DialogTestKit.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"

namespace {

using TabContainerTest = DialogTest;

TEST_F(TabContainerTest, OnlyTheSelectedPageIsOnScreenAndTheUsersChoiceIsNotified) {
  // This local log hides the fixture's member of the same name. The recorder is given this one, so
  // the checks below must read it and not the member.
  Log log;
  auto* owner = Make<Recorder>(log, "owner");
  auto* box = Make<ZEMDlgDialog>(nullptr, "box");
  box->SetVisibility(ZEMDlgShow);
  box->SetFather(owner);
  auto* tabs = new ZEMDlgTabContainer(box, "tabs");
  EXPECT_EQ(tabs->GetSelectedPage(), nullptr);
  auto* first = new ZEMDlgTabPage(tabs, "first");
  // A child that is not a page gets no number. Pages count from 1, so with the label between them
  // "second" is still page 2, and 3 is past the end.
  new ZEMDlgLabel(tabs, "notAPage");
  auto* second = new ZEMDlgTabPage(tabs, "second");
  auto* button = new ZEMDlgPushButton(second, "button");
  ASSERT_EQ(tabs->GetPageCount(), 2);
  EXPECT_EQ(tabs->GetPage(2), second);
  EXPECT_EQ(tabs->GetPage(3), nullptr);
  // The first page made becomes the selected one by itself; a page made later does not take its
  // place.
  EXPECT_EQ(tabs->GetSelectedPage(), first) << "the first page made";
  EXPECT_FALSE(second->IsShownOnScreen());
  // The button was never hidden itself. It cannot be pressed because the page it lies on is not
  // the selected one.
  EXPECT_EQ(ZEMDialogDriver::Press(button), E_FAIL) << "on a page not shown";

  tabs->SetSelectedPage(second, 0);
  EXPECT_TRUE(log.empty()) << "no notification asked";
  EXPECT_EQ(first->GetVisibility(), ZEMDlgHide);
  auto* stranger = Make<ZEMDlgTabPage>(nullptr, "stranger");
  // The notifying flag is set, but a page that is not in this container leaves the selection
  // alone.
  tabs->SetSelectedPage(stranger, 1);
  EXPECT_EQ(tabs->GetSelectedPage(), second) << "a page of no container is ignored";

  struct Case {
    ZEMDialog* page;
    HRESULT answer;
    ZEMDlgTabPage* selected;
    Log log;
  };
  // The order of the rows matters. The first moves the selection from "second" to "first" and
  // sends the notification; the other three are refused and expect "first" to be still selected
  // with an empty log.
  for (const Case& c : {Case{first, S_OK, first, {"owner:ZEMDlgTabSelectNotification@tabs"}},
                        Case{button, E_INVALIDARG, first, {}}, Case{stranger, E_INVALIDARG, first, {}},
                        Case{nullptr, E_POINTER, first, {}}}) {
    SCOPED_TRACE(c.page ? c.page->GetName().str() : "null");
    log.clear();
    EXPECT_EQ(ZEMDialogDriver::SelectTabPage(c.page), c.answer);
    EXPECT_EQ(tabs->GetSelectedPage(), c.selected);
    EXPECT_EQ(log, c.log);
  }
  // "second" is a proper page of these tabs, so the refusal comes from the disabled container and
  // not from the argument.
  tabs->SetSensitivity(ZEMDlgDisable);
  EXPECT_EQ(ZEMDialogDriver::SelectTabPage(second), E_FAIL) << "the tabs cannot be reached";
}

TEST_F(TabContainerTest, TypedTextReplacesTheEditorsLines) {
  auto* box = Make<ZEMDlgDialog>(nullptr, "box");
  box->SetVisibility(ZEMDlgShow);
  auto* editor = new ZEMDlgEditor(box, "text");
  editor->SetLine(ZEMUnicodeString::FromUTF8("old"));
  struct Case {
    const char* text;
    int lines;
  };
  // Each text replaces the one before it. A newline always opens another line, even an empty last
  // one: "a\nb\n" gives "a", "b" and an empty line, so 3, and "\n" gives 2. An empty text has no
  // lines at all.
  for (const Case& c : {Case{"one", 1}, Case{"a\nb\n", 3}, Case{"", 0}, Case{"\n", 2}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZEMDialogDriver::TypeText(editor, ZEMUnicodeString::FromUTF8(c.text)), S_OK);
    EXPECT_EQ(editor->GetLineCount(), c.lines);
    EXPECT_EQ(editor->GetText().ToUTF8(), c.text);
  }
  // The box is no editor, so the type of the widget is refused; the hidden editor below is the
  // right type but out of the user's reach.
  EXPECT_EQ(ZEMDialogDriver::TypeText(box, ZEMUnicodeString()), E_INVALIDARG);
  editor->SetVisibility(ZEMDlgHide);
  EXPECT_EQ(ZEMDialogDriver::TypeText(editor, ZEMUnicodeString::FromUTF8("x")), E_FAIL);
}

TEST_F(TabContainerTest, AWindowBroughtForwardIsShownAndFrontUntilItGoes) {
  auto* box = Make<ZEMDlgDialog>(nullptr, "box");
  box->SetVisibility(ZEMDlgHide);
  // The window is hidden at this point, so bringing it forward has to show it as well.
  box->ToFront();
  EXPECT_EQ(box->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(ZEMDlgWindow::GetFrontWindow(), box);
  ZEMCommandDeletion(box);
  // The front window is kept as a plain pointer, so it must be cleared when the window goes or it
  // would point at a deleted object.
  EXPECT_EQ(ZEMDlgWindow::GetFrontWindow(), nullptr);
}

TEST_F(TabContainerTest, TheDragAvailabilityIsTheApplicationsOwn) {
  auto* application = Make<ZEMInteractiveApplication>();
  EXPECT_EQ(application->GetDragAvailability(), 0);
  // Any value other than 0 is kept as 1, so 5 reads back as 1.
  application->SetDragAvailability(5);
  EXPECT_EQ(application->GetDragAvailability(), 1);
  application->SetDragAvailability(0);
  EXPECT_EQ(application->GetDragAvailability(), 0);
}

}  // namespace
