/*
 * Checks how the editing context announces changes of its window, editor, workshop and workbench,
 * and how the frame and the workshops follow them. A setter marks its change, carries it out and
 * sends the events when the outermost setter ends, so nested changes share one round. The fixture
 * puts the events of three senders into one log, which lets a test compare their order as well as
 * their number. Tests clear the log after their preparations, and check that no transaction or
 * change mark is left behind. The last test covers the list of open editors.
 */
#include "FrameTestSupport.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMBeforeWorkshopCreateRepsNotification.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMWorkbenchChanged.h"

// Every event of the context, the frame and the layout, in one sequence.
class EditingContextTest : public FrameTest {
protected:
  // The context sends its own event, the letter's dispatcher the access change, and the layout
  // manager the workbench and editor events. The base fixture is complete at this point, so all
  // three exist.
  EditingContextTest() {
    _log.Listen(Context(), ZEMFrmContext::FrmContextModified());
    _log.Listen(Letter()->GetDispatcher(), ZEMAfrAccessChangedNotification::ClassName());
    _log.Listen(LayoutManager(), ZEMWorkbenchChanged::ClassName());
    _log.Listen(LayoutManager(), ZEMFrmEditor::EDITOR_ACTIVATED());
    _log.Listen(LayoutManager(), ZEMFrmEditor::EDITOR_DEACTIVATED());
  }
  EventLog& Log() { return _log; }
  static constexpr const char* kModified = "ZEMFrmContextFrmContextModifiedEvt";
  static constexpr const char* kAccess = "ZEMAfrAccessChangedNotification";

private:
  // Destroyed before the FrameTest base.
  EventLog _log;
};

TEST_F(EditingContextTest, AWindowChangeOnlySaysTheContextChanged) {
  Context()->SetWindow(reinterpret_cast<ZEMFrmWindow*>(&Log()));  // only compared
  EXPECT_EQ(Log().events, (std::vector<std::string>{kModified}));
  // Both values are back at zero once the events are sent; a leftover bit would be announced with
  // some later change.
  EXPECT_EQ(Context()->GetTransaction(), 0);
  EXPECT_EQ(Context()->GetChangesMade(), 0);
}

TEST_F(EditingContextTest, EditorChangesAreAnnouncedOnceAndForTheRightEditor) {
  ZEMFrmEditor* editor = NewEditor();
  Context()->SetEditor(editor);
  EXPECT_EQ(Log().events, (std::vector<std::string>{kModified, ZEMFrmEditor::EDITOR_ACTIVATED()}));
  // The event arrives through the layout manager but names the editor as its sender. The cast
  // gives the address of the editor's subscriber part, which is what the log is compared with.
  EXPECT_EQ(Log().senders.back(), static_cast<ZEMEventSubscriber*>(editor));
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);

  Log().Clear();
  Context()->SetEditor(editor);
  EXPECT_TRUE(Log().events.empty()) << "the current editor again changes nothing";

  Context()->SetEditor(nullptr);
  EXPECT_EQ(Log().events, (std::vector<std::string>{kModified, ZEMFrmEditor::EDITOR_DEACTIVATED()}));
  // The sender is the editor that was left, since the new current one is null.
  EXPECT_EQ(Log().senders.back(), static_cast<ZEMEventSubscriber*>(editor));
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(EditingContextTest, AWorkshopSetByNameSendsOneRoundOfEvents) {
  Context()->SetWorkshopName(ZEMString("TstWs"));
  // The frame set the workshop from inside the name setter: both bits, one
  // SendEvents.
  EXPECT_EQ(Log().events, (std::vector<std::string>{kModified, kAccess}));
  ASSERT_NE(Context()->GetWorkshop(), nullptr);
  EXPECT_EQ(Context()->GetWorkshopName(), "TstWs");

  Log().Clear();
  Context()->SetWorkshopName(ZEMString("TstWs"));
  EXPECT_TRUE(Log().events.empty()) << "a name the frame does not switch to sends nothing";
  EXPECT_EQ(Context()->GetChangesMade(), 0);
}

TEST_F(EditingContextTest, AWorkbenchChangeIsAnnouncedOnTheFrameAndTheLayout) {
  Context()->SetWorkshopName(ZEMString("TstWs"));
  ZEMCmdWorkshop* workshop = Context()->GetWorkshop();
  ASSERT_NE(workshop, nullptr);
  auto* workbench = new ZEMCmdWorkbench(ZEMString("TstWb"), ZEMCmdAccess::Declared);
  // The workshop has to know the workbench before it can become current. The log is cleared
  // afterwards so that only the change itself is compared.
  workshop->SetWorkbench(workbench);
  Log().Clear();

  Context()->SetWorkbench(workbench);
  EXPECT_EQ(Log().events, (std::vector<std::string>{kModified, kAccess, ZEMWorkbenchChanged::ClassName()}));
  EXPECT_EQ(Context()->GetWorkbench(), workbench);
  EXPECT_EQ(Context()->GetWorkbenchName(), "TstWb");
  // One call on the context also updates the name the frame reports and the workshop's own current
  // workbench.
  EXPECT_EQ(Envelope()->GetCurrentWorkbench(), "TstWb");
  EXPECT_EQ(workshop->GetCurrentWorkbench(), workbench);
}

TEST_F(EditingContextTest, AWorkbenchOfAnotherWorkshopLeavesTheContextAlone) {
  auto* other = new ZEMCmdWorkshop(ZEMString("Other"), ZEMCmdAccess::Declared);
  auto* workbench = new ZEMCmdWorkbench(ZEMString("OtherWb"), ZEMCmdAccess::Declared);
  other->SetWorkbench(workbench);
  // The second argument names the workshop to change. It is not the context's current one, so only
  // its own current workbench moves.
  Context()->SetWorkbench(workbench, other);
  EXPECT_EQ(other->GetCurrentWorkbench(), workbench);
  EXPECT_EQ(Context()->GetWorkbench(), nullptr);
  EXPECT_EQ(Context()->GetWorkbenchName(), "");
  other->Release();
}

// Without a current workshop a workbench change does nothing, and leaves no
// mark that a later change would announce.
TEST_F(EditingContextTest, AWorkbenchChangeThatDidNothingLeavesNoMark) {
  auto* workbench = new ZEMCmdWorkbench(ZEMString("Loose"), ZEMCmdAccess::Declared);
  Context()->SetWorkbench(workbench);
  EXPECT_TRUE(Log().events.empty());
  EXPECT_EQ(Context()->GetChangesMade(), 0);
  // A window change sends whatever is marked, so a workbench mark left by the refused call would
  // show up here as additional events.
  Context()->SetWindow(nullptr);
  EXPECT_EQ(Log().events, (std::vector<std::string>{kModified})) << "no workbench change announced later";
  workbench->Release();
}

// A setter called again from inside its own change returns at once; the
// outer one announces the change once.
TEST_F(EditingContextTest, ReentryIsRefusedAndTheOutermostSetterSends) {
  int nested = 0;
  EventLog inner;
  // This notification is sent while the workshop change is still running, which gives the test a
  // place to call the setters from inside.
  inner.AddCallback(Letter()->GetDispatcher(), ZEMBeforeWorkshopCreateRepsNotification::ClassName(),
                    [&](const char*, void*, ZEMNotification*, void*, int) {
                      ++nested;
                      EXPECT_NE(Context()->GetTransaction() & ZEMFrmContext::WorkshopBit, 0);
                      Context()->SetWorkshop(nullptr, 0);  // refused: a workshop change is running
                      Context()->SetWindow(nullptr);       // accepted, announced with the outer change
                    });
  Context()->SetWorkshopName(ZEMString("TstWs"));
  EXPECT_EQ(nested, 1);
  EXPECT_NE(Context()->GetWorkshop(), nullptr) << "the nested reset was refused";
  // The nested window change only added its mark to the running change, so the context's event
  // went out once for both.
  EXPECT_EQ(Log().Count(kModified), 1);
  EXPECT_EQ(Log().events.front(), kModified) << "the context's own event first";
}

TEST_F(EditingContextTest, OpenEditorsAreListedWhileTheyLive) {
  // With no editor open the answer is null and not an empty list.
  EXPECT_EQ(ZEMFrmContext::GetActiveEditorList(), nullptr);
  ZEMFrmEditor* a = NewEditor();
  ZEMFrmEditor* b = NewEditor();
  Context()->AddEditor(a);
  Context()->AddEditor(b);
  // An editor added twice is listed once, and one RemoveEditor takes it out.
  Context()->AddEditor(a);
  ZEMListPtrZEMFrmEditor* list = ZEMFrmContext::GetActiveEditorList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Size(), 2);
  // The caller owns the list it gets and deletes it; a new one has to be fetched to see later
  // changes.
  delete list;
  Context()->RemoveEditor(a);
  list = ZEMFrmContext::GetActiveEditorList();
  ASSERT_EQ(list->Size(), 1);
  // The list is indexed from 1.
  EXPECT_EQ((*list)[1], b);
  delete list;
}
