// The camera properties panel over the named views panel: what it shows,
// the projection preview, Apply and Cancel, when it hides, and its numeric
// editors' refusals.
#include <cmath>
#include <string>
#include <vector>

#include "CameraContainerSupport.h"
#include "WindowsTestSupport.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMFrmCameraEvents.h"
#include "ZEMFrmCameraProperties.h"
#include "ZEMFrmViewManager.h"
#include "ZEMOmbStoredDocument.h"
#include "ZEMRollAvailability.h"
#include "ZEMViewpointAnimation.h"

namespace {

// Sets up a document with one conic and one cylindric named camera, an editor and a 3D viewer, and
// shows the named views panel. The helpers drive that panel as a user would: pick a line, press
// the button, type into a field.
class CameraPropertiesTest : public WindowsTest {
protected:
  CameraPropertiesTest() {
    doc.Container();
    ZEMFrmEditor* editor = NewEditorOf(doc.document.get(), "Views");
    window = OpenWindow("house.model", editor);
    viewer = new ZEM3DViewer(window);
    window->SetViewer(viewer);
    Add(house, "house");
    // The two cameras differ in projection so that the tests can see which of the angle and zoom
    // editors is in use for each.
    house->SetType(ZEMConicCamera);
    house->SetViewAngle(13.5);
    Add(flat, "flat");
    flat->SetType(ZEMCylindricCamera);
    flat->SetZoom(2.0);
    Views()->SetVisibility(ZEMDlgShow);
  }
  // The animation mode is global to the process, so it is put back even when a test stops early at
  // a failed assertion.
  ~CameraPropertiesTest() override { ZEMSetViewpointAnimationMode(0); }

  void Add(ZEMI3DCamera_var& camera, const char* name) {
    // With the eye at (0, 0, 4.2) looking down the Z axis and a focus distance of 4.2, the target
    // falls on the origin.
    auto* made = new ZEMFrm3DCamera(Name(name), ZEMMathPoint(0, 0, 4.2), ZEMMathDirection(0, 0, -1),
                                    ZEMMathDirection(0, 1, 0));
    doc.Cameras()->AddCameraToList(made);
    camera = ZEMI3DCamera_var(made);
    // The creation reference is dropped last, once the list and the member handle each hold their
    // own.
    made->Release();
  }
  ZEMFrmViewManager* Views() { return Layout()->GetViewManager(); }
  // The named view of that name selected, then its properties asked for.
  ZEMFrmCameraProperties* Open(const char* name) {
    // The selection has to come first, because the properties button works on the view that is
    // selected at that moment.
    Pick(name);
    EXPECT_EQ(ZEMDialogDriver::Press(Views()->FindChild(ZEMString("propertiesBtn"), true)), S_OK);
    return Views()->GetPropertiesPanel();
  }
  // A name that matches no line selects nothing and reports nothing, so the previous selection
  // stays.
  void Pick(const char* name) {
    auto* list = dynamic_cast<ZEMDlgSelectorList*>(Views()->FindChild(ZEMString("viewList"), true));
    for (int i = 0; i < list->GetLineCount(); ++i)
      if (list->GetLine(i) == Name(name)) {
        ASSERT_EQ(ZEMDialogDriver::SelectListLine(list, i), S_OK);
      }
  }
  // Looked up afresh on each call. The result is null when the control is missing or of another
  // kind, which Text and Sensitive do not check.
  ZEMDlgEditor* Field(const char* name) {
    return dynamic_cast<ZEMDlgEditor*>(Views()->GetPropertiesPanel()->FindChild(ZEMString(name), true));
  }
  ZEMDlgCombo* Combo() {
    return dynamic_cast<ZEMDlgCombo*>(Views()->GetPropertiesPanel()->FindChild(ZEMString("typeCombo"), true));
  }
  std::string Text(const char* name) { return Field(name)->GetText().ToUTF8(); }
  bool Sensitive(const char* name) { return Field(name)->GetSensitivity() == 8; }

  // Declared before the camera handles, so it is destroyed after them.
  StoredDocument doc;
  ZEMFrmWindow* window = nullptr;
  ZEMViewer* viewer = nullptr;
  ZEMI3DCamera_var house;
  ZEMI3DCamera_var flat;
};

TEST_F(CameraPropertiesTest, ItShowsTheSelectedViewsValues) {
  ZEMFrmCameraProperties* panel = Open("house");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetName(), ZEMString("CameraPropertiesPanel"));
  EXPECT_EQ(panel->GetStyle(), 0x1003C00ul);
  EXPECT_EQ(panel->GetButtonTitle(ZEMDlgDialog::CancelButton).ToUTF8(), "Cancel");
  EXPECT_EQ(panel->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(Text("nameEdit"), "house");
  EXPECT_EQ(Combo()->GetLine(0).ToUTF8(), "Conic");
  EXPECT_EQ(Combo()->GetLine(1).ToUTF8(), "Cylindric");
  EXPECT_EQ(Combo()->GetSelect(), 0);
  EXPECT_EQ(Text("oZEdit"), "4.2");
  // The target is derived, not stored: 4.2 along -Z from a height of 4.2 gives 0.
  EXPECT_EQ(Text("tZEdit"), "0");
  EXPECT_EQ(Text("angleEdit"), "13.5");
  // Just one of the two editors accepts input: the angle for a conic camera, the zoom for a
  // cylindric one.
  EXPECT_TRUE(Sensitive("angleEdit"));
  EXPECT_FALSE(Sensitive("zoomEdit"));
  // Another view selected: its values, the zoom editable.
  Pick("flat");
  EXPECT_EQ(panel->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(Text("nameEdit"), "flat");
  EXPECT_EQ(Combo()->GetSelect(), 1);
  EXPECT_EQ(Text("zoomEdit"), "2");
  EXPECT_FALSE(Sensitive("angleEdit"));
  EXPECT_TRUE(Sensitive("zoomEdit"));
}

TEST_F(CameraPropertiesTest, TheComboPreviewsTheOtherProjectionWithoutTouchingTheCamera) {
  Open("house");
  ASSERT_EQ(ZEMDialogDriver::SelectComboLine(Combo(), 1), S_OK);
  // The zoom shown is one over the half height seen at the focus distance: 4.2 x tan(13.5 degrees)
  // = 1.0083, and 1 / 1.0083 = 0.9917. Both projections then frame the target alike.
  EXPECT_NEAR(std::stod(Text("zoomEdit")), 0.9917, 1e-4);
  EXPECT_TRUE(Sensitive("zoomEdit"));
  EXPECT_FALSE(Sensitive("angleEdit"));
  // The preview lives in the editors alone until Apply, so the camera keeps its type and angle.
  EXPECT_EQ(house->GetType(), ZEMConicCamera);
  EXPECT_EQ(house->GetViewAngle(), 13.5);
  ASSERT_EQ(ZEMDialogDriver::SelectComboLine(Combo(), 0), S_OK);
  // Going back converts the zoom to an angle again. The tight tolerance means no digits may be
  // lost through a rounded display text.
  EXPECT_NEAR(std::stod(Text("angleEdit")), 13.5, 1e-9);
}

TEST_F(CameraPropertiesTest, ApplyWritesTheValuesAndShowsThemWithoutAnimation) {
  ZEMFrmCameraProperties* panel = Open("house");
  WindowEvents events;
  // Listening starts before Apply, so the count of 1 below covers that press.
  events.Listen(LayoutManager(), ZEMFrmCameraEvents::CAMERA_MODIFIED());
  // The reframe flag is raised beforehand so that its return to 0 can be put down to Apply. A
  // camera placed by hand must not be fitted again.
  ZEMIReframeCamera_var(house.get())->SetReframe(1);
  // Animation is switched on so that the test can tell a camera applied at once from one animated,
  // and can see the mode restored afterwards.
  ZEMSetViewpointAnimationMode(1);
  const int animations = viewer->GetAnimationCount();
  for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
           {"oXEdit", "3"}, {"oYEdit", "0"}, {"oZEdit", "4"}, {"tXEdit", "0"}, {"tZEdit", "0"}, {"angleEdit", "20"}})
    ASSERT_EQ(ZEMDialogDriver::TypeText(Field(field), Name(text)), S_OK) << field;
  ASSERT_EQ(ZEMDialogDriver::PressApply(panel), S_OK);
  EXPECT_EQ(house->GetOrigin(), ZEMMathPoint(3, 0, 4));
  EXPECT_TRUE(Near(house->GetTarget(), ZEMMathPoint(0, 0, 0), 1e-9));
  // From (3, 0, 4) to the origin is (-3, 0, -4) with length 5, hence (-0.6, 0, -0.8). The target's
  // Y was not typed and keeps its shown 0.
  EXPECT_TRUE(Near(house->GetDirection(), ZEMMathDirection(-0.6, 0, -0.8), 1e-12));
  EXPECT_EQ(house->GetViewAngle(), 20.0);
  EXPECT_EQ(ZEMIReframeCamera_var(house.get())->GetReframe(), 0);
  EXPECT_EQ(events.Count(ZEMFrmCameraEvents::CAMERA_MODIFIED(), static_cast<ZEMICamera*>(house.get())), 1);
  EXPECT_EQ(ZEMGetViewpointAnimationMode(), 1) << "restored";
  EXPECT_EQ(viewer->GetAnimationCount(), animations) << "applied at once";
  EXPECT_EQ(viewer->GetMain3DViewpoint()->GetOrigin(), ZEMMathPoint(3, 0, 4));
  EXPECT_EQ(panel->GetVisibility(), ZEMDlgShow);

  // Cylindric: the zoom is written, the angle editor ignored.
  ASSERT_EQ(ZEMDialogDriver::SelectComboLine(Combo(), 1), S_OK);
  // The zoom editor takes input once the combo shows cylindric, so the projection is chosen before
  // the value is typed.
  ASSERT_EQ(ZEMDialogDriver::TypeText(Field("zoomEdit"), Name("5")), S_OK);
  ASSERT_EQ(ZEMDialogDriver::PressApply(panel), S_OK);
  EXPECT_EQ(house->GetType(), ZEMCylindricCamera);
  EXPECT_EQ(house->GetZoom(), 5.0);
}

TEST_F(CameraPropertiesTest, CancelRestoresTheValuesOfTheLastShowEvenAfterApplies) {
  ZEMFrmCameraProperties* panel = Open("house");
  for (const char* x : {"1", "2"}) {
    ASSERT_EQ(ZEMDialogDriver::TypeText(Field("oXEdit"), Name(x)), S_OK);
    ASSERT_EQ(ZEMDialogDriver::PressApply(panel), S_OK);
  }
  EXPECT_EQ(house->GetOrigin().GetX(), 2.0);
  ASSERT_EQ(ZEMDialogDriver::PressCancel(panel), S_OK);
  // Cancel goes back to the values taken when the panel was shown. Were they taken anew at each
  // Apply, X would come back as 1 or 2 instead of 0.
  EXPECT_EQ(house->GetOrigin(), ZEMMathPoint(0, 0, 4.2));
  EXPECT_EQ(house->GetViewAngle(), 13.5);
  EXPECT_EQ(panel->GetVisibility(), ZEMDlgHide);

  // A plain 3D camera comes back conic: Cancel selects line 0 for any
  // type but cylindric.
  house->SetType(ZEM3DCameraType);
  // The panel was hidden by the first Cancel, so this is a new show, which records the plain 3D
  // type set just above.
  Open("house");
  ASSERT_EQ(ZEMDialogDriver::PressCancel(panel), S_OK);
  EXPECT_EQ(house->GetType(), ZEMConicCamera);
}

TEST_F(CameraPropertiesTest, ItHidesWhenWhatItEditsGoesAway) {
  ZEMFrmCameraProperties* panel = Open("house");
  ZEMCallbackManager* manager = LayoutManager();
  // Each case is an action and a label for its failure message. The actions capture locals by
  // reference and are run before the test returns.
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"a standard view selected", [&] { Pick("* front"); }},
      {"a camera deleted", [&] { manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_DELETED(), nullptr, nullptr); }},
      {"no camera selected", [&] { manager->DispatchCallbacks(ZEMFrmCameraEvents::CAMERA_SELECTED(), nullptr, nullptr); }},
      {"the viewer activated", [&] { manager->DispatchCallbacks(ZEMFrmWindow::VIEWER_ACTIVATED(), nullptr, viewer); }},
      {"the UI-active object changed",
       [&] { manager->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr, nullptr); }},
  };
  for (const auto& c : cases) {
    // Both panels are brought back in each round, as the action before it has hidden the
    // properties panel and may have changed the selection.
    Views()->SetVisibility(ZEMDlgShow);
    Open("house");
    ASSERT_EQ(panel->GetVisibility(), ZEMDlgShow) << c.what;
    c.act();
    EXPECT_EQ(panel->GetVisibility(), ZEMDlgHide) << c.what;
    // A hidden panel also lets go of its camera, so a later change cannot reach one that has been
    // deleted.
    EXPECT_EQ(panel->GetCamera(), nullptr) << c.what;
  }
  // Without a current camera it does not show.
  Views()->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(Views()->GetCurrentCamera(), nullptr);
  // Asking for the panel directly does not get round the rule: with nothing to edit, the request
  // to show it leaves it hidden.
  panel->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(panel->GetVisibility(), ZEMDlgHide) << "no current camera";
}

TEST_F(CameraPropertiesTest, NumericEditorsRefuseWhatIsNoFiniteNumber) {
  ZEMFrmCameraProperties* panel = Open("house");
  // The refusals cover no digits, a value too large for a double, words that common parsers accept
  // as numbers, and trailing or doubled characters.
  for (const char* text : {"", "abc", "1e999", "nan", "inf", "2x", "--1"}) {
    EXPECT_EQ(ZEMDialogDriver::TypeText(Field("oXEdit"), Name(text)), E_INVALIDARG) << text;
    // A refused text is not kept: the field still shows the 0 it had.
    EXPECT_EQ(Text("oXEdit"), "0") << text;
  }
  // Blanks around the number, a leading plus and an exponent are accepted: 1.5e1 is 15.
  EXPECT_EQ(ZEMDialogDriver::TypeText(Field("oXEdit"), Name(" +1.5e1 ")), S_OK);
  ASSERT_EQ(ZEMDialogDriver::PressApply(panel), S_OK);
  EXPECT_EQ(house->GetOrigin().GetX(), 15.0);
}

}  // namespace
