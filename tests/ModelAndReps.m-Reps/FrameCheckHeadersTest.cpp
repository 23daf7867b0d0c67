// The frame's check headers: the one that starts a header per state, the
// accessor other modules reach it through, the ground and the message log.
#include <string>

#include "RepsTestSupport.h"
#include "ZEMAfrCheckHeaderAccessor.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgEditor.h"
#include "ZEMFrameMessageDispatcher.h"
#include "ZEMFrmCheckHeader.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMFrmToolBar.h"
#include "ZEMFrmWindow.h"
#include "ZEMGroundHeader.h"
#include "ZEMMessageLogHeader.h"
#include "ZEMNavigation3DViewer.h"

namespace {

// Counts its starts; no command.
class CountingHeader : public ZEMCommandHeader {
public:
  explicit CountingHeader(const char* identifier) : ZEMCommandHeader(ZEMString(identifier), 1) {}
  ZEMCommand* StartCommand() override {
    // The count is the only trace of a start, as the null return leaves no command to look at.
    ++starts;
    return nullptr;
  }
  int starts = 0;
};

using FrameCheckHeadersTest = RepsTest;

TEST_F(FrameCheckHeadersTest, SetCheckStartsTheStatesHeaderOnlyWhenAskedTo) {
  // Neither counting header is handed to the check header. It knows them by identifier only, so
  // constructing them must be enough for a lookup to find them.
  auto* on = new CountingHeader("TstCompassOn");
  auto* off = new CountingHeader("TstCompassOff");
  auto* header = new ZEMFrmCheckHeader(ZEMString("TstCompass"));
  header->SetCheckCommand(ZEMString("TstCompassOn"));
  header->SetUncheckCommand(ZEMString("TstCompassOff"));
  EXPECT_EQ(header->GetResourceFile(0), ZEMString("ZEMFrmCheckHeader"));
  // The default resource file is the same for different indexes, here 0 and 3.
  EXPECT_EQ(header->GetResourceFile(3), ZEMString("ZEMFrmCheckHeader"));

  // With 0 as second argument only the state changes. The sum of both counters catches a start of
  // either header.
  header->SetCheck(1, 0);
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(on->starts + off->starts, 0);
  // Back to unchecked without a start, so that the next SetCheck(1, 1) is a real change of state.
  header->SetCheck(0, 0);

  header->SetCheck(1, 1);
  EXPECT_EQ(header->IsChecked(), 1);
  EXPECT_EQ(on->starts, 1);
  EXPECT_EQ(off->starts, 0);
  header->SetCheck(0, 1);
  EXPECT_EQ(header->IsChecked(), 0);
  EXPECT_EQ(off->starts, 1);

  // Copies keep the commands and the resource file.
  header->SetResourceFile(ZEMString("TstCompassRsc"));
  // Clone() returns the base type, so the cast below also proves that the copy is still a frame
  // check header.
  ZEMCommandHeader* copy = header->Clone();
  auto* frame = dynamic_cast<ZEMFrmCheckHeader*>(copy);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetCheckCommand(), ZEMString("TstCompassOn"));
  EXPECT_EQ(frame->GetResourceFile(0), ZEMString("TstCompassRsc"));
  copy->Release();

  // An unknown command changes the state and starts nothing.
  header->SetCheckCommand(ZEMString("TstNoSuchHeader"));
  // The header is unchecked here, so starting it turns it to checked and looks up the check
  // command, which is the one that doesn't exist.
  header->StartCommand();
  EXPECT_EQ(header->IsChecked(), 1);
  // The failed lookup must not have made a header under that name either.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstNoSuchHeader"), 0), nullptr);
}

TEST_F(FrameCheckHeadersTest, AnAccessorFindsOrMakesTheHeaderOnceAndLetsGoWhenItGoes) {
  // No header has this identifier yet, so the first accessor has to make it. The second one, on
  // the same identifier, must find that header and not make another.
  ZEMAfrCheckHeaderAccessor first(ZEMString("TstAccessed"));
  ASSERT_NE(first.GetHeader(), nullptr);
  EXPECT_STREQ(first.GetHeader()->IsA(), "ZEMFrmCheckHeader");
  ZEMAfrCheckHeaderAccessor second(ZEMString("TstAccessed"));
  EXPECT_EQ(second.GetHeader(), first.GetHeader());

  // Written through one accessor and read through the other: the state lives in the header, not in
  // the accessors.
  first.SetCheckCommand(ZEMString("TstOn"));
  EXPECT_EQ(second.GetCheckCommand(), ZEMString("TstOn"));
  first.SetCheck(1, 0);
  EXPECT_EQ(second.IsChecked(), 1);
  EXPECT_EQ(second.GetResourceFile(), ZEMString("ZEMFrmCheckHeader"));

  // Values, not a string shared by all accessors.
  ZEMAfrCheckHeaderAccessor plain(ZEMString("TstPlain"));
  ZEMString kept = second.GetCheckCommand();
  EXPECT_EQ(plain.GetUncheckCommand(), ZEMString(""));
  EXPECT_EQ(kept, ZEMString("TstOn"));

  ZEMAfrCheckHeaderAccessor copy(second);
  EXPECT_EQ(copy.GetHeader(), second.GetHeader());
  // The header leaves with its list: the accessors hold nothing then.
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  // The list stops being the current one before it is deleted, and the global is nulled right
  // after, so neither is left pointing to freed memory.
  delete ZEMFrmHeaderList;
  ZEMFrmHeaderList = nullptr;
  EXPECT_EQ(first.GetHeader(), nullptr);
  EXPECT_EQ(copy.IsChecked(), 0);
  // Without a header a setter does nothing and the getters fall back to 0 or an empty string.
  copy.SetCheck(1, 1);
  EXPECT_EQ(copy.GetCheckCommand(), ZEMString(""));
  EXPECT_EQ(copy.GetResourceFile(), ZEMString(""));
}

TEST_F(FrameCheckHeadersTest, AnAccessorOnAnotherKindOfHeaderHoldsNothing) {
  Declare("TstNotCheck");
  // The lookup by identifier succeeds here, but the header found is a plain ZEMCommandHeader, so
  // the accessor must refuse it and stay empty.
  ZEMAfrCheckHeaderAccessor accessor(ZEMString("TstNotCheck"));
  EXPECT_EQ(accessor.GetHeader(), nullptr);
  accessor.SetCheck(1, 0);
  accessor.SetCheckCommand(ZEMString("x"));
  EXPECT_EQ(accessor.IsChecked(), 0);
  EXPECT_EQ(accessor.GetCheckCommand(), ZEMString(""));
  // The accessor has not replaced the existing header with a check header of its own.
  EXPECT_STREQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstNotCheck"), 0)->IsA(), "ZEMCommandHeader");
}

TEST_F(FrameCheckHeadersTest, AGroundHeadersCopyTakesTheGroundOfTheCurrentViewer) {
  auto* header = new ZEMGroundHeader(ZEMString("TstGround"));
  // The original is checked, so a mere copy of the state would give 1 in each case below.
  header->SetCheck(1, 0);
  ZEMFrmLayout layout;
  ZEMFrmWindow window;
  ZEMNavigation3DViewer viewer;
  ZEMViewer pilot;
  // The copy gets no viewer as argument. It has to find it from the current window, which is why
  // the layout, the window and the viewer are linked before any Clone().
  layout.SetCurrentWindow(&window);
  window.SetViewer(&viewer);

  struct Case {
    const char* name;
    int uiClass;
    bool ground;
    int expected;
  };
  // Class 2 copies the state, giving 1. Class 3 without a pilot gives 0 although the original is
  // checked, and this is the case that tells reading the ground from copying the state. Class 4
  // with a pilot gives 1 again.
  for (const Case& c : {Case{"not immersive: the state is copied", 2, false, 1},
                        Case{"immersive without ground", 3, false, 0}, Case{"immersive on a ground", 4, true, 1}}) {
    SCOPED_TRACE(c.name);
    Application()->SetUIClass(c.uiClass);
    // A ground exists for the viewer when it has a ground pilot, so null stands for no ground.
    viewer.SetK3GroundPilot(c.ground ? &pilot : nullptr);
    ZEMCommandHeader* copy = header->Clone();
    EXPECT_EQ(dynamic_cast<ZEMCheckHeader*>(copy)->IsChecked(), c.expected);
    copy->Release();
  }
  // The UI class is kept by the application and not by the local objects, so it has to be set back
  // by hand.
  Application()->SetUIClass(0);
}

// The frame's message log over the main window, given to the frame as the
// main window does.
class MessageLogHeaderTest : public RepsTest {
protected:
  MessageLogHeaderTest()
      : log(new ZEMFrmMessageLog(Window(), ZEMFrameMessageDispatcher::GetDispatcher(), 100)) {
    l_ZEMApplicationFrame::GetFrame()->SetMessageLog(log);
  }
  // Asked of the frame and not of the log, so it can still be called once the log is deleted.
  static int Visible() { return l_ZEMApplicationFrame::GetFrame()->IsMessageLogVisible(); }

  ZEMFrmMessageLog* log;
};

TEST_F(MessageLogHeaderTest, TheHeaderTogglesTheLogAndTheLogSetsItsState) {
  // The log starts hidden. Showing it before the header is made means that the 1 expected next
  // comes from the log and not from a default.
  log->Toggle();
  auto* header = new ZEMMessageLogHeader(ZEMString("MessageLog"));
  EXPECT_EQ(header->IsChecked(), 1) << "made with the log's visibility";
  EXPECT_EQ(header->GetResourceFile(0), ZEMString("ZEMMessageLogHeader"));
  EXPECT_EQ(header->GetResourceFile(1), ZEMString("CheckHeader"));
  // The header switches the log directly and returns no command.
  EXPECT_EQ(header->StartCommand(), nullptr);
  EXPECT_EQ(Visible(), 0);
  EXPECT_EQ(header->IsChecked(), 0);
  header->StartCommand();
  EXPECT_EQ(Visible(), 1);
  EXPECT_EQ(header->IsChecked(), 1);
  // The log is toggled without the header, which was at 1, so the 0 below can only come from the
  // log updating it.
  log->Toggle();
  EXPECT_EQ(header->IsChecked(), 0);

  // Without a log the header starts nothing and keeps its state.
  log->Deletion();
  // The state was 0 before the log went. A start that flipped it blindly would leave 1.
  header->StartCommand();
  EXPECT_EQ(Visible(), 0);
  EXPECT_EQ(header->IsChecked(), 0);
}

TEST_F(MessageLogHeaderTest, TheUserShowsTheLogWithItsButtonAndHidesItByClosingIt) {
  // The pointer isn't kept, since the starter reaches the header through its identifier.
  new ZEMMessageLogHeader(ZEMString("MessageLog"));
  ZEMCmdContainer* tree = Tree("Tools", {"MessageLog"});
  auto* toolbar = new ZEMFrmToolBar(Window(), ZEMString("Tools"));
  StarterOf(tree, "MessageLog")->CreateToolbarRep(toolbar);
  auto* button = dynamic_cast<ZEMDlgCheckButton*>(StarterOf(tree, "MessageLog")->GetRep()->GetDialog());
  ASSERT_NE(button, nullptr);
  for (int i = 1; i <= 5; ++i) ZEMApplicationFrame::GetFrame()->SetMessage(2, ZEMUnicodeString::FromUTF8(std::to_string(i)));
  log->GetEditor()->SetFirstLine(0);

  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  Turns();
  EXPECT_EQ(Visible(), 1);
  EXPECT_EQ(log->GetEditor()->GetFirstLine(), 4) << "shown at its last line";
  EXPECT_EQ(button->GetState(), ZEMDlgChecked);
  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  Turns();
  EXPECT_EQ(Visible(), 0);
  EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);

  // Closed or confirmed by the user, the log hides and the button follows.
  for (HRESULT (*act)(ZEMDialog*) : {&ZEMDialogDriver::CloseWindow, &ZEMDialogDriver::PressOK}) {
    // Each round begins with the log hidden, so this press shows it, and the assertion on the
    // button confirms that before the log is closed.
    ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
    Turns();
    ASSERT_EQ(button->GetState(), ZEMDlgChecked);
    // The action is on the log's window and not on the button, so the button can only follow
    // through the header's state.
    ASSERT_EQ(act(log), S_OK);
    Turns();
    EXPECT_EQ(Visible(), 0);
    EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);
  }
}

}  // namespace
