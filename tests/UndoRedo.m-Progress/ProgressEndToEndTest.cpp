// A feature module (a real shared library loaded by name) in a running
// Orvix: its long task shows the progress panel only after its delay, the
// panel's lines follow the steps, and the interrupt button ends the task
// early; its workshops are listed in the workshop tree after "General".
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMDialogDisplay.h"
#include "ZEMDialogDriver.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgEditor.h"
#include "ZEMApplicationDocument.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMLtWorkshop.h"
#include "ZEMNavigTree.h"
#include "ZEMProgressTaskPanel.h"
#include "ZEMSettingRepository.h"
#include "ZEMTaskController.h"

extern "C" long ZEMPrgTstLastResult();
extern "C" int ZEMPrgTstLastInterrupted();
extern "C" const char* ZEMPrgTstLastChosen();

namespace {

// A screen that looks at the panel at each refresh, as a person would, and
// presses its button once it has seen pressAfter steps.
class WatchingDisplay : public ZEMDialogDisplay {
public:
  explicit WatchingDisplay(int pressAfter) : _pressAfter(pressAfter) { Set(this); }
  ~WatchingDisplay() override { Set(nullptr); }
  void WidgetChanged(ZEMDialog*) override {}
  void ChildrenChanged(ZEMDialog*) override {}
  void WidgetDestroyed(ZEMDialog*) override {}
  int ShowMessageBox(const ZEMString&, const ZEMUnicodeString&, const ZEMUnicodeString&, ZEMDlgStyle) override {
    return 0;
  }
  void Refresh() override {
    ZEMProgressTaskPanel* panel = ZEMTaskController::GetCurrentPanel();
    if (!panel || !panel->IsShownOnScreen()) {
      ++hiddenRefreshes;
      return;
    }
    if (firstShownAt < 0) firstShownAt = ZEMEventLoop::Get().Now() - start;
    const std::string comment = panel->FindChild(ZEMString("comment_label"))->GetTitle().ToUTF8();
    if (comments.empty() || comments.back() != comment) comments.push_back(comment);
    completed = panel->FindChild(ZEMString("completed_label"))->GetTitle().ToUTF8();
    if (_pressAfter > 0 && static_cast<int>(comments.size()) >= _pressAfter && !pressed) {
      pressed = true;
      EXPECT_EQ(ZEMDialogDriver::PressImmediate(panel->FindChild(ZEMString("task_interrupt"))), S_OK);
    }
  }

  std::int64_t start = ZEMEventLoop::Get().Now();
  std::int64_t firstShownAt = -1;
  int hiddenRefreshes = 0;
  std::vector<std::string> comments;
  std::string completed;
  bool pressed = false;

private:
  int _pressAfter;
};

class ProgressEndToEndTest : public OrvixTest {
protected:
  ProgressEndToEndTest() {
    ZEMLoadModule("ZEMPrgTstLongTask");
    WriteMsgCatalog("ZEMInterruptPanel", "Completed.Value = \"/p1 %\";\n");
    WriteMsgCatalog("PrgTstLongTask", "ProgressTaskUI.Title = \"Counting parts\";\n");
    WriteMsgCatalog("TstAlpha", "TstAlpha.Title = \"Alpha Design\";\n");
    // The list of another test's dictionary goes.
    if (ZEMLtWorkshop* first = ZEMLtWorkshop::GetFirstWorkshop()) first->Release();
    Start({});
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  ~ProgressEndToEndTest() override {
    if (ZEMLtWorkshop* first = ZEMLtWorkshop::GetFirstWorkshop()) first->Release();
  }
  static ZEMDialog* MainWindow() { return l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument(); }
  // The last line of the message log that starts with prefix.
  static std::string Status(const std::string& prefix) {
    std::string last;
    if (auto* log = dynamic_cast<ZEMFrmMessageLog*>(
            ZEMDialogDriver::Find(MainWindow(), "MessageLog")))
      if (ZEMDlgEditor* editor = log->GetEditor())
        for (int i = 0; i < editor->GetLineCount(); ++i)
          if (const std::string line = editor->GetLine(i).ToUTF8(); line.rfind(prefix, 0) == 0) last = line;
    return last;
  }
};

TEST_F(ProgressEndToEndTest, TheLongTaskShowsItsPanelAfterTheDelayAndEndsWhenInterrupted) {
  {
    WatchingDisplay screen(0);
    Exec("TstLongTask");
    EXPECT_EQ(ZEMPrgTstLastResult(), 40);
    EXPECT_EQ(ZEMPrgTstLastInterrupted(), 0);
    // 100 ms a step, shown at the first poll after 1000 ms.
    EXPECT_EQ(screen.firstShownAt, 1100);
    EXPECT_GT(screen.hiddenRefreshes, 0);
    ASSERT_FALSE(screen.comments.empty());
    EXPECT_EQ(screen.comments.front(), "Step 11 of 40");
    EXPECT_EQ(screen.comments.back(), "Step 40 of 40");
    EXPECT_EQ(screen.completed, "100 %");
  }
  EXPECT_EQ(ZEMTaskController::GetCurrentPanel(), nullptr);
  {
    WatchingDisplay screen(5);
    Exec("TstLongTask");
    EXPECT_TRUE(screen.pressed);
    EXPECT_EQ(ZEMPrgTstLastInterrupted(), 1);
    // Seen after steps 11 to 15, pressed at the last refresh of step 15.
    EXPECT_EQ(ZEMPrgTstLastResult(), 15);
    EXPECT_EQ(screen.comments.back(), "Step 15 of 40");
  }
  EXPECT_EQ(Status("Long task"), "Long task: 15 of 40 steps (interrupted)");
  // The panel went with its controller.
  EXPECT_EQ(ZEMDialogDriver::Find(MainWindow(), "ProgressTaskPanel"),
            nullptr);
}

TEST_F(ProgressEndToEndTest, TheWorkshopTreeListsTheModulesWorkshopsAndTellsTheChoice) {
  Exec("TstWorkshopTree");
  ZEMDialog* main = MainWindow();
  auto* tree = dynamic_cast<ZEMNavigTree*>(ZEMDialogDriver::Find(main, "WorkshopTreeDialog/workshopTree"));
  ASSERT_NE(tree, nullptr) << ZEMDialogDump(main);
  std::vector<std::string> lines;
  for (int i = 0; i < tree->GetLineCount(); ++i) lines.push_back(tree->GetLine(i).ToUTF8());
  // After "General", the dictionary's order, titled from the catalogues.
  std::vector<std::string> expected = {"General"};
  const ZEMListValZEMString classes = ZEMMetaClass::ListOfSupportedClass("ZEMIWorkshop");
  int beta = -1;
  for (int i = 1; i <= classes.Size(); ++i) {
    const std::string name = classes[i].str();
    if (name == "TstBeta") beta = static_cast<int>(expected.size());
    expected.push_back(name == "TstAlpha" ? "Alpha Design" : name == "Product" ? "Product Design" : name);
  }
  EXPECT_EQ(lines, expected);
  ASSERT_GT(beta, 0);
  EXPECT_EQ(tree->GetSelect(), 0);
  EXPECT_EQ(ZEMDialogDriver::SelectListLine(tree, beta), S_OK);
  EXPECT_STREQ(ZEMPrgTstLastChosen(), "TstBeta");
  EXPECT_EQ(tree->GetSelect(), beta);
  EXPECT_EQ(Status("Workshop"), "Workshop chosen: TstBeta");
  EXPECT_EQ(ZEMDialogDriver::PressOK(tree->GetParent()), S_OK);
  ZEMEventLoop::Get().RunUntilIdle();
  ZEMString stored;
  ASSERT_NE(ZEMSettingRepository::GetRepository("SettingsDialog"), nullptr);
  EXPECT_EQ(ZEMSettingRepository::GetRepository("SettingsDialog")->ReadSetting("Workshop", stored), S_OK);
  EXPECT_EQ(stored.str(), "TstBeta");
}

// A person at the console: the panel's lines are printed while the task
// runs, "press Cancel" typed meanwhile ends it at once, a line of another
// verb waits for the task to end.
TEST(ProgressConsoleTest, TheConsolePrintsThePanelAndTakesThePressOfItsButtonAtOnce) {
  ZEMScopedTempDir folder("zem-progress-console");
  const std::string dir = folder.path();
  ZEMWriteTestFile(dir + "/modules/Tst.ZEMDic", "ZEMPrgTstLongTask\n");
  ZEMWriteTestFile(dir + "/modules/msgcatalog/PrgTstLongTask.ZEMNls", "ProgressTaskUI.Title = \"Counting parts\";\n");
  const std::string command = "printf 'press Close\\nrun TstLongTask\\nwindows\\npress Cancel\\nquit\\n' | ZEM_SETTINGS_DIR='" +
                              dir + "' ZEM_MODULE_PATH='" + dir + "/modules:" + ZEM_MODULE_DIR +
                              "' ZEM_DISPLAY=console env -u ZEM_RESOURCE_PATH '" + ZEM_ORVIX_PATH + "' 2>&1";
  int status = -1;
  const std::string output = ZEMRunShellCommand(command, &status);
  ASSERT_NE(status, -1) << "the shell could not be started";
  EXPECT_NE(output.find("progress Counting parts: Step "), std::string::npos) << output;
  EXPECT_NE(output.find("Status : "), std::string::npos) << output;
  EXPECT_NE(output.find("| [Cancel]"), std::string::npos) << output;
  EXPECT_NE(output.find("> windows\n(waits until Counting parts ends)"), std::string::npos) << output;
  EXPECT_NE(output.find("> press Cancel\ndone"), std::string::npos) << output;
  EXPECT_NE(output.find("steps (interrupted)"), std::string::npos) << output;
  EXPECT_EQ(output.find("40 of 40 steps"), std::string::npos) << output;
  // The line that waited ran after the task.
  EXPECT_NE(output.find("* Product1"), std::string::npos) << output;
}

}  // namespace
