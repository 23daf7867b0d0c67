// The module's long task in the built orvix on an X server (Xvfb), on the
// real clock: the panel appears with its bar and its button, and a click on
// the button ends the task before its 40 steps.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ZEMTestSupport.h"

namespace {

TEST(ProgressOnXvfbTest, ThePanelShowsItsBarAndButtonAndAClickEndsTheTaskEarly) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  ZEMScopedTempDir folder("zem-progress-xvfb");
  const std::string dir = folder.path();
  ZEMWriteTestFile(dir + "/modules/Tst.ZEMDic", "ZEMPrgTstLongTask\n");
  ZEMWriteTestFile(dir + "/modules/msgcatalog/PrgTstLongTask.ZEMNls", "ProgressTaskUI.Title = \"Counting parts\";\n");
  // The task as the first start command.
  const std::string script = dir + "/orvix-task";
  ZEMWriteTestFile(script, "#!/bin/sh\nexec '" + std::string(ZEM_ORVIX_PATH) + "' -e TstLongTask\n");
  ASSERT_EQ(std::system(("chmod +x '" + script + "'").c_str()), 0);
  const std::string outcome = dir + "/outcome.txt";
  const std::string panel = dir + "/panel.png";
  const std::string command = "ZEM_SETTINGS_DIR='" + dir + "' ZEM_MODULE_PATH='" + dir + "/modules:" + ZEM_MODULE_DIR +
                              "' ZEM_PRG_TST_OUTCOME='" + outcome +
                              "' xvfb-run -a -s '-screen 0 1280x1024x24' env -u ZEM_RESOURCE_PATH -u WAYLAND_DISPLAY "
                              "-u QT_QPA_PLATFORM -u ZEM_DISPLAY '" + ZEM_DESKTOP_SHOT_PATH + "' '" + script +
                              "' Orvix '" + dir + "/main.png' 'shot:dialog:Counting parts:" + panel +
                              "' 'click:dialog:Counting parts:0.5:0.83' 'gone:dialog:Counting parts' 'close:Orvix' end 2>&1";
  int status = -1;
  const std::string output = ZEMRunShellCommand(command, &status);
  ASSERT_NE(status, -1) << "the shell could not be started";
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2 no such window, 3 blank, 4 orvix ended early, 6 a step failed\n" << output;

  QImage shot(QString::fromStdString(panel));
  ASSERT_FALSE(shot.isNull()) << output;
  // The bar's fill is a colour of its own beside the panel's greys.
  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 2)
    for (int x = 0; x < shot.width(); x += 2) colours.insert(shot.pixel(x, y));
  EXPECT_GE(colours.size(), 4) << output;
  const std::string told = ZEMReadTestFile(outcome);
  EXPECT_NE(told.find("(interrupted)"), std::string::npos) << told << "\n" << output;
  EXPECT_EQ(told.find(" 40 of 40"), std::string::npos) << told;
}

}  // namespace
