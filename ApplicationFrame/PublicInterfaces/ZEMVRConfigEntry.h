#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMUnicodeString.h"
#include "ZEMVRMapEntry.h"

// A named configuration of a driver: its button maps, in order.
class ExportedByZEMApplicationFrame ZEMVRConfigEntry {
public:
  ZEMVRConfigEntry();
  explicit ZEMVRConfigEntry(const ZEMUnicodeString& name);

  // The first map of that event, null when none.
  ZEMVRMapEntry* FindMap(const ZEMString& eventName);
  const ZEMVRMapEntry* FindMap(const ZEMString& eventName) const;

  ZEMUnicodeString Name;
  std::vector<ZEMVRMapEntry> Maps;
};
