// A user of orvix opens the named views panel on a feature module's
// document, adds, renames and applies views, edits one in the properties
// panel, and finds the added views again after a save and a reopening.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SurfaceTestSupport.h"

namespace {

class NamedViewsEndToEndTest : public ::testing::Test {
protected:
  SurfaceOutcome RunOrvix(const std::string& input) {
    ZEMWriteTestFile(modules / "Views.ZEMDic", "# the named views' feature module\nZEMNvwTstViews\n");
    return SurfaceRun(ZEM_ORVIX_PATH, {},
                      {"ZEM_MODULE_PATH=" + modules.path(), "ZEM_SETTINGS_DIR=" + settings.path(),
                       "ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES, "ZEM_DISPLAY=console", "ZEM_TRACE=",
                       "NvwTstFile=" + (settings / "house.model")},
                      input);
  }
  ZEMScopedTempDir modules{"zem-namedviews-modules"};
  ZEMScopedTempDir settings{"zem-namedviews-settings"};
};

// The lines of text that contain part, in order.
std::vector<std::string> Lines(const std::string& text, const std::string& part) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find(part) != std::string::npos) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

TEST_F(NamedViewsEndToEndTest, TheUserKeepsViewsOfTheDocumentAndEditsOne) {
  const SurfaceOutcome run = RunOrvix(
      "press Close\nrun NvwTstWindow\nrun Viewpoint\ndialogs\n"
      "press Add\npress Add\npress Add\ntype viewEdit Porch\ndump ViewManagerPanel\n"
      "pick viewList * top activate\ndump\n"
      "pick viewList Porch\npress Properties\ntype oXEdit 3\ntype oYEdit 0\ntype oZEdit 4\ntype tZEdit 0\n"
      "type oXEdit nonsense\napply CameraPropertiesPanel\ndump\n"
      "popup viewEdit Edit Prefix\ntype viewEdit Shot\npress Add\ndump ViewManagerPanel\n"
      "run NvwTstSave\nclose\nrun NvwTstOpen\nrun Viewpoint\ndump ViewManagerPanel\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.find("unaccessible"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("ViewManagerPanel \"Named Views\""), std::string::npos) << run.out;
  const std::vector<std::string> lists = Lines(run.out, "ZEMDlgSelectorList \"viewList\"");
  ASSERT_EQ(lists.size(), 5u) << run.out;
  // Three views added, the third renamed and selected.
  EXPECT_NE(lists[0].find("[Camera   1] [Camera   2] [*Porch]"), std::string::npos) << lists[0];
  EXPECT_NE(lists[0].find("[* iso] [* front]"), std::string::npos) << lists[0];
  const std::vector<std::string> buttons = Lines(run.out, "ZEMDlgPushButton \"modifyBtn\"");
  ASSERT_FALSE(buttons.empty());
  EXPECT_EQ(buttons.front().find("disabled"), std::string::npos) << buttons.front();
  // The dialog line: Apply only with a view selected.
  const std::vector<std::string> panels = Lines(run.out, "dialog Named Views:");
  ASSERT_GE(panels.size(), 2u) << run.out;
  EXPECT_NE(panels[0].find("| Apply (disabled) |"), std::string::npos) << panels[0];
  const auto added = std::find_if(panels.begin(), panels.end(),
                                  [](const std::string& line) { return line.find("Modify | Add") != std::string::npos; });
  ASSERT_NE(added, panels.end()) << run.out;
  EXPECT_NE(added->find("| Apply |"), std::string::npos) << *added;
  // The top view applied by a double click: the viewer looks down.
  const std::vector<std::string> viewers = Lines(run.out, "ZEMNavigation3DViewer \"Viewer\"");
  ASSERT_EQ(viewers.size(), 2u) << run.out;
  EXPECT_NE(viewers[0].find("sight=(0 0 -1)"), std::string::npos) << viewers[0];
  // The view edited and applied: the eye at (3 0 4), the nonsense refused.
  EXPECT_NE(run.out.find("that widget does not take this action"), std::string::npos) << run.out;
  EXPECT_NE(viewers[1].find("origin=(3 0 4)"), std::string::npos) << viewers[1];
  // The prefix changed, then a fourth view.
  EXPECT_NE(lists[3].find("[Porch] [*Shot   1]"), std::string::npos) << lists[3];
  // Saved and reopened: the added views are listed again.
  EXPECT_NE(lists[4].find("[Camera   1] [Camera   2] [Porch] [Shot   1]"), std::string::npos) << lists[4];
}

// With journalling on, the same work reaches the document and the viewer,
// and every operation is an automation call of the journal.
TEST_F(NamedViewsEndToEndTest, JournalledWorkIsDoneAndJournalled) {
  const SurfaceOutcome run = RunOrvix(
      "press Close\nrun NvwTstWindow\nrun Viewpoint\nrun NvwTstJournal\n"
      "press Add\ntype viewEdit Porch\npick viewList * top activate\ndump ViewManagerPanel\ndump\n"
      "pick viewList Porch activate\npress Delete\ndump ViewManagerPanel\nrun NvwTstJournal\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lists = Lines(run.out, "ZEMDlgSelectorList \"viewList\"");
  ASSERT_GE(lists.size(), 2u) << run.out;
  EXPECT_NE(lists.front().find("[Porch]"), std::string::npos) << lists.front();
  EXPECT_EQ(lists.back().find("Porch"), std::string::npos) << lists.back();
  const std::vector<std::string> viewers = Lines(run.out, "ZEMNavigation3DViewer \"Viewer\"");
  ASSERT_FALSE(viewers.empty()) << run.out;
  EXPECT_NE(viewers[0].find("sight=(0 0 -1)"), std::string::npos) << viewers[0];
  // Added, renamed, the top view and Porch applied, Porch deleted.
  EXPECT_NE(run.out.find("Journalling off: 5 calls, last Cameras.Remove=Porch"), std::string::npos) << run.out;
}

}  // namespace
