// Dialog boxes and multi-line editors: what they record, and the box's OK
// and close reaching its owner.
#include "DialogTestKit.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"

namespace {

ZEMUnicodeString U(const char* text) { return ZEMUnicodeString::FromUTF8(text); }

// Copies all lines as UTF-8 strings, so that a test can compare the whole content at once.
std::vector<std::string> Lines(const ZEMDlgEditor* editor) {
  std::vector<std::string> lines;
  for (int i = 0; i < editor->GetLineCount(); ++i) lines.push_back(editor->GetLine(i).ToUTF8());
  return lines;
}

}  // namespace

using DlgEditorTest = DialogTest;

TEST_F(DlgEditorTest, LinesAreAppendedReplacedAndClearedByPosition) {
  auto* box = Make<ZEMDlgDialog>(nullptr, "box");
  auto* editor = new ZEMDlgEditor(box, "text", 0x4080000);
  EXPECT_EQ(editor->GetStyle(), 0x4080000UL);
  // Without a position a line is appended at the end.
  for (const char* line : {"a", "b", "c"}) editor->SetLine(U(line));
  EXPECT_EQ(Lines(editor), (std::vector<std::string>{"a", "b", "c"}));

  // An editor replaces the line at a valid position. With three lines, position 3 is already
  // outside and does not append, so the second and third sets keep what the first one left.
  const struct {
    const char* name;
    int position;
    std::vector<std::string> expected;
  } sets[] = {{"replaces an existing line", 1, {"a", "B", "c"}},
              {"past the end is ignored", 3, {"a", "B", "c"}},
              {"below -1 is ignored", -2, {"a", "B", "c"}}};
  for (const auto& c : sets) {
    SCOPED_TRACE(c.name);
    editor->SetLine(U("B"), c.position);
    EXPECT_EQ(Lines(editor), c.expected);
  }

  // Positions outside the lines remove nothing, and -1 does not mean all of them.
  editor->ClearLine(3);
  editor->ClearLine(-1);
  EXPECT_EQ(editor->GetLineCount(), 3);
  editor->ClearLine(0);
  EXPECT_EQ(Lines(editor), (std::vector<std::string>{"B", "c"}));
  // The lines are joined by a newline, with none after the last.
  EXPECT_EQ(editor->GetText().ToUTF8(), "B\nc");
  EXPECT_EQ(editor->GetLine(5).ToUTF8(), "");
}

TEST_F(DlgEditorTest, TheFirstVisibleLineStaysWithinTheLines) {
  auto* box = Make<ZEMDlgDialog>(nullptr, "box");
  auto* editor = new ZEMDlgEditor(box, "text");
  editor->SetFirstLine(3);
  EXPECT_EQ(editor->GetFirstLine(), 0) << "no lines";
  for (const char* line : {"a", "b", "c", "d"}) editor->SetLine(U(line));
  editor->SetFirstLine(3);
  EXPECT_EQ(editor->GetFirstLine(), 3);
  editor->ClearLine(0);
  EXPECT_EQ(editor->GetFirstLine(), 2) << "its line went below it";
  // There are three lines left, so 10 is brought down to the last index, 2; a negative value is
  // brought up to 0.
  editor->SetFirstLine(10);
  EXPECT_EQ(editor->GetFirstLine(), 2);
  editor->SetFirstLine(-4);
  EXPECT_EQ(editor->GetFirstLine(), 0);

  editor->SetVisibleTextWidth(30);
  editor->SetVisibleTextHeight(20);
  EXPECT_EQ(editor->GetVisibleTextWidth(), 30);
  EXPECT_EQ(editor->GetVisibleTextHeight(), 20);
  box->SetVisibility(ZEMDlgShow);
  // The child is indented by two spaces under its box, and the editor shows its line count and
  // first visible line.
  EXPECT_EQ(ZEMDialogDump(box), "ZEMDlgDialog \"box\"\n  ZEMDlgEditor \"text\" lines=3 first=0\n");
}

TEST_F(DlgEditorTest, ADialogBoxIsHiddenUntilShownAndSendsOKAndCloseToItsFather) {
  Recorder* owner = MakeRecorder("owner");
  auto* box = Make<ZEMDlgDialog>(nullptr, "box", 0x400);
  // The father is where the box's notifications go.
  box->SetFather(owner);
  EXPECT_EQ(box->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(ZEMDialogDriver::PressOK(box), E_FAIL) << "a hidden box cannot be reached";
  EXPECT_EQ(ZEMDialogDriver::CloseWindow(box), E_FAIL);
  EXPECT_TRUE(log.empty());

  box->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(ZEMDialogDriver::PressOK(box), S_OK);
  EXPECT_EQ(ZEMDialogDriver::CloseWindow(box), S_OK);
  // The two presses refused while the box was hidden left no entry; only the accepted ones are
  // logged, in the order they were made.
  EXPECT_EQ(log, (Log{"owner:ZEMDlgDiaOKNotification@box", "owner:ZEMDlgWindCloseNotification@box"}));
  EXPECT_EQ(box->GetVisibility(), ZEMDlgShow) << "closing leaves the box to its owner";

  // The refusals differ: null gives E_POINTER, a widget that is not a dialog box gives
  // E_INVALIDARG, and a hidden box gives E_FAIL.
  EXPECT_EQ(ZEMDialogDriver::PressOK(nullptr), E_POINTER);
  auto* label = new ZEMDlgLabel(box, "label");
  EXPECT_EQ(ZEMDialogDriver::PressOK(label), E_INVALIDARG);
}

TEST_F(DlgEditorTest, AttachmentsAreKeptForTheBoxsOwnLiveChildren) {
  auto* box = Make<ZEMDlgDialog>(nullptr, "box");
  auto* other = Make<ZEMDlgDialog>(nullptr, "other");
  auto* editor = new ZEMDlgEditor(box, "text");
  // Has the same name as the box's own editor, so the checks below would fail if attachments were
  // found by name.
  auto* stranger = new ZEMDlgEditor(other, "text");
  EXPECT_EQ(box->GetAttachment(editor), 0UL);
  box->SetAttachment(editor, ZEMDlgAttachTop | ZEMDlgAttachLeft);
  // A second call replaces the sides set before.
  box->SetAttachment(editor, ZEMDlgAttachAllSides);
  // A child of another box and a null child are both ignored, and the stranger reads back as 0.
  box->SetAttachment(stranger, ZEMDlgAttachTop);
  box->SetAttachment(nullptr, ZEMDlgAttachTop);
  EXPECT_EQ(box->GetAttachment(editor), ZEMDlgAttachAllSides);
  EXPECT_EQ(box->GetAttachment(stranger), 0UL);
  editor->Deletion();
  // The new editor may be given the address of the destroyed one. The box must therefore forget a
  // child's sides when it dies, or this one would inherit them.
  auto* next = new ZEMDlgEditor(box, "next");
  EXPECT_EQ(box->GetAttachment(next), 0UL) << "a destroyed child's sides do not pass on";
}
