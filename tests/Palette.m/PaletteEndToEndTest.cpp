// A user of orvix with the test workshop "SdoTst": entering it shows the
// options toolbar with the workshop's and workbench's options, running its
// command adds the command's own and ending it takes them away, and a model
// object put into the editor's set shows its field in the toolbars.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMTestSupport.h"

namespace {

// The code stays -1 unless the program ended by itself with an exit status, so a test that expects
// 0 also fails on an abnormal end.
struct OrvixRun {
  int code = -1;
  std::string out, err;
};

// Quotes a text as one word for the shell. A single quote cannot stand inside single quotes, so it
// closes them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class PaletteEndToEndTest : public ::testing::Test {
protected:
  OrvixRun Orvix(const std::string& input) {
    // The module is loaded because this dictionary names it. The file must exist before the
    // program starts, as must the input, which is read to its end as standard input.
    ZEMWriteTestFile(modules / "Sdo.ZEMDic", "# the options toolbar's test workshop\nZEMSdoTstWorkshop\n");
    ZEMWriteTestFile(io / "in", input);
    const std::string command = "env ZEM_MODULE_PATH=" + Quoted(modules.path()) + " ZEM_SETTINGS_DIR=" +
                                Quoted(settings.path()) + " ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES
                                " ZEM_DISPLAY=console ZEM_TRACE= " + Quoted(ZEM_ORVIX_PATH) + " <" +
                                Quoted(io / "in") + " >" + Quoted(io / "out") + " 2>" + Quoted(io / "err");
    // The result is a wait status, not an exit code, so it is taken apart below; the output files
    // are complete once the call returns.
    const int status = std::system(command.c_str());
    OrvixRun run;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ZEMReadTestFile(io / "out");
    run.err = ZEMReadTestFile(io / "err");
    return run;
  }
  ZEMScopedTempDir modules{"zem-palette-modules"};
  ZEMScopedTempDir settings{"zem-palette-settings"};
  ZEMScopedTempDir io{"zem-palette-io"};
};

// The line of each printed window that starts with prefix ("" when a
// window has none), one per action.
std::vector<std::string> Lines(const std::string& out, const std::string& prefix) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  bool inWindow = false;
  // A last line without a newline ends at the end of the text; stepping past it then ends the
  // loop.
  while (at < out.size()) {
    std::size_t end = out.find('\n', at);
    if (end == std::string::npos) end = out.size();
    std::string line = out.substr(at, end - at);
    // The prompt may stand before a window's first line, so it is cut off before the line is
    // compared.
    if (line.rfind("> ", 0) == 0) line = line.substr(2);
    if (line == "== Orvix ==") {
      // Each window opens with an empty entry, so the index counts windows even when the toolbar
      // is missing from one. Text before the first window is ignored, and the last matching line
      // of a window wins.
      lines.emplace_back();
      inWindow = true;
    } else if (inWindow && line.rfind(prefix, 0) == 0) {
      lines.back() = line;
    }
    at = end + 1;
  }
  return lines;
}

// Window 0 is the one at start and window n the one after the n-th input line: 2 follows FileNew,
// 3 the run, 4 the added object, 5 the typing, 6 the end, 7 the removal and 8 the press, which
// makes the nine asked for.
TEST_F(PaletteEndToEndTest, TheOptionsToolbarFollowsTheWorkshopTheCommandAndTheSet) {
  const OrvixRun run = Orvix(
      "press Close\nrun FileNew SdoTst\nrun SdoTstRun\nrun SdoTstAddObject\ntype Teeth 14\nrun SdoTstEnd\n"
      "run SdoTstRemoveObject\npress SdoTstZoom\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> palette = Lines(run.out, "toolbar Tools Palette (floating): ");
  const std::vector<std::string> workbench = Lines(run.out, "toolbar SdoTstToolbar (top): ");
  ASSERT_GE(palette.size(), 9u) << run.out;
  // The two blank entries are the separator SdoTstZoom asks for and the one between workshop and
  // workbench options.
  const std::string ws = "toolbar Tools Palette (floating): SdoTstZoom |   |   | SdoTstPick";
  const std::string tools = "toolbar SdoTstToolbar (top): SdoTstRun | SdoTstEnd | SdoTstAddObject | SdoTstRemoveObject";
  EXPECT_EQ(palette[0], "") << "nothing to show at start";
  EXPECT_EQ(palette[2], ws) << "the workshop's option, a separator it asks for, the workbench's";
  EXPECT_EQ(palette[3], ws + " |   | SdoTstRunFast | SdoTstRunSlow") << "the running command's";
  EXPECT_EQ(palette[4], ws + " |   | SdoTstRunFast | SdoTstRunSlow | - | Teeth \"12\"") << "the object's field";
  EXPECT_EQ(workbench[4], tools + " | - | Teeth \"12\"");
  EXPECT_EQ(palette[5], ws + " |   | SdoTstRunFast | SdoTstRunSlow | - | Teeth \"14\"") << "typed into the field";
  // After the command has ended the field reads 12 again, the text the model was given, and not
  // the 14 typed.
  EXPECT_EQ(palette[6], ws + " | - | Teeth \"12\"") << "the ended command's options went";
  EXPECT_EQ(palette[7], ws) << "the object left the set";
  EXPECT_EQ(workbench[7], tools);
  EXPECT_NE(run.out.find("Zoom option chosen"), std::string::npos) << "an option's command runs";
}

}  // namespace
