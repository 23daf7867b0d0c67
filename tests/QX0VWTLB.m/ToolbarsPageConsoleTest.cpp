// A new user of orvix's console on the customise dialog's toolbars page:
// commands added to and removed from a workbench toolbar, a toolbar of his
// own made and renamed, the declared contents brought back, all contents
// restored; a global toolbar changed the same way is there after a restart,
// and so are a workbench's.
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

class ToolbarsPageConsoleTest : public ::testing::Test {
protected:
  std::string Orvix(const std::string& input, int* code) {
    ZEMWriteTestFile(io / "in", input);
    int status = -1;
    const std::string out = ZEMRunShellCommand(
        "env ZEM_SETTINGS_DIR=" + Quoted(settings.path()) + " ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES
        " ZEM_DISPLAY=console ZEM_TRACE= " + Quoted(ZEM_ORVIX_PATH) + " <" + Quoted(io / "in") + " 2>" +
            Quoted(io / "err"),
        &status);
    *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
  }
  // Each expected text found after the one before it.
  static void ExpectInOrder(const std::string& out, const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& text : texts) {
      const std::size_t found = out.find(text, at);
      ASSERT_NE(found, std::string::npos) << "missing after the earlier steps: " << text << "\n" << out.substr(at);
      at = found + text.size();
    }
  }
  ZEMScopedTempDir settings{"zem-toolbars-settings"};
  ZEMScopedTempDir io{"zem-toolbars-io"};
};

TEST_F(ToolbarsPageConsoleTest, AUserEditsToolbarsAndTheChangesKeptComeBack) {
  int code = -1;
  const std::string first = Orvix(
      "press Close\nmenu Tools/Customize...\ntab Toolbars\n"
      "pick barList ProductStructureToolbar\npress Add commands...\npick ListOfCommands ProductMeasure\n"
      "pick ListOfCommands Zoom In add\nok List_of_commands\n"
      "press Remove commands...\npick ToolbarListOfCommands ProductMeasure\nok Toolbar_list_of_commands\n"
      "press New...\ntype NewName My Tools\nok NewToolbar\n"
      "press Rename...\ntype NewName Structure Tools\nok RenameToolBar\n"
      "pick barList ProductStructureToolbar\npress Restore contents...\nok RestoreWarning\n"
      "press Restore all contents...\nok RestoreAll\n"
      "pick barList Standard\npress Add commands...\npick ListOfCommands Zoom In\n"
      "pick ListOfCommands Zoom Out add\nok List_of_commands\n"
      "press Remove commands...\npick ToolbarListOfCommands Zoom In\nok Toolbar_list_of_commands\n"
      "press Rename...\ntype NewName Main\nok RenameToolBar\nok\nquit\n",
      &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  ExpectInOrder(first, {"toolbar ProductStructureToolbar (top): ProductInsertComponent | ProductMeasure | Zoom In\n",
                        "toolbar ProductStructureToolbar (top): ProductInsertComponent | Zoom In\n",
                        "toolbar Toolbar001 (floating at 600, 233): No Command\n", "dialog New Toolbar: OK | Cancel\n",
                        "toolbar My Tools (floating at 600, 233): No Command\n", "dialog Rename My Tools: OK | Cancel\n",
                        "toolbar Structure Tools (floating at 600, 233): No Command\n",
                        "dialog Restore Toolbar: OK",
                        "toolbar ProductStructureToolbar (top): ProductInsertComponent\n",
                        "dialog Restore All: OK",
                        "What's This? | Zoom In | Zoom Out\n", "What's This? | Zoom Out\n",
                        "toolbar Main (bottom): New... | Open..."});
  // Restoring all contents took the user's toolbar away.
  const std::size_t restored = first.find("dialog Restore All: OK");
  ASSERT_NE(restored, std::string::npos);
  EXPECT_EQ(first.find("toolbar Structure Tools", first.find("== Orvix ==", restored)), std::string::npos);

  const std::string second = Orvix("quit\n", &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  EXPECT_NE(second.find("toolbar Main (bottom): New... | Open... | Save"), std::string::npos) << second;
  EXPECT_NE(second.find("What's This? | Zoom Out\n"), std::string::npos) << second;
  EXPECT_EQ(second.find("toolbar Standard"), std::string::npos);
}

// The workbench's own toolbars: a command added to one of them and a
// toolbar made in the current workbench are there at the next start, in
// that workbench only, also after a session that went to another workbench;
// restoring the declared contents after a restart is kept too.
TEST_F(ToolbarsPageConsoleTest, WorkbenchToolbarChangesComeBackAtTheNextStart) {
  int code = -1;
  Orvix("press Close\nmenu Tools/Customize...\ntab Toolbars\n"
        "pick barList ProductStructureToolbar\npress Add commands...\npick ListOfCommands Zoom In\n"
        "ok List_of_commands\npress New...\ntype NewName My Tools\nok NewToolbar\nok\nquit\n",
        &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");

  const std::string second = Orvix("press ProductReviewButton\nquit\n", &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  ExpectInOrder(second, {"toolbar ProductStructureToolbar (top): ProductInsertComponent | Zoom In\n",
                         "toolbar My Tools (", "> ", "toolbar Workbench (right): Product Review\n"});
  EXPECT_EQ(second.find("toolbar My Tools", second.find("toolbar Workbench (right): Product Review")),
            std::string::npos)
      << "the new toolbar belongs to the workbench it was made in\n"
      << second;

  const std::string third = Orvix(
      "press ProductStructureButton\nmenu Tools/Customize...\ntab Toolbars\npick barList ProductStructureToolbar\n"
      "press Restore contents...\nok RestoreWarning\nok\nquit\n",
      &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  ExpectInOrder(third, {"dialog Restore Toolbar: OK", "toolbar ProductStructureToolbar (top): ProductInsertComponent\n"});

  const std::string fourth = Orvix("quit\n", &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  EXPECT_NE(fourth.find("toolbar ProductStructureToolbar (top): ProductInsertComponent\n"), std::string::npos)
      << fourth;
  EXPECT_NE(fourth.find("toolbar My Tools ("), std::string::npos) << fourth;
}

}  // namespace

// A toolbar floated from the page, and a toolbar of the user's own (made
// floating), float again at the next start; once the positions are
// restored, the next start docks them again; settings that cannot be read
// leave the toolbars where they are declared.
TEST_F(ToolbarsPageConsoleTest, AFloatingToolbarFloatsAgainUntilThePositionsAreRestored) {
  int code = -1;
  const std::string first = Orvix(
      "press Close\nmenu Tools/Customize...\ntab Toolbars\npick barList View activate\n"
      "press New...\ntype NewName My Tools\nok NewToolbar\nok\nquit\n",
      &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  ExpectInOrder(first, {"toolbar View (bottom)", "toolbar View (floating)"});

  const std::string second = Orvix("quit\n", &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  EXPECT_NE(second.find("toolbar View (floating): Fly | Fit All In"), std::string::npos) << second;
  EXPECT_NE(second.find("toolbar My Tools (floating at 600, 233): No Command"), std::string::npos) << second;

  // Moved while floating, it comes back at that place.
  Orvix("dock View floating 300 200\nquit\n", &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  const std::string moved = Orvix("quit\n", &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  EXPECT_NE(moved.find("toolbar View (floating at 300, 200): Fly | Fit All In"), std::string::npos) << moved;

  Orvix("press Close\nmenu Tools/Customize...\ntab Toolbars\npress Restore position...\nok RestoreAll\nok\nquit\n",
        &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  const std::string fourth = Orvix("quit\n", &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  EXPECT_NE(fourth.find("toolbar View (bottom): Fly | Fit All In"), std::string::npos) << fourth;
  EXPECT_EQ(fourth.find("(floating"), std::string::npos) << fourth;

  ZEMWriteTestFile(settings / "DialogWindows.ZEMSettings", "ZEMSettingRepository 1\nint \"VIEW\" 2097152 0\n\x01\xff");
  const std::string corrupt = Orvix("quit\n", &code);
  ASSERT_EQ(code, 0) << ZEMReadTestFile(io / "err");
  EXPECT_NE(corrupt.find("toolbar View (bottom): Fly | Fit All In"), std::string::npos) << corrupt;
}
