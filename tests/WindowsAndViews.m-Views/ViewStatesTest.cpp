// The view modes kept per document type, the view-mode panel, the view
// header states set from a viewer and the manager that keeps them in step.
#include "ViewsTestSupport.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDocument.h"
#include "ZEMFrmViewModePanel.h"
#include "ZEMI3DMultiViewpointViewer.h"
#include "ZEMSelectBoxHeader.h"
#include "ZEMSettingRepository.h"
#include "ZEMViewpointEditor.h"

// A second document type beside ZEMDocument. Its class name becomes the suffix of the settings
// keys, so its modes land under "RenderingStyle.ZEMVwsTstDrawing".
class ZEMVwsTstDrawing : public ZEMDocument {
  ZEMDeclareClass;
};
ZEMImplementClass(ZEMVwsTstDrawing, Component, ZEMDocument, "Tests");

namespace {

class ViewStatesTest : public ViewsTest {
protected:
  // Reads straight from the repository, bypassing ReadViewModeFromSettings. The preset -1 is what
  // comes back for a key that was not written, which tells "nothing stored" apart from a stored 0.
  static int Stored(const std::string& key) {
    int value = -1;
    ZEMSettingRepository::GetRepository("FrameGeneral")->ReadSetting(key.c_str(), value);
    return value;
  }
  // Looks the panel up by name, through nested children, from the application's main dialog. Null
  // covers a missing frame, a missing dialog, no such child and a child of another class, so the
  // tests take null to mean that the panel is closed. Fetch it again after each opening instead of
  // keeping an old pointer.
  static ZEMViewModePanel* Panel() {
    l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
    ZEMDialog* main = letter ? letter->GetApplicationDocument() : nullptr;
    return main ? dynamic_cast<ZEMViewModePanel*>(main->FindChild(ZEMString("ZEMViewModePanel"), true)) : nullptr;
  }
};

// Runs a render command in a window of each document type, then moves the current window back and
// forth. The settings key follows the document of the current window's editor, not the last
// command run.
TEST_F(ViewStatesTest, EachDocumentTypeKeepsItsOwnViewModes) {
  auto product = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  auto drawing = ZEMHandle<ZEMDocument>::Take(new ZEMVwsTstDrawing());
  ZEMViewer* first = Open(Kind::ThreeD, "Product", NewEditorOf(product.get()));
  Run(first, "ShadingWithEdges");
  ZEMViewer* second = Open(Kind::ThreeD, "Drawing", NewEditorOf(drawing.get()));
  Run(second, "Nhr");
  EXPECT_EQ(Stored("RenderingStyle.ZEMDocument"), 0x3);
  EXPECT_EQ(Stored("RenderingStyle.ZEMVwsTstDrawing"), 0x2);
  // The drawing's window was opened last and is current, so its 0x2 is read. Argument 0 stands for
  // the "RenderingStyle" key and 1 for "CustomerViewMode".
  EXPECT_EQ(ReadViewModeFromSettings(0), 0x2);
  // Only the current window changes here; no command runs, so the 0x3 read next must come from the
  // product's own key.
  Layout()->SetCurrentWindow(dynamic_cast<ZEMFrmWindow*>(first->GetFather()));
  EXPECT_EQ(ReadViewModeFromSettings(0), 0x3);
  // A new window of a document type shows its render style.
  ZEMViewer* third = Open(Kind::ThreeD, "Drawing2", NewEditorOf(drawing.get()));
  EXPECT_EQ(third->ViewMode(-1), 0x2);
  // A window without editor: the "Default" keys.
  ZEMViewer* bare = OpenBare(Kind::ThreeD, "Bare");
  // Nothing is stored under the "Default" key yet: the read gives 0, where Stored would give -1.
  EXPECT_EQ(ReadViewModeFromSettings(0), 0);
  Run(bare, "Hrd");
  EXPECT_EQ(Stored("RenderingStyle.Default"), 0x20);
  WriteViewModeToSettings(0x41, 1);
  EXPECT_EQ(Stored("CustomerViewMode.Default"), 0x41);
  // A window without viewer reads nothing and writes nothing.
  OpenWindow("Empty");
  // The 0x20 under "RenderingStyle.Default" is still there, so a 0 here shows that a window
  // without viewer does not fall back to the "Default" keys.
  EXPECT_EQ(ReadViewModeFromSettings(0), 0);
  WriteViewModeToSettings(7, 0);
  EXPECT_EQ(Stored("RenderingStyle.Default"), 0x20);
}

// A stored mode is cut to its low twenty bits (0xFFFFF) before it reaches the viewer, and a value
// that is not an integer reads as 0.
TEST_F(ViewStatesTest, StoredValuesOfAnotherTypeOrBeyondTheMaskStayHarmless) {
  ZEMViewer* viewer = OpenBare(Kind::ThreeD);
  ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameGeneral");
  settings->WriteSetting("CustomerViewMode.Default", ZEMString("not a mode"));
  EXPECT_EQ(ReadViewModeFromSettings(1), 0);
  // As an integer -1 has every bit set, so the viewer ends up with the full mask 0xFFFFF.
  settings->WriteSetting("CustomerViewMode.Default", -1);
  Run(viewer, "CustomerViewOption");
  EXPECT_EQ(viewer->ViewMode(-1), 0xFFFFF);
  EXPECT_EQ(Selected("ViewModeOption"), 7);
  // 0x7FF00021 & 0xFFFFF = 0x21: bits 20 to 30 are dropped. The cut value, not the raw one, is
  // then stored as the render style.
  settings->WriteSetting("CustomerViewMode.Default", 0x7FF00021);
  Run(viewer, "CustomerViewOption");
  EXPECT_EQ(viewer->ViewMode(-1), 0x21);
  EXPECT_EQ(Stored("RenderingStyle.Default"), 0x21);
}

TEST_F(ViewStatesTest, WithoutACustomModeTheCustomerOptionOpensThePanel) {
  ZEMViewer* viewer = Open(Kind::ThreeD);
  // What the editor's activation grants its headers.
  Header("CustomizeViewMode")->BecomeAvailable();
  // In replay the customer option must not bring up the panel, even though no custom mode is
  // stored.
  viewer->SetReplay(1);
  Run(viewer, "CustomerViewOption");
  Turn();
  EXPECT_EQ(Panel(), nullptr);
  viewer->SetReplay(0);
  // With 0 as second argument the given bits are cleared, with 1 they are set. Clearing the whole
  // mask first makes the mode exactly 0x3 instead of adding 0x3 to what was there.
  viewer->SetViewMode(0xFFFFF, 0);
  viewer->SetViewMode(0x3, 1);
  Run(viewer, "CustomerViewOption");
  Turn();
  ZEMViewModePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(Selected("ViewModeOption"), 7);
  // Nothing stored: the viewer's own mode is offered; the user adds the
  // hidden edges, then OK stores the viewer's mode under both keys.
  EXPECT_EQ(panel->GetCheckedMode(), 0x3);
  auto* hidden = dynamic_cast<ZEMDlgCheckButton*>(panel->FindChild(ZEMString("HiddenEdges")));
  ASSERT_NE(hidden, nullptr);
  // Checking the box acts on the viewer at once, before OK: 0x3 | 0x40 = 0x43.
  hidden->SetState(ZEMDlgChecked, 1);
  EXPECT_EQ(viewer->ViewMode(-1), 0x43);
  ASSERT_EQ(ZEMDialogDriver::PressOK(panel), S_OK);
  Turn();
  EXPECT_EQ(Panel(), nullptr);
  // One OK writes both keys: the current render style and the custom mode that the customer option
  // applies later.
  EXPECT_EQ(Stored("RenderingStyle.ZEMDocument"), 0x43);
  EXPECT_EQ(Stored("CustomerViewMode.ZEMDocument"), 0x43);
  // Then the customer option applies exactly that mode.
  Run(viewer, "Shading");
  Run(viewer, "CustomerViewOption");
  EXPECT_EQ(viewer->ViewMode(-1), 0x43);

  // The panel offers the stored mode; its close box updates the viewer
  // with what is checked and closes.
  Run(viewer, "CustomizeViewMode");
  // The earlier panel is gone after OK, so the pointer has to be fetched anew.
  panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetCheckedMode(), 0x43);
  // Empties the viewer's mode behind the panel's back. The 0x43 found after closing can then only
  // have come from the panel's check boxes.
  viewer->SetViewMode(0xFFFFF, 0);
  ASSERT_EQ(ZEMDialogDriver::CloseWindow(panel), S_OK);
  Turn();
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(viewer->ViewMode(-1), 0x43);
}

// OK has two paths here: without a viewer it just closes the panel, and in a low-level replay it
// stores the mode and goes on to the customer option.
TEST_F(ViewStatesTest, OkWithoutViewerWritesNothingAndReplayStartsTheCustomerOption) {
  ZEMViewer* viewer = OpenBare(Kind::ThreeD);
  Run(viewer, "CustomizeViewMode");
  ZEMViewModePanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // The window lets go of the viewer before the viewer is deleted, so that it does not keep a
  // pointer to a dead object while the panel is still open.
  Layout()->GetCurrentWindow()->SetViewer(nullptr);
  ZEMCommandDeletion(viewer);
  Turn();
  ASSERT_EQ(ZEMDialogDriver::PressOK(panel), S_OK);
  Turn();
  EXPECT_EQ(Panel(), nullptr);
  // -1 is the preset of Stored, so the key was not written at all.
  EXPECT_EQ(Stored("RenderingStyle.Default"), -1);

  // Replayed below level 10, OK then starts the customer option.
  ZEMViewer* again = Open(Kind::ThreeD, "Again");
  Header("CustomerViewOption")->BecomeAvailable();
  // Level 9 is the highest level below the limit of 10.
  Record(true, false, 9);
  again->SetViewMode(0xFFFFF, 0);
  again->SetViewMode(0x9, 1);
  Run(again, "CustomizeViewMode");
  ASSERT_NE(Panel(), nullptr);
  ASSERT_EQ(ZEMDialogDriver::PressOK(Panel()), S_OK);
  Turn();
  EXPECT_EQ(Stored("CustomerViewMode.ZEMDocument"), 0x9);
  EXPECT_EQ(Selected("ViewModeOption"), 7);
}

// --- UpdateCommand ----------------------------------------------------------------

TEST_F(ViewStatesTest, A2DViewpointGreysThe3DHeaders) {
  // These headers start available and Translate starts unavailable, the opposite of what the 2D
  // viewpoint should give, so each result checked for them must come from UpdateCommand.
  for (const char* id : {"ProjectionType", "ViewModeOption", "Rotate", "TurnHead", "NormalViewHeader", "ReverseView"})
    Header(id)->BecomeAvailable();
  Header("Translate")->BecomeUnavailable();
  ZEMViewer* viewer = Open(Kind::Nav3D);
  viewer->ShowMain2DViewpoint(1);
  ZEMFrmMenuManager::UpdateCommand(viewer);
  for (const char* id : {"ProjectionType", "ViewModeOption", "Rotate", "TurnHead", "NormalViewHeader", "ReverseView",
                         "Ground", "NavigationMode"})
    EXPECT_EQ(Own(id), 0) << id;
  EXPECT_EQ(Own("Translate"), 1);
  viewer->ShowMain2DViewpoint(0);
  ZEMFrmMenuManager::UpdateCommand(viewer);
  for (const char* id : {"ProjectionType", "ViewModeOption", "Rotate", "TurnHead", "ReverseView", "Ground",
                         "NavigationMode"})
    EXPECT_EQ(Own(id), 1) << id;
}

// A move is held only when both viewpoint editors lock it. 0x10 holds Translate and 0x01 the
// zooms, while Rotate stays free under either; 0x15 adds 0x04 and holds Rotate too. Reframe is
// held as soon as one of these locks is shared.
TEST_F(ViewStatesTest, LocksFreeOrHoldTheMoves) {
  struct Case {
    int first;
    int second;
    std::vector<const char*> available;
    std::vector<const char*> unavailable;
  };
  const Case cases[] = {
      {0, 0, {"Reframe", "Translate", "Rotate", "ZoomIn", "IsoView", "FScreen"}, {}},
      {0x10, 0x10, {"ZoomIn", "ZoomOut", "Zoom", "ZoomArea", "Rotate"}, {"Translate", "Reframe", "IsoView", "Walk"}},
      {0x01, 0x01, {"Translate", "Rotate"}, {"ZoomIn", "ZoomOut", "Zoom", "ZoomArea", "Reframe"}},
      {0x15, 0x15, {}, {"Translate", "Rotate", "ZoomIn", "Zoom", "Reframe", "ProjectionType"}},
      // Only one editor locked: not locked.
      {0x15, 0, {"Translate", "Rotate", "ZoomIn", "Reframe"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "/" + std::to_string(c.second));
    // The headers outlive a case, so they are reset to unavailable; an available one afterwards
    // was freed by this case's update.
    for (const char* id : {"Reframe", "Translate", "Rotate", "ZoomIn", "ZoomOut", "Zoom", "ZoomArea", "IsoView", "Walk",
                           "FScreen", "ProjectionType"})
      Header(id)->BecomeUnavailable();
    ZEMViewer* viewer = Open(Kind::Nav3D);
    viewer->GetViewpointEditor(0)->SetTransformationsEventsLocks(c.first);
    viewer->GetViewpointEditor(1)->SetTransformationsEventsLocks(c.second);
    ZEMFrmMenuManager::UpdateCommand(viewer);
    for (const char* id : c.available) EXPECT_EQ(Own(id), 1) << id;
    for (const char* id : c.unavailable) EXPECT_EQ(Own(id), 0) << id;
  }
}

// DirectWalk is on in navigation mode 1 and DirectFly in mode 2. The speed headers go with both,
// except that mode 1 with fly speed mode 1 turns them off.
TEST_F(ViewStatesTest, NavigationModesSpeedsAndMultipleViewpointsSetTheirHeaders) {
  struct Case {
    Kind kind;
    int mode;
    int flySpeed;
    int directFly;
    int directWalk;
    int speeds;
  };
  const Case cases[] = {
      {Kind::Nav3D, 0, 0, 0, 0, 0}, {Kind::Nav3D, 1, 0, 0, 1, 1}, {Kind::Nav3D, 1, 1, 0, 1, 0},
      {Kind::Nav3D, 2, 0, 1, 0, 1}, {Kind::ThreeD, 2, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KindName(c.kind)) + " mode " + std::to_string(c.mode));
    ZEMSetFlySpeedMode(c.flySpeed);
    ZEMViewer* viewer = Open(c.kind);
    // A plain 3D viewer has no navigation mode, so the cast gives null and the mode in its row is
    // not applied; its headers are expected to stay off.
    if (auto* navigation = dynamic_cast<ZEMNavigation3DViewer*>(viewer)) navigation->SetNavigationMode(c.mode);
    ZEMFrmMenuManager::UpdateCommand(viewer);
    EXPECT_EQ(Own("DirectFly"), c.directFly);
    EXPECT_EQ(Own("DirectWalk"), c.directWalk);
    EXPECT_EQ(Own("MoreSpeed"), c.speeds);
    EXPECT_EQ(Own("LessSpeed"), c.speeds);
  }
  // The fly speed mode is set through a free function and not on a viewer, so it is put back for
  // the code that follows.
  ZEMSetFlySpeedMode(0);
  // Previous and next as the viewer has them, unless several viewpoints
  // show; then the main one's entry locks or frees the moves.
  ZEMViewer* viewer = Open(Kind::Nav3D);
  // One saved viewpoint gives something to go back to, but nothing to go forward to.
  viewer->SaveViewpoint();
  ZEMFrmMenuManager::UpdateCommand(viewer);
  EXPECT_EQ(Own("PreviousView"), 1);
  EXPECT_EQ(Own("NextView"), 0);
  ZEMI3DMultiViewpointViewer* multi = viewer->MakeMultiViewpointViewer();
  // Adding the entry alone changes nothing; it counts once the multi-viewpoint display is switched
  // on. Its 1 and 0 then show up as Translate held and Rotate free.
  multi->AddViewpointEntry({viewer->GetMain3DViewpoint(), 1, 0});
  ZEMFrmMenuManager::UpdateCommand(viewer);
  EXPECT_EQ(Own("PreviousView"), 1);
  multi->SetMultiViewpointOn(1);
  ZEMFrmMenuManager::UpdateCommand(viewer);
  EXPECT_EQ(Own("PreviousView"), 0);
  EXPECT_EQ(Own("Translate"), 0);
  EXPECT_EQ(Own("Rotate"), 1);
}

TEST_F(ViewStatesTest, TheRenderStyleItemFollowsTheViewModeAndTheReplayLevel) {
  struct Case {
    bool replay;
    int level;
    int mode;
    int item;  // 0: left as it was
  };
  // The same mode maps to different items: 0x3 is item 2 live, 5 in a level 0 replay and 4 at
  // level 5. The whole mode is compared, not single bits: live, 0x2 is item 6 but 0x10002 falls to
  // item 7, the custom one.
  const Case cases[] = {
      {false, 0, 0x1, 1},    {false, 0, 0x3, 2},     {false, 0, 0x2003, 3}, {false, 0, 0x43, 4},
      {false, 0, 0x9, 5},    {false, 0, 0x2, 6},     {false, 0, 0x10002, 7}, {false, 0, 0x20, 7},
      {true, 0, 0x2, 1},     {true, 0, 0x12, 2},     {true, 0, 0x20, 3},     {true, 0, 0x1, 4},
      {true, 0, 0x3, 5},     {true, 0, 0x0, 0},      {true, 0, 0x8, 6},      {true, 5, 0x2, 1},
      {true, 5, 0x20, 2},    {true, 5, 0x1, 3},      {true, 5, 0x3, 4},      {true, 5, 0x43, 5},
      {true, 5, 0, 0},       {true, 5, 0x8, 6},      {true, 12, 0x1, 1},     {true, 12, 0x2003, 3},
      {true, 12, 0x2, 6},    {true, 13, 0x2, 6},     {true, 13, 0x8, 7},
  };
  ZEMViewer* viewer = Open(Kind::ThreeD);
  for (const Case& c : cases) {
    Record(c.replay, false, c.level);
    // A known starting item, so that a row with item 0 can check that the selection is still 2.
    Radio("ViewModeOption")->SetSelect(2, 0);
    // Without this clearing the bits of the previous row would remain: 0x2 after 0x9 would give
    // 0xB.
    viewer->SetViewMode(0xFFFFF, 0);
    viewer->SetViewMode(c.mode, 1);
    ZEMFrmMenuManager::UpdateCommand(viewer);
    EXPECT_EQ(Selected("ViewModeOption"), c.item ? c.item : 2)
        << "replay " << c.replay << " level " << c.level << " mode " << c.mode;
  }
}

TEST_F(ViewStatesTest, GroundSeeShownAndTheTrapsFollowTheViewer) {
  auto* viewer = OpenAs<ZEMNavigation3DViewer>(Kind::Nav3D);
  auto* ground = dynamic_cast<ZEMCheckHeader*>(Header("Ground"));
  ASSERT_NE(ground, nullptr);
  viewer->SetGroundMode(1);
  ZEMFrmMenuManager::UpdateCommand(viewer);
  EXPECT_EQ(ground->IsChecked(), 1);
  // At class 3 the ground is the ground pilot.
  Application()->SetUIClass(3);
  ZEMFrmMenuManager::UpdateCommand(viewer);
  EXPECT_EQ(ground->IsChecked(), 0);
  auto pilot = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMDocument());
  viewer->SetK3GroundPilot(pilot.get());
  viewer->SetGroundMode(0);
  ZEMFrmMenuManager::UpdateCommand(viewer);
  EXPECT_EQ(ground->IsChecked(), 1);
  // The class belongs to the application, not to this viewer, so it is restored before the
  // remaining checks.
  Application()->SetUIClass(0);

  // The trap selection of the select box: unavailable for a navigation
  // viewer showing a 2D viewpoint.
  auto* select = new ZEMSelectBoxHeader(ZEMString("SelectHeader"));
  ASSERT_EQ(Header("SelectHeader"), select);
  viewer->ShowMain2DViewpoint(1);
  ZEMFrmMenuManager::UpdateCommand(viewer);
  EXPECT_EQ(Own("TrapSelect"), 0);
  EXPECT_EQ(Own("TrapSelectNoInside"), 0);
  viewer->ShowMain2DViewpoint(0);
  ZEMFrmMenuManager::UpdateCommand(viewer);
  EXPECT_EQ(Own("TrapSelect"), 1);
  // The limit applies to navigation viewers showing a 2D viewpoint; a purely 2D viewer keeps the
  // trap selection.
  ZEMViewer* flat = Open(Kind::TwoD);
  ZEMFrmMenuManager::UpdateCommand(flat);
  EXPECT_EQ(Own("TrapSelect"), 1);
}

// A viewer whose main viewpoint is neither 2D nor 3D.
class OtherViewer : public ZEMNavigation3DViewer {
public:
  using ZEMNavigation3DViewer::ZEMNavigation3DViewer;
  // UpdateCommand gets a base ZEMViewpoint here, so a test for the 2D or the 3D class matches
  // neither.
  ZEMViewpoint* GetMainViewpoint() const override { return _other.get(); }
  // Held by the viewer itself, so the raw pointer handed out above stays valid as long as the
  // viewer does.
  ZEMHandle<ZEMViewpoint> _other = ZEMHandle<ZEMViewpoint>::Take(new ZEMViewpoint());
};

TEST_F(ViewStatesTest, AViewerOfAnotherViewpointOrHeadersOfAnotherClassAreLeftAlone) {
  ZEMFrmWindow* window = OpenWindow("Other");
  auto* viewer = new OtherViewer(window, ZEMString("Viewer"));
  window->SetViewer(viewer);
  // A navigation viewer with a 3D viewpoint would make both available, so finding them still at 0
  // shows that the update left them alone.
  Header("Rotate")->BecomeUnavailable();
  Header("Translate")->BecomeUnavailable();
  ZEMFrmMenuManager::UpdateCommand(viewer);
  // A null viewer must be accepted and must change no header either.
  ZEMFrmMenuManager::UpdateCommand(nullptr);
  EXPECT_EQ(Own("Rotate"), 0);
  EXPECT_EQ(Own("Translate"), 0);
}

// --- the manager ----------------------------------------------------------------------

TEST_F(ViewStatesTest, TheManagerStartsAutoInitQuietlyAndKeepsTheLastCommand) {
  // Recognisable values set beforehand: whatever the constructor starts must leave the last
  // command's name and argument as they were.
  ZEMCommandHeader::LastCommandName = ZEMString("ZoomIn");
  ZEMCommandHeader::LastCommandArgument = ZEMString("ZoomIn");
  // Others may have callbacks registered already, so the checks compare with this count rather
  // than with a fixed number.
  const int before = Layout()->GetCallbackManager()->GetCallbackCount();
  auto* manager = new ZEMFrmMenuManager();
  EXPECT_EQ(ZEMCommandHeader::LastCommandName, ZEMString("ZoomIn"));
  EXPECT_EQ(ZEMCommandHeader::LastCommandArgument, ZEMString("ZoomIn"));
  // The viewer's and the active object's changes, and an editor's close.
  EXPECT_EQ(Layout()->GetCallbackManager()->GetCallbackCount(), before + 3);
  // Takes back the three callbacks while the manager still exists; the count is checked before the
  // deletion, so it is RemoveCB that is tested.
  manager->RemoveCB();
  EXPECT_EQ(Layout()->GetCallbackManager()->GetCallbackCount(), before);
  ZEMCommandDeletion(manager);
}

// UpdateCommand is not called directly here: the headers must be refreshed through the callbacks
// alone. Projection type 0 shows as item 2 and type 1 as item 1.
TEST_F(ViewStatesTest, AViewerActivatedOrAUIActiveChangeRefreshesTheHeaders) {
  ZEMViewer* viewer = Open(Kind::Nav3D);
  viewer->GetMain3DViewpoint()->SetProjectionType(0);
  // Item 1 is the wrong one for projection type 0, so the change to 2 proves that a refresh took
  // place.
  Radio("ProjectionType")->SetSelect(1, 0);
  // The window announces its viewer.
  Layout()->GetCurrentWindow()->SetViewer(viewer);
  EXPECT_EQ(Selected("ProjectionType"), 2);
  viewer->GetMain3DViewpoint()->SetProjectionType(1);
  // The notification carries no object, so the refresh has to find the viewer by itself.
  Layout()->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr);
  EXPECT_EQ(Selected("ProjectionType"), 1);
}

}  // namespace
