// The message log window: its lines come from the dispatcher's "Log
// Changed", it keeps the last ones up to its limit, and the frame shows and
// hides it.
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgEditor.h"
#include "ZEMFrameMessageDispatcher.h"
#include "ZEMFrmMessageLog.h"

namespace {

ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

// Adds to the frame fixture a window that serves as parent for the logs. The window is held by a
// weak reference, so the destructor deletes it only if it is still alive.
class FrameMessageLogTest : public FrameTest {
protected:
  FrameMessageLogTest() : _window(new ZEMDlgDocument(nullptr, ZEMString("ORVIX"))) {}
  ~FrameMessageLogTest() override {
    if (_window.Get()) _window->Deletion();
  }

  // The log listens to the dispatcher that is current at this moment; it does not move to one made
  // later.
  ZEMFrmMessageLog* NewLog(int limit) {
    return new ZEMFrmMessageLog(_window.Get(), ZEMFrameMessageDispatcher::GetDispatcher(), limit);
  }
  // Reads the lines back from the editor, that is, what the user would see, rather than from the
  // log's own count.
  static std::vector<std::string> Lines(ZEMFrmMessageLog* log) {
    std::vector<std::string> lines;
    for (int i = 0; i < log->GetEditor()->GetLineCount(); ++i) lines.push_back(log->GetEditor()->GetLine(i).ToUTF8());
    return lines;
  }
  // Type 2 goes out as "Log Changed". The lines are numbered from 1, so their text tells which
  // ones were dropped.
  void SendLogLines(int count) {
    for (int i = 1; i <= count; ++i) Envelope()->SetMessage(2, U("line " + std::to_string(i)));
  }

  ZEMWeakRef<ZEMDlgDocument> _window;
};

TEST_F(FrameMessageLogTest, IsAHiddenBoxWithAReadOnlyEditorOnAllSides) {
  ZEMFrmMessageLog* log = NewLog(100);
  EXPECT_EQ(log->GetName(), ZEMString("MessageLog"));
  EXPECT_EQ(log->GetStyle(), 0x400UL);
  EXPECT_EQ(log->GetParent(), _window.Get());
  EXPECT_EQ(log->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(log->GetLineLimit(), 100);
  EXPECT_EQ(log->GetLineCount(), 0);
  ZEMDlgEditor* editor = log->GetEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetName(), ZEMString("Messages"));
  EXPECT_EQ(editor->GetStyle(), 0x4080000UL);
  EXPECT_EQ(log->GetAttachment(editor), ZEMDlgAttachAllSides);
  EXPECT_EQ(editor->GetVisibleTextWidth(), 30);
  EXPECT_EQ(editor->GetVisibleTextHeight(), 20);
}

TEST_F(FrameMessageLogTest, KeepsTheLastLinesUpToItsLimit) {
  const struct {
    int limit;
    int sent;
    int kept;
    int first;  // number of the first line kept
  } cases[] = {{100, 101, 100, 2}, {100, 5, 5, 1}, {3, 3, 3, 1}, {0, 4, 1, 4}, {-7, 2, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", " << c.sent << " lines");
    ZEMFrmMessageLog* log = NewLog(c.limit);
    SendLogLines(c.sent);
    EXPECT_EQ(log->GetLineLimit(), c.limit < 1 ? 1 : c.limit);
    EXPECT_EQ(log->GetLineCount(), c.kept);
    std::vector<std::string> expected;
    for (int n = c.first; n <= c.sent; ++n) expected.push_back("line " + std::to_string(n));
    EXPECT_EQ(Lines(log), expected);
    EXPECT_EQ(log->GetEditor()->GetFirstLine(), c.kept - 1) << "scrolled to the last line";
    // Ends this log before the next case, so that only one log collects the lines sent there.
    log->Deletion();
  }
}

TEST_F(FrameMessageLogTest, CollectsLogAndInformationButNotPrompts) {
  ZEMFrmMessageLog* log = NewLog(100);
  Envelope()->SetMessage(0, U("log window info"));
  // The same information sent twice in a row is dispatched once, so the log holds it once. The
  // prompt and the short prompt that follow leave no line at all.
  Envelope()->SetMessage(0, U("log window info"));
  Envelope()->SetMessage(1, U("prompt"));
  Envelope()->SetMessage(3, U("short"));
  Envelope()->SetMessage(4, U("log"));
  EXPECT_EQ(Lines(log), (std::vector<std::string>{"log window info", "log"})) << "hidden, it still collects";
  EXPECT_EQ(log->GetVisibility(), ZEMDlgHide);

  // Gone, it no longer listens: a log line then reaches nobody.
  log->Deletion();
  EXPECT_EQ(ZEMFrameMessageDispatcher::GetDispatcher()->GetCallbackCount(ZEMFrameMessageDispatcher::LogChanged()), 0);
  Envelope()->SetMessage(2, U("after"));
}

TEST_F(FrameMessageLogTest, ALogWithoutOrAfterItsDispatcherCollectsNothing) {
  ZEMFrmMessageLog* deaf = new ZEMFrmMessageLog(_window.Get(), nullptr, 10);
  ZEMFrmMessageLog* listening = NewLog(10);
  // A new dispatcher releases the one the log listens to.
  new ZEMFrameMessageDispatcher();
  Envelope()->SetMessage(2, U("to the new dispatcher"));
  EXPECT_EQ(deaf->GetLineCount(), 0);
  EXPECT_EQ(listening->GetLineCount(), 0);
  // The dispatcher this log listened to is already gone, so this deletion also covers ending a log
  // whose source died first.
  listening->Deletion();
  deaf->Deletion();
}

TEST_F(FrameMessageLogTest, TheFrameTogglesItsLogAndTheUsersOKAndCloseHideIt) {
  l_ZEMApplicationFrame* frame = Letter();
  frame->ToggleMessageLog();
  EXPECT_EQ(frame->IsMessageLogVisible(), 0) << "no log: nothing happens";

  ZEMFrmMessageLog* log = NewLog(100);
  frame->SetMessageLog(log);
  EXPECT_EQ(frame->GetMessageLog(), log);
  EXPECT_EQ(frame->IsMessageLogVisible(), 0);
  SendLogLines(5);
  // Scrolls away from the end, so that the 4 checked below, the last of five lines counted from 0,
  // can only come from the toggle.
  log->GetEditor()->SetFirstLine(0);
  frame->ToggleMessageLog();
  EXPECT_EQ(frame->IsMessageLogVisible(), 1);
  EXPECT_EQ(log->GetEditor()->GetFirstLine(), 4) << "shown scrolled to its last line";

  // OK and the window's close button merely hide the log; it stays the frame's log and can be
  // shown again.
  EXPECT_EQ(ZEMDialogDriver::PressOK(log), S_OK);
  EXPECT_EQ(frame->IsMessageLogVisible(), 0);
  frame->ToggleMessageLog();
  EXPECT_EQ(ZEMDialogDriver::CloseWindow(log), S_OK);
  EXPECT_EQ(frame->IsMessageLogVisible(), 0);

  // Deleting the log also clears the frame's pointer to it, so the toggle below finds no log and
  // does nothing, as at the start of the test.
  log->Deletion();
  EXPECT_EQ(frame->GetMessageLog(), nullptr);
  frame->ToggleMessageLog();
  EXPECT_EQ(frame->IsMessageLogVisible(), 0);
}

}  // namespace
