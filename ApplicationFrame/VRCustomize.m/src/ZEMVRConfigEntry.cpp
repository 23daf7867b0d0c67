/*
 * Finds a configuration's map by event name with a linear search: the first match wins, and no
 * match gives null.
 */
#include "ZEMVRConfigEntry.h"

ZEMVRConfigEntry::ZEMVRConfigEntry() = default;

ZEMVRConfigEntry::ZEMVRConfigEntry(const ZEMUnicodeString& name) : Name(name) {}

ZEMVRMapEntry* ZEMVRConfigEntry::FindMap(const ZEMString& eventName) {
  for (ZEMVRMapEntry& map : Maps)
    if (map.EventName == eventName) return &map;
  return nullptr;
}

const ZEMVRMapEntry* ZEMVRConfigEntry::FindMap(const ZEMString& eventName) const {
  return const_cast<ZEMVRConfigEntry*>(this)->FindMap(eventName);
}
