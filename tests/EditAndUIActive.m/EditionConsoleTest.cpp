// A person at orvix's console with a feature module whose spar is edited in
// place: two changes made during the edition go back in one Undo, whose
// title names the edition, and come again with one Redo.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ZEMTestSupport.h"

namespace {

TEST(EditionConsoleTest, TheChangesOfAnInPlaceEditionAreOneUndoStep) {
  ZEMScopedTempDir folder("zem-edition-console");
  const std::string dir = folder.path();
  ZEMWriteTestFile(dir + "/modules/Tst.ZEMDic", "ZEMUIActTstEdition\n");
  const std::string command =
      "printf 'run TstEditSpar\\nrun TstSparLonger\\nrun TstSparLonger\\nrun TstEditDone\\nrun Undo\\nrun "
      "TstSparShow\\nrun Redo\\nrun TstSparShow\\nquit\\n' | ZEM_SETTINGS_DIR='" +
      dir + "' ZEM_MODULE_PATH='" + dir + "/modules:" + ZEM_MODULE_DIR + "' ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" +
      ZEM_ORVIX_PATH + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  ::pclose(pipe);
  // The spar's workshop shows while it is edited.
  EXPECT_NE(output.find("toolbar SparEditToolbar (top): Longer Spar | Done"), std::string::npos) << output;
  EXPECT_NE(output.find("Spar length: 1220 mm"), std::string::npos) << output;
  EXPECT_NE(output.find("Undo [Undo Edition : TstSpar Spar.1 |"), std::string::npos) << output;
  const std::size_t undone = output.find("Spar length: 1200 mm");
  ASSERT_NE(undone, std::string::npos) << output;
  EXPECT_NE(output.find("Redo [Redo Edition : TstSpar Spar.1 |"), std::string::npos) << output;
  EXPECT_NE(output.find("Spar length: 1220 mm", undone), std::string::npos) << "redone\n" << output;
}

}  // namespace
