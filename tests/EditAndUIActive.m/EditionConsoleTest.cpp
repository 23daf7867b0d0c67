// A person at orvix's console with a feature module whose spar is edited in
// place: two changes made during the edition go back in one Undo, whose
// title names the edition, and come again with one Redo.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ZEMTestSupport.h"

namespace {

// The console's output for these lines of input, with the module listed.
std::string Session(const std::string& input) {
  ZEMScopedTempDir folder("zem-edition-console");
  const std::string dir = folder.path();
  ZEMWriteTestFile(dir + "/modules/Tst.ZEMDic", "ZEMUIActTstEdition\n");
  ZEMWriteTestFile(dir + "/input", input);
  const std::string command = "ZEM_SETTINGS_DIR='" + dir + "' ZEM_MODULE_PATH='" + dir + "/modules:" + ZEM_MODULE_DIR +
                              "' ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" + ZEM_ORVIX_PATH + "' < '" + dir +
                              "/input' 2>&1";
  return ZEMRunShellCommand(command);
}

TEST(EditionConsoleTest, TheChangesOfAnInPlaceEditionAreOneUndoStep) {
  const std::string output = Session(
      "run TstEditSpar\nrun TstSparLonger\nrun TstSparLonger\nrun TstEditDone\nrun Undo\nrun TstSparShow\nrun "
      "Redo\nrun TstSparShow\nquit\n");
  // The spar's workshop shows while it is edited.
  EXPECT_NE(output.find("toolbar SparEditToolbar (top): Longer Spar | Done"), std::string::npos) << output;
  EXPECT_NE(output.find("Spar length: 1220 mm"), std::string::npos) << output;
  EXPECT_NE(output.find("Undo [Undo Edition : TstSpar Spar.1 |"), std::string::npos) << output;
  const std::size_t undone = output.find("Spar length: 1200 mm");
  ASSERT_NE(undone, std::string::npos) << output;
  EXPECT_NE(output.find("Redo [Redo Edition : TstSpar Spar.1 |"), std::string::npos) << output;
  EXPECT_NE(output.find("Spar length: 1220 mm", undone), std::string::npos) << "redone\n" << output;
}

// Stacked, the user stays in the spar: only its own commands run, leaving
// it is refused, and unstacking brings the user back to the wing box.
TEST(EditionConsoleTest, AStackedSparKeepsTheUserInsideItUntilUnstacked) {
  const std::string output = Session(
      "run TstEditSpar\nrun TstEditDone\nrun TstStackSpar\nrun TstSparShow\nrun TstEditDone\nrun Undo\nrun "
      "TstSparLonger\nrun TstUnstackSpar\nrun TstSparShow\nquit\n");
  const std::size_t stacked = output.find("Spar stacked");
  ASSERT_NE(stacked, std::string::npos) << output;
  EXPECT_NE(output.find("toolbar SparEditToolbar (top): Longer Spar | Done (disabled) | Unstack Spar", stacked),
            std::string::npos)
      << output;
  for (const char* refused : {"Show Spar is not available now", "Done is not available now", "Undo is not available now"})
    EXPECT_NE(output.find(refused, stacked), std::string::npos) << refused << "\n" << output;
  const std::size_t longer = output.find("Spar length: 1210 mm", stacked);
  EXPECT_NE(longer, std::string::npos) << "its own command runs\n" << output;
  const std::size_t unstacked = output.find("Spar unstacked", stacked);
  ASSERT_NE(unstacked, std::string::npos) << output;
  EXPECT_NE(output.find("toolbar Workbench (right): Product Structure", unstacked), std::string::npos)
      << "back in the wing box\n" << output;
  EXPECT_NE(output.find("Undo [Undo Edition : TstSpar Spar.1 |", unstacked), std::string::npos) << output;
  EXPECT_NE(output.find("Spar length: 1210 mm", unstacked), std::string::npos) << output;
}

}  // namespace
