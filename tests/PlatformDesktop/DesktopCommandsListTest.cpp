// The commands list and the accelerator field as windows of the desktop:
// what the person clicks and types in them reaches the model, and what the
// model decides (OK not taken yet, a refused accelerator) shows.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "DesktopTestSupport.h"
#include "ZEMAcceleratorFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandsList.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDnDCustomize.h"
#include "ZEMHeaderResources.h"

namespace {

// The fixture pairs model widgets with the Qt objects that mirror them. A test calls StartShown
// first, changes the model through InTurn, acts on the Qt widgets with Click or QTest, and pumps
// before it compares the two sides.
class DesktopCommandsListTest : public DesktopOrvixTest {
protected:
  // Null both when the widget has no mirror and when its mirror is another kind of Qt object, so
  // one null check covers both. The helper's name does not hide the Qt namespace, because lookup
  // before :: skips functions.
  template <class Q>
  Q* Qt(const ZEMDialog* widget) {
    return qobject_cast<Q*>(Display().GetMirror(widget));
  }
  static void InTurn(const std::function<void()>& action) { ZEMEventLoop::Get().RunAsAnalysis(action); }
  QPushButton* OK(const ZEMDialog* dialog) {
    auto* window = Qt<QDialog>(dialog);
    auto* buttons = window ? window->findChild<QDialogButtonBox*>() : nullptr;
    return buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
  }
  // The match is exact and case-sensitive. Callers must rule out -1 before passing the row to
  // Click, which needs an existing item.
  static int Row(const QListWidget* list, const char* text) {
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text() == text) return i;
    return -1;
  }
  void Click(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    // An item view takes its mouse events on the viewport, and visualItemRect is in viewport
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
    Pump();
  }
};

TEST_F(DesktopCommandsListTest, OKWaitsForACommandClickedThenStartsIt) {
  StartShown();
  InTurn([] { ZEMCommandHeader::StartCommand(ZEMString("CommandsList")); });
  Pump();
  auto* dialog = dynamic_cast<ZEMCommandsList*>(ZEMDialogDriver::Find(MainWindow(), "List_of_commands"));
  ASSERT_NE(dialog, nullptr);
  auto* list = Qt<QListWidget>(dialog->GetList());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), dialog->GetList()->GetLineCount());
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  QPushButton* ok = OK(dialog);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->isEnabled()) << "nothing chosen yet";

  const int row = Row(list, "FileNew");
  ASSERT_GE(row, 0);
  Click(list, row);
  // The Qt row serves directly as the model's line number, so both lists must keep the same order.
  EXPECT_EQ(dialog->GetList()->GetSelect(), row);
  EXPECT_TRUE(ok->isEnabled());
  auto* help = Qt<QPlainTextEdit>(dialog->GetHelpText());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->toPlainText().toStdString(), dialog->GetHelpText()->GetText().ToUTF8());
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));

  // Counted just before OK is clicked, so the check below does not depend on how many windows were
  // already open.
  const std::size_t windows = WindowTitles().size();
  QTest::mouseClick(ok, Qt::LeftButton);
  Pump();
  EXPECT_EQ(WindowTitles().size(), windows + 1) << "a new document";
  EXPECT_EQ(ZEMDialogDriver::Find(MainWindow(), "List_of_commands"), nullptr) << "closed";
}

TEST_F(DesktopCommandsListTest, TheChooserTakesSeveralLinesBothWays) {
  StartShown();
  ZEMCommandsList* chooser = nullptr;
  // The argument 1 gives a list that takes several lines, while the one started by the command
  // above takes a single line.
  InTurn([&] { chooser = new ZEMCommandsList(1); });
  Pump();
  auto* list = Qt<QListWidget>(chooser->GetList());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
  // The test uses rows 0 to 3, so it needs at least four.
  ASSERT_GT(list->count(), 3);
  Click(list, 0);
  // Control keeps row 0 selected; a plain click would replace it.
  Click(list, 2, Qt::ControlModifier);
  // There is room for a third line, so an unwanted extra selection is not cut off by the array's
  // size.
  int lines[3] = {};
  ASSERT_EQ(chooser->GetList()->GetSelect(lines, 3), 2);
  EXPECT_EQ(lines[0], 0);
  EXPECT_EQ(lines[1], 2);
  EXPECT_TRUE(OK(chooser)->isEnabled());

  // Set by the program: the rows follow.
  const int picked[] = {1, 3};
  InTurn([&] { chooser->GetList()->SetSelect(picked, 2, 0); });
  Pump();
  std::vector<int> shown;
  for (QListWidgetItem* item : list->selectedItems()) shown.push_back(list->row(item));
  // selectedItems promises no order, so the rows are sorted before they are compared.
  std::sort(shown.begin(), shown.end());
  // Rows 0 and 2, clicked earlier, must be gone: setting lines from the program replaces the
  // selection.
  EXPECT_EQ(shown, (std::vector<int>{1, 3}));
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
  InTurn([&] { ZEMDialogDriver::PressCancel(chooser); });
  Pump();
}

// Typed as a paste would: the whole text at once.
void Type(QLineEdit* field, const char* text) {
  // setText alone does not emit textEdited, which Qt keeps for edits by the person, so the signal
  // is emitted by hand.
  field->setText(QString::fromUtf8(text));
  emit field->textEdited(field->text());
}

TEST_F(DesktopCommandsListTest, AnAcceleratorAnotherCommandHoldsIsRefusedInABoxAndTheFieldComesBack) {
  StartShown();
  InTurn([] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomize")); });
  Pump();
  ZEMDnDCustomize* customize = ZEMCurrentCustomizeDialog;
  ASSERT_NE(customize, nullptr);
  InTurn([&] {
    ZEMDialogDriver::SelectTabPage(ZEMDialogDriver::Find(customize, "commandPage"));
    auto* categories = static_cast<ZEMDlgSelectorList*>(ZEMDialogDriver::Find(customize, "catList"));
    ZEMDialogDriver::SelectListLine(categories, categories->GetLineCount() - 1);
  });
  Pump();
  auto* commands = Qt<QListWidget>(customize->GetCommandsList());
  ASSERT_NE(commands, nullptr);
  // Both commands must be in the category just selected, because the test switches between them
  // without changing category.
  const int save = Row(commands, "FileSave"), reframe = Row(commands, "Reframe");
  ASSERT_TRUE(save >= 0 && reframe >= 0);
  Click(commands, save);
  InTurn([&] { ZEMDialogDriver::Press(ZEMDialogDriver::Find(customize, "properties")); });
  Pump();
  ZEMAcceleratorFrame* editor = customize->GetResourcesPanel()->GetAcceleratorFrame();
  ASSERT_NE(editor, nullptr);
  auto* field = Qt<QLineEdit>(editor->GetEditor());
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->isVisible());
  Type(field, "Ctrl+Alt+S");
  Pump();
  EXPECT_EQ(editor->GetCurrentAccelerator().ToUTF8(), "Ctrl+Alt+S");
  // The accelerator is already on the command's header, although nothing has been confirmed in the
  // dialog.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("FileSave"), 0)->GetAccelerator().ToUTF8(), "Ctrl+Alt+S");

  Click(commands, reframe);
  // The line edit is reused when another command is selected, so field stays valid for the second
  // half.
  ASSERT_EQ(Qt<QLineEdit>(editor->GetEditor()), field);
  // Taken before the refused text is typed, since this is what the field must return to.
  const std::string own = field->text().toStdString();
  // The same accelerator in lower case: the search for a holder must ignore case.
  Type(field, "ctrl+alt+s");
  Pump();
  auto* warning = Display().GetMirror(MainWindow()) ? qobject_cast<QWidget*>(Display().GetMirror(MainWindow()))
                                                            ->findChild<QMessageBox*>(QStringLiteral("NotifyMode"))
                                                      : nullptr;
  ASSERT_NE(warning, nullptr) << "the warning box";
  EXPECT_TRUE(warning->isVisible());
  QTest::mouseClick(static_cast<QMessageBox*>(warning)->button(QMessageBox::Ok), Qt::LeftButton);
  Pump();
  EXPECT_EQ(field->text().toStdString(), own) << "the last accepted text is back";
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("FileSave"), 0)->GetAccelerator().ToUTF8(), "Ctrl+Alt+S")
      << "kept by its holder";
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
}

}  // namespace
