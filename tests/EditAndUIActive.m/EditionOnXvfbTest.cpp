// The same edition on the desktop (an X server, Xvfb): the module's trial
// command edits the spar, lengthens it twice and leaves it, then opens the
// undo history, which offers something only when the edition left its
// step; the history's window appearing is the proof, its picture the record.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "ZEMTestSupport.h"

namespace {

TEST(EditionOnXvfbTest, TheEditionLeavesOneStepInTheUndoHistory) {
#ifndef ZEM_DESKTOP_SHOT_PATH
  GTEST_SKIP() << "built without the desktop display";
#else
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  ZEMScopedTempDir folder("zem-edition-xvfb");
  const std::string dir = folder.path();
  ZEMWriteTestFile(dir + "/modules/Tst.ZEMDic", "ZEMUIActTstEdition\n");
  // The screenshot helper starts the program it is given without words.
  const std::string orvix = dir + "/orvix-trial";
  ZEMWriteTestFile(orvix, "#!/bin/sh\nexec '" + std::string(ZEM_ORVIX_PATH) +
                              "' -e TstSparTrial TstEditSpar TstSparLonger TstSparLonger TstEditDone UndoHistory\n");
  ASSERT_EQ(::chmod(orvix.c_str(), 0700), 0);
  const std::string history = dir + "/history.png";
  const std::string command = "ZEM_SETTINGS_DIR='" + dir + "' ZEM_MODULE_PATH='" + dir + "/modules:" + ZEM_MODULE_DIR +
                              "' xvfb-run -a -s '-screen 0 1280x1024x24' env -u ZEM_RESOURCE_PATH -u ZEM_DISPLAY "
                              "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                              ZEM_DESKTOP_SHOT_PATH + "' '" + orvix + "' Orvix '" + dir + "/main.png' 'shot:dialog:Undo:" +
                              history + "' 2>&1";
  int status = -1;
  const std::string output = ZEMRunShellCommand(command, &status);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2 no undo history window, 3 blank, 4 orvix ended early, 6 a step failed\n"
                                    << output;
  struct stat shot {};
  EXPECT_EQ(::stat(history.c_str(), &shot), 0) << output;
#endif
}

}  // namespace
