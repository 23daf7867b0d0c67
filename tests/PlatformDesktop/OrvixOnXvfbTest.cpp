// The built orvix on an X server (Xvfb): its main window appears, titled as
// the application document, and is drawn; the first-start panel is a window
// of its own that a click with the mouse (xdotool) answers.
#include <gtest/gtest.h>
#include <sys/stat.h>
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
  int status = -1;
  const std::string output = ZEMRunShellCommand(command, &status);
  ASSERT_NE(status, -1) << "the shell could not be started";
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

// A new user clicks "Product Review" on the panel of favourite workbenches:
// the panel goes, the workbench is the one chosen (the next session's
// Workbench toolbar shows it), and the window closed with its close box
// ends orvix.
TEST(OrvixOnXvfbTest, AClickOnProductReviewInTheFirstStartPanelSwitchesTheWorkbench) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  ZEMScopedTempDir folder("zem-orvix-xvfb-panel");
  const std::string settings = "ZEM_SETTINGS_DIR='" + folder.path() + "' ";
  const std::string panel = folder.path() + "/panel.png";
  // The panel's second cell: its "Product Review" button.
  int status = -1;
  const std::string output =
      ZEMRunShellCommand(settings + "xvfb-run -a -s '-screen 0 1280x1024x24' env -u ZEM_RESOURCE_PATH -u WAYLAND_DISPLAY -u "
                                    "QT_QPA_PLATFORM '" + ZEM_DESKTOP_SHOT_PATH + "' '" + ZEM_ORVIX_PATH + "' Orvix '" +
                             folder.path() + "/main.png' 'shot:dialog:Orvix:" + panel +
                             "' 'click:dialog:Orvix:0.49:0.3' 'gone:dialog:Orvix' 'close:Orvix' end 2>&1",
                         &status);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2 no such window, 3 blank, 4 orvix ended early, 6 a step failed\n" << output;
  QImage shot(QString::fromStdString(panel));
  ASSERT_FALSE(shot.isNull()) << output;
  QImage main(QString::fromStdString(folder.path() + "/main.png"));
  EXPECT_LT(shot.width() * shot.height(), main.width() * main.height()) << "the panel, not the main window";

  const std::string next = ZEMRunShellCommand(
      settings + "ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" + ZEM_ORVIX_PATH + "' </dev/null 2>&1", &status);
  EXPECT_NE(next.find("toolbar Workbench (right): Product Review\n"), std::string::npos) << next;
}

// A container in orvix's process (the test modules ZEMOleTstServer and
// ZEMOleTstContainer) inserts a document into the invisible server and
// opens it: the main window appears with the document's window; a change
// and a close ask "Do you want to save modifications ?" in a box of its own,
// whose close box cancels.
TEST(OrvixOnXvfbTest, OpenEditingShowsTheServerAndClosingAsksInABox) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  ZEMScopedTempDir folder("zem-orvix-xvfb-ole");
  ZEMWriteTestFile(folder.path() + "/Container.ZEMDic", "ZEMOleTstServer\nZEMOleTstContainer\n");
  auto wrapper = [&](const std::string& name, const std::string& steps) {
    const std::string path = folder.path() + "/" + name;
    ZEMWriteTestFile(path, "#!/bin/sh\nexec env ZEM_SETTINGS_DIR='" + folder.path() + "' ZEM_MODULE_PATH='" +
                               folder.path() + "' '" + ZEM_ORVIX_PATH + "' -embedding " + steps + "\n");
    ::chmod(path.c_str(), 0700);
    return path;
  };
  const std::string shot = "xvfb-run -a -s '-screen 0 1280x1024x24' env -u ZEM_RESOURCE_PATH -u WAYLAND_DISPLAY -u "
                           "QT_QPA_PLATFORM '" + std::string(ZEM_DESKTOP_SHOT_PATH) + "' '";
  int status = -1;
  std::string output = ZEMRunShellCommand(shot + wrapper("open", "-e TstOleContainer insert") + "' Orvix '" +
                                              folder.path() + "/open.png' 'close:Orvix' end 2>&1",
                                          &status);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2 no window titled Orvix, 3 blank, 4 orvix ended early\n" << output;
  EXPECT_NE(output.find("container: insert answered 00000000"), std::string::npos) << output;
  QImage open(QString::fromStdString(folder.path() + "/open.png"));
  ASSERT_FALSE(open.isNull()) << output;
  EXPECT_GT(open.width(), 400);

  output = ZEMRunShellCommand(shot +
                                  wrapper("close", "-e TstOleContainer insert -e TstOleContainer change -e TstOleContainer close") +
                                  "' dialog:ZEMIA '" + folder.path() + "/box.png' 'close:dialog:ZEMIA' 'gone:dialog:ZEMIA' "
                                  "'close:Orvix' end 2>&1",
                              &status);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2 no box, 3 blank, 4 orvix ended early, 6 a step failed\n" << output;
  EXPECT_NE(output.find("Do you want to save modifications ?"), std::string::npos) << output;
  EXPECT_NE(output.find("container: close answered 8004000C"), std::string::npos) << "cancelled\n" << output;
  QImage box(QString::fromStdString(folder.path() + "/box.png"));
  ASSERT_FALSE(box.isNull()) << output;
  EXPECT_LT(box.width() * box.height(), open.width() * open.height()) << "the box, not the main window";
}

// A new user on the desktop: View > Commands List... (started at once
// here), a click on a line makes OK take it, and OK starts the command and
// closes the list. In the customise dialog's Commands page, a command's
// accelerator typed in the properties' field and OK: the next start knows
// it, and refuses it to another command.
TEST(OrvixOnXvfbTest, TheCommandsListAndAnAcceleratorTypedInTheCustomizeDialog) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  ZEMScopedTempDir folder("zem-orvix-xvfb-commands");
  const std::string settings = "ZEM_SETTINGS_DIR='" + folder.path() + "' ";
  auto wrapper = [&](const std::string& command) {
    const std::string path = folder.path() + "/" + command;
    ZEMWriteTestFile(path, "#!/bin/sh\nexec '" + std::string(ZEM_ORVIX_PATH) + "' -e " + command + "\n");
    ::chmod(path.c_str(), 0700);
    return path;
  };
  const std::string shot = settings + "xvfb-run -a -s '-screen 0 1280x1024x24' env -u ZEM_RESOURCE_PATH -u "
                           "WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(ZEM_DESKTOP_SHOT_PATH) + "' '";
  // The first-start panel closed first: it stands over the dialogs.
  const std::string panel = "' Orvix '" + folder.path() + "/main.png' 'close:dialog:Orvix' 'gone:dialog:Orvix' ";
  int status = -1;
  std::string output = ZEMRunShellCommand(shot + wrapper("CommandsList") + panel +
                                  "'click:dialog:Commands List:0.3:0.2' 'click:dialog:Commands List:0.6:0.96' "
                                  "'gone:dialog:Commands List' 'close:Orvix' end 2>&1",
                              &status);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2 no such window, 4 orvix ended early, 6 a step failed (OK did not close it)\n"
                                    << output;

  // Commands tab, "All Commands", a line, "Save" typed (the list's search
  // goes to it), "Show Properties...", the accelerator field, OK: places in
  // the dialog's present layout.
  output = ZEMRunShellCommand(shot + wrapper("DragDropCustomize") + panel +
                      "'click:dialog:Customize:0.34:0.051' 'click:dialog:Customize:0.105:0.19' "
                      "'click:dialog:Customize:0.73:0.143' 'type:dialog:Customize:Save' "
                      "'click:dialog:Customize:0.73:0.685' 'click:dialog:Customize:0.735:0.839' "
                      "'type:dialog:Customize:Ctrl+Alt+Q' "
                      "'click:dialog:Customize:0.93:0.963' 'gone:dialog:Customize' 'close:Orvix' end 2>&1",
                  &status);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2 no such window, 4 orvix ended early, 6 a step failed\n" << output;
  const std::string stored = ZEMReadTestFile(folder.path() + "/FrameGeneral.ZEMSettings");
  EXPECT_NE(stored.find("\"FileSave\" \"Ctrl+Alt+Q\""), std::string::npos) << stored;

  const std::string next = ZEMRunShellCommand(settings + "ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" + ZEM_ORVIX_PATH +
                                      "' 2>&1 <<'EOF'\npress Close\nmenu Tools/Customize...\ntab Commands\n"
                                      "pick catList All Commands\npick comList Fit All In\npress Show Properties...\n"
                                      "type AcceleratorText Ctrl+Alt+Q\ndialogs\nquit\nEOF\n",
                                  &status);
  EXPECT_NE(next.find("NotifyMode \"Warning\" with OK"), std::string::npos) << "held by the command it was given to\n"
                                                                           << next;
}

// The place on the screen where a floating toolbar last stood, as the
// screenshot tool printed it ("where dialog:View x y"); empty when none.
std::string LastPlace(const std::string& output) {
  const std::string mark = "where dialog:View ";
  const std::size_t at = output.rfind(mark);
  if (at == std::string::npos) return std::string();
  return output.substr(at + mark.size(), output.find('\n', at) - at - mark.size());
}

// A toolbar floated on the toolbars page, then moved by the person with
// the mouse: the next start shows it floating at that place.
TEST(OrvixOnXvfbTest, AFloatingToolbarMovedWithTheMouseIsThereAtTheNextStart) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  ZEMScopedTempDir folder("zem-orvix-xvfb-floating");
  const std::string settings = "ZEM_SETTINGS_DIR='" + folder.path() + "' ";
  int status = -1;
  ZEMRunShellCommand(settings + "ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" + ZEM_ORVIX_PATH +
                         "' >/dev/null 2>&1 <<'EOF'\npress Close\nmenu Tools/Customize...\ntab Toolbars\n"
                         "pick barList View activate\nok\nquit\nEOF\n",
                     &status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string shot = settings + "xvfb-run -a -s '-screen 0 1280x1024x24' env -u ZEM_RESOURCE_PATH -u "
                           "WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + std::string(ZEM_DESKTOP_SHOT_PATH) + "' '" +
                           ZEM_ORVIX_PATH + "' Orvix '" + folder.path() +
                           "/main.png' 'close:dialog:Orvix' 'gone:dialog:Orvix' 'where:dialog:View' ";
  // Taken by its handle, at its left end.
  const std::string first =
      ZEMRunShellCommand(shot + "'drag:dialog:View:0.02:0.5:500:300' 'where:dialog:View' 'close:Orvix' end 2>&1", &status);
  ASSERT_TRUE(WIFEXITED(status)) << first;
  ASSERT_EQ(WEXITSTATUS(status), 0) << "2 no such window, 4 orvix ended early, 6 a step failed\n" << first;
  const std::string before = first.substr(first.find("where dialog:View "));
  const std::string moved = LastPlace(first);
  ASSERT_FALSE(moved.empty()) << first;
  ASSERT_NE(LastPlace(before.substr(0, before.find('\n') + 1)), moved) << "the drag moved it\n" << first;

  const std::string second = ZEMRunShellCommand(shot + "'close:Orvix' end 2>&1", &status);
  ASSERT_TRUE(WIFEXITED(status)) << second;
  EXPECT_EQ(WEXITSTATUS(status), 0) << second;
  EXPECT_EQ(LastPlace(second), moved) << second;
}

}  // namespace
