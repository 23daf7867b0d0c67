/*
 * Starts the command mapped to a pressed device button. Instantiate makes the single object and
 * arms a timer; a poll looks for the 3D mouse driver, loads the configuration and registers
 * callbacks for the mapped events, and the timer is armed again until the driver is found. A press
 * then runs from ButtonEventCB, which sends this object a notification, to AnalyseButtonCB, which
 * starts the header's command. Destroy undoes the registrations and clears the instance, which
 * late calls check.
 */
#include "ZEMVRButtonDispatcher.h"

#include <cstdio>

#include "ZEMApplication.h"
#include "ZEMCleaner.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMEventLoop.h"
#include "ZEMHandle.h"
#include "ZEMNotification.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonIdleDispatcher.h"
#include "ZEMVRButtonNotification.h"
#include "ZEMVRManager.h"
#include "ZEMVRNotification.h"

ZEMImplementClass(ZEMVRButtonDispatcher, Component, ZEMCommand, "ApplicationFrame");

namespace {
constexpr int kPollDelay = 1000;
// Each of these buttons is written on every push, unmapped ones with empty text and 0, so nothing
// from the former configuration stays on them.
constexpr int kDriverButtons = 32;
constexpr const char* kSpaceDriver = "SpaceDaemon";

ZEMVRButtonDispatcher*& Instance() {
  static ZEMVRButtonDispatcher* instance = nullptr;
  return instance;
}

// Has to build the same names as the configuration's maps, such as BUTTON3_EVENT, or GetMapping
// finds nothing.
ZEMString ButtonEvent(int button) {
  char name[32];
  std::snprintf(name, sizeof name, "BUTTON%d_EVENT", button);
  return ZEMString(name);
}
}  // namespace

ZEMVRButtonDispatcher::ZEMVRButtonDispatcher() : ZEMCommand(static_cast<ZEMCommand*>(nullptr)) {}

ZEMVRButtonDispatcher::~ZEMVRButtonDispatcher() {
  if (_calibration) _calibration->Release();
  if (_timeOut) ZEMEventLoop::Get().RemoveTimeOut(kPollDelay, this);
  _onIdle = nullptr;  // released by Destroy
}

ZEMVRButtonDispatcher* ZEMVRButtonDispatcher::Instantiate() {
  if (Instance()) return Instance();
  auto* dispatcher = new ZEMVRButtonDispatcher();
  dispatcher->_analyseCallback = dispatcher->AddAnalyseNotificationCB(
      dispatcher, ZEMNotification::ClassName(), ZEMCommandMethodCast(&ZEMVRButtonDispatcher::AnalyseButtonCB));
  dispatcher->ArmTimeOut();
  Instance() = dispatcher;
  return dispatcher;
}

ZEMVRButtonDispatcher* ZEMVRButtonDispatcher::GetInstance() { return Instance(); }

void ZEMVRButtonDispatcher::Destroy() {
  ZEMVRButtonDispatcher* dispatcher = Instance();
  if (!dispatcher) return;
  if (dispatcher->_onIdle) {
    // The callbacks go before _onIdle is released, since removing them needs that object.
    for (int id : dispatcher->_deviceCallbacks) dispatcher->_onIdle->RemoveDeviceCallback(id);
    dispatcher->_deviceCallbacks.clear();
    dispatcher->_onIdle->Release();
    dispatcher->_onIdle = nullptr;
  }
  if (dispatcher->_analyseCallback) {
    dispatcher->RemoveAnalyseNotificationCB(dispatcher, ZEMNotification::ClassName());
    dispatcher->_analyseCallback = 0;
  }
  // Destruction is only requested, so the cleared instance is what makes PollDriverCB and
  // InstallDeviceCallbacks turn away in the meantime.
  dispatcher->RequestDelayedDestruction();
  Instance() = nullptr;
}

void ZEMVRButtonDispatcher::ArmTimeOut() {
  ZEMApplication* application = ZEMApplication::MainApplication();
  if (!application || _timeOut) return;
  // _timeOut is a flag, not an identifier; while it is 1 a second timer is not armed.
  _timeOut = application->AddTimeOut(kPollDelay, this, nullptr, &ZEMVRButtonDispatcher::PollDriverCB) ? 1 : 0;
}

int ZEMVRButtonDispatcher::Reload() {
  // Before the first poll there is no configuration to reload, hence -1.
  if (!_configuration) return -1;
  _configuration->ReadSettings(_deviceID);
  InstallDeviceCallbacks();
  return 0;
}

// ---------------------------------------------------------------- the poll

void ZEMVRButtonDispatcher::PollDriverCB(ZEMCommand* command, void*) {
  auto* dispatcher = dynamic_cast<ZEMVRButtonDispatcher*>(command);
  if (!dispatcher) return;
  // Must be cleared before Poll, or ArmTimeOut would see a timer still running and not arm the
  // next.
  dispatcher->_timeOut = 0;  // it fired
  // A dispatcher that Destroy ended waits for its destruction only.
  if (dispatcher != Instance()) return;
  dispatcher->Poll();
}

void ZEMVRButtonDispatcher::Poll() {
  // True only in the poll that first gets the calibration object. If that is the third poll, the
  // first reads the settings with _deviceID as it stands, the second reads nothing, and the third
  // reads them again with the model.
  bool found = false;
  if (!_calibration) {
    ZEMVRManager manager;
    for (int id : manager.GetDeviceDriverList()) {
      if (!(manager.GetDeviceDriverName(id) == kSpaceDriver)) continue;
      if ((_calibration = ZEMSpaceCalibration::GetInstance())) {
        _deviceID = _calibration->GetSpaceDeviceID(nullptr);
        found = true;
      }
      break;
    }
  }
  if (!_configuration) {
    _configuration = std::make_unique<ZEMVRButtonConfiguration>();
    _configuration->ReadSettings(_deviceID);
  } else if (found) {
    // Read before the driver was there: now with the model, so that its
    // defaults are built when nothing was stored yet.
    _configuration->ReadSettings(_deviceID);
  }
  if (!_onIdle) _onIdle = new ZEMVRButtonIdleDispatcher();
  if (_analyseCallback && _onIdle) InstallDeviceCallbacks();
  // Until the driver is found, look again.
  if (!_calibration) ArmTimeOut();
}

void ZEMVRButtonDispatcher::InstallDeviceCallbacks() {
  if (Instance() != this || !_onIdle || !_configuration) return;
  // Old callbacks go first, as a reload would otherwise leave the same event registered twice.
  for (int id : _deviceCallbacks) _onIdle->RemoveDeviceCallback(id);
  _deviceCallbacks.clear();
  ZEMVRManager manager;
  ZEMListValZEMVRDeviceEvent kept;
  for (int id : manager.GetDeviceDriverList()) {
    const ZEMListValT<ZEMString> names = _configuration->GetEventNames(manager.GetDeviceDriverName(id));
    if (names.IsEmpty()) continue;
    // An event is registered only if its name is mapped in its driver's active configuration, so
    // other buttons do not reach ButtonEventCB through here.
    for (const ZEMVRDeviceEvent& event : manager.GetEventList(id))
      if (names.Locate(event.GetEventName())) kept.Append(event);
  }
  for (const ZEMVRDeviceEvent& event : kept) {
    const int id = _onIdle->AddDeviceCallback(this, ZEMListValZEMVRDeviceEvent{event},
                                              ZEMSubscriberMethodCast(&ZEMVRButtonDispatcher::ButtonEventCB));
    if (id) _deviceCallbacks.push_back(id);
  }
  if (_calibration) PushToDriver(_calibration, *_configuration);
}

void ZEMVRButtonDispatcher::PushToDriver(ZEMSpaceCalibration* calibration, const ZEMVRButtonConfiguration& configuration) {
  if (!calibration) return;
  const ZEMString driver(kSpaceDriver);
  for (int button = 1; button <= kDriverButtons; ++button) {
    ZEMUnicodeString title;
    int functionID = 0;
    // Function 78 alone gives empty text and assignment 78; a header such as Undo gives its stored
    // title and, in the default maps, assignment 0.
    configuration.GetMapping(driver, ButtonEvent(button), title, functionID);
    calibration->SetDriverButtonText(button, title);
    calibration->SetDriverButtonAssignment(button, functionID);
  }
  calibration->SetDriverInfoLineText(configuration.GetConfigName(driver, configuration.GetActiveConfig(driver)));
}

// ---------------------------------------------------------------- presses

void ZEMVRButtonDispatcher::ButtonEventCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* events = dynamic_cast<ZEMVRNotification*>(notification);
  if (!events || !_configuration) return;
  ZEMHandle<ZEMVRButtonDispatcher> hold(this);
  ZEMVRManager manager;
  // A command started through SendNotification may end this object's work, hence hold and the new
  // test of _configuration on each turn.
  for (const ZEMVRDeviceEvent* event = events->Oldest(); event && _configuration; event = events->Newer()) {
    const int* value = event->GetIntegerValue();
    if (!value || *value == 0) continue;  // a release
    ZEMUnicodeString title;
    int functionID = 0;
    const ZEMString headerID = _configuration->GetMapping(manager.GetDeviceDriverName(event->GetDeviceDriverID()),
                                                          event->GetEventName(), title, functionID);
    // A driver function alone: the driver does it itself.
    if (headerID.IsEmpty()) continue;
    auto* press = new ZEMVRButtonNotification(headerID);
    SendNotification(this, press);
    ZEMCleaner::DeleteOnTransactionEnd(press);
  }
}

void ZEMVRButtonDispatcher::AnalyseButtonCB(ZEMCommand* from, ZEMNotification* notification, void*) {
  auto* press = dynamic_cast<ZEMVRButtonNotification*>(notification);
  if (from != this || !press) return;
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(press->GetHeaderID(), 0);
  // A press during a modal window is dropped, not kept for later.
  if (!header || ZEMDlgAModalWindowIsDisplayed()) return;
  // A command that is active or suspended is not started again, nor one
  // started by an earlier press of this batch that is not active yet.
  const ZEMListPtrT<ZEMCommand>* running = header->GetRunningCommands();
  // With two presses of one button in a batch, the first starts the command and the second finds
  // the running list filled and does nothing.
  if (header->GetCmdState() == 0 && (!running || running->IsEmpty())) header->StartCommand();
}
