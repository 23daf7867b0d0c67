#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMString.h"
#include "ZEMVRConfigEntry.h"

// A device driver's configurations, one of them active (numbered from 1).
class ExportedByZEMApplicationFrame ZEMVRDriverEntry {
public:
  ZEMVRDriverEntry();
  ZEMVRDriverEntry(const ZEMString& name, int deviceID);

  // The active configuration, null when ActiveConfig is out of range.
  ZEMVRConfigEntry* GetActive();
  const ZEMVRConfigEntry* GetActive() const;
  int GetConfigCount() const { return static_cast<int>(Configs.size()); }

  // "SpaceDaemon" for the 3D mouse.
  ZEMString Name;
  // The model the defaults were built for; 0 when unknown or another driver.
  int DeviceID = 0;
  // From 1; 0 means none.
  int ActiveConfig = 0;
  std::vector<ZEMVRConfigEntry> Configs;
};
