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

namespace {

// The start document's window shows a navigation viewer: its view entries
// fill the View menu and toolbar while it is current, act on its viewer and
// open their panels, and go with the window.
TEST_F(ViewsEndToEndTest, TheStartDocumentsViewEntriesActOnItsViewer) {
  const SurfaceOutcome run = RunOrvix(
      "press Close\nmenu View\nmenu View/Modify\ndump\nmenu View/Modify/Zoom In\ndump\n"
      "menu View/Magnifier...\ndialogs\nmenu View/Magnifier...\ndialogs\n"
      "menu View/Named Views...\ndialogs\nclose\nmenu View\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.find("unaccessible"), std::string::npos) << run.out;
  const std::vector<std::string> menus = SurfaceLinesHolding(run.out, "> View: ");
  ASSERT_EQ(menus.size(), 2u) << run.out;
  EXPECT_EQ(menus[0],
            "> View: Toolbars > | Commands List... | - | Fit All In | Zoom Area | Zoom | Pan | Rotate | Modify > | - | "
            "Named Views... | - | Render Style > | Navigation Mode > | Lighting... | Depth Effect... | Ground | "
            "Magnifier... | Hide Show > | Full Screen");
  EXPECT_EQ(menus[1], "> View: Toolbars > | Commands List...") << "gone with the window";
  const std::vector<std::string> modify = SurfaceLinesHolding(run.out, "> Modify: ");
  ASSERT_EQ(modify.size(), 1u);
  // The start view is parallel and examined, with no viewpoint before it:
  // nothing to fly, walk, speed up or step back to.
  EXPECT_EQ(modify[0], "> Modify: Fly (disabled) | Walk (disabled) | Accelerate (disabled) | Decelerate (disabled) | "
                       "Previous View (disabled) | Next View (disabled) | Look At | Turn Head | Zoom In | Zoom Out | "
                       "Normal View");
  const std::vector<std::string> toolbars = SurfaceLinesHolding(run.out, "toolbar View (bottom): ");
  ASSERT_FALSE(toolbars.empty());
  EXPECT_EQ(toolbars.front().rfind("toolbar View (bottom): Fly | Fit All In | Pan | Rotate | Zoom In | Zoom Out", 0),
            0u)
      << toolbars.front();
  // After the close nothing is left to fly or fit: the toolbar is as at a
  // start without a document (the next navigation viewer brings Fly back).
  EXPECT_EQ(toolbars.back(), "toolbar View (bottom): Fit All In (disabled)");
  // Zoom In brought the viewpoint closer.
  const std::vector<std::string> viewers = SurfaceLinesHolding(run.out, "ZEMNavigation3DViewer \"ProductViewer\"");
  ASSERT_EQ(viewers.size(), 2u) << run.out;
  auto focus = [](const std::string& line) {
    const std::size_t at = line.find("focus=");
    return at == std::string::npos ? -1.0 : std::stod(line.substr(at + 6));
  };
  EXPECT_GT(focus(viewers[0]), 0.0) << viewers[0];
  EXPECT_LT(focus(viewers[1]), focus(viewers[0])) << viewers[1];
  // The magnifier opened, then closed; the named views panel opened.
  const std::vector<std::string> magnifiers = SurfaceLinesHolding(run.out, "Magnifier \"Magnifier\"");
  EXPECT_EQ(magnifiers.size(), 1u) << run.out;
  EXPECT_NE(run.out.find("> no open dialog"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(">   ViewManagerPanel"), std::string::npos) << run.out;
}

// A window's View menu shows its own viewer's state whatever windows came
// and went before it: the same entries, in the same order and availability,
// as the start window alone shows (its parallel view cannot walk or fly).
TEST_F(ViewsEndToEndTest, AWindowsViewMenuDoesNotDependOnTheWindowsBeforeIt) {
  const char* const menus[] = {"> View: ", "> Modify: ", "> Render Style: ", "> Navigation Mode: ", "> Hide Show: "};
  auto viewMenus = [&](const std::string& before) {
    const SurfaceOutcome run = RunOrvix("press Close\n" + before +
                                        "menu View\nmenu View/Modify\nmenu View/Render Style\n"
                                        "menu View/Navigation Mode\nmenu View/Hide Show\nquit\n");
    EXPECT_EQ(run.code, 0) << run.err;
    std::vector<std::string> shown;
    for (const char* menu : menus) {
      const std::vector<std::string> lines = SurfaceLinesHolding(run.out, menu);
      shown.push_back(lines.empty() ? std::string("none: ") + menu : lines.back());
    }
    return shown;
  };
  const std::vector<std::string> alone = viewMenus("");
  EXPECT_EQ(alone[3], "> Navigation Mode: Examine (disabled) | Walk (disabled) | Fly (disabled)");
  const struct {
    const char* what;
    const char* before;
  } cases[] = {
      {"a second document's window, closed", "menu File/New\nclose\n"},
      {"the first window closed under a second", "menu File/New\nwindow Product1\nclose\n"},
      {"a second document's window, left current", "menu File/New\n"},
      {"a second window on the document, closed", "menu Window/New Window\nclose\n"},
      {"back to the first window and again to the second", "menu File/New\nwindow Product1\nwindow Product2\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(viewMenus(c.before), alone) << c.what;
}

// The view commands a viewer made available go with the last window, and
// come back with the next one.
TEST_F(ViewsEndToEndTest, TheLastWindowClosedTakesTheViewCommandsWithIt) {
  const SurfaceOutcome run =
      RunOrvix("press Close\nclose\nrun Reframe\nrun Fly\nrun Rotate\nmenu File > New\nrun Reframe\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  for (const char* refused : {"> Fit All In is not available now", "> Fly is not available now",
                              "> Rotate is not available now"})
    EXPECT_NE(run.out.find(refused), std::string::npos) << refused << "\n" << run.out;
  const std::vector<std::string> toolbars = SurfaceLinesHolding(run.out, "toolbar View (bottom): ");
  ASSERT_FALSE(toolbars.empty());
  EXPECT_EQ(toolbars.back().rfind("toolbar View (bottom): Fly | Fit All In | Pan | Rotate", 0), 0u) << toolbars.back();
  EXPECT_EQ(run.out.find(" is not available now", run.out.find("windows: *Product2")), std::string::npos) << run.out;
}

}  // namespace
