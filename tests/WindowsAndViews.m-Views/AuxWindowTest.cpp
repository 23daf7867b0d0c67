// Auxiliary windows: more viewers of a document window's document, their
// main window's list and active one, their MDI changes and their viewer.
#include <string>
#include <vector>

#include "ViewsTestSupport.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgFrame.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMVizViewer.h"

// The result codes of a main window's operations on its auxiliary windows.
struct ZEMFrmAuxWindowCodes {
  // The three wrappers share one signature and pass arguments and result through unchanged, so a
  // test can keep them as function pointers in a table and compare the pointer to see which
  // operation a row ran.
  static HRESULT Add(ZEMFrmWindow* main, ZEMFrmAuxWindow* aux) { return main->AddAuxWindow(aux); }
  static HRESULT Remove(ZEMFrmWindow* main, ZEMFrmAuxWindow* aux) { return main->RemoveAuxWindow(aux); }
  static HRESULT SetActive(ZEMFrmWindow* main, ZEMFrmAuxWindow* aux) { return main->SetActiveAuxWindow(aux); }
};

namespace {

using Codes = ZEMFrmAuxWindowCodes;
using Action = ZEMDlgMDIChild::Action;

class AuxWindowTest : public ViewsTest {
protected:
  // Every event of the auxiliary windows on the layout's manager.
  void ListenAll(WindowEvents& events) {
    // Names are recorded into one WindowEvents in the order they arrive, which lets a test compare
    // the whole list. An event missing from this list would not fail such a comparison, it would
    // just go unseen, so a new event of the window belongs here too.
    for (const char* event :
         {ZEMFrmAuxWindow::AUXWINDOW_CREATED(), ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED(),
          ZEMFrmAuxWindow::AUXWINDOW_DEACTIVATED(), ZEMFrmAuxWindow::AUXWINDOW_DELETED(),
          ZEMFrmAuxWindow::AUXWINDOW_MAXIMIZED(), ZEMFrmAuxWindow::AUXWINDOW_MINIMIZED(),
          ZEMFrmAuxWindow::AUXWINDOW_MOVED(), ZEMFrmAuxWindow::AUXWINDOW_RESIZED(),
          ZEMFrmAuxWindow::AUXWINDOW_RESTORED(), ZEMFrmAuxWindow::VIEWER_ACTIVATED(),
          ZEMFrmAuxWindow::VIEWER_SELECTED(), ZEMFrmAuxWindow::VIEWPOINT_CHANGED()})
      events.Listen(LayoutManager(), event);
  }
  // The viewer is created inside the window's viewer frame and only then given to the window. A
  // second call on the same window replaces the viewer it had, which TheWindowFollowsItsViewer
  // relies on.
  static ZEMNavigation3DViewer* ViewerIn(ZEMFrmAuxWindow* aux) {
    auto* viewer = new ZEMNavigation3DViewer(aux->GetViewerFrame(), ZEMString("Viewer"));
    aux->SetViewer(viewer);
    return viewer;
  }
};

TEST_F(AuxWindowTest, AddRemoveAndSetActiveAnswerTheirCodes) {
  ZEMFrmWindow* main = OpenWindow("main", NewEditor());
  ZEMFrmWindow* other = OpenWindow("other", NewEditor());
  // Clearing fails while nothing is active; the table later shows the same call returning S_OK
  // once there is an active window to clear.
  EXPECT_EQ(Codes::SetActive(main, nullptr), E_FAIL) << "no auxiliary window";
  auto* loose = new ZEMFrmAuxWindow(nullptr, U("loose"));
  EXPECT_EQ(Codes::SetActive(main, loose), E_FAIL) << "no auxiliary window";
  ASSERT_EQ(Layout()->GetCurrentWindow(), other);
  // Constructing with a main window already puts the window in its list: the first row expects one
  // listed although Add has not succeeded yet.
  auto* aux = new ZEMFrmAuxWindow(main, U("aux"));
  struct Step {
    const char* what;
    HRESULT (*operation)(ZEMFrmWindow*, ZEMFrmAuxWindow*);
    ZEMFrmAuxWindow* window;
    HRESULT code;
    std::size_t listed;
    ZEMFrmAuxWindow* active;
  };
  // Rows run in order on the same windows, so listed and active are both the result of a row and
  // the start of the next. With two listed and loose active, removing null changes nothing, and
  // removing loose leaves one listed and no active window.
  const Step steps[] = {
      {"add null", Codes::Add, nullptr, E_FAIL, 1, nullptr},
      {"add one listed", Codes::Add, aux, E_FAIL, 1, nullptr},
      {"add a new one", Codes::Add, loose, S_OK, 2, nullptr},
      {"no active one to clear", Codes::SetActive, nullptr, E_FAIL, 2, nullptr},
      {"make one active", Codes::SetActive, aux, S_OK, 2, aux},
      {"clear the active one", Codes::SetActive, nullptr, S_OK, 2, nullptr},
      {"make the other active", Codes::SetActive, loose, S_OK, 2, loose},
      {"remove null", Codes::Remove, nullptr, E_FAIL, 2, loose},
      {"remove the active one", Codes::Remove, loose, S_OK, 1, nullptr},
      {"remove one not listed", Codes::Remove, loose, E_FAIL, 1, nullptr},
      {"make one not listed active", Codes::SetActive, loose, E_FAIL, 1, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Hidden before the operation so that visibility afterwards can come from the operation alone.
    // That includes the refused row "add one listed": it returns E_FAIL, yet the window is
    // expected to be shown again.
    if (s.window) s.window->SetVisibility(ZEMDlgHide);
    EXPECT_EQ(s.operation(main, s.window), s.code);
    EXPECT_EQ(main->GetAuxWindowList().size(), s.listed);
    EXPECT_EQ(main->GetActiveAuxWindow(), s.active);
    if (s.operation == Codes::Add && s.window) {
      EXPECT_EQ(s.window->GetVisibility(), ZEMDlgShow) << "shown";
    }
    if (s.operation == Codes::SetActive && s.code == S_OK && s.window) {
      EXPECT_EQ(Layout()->GetCurrentWindow(), main) << "its main window made current";
      EXPECT_EQ(Main()->GetMDIActiveChild(), s.window);
    }
  }
  loose->DeleteWindow();
  Turn();
}

// Activation: the view headers follow its viewer, which becomes the
// selected one; a second auxiliary window of the same main window
// deactivates the first before it is announced.
TEST_F(AuxWindowTest, ActivationRefreshesTheViewAndDeactivatesTheOtherFirst) {
  ZEMFrmWindow* main = OpenWindow("main", NewEditor());
  main->SetViewer(new ZEMNavigation3DViewer(main, ZEMString("Viewer")));
  auto* first = new ZEMFrmAuxWindow(main, U("first"));
  auto* second = new ZEMFrmAuxWindow(main, U("second"));
  ZEMNavigation3DViewer* viewer = ViewerIn(second);
  // Projection type 0 is the parallel view, which the ProjectionType header shows as item 2, so
  // the header check below tells whether the headers were refreshed from this viewer.
  viewer->GetMain3DViewpoint()->SetProjectionType(0);
  WindowEvents events;
  ListenAll(events);
  // The first window must be active before the list is cleared; otherwise there would be nothing
  // to deactivate and the expected list would lack its first entry.
  first->Activate();
  events.Clear();
  second->Activate();
  EXPECT_EQ(events.events, (std::vector<std::string>{ZEMFrmAuxWindow::AUXWINDOW_DEACTIVATED(),
                                                     ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED(),
                                                     ZEMFrmAuxWindow::VIEWER_ACTIVATED()}));
  EXPECT_EQ(events.senders, (std::vector<void*>{Data(first), Data(second), Data(viewer)}));
  EXPECT_EQ(main->GetActiveAuxWindow(), second);
  EXPECT_EQ(ZEMViewer::GetSelectedViewer(), viewer);
  EXPECT_EQ(Selected("ProjectionType"), 2) << "the headers show its parallel view";
  // The main window's view commands run in it now.
  viewer->ClearCalls();
  main->ExecuteCommand(ZEMString("ZoomIn"));
  EXPECT_EQ(viewer->GetCalls(), (std::vector<std::string>{"ZoomIn"}));
  // Without a main window nothing is active anywhere.
  auto* loose = new ZEMFrmAuxWindow(nullptr, U("loose"));
  events.Clear();
  loose->Activate();
  EXPECT_EQ(events.events, (std::vector<std::string>{ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED()}));
  EXPECT_EQ(main->GetActiveAuxWindow(), second);
  loose->DeleteWindow();
  Turn();
}

// The user's MDI actions on it, and what capture or replay leaves of them.
TEST_F(AuxWindowTest, MDIActionsSetItsStateAndAnnounceIt) {
  struct Case {
    Action action;
    const char* event;
    int state;
    bool whileCapturing;
  };
  // State 0 is minimized, 1 normal and 2 maximized; moving, sizing and activating leave a window
  // at 1. Closing is the one row that still takes effect while capturing.
  const Case cases[] = {
      {Action::MinimizeAction, "AUXWINDOW_MINIMIZED", 0, false},
      {Action::MaximizeAction, "AUXWINDOW_MAXIMIZED", 2, false},
      {Action::RestoreAction, "AUXWINDOW_RESTORED", 1, false},
      {Action::MoveAction, "AUXWINDOW_MOVED", 1, false},
      {Action::SizeAction, "AUXWINDOW_RESIZED", 1, false},
      {Action::ActivateAction, "AUXWINDOW_ACTIVATED", 1, false},
      {Action::CloseAction, "AUXWINDOW_DELETED", 1, true},
  };
  for (bool capturing : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.event) + (capturing ? " while capturing" : ""));
      ZEMFrmWindow* main = OpenWindow("main", NewEditor());
      auto* aux = new ZEMFrmAuxWindow(main, U("aux"));
      // Opened last so that "main" is not current, and a handled activation has to make it so.
      OpenWindow("other", NewEditor());
      if (capturing) Record(false, true, 0);
      // Recording starts after the windows exist, so their creation events stay out of the counts.
      WindowEvents events;
      ListenAll(events);
      ZEMSysWeakRef ref(aux);
      ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(aux, c.action), S_OK);
      // Minimizing while capturing gives false: no event and state still 1. Closing while
      // capturing gives true, as its row allows it.
      const bool handled = !capturing || c.whileCapturing;
      const std::string event = std::string("ZEMFrmAuxWindow") + c.event + "Evt";
      // The name built above reads, for a move, ZEMFrmAuxWindowAUXWINDOW_MOVEDEvt. A handled close
      // is announced twice by the same window, the other handled actions once.
      EXPECT_EQ(events.Count(event, Data(aux)), handled ? (c.action == Action::CloseAction ? 2 : 1) : 0);
      if (c.action == Action::ActivateAction) {
        EXPECT_EQ(main->GetActiveAuxWindow() == aux, handled);
        EXPECT_EQ(Layout()->GetCurrentWindow() == main, handled);
      }
      if (c.action == Action::CloseAction) {
        Turn();
        EXPECT_FALSE(ref.IsAlive());
      } else {
        EXPECT_EQ(aux->GetWindowMDIState(), handled ? c.state : 1);
        aux->DeleteWindow();
      }
      Record(false, false, 0);
      Turn();
    }
  }
  // Next: the main document window activates its next child.
  ZEMFrmWindow* main = OpenWindow("main", NewEditor());
  auto* aux = new ZEMFrmAuxWindow(main, U("aux"));
  Main()->MDIActivate(aux);
  ASSERT_EQ(ZEMDialogDriver::ActOnMDIChild(aux, Action::NextAction), S_OK);
  EXPECT_NE(Main()->GetMDIActiveChild(), aux);
}

// Its viewer: selected, it activates the window; destroyed, it is
// forgotten; its main viewpoint moved, the window says so. A replaced
// viewer is no longer heard and its navigation ends.
TEST_F(AuxWindowTest, TheWindowFollowsItsViewer) {
  ZEMFrmWindow* main = OpenWindow("main", NewEditor());
  auto* aux = new ZEMFrmAuxWindow(main, U("aux"));
  aux->SetViewer(nullptr);
  EXPECT_EQ(aux->GetViewer(), nullptr);
  ZEMNavigation3DViewer* first = ViewerIn(aux);
  first->StartNavigation();
  ZEMNavigation3DViewer* second = ViewerIn(aux);
  EXPECT_FALSE(first->IsNavigating()) << "the replaced viewer's navigation ended";
  // RemoveUpdateCB is the sole call recorded: replacing a navigating viewer takes its update
  // callback away.
  EXPECT_EQ(first->GetCalls(), (std::vector<std::string>{"RemoveUpdateCB"}));
  WindowEvents events;
  ListenAll(events);
  // The replaced viewer sends a selection, a viewpoint change and its deletion. The last matters
  // most: acted on, it would make the window forget the second viewer.
  first->UserSelect();
  first->SendMainViewpointChanged();
  first->Deletion();
  EXPECT_TRUE(events.events.empty()) << "the first viewer is not heard any more";
  EXPECT_EQ(aux->GetViewer(), second);

  OpenWindow("other", NewEditor());
  // "other" is current at this point, so one selection has to make the auxiliary window active and
  // its main window current.
  second->UserSelect();
  EXPECT_EQ(main->GetActiveAuxWindow(), aux);
  EXPECT_EQ(Layout()->GetCurrentWindow(), main);
  EXPECT_EQ(events.Count(ZEMFrmAuxWindow::VIEWER_SELECTED(), Data(second)), 1);
  EXPECT_EQ(events.Count(ZEMFrmAuxWindow::AUXWINDOW_ACTIVATED(), Data(aux)), 1);
  events.Clear();
  second->UserSelect();
  EXPECT_EQ(events.events, (std::vector<std::string>{ZEMFrmAuxWindow::VIEWER_SELECTED()})) << "already active";

  events.Clear();
  second->GetMain3DViewpoint()->SetProjectionType(0);
  second->SendMainViewpointChanged();
  EXPECT_EQ(events.Count(ZEMFrmAuxWindow::VIEWPOINT_CHANGED(), Data(aux)), 1);
  EXPECT_EQ(Selected("ProjectionType"), 2);
  // A viewer set while active is announced.
  events.Clear();
  ZEMNavigation3DViewer* third = ViewerIn(aux);
  EXPECT_EQ(events.Count(ZEMFrmAuxWindow::VIEWER_ACTIVATED(), Data(third)), 1);
  third->Deletion();
  EXPECT_EQ(aux->GetViewer(), nullptr);
  EXPECT_EQ(aux->ExecuteCommand(ZEMString("ZoomIn")), E_FAIL);
}

TEST_F(AuxWindowTest, CommandsFrameAndDuplicate) {
  ZEMFrmWindow* main = OpenWindow("main", NewEditor());
  auto* aux = new ZEMFrmAuxWindow(main, U("aux"));
  EXPECT_EQ(aux->ExecuteCommand(ZEMString("ZoomIn")), E_FAIL) << "no viewer";
  ZEMDlgFrame* frame = aux->GetViewerFrame();
  // rfind with start 0 matches at the beginning or not at all, so this checks a prefix and leaves
  // room for a suffix in the frame's name.
  EXPECT_EQ(frame->GetName().str().rfind("ZEMFrmAuxWindowViewerFrame", 0), 0u);
  EXPECT_EQ(frame->GetStyle(), 0xc0000ul);
  EXPECT_EQ(aux->GetAttachment(frame), ZEMDlgAttachAllSides);
  EXPECT_EQ(aux->GetViewerFrame(), frame);
  ZEMNavigation3DViewer* viewer = ViewerIn(aux);
  const float focus = viewer->GetMain3DViewpoint()->GetFocusDistance();
  EXPECT_EQ(aux->ExecuteCommand(ZEMString("ZoomIn")), S_OK);
  EXPECT_LT(viewer->GetMain3DViewpoint()->GetFocusDistance(), focus);

  ZEMFrmAuxWindow* copy = aux->DuplicateWindow();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetMainWindow(), main);
  EXPECT_EQ(copy->GetTitle().ToUTF8(), "ZEMFrmAuxWindowTag");
  EXPECT_EQ(main->GetAuxWindowList(), (std::vector<ZEMFrmAuxWindow*>{aux, copy}));

  // The main window's deletion takes them first, before its own.
  WindowEvents events;
  events.Listen(LayoutManager(), ZEMFrmAuxWindow::AUXWINDOW_DELETED());
  events.Listen(LayoutManager(), ZEMFrmWindow::WINDOW_DELETED());
  // A second window on the same editor, so that deleting "main" does not leave the editor without
  // one.
  OpenWindow("main", main->GetEditor());
  main->DeleteWindow();
  // Here each window is announced once, unlike the double announcement of a user's close.
  EXPECT_EQ(events.senders, (std::vector<void*>{Data(aux), Data(copy), Data(main)}));
  EXPECT_FALSE(viewer->IsNavigating());
  Turn();
}

}  // namespace
