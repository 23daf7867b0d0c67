// The toolbar sliders of the dynamic level of detail and pixel culling: what
// they show, what a move reaches, and how the settings move them.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "RepsTestSupport.h"
#include "ZEM2DViewer.h"
#include "ZEM3DViewer.h"
#include "ZEMCallbackManager.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDynamicQualitySettings.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmToolBar.h"
#include "ZEMFrmWindow.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMSettingNotif.h"
#include "ZEMSettingRepository.h"
#include "ZEMVisuPerfoLODToolHeader.h"
#include "ZEMVisuPerfoLODToolRep.h"
#include "ZEMVisuPerfoPCullingToolHeader.h"
#include "ZEMVisuPerfoPCullingToolRep.h"
#include "ZEMVizViewer.h"

namespace {

// A layout of four windows: a navigation viewer, a plain 3D viewer, a 2D
// viewer and no viewer.
struct Scene {
  ZEMFrmLayout layout;
  ZEMFrmWindow navigation{ZEMString("nav")};
  ZEMFrmWindow plain{ZEMString("plain")};
  ZEMFrmWindow flat{ZEMString("flat")};
  // Left without a viewer, so a move that walks the layout also meets a window that has nothing to
  // set.
  ZEMFrmWindow none{ZEMString("none")};
  ZEMNavigation3DViewer navigationViewer;
  ZEM3DViewer plainViewer;
  ZEM2DViewer flatViewer;
  Scene() {
    navigation.SetViewer(&navigationViewer);
    plain.SetViewer(&plainViewer);
    flat.SetViewer(&flatViewer);
    // The navigation window is current, yet the move test also expects the viewer of the plain
    // window to change: the layout counts, not the current window.
    layout.SetCurrentWindow(&navigation);
  }
};

// Declares both slider headers and one tree that holds a starter for each; the tests show and hide
// the sliders through those starters. The session's quality is static state of ZEMVizViewer, so it
// is reset on both sides of a test.
class PerfoSlidersTest : public RepsTest {
protected:
  PerfoSlidersTest() {
    ZEMVizViewer::ResetSessionDynamicQuality();
    // The two headers are not kept here; code that needs one finds it by its identifier, as the
    // last test does with GetHeaderFromList().
    new ZEMVisuPerfoLODToolHeader(ZEMString("FastEditLOD"), 1);
    new ZEMVisuPerfoPCullingToolHeader(ZEMString("FastEditPCulling"), 1);
    toolbar = new ZEMFrmToolBar(Window(), ZEMString("Performance"));
    tree = Tree("PerfoBar", {"FastEditLOD", "FastEditPCulling"});
  }
  ~PerfoSlidersTest() override { ZEMVizViewer::ResetSessionDynamicQuality(); }

  // The slider representation of identifier, made as a toolbar shows it.
  ZEMVisuPerfoToolRep* Show(const char* identifier) {
    // The starter owns the way to the representation: it is created first and then read back with
    // GetRep(). A representation of another class gives null, which the callers check before use.
    StarterOf(tree, identifier)->CreateToolbarRep(toolbar);
    return dynamic_cast<ZEMVisuPerfoToolRep*>(StarterOf(tree, identifier)->GetRep());
  }
  // Turns() runs before returning, so callers count subscriptions and toolbar children after it.
  // It also frees the starter for the next Show() of the same identifier.
  void Hide(const char* identifier) {
    StarterOf(tree, identifier)->DestroyToolbarRep();
    Turns();
  }
  // Looked up at each call instead of being kept in a member, because one test calls
  // ResetForTests() halfway through.
  static ZEMSettingRepository* Settings() {
    return ZEMSettingRepository::GetRepository(ZEMVisualizationRepositoryName);
  }
  // Counts the callbacks on the event that the sliders watch. Each shown slider adds one, so both
  // together give 2 and a hidden one takes its own away.
  static int Subscriptions() {
    return Settings()->GetCallbackManager()->GetCallbackCount(ZEMSettingRepository::Repository_Modified());
  }
  static void Session(float& lod, int& cull) { ZEMVizViewer::GetSessionDynamicQuality(lod, cull); }

  ZEMFrmToolBar* toolbar = nullptr;
  ZEMCmdContainer* tree = nullptr;
};

// One row of a table: the session's two values, the settings written before the slider exists,
// then the value and sensitivity it must show. A sessionCull of -1 stands for a session without
// culling, and then the settings count even for the level of detail.
struct Shown {
  const char* name;
  float sessionLOD;
  int sessionCull;
  // Takes the repository as an argument, so that a row can write nothing, a value of another type
  // or a lock. The generic lambdas of the tables are instantiated for ZEMSettingRepository*.
  std::function<void(ZEMSettingRepository*)> store;
  float shown;
  unsigned long sensitivity;
};

}  // namespace

// Each row writes the settings, sets the session, shows a new slider and reads it. With a setting
// of 1.0 and a session at 2.5, the slider shows 1.0 if the session's culling is -1 and 2.5 if it
// is 3.
TEST_F(PerfoSlidersTest, ANewSliderShowsTheSessionsValueElseTheSettingsOneWithinItsRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Values are brought into 0 to 40: 1e300 gives 40 and -7 gives 0. The text "2.5" is not parsed
  // and NaN cannot be clamped, so both give the default 1. A lock of "R" or "r" disables the
  // slider without changing its value; "W" and the lock of the other setting do not.
  const Shown lod[] = {
      {"settings while the session has no culling", 2.5f, -1, [](auto* r) { r->WriteSetting("DynamicLOD", 1.0); }, 1.0f,
       ZEMDlgEnable},
      {"the session's", 2.5f, 3, [](auto* r) { r->WriteSetting("DynamicLOD", 1.0); }, 2.5f, ZEMDlgEnable},
      {"missing: the default 1", 2.5f, -1, [](auto*) {}, 1.0f, ZEMDlgEnable},
      {"a text: the default 1", 2.5f, -1, [](auto* r) { r->WriteSetting("DynamicLOD", "2.5"); }, 1.0f, ZEMDlgEnable},
      {"not a number: the default 1", 2.5f, -1, [nan](auto* r) { r->WriteSetting("DynamicLOD", nan); }, 1.0f,
       ZEMDlgEnable},
      {"above the range: its maximum", 2.5f, -1, [](auto* r) { r->WriteSetting("DynamicLOD", 1e300); }, 40.0f,
       ZEMDlgEnable},
      {"below the range: its minimum", 2.5f, -1, [](auto* r) { r->WriteSetting("DynamicLOD", -7); }, 0.0f,
       ZEMDlgEnable},
      {"locked R", 2.5f, 3, [](auto* r) { r->WriteSetting("DynamicLOD.Lock", "R"); }, 2.5f, ZEMDlgDisable},
      {"locked r", 2.5f, 3, [](auto* r) { r->WriteSetting("DynamicLOD.Lock", "r"); }, 2.5f, ZEMDlgDisable},
      {"another lock text", 2.5f, 3, [](auto* r) { r->WriteSetting("DynamicLOD.Lock", "W"); }, 2.5f, ZEMDlgEnable},
      {"the other slider's lock", 2.5f, 3, [](auto* r) { r->WriteSetting("DynamicCull.Lock", "R"); }, 2.5f,
       ZEMDlgEnable},
  };
  // Culling is a whole number, so 12.7 shows as 12. 1e12 does not fit an int, and C++ leaves that
  // conversion undefined, so the range has to be applied to the double first; the row expects 40.
  // The default here is 0, not 1.
  const Shown cull[] = {
      {"settings while the session has no culling", 2.5f, -1, [](auto* r) { r->WriteSetting("DynamicCull", 7); }, 7.0f,
       ZEMDlgEnable},
      {"the session's", 1.0f, 3, [](auto* r) { r->WriteSetting("DynamicCull", 7); }, 3.0f, ZEMDlgEnable},
      {"a double, truncated", 1.0f, -1, [](auto* r) { r->WriteSetting("DynamicCull", 12.7); }, 12.0f, ZEMDlgEnable},
      {"missing: the default 0", 1.0f, -1, [](auto*) {}, 0.0f, ZEMDlgEnable},
      {"beyond every int: its maximum", 1.0f, -1, [](auto* r) { r->WriteSetting("DynamicCull", 1e12); }, 40.0f,
       ZEMDlgEnable},
      {"below the range: its minimum", 1.0f, -1, [](auto* r) { r->WriteSetting("DynamicCull", -3); }, 0.0f,
       ZEMDlgEnable},
      {"not a number: the default 0", 1.0f, -1, [nan](auto* r) { r->WriteSetting("DynamicCull", nan); }, 0.0f,
       ZEMDlgEnable},
      {"locked R", 1.0f, 3, [](auto* r) { r->WriteSetting("DynamicCull.Lock", "R"); }, 3.0f, ZEMDlgDisable},
  };
  // The tables have 11 and 8 rows and so are different array types; a pointer with a count lets
  // one loop run through both.
  struct Kind {
    const char* identifier;
    const Shown* cases;
    std::size_t count;
  };
  for (const Kind& kind : {Kind{"FastEditLOD", lod, std::size(lod)}, Kind{"FastEditPCulling", cull, std::size(cull)}}) {
    for (std::size_t i = 0; i < kind.count; ++i) {
      const Shown& c = kind.cases[i];
      SCOPED_TRACE(std::string(kind.identifier) + ": " + c.name);
      // Clears what the row before wrote; a lock left behind would disable the next slider.
      Settings()->RemoveAll();
      c.store(Settings());
      // Set after the settings and before Show(), since the slider picks its value while it is
      // created.
      ZEMVizViewer::SetSessionDynamicQuality(c.sessionLOD, c.sessionCull);
      // Taken after the session was set, so a later difference can come just from showing the
      // slider.
      const int sets = ZEMVizViewer::GetSessionDynamicQualityCount();
      ZEMVisuPerfoToolRep* rep = Show(kind.identifier);
      ASSERT_NE(rep, nullptr);
      ZEMDlgSpinner* slider = rep->GetSlider();
      ASSERT_NE(slider, nullptr);
      // The comparison is exact: the expected values, such as 2.5 and 40, have exact float
      // representations.
      EXPECT_EQ(slider->GetCurrentValue(), c.shown);
      EXPECT_EQ(slider->GetSensitivity(), c.sensitivity);
      // What is shown does not reach the session until the user moves it.
      EXPECT_EQ(ZEMVizViewer::GetSessionDynamicQualityCount(), sets);
      // Hidden before the next row starts; a slider still subscribed would follow that row's
      // writes and carry them into the session.
      Hide(kind.identifier);
    }
  }
}

// Compares the two sliders part by part. They share frame name, slider name and range, and differ
// in label, icon, format, steps and short help.
TEST_F(PerfoSlidersTest, TheSlidersAreLabelledSpinnersOfTheirFormatAndRange) {
  // Written before the sliders are made. It has a key for the level of detail and none for
  // culling, so the culling slider is expected to have an empty short help.
  WriteMsgCatalog("ZEMLODFrame", "LODFrame.IconAndOptionsFrame.OptionsFrame.DynamicSlider.ShortHelp = \"LOD\";\n");
  ZEMVisuPerfoToolRep* lod = Show("FastEditLOD");
  ZEMVisuPerfoToolRep* cull = Show("FastEditPCulling");
  ASSERT_TRUE(lod && cull);
  EXPECT_STREQ(lod->IsA(), "ZEMVisuPerfoLODToolRep");
  EXPECT_STREQ(cull->IsA(), "ZEMVisuPerfoPCullingToolRep");
  struct Case {
    ZEMVisuPerfoToolRep* rep;
    const char* label;
    const char* icon;
    const char* format;
    int steps;
    const char* shortHelp;
  };
  // The steps match the formats over the range of 40: 400 steps are 0.1 each, shown by "%2.1f",
  // and 40 steps are 1 each, shown by "%2.0f".
  for (const Case& c : {Case{lod, "DynamicLODLabel", "I_DynamicLOD", "%2.1f", 400, "LOD"},
                        Case{cull, "DynamicPCullingLabel", "I_DynamicPixelCulling", "%2.0f", 40, ""}}) {
    SCOPED_TRACE(c.label);
    ZEMDlgFrame* frame = c.rep->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetName(), ZEMString("FastEditPerfoFrame"));
    EXPECT_EQ(frame->GetParent(), toolbar);
    EXPECT_EQ(frame->GetStyle(), 0xc0000u);
    // Parent and father differ: the toolbar is the widget that contains the frame, while the
    // representation is the command that receives its notifications.
    EXPECT_EQ(frame->GetFather(), c.rep);
    EXPECT_EQ(c.rep->GetLabel()->GetName(), ZEMString(c.label));
    EXPECT_EQ(c.rep->GetLabel()->GetIconName(0), ZEMString(c.icon));
    ZEMDlgSpinner* slider = c.rep->GetSlider();
    EXPECT_EQ(slider->GetName(), ZEMString("StaticSlider"));
    EXPECT_EQ(slider->GetFather(), c.rep);
    EXPECT_EQ(slider->GetFormat(), ZEMString(c.format));
    EXPECT_EQ(slider->GetMinimum(), 0.0f);
    EXPECT_EQ(slider->GetMaximum(), 40.0f);
    EXPECT_EQ(slider->GetSteps(), c.steps);
    EXPECT_EQ(slider->GetRangeMode(), 1);
    EXPECT_EQ(slider->GetShortHelp(), ZEMUStr(c.shortHelp));
  }
}

// Follows one move from the spinner to the session and to the viewers. A move of one slider sends
// both numbers, its own new value and the session's other one, so neither slider may overwrite
// what the other has set.
TEST_F(PerfoSlidersTest, AMoveSetsTheSessionAndEvery3DViewerOfTheLayout) {
  // Held by pointer, so that the layout can be destroyed in mid-test for the part without one.
  auto scene = std::make_unique<Scene>();
  ZEMVizViewer::SetSessionDynamicQuality(2.5f, 3);
  ZEMVisuPerfoToolRep* cull = Show("FastEditPCulling");
  ZEMVisuPerfoToolRep* lod = Show("FastEditLOD");
  ASSERT_TRUE(cull && lod);
  // 12.7 stays 12.7 in the spinner but reaches the session as 12, and the level of detail keeps
  // its 2.5.
  EXPECT_EQ(ZEMDialogDriver::SetSpinnerValue(cull->GetSlider(), 12.7f), S_OK);
  EXPECT_EQ(cull->GetSlider()->GetCurrentValue(), 12.7f) << "kept as set";
  float sessionLOD = 0;
  int sessionCull = 0;
  Session(sessionLOD, sessionCull);
  EXPECT_EQ(sessionLOD, 2.5f);
  EXPECT_EQ(sessionCull, 12) << "truncated";
  // The second move must leave the 12 of the first in place while it sets 4.25.
  EXPECT_EQ(ZEMDialogDriver::SetSpinnerValue(lod->GetSlider(), 4.25f), S_OK);
  Session(sessionLOD, sessionCull);
  EXPECT_EQ(sessionLOD, 4.25f);
  EXPECT_EQ(sessionCull, 12);
  for (ZEMViewer* viewer : {static_cast<ZEMViewer*>(&scene->navigationViewer), static_cast<ZEMViewer*>(&scene->plainViewer)}) {
    float lodShown = 0;
    int cullShown = 0;
    viewer->GetDynamicQuality(lodShown, cullShown);
    EXPECT_EQ(lodShown, 4.25f);
    EXPECT_EQ(cullShown, 12);
    // One culling move and one level of detail move make 2. Setting the two values by separate
    // calls would count more.
    EXPECT_EQ(viewer->GetDynamicQualityCount(), 2) << "one call a move";
  }
  EXPECT_EQ(scene->flatViewer.GetDynamicQualityCount(), 0) << "no 2D viewer";

  // Without a layout, only the session.
  Hide("FastEditLOD");
  // Destroyed while the culling slider is still shown; the next slider is made and moved with no
  // layout to walk.
  scene.reset();
  ZEMVisuPerfoToolRep* alone = Show("FastEditLOD");
  ASSERT_NE(alone, nullptr);
  EXPECT_EQ(ZEMDialogDriver::SetSpinnerValue(alone->GetSlider(), 0.5f), S_OK);
  Session(sessionLOD, sessionCull);
  EXPECT_EQ(sessionLOD, 0.5f);
  EXPECT_EQ(sessionCull, 12);
}

// A modification is announced as a text in which a tab follows each setting name. The slider must
// find its own name as a whole entry, read the setting again and show it; other texts leave it
// alone.
TEST_F(PerfoSlidersTest, OnlyAModificationNamingTheWatchedSettingWithItsTabMovesTheSlider) {
  ZEMVisuPerfoToolRep* cull = Show("FastEditPCulling");
  ZEMVisuPerfoToolRep* lod = Show("FastEditLOD");
  ASSERT_TRUE(cull && lod);
  // Written through the settings: both the slider and the session follow.
  Settings()->WriteSetting("DynamicCull", 20);
  // Read without Turns(): the slider follows within the call that writes the setting.
  EXPECT_EQ(cull->GetSlider()->GetCurrentValue(), 20.0f);
  // The other slider keeps the default 1, as the announcement did not name its setting.
  EXPECT_EQ(lod->GetSlider()->GetCurrentValue(), 1.0f);
  float sessionLOD = 0;
  int sessionCull = 0;
  Session(sessionLOD, sessionCull);
  EXPECT_EQ(sessionCull, 20);
  Settings()->WriteSetting("DynamicLOD", 1e300);
  EXPECT_EQ(lod->GetSlider()->GetCurrentValue(), 40.0f) << "within its range";

  struct Case {
    const char* name;
    std::string text;
    float shown;
  };
  // The setting stays at 20 and the slider is put at 5 before each text, so 20 means it read the
  // setting again and 5 that it ignored the text. "DynamicCulling" begins with the watched name
  // but has no tab right after it. In the bytes row the length 16 keeps the leading zero, and the
  // literal is split because "\x80D" would be read as one longer hex escape; the last entry starts
  // with 0x80 and so is another name.
  const Case cases[] = {
      {"the name and its tab", "DynamicCull\t", 20.0f},
      {"among others", "Other\tDynamicCull\tMore\t", 20.0f},
      {"without its tab", "DynamicCull", 5.0f},
      {"another name", "DynamicLOD\t", 5.0f},
      {"a longer name", "DynamicCulling\t", 5.0f},
      {"empty", "", 5.0f},
      {"a tab alone", "\t", 5.0f},
      {"bytes", std::string("\0\xff\t\x80" "DynamicCull\t", 16), 5.0f},
      {"long", std::string(200000, 'x') + "\tDynamicCull\t", 20.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Moves the slider away from the stored 20 without writing the setting; otherwise an ignored
    // text and a followed one would look the same.
    cull->GetSlider()->SetCurrentValue(5.0f, 0);
    Settings()->NotifyModified(c.text);
    EXPECT_EQ(cull->GetSlider()->GetCurrentValue(), c.shown);
  }
  // Another notification on the same event moves nothing.
  cull->GetSlider()->SetCurrentValue(5.0f, 0);
  // Same event, but a plain ZEMNotification with no modification text: the callback has to check
  // the type before it reads one. The handle is a temporary that lives until the dispatch has
  // returned.
  Settings()->GetCallbackManager()->DispatchCallbacks(ZEMSettingRepository::Repository_Modified(),
                                                      ZEMHandle<ZEMNotification>::Take(new ZEMNotification()).get());
  EXPECT_EQ(cull->GetSlider()->GetCurrentValue(), 5.0f);
}

// Showing a slider adds one subscription and one child of the toolbar, and hiding it must take
// both away. A subscription left behind would call a destroyed representation at the next write.
TEST_F(PerfoSlidersTest, AGoneSliderLeavesNoSubscriptionAndNoWidget) {
  EXPECT_EQ(Subscriptions(), 0);
  ZEMVisuPerfoToolRep* lod = Show("FastEditLOD");
  ZEMVisuPerfoToolRep* cull = Show("FastEditPCulling");
  ASSERT_TRUE(lod && cull);
  EXPECT_NE(lod->GetSubscription(), 0);
  EXPECT_EQ(Subscriptions(), 2);
  EXPECT_EQ(toolbar->GetChildCount(), 2);
  Hide("FastEditLOD");
  EXPECT_EQ(Subscriptions(), 1);
  EXPECT_EQ(toolbar->GetChildCount(), 1);
  Hide("FastEditPCulling");
  EXPECT_EQ(Subscriptions(), 0);
  EXPECT_EQ(toolbar->GetChildCount(), 0);
  // Written with no slider left: the notification must find no callback of the two that are gone.
  Settings()->WriteSetting("DynamicCull", 3);

  // The settings forgotten first (a new session of tests): the slider goes
  // all the same.
  ZEMVisuPerfoToolRep* again = Show("FastEditPCulling");
  ASSERT_NE(again, nullptr);
  // Drops the repository while the slider is still subscribed to it, so Hide() has to end a
  // subscription whose repository is gone.
  ZEMSettingRepository::ResetForTests();
  Hide("FastEditPCulling");

  // No starter, no slider; a menu shows the usual item.
  auto* header = dynamic_cast<ZEMVisuPerfoLODToolHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("FastEditLOD"), 0));
  ASSERT_NE(header, nullptr);
  // Called on the header directly with a null starter: it returns null and adds nothing to the
  // toolbar, as the child count below confirms.
  EXPECT_EQ(header->CreateToolbarRep(nullptr, toolbar), nullptr);
  // Destroying for a null starter has to be accepted too, as there is no representation to take
  // away.
  header->DestroyToolbarRep(nullptr);
  EXPECT_EQ(toolbar->GetChildCount(), 0);
}
