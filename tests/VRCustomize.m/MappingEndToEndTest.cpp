// A user of orvix with the test driver of the 3D mouse: the 3D Mouse
// toolbar's "Button Customize..." shows the mapping dialog, a press of a
// button of its second page turns to that page, OK closes it, and every
// command of the device answers; in a document with three named views the
// camera step applies them in name order, then the first again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurfaceTestSupport.h"

namespace {

TEST(MappingEndToEnd, TheToolbarOpensTheDialogAndTheMouseTurnsItsPages) {
  const SurfaceOrvix orvix("mapping");
  const SurfaceOutcome run = orvix.Run(
      "Mouse.ZEMDic", "ZEMVRTstSpaceMouse\n",
      "press Close\nmenu View/Toolbars/3D Mouse\npress Button Customize...\ndialogs\ndump ButtonMappingDialog\n"
      "button 18\ndump ButtonMappingDialog\nrun ShowButtonMapping\ndialogs\nok ButtonMappingDialog\ndialogs\n"
      "run ViewpointToggle\nrun ViewpointToggle3Dx\nrun SpaceCameraNext\nrun SpaceCameraPrev\nrun SpaceConfigNext3Dx\n"
      "run SpaceConfigPrev3Dx\nrun SpaceTranslationToggle\nrun SpaceRotationToggle\nrun SpaceDominantToggle\n"
      "run SpaceSensitivityIncrease\nrun SpaceSensitivityDecrease\nrun SpaceSensitivityReset\nrun SpaceFastZoomToggle\n"
      "run ShowButtonMapping3Dx\ncancel ButtonMappingDialog\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.find("unaccessible"), std::string::npos) << run.out;
  const std::vector<std::string> toolbar = SurfaceLines(run.out, "toolbar 3D Mouse ");
  ASSERT_FALSE(toolbar.empty()) << run.out;
  EXPECT_NE(toolbar.back().find("Button Customize..."), std::string::npos) << toolbar.back();
  const std::vector<std::string> listed = SurfaceLinesHolding(run.out, "ButtonMappingDialog \"Button Mapping\"");
  EXPECT_EQ(listed.size(), 2u) << "one dialog, also after a second press: " << run.out;

  // The first page of the standard model, then the second.
  const std::vector<std::string> pages = SurfaceLinesHolding(run.out, "ZEMDlgLabel \"PageLabel\"");
  ASSERT_EQ(pages.size(), 2u) << run.out;
  EXPECT_NE(pages[0].find("Page 1 of 2"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("Page 2 of 2"), std::string::npos) << pages[1];
  const std::vector<std::string> first = SurfaceLinesHolding(run.out, "ZEMDlgLabel \"ButtonLabel0\"");
  ASSERT_EQ(first.size(), 2u) << run.out;
  EXPECT_NE(first[0].find("title=\"Menu :  \""), std::string::npos) << first[0];
  EXPECT_NE(first[1].find("title=\"Button  4 :  \""), std::string::npos) << first[1];
  EXPECT_NE(run.out.find("ZEMDlgRadioButton \"CommandPushButton0\" title=\"Button Customize...\""), std::string::npos)
      << "button 1's default command: " << run.out;
  EXPECT_EQ(SurfaceLines(run.out, "> no open dialog").size(), 1u) << "OK closed it: " << run.out;
}

TEST(MappingEndToEnd, TheCameraStepAppliesTheNamedViewsInOrder) {
  const SurfaceOrvix orvix("mapping-cameras");
  const SurfaceOutcome run = orvix.Run(
      "Views.ZEMDic", "ZEMNvwTstViews\n",
      "press Close\nrun NvwTstWindow\nrun TopView\nrun Viewpoint\npress Add\nrun FrontView\npress Add\nrun IsoView\n"
      "press Add\nrun SpaceCameraNext\ndump\nrun SpaceCameraNext\ndump\nrun SpaceCameraNext\ndump\nrun SpaceCameraNext\n"
      "dump\nrun SpaceCameraPrev\ndump\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> viewers = SurfaceLinesHolding(run.out, "ZEMNavigation3DViewer \"Viewer\"");
  ASSERT_EQ(viewers.size(), 5u) << run.out;
  // The previous one from the first is the last.
  const char* sights[] = {"sight=(0 0 -1)", "sight=(-1 0 0)", "sight=(-0.57735 -0.57735 -0.57735)", "sight=(0 0 -1)",
                          "sight=(-0.57735 -0.57735 -0.57735)"};
  for (std::size_t i = 0; i < viewers.size(); ++i) EXPECT_NE(viewers[i].find(sights[i]), std::string::npos) << i << ": " << viewers[i];
}

}  // namespace
