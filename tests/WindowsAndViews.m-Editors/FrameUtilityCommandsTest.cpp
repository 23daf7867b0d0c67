// The frame's one-shot commands, started through their headers as the
// frame's built-in headers start them: each does its work at creation and
// ends through the event loop (never deleted by whoever started it).
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCSO.h"
#include "ZEMCSOChangeNotification.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMFrmUndefCmd.h"
#include "ZEMFrmWindow.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMPathElement.h"
#include "ZEMRecordInfoCmd.h"
#include "ZEMUIActivateTestSupport.h"
#include "l_ZEMApplicationFrame.h"

namespace {

using FrameUtilityCommandsTest = EditorTest;

// The header finds its class by module and class name, so a command of the frame is made without
// linking its constructor here. The null fourth value is the argument; a test whose command needs
// one sets it afterwards with SetArgument.
ZEMCommandHeader* FrameHeader(const char* identifier, const char* className) {
  return new ZEMCommandHeader(ZEMString(identifier), ZEMString("ZEMApplicationFrame"), ZEMString(className), nullptr,
                              1);
}

// Starts header and answers whether its command was made and is gone once
// the loop is idle.
bool StartsAndEnds(ZEMCommandHeader* header) {
  // A null command means the header could not make it, which counts as failure here. The weak
  // reference is taken before the loop turns, because the command may delete itself there and the
  // raw pointer must not be read afterwards.
  ZEMCommand* command = header->StartCommand();
  if (!command) return false;
  ZEMWeakRef<ZEMCommand> ref(command);
  ZEMEventLoop::Get().RunUntilIdle(50);
  return !ref.Get();
}

class TstWindow : public ZEMFrmWindow {
public:
  using ZEMFrmWindow::ZEMFrmWindow;
  // Records the name in place of running it, so a test can check which view commands reached the
  // window and in what order.
  void ExecuteCommand(const ZEMString& name) override { executed.push_back(name.str()); }
  std::vector<std::string> executed;
};

TEST_F(FrameUtilityCommandsTest, AOneShotStartedForAWorkshopNameEndsThroughTheLoopOnly) {
  // A workshop name without factory starts the header of that name; the
  // command it makes ends itself and is never deleted by the frame.
  Declare("Oneshot", "ZEMEdtTstOneShot");
  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  Envelope()->SetCurrentWorkshop(ZEMString("Oneshot"));
  // The count is read before the loop turns, which shows that SetCurrentWorkshop made the command
  // during the call itself. Idle then gives the command the turns it needs to end.
  EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstOneShot"), 1);
  EXPECT_TRUE(Idle());
}

TEST_F(FrameUtilityCommandsTest, TheUndefinedCommandRunsItsViewCommandOnTheCurrentWindow) {
  ZEMCommandHeader* lighting = FrameHeader("Lighting", "ZEMFrmUndefCmd");
  lighting->SetArgument(ZEMString("Lighting"));
  EXPECT_TRUE(StartsAndEnds(lighting)) << "no window: nothing to do, and it still ends";

  ZEMFrmEditor* editor = NewEditor();
  auto* window = new TstWindow(ZEMString("a.model"), editor);
  Layout()->SetCurrentWindow(window);
  ASSERT_EQ(Layout()->GetCurrentWindow(), window);
  // The same header is started a second time and still carries the argument set above. The first
  // start found no window, so "Lighting" is expected once in the list, not twice.
  EXPECT_TRUE(StartsAndEnds(lighting));
  // Here the command is built directly from a string instead of through a header. The string is a
  // local that outlives the Idle below, so it is still valid if the command reads it during a loop
  // turn.
  const ZEMString given("Magnifier");
  (new ZEMFrmUndefCmd(const_cast<ZEMString*>(&given)))->GetName();
  Idle();
  EXPECT_EQ(window->executed, (std::vector<std::string>{"Lighting", "Magnifier"}));
}

TEST_F(FrameUtilityCommandsTest, TheLastCommandStartsTheLastHeaderWhenItIsAvailable) {
  ZEMCommandHeader* last = FrameHeader("LastCommand", "ZEMLastCommand");
  ZEMCommandHeader* again = Declare("Again", "ZEMEdtTstOneShot");
  ZEMCommandHeader* locked = Declare("Locked", "ZEMEdtTstOneShot");
  locked->BecomeUnavailable();
  // "Again" names an available header and starts one command. "Locked" exists but was made
  // unavailable, "Unknown" has no header in this test, and "LastCommand" names the very header
  // being started, so a start there would repeat itself; these expect no one-shot.
  struct Case {
    const char* lastName;
    int started;
  } cases[] = {{"Again", 1}, {"Locked", 0}, {"Unknown", 0}, {"LastCommand", 0}, {"", 0}};
  for (const Case& c : cases) {
    // The creation counter lives in the test module and the two Last fields are static, so every
    // round sets all three again; otherwise the start made for "Again" would still be counted for
    // "Locked".
    ZEMEdtTestReset();
    ZEMCommandHeader::LastCommandName = ZEMString(c.lastName);
    ZEMCommandHeader::LastCommandArgument = ZEMString("arg");
    EXPECT_TRUE(StartsAndEnds(last)) << c.lastName;
    EXPECT_EQ(ZEMEdtTestCreated("ZEMEdtTstOneShot"), c.started) << c.lastName;
  }
  EXPECT_EQ(again->GetArgument(), "") << "the argument is given for the start only";
}

TEST_F(FrameUtilityCommandsTest, SelectActiveObjectPutsTheUIActiveLeafAloneIntoTheSelection) {
  ZEMCommandHeader* header = FrameHeader("SelectActiveObjectBatch", "ZEMSelActObjCmd");
  EXPECT_TRUE(StartsAndEnds(header)) << "without a current editor it only ends";

  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  auto top = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  auto leaf = ZEMHandle<ZEMTstUIActivable>::Take(new ZEMTstUIActivable());
  // The path has two objects, top then leaf. The command must select a new path holding the leaf
  // alone, so the size checked below is 1 and not 2.
  ZEMPathElement path(top.get());
  path.AddChildElement(leaf.get());
  editor->SetUIActiveObject(path);
  // Listening starts after the UI-active object is set, so what is counted comes from the command.
  // One event for one start means the selection change was not sent twice.
  EventLog changes;
  changes.Listen(editor->GetCSO(), ZEMCSOChangeNotification::ClassName());
  EXPECT_TRUE(StartsAndEnds(header));
  ASSERT_EQ(editor->GetCSO()->GetSize(), 1);
  // Elements of the selection are numbered from 1, so 1 is the sole element here.
  auto* selected = dynamic_cast<ZEMPathElement*>(editor->GetCSO()->GetElement(1));
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->GetSize(), 1);
  EXPECT_EQ((*selected)[0], static_cast<ZEMBaseUnknown*>(leaf.get()));
  EXPECT_EQ(changes.events.size(), 1u) << "the change is sent at once";
  EXPECT_EQ(DocumentOf(editor)->GetCreationMode(), 1);
}

TEST_F(FrameUtilityCommandsTest, RecordInfoShowsTheThreeValuesAndEndsWithItsDialog) {
  ZEMCommandHeader* header = FrameHeader("RecordInfo", "ZEMRecordInfoCmd");
  EXPECT_TRUE(StartsAndEnds(header)) << "without main window: no dialog, and it ends";

  auto* application = new ZEMInteractiveApplication(ZEMString("Test"));
  auto* main = new ZEMApplicationDocument(application, l_ZEMApplicationFrame::GetFrame());
  ASSERT_EQ(Envelope()->GetApplicationDocument(), main);
  struct Case {
    const char* tmp;
    std::vector<std::string> lines;
  } cases[] = {
      {nullptr, {"VBL_VDT_TMP : ", "VBL_INIT_UUID : ", "VBL_VDT_UUID : "}},
      {"/tmp/x", {"VBL_VDT_TMP : /tmp/x", "VBL_INIT_UUID : ", "VBL_VDT_UUID : "}},
  };
  for (const Case& c : cases) {
    // All three variables are pinned, not just the one under test, so values from the machine
    // running the tests cannot reach the expected lines. With a null value the line ends after its
    // label.
    ZEMScopedEnv tmp("VBL_VDT_TMP", c.tmp);
    ZEMScopedEnv init("VBL_INIT_UUID", nullptr);
    ZEMScopedEnv uuid("VBL_VDT_UUID", nullptr);
    auto* command = dynamic_cast<ZEMRecordInfoCmd*>(header->StartCommand());
    ASSERT_NE(command, nullptr);
    ZEMWeakRef<ZEMCommand> ref(command);
    ZEMDlgDialog* dialog = command->GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetName(), "RecordInfo");
    EXPECT_EQ(dialog->GetVisibility(), ZEMDlgShow);
    auto* text = dynamic_cast<ZEMDlgEditor*>(dialog->FindChild(ZEMString("RecordInfoEditor")));
    ASSERT_NE(text, nullptr);
    std::vector<std::string> lines;
    for (int i = 0; i < text->GetLineCount(); ++i) lines.push_back(text->GetLine(i).ToUTF8());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(text->GetVisibleTextWidth(), 40);
    EXPECT_EQ(text->GetVisibleTextHeight(), 3);
    Idle();
    ASSERT_TRUE(ref.Get()) << "lives while its dialog is open";
    ZEMWeakRef<ZEMDlgDialog> dialogRef(dialog);
    // Closing the window is what ends this command. The Idle before it proved that loop turns
    // alone do not, and the one after it lets both the command and its dialog be deleted.
    ZEMDialogDriver::CloseWindow(dialog);
    Idle();
    EXPECT_FALSE(ref.Get());
    EXPECT_FALSE(dialogRef.Get());
  }
  // The document was built on the application, so it is deleted first.
  ZEMCommandDeletion(main);
  ZEMCommandDeletion(application);
}

}  // namespace
