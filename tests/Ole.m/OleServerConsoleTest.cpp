// The built "orvix -embedding" with the console a person asked for, and a
// container in its process (the test modules ZEMOleTstServer and
// ZEMOleTstContainer) that the person drives with "run": open editing
// shows the document's window, and the save prompt of a close takes the
// console's "answer".
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "ZEMTestSupport.h"

namespace {

TEST(OleServerConsoleTest, ThePersonAnswersTheSavePromptOfAContainersClose) {
  ZEMScopedTempDir folder("zem-ole-console");
  ZEMWriteTestFile(folder.path() + "/Container.ZEMDic", "ZEMOleTstServer\nZEMOleTstContainer\n");
  ZEMWriteTestFile(folder.path() + "/session",
                   "run TstOleContainer insert\n"
                   "run TstOleContainer change\n"
                   "answer cancel\n"
                   "run TstOleContainer close\n"
                   "answer yes\n"
                   "run TstOleContainer close\n"
                   "run TstOleContainer release\n");
  const std::string command = "ZEM_SETTINGS_DIR='" + folder.path() + "' ZEM_MODULE_PATH='" + folder.path() +
                              "' ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" + ZEM_ORVIX_PATH +
                              "' -embedding <'" + folder.path() + "/session' 2>&1";
  int status = -1;
  const std::string output = ZEMRunShellCommand(command, &status);
  ASSERT_NE(status, -1) << "the shell could not be started";
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  // In order: the window, a cancelled close that keeps it, a saved close.
  const char* expected[] = {"container: insert answered 00000000",
                            "windows: *ZEMPart",
                            "Do you want to save modifications ?",
                            "container: close answered 8004000C",
                            "windows: *ZEMPart",
                            "Do you want to save modifications ?",
                            "container: saved the object, answered 00000000",
                            "container: close answered 00000000",
                            "windows: none",
                            "container: release answered 00000000"};
  std::size_t at = 0;
  for (const char* line : expected) {
    const std::size_t found = output.find(line, at);
    ASSERT_NE(found, std::string::npos) << "after " << at << ": " << line << "\n" << output;
    at = found + 1;
  }
}

}  // namespace
