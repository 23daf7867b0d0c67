// What a person does in the Qt main window reaches the model through the
// toolkit's driver: clicks, keys, closing windows, a dropped file, a right
// click, and the buttons of a message box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <sys/stat.h>

#include "DesktopTestSupport.h"
#include "ZEMTestDocument.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgNotify.h"
#include "ZEMCommandSelector.h"
#include "ZEMSysWeakRef.h"

namespace {

// Sends real Qt mouse, key, close, drop and context-menu events to the main window, then checks
// both sides: the model's window titles and states, and the Qt widgets that mirror them. Input
// goes from a Qt widget through the driver to the model widget, which runs its command; changes
// made on the model go the other way. Neither side is up to date until Pump or Flush has run, so
// one of them stands between an act and its check. StartShown has to come before any access to the
// window.
class DesktopActionTest : public DesktopOrvixTest {
protected:
  QMainWindow* Window() { return Display().GetMainWindow(); }
  int SubWindows() { return static_cast<int>(qobject_cast<QMdiArea*>(Window()->centralWidget())->subWindowList().size()); }
  // The action that shows the widget at path (a menu's own action for a menu).
  QAction* Mirror(const char* path) {
    QObject* mirror = Display().GetMirror(Widget(path));
    // A menu is not an action itself. The menu bar shows it through its menu action, and that is
    // what has a rectangle to click. The answer is null if the mirror is neither a menu nor an
    // action.
    if (auto* menu = qobject_cast<QMenu*>(mirror)) return menu->menuAction();
    return qobject_cast<QAction*>(mirror);
  }
  // Opens FILE from the menu bar and clicks NEW in it, with the mouse.
  void ClickFileNew() {
    QMenuBar* bar = Window()->menuBar();
    QAction* file = Mirror("MenuBar/FILE");
    ASSERT_NE(file, nullptr);
    // Clicks the middle of the rectangle the bar gives FILE, which opens the menu. NEW is then
    // found by its rectangle in the open menu, so the visibility check has to come first. A failed
    // ASSERT leaves this helper, not the test that called it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
    QMenu* menu = file->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Mirror("MenuBar/FILE/NEW")).center());
    Pump();
  }
};

TEST_F(DesktopActionTest, AClickOnFileNewOpensASecondDocumentWindowAndADisabledItemIgnoresIt) {
  StartShown();
  ClickFileNew();
  EXPECT_EQ(WindowTitles().size(), 2u);
  EXPECT_EQ(SubWindows(), 2);

  // Changed on the model only; Pump carries it to the Qt action before the second click.
  Widget("MenuBar/FILE/NEW")->SetSensitivity(ZEMDlgDisable);
  Pump();
  ClickFileNew();
  EXPECT_EQ(WindowTitles().size(), 2u) << "the disabled item did nothing";
  EXPECT_EQ(SubWindows(), 2);
}

TEST_F(DesktopActionTest, AToolbarButtonAndAShortcutGoTheDriversWay) {
  StartShown();
  auto* standard = Window()->findChild<QToolBar*>("Standard");
  ASSERT_NE(standard, nullptr);
  // The toolbar makes its own button for an action, and that button is what a mouse can hit.
  QWidget* button = standard->widgetForAction(Mirror("Standard/New"));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  Pump();
  EXPECT_EQ(WindowTitles().size(), 2u);

  // The shortcut exists in Qt only once the new text has been mirrored, so Pump has to run before
  // the key is pressed. One window at the start, one from the button and one from the key make 3.
  Widget("MenuBar/FILE/NEW")->SetAcceleratorString(ZEMUnicodeString::FromUTF8("Ctrl+N"));
  Pump();
  QTest::keyClick(Window(), Qt::Key_N, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(WindowTitles().size(), 3u);
  EXPECT_EQ(SubWindows(), 3);
}

// A whole toolbar greyed at once, as an availability change does it: each
// Qt button answers at once and refuses clicks, a press in progress is let
// go, the toolbar's own sensitivity leaves the buttons' alone, and the
// buttons enabled again take clicks.
TEST_F(DesktopActionTest, AToolbarGreyedAtOnceRefusesClicksUntilItsButtonsAreEnabledAgain) {
  StartShown();
  ZEMDialog* model = Widget("Standard");
  auto* toolbar = Window()->findChild<QToolBar*>("Standard");
  ASSERT_NE(toolbar, nullptr);
  // Pairs a model widget with its Qt action and button. The tip is kept from the start to show
  // that greying does not alter it.
  struct Shown {
    ZEMDialog* widget;
    QAction* action;
    QAbstractButton* button;
    QString tip;
  };
  std::vector<Shown> buttons;
  // Children are numbered from 1. Those without a button, or already disabled, are left out,
  // because the checks below expect all the collected buttons to change together.
  for (int n = 1; n <= model->GetChildCount(); ++n) {
    ZEMDialog* child = model->GetChildFromChildNumber(n);
    auto* action = qobject_cast<QAction*>(Display().GetMirror(child));
    auto* button = action ? qobject_cast<QAbstractButton*>(toolbar->widgetForAction(action)) : nullptr;
    if (button && child->GetSensitivity() == ZEMDlgEnable) buttons.push_back({child, action, button, button->toolTip()});
  }
  // The first, the second and the last are told apart further down, which takes at least three.
  ASSERT_GE(buttons.size(), 3u);
  // Flushes once after the whole round, so the driver gets the changes as one batch, as with a
  // real change of availability.
  auto sensitivities = [&](unsigned long sensitivity) {
    for (Shown& b : buttons) b.widget->SetSensitivity(sensitivity);
    Display().Flush();
  };
  // The button and its action have to agree, the tip has to be unchanged, and the dump of the Qt
  // side has to equal the dump of the model.
  auto expectAll = [&](bool enabled, const char* when) {
    SCOPED_TRACE(when);
    for (const Shown& b : buttons) {
      EXPECT_EQ(b.button->isEnabled(), enabled) << b.widget->GetName().str();
      EXPECT_EQ(b.action->isEnabled(), enabled) << b.widget->GetName().str();
      EXPECT_EQ(b.button->toolTip(), b.tip);
    }
    EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
  };
  auto* newButton = qobject_cast<QAbstractButton*>(toolbar->widgetForAction(Mirror("Standard/New")));
  ASSERT_NE(newButton, nullptr);

  // Pressed when the change comes: let go, and the release clicks nothing.
  QTest::mousePress(newButton, Qt::LeftButton);
  ASSERT_TRUE(newButton->isDown());
  sensitivities(ZEMDlgDisable);
  expectAll(false, "greyed");
  EXPECT_FALSE(newButton->isDown());
  // The press was dropped when the button was greyed, so this release completes no click. The full
  // click after it tests the greyed button by itself.
  QTest::mouseRelease(newButton, Qt::LeftButton);
  QTest::mouseClick(newButton, Qt::LeftButton);
  Pump();
  EXPECT_EQ(WindowTitles().size(), 1u) << "a greyed button did nothing";

  // The toolbar greyed and back: its buttons keep their own state; one
  // enabled meanwhile shows so once the toolbar is.
  model->SetSensitivity(ZEMDlgDisable);
  Display().Flush();
  // The model widget is enabled at once, but Qt shows it disabled as long as its toolbar is.
  buttons.front().widget->SetSensitivity(ZEMDlgEnable);
  Display().Flush();
  EXPECT_FALSE(buttons.front().button->isEnabled()) << "within a greyed toolbar";
  model->SetSensitivity(ZEMDlgEnable);
  // Set back before the flush, so that once the toolbar is enabled all the buttons are still
  // expected grey.
  buttons.front().widget->SetSensitivity(ZEMDlgDisable);
  Display().Flush();
  expectAll(false, "the toolbar enabled again");
  buttons.front().widget->SetSensitivity(ZEMDlgEnable);
  buttons.back().widget->SetSensitivity(ZEMDlgEnable);
  Display().Flush();
  EXPECT_TRUE(buttons.front().button->isEnabled());
  EXPECT_TRUE(buttons.back().button->isEnabled());
  // The second button was not touched, which shows that enabling two of them did not wake the
  // rest.
  EXPECT_FALSE(buttons[1].button->isEnabled());

  sensitivities(ZEMDlgEnable);
  expectAll(true, "enabled again");
  QTest::mouseClick(newButton, Qt::LeftButton);
  Pump();
  EXPECT_EQ(WindowTitles().size(), 2u);
}

TEST_F(DesktopActionTest, ClosingADocumentWindowAndTheMainWindowGoThroughTheirCloseButtons) {
  StartShown();
  ClickFileNew();
  ASSERT_EQ(SubWindows(), 2);
  auto* area = qobject_cast<QMdiArea*>(Window()->centralWidget());
  // Closes the Qt sub-window, not the model's document. The request has to travel to the model, so
  // both counts must go from 2 to 1.
  area->subWindowList().back()->close();
  Pump();
  EXPECT_EQ(WindowTitles().size(), 1u);
  EXPECT_EQ(SubWindows(), 1);

  Window()->close();
  Pump();
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  // The frame may be gone already or still on its way out; either shows that closing the window
  // reached the exit command.
  EXPECT_TRUE(!letter || letter->IsDestroying()) << "FileExit closed the frame";
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
  // The window goes with the application, at the end of the run.
  End();
  EXPECT_EQ(Display().Dump(), "") << "no mirror outlives its window";
  EXPECT_EQ(Display().GetMirrorCount(), 0);
  // The Qt window object is still there after the run and is only hidden, so it can be asked.
  EXPECT_FALSE(Window()->isVisible());
}

TEST_F(DesktopActionTest, EscapeOnTheMainWindowCancelsTheRunningCommand) {
  StartShown();
  ZEMCommandSelector* selector = ZEMCommandSelector::GetCommandSelectorInstance();
  // The current window may have a selector of its own. It is preferred over the general one, which
  // serves only when there is none.
  if (ZEMFrmWindow* window = ZEMFrmLayout::GetCurrentLayout()->GetCurrentWindow())
    if (ZEMCommandSelector* own = ZEMCommandSelector::GetCommandSelectorInstance(window, 0)) selector = own;
  auto* running = new ZEMCommand(ZEMString("Running"), ZEMCommandModeShared);
  running->RequestStatusChange(ZEMCommandMsgRequestSharedMode, selector);
  ZEMEventLoop::Get().RunUntilIdle(200);
  // Cancelling may delete the command, so its raw pointer must not be used afterwards; the weak
  // reference can still be asked.
  ZEMSysWeakRef ref(running);
  // Without a running command the Escape below would prove nothing.
  ASSERT_EQ(selector->GetActivatedCommand(), running);
  QTest::keyClick(Window(), Qt::Key_Escape);
  Pump();
  EXPECT_FALSE(ref.IsAlive());
}

TEST_F(DesktopActionTest, AFileDroppedOnTheMainWindowOpens) {
  ZEMScopedTempDir folder("zem-desktop-drop");
  const std::string file = folder.path() + "/dropped.model";
  // Written before the drop, because the drop carries only the path and the file is read when it
  // opens.
  ZEMWriteTestDocument(file);
  StartShown();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
  // As a file manager's drag does: it enters, then drops.
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window(), &enter);
  // Qt drops only on a widget that accepted the drag. The events are sent by hand here, so nothing
  // else would check the acceptance.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window(), &drop);
  Pump();
  // The dropped file opens beside the document already there and does not replace it.
  EXPECT_EQ(WindowTitles(), (std::vector<std::string>{"Product1", "dropped.model"}));
}

TEST_F(DesktopActionTest, ARightClickOpensTheFramesContextualMenuAtThePointer) {
  StartShown();
  auto* model = dynamic_cast<ZEMDlgContextualMenu*>(Widget("StatusBar/FrameContextualMenu"));
  ASSERT_NE(model, nullptr);
  // The event carries the point twice, once within the status bar and once on the screen, and the
  // two have to describe the same spot.
  const QPoint at = Window()->statusBar()->mapToGlobal(QPoint(5, 5));
  QContextMenuEvent event(QContextMenuEvent::Mouse, Window()->statusBar()->mapFromGlobal(at), at);
  QApplication::sendEvent(Window()->statusBar(), &event);
  Pump();
  // The model has to count as shown as well as the Qt menu, since it is the model that the rest of
  // the program asks.
  EXPECT_EQ(model->GetVisibility(), ZEMDlgShow);
  auto* menu = qobject_cast<QMenu*>(Display().GetMirror(model));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());

  menu->hide();  // Escape or a click elsewhere
  Pump();
  // Qt closed the menu by itself, so the news has to go back to the model; otherwise it would go
  // on counting as shown.
  EXPECT_EQ(model->GetVisibility(), ZEMDlgHide);
}

// The box shows the buttons its style asks for; the one pressed is the answer.
TEST_F(DesktopActionTest, AMessageBoxAnswersAsTheButtonPressed) {
  StartShown();
  // The style asked for, the buttons it should give, the one to press and the answer expected. In
  // each case with several buttons, one is pressed to show that the answer follows the button.
  struct Case {
    ZEMDlgStyle style;
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton pressed;
    int answer;
  };
  for (const Case& c : {Case{0x1, QMessageBox::Ok, QMessageBox::Ok, ZEMDlgAnswerOK},
                        Case{ZEMDlgButtonsOKCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel,
                             ZEMDlgAnswerCancel},
                        Case{ZEMDlgButtonsYesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, ZEMDlgAnswerYes},
                        Case{ZEMDlgButtonsYesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                             QMessageBox::No, ZEMDlgAnswerNo}}) {
    SCOPED_TRACE(c.answer);
    QMessageBox::StandardButtons seen;
    QString title;
    // DisplayBlocked does not return until the box is answered, so the click has to be scheduled
    // before it. The zero timer fires in the box's own event loop, when the box is the active
    // modal widget. What it saw is kept in locals that outlive the call and is compared
    // afterwards.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen = box->standardButtons();
      title = box->windowTitle();
      QTest::mouseClick(box->button(c.pressed), Qt::LeftButton);
    });
    auto* notify = new ZEMDlgNotify(MainWindow(), ZEMString("Question"), c.style);
    const int answer = notify->DisplayBlocked(ZEMUnicodeString::FromUTF8("Go on?"), ZEMUnicodeString::FromUTF8("Orvix"));
    ZEMCommandDeletion(notify);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(seen, c.shown);
    EXPECT_EQ(title, "Orvix");
  }
  // A queued answer still wins, as in tests and the console.
  ZEMDialogDriver::QueueMessageBoxAnswer(ZEMDlgAnswerNo);
  auto* notify = new ZEMDlgNotify(MainWindow(), ZEMString("Queued"), ZEMDlgButtonsYesNo);
  EXPECT_EQ(notify->DisplayBlocked(ZEMUnicodeString::FromUTF8("Go on?"), ZEMUnicodeString::FromUTF8("Orvix")),
            ZEMDlgAnswerNo);
  ZEMCommandDeletion(notify);
}

TEST_F(DesktopActionTest, AnIconShowsWhereACatalogueFolderHoldsItsImageElseTheTitle) {
  ZEMScopedTempDir folder("zem-desktop-icons");
  ::mkdir((folder.path() + "/icons").c_str(), 0700);
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString(folder.path() + "/icons/I_DesktopTestNew.png")));
  // Set before the application starts, so that the image folder is known by the time icons are
  // looked up.
  ZEMScopedEnv path("ZEM_RESOURCE_PATH", folder.path().c_str());
  StartShown();
  ZEMDialog* withImage = Widget("Standard/New");
  ZEMDialog* without = Widget("Standard/Open");
  // The icon is named without folder or extension and is found as icons/I_DesktopTestNew.png below
  // the resource path.
  withImage->SetIconName(ZEMString("I_DesktopTestNew"));
  without->SetIconName(ZEMString("I_DesktopTestMissing"));
  Pump();
  EXPECT_FALSE(Mirror("Standard/New")->icon().isNull());
  EXPECT_TRUE(Mirror("Standard/Open")->icon().isNull());
  // With no image to show, the action falls back to the widget's title, so the button does not end
  // up blank.
  EXPECT_EQ(Mirror("Standard/Open")->text().toStdString(), without->GetTitle().ToUTF8());
}

}  // namespace
