// The 3D mouse in the started application: with virtual reality active the
// start makes the button dispatcher and the end ends it; a button mapped to
// a command starts it in the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonDispatcher.h"
#include "ZEMVRLauncher.h"
#include "ZEMVRManager.h"

namespace {

class OrvixButtonDispatcherTest : public OrvixTest {
protected:
  // The manager's drivers are static and outlive a test, so they are cleared before the test
  // registers its own.
  OrvixButtonDispatcherTest() { ZEMVRManager::ResetForTests(); }
  // The application ends before virtual reality is switched off and the drivers are cleared, so it
  // does not lose them while running. Tests also call End themselves, so a second call has to be
  // harmless.
  ~OrvixButtonDispatcherTest() override {
    End();
    ZEMVRLauncher::SetVirtualRealityActive(0);
    ZEMVRManager::ResetForTests();
  }
  // Registers a mouse with two buttons and returns its number, which SendDeviceEvent needs to name
  // the device.
  static int StartMouse() {
    ZEMListValT<ZEMString> events;
    for (const char* name : {"BUTTON1_EVENT", "BUTTON2_EVENT"}) events.Append(ZEMString(name));
    return ZEMVRManager::AddDeviceDriver(ZEMString("SpaceDaemon"), events);
  }
};

TEST_F(OrvixButtonDispatcherTest, WithoutVirtualRealityThereIsNoDispatcher) {
  StartMouse();
  Start({"-batch"});
  EXPECT_EQ(ZEMVRButtonDispatcher::GetInstance(), nullptr);
  // The launcher has its one object running even without virtual reality; only the button
  // dispatcher is absent.
  ZEMEventLoop::Get().AdvanceClock(1000);
  EXPECT_EQ(ZEMVRLauncher::GetRunningCount(), 1);
  End();
  EXPECT_EQ(ZEMVRLauncher::GetRunningCount(), 0);
  EXPECT_EQ(ZEMSpaceCalibration::IsInstantiated(), 0) << "the 3D mouse driver object ended";
}

TEST_F(OrvixButtonDispatcherTest, AButtonMappedToFileNewOpensAWindow) {
  ZEMVRLauncher::SetVirtualRealityActive(1);
  const int mouse = StartMouse();
  {
    // The mapping is written to the settings before Start, so that the started application finds
    // it there.
    ZEMVRButtonConfiguration configuration;
    configuration.SetDefaultDriver(ZEMString("SpaceDaemon"), 0);
    configuration.SetMapping(ZEMString("SpaceDaemon"), ZEMString("BUTTON1_EVENT"), ZEMString("FileNew"), 0);
    ASSERT_EQ(configuration.WriteSettings(), 1);
  }
  Start({});
  ZEMEventLoop::Get().RunIdleCycles(3);  // the start's own new document
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::GetInstance();
  ASSERT_NE(dispatcher, nullptr);
  // The start opens a window of its own, so the test compares with this number instead of
  // expecting a fixed one.
  const std::size_t windows = WindowTitles().size();
  ASSERT_GE(windows, 1u);

  ZEMEventLoop::Get().AdvanceClock(1000);
  EXPECT_EQ(dispatcher->HasCalibration(), 1);
  ZEMEventLoop::Get().RunIdleCycles(3);
  ASSERT_EQ(WindowTitles().size(), windows) << "nothing but the press opens one";
  // 1 is the press and 0 the release. The pair together must open exactly one window, not one for
  // each event.
  ZEMVRManager::SendDeviceEvent(mouse, ZEMString("BUTTON1_EVENT"), 1);
  ZEMVRManager::SendDeviceEvent(mouse, ZEMString("BUTTON1_EVENT"), 0);
  ZEMEventLoop::Get().RunIdleCycles(3);
  EXPECT_EQ(WindowTitles().size(), windows + 1);

  End();
  EXPECT_EQ(ZEMVRButtonDispatcher::GetInstance(), nullptr);
}

}  // namespace
