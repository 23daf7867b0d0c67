// The named views panel: the list it shows for each kind of viewer, the
// names it makes, renaming and searching, its buttons' sensitivities, and
// the camera events it sends and follows.
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CameraContainerSupport.h"
#include "WindowsTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMCameraTools.h"
#include "ZEMCheck.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgMDIChild.h"
#include "ZEMDocument.h"
#include "ZEMFrmCameraEvents.h"
#include "ZEMFrmCameraProperties.h"
#include "ZEMFrmViewManager.h"
#include "ZEMIACamera.h"
#include "ZEMIACameras.h"
#include "ZEMIAViewer.h"
#include "ZEMIExecLogEnv.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMITemporaryCamera.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMRollAvailability.h"
#include "ZEMTestCameraDocument.h"
#include "ZEMViewpointAnimation.h"

namespace {

using CameraDocument = ZEMTestCameraDocument;
inline void Add(ZEMListPtrZEMICamera& list, ZEMICamera* camera) { ZEMTestAddCamera(list, camera); }

class TemporaryOnly : public CameraDocument {
public:
  // A document built with false: the test that uses it finds the added view in the temporary list.
  TemporaryOnly() : CameraDocument(false) {}
};

ZEMICamera* Camera3D(const char* name, double x = 0) {
  // Placed at (x, -10, 0), looking along Y with Z up, so x alone tells two cameras apart. The
  // caller owns the returned reference.
  return new ZEMFrm3DCamera(Name(name), ZEMMathPoint(x, -10, 0), ZEMMathDirection(0, 1, 0), ZEMMathDirection(0, 0, 1));
}
ZEMICamera* Camera2D(const char* name) { return new ZEMFrm2DCamera(Name(name), ZEMMathPoint2D(1, 2), 3.0); }

class NamedViewsPanelTest : public WindowsTest {
protected:
  // The variable may be set in the environment the tests run in; it would change how the Add
  // button creates cameras.
  NamedViewsPanelTest() { unsetenv("NamedViewsGlobalCamera"); }
  ~NamedViewsPanelTest() override {
    // Animation mode, check observer, logging and journal are shared by the whole process, so they
    // are put back here, even after a failed assertion, before the next test starts.
    ZEMSetViewpointAnimationMode(0);
    ZEMSetCheckObserver(nullptr);
    ZEMIExecLogEnv::SetLogActive(false);
    ZEMIAViewer::AutomationJournal().clear();
  }

  // A window current on an editor of document, showing a 3D viewer.
  ZEMFrmWindow* Open(ZEMDocument* document) {
    ZEMFrmEditor* editor = NewEditorOf(document, "Views");
    ZEMFrmWindow* window = OpenWindow("views.model", editor);
    Show(window, "3D");
    return window;
  }
  // A new viewer of that kind ("3D", "3D showing 2D", "2D", other) in window.
  static ZEMViewer* Show(ZEMFrmWindow* window, const std::string& kind) {
    ZEMViewer* viewer = nullptr;
    // Both 3D kinds use the same class; the second only switches its main viewpoint to 2D. A kind
    // that is not listed gets the plain base viewer.
    if (kind == "3D" || kind == "3D showing 2D") viewer = new ZEM3DViewer(window);
    else if (kind == "2D") viewer = new ZEM2DViewer(window);
    else viewer = new ZEMViewer(window);
    if (kind == "3D showing 2D") viewer->ShowMain2DViewpoint(1);
    window->SetViewer(viewer);
    return viewer;
  }
  ZEMFrmViewManager* Panel() { return Layout()->GetViewManager(); }
  ZEMDlgSelectorList* List() { return dynamic_cast<ZEMDlgSelectorList*>(Panel()->FindChild(ZEMString("viewList"), true)); }
  ZEMDlgEditor* Edit() { return dynamic_cast<ZEMDlgEditor*>(Panel()->FindChild(ZEMString("viewEdit"), true)); }
  ZEMDialog* Widget(const char* name) { return Panel()->FindChild(ZEMString(name), true); }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < List()->GetLineCount(); ++i) lines.push_back(List()->GetLine(i).ToUTF8());
    return lines;
  }
  std::string Selected() {
    // A negative line means that nothing is selected, which becomes an empty string.
    const int line = List()->GetSelect();
    return line < 0 ? std::string() : List()->GetLine(line).ToUTF8();
  }
  HRESULT Pick(const std::string& name, int activate = 0) {
    // Looks the line up by its text at each call, because the list is rebuilt and sorted again
    // during a test. A name that is not listed gives E_INVALIDARG; with activate set to 1 the view
    // is applied as well.
    for (int i = 0; i < List()->GetLineCount(); ++i)
      if (List()->GetLine(i).ToUTF8() == name) return ZEMDialogDriver::SelectListLine(List(), i, activate);
    return E_INVALIDARG;
  }
  HRESULT Press(const char* button) { return ZEMDialogDriver::Press(Widget(button)); }
  HRESULT Type(const std::string& text) { return ZEMDialogDriver::TypeText(Edit(), U(text)); }
  // "Apply modify add delete properties reverse", each 1 when sensitive.
  std::string Sensitivities() {
    // Sensitivity 8 counts as sensitive. "001001", for example, means that only Add and Reverse
    // can be pressed.
    std::string line = Panel()->GetButtonSensitivity(ZEMDlgDialog::ApplyButton) == 8 ? "1" : "0";
    for (const char* name : {"modifyBtn", "addBtn", "deleteBtn", "propertiesBtn", "reverseBtn"})
      line += Widget(name)->GetSensitivity() == 8 ? "1" : "0";
    return line;
  }
  void Listen(WindowEvents& events) {
    // The events are observed at the layout's manager, where the tests also dispatch their own, so
    // the counts include both.
    for (const char* event : {ZEMFrmCameraEvents::CAMERA_SELECTED(), ZEMFrmCameraEvents::CAMERA_ACTIVATED(),
                              ZEMFrmCameraEvents::CAMERA_CREATED(), ZEMFrmCameraEvents::CAMERA_DELETED(),
                              ZEMFrmCameraEvents::CAMERA_MODIFIED(), ZEMFrmCameraEvents::CAMERA_RENAMED()})
      events.Listen(LayoutManager(), event);
  }
  // A document with 2D and 3D saved and temporary cameras.
  ZEMHandle<CameraDocument> Mixed() {
    auto document = ZEMHandle<CameraDocument>::Take(new CameraDocument());
    // The creation reference is released once the list has the camera. The document's lists count
    // from 1: Saved()[1] is "saved 3D" and Saved()[2] is "saved 2D", while the vectors made by
    // Names count from 0.
    for (ZEMICamera* camera : {Camera3D("saved 3D"), Camera2D("saved 2D")}) {
      Add(document->Saved(), camera);
      camera->Release();
    }
    for (ZEMICamera* camera : {Camera3D("temp 3D"), Camera2D("temp 2D")}) {
      Add(document->Temporary(), camera);
      camera->Release();
    }
    return document;
  }
  static std::vector<std::string> Standard3D() {
    // This is a fixed order and not an alphabetical one. With these seven lines in front, the
    // document's own cameras start at Lines()[7].
    return {"* iso", "* front", "* back", "* left", "* right", "* top", "* bottom"};
  }
};

TEST_F(NamedViewsPanelTest, TheLayoutsPanelIsBuiltHiddenWithItsWidgets) {
  ZEMFrmViewManager* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetName(), ZEMString("ViewManagerPanel"));
  EXPECT_EQ(panel->GetStyle(), 0x1003C00ul);
  EXPECT_EQ(panel->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(panel->GetParent(), Main());
  EXPECT_EQ(panel->GetResourceFilename(0), ZEMString("ZEMFrmViewManager"));
  EXPECT_EQ(panel->GetPrefix(), Name("Camera"));
  // Without the catalogue the Cancel button keeps its own title.
  EXPECT_EQ(panel->GetButtonTitle(ZEMDlgDialog::CancelButton).ToUTF8(), "Cancel");
  EXPECT_EQ(List()->GetVisibleTextWidth(), 12);
  EXPECT_EQ(List()->GetVisibleLineCount(), 8);
  EXPECT_EQ(Edit()->GetVisibleTextWidth(), 12);
  auto* menu = dynamic_cast<ZEMDlgContextualMenu*>(Widget("ctxMenu"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetParent(), Edit());
  EXPECT_NE(dynamic_cast<ZEMDlgPushItem*>(Widget("Prefix_Edit")), nullptr);
  std::vector<std::string> buttons;
  ZEMDialog* frame = Widget("cmdFrame");
  // Child numbers start at 1. The order found here has Reverse before Properties, unlike the
  // digits of Sensitivities.
  for (int i = 1; i <= frame->GetChildCount(); ++i) buttons.push_back(frame->GetChildFromChildNumber(i)->GetName().str());
  EXPECT_EQ(buttons, (std::vector<std::string>{"modifyBtn", "addBtn", "deleteBtn", "reverseBtn", "propertiesBtn"}));
}

TEST_F(NamedViewsPanelTest, TheCataloguesCancelTitleOrClose) {
  const struct {
    const char* catalogue;
    const char* title;
  } cases[] = {{"CancelButton.Title = \"Done\";\n", "Done"}, {"Other = \"x\";\n", "Close"}};
  // A catalogue with the key gives its title, and one without the key gives "Close". With no
  // catalogue at all the button keeps "Cancel", as the test above shows.
  for (const auto& c : cases) {
    WriteMsgCatalog("ZEMFrmViewManager", c.catalogue);
    // The caches are reset after the catalogue is written and before the panel is built, otherwise
    // the panel could be given the texts of the previous case.
    ResetPlatformCaches();
    ZEMWeakRef<ZEMFrmViewManager> panel = new ZEMFrmViewManager(nullptr);
    EXPECT_EQ(panel->GetButtonTitle(ZEMDlgDialog::CancelButton).ToUTF8(), c.title) << c.catalogue;
    panel->Deletion();
  }
}

TEST_F(NamedViewsPanelTest, TheKindOfViewerFiltersTheListAfterTheStandardViews) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  // The seven standard views, then the 3D cameras of both lists; the 2D cameras of the document
  // are left out.
  const std::vector<std::string> threeD = [] {
    std::vector<std::string> lines = Standard3D();
    lines.insert(lines.end(), {"saved 3D", "temp 3D"});
    return lines;
  }();
  const struct {
    const char* viewer;
    int filter;
    std::vector<std::string> lines;
  } cases[] = {
      {"3D", 3, threeD},
      {"3D showing 2D", 1, {"* center", "saved 2D", "temp 2D"}},
      {"2D", 2, {"* center", "* top-left", "* top-right", "* bottom-left", "* bottom-right", "saved 2D", "temp 2D"}},
      {"other", 0, {"saved 2D", "saved 3D", "temp 2D", "temp 3D"}},
  };
  // The viewer is put in place before the panel is shown, because showing is when the panel takes
  // the viewer and sets its filter. The plain viewer has filter 0: no standard views, and cameras
  // of both kinds.
  for (const auto& c : cases) {
    const std::string kind = c.viewer;
    ZEMViewer* viewer = Show(window, kind);
    Panel()->SetVisibility(ZEMDlgShow);
    EXPECT_EQ(Panel()->GetVisibility(), ZEMDlgShow) << kind;
    EXPECT_EQ(Panel()->GetKindFilter(), c.filter) << kind;
    EXPECT_EQ(Panel()->GetCurrentViewer(), viewer) << kind;
    EXPECT_EQ(Lines(), c.lines) << kind;
    // Hidden again, so that each kind starts from a hidden panel.
    Panel()->SetVisibility(ZEMDlgHide);
  }
}

TEST_F(NamedViewsPanelTest, StarNamesComeFirstInTheStandardOrderThenBytes) {
  auto document = ZEMHandle<CameraDocument>::Take(new CameraDocument());
  // After the standard views comes "*user", then the others by byte value: "B" (0x42), "Camera
  // 2" (0x43), "a", "b", and last the accented name, whose first byte is 0xC3. Upper case thus
  // goes before lower case.
  for (const char* name : {"b", "*user", "B", "a", "\xc3\xa9t\xc3\xa9", "Camera   2"}) {
    ZEMICamera* camera = Camera3D(name);
    Add(document->Saved(), camera);
    camera->Release();
  }
  Open(document.get());
  Panel()->SetVisibility(ZEMDlgShow);
  std::vector<std::string> expected = Standard3D();
  expected.insert(expected.end(), {"*user", "B", "Camera   2", "a", "b", "\xc3\xa9t\xc3\xa9"});
  EXPECT_EQ(Lines(), expected);
}

TEST_F(NamedViewsPanelTest, ADocumentWithoutCameraListsHidesThePanel) {
  auto plain = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  ZEMFrmWindow* first = Open(plain.get());
  Panel()->SetVisibility(ZEMDlgShow);
  // Asking for the panel is not enough: without camera lists in the document it stays hidden.
  EXPECT_EQ(Panel()->GetVisibility(), ZEMDlgHide);

  // Shown on a document with lists, it hides when the window of one
  // without them becomes current.
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* second = Open(document.get());
  Panel()->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(Panel()->GetVisibility(), ZEMDlgShow);
  // The first window belongs to the plain document, so making it current takes the lists away from
  // a panel that is on show.
  Layout()->SetCurrentWindow(first);
  EXPECT_EQ(Panel()->GetVisibility(), ZEMDlgHide);
  // Hidden, it follows nothing.
  Layout()->SetCurrentWindow(second);
  EXPECT_EQ(Panel()->GetVisibility(), ZEMDlgHide);
}

TEST_F(NamedViewsPanelTest, AddedViewsTakeTheFirstFreeGeneratedName) {
  ZEMHandle<CameraDocument> document = Mixed();
  Open(document.get());
  Panel()->SetVisibility(ZEMDlgShow);
  WindowEvents events;
  Listen(events);
  // The number is right-aligned in four columns: three spaces before 1, two before 10 and one
  // before 100.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Press("addBtn"), S_OK);
  EXPECT_EQ(Names(document->Saved()),
            (std::vector<std::string>{"saved 3D", "saved 2D", "Camera   1", "Camera   2", "Camera   3"}));
  EXPECT_EQ(document->creations, (std::vector<std::string>{"mode 1", "mode 1", "mode 1"}));
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_CREATED()), 3);
  // The new view is selected at once and its name stands in the editor, ready to be changed.
  EXPECT_EQ(Selected(), "Camera   3");
  EXPECT_EQ(Edit()->GetText().ToUTF8(), "Camera   3");

  // A freed name is taken again; past 9 and 99 the gap narrows.
  document->Saved()[4]->SetName(Name("Camera  10"));
  // Fills the numbers until 2 is the only gap: 1 and 3 are left from above, 10 is the renamed
  // view, and these loops add 11 to 99 and 4 to 9.
  for (int n = 11; n <= 99; ++n) {
    ZEMICamera* camera = Camera3D(("Camera  " + std::to_string(n)).c_str());
    Add(document->Saved(), camera);
    camera->Release();
  }
  for (int n = 4; n <= 9; ++n) {
    ZEMICamera* camera = Camera3D(("Camera   " + std::to_string(n)).c_str());
    Add(document->Saved(), camera);
    camera->Release();
  }
  // The cameras above went into the document without an event, so one is sent to make the panel
  // take notice of them.
  Layout()->GetCallbackManager()->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_CREATED(), nullptr,
                                                    document->Saved()[5]);
  ASSERT_EQ(Press("addBtn"), S_OK);
  // The lists count from 1, so Size() is the index of the last camera.
  EXPECT_EQ(document->Saved()[document->Saved().Size()]->GetName(), Name("Camera   2"))
      << "2 is free again: that view was renamed";
  // With 1 to 99 all taken, the next free number is 100.
  ASSERT_EQ(Press("addBtn"), S_OK);
  EXPECT_EQ(document->Saved()[document->Saved().Size()]->GetName(), Name("Camera 100"));
}

TEST_F(NamedViewsPanelTest, TheGlobalSwitchAndATemporaryListOnly) {
  // The variable is set only while this panel is being built and is gone when Add is pressed. The
  // camera is still created as "global", so the switch is read at construction.
  setenv("NamedViewsGlobalCamera", "1", 1);
  ZEMWeakRef<ZEMFrmViewManager> global = new ZEMFrmViewManager(Main());
  unsetenv("NamedViewsGlobalCamera");
  ZEMHandle<CameraDocument> document = Mixed();
  Open(document.get());
  global->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(ZEMDialogDriver::Press(global->FindChild(ZEMString("addBtn"), true)), S_OK);
  EXPECT_EQ(document->creations, std::vector<std::string>{"global"});
  global->Deletion();

  auto temporary = ZEMHandle<TemporaryOnly>::Take(new TemporaryOnly());
  Open(temporary.get());
  Panel()->SetVisibility(ZEMDlgShow);
  WindowEvents events;
  Listen(events);
  ASSERT_EQ(Press("addBtn"), S_OK);
  EXPECT_EQ(Names(temporary->Temporary()), std::vector<std::string>{"Camera   1"});
  // With only a temporary list, the document is not asked to create the camera, but the event is
  // still sent with the new camera as its sender.
  EXPECT_TRUE(temporary->creations.empty());
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_CREATED(), temporary->Temporary()[1]), 1);
}

TEST_F(NamedViewsPanelTest, RenamingKeepsNamesUniqueAndStandardViewsFixed) {
  ZEMHandle<CameraDocument> document = Mixed();
  Open(document.get());
  Panel()->SetVisibility(ZEMDlgShow);
  WindowEvents events;
  Listen(events);
  // The rows build on each other: the first turns "saved 3D" into "house", which the next three
  // try to rename. Refused are an empty name, a leading star, a name used in the other list, and
  // any change to a standard view; the editor then shows the old name again.
  const struct {
    const char* selected;
    const char* typed;
    const char* after;  // the editor's text and the name selected after
    bool renamed;
  } cases[] = {
      {"saved 3D", "house", "house", true},
      {"house", "", "house", false},
      {"house", "*house", "house", false},
      {"house", "temp 3D", "house", false},
      {"* front", "mine", "* front", false},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Pick(c.selected), S_OK) << c.selected;
    // Cleared after the pick, so the count covers the typing alone.
    events.Clear();
    Type(c.typed);
    EXPECT_EQ(Edit()->GetText().ToUTF8(), c.after) << c.typed;
    EXPECT_EQ(Selected(), c.after) << c.typed;
    EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_RENAMED()), c.renamed ? 1 : 0) << c.typed;
  }
  // The renamed camera itself is sent, not whichever sorts into its place.
  ASSERT_EQ(Pick("house"), S_OK);
  events.Clear();
  Type("aaa");
  ASSERT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_RENAMED()), 1);
  EXPECT_EQ(events.senders.back(), document->Saved()[1]);
  EXPECT_EQ(document->Saved()[1]->GetName(), Name("aaa"));
  // Index 7 is the first line after the seven standard views.
  EXPECT_EQ(Lines()[7], "aaa");
}

TEST_F(NamedViewsPanelTest, ThePrefixFollowsTheNameRulesAndTypingWithoutSelectionSearches) {
  ZEMHandle<CameraDocument> document = Mixed();
  Open(document.get());
  Panel()->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(ZEMDialogDriver::OpenContextualMenu(dynamic_cast<ZEMDlgContextualMenu*>(Widget("ctxMenu")), Edit()), S_OK);
  // From here the editor edits the prefix and not the name of a view, so its text becomes
  // "Camera".
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(Widget("Prefix_Edit")), S_OK);
  EXPECT_EQ(Edit()->GetText().ToUTF8(), "Camera");
  // A refused prefix leaves the editor in prefix mode: "Shot" below is typed without opening the
  // menu again and is still taken as the prefix.
  for (const char* refused : {"", "*view"}) {
    Type(refused);
    EXPECT_EQ(Edit()->GetText().ToUTF8(), "Camera") << refused;
  }
  Type("Shot");
  EXPECT_EQ(Panel()->GetPrefix(), Name("Shot"));
  ASSERT_EQ(Press("addBtn"), S_OK);
  EXPECT_EQ(Selected(), "Shot   1");

  // Nothing selected: the first name containing the text is selected, and
  // nothing is renamed.
  Layout()->GetCallbackManager()->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_SELECTED(), nullptr, nullptr);
  ASSERT_EQ(Selected(), "");
  // "mp" stands in the middle of "temp 3D", so the search is not limited to the start of a name.
  // The unchanged names below show that the text was not taken as a new name.
  Type("mp");
  EXPECT_EQ(Selected(), "temp 3D");
  EXPECT_EQ(Names(document->Temporary()), (std::vector<std::string>{"temp 3D", "temp 2D"}));
  EXPECT_EQ(Names(document->Saved()), (std::vector<std::string>{"saved 3D", "saved 2D", "Shot   1"}));
}

TEST_F(NamedViewsPanelTest, TheButtonsFollowTheSelection) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  Panel()->SetVisibility(ZEMDlgShow);
  // The switch is set outright because the expected digits depend on it and it outlives a single
  // panel.
  ZEMSetIADR5(0);
  EXPECT_EQ(Sensitivities(), "001001") << "nothing selected";
  ASSERT_EQ(Pick("saved 3D"), S_OK);
  EXPECT_EQ(Sensitivities(), "111111");
  EXPECT_EQ(Edit()->GetSelectionStart(), 0);
  // The whole name is marked, 0 to 8 for the eight characters of "saved 3D", so that typing
  // replaces it. For a standard view nothing is marked, which reads as -1.
  EXPECT_EQ(Edit()->GetSelectionEnd(), 8);
  ASSERT_EQ(Pick("* top"), S_OK);
  EXPECT_EQ(Sensitivities(), "101001") << "a standard view";
  EXPECT_EQ(Edit()->GetSelectionStart(), -1);
  ZEMSetIADR5(1);
  ASSERT_EQ(Pick("* iso"), S_OK);
  // Compared with "101001" for the same kind of view, the switch adds only the Properties button.
  EXPECT_EQ(Sensitivities(), "101011") << "with the platform switch";
  ZEMSetIADR5(0);
  // "Delete*" as prefix: standard views may be deleted.
  ASSERT_EQ(ZEMDialogDriver::OpenContextualMenu(dynamic_cast<ZEMDlgContextualMenu*>(Widget("ctxMenu")), Edit()), S_OK);
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(Widget("Prefix_Edit")), S_OK);
  // Only a star in first place is refused, so this prefix is accepted. It opens the Delete button
  // for a standard view: "101101" instead of "101001".
  Type("Delete*");
  ASSERT_EQ(Pick("* front"), S_OK);
  EXPECT_EQ(Sensitivities(), "101101");
  // A 2D viewpoint: neither reverse nor properties.
  Show(window, "2D");
  // Shown again so that the panel takes up the 2D viewer that has just replaced the 3D one.
  Panel()->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(Pick("saved 2D"), S_OK);
  EXPECT_EQ(Sensitivities(), "111100");
}

TEST_F(NamedViewsPanelTest, StandardViewsAreKnownByStarOrHeaderTitle) {
  Panel();
  auto* header = new ZEMCommandHeader(ZEMString("TopView"), ZEMString("ZEMApplicationFrame"), ZEMString("ZEMFrmViewCmd"),
                                      nullptr, 1);
  // A name without a star counts as a standard view if it equals the title of a command header.
  // The comparison is exact: "Top view" with a small v does not match.
  header->SetTitle(U("Top View"));
  Held<ZEMICamera> star(Camera3D("* mine"));
  Held<ZEMICamera> titled(Camera3D("Top View"));
  Held<ZEMICamera> near(Camera3D("Top view"));
  Held<ZEMICamera> other(Camera3D("house"));
  const struct {
    ZEMICamera* camera;
    int standard;
  } cases[] = {{nullptr, 0}, {star.get(), 1}, {titled.get(), 1}, {near.get(), 0}, {other.get(), 0}};
  for (const auto& c : cases)
    EXPECT_EQ(Panel()->IsStdCamera(c.camera), c.standard) << (c.camera ? c.camera->GetName().ToUTF8() : "null");
  header->Release();
  // One turn of the event loop after the release; without the header the same camera is an
  // ordinary one again.
  Turn();
  EXPECT_EQ(Panel()->IsStdCamera(titled.get()), 0) << "without the header";
}

TEST_F(NamedViewsPanelTest, OkCloseReverseAndProperties) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  ZEMViewer* viewer = window->GetViewer();
  Panel()->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(Pick("saved 3D"), S_OK);
  ASSERT_EQ(ZEMDialogDriver::PressOK(Panel()), S_OK);
  EXPECT_EQ(Panel()->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(viewer->GetMain3DViewpoint()->GetOrigin(), ZEMMathPoint(0, -10, 0)) << "OK applies, then hides";

  Panel()->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(ZEMDialogDriver::PressCancel(Panel()), S_OK);
  EXPECT_EQ(Panel()->GetVisibility(), ZEMDlgHide);

  Panel()->SetVisibility(ZEMDlgShow);
  // The two commands are declared here so that the buttons have something to start; each leaves
  // its word in the log that is compared below.
  ASSERT_EQ(Declare("ReverseView", "reverse") != nullptr, true);
  ASSERT_EQ(Declare("CustomizeStdView", "customize") != nullptr, true);
  ASSERT_EQ(Press("reverseBtn"), S_OK);
  Turn();
  ASSERT_EQ(Pick("* front"), S_OK);
  ZEMSetIADR5(1);
  Panel()->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(Pick("* front"), S_OK);
  ASSERT_EQ(Press("propertiesBtn"), S_OK);
  ZEMSetIADR5(1);
  Turn();
  // Reverse and the Properties of a standard view run commands, so no properties panel has been
  // made up to this point.
  EXPECT_EQ(ZEMWinTstLog(), (std::vector<std::string>{"reverse", "customize"}));
  EXPECT_EQ(Panel()->GetPropertiesPanel(), nullptr);

  ASSERT_EQ(Pick("saved 3D"), S_OK);
  ASSERT_EQ(Press("propertiesBtn"), S_OK);
  ZEMFrmCameraProperties* properties = Panel()->GetPropertiesPanel();
  ASSERT_NE(properties, nullptr);
  EXPECT_EQ(properties->GetVisibility(), ZEMDlgShow);
  // The properties panel works on the document's own camera and not on a copy, hence the
  // comparison of pointers.
  EXPECT_EQ(properties->GetCamera(), ZEMI3DCamera_var(document->Saved()[1]).get());
}

TEST_F(NamedViewsPanelTest, AStandardViewIsAppliedByNameElseAsACamera) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  ZEMViewer* viewer = window->GetViewer();
  ZEMSetViewpointAnimationMode(1);
  Panel()->SetVisibility(ZEMDlgShow);
  // By name: the viewer's target and distance stay.
  viewer->GetMain3DViewpoint()->SetOrigin(ZEMMathPoint(0, 0, 30));
  ASSERT_EQ(Pick("* top", 1), S_OK);
  EXPECT_EQ(viewer->GetMain3DViewpoint()->GetOrigin(), ZEMMathPoint(0, 0, 30));
  // A standard view of a name no standard view bears: applied as a camera.
  Add(document->Saved(), Camera3D("* mine", 7));
  // The new camera is third in the list, after the two saved ones. Its creation reference is
  // dropped here, since the line above kept no pointer to it.
  document->Saved()[3]->Release();
  Panel()->SetVisibility(ZEMDlgShow);
  ASSERT_EQ(Pick("* mine", 1), S_OK);
  // The camera was built with x = 7, so this origin can only come from the camera itself.
  EXPECT_EQ(viewer->GetMain3DViewpoint()->GetOrigin(), ZEMMathPoint(7, -10, 0));
}

TEST_F(NamedViewsPanelTest, ActivationWaitsForTheEndOfTheAnimation) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  auto* viewer = window->GetViewer();
  Panel()->SetVisibility(ZEMDlgShow);
  WindowEvents events;
  Listen(events);
  // Animation off: at once.
  ASSERT_EQ(Pick("saved 3D", 1), S_OK);
  // With animation off the event is sent within the pick, and no camera is left waiting.
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_ACTIVATED(), document->Saved()[1]), 1);
  EXPECT_EQ(ZEMFrmViewManager::GetWaitingCamera(), nullptr);

  // Animation on: only at the end, and one camera waits at a time.
  ZEMSetViewpointAnimationMode(1);
  events.Clear();
  // The window follows the end of its viewer's animations too.
  const int followers = viewer->GetCallbackManager()->GetCallbackCount(ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION());
  ZEMICamera* first = document->Saved()[1];
  auto references = [first] {
    // AddRef returns the count including the new reference, so one less is the count before the
    // call; the Release puts it back.
    const unsigned long count = first->AddRef() - 1;
    first->Release();
    return count;
  };
  ASSERT_EQ(ZEMDialogDriver::PressApply(Panel()), S_OK);
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_ACTIVATED()), 0);
  EXPECT_EQ(ZEMFrmViewManager::GetWaitingCamera(), first);
  ASSERT_EQ(Pick("temp 3D"), S_OK);
  // Taken after the pick, when the selection has already moved on, so the waiting place is the
  // reference still to be given up. One less than the present count is therefore expected once
  // another camera takes that place.
  const unsigned long before = references() - 1;
  ASSERT_EQ(ZEMDialogDriver::PressApply(Panel()), S_OK);
  EXPECT_EQ(ZEMFrmViewManager::GetWaitingCamera(), document->Temporary()[1]);
  EXPECT_EQ(references(), before) << "the replaced camera is let go";
  // Two applies, but one follower more: the panel subscribes once and only changes the camera that
  // waits.
  EXPECT_EQ(viewer->GetCallbackManager()->GetCallbackCount(ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION()),
            followers + 1);
  ASSERT_TRUE(viewer->IsAnimatingViewpoint());
  viewer->EndViewpointAnimation();
  // One event for two applies: the replaced camera is not announced. The follower is removed as
  // well, so the viewer's later animations do not reach the panel through it.
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_ACTIVATED()), 1);
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_ACTIVATED(), document->Temporary()[1]), 1);
  EXPECT_EQ(ZEMFrmViewManager::GetWaitingCamera(), nullptr);
  EXPECT_EQ(viewer->GetCallbackManager()->GetCallbackCount(ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION()), followers);

  // The event loop ends an animation too.
  events.Clear();
  // The same camera is applied again, this time without ending the animation by hand.
  ASSERT_EQ(ZEMDialogDriver::PressApply(Panel()), S_OK);
  Turn();
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_ACTIVATED()), 1);
}

TEST_F(NamedViewsPanelTest, DeleteAndModify) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  Panel()->SetVisibility(ZEMDlgShow);
  WindowEvents events;
  Listen(events);
  ASSERT_EQ(Pick("saved 3D"), S_OK);
  // The viewer is moved after the pick, so that it differs from the camera when Modify copies the
  // view into it. The name must come through unchanged.
  window->GetViewer()->GetMain3DViewpoint()->SetOrigin(ZEMMathPoint(4, 4, 4));
  ASSERT_EQ(Press("modifyBtn"), S_OK);
  ZEMI3DCamera_var modified(document->Saved()[1]);
  EXPECT_EQ(modified->GetOrigin(), ZEMMathPoint(4, 4, 4));
  EXPECT_EQ(modified->GetName(), Name("saved 3D"));
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_MODIFIED(), document->Saved()[1]), 1);

  ASSERT_EQ(Press("deleteBtn"), S_OK);
  EXPECT_EQ(Names(document->Saved()), std::vector<std::string>{"saved 2D"});
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_DELETED()), 1);
  EXPECT_EQ(Selected(), "");
  // The panel must let go of the deleted camera too, otherwise its buttons would still act on it.
  // The sensitivities are those of an empty selection.
  EXPECT_EQ(Panel()->GetCurrentCamera(), nullptr);
  EXPECT_EQ(Sensitivities(), "001001");
}

TEST_F(NamedViewsPanelTest, EventsOfOthersMoveTheSelectionAndTheList) {
  ZEMHandle<CameraDocument> document = Mixed();
  Open(document.get());
  Panel()->SetVisibility(ZEMDlgShow);
  ZEMCallbackManager* manager = LayoutManager();
  ZEMICamera* saved = document->Saved()[1];
  WindowEvents events;
  Listen(events);
  manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_SELECTED(), nullptr, saved);
  EXPECT_EQ(Selected(), "saved 3D");
  EXPECT_EQ(Panel()->GetCurrentCamera(), saved);
  // The single event is the one the test dispatched; an answer from the panel would raise the
  // count to 2 and could go round in circles.
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_SELECTED()), 1) << "selected without notification";
  // Activated elsewhere: selected here.
  manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_ACTIVATED(), nullptr, document->Temporary()[1]);
  EXPECT_EQ(Selected(), "temp 3D");
  // Created, modified, renamed: the list again.
  ZEMICamera* added = Camera3D("added");
  Add(document->Saved(), added);
  // The list keeps the camera alive, so the pointer can still be used in the loop below.
  added->Release();
  for (const char* event : {ZEMFrmCameraEvents::CAMERA_CREATED(), ZEMFrmCameraEvents::CAMERA_MODIFIED(),
                            ZEMFrmCameraEvents::CAMERA_RENAMED()}) {
    // The camera takes the event's own name in each round, so the line looked for can only be
    // there if that event refreshed the list.
    added->SetName(Name(event));
    manager->DispatchCallbacks(event, nullptr, added);
    const std::vector<std::string> lines = Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), event), lines.end()) << event;
    EXPECT_EQ(Selected(), "temp 3D") << event;
  }
  // Deleted, or selected without a camera: nothing selected.
  for (const char* event : {ZEMFrmCameraEvents::CAMERA_DELETED(), ZEMFrmCameraEvents::CAMERA_SELECTED()}) {
    // A camera is selected first in each round, so that the empty selection afterwards is a real
    // change.
    manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_SELECTED(), nullptr, saved);
    manager->DispatchCallbacks(event, nullptr, nullptr);
    EXPECT_EQ(Selected(), "") << event;
    EXPECT_EQ(Panel()->GetCurrentCamera(), nullptr) << event;
  }
  // A viewpoint change rebuilds the list of the sender's window.
  manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_SELECTED(), nullptr, saved);
  manager->DispatchCallbacks(ZEMFrmWindow::VIEWPOINT_CHANGED(), nullptr, Layout()->GetCurrentWindow());
  // Here the selection is lost, unlike after the created, modified and renamed events above, which
  // keep it.
  EXPECT_EQ(Selected(), "");
}

TEST_F(NamedViewsPanelTest, ClosingTheLastWindowHidesThePanel) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  window->ExecuteCommand(ZEMString("Viewpoint"));
  ASSERT_EQ(Panel()->GetVisibility(), ZEMDlgShow);
  ZEMFrmEditor* editor = window->GetEditor();
  // The context lets go of the editor before it is deleted, so that it is not left pointing at it.
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
  // The deletion is completed by the event loop; only then is the window count 0.
  Turn();
  ASSERT_EQ(Layout()->GetWindowCount(), 0);
  EXPECT_EQ(Panel()->GetVisibility(), ZEMDlgHide);
}

// The automation window of another product: the panel takes the first
// navigation viewer among its children and theirs.
class ZEMXMKWindow : public ZEMDlgMDIChild {
  ZEMDeclareClass;

public:
  using ZEMDlgMDIChild::ZEMDlgMDIChild;
};
// The class exists only in this test, so the panel can tell it from other windows only by its
// run-time class, which these macros provide.
ZEMImplementClass(ZEMXMKWindow, Component, ZEMDlgMDIChild, Tests);

TEST_F(NamedViewsPanelTest, AnActiveXMKWindowLendsItsNavigationViewer) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  auto* xmk = new ZEMXMKWindow(Main(), ZEMString("xmk"));
  auto* frame = new ZEMDlgFrame(xmk, ZEMString("frame"));
  auto* deeper = new ZEMDlgFrame(frame, ZEMString("deeper"));
  // Three levels down: not searched.
  auto* tooDeep = new ZEMNavigation3DViewer(deeper, ZEMString("tooDeep"));
  // The tree is xmk, frame, deeper, tooDeep. The search covers children and grandchildren, so the
  // viewer on the third level is passed over and the current window's viewer is used.
  Main()->MDIActivate(xmk);
  ASSERT_EQ(Main()->MDIGetActive(), xmk);
  Panel()->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(Panel()->GetCurrentViewer(), window->GetViewer());
  EXPECT_NE(Panel()->GetCurrentViewer(), tooDeep);
  // Children in order, each with its own children: the grandchild under
  // the first child comes before a later child.
  auto* grandchild = new ZEMNavigation3DViewer(frame, ZEMString("grandchild"));
  auto* child = new ZEMNavigation3DViewer(xmk, ZEMString("child"));
  // Showing a panel that is already on show makes it look for its viewer again.
  Panel()->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(Panel()->GetCurrentViewer(), grandchild);
  // With the grandchild gone, the later direct child is the first one found.
  grandchild->Deletion();
  Panel()->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(Panel()->GetCurrentViewer(), child);
  // Another kind of active child lends nothing.
  auto* other = new ZEMDlgMDIChild(Main(), ZEMString("other"));
  new ZEMNavigation3DViewer(other, ZEMString("elsewhere"));
  Main()->MDIActivate(other);
  Panel()->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(Panel()->GetCurrentViewer(), window->GetViewer());
  xmk->Deletion();
  other->Deletion();
}

// Each operation of the panel with journalling off and on: the camera and
// the viewer end the same, the events are the same, and only with it on the
// automation journal records the operation.
TEST_F(NamedViewsPanelTest, JournallingSendsTheOperationsThroughAutomation) {
  // act performs the operation and result puts the end state into words. The event must be sent
  // exactly once with journalling off and on, while the journal lines are expected only with it
  // on.
  struct Row {
    const char* operation;
    std::function<void(CameraDocument&, ZEMViewer&)> act;
    std::function<std::string(CameraDocument&, ZEMViewer&)> result;
    const char* event;
    std::vector<std::string> journal;
  };
  const auto origin = [](const ZEMMathPoint& p) {
    // to_string writes six decimals, so smaller differences between the two runs do not count.
    return std::to_string(p.GetX()) + " " + std::to_string(p.GetY()) + " " + std::to_string(p.GetZ());
  };
  const auto saved3D = [](CameraDocument& document) { return ZEMI3DCamera_var(document.Saved()[1]); };
  const Row rows[] = {
      {"apply",
       [this](CameraDocument&, ZEMViewer&) { ASSERT_EQ(Pick("saved 3D", 1), S_OK); },
       [&](CameraDocument&, ZEMViewer& viewer) { return origin(viewer.GetMain3DViewpoint()->GetOrigin()); },
       ZEMFrmCameraEvents::CAMERA_ACTIVATED(),
       {"Viewer.Viewpoint3D=o(0,-10,0) s(0,1,0) u(0,0,1) f=4.2 a=13.5 z=1 p=0"}},
      // The viewer's view goes into the camera.
      {"modify",
       [this](CameraDocument&, ZEMViewer& viewer) {
         ASSERT_EQ(Pick("saved 3D"), S_OK);
         viewer.GetMain3DViewpoint()->SetOrigin(ZEMMathPoint(4, 4, 4));
         ASSERT_EQ(Press("modifyBtn"), S_OK);
       },
       [&](CameraDocument& document, ZEMViewer& viewer) {
         ZEMI3DCamera_var camera = saved3D(document);
         // The view comes back as a new camera whose reference passes to the caller, and Take
         // adopts it without adding another.
         ZEMI3DCamera_var view = ZEMI3DCamera_var::Take(
             dynamic_cast<ZEMI3DCamera*>(CreateCameraFromViewer(&viewer)));
         return origin(camera->GetOrigin()) + " | " + origin(camera->GetTarget()) + " | target " +
                (camera->GetTarget().DistanceTo(view->GetTarget()) < 1e-9 ? "viewer's" : "other");
       },
       ZEMFrmCameraEvents::CAMERA_MODIFIED(),
       {"saved 3D.Viewpoint3D.Origin=4,4,4", "saved 3D.Viewpoint3D.SightDirection=", "saved 3D.Viewpoint3D.UpDirection=",
        "saved 3D.Viewpoint3D.FocusDistance=", "saved 3D.Viewpoint3D.FieldOfView="}},
      {"rename",
       [this](CameraDocument&, ZEMViewer&) {
         ASSERT_EQ(Pick("saved 3D"), S_OK);
         ASSERT_EQ(Type("porch"), S_OK);
       },
       [&](CameraDocument& document, ZEMViewer&) { return Names(document.Saved())[0] + " selected " + "porch"; },
       ZEMFrmCameraEvents::CAMERA_RENAMED(),
       {"saved 3D.Name=porch"}},
      {"add", [this](CameraDocument&, ZEMViewer&) { ASSERT_EQ(Press("addBtn"), S_OK); },
       [&](CameraDocument& document, ZEMViewer& viewer) {
         ZEMI3DCamera_var added(document.Saved()[3]);
         // The viewer's origin and the way of creation are part of the text, so a journalled Add
         // that moved the viewer or created the camera differently would give another result.
         return Names(document.Saved()).back() + " at " + origin(added->GetOrigin()) + " viewer " +
                origin(viewer.GetMain3DViewpoint()->GetOrigin()) + " " + document.creations.back();
       },
       ZEMFrmCameraEvents::CAMERA_CREATED(),
       {"Viewer.NewCamera"}},
      {"delete",
       [this](CameraDocument&, ZEMViewer&) {
         // A temporary camera is deleted here, so the result reads "1 temp 2D" and the path
         // through the other list is covered as well.
         ASSERT_EQ(Pick("temp 3D"), S_OK);
         ASSERT_EQ(Press("deleteBtn"), S_OK);
       },
       [&](CameraDocument& document, ZEMViewer&) {
         return std::to_string(document.Temporary().Size()) + " " + Names(document.Temporary())[0];
       },
       ZEMFrmCameraEvents::CAMERA_DELETED(),
       {"Cameras.Remove=temp 3D"}},
  };
  for (const Row& row : rows) {
    std::string results[2];
    for (int journalling = 0; journalling < 2; ++journalling) {
      // Logging is off while the document and window are set up, so the journal holds nothing but
      // the operation.
      ZEMIExecLogEnv::SetLogActive(false);
      // Each run gets a fresh document, because the operations change it and the second run must
      // start from the same state.
      ZEMHandle<CameraDocument> document = Mixed();
      ZEMFrmWindow* window = Open(document.get());
      ZEMViewer* viewer = window->GetViewer();
      Panel()->SetVisibility(ZEMDlgShow);
      WindowEvents events;
      Listen(events);
      ZEMIAViewer::AutomationJournal().clear();
      ZEMIExecLogEnv::SetLogActive(journalling == 1);
      row.act(*document, *viewer);
      ZEMIExecLogEnv::SetLogActive(false);
      results[journalling] = row.result(*document, *viewer);
      const std::string mode = std::string(row.operation) + (journalling ? " journalled" : "");
      EXPECT_EQ(events.Count(row.event), 1) << mode;
      std::vector<std::string> journal = ZEMIAViewer::AutomationJournal();
      if (!journalling) {
        EXPECT_EQ(journal, std::vector<std::string>()) << mode;
        // The run without journalling ends here; what follows compares journal lines.
        continue;
      }
      // Lines ending in "=" only name the property written.
      ASSERT_EQ(journal.size(), row.journal.size()) << mode;
      // Only the length of the expected text is compared, so "saved 3D.Viewpoint3D.FocusDistance="
      // matches whatever value follows.
      for (std::size_t i = 0; i < journal.size(); ++i)
        EXPECT_EQ(journal[i].substr(0, row.journal[i].size()), row.journal[i]) << mode;
      Panel()->SetVisibility(ZEMDlgHide);
    }
    EXPECT_EQ(results[1], results[0]) << row.operation;
  }
}

// On a 2D viewer the automation viewpoints carry the origin.
TEST_F(NamedViewsPanelTest, JournalledTwoDimensionalViewsGoThroughTheOrigin) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMFrmWindow* window = Open(document.get());
  auto* viewer = dynamic_cast<ZEM2DViewer*>(Show(window, "2D"));
  Panel()->SetVisibility(ZEMDlgShow);
  // Stays on until the fixture's destructor switches it off.
  ZEMIExecLogEnv::SetLogActive(true);
  ASSERT_EQ(Pick("saved 2D", 1), S_OK);
  ZEMI2DCamera_var camera(document->Saved()[2]);
  ZEMI2DCamera_var shown = ZEMI2DCamera_var::Take(dynamic_cast<ZEMI2DCamera*>(CreateCameraFromViewer(viewer)));
  EXPECT_EQ(shown->GetOrigin(), ZEMMathPoint2D(1, 2));
  // Moved to (5, 6) after the pick, so that Modify has a difference to carry into the camera,
  // which was at (1, 2).
  viewer->GetMain2DViewpoint()->SetOrigin(5, 6);
  ASSERT_EQ(Press("modifyBtn"), S_OK);
  EXPECT_EQ(camera->GetOrigin(), ZEMMathPoint2D(5, 6));
  // One line for applying and one for modifying, each with the origin alone.
  EXPECT_EQ(ZEMIAViewer::AutomationJournal(),
            (std::vector<std::string>{"Viewer.Viewpoint2D=1,2", "saved 2D.Viewpoint2D.Origin=5,6"}));
}

// What the automation objects refuse changes neither the camera, the
// document nor the journal.
TEST_F(NamedViewsPanelTest, AutomationRefusesBadValues) {
  ZEMHandle<CameraDocument> document = Mixed();
  ZEMI3DCamera_var camera(document->Saved()[1]);
  // Asks the camera for its automation interface; the handle is empty if there is none, hence the
  // assertion.
  ZEMHandle<ZEMIACamera> automation(camera.get());
  ASSERT_TRUE(automation);
  ZEMIAViewpoint3D* raw = nullptr;
  ASSERT_EQ(automation->get_Viewpoint3D(&raw), S_OK);
  auto viewpoint = ZEMHandle<ZEMIAViewpoint3D>::Take(raw);
  ZEMIAViewpoint2D* flat = nullptr;
  // A 3D camera has no 2D viewpoint: the call fails and the pointer stays null.
  EXPECT_EQ(automation->get_Viewpoint2D(&flat), E_NOINTERFACE);
  EXPECT_EQ(flat, nullptr);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each call breaks one rule: a point or direction takes exactly three finite numbers, focus
  // distance and zoom must be above zero, and the angle must be finite. A null string stands for
  // an empty name.
  const struct {
    const char* call;
    std::function<HRESULT()> put;
  } cases[] = {
      {"two values", [&] { return viewpoint->put_Origin({1.0, 2.0}); }},
      {"four values", [&] { return viewpoint->put_SightDirection({1.0, 0.0, 0.0, 0.0}); }},
      {"not a number", [&] { return viewpoint->put_UpDirection({0.0, nan, 1.0}); }},
      {"zero focus", [&] { return viewpoint->put_FocusDistance(0.0); }},
      {"negative zoom", [&] { return viewpoint->put_Zoom(-1.0); }},
      {"infinite angle", [&] { return viewpoint->put_FieldOfView(std::numeric_limits<double>::infinity()); }},
      {"empty name", [&] { return automation->put_Name(nullptr); }},
  };
  const ZEMMathPoint before = camera->GetOrigin();
  const double angle = camera->GetViewAngle();
  // Emptied just before the calls, so that a refused value which still reached the journal would
  // be found at the end.
  ZEMIAViewer::AutomationJournal().clear();
  for (const auto& c : cases) EXPECT_EQ(c.put(), E_INVALIDARG) << c.call;
  EXPECT_EQ(camera->GetOrigin(), before);
  EXPECT_EQ(camera->GetViewAngle(), angle);
  EXPECT_EQ(camera->GetName(), Name("saved 3D"));

  ZEMHandle<ZEMIACameras> cameras(document.get());
  ASSERT_TRUE(cameras);
  VARIANT byPosition;
  // vt tells which member of the variant holds the value: here the integer, below the string.
  byPosition.vt = VT_I4;
  byPosition.lVal = 1;
  VARIANT unknown;
  unknown.vt = VT_BSTR;
  unknown.bstrVal = SysAllocString(u"nowhere");
  // Position 1 does exist in the document, yet an integer is refused; the journalled delete above
  // removes by name.
  EXPECT_EQ(cameras->Remove(byPosition), E_INVALIDARG);
  EXPECT_EQ(cameras->Remove(unknown), E_INVALIDARG);
  // The string still belongs to the test after the call and is freed here.
  SysFreeString(unknown.bstrVal);
  EXPECT_EQ(Names(document->Saved()), (std::vector<std::string>{"saved 3D", "saved 2D"}));
  EXPECT_EQ(ZEMIAViewer::AutomationJournal(), std::vector<std::string>());
}

}  // namespace
