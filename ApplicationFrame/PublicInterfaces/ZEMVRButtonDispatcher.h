#pragma once
#include <memory>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

class ZEMNotification;
class ZEMSpaceCalibration;
class ZEMVRButtonConfiguration;
class ZEMVRDispatcherOnIdle;

// Makes the buttons of a 3D mouse start the commands that the active button
// configuration binds to them, and shows the mapping on the driver's
// display. One per process, made by the application at its start when
// virtual reality is active and ended with it.
//
// Nothing happens before its first time-out, 1000 ms after creation: then
// it looks for the 3D mouse driver ("SpaceDaemon"), reads the configuration
// and registers one device callback per mapped event. While the driver is
// not found it looks again every 1000 ms. A press becomes a
// ZEMVRButtonNotification that the dispatcher sends itself; on it the
// header's command starts, unless it runs already or a modal window is shown.
class ExportedByZEMApplicationFrame ZEMVRButtonDispatcher : public ZEMCommand {
  ZEMDeclareClass;

public:
  static ZEMVRButtonDispatcher* Instantiate();
  // Never creates.
  static ZEMVRButtonDispatcher* GetInstance();
  // Removes the callbacks and ends the dispatcher (delayed destruction).
  static void Destroy();

  // After a change of the settings by another holder: -1 before the first
  // poll; else reads the configuration again, installs the callbacks again
  // and answers 0.
  int Reload();
  // What the driver shows and does for buttons 1 to 32 and its information
  // line, from the active configuration of the 3D mouse driver.
  static void PushToDriver(ZEMSpaceCalibration* calibration, const ZEMVRButtonConfiguration& configuration);

  // What the dispatcher holds (null until the first poll).
  const ZEMVRButtonConfiguration* GetConfiguration() const { return _configuration.get(); }
  int GetDeviceCallbackCount() const { return static_cast<int>(_deviceCallbacks.size()); }
  int GetDeviceID() const { return _deviceID; }
  int HasCalibration() const { return _calibration ? 1 : 0; }

  static void PollDriverCB(ZEMCommand* dispatcher, void* data);
  void InstallDeviceCallbacks();
  void ButtonEventCB(const char* eventName, void* sender, ZEMNotification* notification, void* data, int cookie);
  void AnalyseButtonCB(ZEMCommand* from, ZEMNotification* notification, void* data);

private:
  ZEMVRButtonDispatcher();
  ~ZEMVRButtonDispatcher() override;
  void ArmTimeOut();
  void Poll();

  int _analyseCallback = 0;
  ZEMVRDispatcherOnIdle* _onIdle = nullptr;
  std::unique_ptr<ZEMVRButtonConfiguration> _configuration;
  std::vector<int> _deviceCallbacks;
  int _timeOut = 0;
  ZEMSpaceCalibration* _calibration = nullptr;
  int _deviceID = 0;
};
