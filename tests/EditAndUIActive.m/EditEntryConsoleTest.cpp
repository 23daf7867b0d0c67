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
  return ZEMRunShellCommand(command);
}

TEST(EditEntryConsoleTest, TheEditMenuEditsTheSelectedObject) {
  ZEMScopedTempDir folder("zem-edit-entry-console");
  // The document the link's object belongs to.
  const std::string wing = folder.path() + "/Wing.orvix";
  RunOrvix(folder.path(), "run FileSaveAs " + wing + "\\n");
  const std::string output =
      RunOrvix(folder.path(),
               "select Spar.1\\nmenu Edit\\nmenu Edit/Spar.1 object\\nmenu Edit/Spar.1 object/Edit\\nmenu Edit\\n"
               "press Leave Spar\\nobjects\\nselect Rib.1\\nmenu Edit/Rib.1 object/Definition...\\n"
               "select Link.1\\nmenu Edit/Selected objects\\nmenu Edit/Selected objects/Open in New Window\\n",
               "TstLinkedDocument='" + wing + "'");
  // The entry is titled after the selected object; its action edits the
  // spar in its workshop, whose deactivate entry leaves it.
  const std::size_t entry = output.find("| Spar.1 object >\n");
  ASSERT_NE(entry, std::string::npos) << output;
  const std::size_t action = output.find("> Spar.1 object: Edit\n", entry);
  ASSERT_NE(action, std::string::npos) << output;
  const std::size_t edited = output.find("toolbar SparLeaveToolbar (top): Leave Spar", action);
  ASSERT_NE(edited, std::string::npos) << output;
  // While the spar is edited its entry is gone: there is nothing to do.
  const std::size_t editMenu = output.find("> Edit: ", edited);
  ASSERT_NE(editMenu, std::string::npos) << output;
  EXPECT_EQ(output.substr(editMenu, output.find('\n', editMenu) - editMenu).find("Spar.1 object"), std::string::npos)
      << output;
  const std::size_t left = output.find("> objects: ", editMenu);
  ASSERT_NE(left, std::string::npos) << output;
  EXPECT_EQ(output.find("toolbar SparLeaveToolbar", left), std::string::npos) << "left\n" << output;
  EXPECT_NE(output.find("*Spar.1", left), std::string::npos) << output;
  // The rib is edited by its own command; the link offers its document.
  EXPECT_NE(output.find("Rib.1 definition: 3 holes", left), std::string::npos) << output;
  const std::size_t link = output.find("> Selected objects: Open in New Window", left);
  ASSERT_NE(link, std::string::npos) << output;
  EXPECT_NE(output.find("windows: Product1 *Wing.orvix", link), std::string::npos) << "opened\n" << output;
}

TEST(EditEntryConsoleTest, ASecondEditorIsWarnedThatTheSparIsEditedInTheFirst) {
  ZEMScopedTempDir folder("zem-edit-entry-safe");
  const std::string output = RunOrvix(folder.path(),
                                      "select Spar.1\\nmenu Edit/Spar.1 object/Edit\\nmenu File/New\\n"
                                      "run TstEditSpar\\ndump uiactivation_notify\\nrun TstEditSpar\\ndialogs\\n"
                                      "press OK\\ndialogs\\nrun TstEditSpar\\ndialogs\\n",
                                      "ENABLE_SAFE_UIACTIVATION=1");
  const std::size_t notice = output.find("dialog Object Already Edited: OK");
  ASSERT_NE(notice, std::string::npos) << output;
  EXPECT_NE(output.find("being edited in the editor of Product1.", notice), std::string::npos) << output;
  // A second attempt while it is open keeps one window (listed once), OK
  // closes it (none listed), and the next attempt opens a new one.
  int listed = 0;
  for (std::size_t at = output.find("uiactivation_notify \"Object Already Edited\""); at != std::string::npos;
       at = output.find("uiactivation_notify \"Object Already Edited\"", at + 1))
    ++listed;
  EXPECT_EQ(listed, 2) << output;
}

}  // namespace
