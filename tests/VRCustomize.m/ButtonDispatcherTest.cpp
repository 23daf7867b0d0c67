// The button dispatcher on the manual clock: its poll, its device
// callbacks, presses that start commands, the driver's display, reloads
// and its end.
#include <string>
#include <vector>

#include "VRTestSupport.h"
#include "ZEMApplication.h"
#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDialog.h"
#include "ZEMEventLoop.h"
#include "ZEMSpaceDriver.h"
#include "ZEMVRButtonDispatcher.h"

// Drives the button dispatcher on a manual clock with simulated drivers, and reads its effects
// from a shared log of command starts, the stored settings and the records kept by the calibration
// object. A typical test stores a mapping, starts the driver object and a device driver,
// instantiates the dispatcher, then advances the clock by 1000 so that its poll loads the
// configuration and registers callbacks. A device event sent through the manager waits for an idle
// cycle, so a press counts only after the loop has run. The dispatcher is a single instance and
// the log is reached through one pointer, so the fixture ends the one and clears the other around
// each test.
extern "C" std::vector<std::string>* ZEMVRTstLog();

namespace {

const ZEMString kMouse("SpaceDaemon");

class ButtonDispatcherTest : public VRTest {
protected:
  // Starts() counts log entries, so entries left by an earlier test would shift every expected
  // number.
  ButtonDispatcherTest() { ZEMVRTstLog()->clear(); }
  // The set-up is undone from the outside in: the dispatcher first, then the driver object, the
  // application last. The loop runs after each stage so that work queued by one deletion is
  // handled before the next begins.
  ~ButtonDispatcherTest() override {
    ZEMVRButtonDispatcher::Destroy();
    if (_driver) _driver->Release();
    Loop().RunUntilIdle();
    ZEMCommandDeletion(_application);
    Loop().RunUntilIdle();
  }
  static ZEMEventLoop& Loop() { return ZEMEventLoop::Get(); }

  // The stored configuration: the mouse with one configuration "Mine"
  // binding each event to a header (or "fn N" to a driver function).
  void StoreMouse(const std::vector<std::pair<int, std::string>>& maps, const char* driver = "SpaceDaemon") {
    // The configuration is built through the same class the dispatcher reads with, then written,
    // so the dispatcher meets it as stored settings. The order matters: the driver must be known
    // before its configuration can be renamed or mapped.
    ZEMVRButtonConfiguration configuration;
    configuration.ReadSettings(0);
    configuration.SetDefaultDriver(ZEMString(driver), 0);
    configuration.RenameConfig(ZEMString(driver), 1, ZEMUnicodeString(u"Mine"));
    // An empty header with function 0 removes a map. Clearing each default this way leaves exactly
    // the maps passed in, which the callback counts in the tests rely on.
    for (const ZEMString& event : configuration.GetEventNames(ZEMString(driver)))
      configuration.SetMapping(ZEMString(driver), event, ZEMString(""), 0);
    for (const auto& [button, target] : maps) {
      // rfind with position 0 can match only at the start, so this is a prefix test. "fn 12" then
      // gives substr(3) = "12" and function 12 with no header; "Copy" becomes a header with
      // function 0.
      if (target.rfind("fn ", 0) == 0) configuration.SetMapping(ZEMString(driver), Event(button), ZEMString(""), std::stoi(target.substr(3)));
      else configuration.SetMapping(ZEMString(driver), Event(button), ZEMString(target), 0);
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(configuration.WriteSettings(), 1);
  }
  // The 3D mouse driver object, as the application starts it.
  ZEMSpaceCalibration* StartMouseDriverObject(int deviceID) {
    // The device ID is set before the driver object starts, so the object never runs with the ID
    // of an earlier test.
    ZEMSpaceCalibration::SetSpaceDeviceID(deviceID);
    _driver = ZEMSpaceDriver::Start();
    ZEMSpaceCalibration* calibration = ZEMSpaceCalibration::GetInstance();
    // This gives back the reference GetInstance handed out. The returned pointer is therefore
    // borrowed: it is good while _driver is held, and callers must not release it.
    calibration->Release();  // the driver object keeps it
    return calibration;
  }
  // Value 1 is a press and 0 a release. Sending only queues the event; the single idle cycle
  // delivers it, without running the loop on until a started command has settled.
  static void Press(int driver, int button, int value = 1) {
    ZEMVRManager::SendDeviceEvent(driver, Event(button), value);
    Loop().RunIdleCycles(1);
  }
  // The count runs from the start of the test and is not reset between presses, so expected values
  // add up.
  static int Starts() { return static_cast<int>(ZEMVRTstLog()->size()); }

  ZEMApplication* _application = new ZEMApplication();
  ZEMSpaceDriver* _driver = nullptr;
};

TEST_F(ButtonDispatcherTest, OneDispatcherWaitsForItsTimeOutBeforeTouchingAnything) {
  // The fixture's own set-up may have time-outs pending, so the test compares with this number
  // instead of assuming zero.
  const int timeOuts = Loop().GetTimeOutCount();
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  ASSERT_NE(dispatcher, nullptr);
  EXPECT_EQ(ZEMVRButtonDispatcher::Instantiate(), dispatcher);
  EXPECT_EQ(ZEMVRButtonDispatcher::GetInstance(), dispatcher);
  EXPECT_EQ(Loop().GetTimeOutCount(), timeOuts + 1);
  EXPECT_EQ(dispatcher->GetConfiguration(), nullptr);
  EXPECT_EQ(ZEMSettingRepository::FindRepository("VRButtonCustomize"), nullptr) << "no setting read";
  // Before the first poll there is no configuration to reload, and the answer is -1; a reload that
  // works answers 0.
  EXPECT_EQ(dispatcher->Reload(), -1);
  // 999 and then 1 pin the time-out to exactly 1000: nothing is loaded one step before, and the
  // configuration is there on the step itself.
  Loop().AdvanceClock(999);
  EXPECT_EQ(dispatcher->GetConfiguration(), nullptr);
  Loop().AdvanceClock(1);
  EXPECT_NE(dispatcher->GetConfiguration(), nullptr);
}

TEST_F(ButtonDispatcherTest, WithoutAnApplicationItStaysInert) {
  ZEMCommandDeletion(_application);
  // The destructor deletes _application again, so the pointer must be null once the test has
  // deleted it.
  _application = nullptr;
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  EXPECT_EQ(Loop().GetTimeOutCount(), 0);
  Loop().AdvanceClock(5000);
  EXPECT_EQ(dispatcher->GetConfiguration(), nullptr);
}

TEST_F(ButtonDispatcherTest, ADriverThatStartsLateIsFoundByALaterPollWithItsModelsDefaults) {
  // This starts the driver object and its calibration but no device driver yet, which is the state
  // the first poll has to cope with.
  StartMouseDriverObject(50729);
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  Loop().AdvanceClock(1000);
  ASSERT_NE(dispatcher->GetConfiguration(), nullptr);
  EXPECT_EQ(dispatcher->HasCalibration(), 0);
  EXPECT_EQ(dispatcher->GetConfiguration()->GetDriverCount(), 0);
  EXPECT_FALSE(ZEMFileExists(SettingsFilePath("VRButtonCustomize"))) << "no empty default is stored";
  EXPECT_EQ(Loop().GetTimeOutCount(), 1) << "it looks again, one time-out at a time";

  const int mouse = StartSpaceDaemon();
  // The second poll comes a full 1000 after the first and finds the driver that has started in
  // between.
  Loop().AdvanceClock(1000);
  EXPECT_EQ(dispatcher->HasCalibration(), 1);
  EXPECT_EQ(dispatcher->GetDeviceID(), 50729);
  EXPECT_EQ(Loop().GetTimeOutCount(), 0) << "found: no more polls";
  ASSERT_EQ(dispatcher->GetConfiguration()->GetDriverCount(), 1);
  EXPECT_EQ(dispatcher->GetConfiguration()->GetDriver(1)->DeviceID, 50729);
  EXPECT_EQ(dispatcher->GetDeviceCallbackCount(), 31);
  // The comparison uses a configuration read anew, which shows that the defaults made by the poll
  // were written out and not only held by the dispatcher.
  ForgetRepositories();
  ZEMVRButtonConfiguration stored;
  stored.ReadSettings(0);
  EXPECT_EQ(ContentText(stored), ContentText(*dispatcher->GetConfiguration()));

  // The header is declared after the callbacks were registered and still starts, so a header need
  // not exist when the dispatcher loads its configuration.
  Declare("FrontView");
  Press(mouse, 6);
  EXPECT_EQ(Starts(), 1);
}

TEST_F(ButtonDispatcherTest, ACallbackIsRegisteredForEachOfferedEventTheActiveConfigurationMaps) {
  // Only button 3 is mapped. Both SpaceDaemon drivers offer its event, which gives two callbacks;
  // the Wand driver has no configuration and adds none.
  StoreMouse({{3, "Copy"}});
  StartMouseDriverObject(0);
  StartSpaceDaemon();
  StartDriver("SpaceDaemon", 3);  // a second one, offering BUTTON3_EVENT too
  StartDriver("Wand");            // not in the configuration
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  Loop().AdvanceClock(1000);
  EXPECT_EQ(dispatcher->GetDeviceCallbackCount(), 2);
  EXPECT_EQ(dispatcher->GetConfiguration()->GetDriver(1)->Configs.size(), 1u);
}

TEST_F(ButtonDispatcherTest, APressStartsTheMappedCommandOnceAndOnlyAPress) {
  StoreMouse({{1, "Copy"}, {2, "fn 12"}, {3, "Missing"}, {4, "Modal"}});
  StartMouseDriverObject(0);
  const int mouse = StartSpaceDaemon();
  ZEMCommandHeader* copy = Declare("Copy");
  Declare("Modal");
  ZEMVRButtonDispatcher::Instantiate();
  Loop().AdvanceClock(1000);

  Press(mouse, 1, 0);
  EXPECT_EQ(Starts(), 0) << "a release";
  // An event without a value is a case of its own, apart from value 0, and must not count as a
  // press either.
  ZEMVRManager::SendDeviceEvent(mouse, Event(1));
  Loop().RunIdleCycles(1);
  EXPECT_EQ(Starts(), 0) << "no value";
  Press(mouse, 1);
  EXPECT_EQ(Starts(), 1);
  // The command becomes active only as the loop goes on; its state 1 is what makes the next press
  // do nothing.
  Loop().RunUntilIdle();
  EXPECT_EQ(copy->GetCmdState(), 1);
  Press(mouse, 1);
  EXPECT_EQ(Starts(), 1) << "not while its command runs";
  Press(mouse, 2);
  Press(mouse, 3);
  EXPECT_EQ(Starts(), 1) << "a driver function alone, a header that is not there";

  // Once it ended, a press starts it again.
  copy->StopCommand();
  Loop().RunUntilIdle();
  EXPECT_EQ(copy->GetCmdState(), 0);
  Press(mouse, 1);
  EXPECT_EQ(Starts(), 2);
  copy->StopCommand();
  Loop().RunUntilIdle();

  auto* modal = new ZEMDlgDialog(nullptr, ZEMString("ModalBox"), ZEMDlgWndModal);
  modal->SetVisibility(ZEMDlgShow);
  ASSERT_TRUE(ZEMDlgAModalWindowIsDisplayed());
  Press(mouse, 4);
  EXPECT_EQ(Starts(), 2) << "a modal window blocks";
  // Hiding the window is enough to lift the block; the object still exists when button 4 is
  // pressed again.
  modal->SetVisibility(ZEMDlgHide);
  Press(mouse, 4);
  EXPECT_EQ(Starts(), 3);
  ZEMCommandDeletion(modal);
}

// Both presses reach the dispatcher in one idle batch, before the command
// the first one started is active.
TEST_F(ButtonDispatcherTest, TwoPressesInOneIdleBatchStartTheCommandOnce) {
  StoreMouse({{1, "Copy"}});
  StartMouseDriverObject(0);
  const int mouse = StartSpaceDaemon();
  ZEMCommandHeader* copy = Declare("Copy");
  ZEMVRButtonDispatcher::Instantiate();
  Loop().AdvanceClock(1000);

  // The events are sent directly because Press() runs an idle cycle after each one, which would
  // put them in separate batches.
  ZEMVRManager::SendDeviceEvent(mouse, Event(1), 1);
  ZEMVRManager::SendDeviceEvent(mouse, Event(1), 1);
  Loop().RunIdleCycles(1);
  Loop().RunUntilIdle();
  EXPECT_EQ(Starts(), 1);
  EXPECT_EQ(copy->GetCmdState(), 1);
  copy->StopCommand();
  Loop().RunUntilIdle();
}

TEST_F(ButtonDispatcherTest, TheDriverShowsEveryButtonAndTheActiveConfigurationsName) {
  Declare("Copy", "Copy it");
  // Button 32 is the last one the driver displays and 40 lies past it, so the 40 mapping must not
  // add a 33rd entry.
  StoreMouse({{1, "Copy"}, {32, "fn 12"}, {40, "Copy"}});
  ZEMSpaceCalibration* calibration = StartMouseDriverObject(0);
  StartSpaceDaemon();
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  Loop().AdvanceClock(1000);
  // Buttons without a map get an entry too, with empty text and function 0, so that nothing the
  // driver showed before stays on display.
  ASSERT_EQ(calibration->GetDriverButtonTexts().size(), 32u);
  ASSERT_EQ(calibration->GetDriverButtonAssignments().size(), 32u);
  for (int button = 1; button <= 32; ++button) {
    SCOPED_TRACE(button);
    EXPECT_EQ(calibration->GetDriverButtonTexts().at(button).ToUTF8(), button == 1 ? "Copy it" : "");
    EXPECT_EQ(calibration->GetDriverButtonAssignments().at(button), button == 32 ? 12 : 0);
  }
  EXPECT_EQ(calibration->GetDriverInfoLineText().ToUTF8(), "Mine");

  // Another holder changes the settings; the reload pushes them again.
  ZEMVRButtonConfiguration other;
  other.ReadSettings(0);
  // Adding a configuration also makes it active, which is why the reload pushes the name "Second".
  other.AddDefaultConfiguration(kMouse, 0, ZEMUnicodeString(u"Second"));
  other.SetMapping(kMouse, Event(5), ZEMString("Copy"), 0);
  other.WriteSettings();
  // With the earlier records gone, whatever the calibration holds afterwards was pushed by the
  // reload.
  calibration->ClearRecords();
  EXPECT_EQ(dispatcher->Reload(), 0);
  EXPECT_EQ(calibration->GetDriverInfoLineText().ToUTF8(), "Second");
  EXPECT_EQ(calibration->GetDriverButtonTexts().size(), 32u);
  EXPECT_EQ(calibration->GetDriverButtonTexts().at(5).ToUTF8(), "Copy it");
  EXPECT_EQ(dispatcher->GetDeviceCallbackCount(), static_cast<int>(other.GetEventNames(kMouse).Size()));
}

TEST_F(ButtonDispatcherTest, WithoutTheCalibrationNothingIsPushedButButtonsWork) {
  StoreMouse({{1, "Copy"}});
  // StartMouseDriverObject is left out, so there is a device driver but no calibration to push to.
  const int mouse = StartSpaceDaemon();
  Declare("Copy");
  ZEMVRButtonDispatcher* dispatcher = ZEMVRButtonDispatcher::Instantiate();
  Loop().AdvanceClock(1000);
  EXPECT_EQ(dispatcher->HasCalibration(), 0);
  EXPECT_EQ(dispatcher->GetDeviceCallbackCount(), 1);
  Press(mouse, 1);
  EXPECT_EQ(Starts(), 1);
}

TEST_F(ButtonDispatcherTest, DestroyRemovesTheCallbacksAndTheTimeOut) {
  ZEMVRButtonDispatcher::Destroy();  // none: nothing happens
  // This one is destroyed while its first time-out is still pending, which must go with it.
  ZEMVRButtonDispatcher::Instantiate();
  ZEMVRButtonDispatcher::Destroy();
  EXPECT_EQ(ZEMVRButtonDispatcher::GetInstance(), nullptr);
  Loop().RunUntilIdle();
  EXPECT_EQ(Loop().GetTimeOutCount(), 0);

  StoreMouse({{1, "Copy"}});
  StartMouseDriverObject(0);
  const int mouse = StartSpaceDaemon();
  Declare("Copy");
  ZEMVRButtonDispatcher::Instantiate();
  Loop().AdvanceClock(1000);
  // The press is queued but not yet delivered when the dispatcher is destroyed. Neither this press
  // nor the one sent later may start the command.
  ZEMVRManager::SendDeviceEvent(mouse, Event(1), 1);
  ZEMVRButtonDispatcher::Destroy();
  Loop().RunUntilIdle();
  Press(mouse, 1);
  EXPECT_EQ(Starts(), 0);
  EXPECT_EQ(Loop().GetTimeOutCount(), 0);
  EXPECT_EQ(Loop().GetIdleSubscriptionCount(2), 0);
  // A new one starts afresh.
  ZEMVRButtonDispatcher* again = ZEMVRButtonDispatcher::Instantiate();
  EXPECT_EQ(again->GetConfiguration(), nullptr);
  // The new instance has to wait out its own first poll before it can answer a press.
  Loop().AdvanceClock(1000);
  Press(mouse, 1);
  EXPECT_EQ(Starts(), 1);
}

}  // namespace
