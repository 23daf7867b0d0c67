#pragma once
#include <vector>

#include "ZEMVRDispatcher.h"
#include "ZEMVisualizationExport.h"

class ZEMCommand;

// A dispatcher that receives every event the drivers send from the moment
// it exists and hands them to its callbacks in idle time: at the next idle
// cycle of the event loop, all the events received since, in one delivery.
class ExportedByZEMVisualization ZEMVRDispatcherOnIdle : public ZEMVRDispatcher {
  ZEMDeclareClass;

public:
  ZEMVRDispatcherOnIdle();
  ~ZEMVRDispatcherOnIdle() override;

  // Events received and not yet delivered.
  int GetPendingEventCount() const { return static_cast<int>(_pending.size()); }

  // For the device manager: an event sent by a driver.
  static void ReceiveForAll(const ZEMVRDeviceEvent& event);

private:
  void Receive(const ZEMVRDeviceEvent& event);
  static void IdleCB(ZEMCommand*, void* data);

  std::vector<ZEMVRDeviceEvent> _pending;
  bool _subscribed = false;
};
