/*
 * Records what subscribers do with a device event. Opening and locking are independent states:
 * neither checks the other.
 */
#include "ZEM3DPickingEvent.h"

ZEMImplementClass(ZEM3DPickingEvent, Component, ZEMNotification, Visualization);

ZEM3DPickingEvent::ZEM3DPickingEvent(const ZEM4x4Matrix& pointing, const ZEM4x4Matrix& device)
    : _pointing(pointing), _device(device) {}

ZEM3DPickingEvent::~ZEM3DPickingEvent() = default;

int ZEM3DPickingEvent::StartModify() {
  if (_open || _refuse) return 0;
  _open = 1;
  return 1;
}

int ZEM3DPickingEvent::StopModify() {
  if (!_open) {
    ++_unpairedStops;
    return 0;
  }
  _open = 0;
  return 1;
}

int ZEM3DPickingEvent::Lock(void* owner) {
  // The current holder may lock again; the lock is not counted, so one UnLock frees it.
  if (_owner && _owner != owner) return 0;
  _owner = owner;
  return 1;
}

int ZEM3DPickingEvent::UnLock(void* owner) {
  // Succeeds when nobody holds the lock too, so a subscriber can unlock before it locks.
  if (_owner && _owner != owner) return 0;
  _owner = nullptr;
  return 1;
}

void ZEM3DPickingEvent::Pick2D(int x, int y, const std::vector<ZEM3DViewpoint*>& viewpoints) {
  // The count covers all picks, but only the last one's pixel and viewpoints are kept.
  ++_picks;
  _pickX = x;
  _pickY = y;
  _pickViewpoints = viewpoints;
}
