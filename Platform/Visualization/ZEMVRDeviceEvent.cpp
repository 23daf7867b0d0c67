/*
 * Compares events by driver and name; equality also needs matching values, and an event with value
 * 0 differs from one without.
 */
#include "ZEMVRDeviceEvent.h"

bool ZEMVRDeviceEvent::IsSameEvent(const ZEMVRDeviceEvent& other) const {
  return _driver == other._driver && _name == other._name;
}

bool operator==(const ZEMVRDeviceEvent& a, const ZEMVRDeviceEvent& b) {
  return a.IsSameEvent(b) && a._hasValue == b._hasValue && (!a._hasValue || a._value == b._value);
}
