// Radio buttons, combos, multi-column lists and a box's Cancel and Apply
// buttons: what the user's acts send, in which order, and what is refused.
#include "DialogTestKit.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgSelectorList.h"

namespace {

ZEMUnicodeString U(const char* text) { return ZEMUnicodeString::FromUTF8(text); }

// Sets up a shown box with OK and Cancel, a frame inside it and a recorder as the box's father.
// What widgets in the frame send climbs to that recorder, which logs it as
// "owner:notification@sender".
class ChoiceTest : public DialogTest {
protected:
  void SetUp() override {
    DialogTest::SetUp();
    owner = MakeRecorder("owner");
    box = Make<ZEMDlgDialog>(nullptr, "box", ZEMDlgWithOKCancelButtons);
    box->SetFather(owner);
    // A box starts hidden, and the driver refuses to act on what the user could not reach, so it
    // is shown before any test uses it.
    box->SetVisibility(ZEMDlgShow);
    frame = new ZEMDlgFrame(box, "frame");
  }
  // The selected rows of a list.
  static std::vector<int> Rows(const ZEMDlgMultiList* list) {
    // The vector is sized from the select count before the list fills it, so an empty selection
    // gives an empty vector.
    std::vector<int> rows(static_cast<std::size_t>(list->GetSelectCount()));
    list->GetSelect(rows.data(), static_cast<int>(rows.size()));
    return rows;
  }
  Recorder* owner = nullptr;
  ZEMDlgDialog* box = nullptr;
  ZEMDlgFrame* frame = nullptr;
};

}  // namespace

TEST_F(ChoiceTest, ARadioButtonChosenUnchecksTheOthersOfItsParentTellingThemFirst) {
  auto* a = new ZEMDlgRadioButton(frame, "a");
  // A widget of another kind between the two buttons must not split them into two groups.
  new ZEMDlgEditor(frame, "between");
  auto* b = new ZEMDlgRadioButton(frame, "b");
  auto* elsewhere = new ZEMDlgRadioButton(box, "elsewhere");
  a->SetState(ZEMDlgChecked, 0);
  elsewhere->SetState(ZEMDlgChecked, 0);
  EXPECT_TRUE(log.empty()) << "a state set without notify";

  ASSERT_EQ(ZEMDialogDriver::Press(b), S_OK);
  // The button losing its check is reported before the one pressed, so the owner hears of a first
  // and of b second.
  EXPECT_EQ(log, (Log{"owner:ZEMDlgRadBModifyNotification@a", "owner:ZEMDlgRadBModifyNotification@b"}));
  EXPECT_EQ(a->GetState(), ZEMDlgUnchecked);
  EXPECT_EQ(b->GetState(), ZEMDlgChecked);
  EXPECT_EQ(elsewhere->GetState(), ZEMDlgChecked) << "another parent is another group";

  log.clear();
  ASSERT_EQ(ZEMDialogDriver::Press(b), S_OK);
  EXPECT_TRUE(log.empty()) << "a checked one pressed again changes nothing";

  // Set by the program: the others are unchecked silently.
  a->SetState(ZEMDlgChecked, 1);
  // Only a reports, although b changes too. A press by the user, in contrast, reports both.
  EXPECT_EQ(log, (Log{"owner:ZEMDlgRadBModifyNotification@a"}));
  EXPECT_EQ(b->GetState(), ZEMDlgUnchecked);
  a->SetState(7, 1);
  EXPECT_EQ(a->GetState(), ZEMDlgChecked) << "another value is ignored";

  b->SetSensitivity(ZEMDlgDisable);
  EXPECT_EQ(ZEMDialogDriver::Press(b), E_FAIL);
  // The disabled press left a as the checked button, and the dump shows it.
  EXPECT_NE(ZEMDialogDump(frame).find("ZEMDlgRadioButton \"a\" checked"), std::string::npos);
}

TEST_F(ChoiceTest, AComboSelectsOneOfItsLines) {
  auto* combo = new ZEMDlgCombo(frame, "combo");
  combo->SetVisibleTextWidth(20);
  for (const char* line : {"one", "three"}) combo->SetLine(U(line));
  combo->SetSelect(1, 0);
  // A line set at a position in a combo is inserted there. "three" was selected at 1, is pushed to
  // 2 by "two", and the selection moves with it.
  combo->SetLine(U("two"), 1);
  EXPECT_EQ(combo->GetSelect(), 2) << "the selection follows its line";
  EXPECT_EQ(combo->GetLine(2).ToUTF8(), "three");
  EXPECT_EQ(combo->GetLine(3).ToUTF8(), "");

  // The lines are numbered 0 to 2. The picks run in this order on one combo, so a refused pick
  // expects the selection left by the pick before it.
  const struct {
    int line;
    HRESULT answer;
    int selected;
  } picks[] = {{0, S_OK, 0}, {3, E_INVALIDARG, 0}, {-1, E_INVALIDARG, 0}, {2, S_OK, 2}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.line);
    EXPECT_EQ(ZEMDialogDriver::SelectComboLine(combo, pick.line), pick.answer);
    EXPECT_EQ(combo->GetSelect(), pick.selected);
  }
  // Two of the four picks were accepted and each sent one notification. The refused picks sent
  // nothing, and neither did the earlier SetSelect with 0 as its second argument.
  EXPECT_EQ(log, (Log{"owner:ZEMDlgComboSelectNotification@combo", "owner:ZEMDlgComboSelectNotification@combo"}));
  EXPECT_NE(ZEMDialogDump(combo).find("[one] [two] [*three]"), std::string::npos);

  combo->SetSensitivity(ZEMDlgDisable);
  EXPECT_EQ(ZEMDialogDriver::SelectComboLine(combo, 0), E_FAIL);
  combo->ClearLine();
  // Clearing the lines works on a disabled combo as well and drops the selection.
  EXPECT_EQ(combo->GetSelect(), -1);
}

TEST_F(ChoiceTest, AMultiColumnListKeepsRowsOfColumnsAndSeveralSelectedRowsInRowOrder) {
  auto* list = new ZEMDlgMultiList(frame, "list", ZEMDlgListMultiSelect);
  list->SetColumnTitles({U("Name"), U("Type")});
  list->SetColumnTextWidth(0, 20);
  // Two titles make two columns, 0 and 1. A width for column 5 is not kept and reads back as 0.
  list->SetColumnTextWidth(5, 9);
  EXPECT_EQ(list->GetColumnTextWidth(0), 20);
  EXPECT_EQ(list->GetColumnTextWidth(5), 0);
  // Without a row, each call appends a new one, so the three names make rows 0 to 2 with their
  // second column empty.
  for (const char* name : {"Global", "Part", "Addin"}) list->SetColumnItem(0, U(name));
  list->SetColumnItem(1, U("Workshop"), 0);
  // Row 7 and column 2 do not exist. Both calls are ignored and add no row, so the count stays at
  // 3.
  list->SetColumnItem(1, U("ignored"), 7);
  list->SetColumnItem(2, U("ignored"), 0);
  EXPECT_EQ(list->GetLineCount(), 3);
  EXPECT_EQ(list->GetColumnItem(1, 0).ToUTF8(), "Workshop");
  EXPECT_EQ(list->GetColumnItem(1, 1).ToUTF8(), "");

  // The picks build on each other. {0, 3} is refused because of row 3, and row 0 is not taken
  // either, so {1} from the pick before remains.
  const struct {
    const char* name;
    std::vector<int> rows;
    HRESULT answer;
    std::vector<int> selected;
  } picks[] = {{"several, given in any order", {2, 0}, S_OK, {0, 2}},
               {"one", {1}, S_OK, {1}},
               {"a row outside refuses the whole pick", {0, 3}, E_INVALIDARG, {1}},
               {"none", {}, E_INVALIDARG, {1}},
               {"a row twice counts once", {2, 2, 0}, S_OK, {0, 2}}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.name);
    EXPECT_EQ(ZEMDialogDriver::SelectListRows(list, pick.rows), pick.answer);
    EXPECT_EQ(Rows(list), pick.selected);
  }
  // Three of the five picks were accepted, with one notification each however many rows they held.
  EXPECT_EQ(log.size(), 3U);
  EXPECT_NE(ZEMDialogDump(list).find("[*Global | Workshop] [Part | ] [*Addin | ]"), std::string::npos);

  log.clear();
  // The last argument adds the activation, which is reported after the selection.
  ASSERT_EQ(ZEMDialogDriver::SelectListRows(list, {1}, 1), S_OK);
  EXPECT_EQ(log, (Log{"owner:ZEMDlgListSelectNotification@list", "owner:ZEMDlgListActivateNotification@list"}));

  // Without the multi-select style the list takes one row, so a pick of two is refused.
  auto* single = new ZEMDlgMultiList(frame, "single");
  single->SetColumnTitles({U("Name")});
  single->SetColumnItem(0, U("a"));
  single->SetColumnItem(0, U("b"));
  EXPECT_EQ(ZEMDialogDriver::SelectListRows(single, {0, 1}), E_INVALIDARG) << "one row at a time";
  EXPECT_EQ(ZEMDialogDriver::SelectListRows(single, {1}), S_OK);
  // Row 1 was still selected here; clearing the rows clears the selection too.
  list->ClearLine();
  EXPECT_EQ(list->GetSelectCount(), 0);
}

TEST_F(ChoiceTest, AListOfOneColumnSelectsSeveralLinesOnlyWhereItAllowsIt) {
  auto* several = new ZEMDlgSelectorList(frame, "several", ZEMDlgListMultiSelect);
  auto* one = new ZEMDlgSelectorList(frame, "one");
  for (ZEMDlgSelectorList* list : {several, one})
    for (const char* line : {"a", "b", "c"}) list->SetLine(U(line));
  const auto selected = [](const ZEMDlgSelectorList* list) {
    std::vector<int> lines(static_cast<std::size_t>(list->GetSelectCount()));
    list->GetSelect(lines.data(), static_cast<int>(lines.size()));
    return lines;
  };
  // Two lists share this table, and each expected selection follows from the earlier picks on the
  // same list. The single list is still empty at its first, refused pick.
  const struct {
    const char* name;
    ZEMDlgSelectorList* list;
    std::vector<int> lines;
    HRESULT answer;
    std::vector<int> selected;
  } picks[] = {{"several, in line order", several, {2, 0}, S_OK, {0, 2}},
               {"a line outside refuses the whole pick", several, {1, 3}, E_INVALIDARG, {0, 2}},
               {"none", several, {}, E_INVALIDARG, {0, 2}},
               {"several in a list of one line at a time", one, {0, 1}, E_INVALIDARG, {}},
               {"one", one, {1}, S_OK, {1}}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.name);
    // Emptied before each pick so that the size below counts that pick alone.
    log.clear();
    EXPECT_EQ(ZEMDialogDriver::SelectListLines(pick.list, pick.lines), pick.answer);
    EXPECT_EQ(selected(pick.list), pick.selected);
    EXPECT_EQ(log.size(), pick.answer == S_OK ? 1U : 0U) << "one select notification, none when refused";
  }
  log.clear();
  ASSERT_EQ(ZEMDialogDriver::SelectListLines(several, {1}, 1), S_OK);
  EXPECT_EQ(log, (Log{"owner:ZEMDlgListSelectNotification@several", "owner:ZEMDlgListActivateNotification@several"}));
}

TEST_F(ChoiceTest, TheButtonsOfABoxComeFromItsStyle) {
  const struct {
    unsigned long style;
    bool ok, cancel, apply;
  } styles[] = {{0, false, false, false},
                {ZEMDlgWithOKButton, true, false, false},
                {0x2040201, true, true, false},
                {0x1003c00, true, true, true},
                {0xE00, true, false, false},
                {0x1401400, true, false, false}};
  for (const auto& s : styles) {
    SCOPED_TRACE(s.style);
    // This box is never shown: which buttons it has can be asked while it is hidden.
    auto* other = Make<ZEMDlgDialog>(nullptr, "other", s.style);
    EXPECT_EQ(other->HasButton(ZEMDlgDialog::OKButton), s.ok);
    EXPECT_EQ(other->HasButton(ZEMDlgDialog::CancelButton), s.cancel);
    EXPECT_EQ(other->HasButton(ZEMDlgDialog::ApplyButton), s.apply);
  }

  auto* full = Make<ZEMDlgDialog>(nullptr, "full", 0x1003c00);
  full->SetFather(owner);
  full->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(full->GetButtonTitle(ZEMDlgDialog::ApplyButton).ToUTF8(), "Apply");
  // The title changes only what is displayed. Pressing the renamed button below still sends the
  // apply notification.
  full->SetButtonTitle(ZEMDlgDialog::ApplyButton, U("PRINT"));
  EXPECT_EQ(full->GetButtonTitle(ZEMDlgDialog::ApplyButton).ToUTF8(), "PRINT");
  EXPECT_EQ(ZEMDialogDriver::PressApply(full), S_OK);
  EXPECT_EQ(ZEMDialogDriver::PressCancel(full), S_OK);
  // This press succeeds after Cancel because Cancel does not hide the box. A hidden one would
  // answer E_FAIL, as the last check shows.
  EXPECT_EQ(ZEMDialogDriver::PressOK(full), S_OK);
  EXPECT_EQ(log, (Log{"owner:ZEMDlgDiaAPPLYNotification@full", "owner:ZEMDlgDiaCANCELNotification@full",
                      "owner:ZEMDlgDiaOKNotification@full"}));
  EXPECT_EQ(ZEMDialogDriver::PressApply(box), E_INVALIDARG) << "OK and Cancel only";
  // A frame is not a dialog box, which gives the same answer as a box without the button asked
  // for.
  EXPECT_EQ(ZEMDialogDriver::PressCancel(frame), E_INVALIDARG);
  full->SetVisibility(ZEMDlgHide);
  EXPECT_EQ(ZEMDialogDriver::PressCancel(full), E_FAIL);
}

TEST_F(ChoiceTest, AnyWidgetRecordsItsGridCell) {
  auto* editor = new ZEMDlgEditor(frame, "editor");
  // The row is -1 until a grid cell has been set.
  EXPECT_EQ(editor->GetGridRow(), -1);
  editor->SetGridConstraints(2, 1);
  // The third argument is the column span and the last one the flags. The editor above leaves the
  // span out and gets 1.
  frame->SetGridConstraints(0, 0, 2, 1, 30);
  EXPECT_EQ(editor->GetGridRow(), 2);
  EXPECT_EQ(editor->GetGridColumn(), 1);
  EXPECT_EQ(editor->GetGridColumnSpan(), 1);
  EXPECT_EQ(frame->GetGridColumnSpan(), 2);
  EXPECT_EQ(frame->GetGridFlags(), 30UL);
}
