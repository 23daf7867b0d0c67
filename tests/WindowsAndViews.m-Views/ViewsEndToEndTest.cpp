// A user of orvix works in the navigation 3D view of a feature module
// (loaded by name): the view headers act on its viewer and show its state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurfaceTestSupport.h"

namespace {

class ViewsEndToEndTest : public ::testing::Test {
protected:
  SurfaceOutcome RunOrvix(const std::string& input) {
    return orvix.Run("Views.ZEMDic", "# the view commands' feature module\nZEMVwsTstViews\n", input);
  }
  SurfaceOrvix orvix{"views"};
};

TEST_F(ViewsEndToEndTest, TheViewHeadersActOnTheModulesViewAndShowItsState) {
  const SurfaceOutcome run = RunOrvix(
      "press Close\nrun VwsTstWindow\nrun Rotate\nrun ShadingWithEdges\nrun IsoView\ndump\n"
      "run CylindricView\nanswer yes\nrun Fly\ndump\n"
      "run CustomizeViewMode\ncheck Texture\nok\nrun VwsTstShow2D\nrun ZoomIn\ndump\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.find("unaccessible"), std::string::npos) << run.out;
  const std::vector<std::string> viewers = SurfaceLinesHolding(run.out, "ZEMNavigation3DViewer \"Viewer\"");
  ASSERT_EQ(viewers.size(), 3u) << run.out;
  // Edges shown, the iso view applied (its sight is no axis), examining.
  EXPECT_NE(viewers[0].find("projection=conic viewmode=0x3 navigation=examine"), std::string::npos) << viewers[0];
  EXPECT_EQ(viewers[0].find("sight=(0 0 -1)"), std::string::npos) << viewers[0];
  // Asked first, answered yes: perspective and flying.
  EXPECT_NE(run.err.find("Flying needs a perspective view."), std::string::npos) << run.err;
  EXPECT_NE(viewers[1].find("projection=conic viewmode=0x3 navigation=fly"), std::string::npos) << viewers[1];
  // The panel's texture stored and shown, then the 2D viewpoint zoomed in.
  EXPECT_NE(viewers[2].find("viewpoint=2D origin=(0 0) zoom=1.41421 viewmode=0xB"), std::string::npos) << viewers[2];
  const std::vector<std::string> boxes = SurfaceLinesHolding(run.out, "ZEMDlgIconBox \"iconBoxRadioViewModeOption\"");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[0].find("selected=1"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[2].find("disabled"), std::string::npos) << boxes[2];
  const std::vector<std::string> toolbars = SurfaceLinesHolding(run.out, "toolbar VwsTstToolbar (top): ");
  ASSERT_FALSE(toolbars.empty());
  EXPECT_EQ(toolbars.front().find("(disabled)"), std::string::npos) << toolbars.front();
  EXPECT_EQ(toolbars.back().substr(0, 50), "toolbar VwsTstToolbar (top): Rotate (disabled) | F") << toolbars.back();
  EXPECT_NE(toolbars.back().find("ProjectionType2] (disabled)"), std::string::npos) << toolbars.back();
  // OK stored the viewer's mode as the document type's render style and
  // custom mode.
  const std::string stored = ZEMReadTestFile(orvix.Settings("FrameGeneral.ZEMSettings"));
  EXPECT_NE(stored.find("int \"CustomerViewMode.ZEMDocument\" 11"), std::string::npos) << stored;
  EXPECT_NE(stored.find("int \"RenderingStyle.ZEMDocument\" 11"), std::string::npos) << stored;
}

TEST_F(ViewsEndToEndTest, APlainStartSaysNothingOfItsStartUpCommand) {
  const SurfaceOutcome run = RunOrvix("press Close\nrun ZoomIn\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> status = SurfaceLinesHolding(run.out, "status bar: ");
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.back(), "status bar: Welcome to Orvix") << run.out;
}

}  // namespace
