/*
 * Tests how stopping a command header ends its command: at once when the command runs, a turn or
 * two later when it is not activated yet, and without effect when there is nothing to stop. The
 * tests declare headers, press or start them, stop them, and then give the event loop turns; where
 * the moment matters, an EventRecorder counts the Cancel events. Where a header is declared per
 * case, the case ends its commands, unsubscribes and releases it, so that the same name can be
 * declared again.
 */
#include <string>
#include <vector>

#include "HeadersStartSupport.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"

namespace {

using Strings = std::vector<std::string>;

class HeadersStopTest : public HeadersStartTest {
protected:
  // Turns run until the header reports the cancellation (at most 5).
  static int TurnsUntilCancelled(EventRecorder& events) {
    for (int turns = 1; turns <= 5; ++turns) {
      Turn();
      if (events.Count(ZEMCommandHeader::Cancel())) return turns;
    }
    // No case expects -1, so a cancellation that does not come fails the comparison instead of
    // hanging the test.
    return -1;
  }
};

TEST_F(HeadersStopTest, ARunningCommandIsCancelledAtOnce) {
  struct Case {
    const char* what;
    const char* className;
    bool activate;  // let it be activated first
  };
  for (const Case& c : {Case{"active", "ZEMHdrTstCommand", true},
                        Case{"suspended", "ZEMHdrTstCommand", true},
                        Case{"start mode 3, not activated yet", "ZEMHdrTstBackgroundCommand", false}}) {
    ZEMCommandHeader* header = Declare("Stopped", c.className);
    ZEMCommandHeader* other = Declare("Other", "ZEMHdrTstCommand");
    EventRecorder events;
    events.Listen(header, ZEMCommandHeader::Cancel());
    ZEMWeakRef<ZEMCommand> command(Press(header));
    if (c.activate) Turn();
    if (std::string(c.what) == "suspended") {
      // Pressing a second header and giving it a turn suspends the first command, which its header
      // reports as state 2.
      Press(other);
      Turn();
      ASSERT_EQ(header->GetCmdState(), 2);
    }
    Stop(header);
    // Counted before any turn: the event and state 0 must come from the stop itself, while the
    // command object may live until the turn ends.
    EXPECT_EQ(events.Count(ZEMCommandHeader::Cancel()), 1) << c.what;
    EXPECT_EQ(header->GetCmdState(), 0) << c.what;
    Turn();
    EXPECT_EQ(command.Get(), nullptr) << c.what << ": gone at the end of the turn";
    EndAllCommands();
    for (ZEMCommandHeader* h : {header, other}) {
      // Unsubscribing needs a valid pointer, so it comes before the release.
      Global()->Unsubscribe(h);
      h->Release();
    }
  }
}

TEST_F(HeadersStopTest, ACommandNotActivatedYetIsCancelledOneOrTwoCyclesLater) {
  struct Case {
    const char* what;
    const char* className;
    int turns;
  };
  for (const Case& c : {
           // Its activation arrives first in the next turn: the stopper then
           // sees it active.
           Case{"activation under way", "ZEMHdrTstCommand", 1},
           // Still nothing at the first cycle: a second stopper waits one more.
           Case{"no activation coming", "ZEMHdrTstLazyCommand", 2},
       }) {
    ZEMCommandHeader* header = Declare("Early", c.className);
    EventRecorder events;
    events.Listen(header, ZEMCommandHeader::Cancel());
    // Both calls run in one callback with no turn between them, so the stop meets a command that
    // is not activated yet.
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      Track(header->StartCommand());
      header->StopCommand();
    });
    EXPECT_EQ(events.Count(ZEMCommandHeader::Cancel()), 0) << c.what;
    EXPECT_EQ(TurnsUntilCancelled(events), c.turns) << c.what;
    EXPECT_EQ(header->GetRunningCommands()->Size(), 0) << c.what;
    EndAllCommands();
    Global()->Unsubscribe(header);
    header->Release();
  }
}

TEST_F(HeadersStopTest, AStopperNeverTouchesACommandThatWentMeanwhile) {
  struct Case {
    const char* what;
    bool deleteCommand;
    bool deleteHeader;
  };
  for (const Case& c : {Case{"command deleted", true, false}, Case{"header deleted", false, true},
                        Case{"both deleted", true, true}}) {
    ZEMCommandHeader* header = Declare("Vanishing", "ZEMHdrTstLazyCommand");
    ZEMWeakRef<ZEMCommand> command(Press(header));
    Stop(header);
    // The stop above has not been given a turn yet, so the deletions happen while the stopper is
    // still waiting.
    if (c.deleteCommand) ZEMCommandDeletion(command.Get());
    if (c.deleteHeader) {
      Global()->Unsubscribe(header);
      header->Release();
    }
    // One turn more than the two a lazy command needs in the test above, so the stopper has had
    // time to act.
    for (int i = 0; i < 3; ++i) Turn();
    // A header gone leaves the stopper without header: it cancels anyway.
    EXPECT_EQ(command.Get(), nullptr) << c.what;
    EndAllCommands();
    if (!c.deleteHeader) {
      Global()->Unsubscribe(header);
      header->Release();
    }
  }
}

TEST_F(HeadersStopTest, StoppingWithoutCommandOnlyForgetsTheEditorsRepeatedCommand) {
  auto* editor = new ZEMFrmEditor();
  ZEMFrmContext::GetContext()->SetEditor(editor);
  ZEMCommandHeader* header = Declare("Idle", "ZEMHdrTstCommand");
  // "Idle" is the header's own identifier, so the editor must forget it; "Else" belongs to no
  // stopped header and must stay.
  for (const char* repeated : {"Idle", "Else"}) {
    editor->SetRepeatedCommand(ZEMString(repeated));
    Stop(header);
    const bool kept = std::string(repeated) != "Idle";
    EXPECT_EQ(editor->GetRepeatedCommand() != nullptr, kept) << repeated;
  }
  EXPECT_EQ(ZEMEventLoop::Get().GetQueuedNotificationCount(), 0) << "no stopper made";
  // The context lets go of the editor before it is deleted, so that it is not left with a dangling
  // pointer.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
}

TEST_F(HeadersStopTest, StoppingByIdentifierIgnoresWhatItCannotFind) {
  ZEMCommandHeader* header = Declare("ById", "ZEMHdrTstCommand");
  EventRecorder events;
  events.Listen(header, ZEMCommandHeader::Cancel());
  Press(header);
  Turn();
  for (const char* identifier : {"", "Unknown"}) ZEMCommandHeader::StopCommand(ZEMString(identifier));
  EXPECT_EQ(events.Count(ZEMCommandHeader::Cancel()), 0);
  // The same call with a known identifier cancels, which shows that the zero above comes from the
  // identifiers and not from a command that could not be stopped.
  ZEMCommandHeader::StopCommand(ZEMString("ById"));
  EXPECT_EQ(events.Count(ZEMCommandHeader::Cancel()), 1);
}

}  // namespace
