// A user of orvix with the view headers' feature module: its toolbar shows
// the view mode, examine or fly and the two sliders with their values; the
// culling slider moved sets the session's quality and the viewer's, the
// settings move it, and a new representation of the view mode shows the
// viewer's mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurfaceTestSupport.h"

namespace {

class ViewHeadersEndToEndTest : public ::testing::Test {
protected:
  SurfaceOutcome RunOrvix(const std::string& input) {
    return orvix.Run("ViewHeaders.ZEMDic", "# the view headers' feature module\nZEMRepTstViewHeaders\n", input);
  }
  SurfaceOrvix orvix{"viewheaders"};
};

std::string Sliders(const std::string& toolbarLine) {
  const std::size_t at = toolbarLine.find("Level of detail");
  return at == std::string::npos ? toolbarLine : toolbarLine.substr(at);
}

TEST_F(ViewHeadersEndToEndTest, TheSlidersSetTheQualityAndFollowTheSettingsAndTheViewModeIsShown) {
  const SurfaceOutcome run = RunOrvix(
      "press Close\nrun TstVhWindow\nslide Pixel culling 12.7\nrun TstVhQuality\nrun TstVhWriteCull 25\n"
      "run TstVhQuality\nslide Level of detail 2.5\nslide Frame 3\nslide Pixel culling many\n"
      "run TstVhViewMode 0x2003\nmenu Start/Product Review\ndump\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> toolbars = SurfaceLinesHolding(run.out, "toolbar ViewHeadersToolbar (top): ");
  // Printed at the start and after each action.
  ASSERT_GE(toolbars.size(), 7u) << run.out;
  EXPECT_NE(toolbars[0].find("View Mode [ViewModeOption1 |"), std::string::npos) << toolbars[0];
  EXPECT_NE(toolbars[0].find("| Examine or Fly |"), std::string::npos) << toolbars[0];
  EXPECT_EQ(Sliders(toolbars[0]), "Level of detail = 1.0 | Pixel culling = 0");
  EXPECT_EQ(SurfaceLinesHolding(run.out, "> done (Pixel culling shows 13)").size(), 1u) << run.out;
  EXPECT_EQ(Sliders(toolbars[3]), "Level of detail = 1.0 | Pixel culling = 13");
  EXPECT_EQ(Sliders(toolbars[5]), "Level of detail = 1.0 | Pixel culling = 25") << "moved by the settings";

  for (const char* quality : {"status bar: Welcome to Orvix | Session quality: 1.00 12; viewer: 1.00 12 (1 calls)",
                              "status bar: Welcome to Orvix | Session quality: 1.00 25; viewer: 1.00 25 (2 calls)"})
    EXPECT_FALSE(SurfaceLinesHolding(run.out, quality).empty()) << quality << "\n" << run.out;
  EXPECT_EQ(SurfaceLinesHolding(run.out, "> done (Level of detail shows 2.5)").size(), 1u) << run.out;
  EXPECT_EQ(SurfaceLinesHolding(run.out, "> no slider Frame in the toolbars or the open dialogs").size(), 1u) << run.out;
  EXPECT_EQ(SurfaceLinesHolding(run.out, "> \"many\" is not a number").size(), 1u) << run.out;

  // The Product Review workbench makes the toolbar's representations again:
  // the view mode 0x2003 of the current viewer is item 3.
  const std::vector<std::string> boxes = SurfaceLinesHolding(run.out, "ZEMDlgIconBox \"iconBoxRadioViewModeOption\"");
  ASSERT_EQ(boxes.size(), 1u) << run.out;
  EXPECT_NE(boxes[0].find("selected=2"), std::string::npos) << boxes[0];
}

}  // namespace
