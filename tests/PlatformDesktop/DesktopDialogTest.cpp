// Dialog windows on the desktop: each one a QDialog over the main window,
// its controls shown from the model and what the person does to them
// reaching the model through the driver; modality, OK and the close box,
// and dialogs and controls going away while shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMainWindow>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "DesktopTestSupport.h"
#include "ZEMCommandHeader.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgIconBox.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgProgress.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgRadioItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMNotification.h"
#include "ZEMSysWeakRef.h"

namespace {

// A dialog box that records the notifications its controls send up to it.
class RecordingDialog : public ZEMDlgDialog {
public:
  using ZEMDlgDialog::ZEMDlgDialog;
  // Each entry is the sender's name, a space and the notification's class, such as "Apply
  // ZEMDlgPushBActivateNotification". A sender that is not a ZEMDialog is written as "?". The
  // dialog's own notifications arrive here too, under the name TstDialog.
  int AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) override {
    auto* widget = dynamic_cast<ZEMDialog*>(sender);
    heard.push_back((widget ? widget->GetName().str() : std::string("?")) + " " + notification->IsA());
    // The notification stops here and does not go on to the main window.
    return ZEMNotifDontTransmitToFather;
  }
  // Compares whole entries and searches everything recorded so far. A test that waits for the same
  // notification a second time must clear heard first, or the old entry satisfies it.
  bool Heard(const std::string& entry) const {
    for (const std::string& e : heard)
      if (e == entry) return true;
    return false;
  }
  // Kept in order of arrival until a test clears it.
  std::vector<std::string> heard;
};

class DesktopDialogTest : public DesktopOrvixTest {
protected:
  // A shown dialog box on the main window, with OK, filled by fill.
  RecordingDialog* Open(const std::function<void(RecordingDialog*)>& fill, ZEMDlgStyle style = ZEMDlgWithOKButton) {
    // Open hands the dialog over to the test, which ends it itself with Deletion or
    // ZEMCommandDeletion.
    auto* dialog = new RecordingDialog(MainWindow(), ZEMString("TstDialog"), style);
    dialog->SetTitle(ZEMUnicodeString::FromUTF8("Test Dialog"));
    // The controls are made before the dialog becomes visible, so the window is first shown
    // complete. An empty function leaves the dialog without controls of its own.
    if (fill) fill(dialog);
    dialog->SetVisibility(ZEMDlgShow);
    Pump();
    return dialog;
  }
  // Gives null when there is no mirror or when it is of another Qt class, so callers can check the
  // kind of widget by checking the pointer.
  template <class Q>
  Q* Qt(const ZEMDialog* widget) {
    return qobject_cast<Q*>(Display().GetMirror(widget));
  }
  // Static, so that the lambdas of the case table can call it without capturing the fixture.
  static ZEMUnicodeString U(const char* text) { return ZEMUnicodeString::FromUTF8(text); }
  // Compares a text dump of the Qt side with one of the model, both for the whole main window, so
  // a difference outside the control under test fails as well.
  void ExpectMirrorFollowsModel() { EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow())); }
};

// Each kind of control: shown as the model has it, and the person's act on
// the Qt widget changes the model and sends the model's notification.
TEST_F(DesktopDialogTest, EachControlKindIsMirroredBothWays) {
  StartShown();
  // One row of the table. The loop below calls make while the dialog is being filled, then
  // model2qt on the shown widget, then act, and last person2model on the model.
  struct Case {
    const char* label;
    // Returns the control whose mirror is tested; it may create children of its own, as the tab
    // container and the frames do.
    std::function<ZEMDialog*(ZEMDialog* dialog)> make;
    std::function<void(QWidget* shown, ZEMDialog* model)> model2qt;
    std::function<void(QWidget* shown)> act;  // null: the person cannot act on it
    // Null when the act leaves no state to read back, as for the push button, where the
    // notification alone is checked.
    std::function<void(ZEMDialog* model)> person2model;
    // An empty string means that no notification is checked, not that none may come.
    const char* heard;
  };
  const std::vector<Case> cases = {
      {"label",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgLabel(d, ZEMString("Lbl"));
         w->SetTitle(U("Name:"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) { EXPECT_EQ(qobject_cast<QLabel*>(q)->text(), "Name:"); }, nullptr, nullptr, ""},
      {"push button",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgPushButton(d, ZEMString("Apply"));
         w->SetTitle(U("Apply"));
         // The short help is what Qt shows as the tool tip.
         w->SetShortHelp(U("Applies the change"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) {
         EXPECT_EQ(qobject_cast<QPushButton*>(q)->text(), "Apply");
         EXPECT_EQ(q->toolTip(), "Applies the change");
       },
       [](QWidget* q) { QTest::mouseClick(q, Qt::LeftButton); }, nullptr, "Apply ZEMDlgPushBActivateNotification"},
      {"check button",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgCheckButton(d, ZEMString("Large"));
         w->SetTitle(U("Large icons"));
         // Starts checked, so that the single click below has to turn it off.
         w->SetState(ZEMDlgChecked, 0);
         return w;
       },
       [](QWidget* q, ZEMDialog*) {
         auto* box = qobject_cast<QCheckBox*>(q);
         ASSERT_NE(box, nullptr);
         EXPECT_TRUE(box->isChecked());
         EXPECT_EQ(box->text(), "Large icons");
       },
       [](QWidget* q) { QTest::mouseClick(q, Qt::LeftButton, {}, QPoint(6, q->height() / 2)); },
       [](ZEMDialog* m) { EXPECT_EQ(static_cast<ZEMDlgCheckButton*>(m)->GetState(), ZEMDlgUnchecked); },
       "Large ZEMDlgChkBModifyNotification"},
      {"radio item",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgRadioItem(d, ZEMString("Near"));
         w->SetTitle(U("Near"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) { EXPECT_FALSE(qobject_cast<QRadioButton*>(q)->isChecked()); },
       // On its indicator: a row wider than the button takes no click.
       [](QWidget* q) { QTest::mouseClick(q, Qt::LeftButton, {}, QPoint(6, q->height() / 2)); },
       [](ZEMDialog* m) { EXPECT_EQ(static_cast<ZEMDlgRadioItem*>(m)->GetState(), ZEMDlgChecked); },
       "Near ZEMDlgRadIModifyNotification"},
      {"radio button",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgRadioButton(d, ZEMString("Far"));
         w->SetTitle(U("Far"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) { EXPECT_FALSE(qobject_cast<QRadioButton*>(q)->isChecked()); },
       [](QWidget* q) { QTest::mouseClick(q, Qt::LeftButton, {}, QPoint(6, q->height() / 2)); },
       [](ZEMDialog* m) { EXPECT_EQ(static_cast<ZEMDlgRadioButton*>(m)->GetState(), ZEMDlgChecked); },
       "Far ZEMDlgRadBModifyNotification"},
      {"combo",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgCombo(d, ZEMString("Kinds"));
         for (const char* line : {"Conic", "Cylindric"}) w->SetLine(U(line));
         w->SetSelect(0, 0);
         return w;
       },
       [](QWidget* q, ZEMDialog*) {
         auto* combo = qobject_cast<QComboBox*>(q);
         ASSERT_NE(combo, nullptr);
         EXPECT_EQ(combo->count(), 2);
         EXPECT_EQ(combo->currentText(), "Conic");
       },
       [](QWidget* q) {
         auto* combo = qobject_cast<QComboBox*>(q);
         // Changing the index from code does not emit activated, which Qt keeps for a choice by
         // the person, so the next line emits it.
         combo->setCurrentIndex(1);
         emit combo->activated(1);
       },
       [](ZEMDialog* m) { EXPECT_EQ(static_cast<ZEMDlgCombo*>(m)->GetSelect(), 1); },
       "Kinds ZEMDlgComboSelectNotification"},
      {"multi-column list",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgMultiList(d, ZEMString("Rows"), ZEMDlgListMultiSelect);
         w->SetColumnTitles({U("Name"), U("Type")});
         // Without a row number each call adds a row, so three names make three rows. The next
         // call gives row 0 and fills the second column of the existing "Global" row instead.
         for (const char* name : {"Global", "Part", "Addin"}) w->SetColumnItem(0, U(name));
         w->SetColumnItem(1, U("Workshop"), 0);
         w->SetSelect(0, 0);
         return w;
       },
       [](QWidget* q, ZEMDialog*) {
         auto* list = qobject_cast<QTreeWidget*>(q);
         ASSERT_NE(list, nullptr);
         EXPECT_EQ(list->topLevelItemCount(), 3);
         EXPECT_EQ(list->headerItem()->text(1), "Type");
         EXPECT_EQ(list->topLevelItem(0)->text(1), "Workshop");
         EXPECT_TRUE(list->topLevelItem(0)->isSelected());
       },
       // A click on the last row with Control adds it to the selection.
       [](QWidget* q) {
         auto* list = qobject_cast<QTreeWidget*>(q);
         QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                           list->visualItemRect(list->topLevelItem(2)).center());
       },
       [](ZEMDialog* m) {
         auto* list = static_cast<ZEMDlgMultiList*>(m);
         int rows[3] = {};
         // Row 0 was selected by make and row 2 by the click, so both must come back, in ascending
         // order.
         ASSERT_EQ(list->GetSelect(rows, 3), 2);
         EXPECT_EQ(rows[0], 0);
         EXPECT_EQ(rows[1], 2);
       },
       "Rows ZEMDlgListSelectNotification"},
      {"editor",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgEditor(d, ZEMString("Alias"));
         w->SetText(U("ab"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) { EXPECT_EQ(qobject_cast<QLineEdit*>(q)->text(), "ab"); },
       [](QWidget* q) {
         // Puts the cursor after "ab" without selecting anything, so the typed keys append and
         // give "abcd" rather than replacing text.
         qobject_cast<QLineEdit*>(q)->end(false);
         QTest::keyClicks(q, "cd");
       },
       [](ZEMDialog* m) { EXPECT_EQ(static_cast<ZEMDlgEditor*>(m)->GetText().ToUTF8(), "abcd"); }, ""},
      {"multi-line editor",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgEditor(d, ZEMString("Notes"));
         // The visible height of several lines is what turns the editor into a QPlainTextEdit; the
         // case above, which sets no height, gets a QLineEdit.
         w->SetVisibleTextHeight(4);
         w->SetText(U("one\ntwo"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) { EXPECT_EQ(qobject_cast<QPlainTextEdit*>(q)->toPlainText(), "one\ntwo"); },
       [](QWidget* q) {
         auto* edit = qobject_cast<QPlainTextEdit*>(q);
         edit->moveCursor(QTextCursor::End);
         // The text has two lines, and the inserted line break starts a third, hence the count of
         // 3 read from the model.
         edit->insertPlainText("\nthree");
       },
       [](ZEMDialog* m) { EXPECT_EQ(static_cast<ZEMDlgEditor*>(m)->GetLineCount(), 3); }, ""},
      {"selector list",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgSelectorList(d, ZEMString("Lines"));
         for (const char* line : {"first", "second", "third"}) w->SetLine(U(line));
         w->SetSelect(1, 0);
         return w;
       },
       [](QWidget* q, ZEMDialog*) {
         auto* list = qobject_cast<QListWidget*>(q);
         ASSERT_EQ(list->count(), 3);
         EXPECT_EQ(list->item(2)->text(), "third");
         EXPECT_EQ(list->currentRow(), 1);
       },
       // A click selects the line, Enter activates it.
       [](QWidget* q) {
         auto* list = qobject_cast<QListWidget*>(q);
         // The click must come before the key, because Enter acts on the current row.
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
         QTest::keyClick(list, Qt::Key_Return);
       },
       [](ZEMDialog* m) { EXPECT_EQ(static_cast<ZEMDlgSelectorList*>(m)->GetSelect(), 2); },
       "Lines ZEMDlgListActivateNotification"},
      {"tab container",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgTabContainer(d, ZEMString("Tabs"));
         // Pages become tabs in the order they are created. No page is selected here, and the
         // first one is expected to be current.
         new ZEMDlgTabPage(w, ZEMString("General"));
         auto* second = new ZEMDlgTabPage(w, ZEMString("Advanced"));
         second->SetTitle(U("Advanced"));
         // A control on a page that is not in front, so the dump comparison also covers content
         // not yet seen.
         new ZEMDlgLabel(second, ZEMString("OnSecond"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) {
         auto* tabs = qobject_cast<QTabWidget*>(q);
         ASSERT_EQ(tabs->count(), 2);
         EXPECT_EQ(tabs->tabText(1), "Advanced");
         EXPECT_EQ(tabs->currentIndex(), 0);
       },
       [](QWidget* q) {
         QTabBar* bar = qobject_cast<QTabWidget*>(q)->tabBar();
         // tabRect is in the tab bar's own coordinates, so the click goes to the bar and not to
         // the tab widget.
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
       },
       [](ZEMDialog* m) {
         EXPECT_EQ(static_cast<ZEMDlgTabContainer*>(m)->GetSelectedPage()->GetName().str(), "Advanced");
       },
       "Tabs ZEMDlgTabSelectNotification"},
      {"titled frame",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgFrame(d, ZEMString("Box"));
         w->SetTitle(U("Position"));
         // The frame gets a child, so the dumps are also compared for a control nested one level
         // deeper.
         new ZEMDlgLabel(w, ZEMString("Inside"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) { EXPECT_EQ(qobject_cast<QGroupBox*>(q)->title(), "Position"); }, nullptr, nullptr,
       ""},
      {"untitled frame",
       [](ZEMDialog* d) { return new ZEMDlgFrame(d, ZEMString("Plain")); },
       [](QWidget* q, ZEMDialog*) { EXPECT_EQ(qobject_cast<QGroupBox*>(q), nullptr) << "it only groups"; }, nullptr,
       nullptr, ""},
      {"separator",
       [](ZEMDialog* d) { return new ZEMDlgSeparator(d, ZEMString("Line")); },
       [](QWidget* q, ZEMDialog*) { EXPECT_EQ(qobject_cast<QFrame*>(q)->frameShape(), QFrame::HLine); }, nullptr,
       nullptr, ""},
      {"icon box",
       [](ZEMDialog* d) {
         auto* w = new ZEMDlgIconBox(d, ZEMString("Flyout"));
         new ZEMDlgPushButton(w, ZEMString("One"));
         new ZEMDlgPushButton(w, ZEMString("Two"));
         return w;
       },
       [](QWidget* q, ZEMDialog*) {
         auto* button = qobject_cast<QToolButton*>(q);
         ASSERT_NE(button, nullptr);
         // The button gets its content from a default action, whose menu holds one entry for each
         // of the two push buttons made above.
         ASSERT_NE(button->defaultAction(), nullptr);
         EXPECT_EQ(button->defaultAction()->menu()->actions().size(), 2);
       },
       nullptr, nullptr, ""},
      {"a kind with no form of its own",
       [](ZEMDialog* d) { return new ZEMDialog(d, ZEMString("Gadget")); },
       [](QWidget* q, ZEMDialog*) { EXPECT_EQ(qobject_cast<QGroupBox*>(q)->title(), "Gadget (ZEMDialog)"); }, nullptr,
       nullptr, ""},
  };
  // Each case gets a new dialog and deletes it at the end, so no selection or recorded
  // notification carries over to the next.
  for (const Case& c : cases) {
    // Adds the case's label to any failure below, since all cases share the same lines of code.
    SCOPED_TRACE(c.label);
    ZEMDialog* control = nullptr;
    // Open runs the lambda before it returns, so control is set by the time its mirror is looked
    // up.
    RecordingDialog* dialog = Open([&](RecordingDialog* d) { control = c.make(d); });
    // Held as a QObject because a mirror need not be a widget: it can be an action.
    QObject* mirror = Display().GetMirror(control);
    // An icon box's own mirror is its action; the dialog shows its button.
    QWidget* shown = qobject_cast<QWidget*>(mirror);
    if (!shown) {
      for (QToolButton* button : Qt<QDialog>(dialog)->findChildren<QToolButton*>())
        if (button->defaultAction() == mirror) shown = button;
    }
    ASSERT_NE(shown, nullptr);
    // window() climbs to the top-level widget, so this fails if the control landed in the main
    // window or became a window of its own.
    EXPECT_EQ(shown->window(), Qt<QDialog>(dialog)) << "inside its dialog window";
    EXPECT_TRUE(shown->isVisible());
    c.model2qt(shown, control);
    ExpectMirrorFollowsModel();
    if (c.act) {
      c.act(shown);
      Pump();
      if (c.person2model) c.person2model(control);
      // Checked after the model's state, and after the pump that lets the click take effect.
      if (*c.heard) {
        EXPECT_TRUE(dialog->Heard(c.heard)) << ::testing::PrintToString(dialog->heard);
      }
      ExpectMirrorFollowsModel();
    }
    // Sensitivity and visibility follow the model.
    control->SetSensitivity(ZEMDlgDisable);
    Pump();
    EXPECT_FALSE(shown->isEnabled());
    control->SetVisibility(ZEMDlgHide);
    Pump();
    EXPECT_FALSE(shown->isVisible());
    ExpectMirrorFollowsModel();
    // Needed before the next round, which opens another dialog under the same name.
    dialog->Deletion();
    Pump();
  }
}

TEST_F(DesktopDialogTest, ABoxOfOKApplyAndCancelShowsTheThreeWithTheirTitles) {
  StartShown();
  RecordingDialog* box = Open([](RecordingDialog* d) { d->SetButtonTitle(ZEMDlgDialog::ApplyButton, U("PRINT")); },
                              0x1003c00);
  auto* buttons = Qt<QDialog>(box)->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  // Found by its standard button kind and not by its text, which the model has changed to "PRINT".
  ASSERT_NE(buttons->button(QDialogButtonBox::Apply), nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Apply)->text(), "PRINT");
  // Both clicks are made before the pump, so the Apply click must neither close the box nor keep
  // the Cancel click from being heard.
  QTest::mouseClick(buttons->button(QDialogButtonBox::Apply), Qt::LeftButton);
  QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  Pump();
  // The box itself is the sender here, so the entry starts with the dialog's name and not with a
  // button's.
  EXPECT_TRUE(box->Heard("TstDialog ZEMDlgDiaAPPLYNotification"));
  EXPECT_TRUE(box->Heard("TstDialog ZEMDlgDiaCANCELNotification"));
  box->Deletion();
  Pump();
}

TEST_F(DesktopDialogTest, ModalityOKAndTheCloseBoxFollowTheModel) {
  StartShown();
  // No fill function, so the box holds nothing but the OK button of the default style.
  RecordingDialog* plain = Open(nullptr);
  auto* window = Qt<QDialog>(plain);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
  EXPECT_EQ(window->windowTitle(), "Test Dialog");
  // OK sends the box's OK; the close box and Escape its close, and the box
  // stays until its owner hides it.
  auto* buttons = window->findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  Pump();
  EXPECT_TRUE(plain->Heard("TstDialog ZEMDlgDiaOKNotification"));
  // Goes through the same close event as the window's close box. The model is told, but the window
  // must stay visible until the model hides it.
  window->close();
  Pump();
  EXPECT_TRUE(plain->Heard("TstDialog ZEMDlgWindCloseNotification"));
  EXPECT_TRUE(window->isVisible()) << "the model decides";
  // The close above has already recorded the same notification; without clearing, the check after
  // Escape would pass on the old entry.
  plain->heard.clear();
  // By default a QDialog answers Escape by hiding itself, so the key has to be turned into a close
  // request to the model.
  QTest::keyClick(window, Qt::Key_Escape);
  Pump();
  EXPECT_TRUE(plain->Heard("TstDialog ZEMDlgWindCloseNotification"));
  // Hiding through the model is what finally takes the window off the screen.
  plain->SetVisibility(ZEMDlgHide);
  Pump();
  EXPECT_FALSE(window->isVisible());
  plain->Deletion();
  Pump();

  // A modal one, at the model's rectangle, without OK.
  RecordingDialog* modal = Open(
      [](RecordingDialog* d) { d->SetRectangle(40, 50, 320, 200); }, ZEMDlgWndModal);
  auto* modalWindow = Qt<QDialog>(modal);
  ASSERT_NE(modalWindow, nullptr);
  EXPECT_EQ(modalWindow->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(modalWindow->geometry(), QRect(40, 50, 320, 200));
  // The style asks only for modality, so the window must not have a button box at all.
  EXPECT_EQ(modalWindow->findChild<QDialogButtonBox*>(), nullptr);
  // The model's own question about modal windows has to agree with Qt's modality while the box is
  // shown.
  EXPECT_TRUE(ZEMDlgAModalWindowIsDisplayed());
  ExpectMirrorFollowsModel();
  modal->Deletion();
  Pump();
}

TEST_F(DesktopDialogTest, ADialogDeletedOrAControlRemovedWhileShownLeavesNoMirrorBehind) {
  StartShown();
  ZEMDialog* removed = nullptr;
  RecordingDialog* dialog = Open([&](RecordingDialog* d) {
    auto* frame = new ZEMDlgFrame(d, ZEMString("Frame"));
    new ZEMDlgLabel(frame, ZEMString("Kept"));
    removed = new ZEMDlgEditor(frame, ZEMString("Removed"));
  });
  // A QPointer turns null when its widget is destroyed, so the check below works whether the
  // widget is deleted at once, deleted later or only hidden.
  QPointer<QWidget> editor = qobject_cast<QWidget*>(Display().GetMirror(removed));
  ASSERT_TRUE(editor);
  // Taken after the dialog is shown. Removing the editor must lower the count by exactly one, so
  // the frame and its other child keep their mirrors.
  const int before = Display().GetMirrorCount();
  removed->Deletion();
  Pump();
  EXPECT_TRUE(!editor || !editor->isVisible());
  EXPECT_EQ(Display().GetMirrorCount(), before - 1);
  ExpectMirrorFollowsModel();

  QPointer<QDialog> window = Qt<QDialog>(dialog);
  ASSERT_TRUE(window);
  // Made while the dialog still exists, so that the lookup after Deletion does not go through the
  // raw pointer.
  ZEMWeakRef<ZEMDialog> ref(dialog);
  dialog->Deletion();
  // Asked before the pump on purpose: the mirror may not wait for the next turn of the event loop.
  EXPECT_EQ(Display().GetMirror(ref.Get()), nullptr) << "the mirror goes at once";
  Pump();
  EXPECT_TRUE(!window || !window->isVisible());
  ExpectMirrorFollowsModel();
}

}  // namespace

namespace {

// While customising, a toolbar button dragged with the mouse onto the left
// half of another goes before it, through the driver as the model expects;
// a command dragged from the customise dialog's list onto a toolbar adds a
// button; out of customisation the same gesture moves nothing.
TEST_F(DesktopDialogTest, ToolbarButtonsAndCommandsAreDraggedOntoToolbarsWhileCustomizing) {
  StartShown();
  // Joins the titles of the toolbar's check buttons in child order, so the text shows the order of
  // the buttons, as in "FileNew | FileOpen". Children are numbered from 1, and those of other
  // kinds, such as separators, are left out.
  auto titles = [] {
    std::string line;
    ZEMDialog* standard = Widget("Standard");
    for (int i = 1; standard && i <= standard->GetChildCount(); ++i)
      if (ZEMDialog* child = standard->GetChildFromChildNumber(i); child->IsAKindOf("ZEMDlgCheckButton"))
        line += (line.empty() ? "" : " | ") + child->GetTitle().ToUTF8();
    return line;
  };
  // A toolbar button's mirror is an action, and the widget to press is the one the toolbar made
  // for that action. Null when the toolbar or the action is not found.
  auto buttonOf = [&](const char* name) -> QToolButton* {
    auto* toolbar = qobject_cast<QToolBar*>(Display().GetMirror(Widget("Standard")));
    auto* action = qobject_cast<QAction*>(Display().GetMirror(ZEMDialogDriver::Find(Widget("Standard"), name)));
    return toolbar && action ? qobject_cast<QToolButton*>(toolbar->widgetForAction(action)) : nullptr;
  };
  // The start point is in the coordinates of the source widget and the end point in those of the
  // target.
  auto drag = [&](QWidget* from, QPoint start, QWidget* onto, QPoint end) {
    QTest::mousePress(from, Qt::LeftButton, {}, start);
    // Qt's usual threshold for a drag is startDragDistance, so this first move goes just past it
    // before the pointer jumps to the target.
    QTest::mouseMove(from, start + QPoint(QApplication::startDragDistance() + 2, 0));
    QTest::mouseMove(onto, end);
    QTest::mouseRelease(onto, Qt::LeftButton, {}, end);
    Pump();
  };
  const std::string before = titles();
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with these titles. Later buttons of the toolbar do not matter.
  ASSERT_EQ(before.rfind("FileNew | FileOpen | FileSave | ImmediatePrint", 0), 0u) << before;
  // Buttons are found by name and listed by title: "print" is the one titled ImmediatePrint, and
  // "Open" is FileOpen.
  QToolButton* print = buttonOf("print");
  QToolButton* open = buttonOf("Open");
  ASSERT_TRUE(print && open);
  // Two pixels from the left edge lies in the target's left half, the side that means "before".
  // The same gesture is repeated below with customisation on, so that mode is the one difference.
  drag(print, print->rect().center(), open, QPoint(2, open->height() / 2));
  EXPECT_EQ(titles(), before) << "not customising: nothing moves";

  ZEMEventLoop::Get().RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomize")); });
  Pump();
  ZEMDialog* customize = Widget("DragDropCustomize");
  ASSERT_NE(customize, nullptr);
  // The assignment inside the check is intended: the buttons are looked up again instead of
  // relying on pointers from before customisation began.
  ASSERT_TRUE(print = buttonOf("print"));
  ASSERT_TRUE(open = buttonOf("Open"));
  drag(print, print->rect().center(), open, QPoint(2, open->height() / 2));
  // ImmediatePrint has moved from fourth place to second, just before FileOpen, and the others
  // have kept their order.
  EXPECT_EQ(titles().rfind("FileNew | ImmediatePrint | FileOpen | FileSave", 0), 0u) << titles();

  // A command of the list: the list's line pressed and dragged onto New.
  ZEMEventLoop::Get().RunAsAnalysis([&] {
    // The command page has to be in front and a category selected before the list of commands is
    // read.
    ZEMDialogDriver::SelectTabPage(ZEMDialogDriver::Find(customize, "commandPage"));
    auto* categories = static_cast<ZEMDlgSelectorList*>(ZEMDialogDriver::Find(customize, "catList"));
    ZEMDialogDriver::SelectListLine(categories, categories->GetLineCount() - 1);
  });
  Pump();
  auto* list = qobject_cast<QListWidget*>(Display().GetMirror(ZEMDialogDriver::Find(customize, "comList")));
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->count(), 0);
  // The first command shown as a button (the performance sliders are not).
  int row = 0;
  while (row + 1 < list->count() && list->item(row)->text().startsWith("FastEdit")) ++row;
  // Read before the drag, because the new button is expected to carry the command's name as its
  // title.
  const std::string command = list->item(row)->text().toStdString();
  // Looked up only now, after the earlier move has changed the toolbar.
  QToolButton* fresh = buttonOf("New");
  ASSERT_NE(fresh, nullptr);
  // Pressed on the viewport, where an item view takes its mouse events and in whose coordinates
  // the item's rectangle is given.
  drag(list->viewport(), list->visualItemRect(list->item(row)).center(), fresh, QPoint(2, fresh->height() / 2));
  // The new button stands before FileNew, and the move made earlier is still in place behind it.
  EXPECT_EQ(titles().rfind(command + " | FileNew | ImmediatePrint", 0), 0u) << titles();
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
}

}  // namespace

namespace {

// Counts calls to the immediate-press hook, so a test can tell that hook apart from the activate
// notification, which the dialog records.
class TstImmediateButton : public ZEMDlgPushButton {
public:
  using ZEMDlgPushButton::ZEMDlgPushButton;
  // Never reset, so the test expects 1 after the click during the refresh and 2 after the ordinary
  // one.
  int immediate = 0;

protected:
  void OnImmediate() override { ++immediate; }
};

// What a progress panel is made of: a bar, labels aligned by their style,
// controls in grid cells with spans; and a click on a push button while a
// long action refreshes the screen, which reaches its immediate-press hook
// at once and nothing else.
TEST_F(DesktopDialogTest, ProgressBarsAlignedLabelsGridCellsAndTheImmediatePress) {
  StartShown();
  ZEMDlgProgress* bar = nullptr;
  ZEMDlgLabel* left = nullptr;
  ZEMDlgLabel* right = nullptr;
  TstImmediateButton* stop = nullptr;
  RecordingDialog* dialog = Open(
      [&](RecordingDialog* d) {
        left = new ZEMDlgLabel(d, ZEMString("left"), ZEMDlgLabLeft);
        left->SetTitle(U("Step 3"));
        // The order is row, column, column span, row span: this label lies in row 0 and covers
        // columns 1 and 2.
        left->SetGridConstraints(0, 1, 2, 1, 30);
        right = new ZEMDlgLabel(d, ZEMString("right"), ZEMDlgLabRight);
        right->SetTitle(U("25 %"));
        right->SetGridConstraints(1, 2, 1, 1, 94);
        bar = new ZEMDlgProgress(d, ZEMString("bar"));
        bar->SetRange(0, 40);
        // 10 in a range of 0 to 40 is a quarter, which matches the "25 %" of the label.
        bar->SetPos(10);
        bar->SetGridConstraints(2, 1, 3, 1, 94);
        // The 350 is the width, and it must come out as at least the minimum width of the Qt bar.
        bar->SetRectDimensions(0, 0, 15, 350);
        stop = new TstImmediateButton(d, ZEMString("stop"));
        stop->SetTitle(U("Cancel"));
        stop->SetGridConstraints(3, 1, 3, 1, 126);
        // Column 2 is the one that grows with the window; it shows up as a stretch of 1, while
        // column 1 stays at 0.
        d->SetGridColumnResizable(2, 1);
      },
      0);
  auto* shownBar = Qt<QProgressBar>(bar);
  ASSERT_NE(shownBar, nullptr);
  EXPECT_EQ(shownBar->minimum(), 0);
  EXPECT_EQ(shownBar->maximum(), 40);
  EXPECT_EQ(shownBar->value(), 10);
  EXPECT_GE(shownBar->minimumWidth(), 350);
  EXPECT_TRUE(Qt<QLabel>(left)->alignment() & Qt::AlignLeft);
  EXPECT_TRUE(Qt<QLabel>(right)->alignment() & Qt::AlignRight);
  // The controls sit in the grid of the bar's parent widget, so the layout is reached from there.
  auto* grid = qobject_cast<QGridLayout*>(shownBar->parentWidget()->layout());
  ASSERT_NE(grid, nullptr);
  // Starting at -1 keeps a value that was never filled in from passing for a real position.
  int row = -1, column = -1, rowSpan = -1, columnSpan = -1;
  grid->getItemPosition(grid->indexOf(shownBar), &row, &column, &rowSpan, &columnSpan);
  // Qt gives the row span before the column span, the reverse of the model's order, so the model's
  // (2, 1, 3, 1) reads here as 2, 1, 1, 3.
  EXPECT_EQ(std::vector<int>({row, column, rowSpan, columnSpan}), std::vector<int>({2, 1, 1, 3}));
  EXPECT_EQ(grid->columnStretch(2), 1);
  EXPECT_EQ(grid->columnStretch(1), 0);
  // An out-of-range position shows a full bar; the model keeps it.
  bar->SetPos(55);
  Pump();
  EXPECT_EQ(shownBar->value(), 40);
  ExpectMirrorFollowsModel();

  // The click comes while the model is busy in one long callback.
  QTimer::singleShot(0, [&] { QTest::mouseClick(Qt<QPushButton>(stop), Qt::LeftButton); });
  // The zero timer set above is due at once, so it fires while the refresh handles events and the
  // click lands inside it.
  Display().Refresh();
  EXPECT_EQ(stop->immediate, 1);
  Pump();
  // Checked after a pump, so an activation that was merely postponed until after the refresh would
  // be caught too.
  EXPECT_FALSE(dialog->Heard("stop ZEMDlgPushBActivateNotification"));
  // Outside a refresh, a click is a whole press.
  QTest::mouseClick(Qt<QPushButton>(stop), Qt::LeftButton);
  Pump();
  // An ordinary click also runs the hook, and this time the activate notification follows it.
  EXPECT_EQ(stop->immediate, 2);
  EXPECT_TRUE(dialog->Heard("stop ZEMDlgPushBActivateNotification"));
  ZEMCommandDeletion(dialog);
  Pump();
}

}  // namespace
