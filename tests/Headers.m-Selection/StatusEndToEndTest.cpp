// As a developer sees it: with ZEMSysToolbar in a development stage, the
// frame's toolbar "System Information" shows this process's memory and time
// figures, which change as the clock goes on.
#include <gtest/gtest.h>

#include <string>

#include "OrvixTestSupport.h"
#include "ZEMAfrStatusCommand.h"
#include "ZEMApplicationDocument.h"
#include "ZEMDialogDriver.h"

namespace {

class StatusEndToEndTest : public OrvixTest {
protected:
  // A button of the toolbar "SysInfToolbar" ("SysMem", "SysIntCost").
  static std::string Title(const char* path) {
    l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
    ZEMDialog* main = letter ? letter->GetApplicationDocument() : nullptr;
    ZEMDialog* button = main ? ZEMDialogDriver::Find(main, path) : nullptr;
    return button ? button->GetTitle().ToUTF8() : "(no " + std::string(path) + ")";
  }
  ZEMScopedEnv _toolbar{"ZEMSysToolbar", "1"};
  ZEMScopedEnv _stage{"ZEM_DEVELOPMENT_STAGE", "1"};
};

TEST_F(StatusEndToEndTest, TheSystemToolbarShowsFiguresThatFollowTheClock) {
  Start({});
  ZEMEventLoop::Get().RunUntilIdle(200);
  const std::string memory = Title("SysMem");
  EXPECT_EQ(memory.rfind("occ:", 0), 0u) << memory;
  EXPECT_NE(memory.find("% frg:"), std::string::npos) << memory;
  EXPECT_EQ(Title("SysIntCost"), "ela: 00.00 s cpu: 00.00 s");
  ZEMAfrStatusCommand* command = ZEMAfrStatusCommand::Get(0);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetHeaderCount(), 2);
  ZEMEventLoop::Get().AdvanceClock(ZEMSysStsBaseCmd::Period);
  const std::string time = Title("SysIntCost");
  EXPECT_EQ(time.rfind("ela:1.00 s cpu:", 0), 0u) << time;
  ZEMEventLoop::Get().AdvanceClock(2 * ZEMSysStsBaseCmd::Period);
  EXPECT_EQ(Title("SysIntCost").rfind("ela:3.00 s cpu:", 0), 0u);
  End();
  EXPECT_EQ(ZEMAfrStatusCommand::Get(0), nullptr) << "gone with the buttons";
}

}  // namespace
