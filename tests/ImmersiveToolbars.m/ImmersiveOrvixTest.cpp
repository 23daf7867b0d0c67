// A user of orvix with the in-viewer test module: its toolbar goes into the
// viewer of a window, docked at the left edge with its group; a fly-out
// starts the group's third command, the menu gathered at a pixel runs the
// copy clicked and closes, and the toolbar leaves the viewer again.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "ZEMTestSupport.h"

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The lines of the output that contain what.
std::vector<std::string> LinesWith(const std::string& out, const std::string& what) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < out.size()) {
    std::size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    const std::string line = out.substr(at, end - at);
    if (line.find(what) != std::string::npos) lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ImmersiveOrvixTest, TheModulesToolbarDocksInTheViewerItsGroupFliesOutAndItsMenuRunsACopy) {
  ZEMScopedTempDir modules{"zem-vis-modules"};
  ZEMScopedTempDir settings{"zem-vis-settings"};
  ZEMScopedTempDir io{"zem-vis-io"};
  ZEMWriteTestFile(modules / "Vis.ZEMDic", "ZEMVisTestCommands\n");
  ZEMWriteTestFile(io / "in",
                   "press Close\nrun VisTstWindow\nrun VisTstImmersive\ndump\nrun VisTstFlyOut 69 94\n"
                   "run VisTstGather 300 200\ndump\nrun VisTstClick 344 200\ndump\nrun VisTstImmersive\ndump\n"
                   "quit\n");
  const std::string command = "env ZEM_MODULE_PATH=" + Quoted(modules.path()) + " ZEM_SETTINGS_DIR=" +
                              Quoted(settings.path()) + " ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES
                              " ZEM_DISPLAY=console ZEM_TRACE= " + Quoted(ZEM_ORVIX_PATH) + " <" + Quoted(io / "in") +
                              " 2>" + Quoted(io / "err");
  int status = -1;
  const std::string out = ZEMRunShellCommand(command, &status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ZEMReadTestFile(io / "err");

  const std::vector<std::string> viewer = LinesWith(out, "ZEMNavigation3DViewer \"Viewer\"");
  ASSERT_EQ(viewer.size(), 4u) << out;
  // Docked at the left edge: the handle above the row, two buttons, the group's first and its box mark.
  for (const char* image : {"22x8@25,65", "22x22@25,50", "22x22@25,72", "22x22@25,94", "12x12@32,82"})
    EXPECT_NE(viewer[0].find(image), std::string::npos) << image << " in " << viewer[0];
  EXPECT_EQ(Count(viewer[0], "in-viewer="), 1);
  // The menu gathered at (300, 200): a copy of each shown button, one step to the right.
  EXPECT_EQ(Count(viewer[1], "in-viewer="), 2);
  EXPECT_NE(viewer[1].find("in-viewer=[22x22@322,200 22x22@344,200 22x22@366,200]"), std::string::npos) << viewer[1];
  EXPECT_EQ(Count(viewer[2], "in-viewer="), 1) << "the copy clicked closed the menu";
  EXPECT_EQ(Count(viewer[3], "in-viewer="), 0) << "the toolbar left the viewer";

  const std::vector<std::string> bar = LinesWith(out, "status bar: ");
  std::vector<std::string> said;
  for (const std::string& line : bar)
    if (said.empty() || said.back() != line) said.push_back(line);
  const std::vector<std::string> expected = {
      "status bar: Welcome to Orvix",
      "status bar: Welcome to Orvix | VisTstToolbar in the viewer",
      "status bar: Welcome to Orvix | In-viewer command started: group C",
      "status bar: Welcome to Orvix | In-viewer command started: two",
      "status bar: Welcome to Orvix | VisTstToolbar left the viewer",
  };
  EXPECT_EQ(said, expected) << out;
}

}  // namespace
