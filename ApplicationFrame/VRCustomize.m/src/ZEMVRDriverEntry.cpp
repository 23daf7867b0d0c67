/*
 * Resolves a driver's active configuration from a stored number.
 */
#include "ZEMVRDriverEntry.h"

ZEMVRDriverEntry::ZEMVRDriverEntry() = default;

ZEMVRDriverEntry::ZEMVRDriverEntry(const ZEMString& name, int deviceID) : Name(name), DeviceID(deviceID) {}

ZEMVRConfigEntry* ZEMVRDriverEntry::GetActive() {
  // The number counts from 1: with 3 configurations, 3 gives Configs[2], while 0 or 4 gives null.
  if (ActiveConfig < 1 || ActiveConfig > GetConfigCount()) return nullptr;
  return &Configs[static_cast<std::size_t>(ActiveConfig - 1)];
}

const ZEMVRConfigEntry* ZEMVRDriverEntry::GetActive() const { return const_cast<ZEMVRDriverEntry*>(this)->GetActive(); }
