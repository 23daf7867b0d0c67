// The built orvix on an X server (Xvfb): its main window appears, titled as
// the application document, and is drawn.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QSet>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ZEMTestSupport.h"

namespace {

TEST(OrvixOnXvfbTest, TheMainWindowAppearsTitledAsTheApplicationDocumentAndIsNotBlank) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  ZEMScopedTempDir folder("zem-orvix-xvfb");
  const std::string image = folder.path() + "/orvix.png";
  // A settings folder of its own; the installation's catalogues name it "Orvix".
  const std::string command = "ZEM_SETTINGS_DIR='" + folder.path() +
                              "' xvfb-run -a -s '-screen 0 1280x800x24' env -u ZEM_RESOURCE_PATH -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                              ZEM_DESKTOP_SHOT_PATH + "' '" + ZEM_ORVIX_PATH + "' Orvix '" + image + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2 no window titled Orvix, 3 blank, 4 orvix ended early\n" << output;

  QImage shot(QString::fromStdString(image));
  ASSERT_FALSE(shot.isNull()) << output;
  EXPECT_GT(shot.width(), 200);
  EXPECT_GT(shot.height(), 100);
  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) colours.insert(shot.pixel(x, y));
  EXPECT_GE(colours.size(), 3) << "the window shows more than a plain background";
}

}  // namespace
