// A person at orvix's console picks several lines in the two choosers of
// the customise dialog's toolbars page, opened by a test module as their
// opener does; the printed dialog shows their lists, fields and OK.
#include <gtest/gtest.h>

#include <string>

#include "ZEMTestSupport.h"

namespace {

std::string RunOrvix(const std::string& dir, const std::string& actions) {
  ZEMWriteTestFile(dir + "/modules/Tst.ZEMDic", "ZEMVwtTstChoosers\n");
  const std::string command = "printf '" + actions + "quit\\n' | ZEM_SETTINGS_DIR='" + dir + "' ZEM_MODULE_PATH='" +
                              dir + "/modules:" + ZEM_MODULE_DIR + "' ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" +
                              ZEM_ORVIX_PATH + "' 2>&1";
  return ZEMRunShellCommand(command);
}

// The text from the first what after from, to the end of its line.
std::string LineAfter(const std::string& text, const std::string& what, std::size_t from = 0) {
  const std::size_t at = text.find(what, from);
  return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

TEST(ChoosersConsoleTest, SeveralLinesArePickedAndHandedToTheOpenerInLineOrder) {
  ZEMScopedTempDir folder("zem-choosers-console");
  const std::string output = RunOrvix(
      folder.path(),
      "press Close\\nrun VwtTstChooseCommands\\npick ListOfCommands Save\\npick ListOfCommands Fit All In add\\n"
      "pick ListOfCommands New... add\\npick ListOfCommands Save add\\nok\\n"
      "run VwtTstToolbarCommands\\npick ToolbarListOfCommands 3 1\\npick ToolbarListOfCommands Cut add\\n"
      "pick ToolbarListOfCommands Nope add\\nok\\n");
  // OK waits for a line; a long list prints its count and selected lines.
  EXPECT_NE(output.find("dialog Commands List: OK (disabled) | Cancel\n  list ListOfCommands: ("), std::string::npos)
      << output;
  EXPECT_NE(output.find(" lines) *Fit All In | *New... | *Save\n"), std::string::npos) << "picked again, kept once\n"
                                                                                    << output;
  const std::size_t first = output.find("| Chosen: ");
  const std::string chosen = LineAfter(output, "| Chosen: ");
  ASSERT_NE(chosen.find("FileNew"), std::string::npos) << output;
  EXPECT_LT(chosen.find("FileNew"), chosen.find("FileSave")) << "in line order: " << chosen;

  // The toolbar's commands in toolbar order, the flyouts left out.
  EXPECT_NE(output.find("dialog Toolbar Commands: OK (disabled) | Cancel\n"
                        "  list ToolbarListOfCommands: New... | Open... | Save | Print Now | Cut | Copy | Paste | "
                        "What's This?\n",
                        first),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("  list ToolbarListOfCommands: *New... | Open... | *Save | Print Now | *Cut |", first),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("> no line Nope in ToolbarListOfCommands (8 lines)\n", first), std::string::npos) << output;
  EXPECT_NE(output.find("| Chosen: FileNew, FileSave, Cut\n", first), std::string::npos) << output;
}

}  // namespace
