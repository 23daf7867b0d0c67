// The main window on the desktop: the Qt mirror shows what the toolkit's
// widgets hold and follows their changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <string>

#include "DesktopTestSupport.h"
#include "ZEMCmdAccess.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDlgToolBar.h"
#include "ZEMOleDocument.h"
#include "ZEMSettingRepository.h"
#include "ZEMWinMenu.h"

namespace {

// Tests that the Qt main window keeps showing what the toolkit's model holds, from start-up
// through changes, deletions and the loss of the display itself. Each test starts the application,
// changes the model or the Qt side, and runs the desktop with Pump() or Flush() before it looks.
// Two kinds of check go together: the display's dump is compared with the model's for the whole
// tree, and single Qt widgets are asked directly for what a dump alone might not prove.
QStringList ActionNames(const QWidget* container) {
  QStringList names;
  for (QAction* action : container->actions()) names << action->objectName();
  return names;
}

// Any state other than ZEMDlgEnable becomes enabled, so a call always changes the value, whatever
// the application set at start-up.
void FlipSensitivity(ZEMDialog* widget) {
  widget->SetSensitivity(widget->GetSensitivity() == ZEMDlgEnable ? ZEMDlgDisable : ZEMDlgEnable);
}

// A button of the Standard toolbar: its action and its Qt button as the model.
void ExpectButtonFollows(QMainWindow* window, ZEMDesktopDisplay& display, ZEMDialog* paste, const char* title) {
  // The expected value is read from the model at the time of the check, because the steps flip it
  // without knowing where it started.
  const bool enabled = paste->GetSensitivity() == ZEMDlgEnable;
  auto* action = qobject_cast<QAction*>(display.GetMirror(paste));
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->isEnabled(), enabled);
  // The toolbar makes its own button for the action, so the button is checked apart from it: the
  // action could be right while the button still shows the old state. The Standard toolbar must
  // exist here.
  auto* button = qobject_cast<QToolButton*>(window->findChild<QToolBar*>("Standard")->widgetForAction(action));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->isEnabled(), enabled);
  EXPECT_EQ(button->text(), title);
}

TEST_F(DesktopOrvixTest, TheMirrorEqualsTheToolkitsDumpAtStartUp) {
  StartShown();
  QMainWindow* window = Display().GetMainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
  EXPECT_EQ(window->windowTitle().toStdString(), MainWindow()->GetTitle().ToUTF8());
  EXPECT_TRUE(window->isVisible());
  // Qt's own widgets hold the tree: eight menus, the toolbars at their sides.
  EXPECT_EQ(window->menuBar()->actions().size(), 8);
  auto* standard = window->findChild<QToolBar*>("Standard");
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(window->toolBarArea(standard), Qt::BottomToolBarArea);
  EXPECT_EQ(window->toolBarArea(window->findChild<QToolBar*>("WebBrowser")), Qt::RightToolBarArea);
  // isHidden() tells that the toolbar itself was hidden, whereas isVisible() would also depend on
  // its parents.
  EXPECT_TRUE(window->findChild<QToolBar*>("GraphicProperties")->isHidden());
  auto* area = qobject_cast<QMdiArea*>(window->centralWidget());
  ASSERT_NE(area, nullptr);
  ASSERT_EQ(area->subWindowList().size(), 1);
  EXPECT_EQ(area->subWindowList()[0]->windowTitle(), "Product1");
  EXPECT_EQ(window->statusBar()->currentMessage().toStdString(),
            Widget("StatusBar")->GetTitle().ToUTF8());
}

// Each change, made the way the frame makes it, then one pass of the desktop.
TEST_F(DesktopOrvixTest, TheMirrorFollowsTheModelThroughItsChanges) {
  StartShown();
  QMainWindow* window = Display().GetMainWindow();
  // The steps build on one another: each starts from the state the previous ones left, so their
  // order matters. WebBrowser, for example, goes to the left, floats, and is then docked left
  // again.
  struct Step {
    const char* label;
    std::function<void()> change;
    std::function<void()> check;
  };
  const std::vector<Step> steps = {
      {"File > New",
       [] {
         ZEMEventLoop::Get().RunAsAnalysis(
             [] { ZEMDialogDriver::ChooseMenuItem(Widget("MenuBar/FILE/NEW")); });
       },
       [&] {
         auto* area = qobject_cast<QMdiArea*>(window->centralWidget());
         ASSERT_EQ(area->subWindowList().size(), 2);
         // The new document window must also be the active one, and its title the last in the list
         // of window titles.
         EXPECT_EQ(area->activeSubWindow()->windowTitle().toStdString(), WindowTitles().back());
       }},
      {"a toolbar hidden",
       [] { Widget("Standard")->SetVisibility(ZEMDlgHide); },
       [&] { EXPECT_TRUE(window->findChild<QToolBar*>("Standard")->isHidden()); }},
      {"a toolbar docked elsewhere",
       [] { static_cast<ZEMDlgToolBar*>(Widget("WebBrowser"))->SetDockState(ZEMDlgDockLeft); },
       [&] { EXPECT_EQ(window->toolBarArea(window->findChild<QToolBar*>("WebBrowser")), Qt::LeftToolBarArea); }},
      {"a floating toolbar in a tool window of its own",
       [] { static_cast<ZEMDlgToolBar*>(Widget("WebBrowser"))->SetDockState(ZEMDlgDockFloating); },
       [&] {
         auto* toolbar = window->findChild<QToolBar*>("WebBrowser");
         ASSERT_NE(toolbar, nullptr);
         // A docked toolbar is a child inside the main window; a floating one is a window itself
         // but keeps the main window as its parent.
         EXPECT_TRUE(toolbar->isWindow());
         EXPECT_EQ(toolbar->windowType(), Qt::Tool);
         EXPECT_EQ(toolbar->parentWidget(), window) << "kept over the main window";
       }},
      {"docked again",
       [] { static_cast<ZEMDlgToolBar*>(Widget("WebBrowser"))->SetDockState(ZEMDlgDockLeft); },
       [&] {
         auto* toolbar = window->findChild<QToolBar*>("WebBrowser");
         EXPECT_FALSE(toolbar->isWindow());
         EXPECT_EQ(window->toolBarArea(toolbar), Qt::LeftToolBarArea);
       }},
      {"a transaction moves a button first",
       [] {
         ZEMDialog* button = Widget("Standard/Paste");
         ZEMCmdAccess* access = dynamic_cast<ZEMCmdRep*>(button->GetFather())->GetAccess();
         auto* container = dynamic_cast<ZEMCmdContainer*>(access->GetParent());
         // The name is taken before anything is removed, since it marks the place where the copy
         // goes in.
         const ZEMString first = container->GetChild()->GetName();
         container->BeginTransaction();
         // This reference keeps the access alive after RemoveChild(), because it is still needed
         // as the source of Clone(); it is released once the copy exists.
         access->AddRef();
         container->RemoveChild(access->GetName());
         ZEMCmdAccess* copy = access->Clone(1, nullptr);
         access->Release();
         container->AddChild(copy, &first);
         container->EndTransaction();
       },
       [&] {
         const QStringList names = ActionNames(window->findChild<QToolBar*>("Standard"));
         ASSERT_FALSE(names.isEmpty());
         EXPECT_EQ(names.first(), "Paste");
         // The removed button's action must be gone, not left beside that of its copy.
         EXPECT_EQ(names.count("Paste"), 1);
       }},
      {"titles, short help, accelerator, sensitivity and check state",
       [] {
         ZEMDialog* item = Widget("MenuBar/FILE/OPEN");
         item->SetTitle(ZEMUnicodeString::FromUTF8("Open & Read"));
         item->SetShortHelp(ZEMUnicodeString::FromUTF8("Opens a file"));
         item->SetAcceleratorString(ZEMUnicodeString::FromUTF8("Ctrl+O"));
         item->SetSensitivity(ZEMDlgDisable);
         static_cast<ZEMDlgCheckButton*>(Widget("Standard/Cut"))
             ->SetState(ZEMDlgChecked, 0);
       },
       [&] {
         auto* open = qobject_cast<QAction*>(Display().GetMirror(Widget("MenuBar/FILE/OPEN")));
         ASSERT_NE(open, nullptr);
         // Qt reads a single ampersand in an action's text as a mnemonic mark, so the mirror
         // doubles it: "Open & Read" becomes "Open && Read" and shows one ampersand.
         EXPECT_EQ(open->text(), "Open && Read");
         EXPECT_EQ(open->toolTip(), "Opens a file");
         EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
         EXPECT_FALSE(open->isEnabled());
         auto* cut = qobject_cast<QAction*>(Display().GetMirror(Widget("Standard/Cut")));
         ASSERT_NE(cut, nullptr);
         EXPECT_TRUE(cut->isChecked());
       }},
      {"a toolbar button's sensitivity alone", [] { FlipSensitivity(Widget("Standard/Paste")); },
       [&] { ExpectButtonFollows(window, Display(), Widget("Standard/Paste"), "Paste"); }},
      {"then its sensitivity and its title at once",
       [] {
         // Both changes come before a single pass, so neither may hide the other.
         FlipSensitivity(Widget("Standard/Paste"));
         Widget("Standard/Paste")->SetTitle(ZEMUnicodeString::FromUTF8("Paste Here"));
       },
       [&] { ExpectButtonFollows(window, Display(), Widget("Standard/Paste"), "Paste Here"); }},
      {"a status text",
       [] {
         static_cast<ZEMDlgStatusBar*>(Widget("StatusBar"))
             ->SetStatusText(ZEMUnicodeString::FromUTF8("Select a face"));
       },
       [&] { EXPECT_EQ(window->statusBar()->currentMessage(), "Select a face"); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    step.change();
    // The toolkit's own events settle first, then Pump() lets the desktop catch up; only then are
    // the two sides comparable.
    ZEMEventLoop::Get().RunUntilIdle(200);
    Pump();
    EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
    // An ASSERT that fails inside a check leaves only that lambda, so the later steps still run;
    // the trace label tells which step failed.
    step.check();
  }
}

// Widgets going away under the mirror, changes made while Qt is inside one
// of its events, and the display going away before the model.
TEST_F(DesktopOrvixTest, WidgetsAndTheDisplayGoingAwayLeaveNoMirrorBehind) {
  StartShown();
  ZEMDialog* open = Widget("MenuBar/FILE/OPEN");
  // QPointer turns null when the action is destroyed, which lets the test watch for its end
  // without a dangling pointer.
  QPointer<QAction> action = qobject_cast<QAction*>(Display().GetMirror(open));
  ASSERT_TRUE(action);
  const int mirrored = Display().GetMirrorCount();

  // Inside Qt's own signal of that very action, the widget and its menu go.
  QObject::connect(action, &QAction::hovered, [&] {
    // The title changes just before the widget goes, so an update may be due for a widget that no
    // longer exists.
    Widget("MenuBar/FILE/OPEN")->SetTitle(ZEMUnicodeString::FromUTF8("Gone soon"));
    Widget("MenuBar/FILE")->Deletion();
  });
  // hover() calls the connected lambda directly, so the menu is already deleted when it returns,
  // and the mirror must have forgotten the item before any Pump().
  action->hover();
  EXPECT_EQ(Display().GetMirror(open), nullptr);
  EXPECT_LT(Display().GetMirrorCount(), mirrored);
  Pump();
  // The action was still emitting its signal when its widget went, so its destruction is expected
  // only after Pump().
  EXPECT_FALSE(action) << "the Qt objects went once Qt was out of its event";
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
  EXPECT_FALSE(Display().GetMainWindow()->menuBar()->actions().contains(nullptr));
  // Eight menus at start-up less the deleted FILE menu.
  EXPECT_EQ(Display().GetMainWindow()->menuBar()->actions().size(), 7);

  // The display goes; the model goes on headless, and a new display shows it.
  _display.reset();
  EXPECT_EQ(ZEMDialogDisplay::Get(), nullptr);
  // These changes happen while no display exists, so the new one cannot learn of them as changes
  // and must build its mirror from the model as it now stands.
  Widget("Standard")->SetVisibility(ZEMDlgHide);
  Widget("MenuBar/EDIT")->Deletion();
  _display = std::make_unique<ZEMDesktopDisplay>();
  _display->Mirror(MainWindow());
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));

  // The whole main window destroyed while shown.
  ZEMDialog* statusBar = Widget("StatusBar");
  statusBar->Deletion();
  Pump();
  EXPECT_EQ(Display().GetMirror(statusBar), nullptr);
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
}

// The OLE shared menu lends the main window's pop-ups and gives them back:
// the menu bar on the desktop shows every menu with every item, and the
// window the server brings forward and restores is raised and shown normal.
TEST_F(DesktopOrvixTest, TheSharedMenuLeavesTheMenuBarWholeAndOpenEditingRaisesTheWindow) {
  StartShown();
  QMenuBar* bar = Display().GetMainWindow()->menuBar();
  // Describes each menu as its text and item count: one titled Edit with three actions gives
  // "Edit:3", and an action without a menu ends in -1. Comparing two such lists reveals a lost,
  // added, emptied or reordered menu.
  auto menus = [bar] {
    QStringList found;
    for (QAction* action : bar->actions())
      found << action->text() + ":" + QString::number(action->menu() ? action->menu()->actions().size() : -1);
    return found;
  };
  const QStringList before = menus();
  // Guards the later comparison, which two empty lists would pass as well.
  ASSERT_GE(before.size(), 6);
  auto* document = new ZEMOleDocument("ZEMPart", nullptr);
  document->AddRef();
  EXPECT_EQ(document->BuildOleSharedMenuBar(), 1);
  EXPECT_GT(GetMenuItemCount(document->GetSharedMenu()), 0);
  document->DestroyOleSharedMenuBar();
  document->Release();
  Display().Flush();
  // The pop-ups were lent and given back before the flush, so the bar must match the earlier list
  // in order and in counts.
  EXPECT_EQ(menus(), before);
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));

  MainWindow()->Minimize();
  Display().Flush();
  // Checked between the two halves, so that the restore below starts from a window that really was
  // minimized.
  EXPECT_TRUE(Display().GetMainWindow()->isMinimized());
  MainWindow()->Restore();
  MainWindow()->ToFront();
  Display().Flush();
  EXPECT_FALSE(Display().GetMainWindow()->isMinimized());
  EXPECT_TRUE(Display().GetMainWindow()->isVisible());
}

// A floating toolbar shows where the model places it, and where the person
// moves it the model keeps; a place kept from a screen this one lacks
// leaves the toolbar docked where it is declared.
TEST_F(DesktopOrvixTest, AFloatingToolbarShowsAtTheModelsPlaceAndThePersonsMoveIsKept) {
  // An earlier session left it far off this screen.
  ZEMSettingRepository::GetRepository("DialogWindows")
      ->WriteSetting("WebBrowser", std::vector<int>{static_cast<int>(ZEMDlgDockFloating), 5000, 5000});
  // The far-off place has to be in the repository before start-up, or the toolbar would have
  // nothing to refuse.
  StartShown();
  Pump();
  QMainWindow* window = Display().GetMainWindow();
  auto* model = static_cast<ZEMDlgToolBar*>(Widget("WebBrowser"));
  auto* toolbar = window->findChild<QToolBar*>("WebBrowser");
  ASSERT_NE(toolbar, nullptr);
  // The stored state was floating at (5000, 5000), a point ShowsPlace() rejects, so the model
  // itself falls back to its declared right side, not just the Qt toolbar.
  EXPECT_EQ(model->GetDockState(), ZEMDlgDockRight);
  EXPECT_EQ(window->toolBarArea(toolbar), Qt::RightToolBarArea);
  EXPECT_EQ(Display().ShowsPlace(5000, 5000), 0);
  EXPECT_EQ(Display().ShowsPlace(10, 10), 1);

  model->SetDockState(ZEMDlgDockFloating);
  model->SetRectangle(120, 90, 0, 0);
  Pump();
  ASSERT_TRUE(toolbar->isWindow());
  EXPECT_EQ(toolbar->pos(), QPoint(120, 90));

  // Moves the Qt window directly, so this time the change runs from the desktop to the model.
  toolbar->move(200, 150);
  Pump();
  int x = 0, y = 0, dx = 0, dy = 0;
  model->GetRectangle(x, y, dx, dy);
  EXPECT_EQ(QPoint(x, y), QPoint(200, 150)) << "the person's move reaches the model";
  // Taking the move into the model must not push the toolbar back to its earlier place at (120,
  // 90).
  EXPECT_EQ(toolbar->pos(), QPoint(200, 150));
  std::vector<int> kept;
  ZEMSettingRepository::GetRepository("DialogWindows")->ReadSetting("WebBrowser", kept);
  // The setting holds the dock state, x and y, in the same layout as the one written at the top;
  // the person's move has replaced 5000, 5000 with 200, 150.
  EXPECT_EQ(kept, (std::vector<int>{static_cast<int>(ZEMDlgDockFloating), 200, 150}));
  EXPECT_EQ(Display().Dump(), ZEMDialogDump(MainWindow()));
}

}  // namespace
