// The fifteen commands of the 3D input device: their headers and icons, the
// calibration toggles, fast zoom, the configuration and camera steps and
// the viewpoint toggle.
#include <functional>
#include <string>
#include <vector>

#include "MappingTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEMAfrCreateGlobalHeaders.h"
#include "ZEMDocument.h"
#include "ZEMFrm2DCamera.h"
#include "ZEMFrm3DCamera.h"
#include "ZEMFrmEditor.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMITemporaryCamera.h"
#include "ZEMSpaceCommandHeader.h"
#include "ZEMSpaceExamine.h"
#include "ZEMTestCameraDocument.h"
#include "ZEMTestMainFrame.h"
#include "ZEMVRButtonDispatcher.h"
#include "ZEMSpaceCmdCamera.h"

namespace {

// Starts the 3D input device's commands through their global headers and checks what each one
// leaves behind: calibration codes and icons, the stored and the live button configuration, or the
// camera on a viewer. Commands may finish their work in the event loop, so each start is followed
// by running it idle before results are read. The mapping fixture serves the tests that use the
// driver and calibration; the later camera fixture supplies a document, an editor and two viewers
// instead. Several tables are sequences, not independent cases: a row starts from the state the
// row before it left.
class SpaceCommandsTest : public MappingTest {
protected:
  // Header() looks ids up in the global list, so the headers must be created first. Fast zoom is
  // static state outside the calibration and would otherwise carry over from an earlier test.
  SpaceCommandsTest() {
    ZEMAfrCreateGlobalHeaders();
    ZEMSpaceExamine::SetFastZoom(0);
  }
  // Icon() and Run() use the result without a null check, so they accept only ids that are
  // declared; the header table test checks its ids itself.
  static ZEMCommandHeader* Header(const char* id) { return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0); }
  static std::string Icon(const char* id) { return Header(id)->GetIconName(0).str(); }
  // Starts the header's command as a button does; answers its class.
  static std::string Run(const char* id) {
    // The class name is copied before the loop runs, so nothing touches the command once the loop
    // has had the chance to end it. An empty answer means no command was made.
    ZEMCommand* command = Header(id)->StartCommand();
    const std::string made = command ? command->IsA() : "";
    Loop().RunUntilIdle();
    return made;
  }
};

TEST_F(SpaceCommandsTest, FifteenHeadersStartTheirClassesAnywhere) {
  StartMouse(0);
  const struct {
    const char* id;
    const char* className;
    // Whether the header carries a pointer argument. In this table it is what tells the two
    // directions of one class apart: the Next headers have one, the Prev headers have none.
    bool argument;
  } rows[] = {
      {"ShowButtonMapping", "ZEMSpaceCmdShowMapping", false},
      {"ShowButtonMapping3Dx", "ZEMSpaceCmdShowMapping", false},
      {"SpaceTranslationToggle", "ZEMSpaceCmdTranslationToggle", false},
      {"SpaceRotationToggle", "ZEMSpaceCmdRotationToggle", false},
      {"SpaceDominantToggle", "ZEMSpaceCmdDominantToggle", false},
      {"SpaceSensitivityIncrease", "ZEMSpaceCmdSensitivityIncrease", false},
      {"SpaceSensitivityDecrease", "ZEMSpaceCmdSensitivityDecrease", false},
      {"SpaceSensitivityReset", "ZEMSpaceCmdSensitivityReset", false},
      {"SpaceFastZoomToggle", "ZEMSpaceCmdFastZoomToggle", false},
      {"ViewpointToggle", "ZEMViewpointToggle", false},
      {"ViewpointToggle3Dx", "ZEMViewpointToggle", false},
      {"SpaceCameraNext", "ZEMSpaceCmdCamera", true},
      {"SpaceCameraPrev", "ZEMSpaceCmdCamera", false},
      {"SpaceConfigNext3Dx", "ZEMSpaceCmdConfig", true},
      {"SpaceConfigPrev3Dx", "ZEMSpaceCmdConfig", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    ZEMCommandHeader* header = Header(row.id);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->IsAKindOf("ZEMSpaceCommandHeader"));
    EXPECT_EQ(header->GetClass().str(), row.className);
    EXPECT_EQ(header->GetName().str(), "ZEMApplicationFrame");
    // Only the presence of the argument is compared, not its value.
    EXPECT_EQ(header->GetPtrArgument() != nullptr, row.argument);
    EXPECT_EQ(header->GetResourceFile(0).str(), "ZEMSpaceCommandHeader");
    // Comparing with the whole mask requires all three bits 2, 3 and 4; a plain non-zero test
    // would also accept 0x04 alone.
    EXPECT_EQ(header->GetAvailabilityMask() & 0x1Cu, 0x1Cu) << "available whatever the workbench";
    // A clone has to keep the same availability bits; it is a separate object and its reference is
    // given back at once.
    ZEMCommandHeader* clone = header->Clone();
    EXPECT_EQ(clone->GetAvailabilityMask() & 0x1Cu, 0x1Cu);
    clone->Release();
    // Started directly instead of through Run(), because the command pointer is needed to delete
    // the one that holds the dialog open.
    ZEMCommand* command = header->StartCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(std::string(command->IsA()), row.className);
    // The mapping dialog it opened closes again for the next one.
    if (ZEMSpaceCmdShowMapping::IsDialogOpen()) ZEMCommandDeletion(command);
    Loop().RunUntilIdle();
    EXPECT_EQ(ZEMSpaceCmdShowMapping::IsDialogOpen(), 0);
  }
}

TEST_F(SpaceCommandsTest, TogglesHandTheCalibrationTheirCodesAndTheIconsFollow) {
  StartMouse(0);
  // The pointer is borrowed: Calibration() gives its reference back before returning, and the
  // driver object keeps the calibration alive until the fixture's destructor.
  ZEMSpaceCalibration* calibration = Calibration();
  // Before the first activation the headers keep their resource icons.
  const std::string resource = Icon("SpaceTranslationToggle");
  EXPECT_NE(resource, "I_TranslationON");
  // Activation is what first puts the state icons on the headers; from here on they show
  // translation and rotation on, dominant and fast zoom off.
  _application->SendActivation();
  EXPECT_EQ(Icon("SpaceTranslationToggle"), "I_TranslationON");
  EXPECT_EQ(Icon("SpaceRotationToggle"), "I_RotationON");
  EXPECT_EQ(Icon("SpaceDominantToggle"), "I_DominantOFF");
  EXPECT_EQ(Icon("SpaceFastZoomToggle"), "I_FastZoomOFF");
  // The rows accumulate. Rotation goes off in row 1 and on again in row 3, while translation stays
  // off from row 2 onwards; sensitivity runs 1, 2, 1 and is then reset to 0.
  const struct {
    const char* id;
    int code;
    const char* translation;
    const char* rotation;
    const char* dominant;
    int sensitivity;
  } steps[] = {
      {"SpaceRotationToggle", 3, "I_TranslationON", "I_RotationOFF", "I_DominantOFF", 0},
      {"SpaceTranslationToggle", 2, "I_TranslationOFF", "I_RotationOFF", "I_DominantOFF", 0},
      {"SpaceRotationToggle", 3, "I_TranslationOFF", "I_RotationON", "I_DominantOFF", 0},
      {"SpaceDominantToggle", 5, "I_TranslationOFF", "I_RotationON", "I_DominantON", 0},
      {"SpaceSensitivityIncrease", 6, "I_TranslationOFF", "I_RotationON", "I_DominantON", 1},
      {"SpaceSensitivityIncrease", 6, "I_TranslationOFF", "I_RotationON", "I_DominantON", 2},
      {"SpaceSensitivityDecrease", 7, "I_TranslationOFF", "I_RotationON", "I_DominantON", 1},
      {"SpaceSensitivityReset", 8, "I_TranslationOFF", "I_RotationON", "I_DominantON", 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.id);
    Run(step.id);
    // The calibration keeps every code it was given, so just the newest one belongs to this step.
    EXPECT_EQ(calibration->GetButtonCodes().back(), step.code);
    EXPECT_EQ(Icon("SpaceTranslationToggle"), step.translation);
    EXPECT_EQ(Icon("SpaceRotationToggle"), step.rotation);
    EXPECT_EQ(Icon("SpaceDominantToggle"), step.dominant);
    EXPECT_EQ(calibration->GetSensitivity(), step.sensitivity);
  }
  // The device's own toggle reaches the icons through the value event.
  calibration->OnButton(5, nullptr);
  EXPECT_EQ(Icon("SpaceDominantToggle"), "I_DominantOFF");
  // Fast zoom has no event: its icon follows at the command's end.
  Run("SpaceFastZoomToggle");
  // The flag lives in ZEMSpaceExamine, not in the calibration.
  EXPECT_EQ(ZEMSpaceExamine::GetFastZoom(), 1);
  EXPECT_EQ(Icon("SpaceFastZoomToggle"), "I_FastZoomON");
  Run("SpaceFastZoomToggle");
  EXPECT_EQ(Icon("SpaceFastZoomToggle"), "I_FastZoomOFF");
}

TEST_F(SpaceCommandsTest, WithoutACalibrationTogglesOnlyEnd) {
  // StartMouse() is not called here, so no calibration exists. The resource icon is read before
  // activation to show afterwards that activation left it alone.
  const std::string resource = Icon("SpaceDominantToggle");
  _application->SendActivation();
  EXPECT_EQ(Run("SpaceDominantToggle"), "ZEMSpaceCmdDominantToggle");
  EXPECT_EQ(Icon("SpaceDominantToggle"), resource);
  EXPECT_EQ(Icon("SpaceFastZoomToggle"), "I_FastZoomOFF") << "fast zoom needs none";
}

TEST_F(SpaceCommandsTest, TheConfigurationStepWrapsWritesAndReloads) {
  StartMouse(0);
  {
    // The added configurations become numbers 2 and 3, and the last one added is active when the
    // settings are written. The mapping of button 7 therefore lands in "Third", and the first Next
    // below goes from 3 round to 1.
    ZEMVRButtonConfiguration configuration;
    configuration.ReadSettings(0);
    configuration.AddDefaultConfiguration(ZEMString("SpaceDaemon"), 0, ZEMUnicodeString(u"Second"));
    configuration.AddDefaultConfiguration(ZEMString("SpaceDaemon"), 0, ZEMUnicodeString(u"Third"));
    configuration.SetMapping(ZEMString("SpaceDaemon"), Event(7), ZEMString("TopView"), 0);
    ASSERT_EQ(configuration.WriteSettings(), 1);
  }
  // Created before the steps, so its configuration shows whether a step also reaches a dispatcher
  // that is already running, not just the file.
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  Loop().AdvanceClock(1000);
  const ZEMString mouse("SpaceDaemon");
  const struct {
    const char* id;
    int active;
    const char* infoLine;
  } steps[] = {
      {"SpaceConfigNext3Dx", 1, "Default"}, {"SpaceConfigNext3Dx", 2, "Second"}, {"SpaceConfigPrev3Dx", 1, "Default"},
      {"SpaceConfigPrev3Dx", 3, "Third"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.id) + " to " + step.infoLine);
    Run(step.id);
    // Without this the settings could be answered from the repository in memory, and the check
    // would not prove that the step wrote the file.
    ForgetRepositories();
    ZEMVRButtonConfiguration stored;
    stored.ReadSettings(0);
    EXPECT_EQ(stored.GetActiveConfig(mouse), step.active);
    EXPECT_EQ(dispatcher->GetConfiguration()->GetActiveConfig(mouse), step.active) << "reloaded";
    EXPECT_EQ(Calibration()->GetDriverInfoLineText().ToUTF8(), step.infoLine);
  }
  // The last step went back from 1 to 3, so the button texts must now be those of "Third", where
  // button 7 shows the title of its header.
  EXPECT_EQ(Calibration()->GetDriverButtonTexts().at(7), Header("TopView")->GetTitle()) << "the third's own maps";
  // The dispatcher is shared static state and must not outlive this test.
  ZEMVRButtonDispatcher::Destroy();
}

// --- cameras and viewpoints -------------------------------------------------------

using CameraDocument = ZEMTestCameraDocument;

// Every camera made here stands at (0, -10, 0), the position the stepping test looks for on the
// viewer. The caller owns the reference the camera is made with.
ZEMICamera* Camera3D(const char* name, ZEMCameraType type = ZEM3DCameraType) {
  auto* camera = new ZEMFrm3DCamera(ZEMUnicodeString::FromUTF8(name), ZEMMathPoint(0, -10, 0), ZEMMathDirection(0, 1, 0),
                                    ZEMMathDirection(0, 0, 1));
  camera->SetType(type);
  return camera;
}
ZEMICamera* Camera2D(const char* name) {
  return new ZEMFrm2DCamera(ZEMUnicodeString::FromUTF8(name), ZEMMathPoint2D(1, 2), 3.0);
}

// No mouse, driver or calibration is started: stepping cameras needs just a current editor and a
// selected viewer.
class CameraStepTest : public ZEMIsolatedTest {
protected:
  CameraStepTest() {
    ZEMAfrCreateGlobalHeaders();
    // A step continues from the last applied name, which is static, so a name left by another test
    // would shift the first step.
    ZEMSpaceCmdCamera::ResetLastAppliedName();
    document = ZEMHandle<CameraDocument>::Take(new CameraDocument());
    // Saved "b", "a" (cylindric), "é", "B" (conic), the 2D "plan"; the
    // temporary "c" and the 2D "sketch". Each list takes the reference its
    // camera is made with.
    document->Saved().Append(Camera3D("b"));
    document->Saved().Append(Camera3D("a", ZEMCylindricCamera));
    document->Saved().Append(Camera3D("\xC3\xA9"));
    document->Saved().Append(Camera3D("B", ZEMConicCamera));
    document->Saved().Append(Camera2D("plan"));
    document->Temporary().Append(Camera3D("c"));
    document->Temporary().Append(Camera2D("sketch"));
    editor = frame.NewEditorOf(document.get(), "Cameras");
    // The camera list depends on both the current editor and the selected viewer, so both are set
    // before any step.
    ZEMFrmEditor::SetCurrentEditor(editor);
    viewer3D = new ZEM3DViewer(frame.Main(), ZEMString("Viewer3D"));
    viewer2D = new ZEM2DViewer(frame.Main(), ZEMString("Viewer2D"));
    ZEMViewer::SetSelectedViewer(viewer3D);
  }
  // The static selections are cleared before the frame ends, so they do not point at destroyed
  // objects; the loop runs in between while the frame still exists.
  ~CameraStepTest() override {
    ZEMViewer::SetSelectedViewer(nullptr);
    ZEMFrmEditor::SetCurrentEditor(nullptr);
    ZEMEventLoop::Get().RunUntilIdle();
    frame.End();
  }
  // Answers the name applied last, which is empty when nothing was applied since the last reset.
  static std::string Step(const char* id) {
    ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 0)->StartCommand();
    ZEMEventLoop::Get().RunUntilIdle();
    return ZEMSpaceCmdCamera::GetLastAppliedName().ToUTF8();
  }

  ZEMTestMainFrame frame;
  ZEMHandle<CameraDocument> document;
  ZEMFrmEditor* editor = nullptr;
  ZEM3DViewer* viewer3D = nullptr;
  ZEM2DViewer* viewer2D = nullptr;
};

TEST_F(CameraStepTest, CamerasAreSteppedInByteOrderOfTheirNames) {
  std::vector<std::string> names;
  for (const ZEMICamera_var& camera : ZEMSpaceCmdCamera::BuildCameraList()) names.push_back(camera->GetName().ToUTF8());
  // Byte order puts capitals before small letters and accents last: B is 0x42, a 0x61, b 0x62, c
  // 0x63, and é starts with 0xC3. Conic and cylindric cameras count as 3D ones.
  EXPECT_EQ(names, (std::vector<std::string>{"B", "a", "b", "c", "\xC3\xA9"})) << "3D ones, temporary included";
  const struct {
    const char* id;
    const char* applied;
  } steps[] = {
      {"SpaceCameraNext", "B"}, {"SpaceCameraNext", "a"}, {"SpaceCameraPrev", "B"},
      {"SpaceCameraPrev", "\xC3\xA9"},  // before the first: the last
      {"SpaceCameraNext", "B"},         // after the last: the first
  };
  for (const auto& step : steps) EXPECT_EQ(Step(step.id), step.applied) << step.id;
  EXPECT_NEAR(viewer3D->GetMain3DViewpoint()->GetOrigin().GetY(), -10.0, 1e-9) << "the camera is on the viewer";

  // The last one applied went away: both start again from the first.
  document->RemoveCameraFromList(document->GetCameraList()[4]);  // "B"
  // The document's list counts from 1 and keeps the saved order b, a, é, B. With "B" gone its name
  // is no longer found, so even a step backwards takes the first camera, now "a", and not the
  // last.
  EXPECT_EQ(Step("SpaceCameraPrev"), "a");
  ZEMSpaceCmdCamera::ResetLastAppliedName();
  EXPECT_EQ(Step("SpaceCameraNext"), "a");
}

TEST_F(CameraStepTest, TheViewerDecidesWhichCamerasAreStepped) {
  const struct {
    const char* what;
    std::function<void()> set;
    std::vector<std::string> names;
  } cases[] = {
      {"a 2D viewer: the 2D cameras", [this] { ZEMViewer::SetSelectedViewer(viewer2D); }, {"plan", "sketch"}},
      {"a 3D viewer showing its 2D viewpoint", [this] {
         ZEMViewer::SetSelectedViewer(viewer3D);
         viewer3D->ShowMain2DViewpoint(1);
       }, {"plan", "sketch"}},
      {"no viewer", [] { ZEMViewer::SetSelectedViewer(nullptr); }, {}},
      {"no editor", [this] {
         // The viewer is selected again, because the case before cleared it; the missing editor is
         // then the one reason for an empty list.
         ZEMViewer::SetSelectedViewer(viewer3D);
         ZEMFrmEditor::SetCurrentEditor(nullptr);
       }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    std::vector<std::string> names;
    for (const ZEMICamera_var& camera : ZEMSpaceCmdCamera::BuildCameraList()) names.push_back(camera->GetName().ToUTF8());
    EXPECT_EQ(names, c.names);
    // Makes the step start from the front of the list, and leaves the name empty when the list is
    // empty.
    ZEMSpaceCmdCamera::ResetLastAppliedName();
    EXPECT_EQ(Step("SpaceCameraNext"), c.names.empty() ? "" : c.names.front());
  }
}

TEST_F(CameraStepTest, TheViewpointToggleSwapsWhenTheViewerHasTheEditor) {
  auto step = [] {
    ZEMCommandHeader::GetHeaderFromList(ZEMString("ViewpointToggle"), 0)->StartCommand();
    ZEMEventLoop::Get().RunUntilIdle();
  };
  auto shows2D = [this] { return dynamic_cast<ZEM2DViewpoint*>(viewer3D->GetMainViewpoint()) != nullptr; };
  EXPECT_FALSE(shows2D());
  step();
  EXPECT_TRUE(shows2D());
  step();
  EXPECT_FALSE(shows2D());
  // The swap depends on the 2D viewpoint having an editor; without one the viewer stays on its 3D
  // viewpoint.
  viewer3D->RemoveViewpointEditors();
  step();
  EXPECT_FALSE(shows2D()) << "no editor of the 2D viewpoint";
  ZEMViewer::SetSelectedViewer(nullptr);
  // No expectation follows: the step has only to return without a selected viewer.
  step();  // no viewer: nothing
}

}  // namespace
