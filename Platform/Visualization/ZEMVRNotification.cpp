/*
 * Holds a batch of events and walks it from front to back with one shared cursor.
 */
#include "ZEMVRNotification.h"

ZEMImplementClass(ZEMVRNotification, Component, ZEMNotification, Visualization);

ZEMVRNotification::ZEMVRNotification(std::vector<ZEMVRDeviceEvent> events) : _events(std::move(events)) {}

ZEMVRNotification::~ZEMVRNotification() = default;

const ZEMVRDeviceEvent* ZEMVRNotification::Oldest() {
  _cursor = 0;
  return _events.empty() ? nullptr : &_events.front();
}

const ZEMVRDeviceEvent* ZEMVRNotification::Newer() {
  // With two events, the first call gives index 1; the next parks the cursor at 2, so further
  // calls stay null.
  if (_cursor + 1 >= _events.size()) {
    _cursor = _events.size();
    return nullptr;
  }
  return &_events[++_cursor];
}
