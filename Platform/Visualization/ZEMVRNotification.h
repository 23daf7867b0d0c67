#pragma once
#include <vector>

#include "ZEMNotification.h"
#include "ZEMVRDeviceEvent.h"
#include "ZEMVisualizationExport.h"

// What a device callback receives: the device events delivered to it in one
// go, oldest first.
class ExportedByZEMVisualization ZEMVRNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  explicit ZEMVRNotification(std::vector<ZEMVRDeviceEvent> events);
  ~ZEMVRNotification() override;

  // The oldest event (null when there is none); Newer then walks towards the
  // most recent one and answers null after it.
  const ZEMVRDeviceEvent* Oldest();
  const ZEMVRDeviceEvent* Newer();
  int GetEventCount() const { return static_cast<int>(_events.size()); }

private:
  std::vector<ZEMVRDeviceEvent> _events;
  std::size_t _cursor = 0;
};
