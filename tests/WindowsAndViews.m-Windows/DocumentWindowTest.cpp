// The document window: its events, its MDI callbacks, its two-step end, its
// initial placement and its duplicate.
#include <filesystem>

#include "ZEMDlgDecorator.h"
#include "ZEMDocument.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMSettingRepository.h"
#include "WindowsTestSupport.h"

namespace {

using DocumentWindowTest = WindowsTest;
using Action = ZEMDlgMDIChild::Action;

TEST_F(DocumentWindowTest, EventNamesAreTheClassNameTheEventAndEvt) {
  const std::pair<const char*, const char*> names[] = {
      {ZEMFrmWindow::WINDOW_CREATED(), "ZEMFrmWindowWINDOW_CREATEDEvt"},
      {ZEMFrmWindow::WINDOW_ACTIVATED(), "ZEMFrmWindowWINDOW_ACTIVATEDEvt"},
      {ZEMFrmWindow::WINDOW_DEACTIVATED(), "ZEMFrmWindowWINDOW_DEACTIVATEDEvt"},
      {ZEMFrmWindow::WINDOW_DELETED(), "ZEMFrmWindowWINDOW_DELETEDEvt"},
      {ZEMFrmWindow::WINDOW_MAXIMIZED(), "ZEMFrmWindowWINDOW_MAXIMIZEDEvt"},
      {ZEMFrmWindow::WINDOW_MINIMIZED(), "ZEMFrmWindowWINDOW_MINIMIZEDEvt"},
      {ZEMFrmWindow::WINDOW_MOVED(), "ZEMFrmWindowWINDOW_MOVEDEvt"},
      {ZEMFrmWindow::WINDOW_RESIZED(), "ZEMFrmWindowWINDOW_RESIZEDEvt"},
      {ZEMFrmWindow::WINDOW_RESTORED(), "ZEMFrmWindowWINDOW_RESTOREDEvt"},
      {ZEMFrmWindow::VIEWER_ACTIVATED(), "ZEMFrmWindowVIEWER_ACTIVATEDEvt"},
      {ZEMFrmWindow::VIEWER_SELECTED(), "ZEMFrmWindowVIEWER_SELECTEDEvt"},
      {ZEMFrmWindow::VIEWPOINT_CHANGED(), "ZEMFrmWindowVIEWPOINT_CHANGEDEvt"},
      {ZEMFrmWindow::VIEWER_SHOW(), "ZEMFrmWindowVIEWER_SHOWEvt"},
      {ZEMFrmWindow::VIEWER_NO_SHOW(), "ZEMFrmWindowVIEWER_NO_SHOWEvt"},
  };
  // STREQ compares the characters. A plain EXPECT_EQ on two const char* would compare their
  // addresses.
  for (const auto& [name, expected] : names) EXPECT_STREQ(name, expected);
}

TEST_F(DocumentWindowTest, LifeEventsGoToTheLayoutWithTheWindow) {
  // The subscriptions come before the first window, since WINDOW_CREATED has already been sent
  // when NewWindow returns.
  WindowEvents events;
  for (const char* e : {ZEMFrmWindow::WINDOW_CREATED(), ZEMFrmWindow::WINDOW_ACTIVATED(),
                        ZEMFrmWindow::WINDOW_DEACTIVATED(), ZEMFrmWindow::VIEWER_ACTIVATED()})
    events.Listen(LayoutManager(), e);
  ZEMFrmWindow* one = NewWindow("one");
  EXPECT_EQ(events.Count(ZEMFrmWindow::WINDOW_CREATED(), Data(one)), 1);
  EXPECT_EQ(one->GetVisibility(), ZEMDlgShow) << "the layout shows a new window";
  // The viewer is attached before the window is made current, so that one SetCurrentWindow
  // announces the window, then counts for the viewer too and selects it.
  ZEMNavigation3DViewer viewer;
  viewer.SetNavigationMode(1);
  one->SetViewer(&viewer);
  Layout()->SetCurrentWindow(one);
  EXPECT_EQ(events.Count(ZEMFrmWindow::WINDOW_ACTIVATED(), Data(one)), 1);
  EXPECT_EQ(events.Count(ZEMFrmWindow::VIEWER_ACTIVATED(), Data(&viewer)), 1);
  EXPECT_EQ(ZEMViewer::GetSelectedViewer(), &viewer);
  EXPECT_EQ(Main()->GetMDIActiveChild(), one);

  // OpenWindow also makes its window current, which NewWindow does not. The switch sends one
  // deactivation for the window that loses the place and one activation for the new one.
  ZEMFrmWindow* two = OpenWindow("two");
  EXPECT_EQ(events.Count(ZEMFrmWindow::WINDOW_DEACTIVATED(), Data(one)), 1);
  EXPECT_EQ(events.Count(ZEMFrmWindow::WINDOW_ACTIVATED(), Data(two)), 1);
  EXPECT_EQ(one->IsActive(), 0);
  // The window order grows with activation, so the window activated last has the highest. The
  // layout's lists sort by it, and it decides which window follows a closed one.
  EXPECT_GT(two->GetWindowOrder(), one->GetWindowOrder());
  // The viewer lives on this stack frame and the window outlives it, so the window must let go of
  // the viewer here or keep a dangling pointer.
  one->SetViewer(nullptr);
}

// The user's arrangement of the windows reaches every listener of the
// layout's manager, not one layout service alone.
TEST_F(DocumentWindowTest, TheUsersArrangementReachesEverySubscriber) {
  ZEMFrmWindow* window = OpenWindow("a.model");
  WindowEvents first;
  WindowEvents second;
  struct Case {
    int action;
    const char* event;
    // The MDI state of the window after the action: 0 minimised, 1 normal, 2 maximised.
    int state;
  };
  // One window goes through the rows in this order, so each row starts from the state before it.
  // Moving and sizing leave it at 1, minimising gives 0, restoring brings it back to 1 and
  // maximising gives 2. Restoring has to follow minimising to have something to undo.
  const Case cases[] = {
      {Action::MoveAction, ZEMFrmWindow::WINDOW_MOVED(), 1},
      {Action::SizeAction, ZEMFrmWindow::WINDOW_RESIZED(), 1},
      {Action::MinimizeAction, ZEMFrmWindow::WINDOW_MINIMIZED(), 0},
      {Action::RestoreAction, ZEMFrmWindow::WINDOW_RESTORED(), 1},
      {Action::MaximizeAction, ZEMFrmWindow::WINDOW_MAXIMIZED(), 2},
  };
  // Both listeners hear the five events before the first action, and the counts are not cleared in
  // between. If minimising also sent WINDOW_RESTORED, the restore row would count 2 instead of 1.
  for (const Case& c : cases) {
    first.Listen(LayoutManager(), c.event);
    second.Listen(LayoutManager(), c.event);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(window, c.action), S_OK);
    EXPECT_EQ(first.Count(c.event, Data(window)), 1);
    EXPECT_EQ(second.Count(c.event, Data(window)), 1);
    EXPECT_EQ(window->GetWindowMDIState(), c.state);
  }
}

TEST_F(DocumentWindowTest, WhileCapturingOnlyTheCloseIsHandled) {
  ZEMFrmWindow* one = OpenWindow("one");
  ZEMFrmWindow* two = OpenWindow("two");
  // The record is a local that becomes the main record, with its capture on. It has to be in place
  // before the driver acts, and unset before this function returns.
  ZEMRecord record;
  record.SetCapture(1);
  ZEMRecord::SetMain(&record);
  WindowEvents events;
  events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_MINIMIZED());
  events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_ACTIVATED());
  // S_OK only says that the driver could deliver the action. That the window ignored it shows
  // below: no event was heard, the state is still 1 and the current window is still the second.
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(two, Action::MinimizeAction), S_OK);
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(one, Action::ActivateAction), S_OK);
  EXPECT_TRUE(events.events.empty());
  EXPECT_EQ(two->GetWindowMDIState(), 1);
  EXPECT_EQ(Layout()->GetCurrentWindow(), two);
  // The weak reference is taken while the window lives, as the plain pointer must not be used
  // after the turn that releases it.
  ZEMSysWeakRef ref(two);
  ASSERT_EQ(ZEMDialogDriver::CloseWindow(two), S_OK);
  // The window can still be asked here: closing marks it deleted at once, and the object goes at
  // the next turn.
  EXPECT_EQ(two->IsDeleted(), 1);
  // Unset before the local record goes out of scope, otherwise the main record would point to a
  // dead object.
  ZEMRecord::SetMain(nullptr);
  Turn();
  EXPECT_FALSE(ref.IsAlive());
}

TEST_F(DocumentWindowTest, TheMDIActivationOfTheCurrentWindowOnlyAnnouncesIt) {
  ZEMFrmWindow* one = OpenWindow("one");
  ZEMFrmWindow* two = OpenWindow("two");
  WindowEvents events;
  events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_ACTIVATED());
  events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_DEACTIVATED());
  // Activating a window raises its order, so an unchanged order proves that the announcement came
  // without a second activation.
  const int order = two->GetWindowOrder();
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(two, Action::ActivateAction), S_OK);
  EXPECT_EQ(events.Count(ZEMFrmWindow::WINDOW_ACTIVATED(), Data(two)), 1);
  EXPECT_EQ(two->GetWindowOrder(), order) << "not activated again";
  EXPECT_EQ(events.Count(ZEMFrmWindow::WINDOW_DEACTIVATED()), 0);

  // Cleared so that the whole sequence can be compared below, not just counts.
  events.Clear();
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(one, Action::ActivateAction), S_OK);
  EXPECT_EQ(Layout()->GetCurrentWindow(), one);
  // The order is part of the rule: the old window is told that it lost the place before the new
  // one is told that it has it.
  EXPECT_EQ(events.events, (std::vector<std::string>{ZEMFrmWindow::WINDOW_DEACTIVATED(),
                                                     ZEMFrmWindow::WINDOW_ACTIVATED()}));
  // The user's "next" goes round the main window's children (the next one
  // is activated as the user would, after this notification).
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(one, Action::NextAction), S_OK);
  // With two children, the one after the first is the second. It becomes current during the turn,
  // so it is checked afterwards.
  Turn();
  EXPECT_EQ(Layout()->GetCurrentWindow(), two);
}

// A window deleted twice in one turn is announced and released once: the
// second deletion finds it going already.
TEST_F(DocumentWindowTest, DeletingHidesAtOnceReleasesNextTurnAndHappensOnce) {
  ZEMFrmWindow* window = OpenWindow("a.model");
  WindowEvents events;
  events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_DELETED());
  ZEMSysWeakRef ref(window);
  // The first step does everything the user can see: the window is hidden, taken off the layout's
  // list and announced as deleted. Releasing the object is left to the turn, so callers still on
  // the stack can finish with it.
  window->DeleteWindow();
  EXPECT_EQ(window->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(Layout()->GetWindowCount(0), 0);
  window->DeleteWindow();
  // The user's close comes in through the MDI callback and not through DeleteWindow, so both
  // routes are tried on a window that is already going. Neither may add to the count of 1.
  ZEMDialogDriver::ActOnMDIChild(window, Action::CloseAction);
  EXPECT_EQ(events.Count(ZEMFrmWindow::WINDOW_DELETED(), Data(window)), 1);
  EXPECT_TRUE(ref.IsAlive()) << "released at the end of the turn";
  Turn();
  EXPECT_FALSE(ref.IsAlive());
}

TEST_F(DocumentWindowTest, TheLastWindowOfADocumentClosesTheDocumentInstead) {
  // Declared before a window closes: the end of the last window is expected to run this command,
  // which shows as "close DocA" in the log.
  Declare("FileClose", "", "ZEMWinTstCloseDocument");
  ZEMFrmEditor* editor = NewEditor("DocA");
  // Both windows belong to one editor, so its count is 2. Closing the second leaves 1 and is a
  // plain deletion. Closing the first would leave 0, so the document is closed instead.
  ZEMFrmWindow* first = OpenWindow("a.model", editor);
  ZEMFrmWindow* second = OpenWindow("a.model", editor);
  ZEMSysWeakRef firstRef(first);
  ZEMSysWeakRef secondRef(second);

  ASSERT_EQ(ZEMDialogDriver::CloseWindow(second), S_OK);
  EXPECT_EQ(second->IsDeleted(), 1) << "another window is left";
  EXPECT_TRUE(ZEMWinTstLog().empty());
  Turn();
  EXPECT_FALSE(secondRef.IsAlive());

  // The editor keeps its last window and closes the document, which takes
  // the window with it.
  ASSERT_EQ(ZEMDialogDriver::CloseWindow(first), S_OK);
  // Right after the request nothing has happened to the window yet. It is neither marked deleted
  // nor taken from the editor, because the closing of the document waits for the turn.
  EXPECT_EQ(first->IsDeleted(), 0);
  EXPECT_EQ(editor->GetWindowCount(), 1);
  Turn();
  EXPECT_EQ(ZEMWinTstLog(), (std::vector<std::string>{"close DocA"}));
  EXPECT_FALSE(firstRef.IsAlive());
  EXPECT_EQ(Layout()->GetWindowCount(0), 0);
}

TEST_F(DocumentWindowTest, ANewWindowIsPlacedLikeTheCurrentOneOrAsTheSettingSays) {
  struct Case {
    const char* name;
    int current;     // state of the current window, -1 none
    int windowMode;  // "WindowMode", -1 not set
    int uiClass;
    int expected;
  };
  // A current window that is normal or maximised decides, even against the setting: the first two
  // rows give a WindowMode that alone would lead to the other state. With no window, or a
  // minimised one, WindowMode 1 means maximised and the other values tried here mean normal. In
  // class 3 the only window is maximised although WindowMode is 0.
  const Case cases[] = {
      {"after a maximised window", 2, 0, 1, 2},
      {"after a normal window", 1, 1, 1, 1},
      {"after a minimised window, WindowMode 1", 0, 1, 1, 2},
      {"no window, WindowMode 1", -1, 1, 1, 2},
      {"no window, no WindowMode", -1, -1, 1, 1},
      {"no window, WindowMode 2", -1, 2, 1, 1},
      {"the only window, immersive", -1, 0, 3, 2},
  };
  // The result is dropped. The call is there to have the layout in place before the settings are
  // asked for.
  Layout();
  ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameGeneral");
  ASSERT_NE(settings, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The repository keeps its value from row to row, so -1 has to remove the setting. Otherwise
    // the row without WindowMode would still find the 1 written by the row before it and expect
    // the wrong state.
    if (c.windowMode >= 0) settings->WriteSetting("WindowMode", c.windowMode);
    else settings->RemoveSetting("WindowMode");
    // Set before the windows are made, since the placement is decided while a window is being
    // made.
    Application()->SetUIClass(c.uiClass);
    std::vector<ZEMFrmWindow*> windows;
    if (c.current >= 0) {
      windows.push_back(OpenWindow("current"));
      // The state is forced because the current window is placed by the same rules itself. In the
      // second row it is the only window under WindowMode 1, so it comes up maximised and must be
      // restored to count as normal.
      if (c.current == 1) Layout()->FrmMDIRestore(windows[0]);
      if (c.current == 2) Layout()->FrmMDIMaximize(windows[0]);
      if (c.current == 0) Layout()->FrmMDIMinimize(windows[0]);
    }
    windows.push_back(NewWindow("new"));
    EXPECT_EQ(windows.back()->GetWindowMDIState(), c.expected);
    // The window's own state and the state its dialog shows are asked separately and have to
    // agree.
    EXPECT_EQ(windows.back()->GetMDIShowState(), c.expected);
    // The next row must start without windows, or a row with current -1 would be placed after a
    // leftover one.
    for (ZEMFrmWindow* window : windows) window->DeleteWindow();
    Turn();
  }
  // The class belongs to the application, not to a window, so the 3 of the last row is put back to
  // 1.
  Application()->SetUIClass(1);
}

TEST_F(DocumentWindowTest, ADuplicateBelongsToTheEditorAndTakesTheBaseNameAndFlag) {
  ZEMFrmEditor* editor = NewEditor("DocA");
  ZEMFrmWindow* source = OpenWindow("/docs/a.model", editor);
  // Set on the source before it is duplicated, because the copy takes over the flag the source has
  // at that moment.
  source->SetImmersiveUIGranted(0);
  ZEMFrmWindow* copy = source->DuplicateWindow();
  EXPECT_EQ(copy->GetEditor(), editor);
  // The copy gets the file name of "/docs/a.model" without its folder. Both windows then share one
  // base name, which is why the titles below are numbered 1 and 2.
  EXPECT_EQ(copy->GetBaseName(), U("a.model"));
  EXPECT_EQ(copy->IsImmersiveUIGranted(), 0);
  EXPECT_EQ(editor->GetWindowCount(), 2);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a.model:1", "a.model:2"}));
}

// A document's windows hang under its editor's decorator, which hangs under
// the main window; the decorator of an editor that is not current is hidden
// but its windows stay in the main window's reach, plain dialogs do not.
TEST_F(DocumentWindowTest, ADocumentsWindowsHangUnderItsEditorsDecoratorAndStayReachable) {
  Layout();
  // The handles keep both documents for the whole test, while the editors are given bare pointers
  // to them.
  auto documentA = ZEMHandle<ZEMDocument>::Take(new ZEMDocument(U("/docs/a.model")));
  auto documentB = ZEMHandle<ZEMDocument>::Take(new ZEMDocument(U("/docs/b.model")));
  auto* a = new ZEMFrmEditor(documentA.get());
  auto* b = new ZEMFrmEditor(documentB.get());
  // The editors end during the last turn, after which a and b dangle. The weak references can
  // still be asked then.
  ZEMWeakRef<ZEMFrmEditor> aliveA(a);
  ZEMWeakRef<ZEMFrmEditor> aliveB(b);
  // The decorator is there as soon as the editor is made, before it has a window, so windows and
  // dialogs can be hung under it straight away.
  for (ZEMFrmEditor* editor : {a, b}) {
    ASSERT_NE(editor->GetDecorator(), nullptr);
    EXPECT_EQ(editor->GetDecorator()->GetParent(), Main());
  }
  ZEMFrmWindow* windowA = OpenWindow("a.model", a);
  // A plain dialog under the same decorator, to compare with the document window: hiding the
  // decorator hides this box but leaves the window reachable.
  auto* boxA = new ZEMDlgDialog(a->GetDecorator(), ZEMString("BoxOfA"), 0);
  boxA->SetVisibility(ZEMDlgShow);
  // Opening this window makes the second editor current and so hides the first one's decorator,
  // the state that the checks on reach below need.
  ZEMFrmWindow* windowB = OpenWindow("b.model", b);
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), b);
  EXPECT_EQ(windowA->GetParent(), a->GetDecorator());
  EXPECT_EQ(windowB->GetParent(), b->GetDecorator());
  // The parent is the decorator, but the MDI document is the main window. The main window thus
  // lists the windows of both editors as its children, in the order they were opened.
  EXPECT_EQ(windowA->GetMDIDocument(), Main());
  EXPECT_EQ(Main()->GetMDIChildren(), (std::vector<ZEMDlgMDIChild*>{windowA, windowB}));

  ASSERT_EQ(a->GetDecorator()->GetVisibility(), ZEMDlgHide);
  EXPECT_TRUE(windowA->IsReachable()) << ZEMDialogDump(Main());
  EXPECT_FALSE(boxA->IsShownOnScreen()) << "a plain dialog goes with its decorator";
  // The user picks a window whose decorator is hidden. That has to turn everything round: its
  // editor and window become current, its decorator and box show, and the other decorator hides.
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(windowA, Action::ActivateAction), S_OK);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), a);
  EXPECT_EQ(Layout()->GetCurrentWindow(), windowA);
  EXPECT_EQ(b->GetDecorator()->GetVisibility(), ZEMDlgHide);
  EXPECT_TRUE(windowB->IsReachable());
  EXPECT_TRUE(boxA->IsShownOnScreen());
  // A deleted window leaves the user's reach although its decorator shows.
  ZEMFrmWindow* second = windowA->DuplicateWindow();
  second->DeleteWindow();
  EXPECT_FALSE(second->IsShownOnScreen());

  // The first editor is current here. The context lets go of it before both editors close, so that
  // it is not left with an editor that the turn releases.
  ZEMFrmContext::GetContext()->SetEditor(nullptr);
  a->Close();
  b->Close();
  Turn();
  EXPECT_EQ(aliveA.Get(), nullptr);
  EXPECT_EQ(aliveB.Get(), nullptr);
  EXPECT_EQ(Layout()->GetWindowCount(0), 0);
}

// An editor that closes saves the view settings of the layout's current
// window when that window is one of its own and shows a viewer.
TEST_F(DocumentWindowTest, ClosingAnEditorSavesItsCurrentWindowsSettings) {
  struct Case {
    const char* what;
    bool viewer;
    bool currentIsMine;
    bool maximised;
    int windowMode;  // -1: nothing written
  };
  // The written WindowMode is 1 for a maximised window and 0 for a normal one. The last two rows
  // each break one condition, the viewer or the ownership of the current window, and then nothing
  // is written.
  const Case cases[] = {
      {"maximised", true, true, true, 1},
      {"normal", true, true, false, 0},
      {"without viewer", false, true, true, -1},
      {"another editor's window is current", true, false, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layout();
    ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameGeneral");
    ASSERT_NE(settings, nullptr);
    // 7 is a marker that closing does not write in these rows. Still reading 7 afterwards means
    // untouched, while 0 or 1 means saved. Not being 1, it also lets the window of the second row
    // come up normal.
    settings->WriteSetting("WindowMode", 7);
    settings->WriteSetting("ProjectionType.ZEMDocument", 7);
    const std::string file = ZEMSettingRepository::GetRepositoryPath("FrameGeneral");
    // Removed after the two writes, so that a file found after the close can only come from the
    // close and not from an earlier row.
    std::filesystem::remove(file);
    auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument(U("/docs/s.model")));
    auto* editor = new ZEMFrmEditor(document.get());
    ZEMFrmWindow* window = OpenWindow("s.model", editor);
    ZEMViewer viewer;
    if (c.viewer) window->SetViewer(&viewer);
    if (c.maximised) Layout()->FrmMDIMaximize(window);
    // Opened last and without this editor, so it becomes the layout's current window and the
    // closing editor's own window no longer is.
    ZEMFrmWindow* other = c.currentIsMine ? nullptr : OpenWindow("other.model");
    editor->Close();
    // Both start at -1, so a setting that could not be read would not pass for the marker or for a
    // saved value.
    int mode = -1;
    int projection = -1;
    settings->ReadSetting("WindowMode", mode);
    settings->ReadSetting("ProjectionType.ZEMDocument", projection);
    EXPECT_EQ(mode, c.windowMode < 0 ? 7 : c.windowMode);
    EXPECT_EQ(projection, c.windowMode < 0 ? 7 : 1) << "the viewer's conic view";
    EXPECT_EQ(std::filesystem::exists(file), c.windowMode >= 0) << "saved at once";
    // This window is not the closing editor's, so it stays and has to be deleted separately.
    if (other) other->DeleteWindow();
    ZEMFrmContext::GetContext()->SetEditor(nullptr);
    // The turn comes while the viewer and the document of this row are still in scope, so what was
    // closed can finish before they go.
    Turn();
  }
}

}  // namespace
