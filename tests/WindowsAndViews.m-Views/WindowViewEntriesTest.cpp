// A document window's view entries in the VIEW menu and toolbar while it is
// current, and the view commands it runs: on its viewer, on its active
// auxiliary window, and its depth-effect panel and magnifier.
#include <string>
#include <vector>

#include "ViewsTestSupport.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMFrmViewManager.h"
#include "ZEMFrmWindowCommand.h"
#include "ZEMISO.h"
#include "ZEMMagnifierPanel.h"
#include "ZEMMsgCatalog.h"
#include "ZEMVisibilityPanel.h"

namespace {

// Sets up an empty VIEW menu and toolbar, opens windows that fill them, and turns both into one
// line of text that a test compares as a whole. Order, nesting and separators are thus checked
// together with the names.
class WindowViewEntriesTest : public ViewsTest {
protected:
  // The menu bar with its VIEW menu (holding first what the frame puts
  // there, when asked) and the global workshop's VIEW toolbar.
  void MakeMenus(bool viewHoldsAnItem = false, bool quickViewAccess = false) {
    auto* bar = new ZEMCmdContainer(ZEMString("MenuBar"), ZEMCmdAccess::Declared);
    _view = new ZEMCmdContainer(ZEMString("VIEW"), ZEMCmdAccess::Declared);
    if (viewHoldsAnItem) _view->AddChild(new ZEMCmdStarter(ZEMString("ViewToolbars"), ZEMCmdAccess::Declared));
    bar->AddChild(_view);
    if (quickViewAccess) bar->AddChild(new ZEMCmdContainer(ZEMString("QuickViewAccess"), ZEMCmdAccess::Declared));
    // A menu bar made before goes first (the letter lets it go to its caller).
    if (ZEMCmdContainer* old = Letter()->GetMenu(); old && SUCCEEDED(Letter()->SetMenu(nullptr))) old->Release();
    ASSERT_EQ(Letter()->SetMenu(bar), S_OK);
    // The menu bar is new at each call, but the workshop's VIEW toolbar is made only when it is
    // absent. A second call in one test therefore starts with an empty menu and with whatever the
    // toolbar still holds.
    if (!ZEMCmdWorkshop::GetGlobal()->GetContainer(ZEMString("VIEW")))
      Letter()->AddChild(new ZEMCmdContainer(ZEMString("VIEW"), ZEMCmdAccess::Declared));
    _toolbar = ZEMCmdWorkshop::GetGlobal()->GetContainer(ZEMString("VIEW"));
    Main();
  }
  // A container's children as names, "-" for a separator, a container's
  // own in brackets; "~" after a dynamic node.
  static std::string Tree(ZEMCmdAccess* container, bool marks = false) {
    // Walks the siblings and calls itself for a container, so a sub-menu holding two entries reads
    // "Modify[ZoomIn | ZoomOut]" and an empty one "Sub[]". A null container gives an empty line.
    std::string line;
    for (ZEMCmdAccess* child = container ? container->GetChild() : nullptr; child; child = child->GetNext()) {
      if (!line.empty()) line += " | ";
      line += dynamic_cast<ZEMCmdSeparator*>(child) ? std::string("-") : child->GetName().str();
      // The mark goes before the bracket, so a dynamic sub-menu reads "Modify~[...]"; the searches
      // for "~[" rely on this.
      if (marks && child->GetPersistence() == ZEMCmdAccess::Dynamic) line += "~";
      if (dynamic_cast<ZEMCmdContainer*>(child)) line += "[" + Tree(child, marks) + "]";
    }
    return line;
  }
  std::string Menu(bool marks = false) const { return Tree(_view, marks); }
  std::string Toolbar() const { return Tree(_toolbar); }
  static bool InSet(ZEMISO* set, ZEMViewer* viewer) {
    // The set keeps its own place in the list, so each search has to start it again from the
    // beginning.
    set->Init3DViewerList();
    while (ZEMViewer* held = set->GetNext3DViewer())
      if (held == viewer) return true;
    return false;
  }
  // Null when the viewer's direct father is not the window, for instance when a frame stands
  // between them.
  static ZEMFrmWindow* WindowOf(ZEMViewer* viewer) { return dynamic_cast<ZEMFrmWindow*>(viewer->GetFather()); }
  // A window with a viewer of that kind and its entries, made current.
  ZEMFrmWindow* OpenWithEntries(Kind kind, const char* name = "View", bool withEditor = true) {
    ZEMFrmWindow* window = NewWindow(name, withEditor ? NewEditor() : nullptr);
    ZEMViewer* viewer = Make(kind, window->GetViewerFrame());
    window->SetViewer(viewer);
    // The viewer must be set before this call, because the entries are chosen by its kind and a
    // window without viewer gets none. Making the window current comes last, when there are
    // entries to show.
    window->InitViewCommand();
    Layout()->SetCurrentWindow(window);
    return window;
  }

  ZEMCmdContainer* _view = nullptr;
  ZEMCmdContainer* _toolbar = nullptr;
};

TEST_F(WindowViewEntriesTest, EachViewerKindPutsItsEntriesInTheMenuAndToolbar) {
  struct Case {
    Kind kind;
    int count;
    const char* menu;
    const char* toolbar;
  };
  // The count takes in sub-menus but not separators. For the 3D viewer the menu shows 13 names and
  // the count is 12: FScreen is the one left over, and the next test finds it in the menu of a
  // window that has no viewer.
  const Case cases[] = {
      {Kind::Nav3D, 32,
       "Reframe | ZoomArea | Zoom | Translate | Rotate | Modify[DirectFly | DirectWalk | MoreSpeed | LessSpeed | "
       "PreviousView | NextView | LookAt | TurnHead | ZoomIn | ZoomOut | NormalViewHeader] | - | Viewpoint | - | "
       "Render_Style[ViewModeOption | - | CustomizeViewMode | - | ProjectionType] | Navigation_Mode[NavigationMode] | "
       "Lighting | DepthEffect | Ground | Magnifier | Hide_Show[SwapHideShow | SeeShown] | FScreen",
       "NavigSwitch | Translate | Rotate | ZoomIn | ZoomOut | NormalViewHeader | QuickView | ViewModeOption | "
       "SwapHideShow | SeeShown"},
      {Kind::ThreeD, 12,
       "Reframe | ZoomArea | Zoom | Translate | Modify[ZoomIn | ZoomOut] | - | Viewpoint | Magnifier | "
       "Hide_Show[SwapHideShow | SeeShown] | FScreen",
       "Translate | ZoomIn | ZoomOut | SwapHideShow | SeeShown"},
  };
  MakeMenus();
  for (const Case& c : cases) {
    SCOPED_TRACE(KindName(c.kind));
    ZEMFrmWindow* window = OpenWithEntries(c.kind, "View", false);
    EXPECT_EQ(window->GetViewCommandCount(), c.count);
    EXPECT_EQ(Menu(), c.menu);
    EXPECT_EQ(Toolbar(), c.toolbar);
    // Adding them again adds nothing.
    window->AddCommand();
    EXPECT_EQ(Menu(), c.menu);
    EXPECT_EQ(Toolbar(), c.toolbar);
    // Every node they made is dynamic: no saved configuration holds one.
    const std::string marked = Menu(true);
    // Position 0 also shows that no separator was put before the first entry of an empty menu.
    EXPECT_EQ(marked.find("Reframe~"), 0u) << marked;
    // Equal positions mean that the name's first occurrence carries the mark. Without the mark the
    // left side would be npos while the right side still finds the name.
    EXPECT_EQ(marked.find("Modify~["), marked.find("Modify")) << marked;
    EXPECT_EQ(marked.find("Hide_Show~["), marked.find("Hide_Show")) << marked;
    EXPECT_EQ(marked.find("SeeShown~"), marked.find("SeeShown")) << marked;
    // All gone when the window is deleted (the navigation switch stays
    // for the next navigation viewer).
    window->DeleteWindow();
    Turn();
    EXPECT_EQ(Menu(), "");
    EXPECT_EQ(Toolbar(), c.kind == Kind::Nav3D ? "NavigSwitch" : "");
  }
}

TEST_F(WindowViewEntriesTest, EntriesComeAndGoWithTheWindowsActivation) {
  MakeMenus(true);
  ZEMFrmWindow* window = OpenWithEntries(Kind::ThreeD);
  // The menu held an item: the first entry's separator goes in.
  EXPECT_EQ(Menu().substr(0, 34), "ViewToolbars | - | Reframe | ZoomA");
  // This window has no viewer and so brings no view entries of its own; what the menu still shows
  // is not left over from a second set.
  ZEMFrmWindow* other = OpenWindow("other", NewEditor());
  EXPECT_EQ(Menu(), "ViewToolbars | FScreen") << "taken out at deactivation, separators too";
  EXPECT_EQ(Toolbar(), "");
  // Activation puts the entries back in the same order, with the separator after the item the
  // frame put there. The 34 characters compared end inside "ZoomArea".
  Layout()->SetCurrentWindow(window);
  EXPECT_EQ(Menu().substr(0, 34), "ViewToolbars | - | Reframe | ZoomA");
  other->DeleteWindow();
  Turn();
}

TEST_F(WindowViewEntriesTest, QuickViewIsOnlyOnTheToolbar) {
  for (bool access : {false, true}) {
    SCOPED_TRACE(access ? "with QuickViewAccess" : "without QuickViewAccess");
    MakeMenus(false, access);
    ZEMFrmWindow* window = OpenWithEntries(Kind::Nav3D, "View", false);
    EXPECT_NE(Toolbar().find("QuickView"), std::string::npos);
    // GetItem also looks inside sub-menus, so a null result from the global menu covers the whole
    // bar, including the QuickViewAccess container of the second round.
    EXPECT_EQ(ZEMFrmWindowCommand::GetItem(ZEMCmdWorkshop::GetGlobalMenu(), ZEMString("QuickView")), nullptr);
    window->DeleteWindow();
    Turn();
  }
}

TEST_F(WindowViewEntriesTest, UnderAFlySpeedModeTheSpeedEntriesAreUnavailable) {
  MakeMenus();
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ZEMSetFlySpeedMode(mode);
    // The headers are shared and keep their state from one round to the next. Both start
    // available, so a 0 afterwards can only come from opening the window under mode 1.
    Header("MoreSpeed")->BecomeAvailable();
    Header("LessSpeed")->BecomeAvailable();
    ZEMFrmWindow* window = NewWindow("speed", NewEditor());
    window->SetViewer(new ZEMNavigation3DViewer(window, ZEMString("Viewer")));
    window->InitViewCommand();
    EXPECT_EQ(Own("MoreSpeed"), mode == 0 ? 1 : 0);
    EXPECT_EQ(Own("LessSpeed"), mode == 0 ? 1 : 0);
    window->DeleteWindow();
    Turn();
  }
  // Without viewer there are no entries.
  ZEMFrmWindow* bare = OpenWindow("bare");
  bare->InitViewCommand();
  EXPECT_EQ(bare->GetViewCommandCount(), 0);
}

// SetStatus: 0 and 1 set the header's availability, 2 selects the entry
// where it stands in its menu, counting separators and sub-menus.
TEST_F(WindowViewEntriesTest, SetStatusActsOnTheHeaderOrSelectsTheEntry) {
  MakeMenus();
  // The separator and the sub-menu take places 1 and 2, so ZoomIn stands at 3, the number that
  // status 2 has to select.
  _view->AddChild(new ZEMCmdSeparator(ZEMCmdAccess::Declared));
  _view->AddChild(new ZEMCmdContainer(ZEMString("Sub"), ZEMCmdAccess::Declared));
  ZEMFrmWindowCommand zoom(ZEMString("ZoomIn"), U("Zoom In"), ZEMString("VIEW"), ZEMString(""), 0);
  zoom.AddToMenu();
  ASSERT_EQ(Menu(), "- | Sub[] | ZoomIn");
  struct Case {
    int status;
    int availability;
    int selected;
  };
  // The rows build on each other. Status 2 and the unknown 7 leave availability alone, so the 1
  // they expect is the one set by the row before them. A selected of 0 means that the selection
  // stays at 1.
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 3}, {7, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Puts the selection back to 1 before each row; otherwise the 3 left by status 2 would still
    // be there for status 7.
    _view->SetSelect(1, 0);
    zoom.SetStatus(c.status);
    EXPECT_EQ(Own("ZoomIn"), c.availability);
    EXPECT_EQ(_view->GetSelect(), c.selected ? c.selected : 1);
  }
  // No header, or an entry that is no command: nothing.
  ZEMFrmWindowCommand missing(ZEMString("NoSuchHeader"), U("None"), ZEMString("VIEW"), ZEMString(""), 0);
  missing.SetStatus(2);
  EXPECT_EQ(Header("NoSuchHeader"), nullptr);
  EXPECT_EQ(_view->GetSelect(), 1);
  ZEMFrmWindowCommand sub(ZEMString("Sub"), U("Sub"), ZEMString("VIEW"), ZEMFrmSubMenuItem, 0);
  // Sub is the second child, so a selection made by mistake would show as 2.
  sub.SetStatus(2);
  EXPECT_EQ(_view->GetSelect(), 1);
}

TEST_F(WindowViewEntriesTest, EntriesFindOrMakeTheirContainers) {
  MakeMenus();
  // A sub-menu that is not there is made and appended, with its entry.
  ZEMFrmWindowCommand walk(ZEMString("DirectWalk"), U("Direct Walk"), ZEMString("VIEW"), ZEMString("Moves"), 1);
  walk.AddToMenu();
  EXPECT_EQ(Menu(), "Moves[DirectWalk]") << "no separator in an empty menu";
  // Moves is found this time and used again. It already holds DirectWalk, so the separator asked
  // for goes in.
  ZEMFrmWindowCommand fly(ZEMString("DirectFly"), U("Direct Fly"), ZEMString("VIEW"), ZEMString("Moves"), 1);
  fly.AddToMenu();
  EXPECT_EQ(Menu(), "Moves[DirectWalk | - | DirectFly]");
  // Before a named entry.
  ZEMFrmWindowCommand pan(ZEMString("Translate"), U("Pan"), ZEMString("VIEW"), ZEMString(""), 0);
  const ZEMString before("Moves");
  pan.AddToMenu(&before);
  EXPECT_EQ(Menu(), "Translate | Moves[DirectWalk | - | DirectFly]");
  // A menu that does not exist: the menu part is skipped; the toolbar part
  // still goes in.
  ZEMFrmWindowCommand lost(ZEMString("ZoomIn"), U("Zoom In"), ZEMString("NOMENU"), ZEMString(""), 0);
  lost.SetAsToolsBarItem(ZEMString("VIEW"), 1);
  lost.AddToMenu();
  EXPECT_EQ(Toolbar(), "ZoomIn");
  // Removal has to cope with the missing menu just as adding did, and still take the entry off the
  // toolbar.
  lost.RemoveFromMenu();
  EXPECT_EQ(Toolbar(), "");
  // A separator removed that was never added: nothing else goes.
  walk.RemoveFromMenu();
  EXPECT_EQ(Menu(), "Translate | Moves[DirectWalk | - | DirectFly]") << "not a direct child of VIEW";
  pan.RemoveFromMenu();
  EXPECT_EQ(Menu(), "Moves[DirectWalk | - | DirectFly]");
  EXPECT_EQ(ZEMFrmWindowCommand::GetItem(nullptr, ZEMString("x")), nullptr);
  EXPECT_EQ(ZEMFrmWindowCommand::GetMenu(_view, ZEMString("Moves"))->GetName(), ZEMString("Moves"));
  // DirectFly lies inside Moves, not directly under VIEW: GetItem searches downwards, whereas
  // RemoveFromMenu above left the nested DirectWalk in place.
  EXPECT_EQ(ZEMFrmWindowCommand::GetItem(_view, ZEMString("DirectFly"))->GetName(), ZEMString("DirectFly"));
}

// Where a view command goes: the auxiliary window active or not, the main
// window's active child a window holding a navigation viewer two levels
// down, and the names the window takes itself.
TEST_F(WindowViewEntriesTest, ExecuteCommandRoutesToTheRightViewer) {
  MakeMenus();
  struct Case {
    const char* what;
    bool aux;
    bool xmk;
    const char* name;
    const char* reached;  // "own", "aux", "xmk"
  };
  // "none" in the last two rows means that no viewer logged a call, not even that of the active
  // auxiliary window.
  const Case cases[] = {
      {"own viewer", false, false, "ZoomIn", "own"},
      {"active auxiliary window", true, false, "ZoomIn", "aux"},
      {"active child holding a navigation viewer", false, true, "ZoomIn", "xmk"},
      {"the named views go to the layout's panel", false, false, "Viewpoint", "none"},
      {"the named views with an active auxiliary window", true, false, "Viewpoint", "none"},
  };
  ASSERT_NE(Layout()->GetViewManager(), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZEMFrmWindow* window = OpenWithEntries(Kind::Nav3D);
    ZEMViewer* own = window->GetViewer();
    ZEMFrmAuxWindow* aux = nullptr;
    ZEMViewer* auxViewer = nullptr;
    if (c.aux) {
      aux = new ZEMFrmAuxWindow(window, U("side"));
      auxViewer = new ZEMNavigation3DViewer(aux, ZEMString("Viewer"));
      aux->SetViewer(auxViewer);
      aux->Activate();
    }
    ZEMDlgMDIChild* xmk = nullptr;
    ZEMViewer* xmkViewer = nullptr;
    if (c.xmk) {
      // Stands in for a window kind that is recognised by its name through IsAKindOf. Other names
      // go to the base class, so it still counts as an ordinary MDI child.
      struct TstXMKWindow : ZEMDlgMDIChild {
        using ZEMDlgMDIChild::ZEMDlgMDIChild;
        int IsAKindOf(const char* name) const override {
          return std::string(name) == "ZEMXMKWindow" || ZEMDlgMDIChild::IsAKindOf(name);
        }
      };
      xmk = new TstXMKWindow(Main(), ZEMString("XMK"));
      // The frame puts the viewer two levels below the child window, so looking only at the
      // window's direct children would not find it.
      auto* frame = new ZEMDlgFrame(xmk, ZEMString("Frame"));
      xmkViewer = new ZEMNavigation3DViewer(frame, ZEMString("Viewer"));
      Main()->MDIActivate(xmk);
    }
    // Setting up the window may have logged calls on its own viewer, and these would be read as
    // the command having arrived there.
    own->ClearCalls();
    window->ExecuteCommand(ZEMString(c.name));
    // The own viewer is asked first, so "aux" or "xmk" also proves that it received nothing.
    const std::string reached = !own->GetCalls().empty() ? "own"
                                : auxViewer && !auxViewer->GetCalls().empty() ? "aux"
                                : xmkViewer && !xmkViewer->GetCalls().empty() ? "xmk"
                                                                              : "none";
    EXPECT_EQ(reached, c.reached);
    if (xmk) xmk->Deletion();
    window->DeleteWindow();
    Turn();
  }
}

TEST_F(WindowViewEntriesTest, TheMagnifierOpensClosesAndLeavesTheInteractiveSet) {
  MakeMenus();
  // The catalog is written and reset before a panel opens, because the panel's title is checked
  // against this text.
  WriteMsgCatalog("ZEMFrmCmdHeader", "ZEMFrmCmdHeader.Magnifier.ShortHelp = \"Magnifying glass\";\n");
  ZEMMsgCatalog::ResetForTests();
  struct Case {
    const char* what;
    int closeBy;  // 0 "Magnifier" again, 1 its close box, 2 deactivation, 3 deletion
  };
  const Case cases[] = {{"run again", 0}, {"close box", 1}, {"deactivation", 2}, {"deletion", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The handle holds the document for the whole round, since the editor's set is still read
    // after the window has been deleted.
    auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
    ZEMFrmEditor* editor = NewEditorOf(document.get());
    ASSERT_NE(editor->GetISO(), nullptr);
    ZEMFrmWindow* window = NewWindow("magnified", editor);
    window->SetViewer(new ZEMNavigation3DViewer(window, ZEMString("Viewer")));
    window->InitViewCommand();
    Layout()->SetCurrentWindow(window);
    window->ExecuteCommand(ZEMString("Magnifier"));
    ZEMMagnifierPanel* panel = window->GetMagnifierPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), ZEMString("Magnifier"));
    EXPECT_EQ(panel->GetTitle().ToUTF8(), "Magnifying glass");
    EXPECT_EQ(panel->GetVisibility(), ZEMDlgShow);
    EXPECT_EQ(panel->GetViewedViewer(), window->GetViewer());
    // Kept for the search after closing, which only compares addresses and does not use the viewer
    // itself.
    ZEMViewer* glass = panel->GetViewer();
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(InSet(editor->GetISO(), glass));
    ZEMSysWeakRef gone(panel);
    ZEMFrmWindow* other = nullptr;
    switch (c.closeBy) {
      case 0: window->ExecuteCommand(ZEMString("Magnifier")); break;
      case 1:
        EXPECT_EQ(ZEMDialogDriver::CloseWindow(panel), S_OK);
        break;
      // Opening another window makes it the current one, which deactivates the window holding the
      // magnifier.
      case 2: other = OpenWindow("other", NewEditor()); break;
      case 3: window->DeleteWindow(); break;
    }
    // The window forgets the panel at once, but the panel itself is expected to be gone only after
    // Turn. In the deletion case the window is still read here, so these checks must stay before
    // Turn.
    EXPECT_EQ(window->GetMagnifierPanel(), nullptr);
    EXPECT_FALSE(InSet(editor->GetISO(), glass));
    Turn();
    EXPECT_FALSE(gone.IsAlive());
    if (other) other->DeleteWindow();
    // The deletion case has already deleted the window and must not do it a second time.
    if (c.closeBy != 3) window->DeleteWindow();
    Turn();
  }
}

TEST_F(WindowViewEntriesTest, TheDepthEffectPanelOpensOnceAndCancelRestoresFirst) {
  MakeMenus();
  struct Case {
    const char* what;
    int closeBy;  // 0 OK, 1 Cancel, 2 close box
    bool restored;
  };
  // Only Cancel brings the old value back; the close box keeps the change, as OK does.
  const Case cases[] = {{"OK", 0, false}, {"Cancel", 1, true}, {"close box", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZEMFrmWindow* window = OpenWithEntries(Kind::Nav3D);
    window->ExecuteCommand(ZEMString("DepthEffect"));
    ZEMVisibilityPanel* panel = window->GetDepthEffectPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), ZEMString("VisibilitySettings"));
    EXPECT_EQ(panel->GetVisibility(), ZEMDlgShow);
    window->ExecuteCommand(ZEMString("DepthEffect"));
    EXPECT_EQ(window->GetDepthEffectPanel(), panel) << "a second one opens nothing";
    auto* fog = dynamic_cast<ZEMDlgCheckButton*>(ZEMDialogDriver::Find(panel, "Fog"));
    ASSERT_NE(fog, nullptr);
    // Checking the box acts on the panel's fog at once, before OK. That is why Cancel has
    // something to undo: 0 becomes 1 here and 0 again after Cancel.
    EXPECT_EQ(ZEMDialogDriver::Check(fog), S_OK);
    EXPECT_EQ(panel->GetFog(), 1);
    ZEMSysWeakRef gone(panel);
    const HRESULT done = c.closeBy == 0   ? ZEMDialogDriver::PressOK(panel)
                         : c.closeBy == 1 ? ZEMDialogDriver::PressCancel(panel)
                                          : ZEMDialogDriver::CloseWindow(panel);
    EXPECT_EQ(done, S_OK);
    EXPECT_EQ(window->GetDepthEffectPanel(), nullptr);
    // The closed panel is still read here, so this has to come before Turn, after which it no
    // longer exists.
    EXPECT_EQ(panel->GetFog(), c.restored ? 0 : 1);
    Turn();
    EXPECT_FALSE(gone.IsAlive());
    window->DeleteWindow();
    Turn();
  }
  // Only a navigation viewer has one.
  ZEMFrmWindow* flat = OpenWithEntries(Kind::ThreeD);
  flat->ExecuteCommand(ZEMString("DepthEffect"));
  EXPECT_EQ(flat->GetDepthEffectPanel(), nullptr);
}

}  // namespace
