// A document window's viewer: its frame, what the window follows of it,
// its cameras, a document's default camera and the view settings kept per
// document type.
#include <cmath>
#include <filesystem>
#include <limits>

#include "ViewsTestSupport.h"
#include "ZEMCameraTools.h"
#include "ZEMDlgDialogProtected.h"
#include "ZEMDlgFrame.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMGraphicWindow.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMSettingRepository.h"
#include "ZEMVisuDefaults.h"
#include "ZEMVizViewer.h"

namespace {

// A document with a default camera (none until given).
class TstCameraDocument : public ZEMDocument, public ZEMIPersistentCamera {
  ZEMDeclareClass;

public:
  // The document owns one reference on its camera and gives it back here; nothing is released if
  // no default camera was ever set.
  ~TstCameraDocument() override {
    if (_camera) _camera->Release();
  }
  // This class answers for ZEMIPersistentCamera itself and passes other interface requests on to
  // ZEMDocument, so it still works wherever a plain document is expected.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIPersistentCamera>(this, iid, out)) return S_OK;
    return ZEMDocument::QueryInterface(iid, out);
  }
  ZEMICamera* GetDefaultCamera() override { return _camera; }
  // The new camera is referenced before the old one is released. With the opposite order, setting
  // the camera already held could drop its last reference and leave a dangling pointer. A null
  // camera clears the default. The int argument is ignored.
  void SetDefaultCamera(ZEMICamera* camera, int) override {
    if (camera) camera->AddRef();
    if (_camera) _camera->Release();
    _camera = camera;
  }
  // The add and remove methods below do nothing, so the list stays empty unless a caller changes
  // it through the returned reference. The tests here need only the default camera.
  ZEMListPtrZEMICamera& GetCameraList() override { return _list; }
  void AddCameraToList(ZEMICamera*) override {}
  void RemoveCameraFromList(ZEMICamera*) override {}
  ZEMICamera* CreateCamera(int, ZEMICamera*) override { return nullptr; }
  ZEMICamera* CreateCamera(ZEMICamera*) override { return nullptr; }
  void DeleteCamera(ZEMICamera*) override {}
  int GetPositionMode(ZEMICamera*) override { return 0; }
  ZEMIContainer* GetCameraContainer() override { return nullptr; }
  ZEMHandle<ZEMICamera> CreateExternalCamera(const ZEMHandle<ZEMIContainer>&, const ZEMUnicodeString&) override {
    return nullptr;
  }

private:
  // Counted reference, null until SetDefaultCamera is given a camera.
  ZEMICamera* _camera = nullptr;
  ZEMListPtrZEMICamera _list;
};
ZEMImplementClass(TstCameraDocument, Component, ZEMDocument, "Tests");

// A second document type, for the settings kept per type.
class TstDrawingDocument : public ZEMDocument {
  ZEMDeclareClass;
};
ZEMImplementClass(TstDrawingDocument, Component, ZEMDocument, "Tests");

class WindowViewerTest : public ViewsTest {
protected:
  // The visualization defaults outlive a single window, so a test that changes them would
  // otherwise affect the tests run after it.
  ~WindowViewerTest() override { ZEMResetVisuDefaults(); }
  // Works only for a viewer whose direct father is the window; for another father the cast gives
  // null.
  static ZEMFrmWindow* WindowOf(ZEMViewer* viewer) { return dynamic_cast<ZEMFrmWindow*>(viewer->GetFather()); }
  static int Stored(const char* key) {
    // The starting value shows through when the key is absent and ReadSetting leaves it alone. The
    // test on kept settings relies on this to prove that no render style was written for a plain
    // viewer.
    int value = -99;
    ZEMSettingRepository::GetRepository("FrameGeneral")->ReadSetting(key, value);
    return value;
  }
  static void Store(const char* key, int value) {
    ZEMSettingRepository::GetRepository("FrameGeneral")->WriteSetting(key, value);
  }
};

TEST_F(WindowViewerTest, TheViewerFrameIsMadeOnceAndFillsTheWindow) {
  ZEMFrmWindow* window = OpenWindow("w");
  ZEMDlgFrame* frame = window->GetViewerFrame();
  ASSERT_NE(frame, nullptr);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test: the frame's name may carry a suffix.
  EXPECT_EQ(frame->GetName().str().rfind("ZEMFrmWindowViewerFrame", 0), 0u) << frame->GetName().str();
  EXPECT_EQ(frame->GetParent(), window);
  EXPECT_EQ(frame->GetStyle(), 0xc0000ul);
  EXPECT_EQ(window->GetAttachment(frame), ZEMDlgAttachAllSides);
  EXPECT_EQ(window->GetViewerFrame(), frame);
  window->SetViewerFrame(nullptr);
  EXPECT_EQ(window->GetViewerFrame(), frame) << "a null frame is ignored";
  // The toolkit knows the window's viewer.
  auto* viewer = new ZEMNavigation3DViewer(frame, ZEMString("Viewer"));
  window->SetViewer(viewer);
  EXPECT_EQ(ZEMDlgDialogProtected::GetViewer(window), viewer);
}

// What each event of a viewer does to the window that follows it: the
// window's own viewer (set and made selectable) or another viewer the
// window made selectable before, with the window current or not.
TEST_F(WindowViewerTest, TheWindowFollowsItsViewersEvents) {
  enum Event { Selection, Destroyed, AnimationEnd, TransfoMode, ViewpointMoved };
  // One row is one event sent to a fresh window. The booleans after "current" and the two counts
  // are the expected outcome.
  struct Case {
    const char* what;
    Event event;
    // Chooses the sender: the window's own viewer if true, else the other selectable one.
    bool own;
    bool current;
    // The window no longer has a viewer afterwards, which is expected only when its own viewer is
    // destroyed.
    bool forgotten;
    // The view headers were refreshed from the window's own viewer, seen as "ProjectionType" going
    // from 1 to 2.
    bool updated;
    // The active auxiliary window was dropped. It is checked only in rows where the window is
    // current, as the auxiliary window is activated only there.
    bool auxCleared;
    int selectedEvents;
    int viewpointEvents;
  };
  const Case cases[] = {
      {"own viewer selected, current", Selection, true, true, false, false, true, 1, 0},
      {"own viewer selected, not current", Selection, true, false, false, true, false, 1, 0},
      {"other viewer selected, current", Selection, false, true, false, false, true, 1, 0},
      {"own viewer destroyed", Destroyed, true, true, true, false, false, 0, 0},
      {"other viewer destroyed", Destroyed, false, true, false, false, false, 0, 0},
      {"own animation ended", AnimationEnd, true, true, false, true, false, 0, 0},
      {"other animation ended", AnimationEnd, false, true, false, false, false, 0, 0},
      {"own transformation mode", TransfoMode, true, false, false, true, false, 0, 0},
      {"other transformation mode", TransfoMode, false, true, false, false, false, 0, 0},
      {"own main viewpoint moved", ViewpointMoved, true, false, false, true, false, 0, 1},
      {"other main viewpoint moved", ViewpointMoved, false, true, false, true, false, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZEMFrmWindow* window = OpenWindow("followed", NewEditor());
    auto* other = new ZEMNavigation3DViewer(window, ZEMString("Other"));
    auto* own = new ZEMNavigation3DViewer(window, ZEMString("Own"));
    // Both viewers are made selectable, but only the second is given to SetViewer. The window
    // therefore listens to two viewers while GetViewer returns just its own.
    window->SetViewerSelectable(other);
    window->SetViewer(own);
    window->SetViewerSelectable(own);
    ASSERT_EQ(window->GetViewer(), own);
    auto* aux = new ZEMFrmAuxWindow(window, U("side"));
    ZEMFrmWindow* elsewhere = nullptr;
    // Activating the auxiliary window keeps its main window current and gives the selection
    // something to clear. In the other rows, opening a second window takes the current place away;
    // the assertion below confirms either setup.
    if (c.current) aux->Activate();
    else elsewhere = OpenWindow("elsewhere", NewEditor());
    ASSERT_EQ(Layout()->GetCurrentWindow() == window, c.current);
    // The view headers show a conic view until refreshed from the viewer.
    own->GetMain3DViewpoint()->SetProjectionType(1);
    ZEMFrmMenuManager::UpdateCommand(own);
    ASSERT_EQ(Selected("ProjectionType"), 1);
    // The viewpoint changes but the headers are not told, so they still hold 1. If the event makes
    // the window refresh them, they read 2; if not, the old 1 remains. That difference is what the
    // "updated" column measures.
    own->GetMain3DViewpoint()->SetProjectionType(0);
    // Listening starts only now, so events raised while the windows were being set up are not
    // counted.
    WindowEvents events;
    events.Listen(LayoutManager(), ZEMFrmWindow::VIEWER_SELECTED());
    events.Listen(LayoutManager(), ZEMFrmWindow::VIEWPOINT_CHANGED());

    ZEMViewer* from = c.own ? static_cast<ZEMViewer*>(own) : other;
    switch (c.event) {
      case Selection: from->UserSelect(); break;
      case Destroyed: from->Deletion(); break;
      case AnimationEnd:
        from->GetCallbackManager()->DispatchCallbacks(ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION(), nullptr);
        break;
      case TransfoMode: from->GetVizViewer()->SendTransfoModeChanged(); break;
      case ViewpointMoved: from->SendMainViewpointChanged(); break;
    }
    EXPECT_EQ(window->GetViewer() == nullptr, c.forgotten);
    EXPECT_EQ(Selected("ProjectionType") == 2, c.updated);
    // A selection makes the viewer's window current even if another was: in the second row the
    // current window moves from "elsewhere" to "followed". The other events leave the current
    // window as it was.
    EXPECT_EQ(Layout()->GetCurrentWindow(), c.event == Selection ? window : (c.current ? window : elsewhere));
    if (c.current) {
      EXPECT_EQ(window->GetActiveAuxWindow() == nullptr, c.auxCleared);
    }
    // The selection event is matched on the viewer that sent it, the viewpoint event on the
    // window, so a listener is told of the window even when its other viewer moved.
    EXPECT_EQ(events.Count(ZEMFrmWindow::VIEWER_SELECTED(), from), c.selectedEvents);
    EXPECT_EQ(events.Count(ZEMFrmWindow::VIEWPOINT_CHANGED(), Data(window)), c.viewpointEvents);
    events.Clear();
    // Unset, the viewer's selection and viewpoint go unheard.
    if (!c.forgotten) {
      window->UnsetViewerSelectable(own);
      own->UserSelect();
      own->SendMainViewpointChanged();
      EXPECT_TRUE(events.events.empty());
    }
    if (elsewhere) elsewhere->DeleteWindow();
    window->DeleteWindow();
    Turn();
  }
}

TEST_F(WindowViewerTest, CamerasComeFromAndGoToTheViewer) {
  ZEMFrmWindow* bare = OpenWindow("bare");
  EXPECT_EQ(bare->GetCurrentCamera(), nullptr);
  ZEMViewer* source = Open(Kind::Nav3D, "source");
  source->GetMain3DViewpoint()->SetOrigin(ZEMMathPoint(1, 2, 3));
  // The caller receives a reference of its own on this camera and must release it, as done at the
  // end of the test.
  ZEMICamera* camera = WindowOf(source)->GetCurrentCamera();
  ASSERT_NE(camera, nullptr);
  bare->SetCurrentCamera(camera);  // no viewer: nothing
  ZEMViewer* target = Open(Kind::Nav3D, "target");
  // A null camera changes nothing: the viewpoint keeps the origin it was opened with.
  WindowOf(target)->SetCurrentCamera(nullptr);
  EXPECT_TRUE(Near(target->GetMain3DViewpoint()->GetOrigin(), 0, 0, 0));
  WindowOf(target)->SetCurrentCamera(camera);
  EXPECT_TRUE(Near(target->GetMain3DViewpoint()->GetOrigin(), 1, 2, 3));
  camera->Release();
}

// The document's default camera goes to its first window, a camera of
// another name as a plain 3D camera; a second window applies nothing.
TEST_F(WindowViewerTest, TheFirstWindowTakesTheDocumentsDefaultCamera) {
  // Both rows give the document the same conic camera under a different name, so a different type
  // afterwards can come only from the name.
  struct Case {
    const char* name;
    int type;  // the camera's type after
  };
  const Case cases[] = {{"* Document Default Camera", ZEMConicCamera}, {"Saved", ZEM3DCameraType}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto document = ZEMHandle<TstCameraDocument>::Take(new TstCameraDocument());
    auto* camera = new ZEMFrm3DCamera(U(c.name), ZEMMathPoint(0, 0, 10), ZEMMathDirection(0, 0, -1),
                                      ZEMMathDirection(0, 1, 0));
    // From the origin at z = 10, the target at z = 5 lies 5 units along the sight direction,
    // within the 1 to 1e6 range that the next test shows to be left alone. That is why no reframe
    // is expected below.
    camera->SetTarget(ZEMMathPoint(0, 0, 5));
    camera->SetType(ZEMConicCamera);
    document->SetDefaultCamera(camera, 0);
    // The document holds its own reference by now, so the pointer stays valid for the type check
    // below as long as the document keeps the camera.
    camera->Release();
    ZEMFrmEditor* editor = NewEditorOf(document.get());
    ZEMViewer* viewer = OpenIn(Kind::Nav3D, "first", editor);
    WindowOf(viewer)->InitViewCommand();
    // The type is read from the document's own camera object, so the conversion to a plain 3D
    // camera happens in place.
    EXPECT_EQ(camera->GetType(), c.type);
    EXPECT_TRUE(Near(viewer->GetMain3DViewpoint()->GetOrigin(), 0, 0, 10));
    EXPECT_EQ(viewer->GetReframeCount(), 0);
    ZEMViewer* second = OpenIn(Kind::Nav3D, "second", editor);
    // An origin unlike the default camera's makes a wrong second application visible: it would
    // turn 7, 7, 7 into 0, 0, 10.
    second->GetMain3DViewpoint()->SetOrigin(ZEMMathPoint(7, 7, 7));
    WindowOf(second)->InitViewCommand();
    EXPECT_TRUE(Near(second->GetMain3DViewpoint()->GetOrigin(), 7, 7, 7));
    WindowOf(second)->DeleteWindow();
    WindowOf(viewer)->DeleteWindow();
    Turn();
  }
}

// A first window whose focus the view cannot work with is reset and
// reframed; a NaN or an infinity (a damaged camera) too.
TEST_F(WindowViewerTest, AFirstWindowsUnworkableFocusIsResetAndReframed) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float focus;
    bool reset;
  };
  // Both bounds are inclusive: 1 and 1e6 are kept, while 0.5 and 2e6 are reset.
  const Case cases[] = {{1.0f, false}, {1e6f, false}, {50.0f, false}, {0.5f, true},
                        {2e6f, true},  {nan, true},   {inf, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.focus);
    // This document has no default camera, so the focus set below is what InitViewCommand finds.
    auto document = ZEMHandle<TstCameraDocument>::Take(new TstCameraDocument());
    ZEMViewer* viewer = OpenIn(Kind::Nav3D, "first", NewEditorOf(document.get()));
    viewer->GetMain3DViewpoint()->SetFocus(c.focus);
    WindowOf(viewer)->InitViewCommand();
    EXPECT_EQ(viewer->GetReframeCount() > 0, c.reset);
    const float focus = viewer->GetMain3DViewpoint()->GetFocusDistance();
    if (c.reset) {
      // Any comparison with NaN is false, so a NaN left in place would fail this check as well.
      EXPECT_TRUE(focus >= 1.0f && focus <= 1e6f) << focus;
    }
    WindowOf(viewer)->DeleteWindow();
    Turn();
  }
}

// The projection and render style of each document type, the session's
// visualization defaults given at reading.
TEST_F(WindowViewerTest, SettingsAreKeptPerDocumentTypeAndReadBack) {
  auto product = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  auto drawing = ZEMHandle<ZEMDocument>::Take(new TstDrawingDocument());
  ZEMViewer* a = Open(Kind::Nav3D, "a", NewEditorOf(product.get()));
  a->GetMain3DViewpoint()->SetProjectionType(1);
  a->SetViewMode(0x43);
  Layout()->FrmMDIMaximize(WindowOf(a));
  WindowOf(a)->WriteSettings();
  ZEMViewer* b = Open(Kind::ThreeD, "b", NewEditorOf(drawing.get()));
  b->GetMain3DViewpoint()->SetProjectionType(0);
  b->SetViewMode(0x2);
  // "WindowMode" is one key for all document types. The window was maximized before the first
  // write and is restored before the later ones, so the value left at the end is 0.
  Layout()->FrmMDIRestore(WindowOf(b));
  WindowOf(b)->WriteSettings();
  // This viewer is opened without a document being named, and its settings go under the suffix
  // "Default".
  ZEMViewer* plain = OpenBare(Kind::Plain, "plain");
  WindowOf(plain)->WriteSettings();
  EXPECT_EQ(Stored("ProjectionType.ZEMDocument"), 1);
  EXPECT_EQ(Stored("RenderingStyle.ZEMDocument"), 0x43);
  EXPECT_EQ(Stored("ProjectionType.TstDrawingDocument"), 0);
  EXPECT_EQ(Stored("RenderingStyle.TstDrawingDocument"), 0x2);
  EXPECT_EQ(Stored("ProjectionType.Default"), 1) << "the plain viewer's conic view";
  EXPECT_EQ(Stored("RenderingStyle.Default"), -99) << "only a 3D viewer has a render style";
  EXPECT_EQ(Stored("WindowMode"), 0);
  EXPECT_TRUE(std::filesystem::exists(ZEMSettingRepository::GetRepositoryPath("FrameGeneral"))) << "saved";

  // Read back by new windows of each type.
  struct Case {
    const char* what;
    ZEMDocument* document;
    const char* projectionKey;
    int projection;  // -1: absent
    int style;       // -1: absent
    int expectedProjection;
    int expectedStyle;
  };
  const Case cases[] = {
      {"stored conic", product.get(), "ProjectionType.ZEMDocument", 1, 0x43, 1, 0x43},
      {"stored cylindric", drawing.get(), "ProjectionType.TstDrawingDocument", 0, 0x2, 0, 0x2},
      {"an odd projection value reads conic", product.get(), "ProjectionType.ZEMDocument", 5, 0x43, 1, 0x43},
      {"absent values", product.get(), "ProjectionType.ZEMDocument", -1, -1, 0, 0x1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("FrameGeneral");
    // The key's suffix is the class name of the document, as returned by IsA, such as
    // "TstDrawingDocument".
    const std::string suffix = c.document->IsA();
    // A negative value removes the key instead of storing -1, so the row tests a truly absent
    // setting.
    if (c.projection < 0) settings->RemoveSetting(c.projectionKey);
    else Store(c.projectionKey, c.projection);
    if (c.style < 0) settings->RemoveSetting(("RenderingStyle." + suffix).c_str());
    else Store(("RenderingStyle." + suffix).c_str(), c.style);
    ZEMFrmWindow* window = OpenWindow("read", NewEditorOf(c.document));
    auto* viewer = new ZEMNavigation3DViewer(window->GetViewerFrame(), ZEMString("Viewer"));
    window->SetViewer(viewer);
    // The viewer starts with the opposite projection, so a match must come from ReadSettings: when
    // 1 is expected it starts at 0. In the absent row it starts at 1 and must be brought to 0.
    viewer->GetMain3DViewpoint()->SetProjectionType(1 - c.expectedProjection);
    // For the absent row the expected style equals this starting value, so that row shows only
    // that the viewer ends at 0x1.
    viewer->SetViewMode(0x1);
    window->ReadSettings();
    EXPECT_EQ(viewer->GetMain3DViewpoint()->GetProjectionType(), c.expectedProjection);
    EXPECT_EQ(viewer->ViewMode(-1), c.expectedStyle);
    window->DeleteWindow();
    Turn();
  }
}

TEST_F(WindowViewerTest, ReadingGivesTheSessionsVisualizationDefaults) {
  struct Case {
    int antiAliasing;
    int samples;
  };
  // Modes 1 to 5 give 2 to the power of mode minus 1, so mode 4 gives 8 samples. Mode 0 and values
  // outside the range give 0. As one viewer serves all rows, mode 6 after mode 5 also shows that
  // the earlier 16 does not linger.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 16}, {6, 0}, {-1, 0}, {100, 0}};
  ZEMViewer* viewer = Open(Kind::Nav3D);
  ZEMFrmWindow* window = WindowOf(viewer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.antiAliasing);
    ZEMSetFullSceneAntiAliasingMode(c.antiAliasing);
    window->ReadSettings();
    EXPECT_EQ(viewer->GetSupport()->GetNbJitteringSamples(), c.samples);
  }
  // The defaults take components from 0 to 255 while the viewer reports 0 to 1, so 51 comes back
  // as 51 / 255 = 0.2.
  ZEMSetBackgroundRGB(255, 0, 51);
  ZEMSetAmbientActivation(0);
  ZEMSetDefaultMaterial(0.25f, 0.5f, 12.0f);
  window->ReadSettings();
  // The start values lie outside the valid range, so a component that is never filled in fails the
  // check.
  float rgb[3] = {-1, -1, -1};
  viewer->GetBackgroundColor(rgb);
  EXPECT_TRUE(Near(rgb[0], 1.0) && Near(rgb[1], 0.0) && Near(rgb[2], 0.2));
  EXPECT_EQ(viewer->GetBackgroundMode(), ZEMGetColorBackgroundMode());
  EXPECT_EQ(viewer->GetVizViewer()->GetAmbientActivation(), 0);
  float material[3] = {};
  viewer->GetVizViewer()->GetDefaultMaterialProperties(material[0], material[1], material[2]);
  EXPECT_TRUE(Near(material[0], 0.25) && Near(material[1], 0.5) && Near(material[2], 12.0));

  // Without layout, or without viewer, nothing is read.
  ZEMFrmWindow* empty = OpenWindow("empty");
  empty->ReadSettings();
  empty->WriteSettings();
  EXPECT_EQ(empty->GetViewer(), nullptr);
}

TEST_F(WindowViewerTest, BackgroundComponentsAreClampedBeforeTheyReachTheViewer) {
  struct Case {
    float in[3];
    float out[3];
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each component is limited to 0..1 by itself: 300 becomes 1 and -0.01 becomes 0. NaN becomes 0,
  // a case that needs care because it compares false with both bounds.
  const Case cases[] = {
      {{0.5f, 0.25f, 0.0f}, {0.5f, 0.25f, 0.0f}},
      {{-1.0f, 2.0f, 1.0f}, {0.0f, 1.0f, 1.0f}},
      {{nan, 300.0f, -0.01f}, {0.0f, 1.0f, 0.0f}},
  };
  ZEMViewer* viewer = Open(Kind::ThreeD);
  for (const Case& c : cases) {
    // The count is taken again for each row, because each call must cause exactly one redraw.
    const int draws = viewer->GetDrawCount();
    WindowOf(viewer)->SetBackgroundColor(c.in[0], c.in[1], c.in[2]);
    float rgb[3] = {};
    viewer->GetBackgroundColor(rgb);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rgb[i], c.out[i]) << i;
    EXPECT_EQ(viewer->GetDrawCount(), draws + 1) << "redrawn";
  }
  ZEMFrmWindow* bare = OpenWindow("bare");
  bare->SetBackgroundColor(1, 1, 1);  // no viewer: nothing
}

// A failed save of the settings is told once and keeps the file whole.
TEST_F(WindowViewerTest, AFailedSaveKeepsTheFileAndIsToldOnce) {
  ZEMViewer* viewer = Open(Kind::Nav3D);
  // This first write succeeds and creates the file whose content is compared at the end.
  WindowOf(viewer)->WriteSettings();
  const std::string path = ZEMSettingRepository::GetRepositoryPath("FrameGeneral");
  const std::string before = ZEMReadTestFile(path);
  ASSERT_FALSE(before.empty());
  std::vector<std::string> told;
  // The reporter keeps a reference to the local list, so it must be unset before this test
  // returns.
  ZEMSettingRepository::SetSaveFailureReporter(
      [&](const ZEMSettingRepository::SaveFailure& failure) { told.push_back(failure.name); });
  // The repository's lock cannot be taken: a folder sits where it goes.
  const std::string lock = path + ".lock";
  // A leftover lock file must go first, since create_directory returns false when the path already
  // exists.
  std::filesystem::remove(lock);
  ASSERT_TRUE(std::filesystem::create_directory(lock));
  // The changed view mode gives the failing saves new content; without it, an unchanged file would
  // prove nothing.
  viewer->SetViewMode(0x43);
  WindowOf(viewer)->WriteSettings();
  // The second save fails in the same way, yet the list of reports must still hold a single entry.
  WindowOf(viewer)->WriteSettings();
  std::filesystem::remove_all(lock);
  ZEMSettingRepository::SetSaveFailureReporter(nullptr);
  EXPECT_EQ(told, (std::vector<std::string>{"FrameGeneral"}));
  EXPECT_EQ(ZEMReadTestFile(path), before);
  // The repository remains listed as unsaved, so the failure can still be found after the one
  // report.
  EXPECT_EQ(ZEMSettingRepository::GetUnsavedRepositories(), (std::vector<std::string>{"FrameGeneral"}));
}

// A module's window whose duplicate shows a viewer (or not) before it is
// completed.
class TstViewWindow : public ZEMFrmWindow {
public:
  using ZEMFrmWindow::ZEMFrmWindow;
  // Switched for each row to produce a duplicate with or without a viewer from the same source
  // window.
  bool duplicateViewer = true;

protected:
  void InitDuplicatedWindow(ZEMFrmWindow* target) override {
    // The viewer is set before the base class method runs, so that method finds the duplicate
    // already showing one.
    if (duplicateViewer && target) target->SetViewer(new ZEMNavigation3DViewer(target, ZEMString("Viewer")));
    ZEMFrmWindow::InitDuplicatedWindow(target);
  }
};

TEST_F(WindowViewerTest, ADuplicateTakesTheSourcesShadows) {
  // Called only for its effect: the window below is built directly, not through OpenWindow, and
  // the layout has to be there first.
  Layout();
  auto* source = new TstViewWindow(ZEMString("source"), NewEditor());
  auto* viewer = new ZEMNavigation3DViewer(source, ZEMString("Viewer"));
  source->SetViewer(viewer);
  ZEMGraphicWindow* from = viewer->GetSupport();
  // Plain event subscribers serve as lights, since the test only compares their pointers. The
  // handles keep them alive for all rows.
  auto light1 = ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber());
  auto light2 = ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber());
  from->SetShadowVersion(3);
  from->SetShadowOn(1);
  from->SetShadowMapSize(2048);
  from->SetShadowLightViewFitting(2);
  // Factor and units differ so that swapping them in the copy would be noticed.
  from->SetShadowPolygonOffset(4, 5);
  from->AddShadowingLight(light1.get());
  from->AddShadowingLight(light2.get());
  struct Case {
    const char* what;
    int mode;
    bool viewer;
    bool copied;
  };
  const Case cases[] = {
      {"shadows, duplicate with viewer", 1, true, true},
      {"no shadow mode", 0, true, false},
      {"duplicate without viewer", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the mode changes between rows. The source keeps its map size, lights and other values,
    // so the second row shows that mode 0 alone prevents the copy.
    from->SetShadowMode(c.mode);
    source->duplicateViewer = c.viewer;
    ZEMFrmWindow* target = source->DuplicateWindow();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetBaseName().ToUTF8(), "source");
    if (ZEMViewer* copy = target->GetViewer()) {
      ZEMGraphicWindow* to = copy->GetSupport();
      int factor = 0;
      int units = 0;
      to->GetShadowPolygonOffset(factor, units);
      // All six values are folded into one result. A copied row needs every one to match; the
      // other row with a viewer needs at least one to differ.
      EXPECT_EQ(to->GetShadowMapSize() == 2048 && to->GetShadowVersion() == 3 && to->GetShadowOn() == 1 &&
                    to->GetShadowLightViewFitting() == 2 && factor == 4 && units == 5,
                c.copied);
      EXPECT_EQ(to->GetShadowingLight(0), c.copied ? light1.get() : nullptr);
      EXPECT_EQ(to->GetShadowingLight(1), c.copied ? light2.get() : nullptr);
      // Two lights were added, so index 2 is past the end and gives null, which also rules out a
      // light copied twice.
      EXPECT_EQ(to->GetShadowingLight(2), nullptr);
    } else {
      // A duplicate without a viewer is accepted only in the row that asked for none.
      EXPECT_FALSE(c.viewer);
    }
    // The duplicate goes after each row, while the source stays until the end because the next row
    // duplicates it again.
    target->DeleteWindow();
    Turn();
  }
  source->DeleteWindow();
  Turn();
}

}  // namespace
