// A person at orvix's console selects the objects of a feature module and
// edits them from the Edit menu's entry titled after them; a second editor
// trying to edit the spar already edited in the first is warned.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ZEMTestSupport.h"

namespace {

std::string RunOrvix(const std::string& dir, const std::string& actions, const std::string& environment = "") {
  ZEMWriteTestFile(dir + "/modules/Tst.ZEMDic", "ZEMUIActTstEdition\n");
  const std::string command = "printf '" + actions + "quit\\n' | " + environment + " ZEM_SETTINGS_DIR='" + dir +
                              "' ZEM_MODULE_PATH='" + dir + "/modules:" + ZEM_MODULE_DIR +
                              "' ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" + ZEM_ORVIX_PATH + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  ::pclose(pipe);
  return output;
}

TEST(EditEntryConsoleTest, TheEditMenuEditsTheSelectedObject) {
  ZEMScopedTempDir folder("zem-edit-entry-console");
  const std::string output =
      RunOrvix(folder.path(),
               "select Spar.1\\nmenu Edit\\nmenu Edit/Spar.1 object\\nmenu Edit/Spar.1 object/Edit\\n"
               "menu Edit/Spar.1 object\\npress Leave Spar\\nselect Rib.1\\nmenu Edit/Rib.1 object/Definition...\\n"
               "select Link.1\\nmenu Edit/Selected objects\\n");
  // The entry is titled after the selected object; its action edits it in
  // its workshop, whose deactivate entry leaves it.
  const std::size_t entry = output.find("Spar.1 object >");
  ASSERT_NE(entry, std::string::npos) << output;
  const std::size_t action = output.find("Spar.1 object: Edit", entry);
  ASSERT_NE(action, std::string::npos) << output;
  const std::size_t edited = output.find("toolbar SparLeaveToolbar (top): Leave Spar", action);
  ASSERT_NE(edited, std::string::npos) << output;
  EXPECT_NE(output.find("Spar.1 object: \n", edited), std::string::npos) << "already edited: no action\n" << output;
  const std::size_t left = output.find("Rib.1 definition: 3 holes", edited);
  EXPECT_NE(left, std::string::npos) << output;
  EXPECT_EQ(output.find("toolbar SparLeaveToolbar", output.find("press Leave Spar") + 1, 0), std::string::npos);
  EXPECT_NE(output.find("Selected objects: Open in New Window"), std::string::npos) << output;
}

TEST(EditEntryConsoleTest, ASecondEditorIsWarnedThatTheSparIsEditedInTheFirst) {
  ZEMScopedTempDir folder("zem-edit-entry-safe");
  const std::string output = RunOrvix(folder.path(),
                                      "select Spar.1\\nmenu Edit/Spar.1 object/Edit\\nmenu File/New\\n"
                                      "run TstEditSpar\\nshow\\nrun TstEditSpar\\npress OK\\nrun TstEditSpar\\n",
                                      "ENABLE_SAFE_UIACTIVATION=1");
  EXPECT_NE(output.find("dialog uiactivation_notify"), std::string::npos) << output;
  EXPECT_NE(output.find("being edited in the editor of Product1"), std::string::npos) << output;
}

}  // namespace
