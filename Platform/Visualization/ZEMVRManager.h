#pragma once
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMVRDeviceEvent.h"
#include "ZEMVisualizationExport.h"

// The device manager of the virtual-reality library: the device drivers
// running on this machine, by identifier, with their names and the events
// they can send. Made on the stack where needed; every instance sees the
// same drivers.
//
// No real device driver runs here. A test, or a module acting as a
// driver, declares a driver (AddDeviceDriver) and sends its events
// (SendDeviceEvent); the on-idle dispatchers then deliver them.
class ExportedByZEMVisualization ZEMVRManager {
public:
  ZEMVRManager() = default;

  // The identifiers of the running drivers, in the order they started.
  ZEMListValT<int> GetDeviceDriverList() const;
  // Empty for an unknown identifier.
  ZEMString GetDeviceDriverName(int driverID) const;
  // The events the driver can send (no value); empty for an unknown one.
  ZEMListValZEMVRDeviceEvent GetEventList(int driverID) const;

  // --- the drivers' side ----------------------------------------------------
  // A driver starts: answers its identifier (> 0), 0 for an empty name.
  static int AddDeviceDriver(const ZEMString& name, const ZEMListValT<ZEMString>& eventNames);
  // 1 when the driver was running.
  static int RemoveDeviceDriver(int driverID);
  // The first running driver of that name, 0 when none.
  static int FindDeviceDriver(const ZEMString& name);
  // The driver sends one of its events, with a value or without; answers 1,
  // or 0 (nothing sent) for an unknown driver or an event it does not offer.
  static int SendDeviceEvent(int driverID, const ZEMString& eventName, int value);
  static int SendDeviceEvent(int driverID, const ZEMString& eventName);
  // No driver runs any more.
  static void ResetForTests();

private:
  static int Send(const ZEMVRDeviceEvent& event);
};
