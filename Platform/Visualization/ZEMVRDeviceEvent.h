#pragma once
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMVisualizationExport.h"

// One event of a device driver: its name ("BUTTON3_EVENT"), the driver that
// sends it, and, for an event that carries one, an integer value (for a
// button: non-zero pressed, 0 released). The events a driver offers
// (ZEMVRManager::GetEventList) carry no value.
class ExportedByZEMVisualization ZEMVRDeviceEvent {
public:
  ZEMVRDeviceEvent() = default;
  ZEMVRDeviceEvent(const ZEMString& eventName, int driverID) : _name(eventName), _driver(driverID) {}
  ZEMVRDeviceEvent(const ZEMString& eventName, int driverID, int value)
      : _name(eventName), _driver(driverID), _value(value), _hasValue(true) {}

  const ZEMString& GetEventName() const { return _name; }
  int GetDeviceDriverID() const { return _driver; }
  // Null when the event carries no value.
  const int* GetIntegerValue() const { return _hasValue ? &_value : nullptr; }

  // The same kind of event: same name from the same driver.
  bool IsSameEvent(const ZEMVRDeviceEvent& other) const;
  // The same kind and the same value.
  friend ExportedByZEMVisualization bool operator==(const ZEMVRDeviceEvent& a, const ZEMVRDeviceEvent& b);

private:
  ZEMString _name;
  int _driver = 0;
  int _value = 0;
  bool _hasValue = false;
};

using ZEMListValZEMVRDeviceEvent = ZEMListValT<ZEMVRDeviceEvent>;
