#pragma once
#include <map>
#include <vector>

#include "ZEMCallbackManager.h"
#include "ZEMEventSubscriber.h"
#include "ZEMVRDeviceEvent.h"
#include "ZEMVisualizationExport.h"

// Hands device events to the device callbacks registered on it. A callback
// names the events it wants (kinds: name and driver); each delivery calls,
// in registration order, every callback that wants some of the events, with
// one ZEMVRNotification holding those events oldest first. A callback goes
// away with its subscriber.
class ExportedByZEMVisualization ZEMVRDispatcher : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  ZEMVRDispatcher();
  ~ZEMVRDispatcher() override;

  // Answers the callback's identifier (> 0), 0 for a null subscriber or
  // method or an empty event list.
  int AddDeviceCallback(ZEMEventSubscriber* subscriber, const ZEMListValZEMVRDeviceEvent& events,
                        ZEMSubscriberMethod method, void* data = nullptr);
  // 1 when removed, 0 for an identifier that is not (or no more) registered.
  int RemoveDeviceCallback(int id);
  // The callbacks still registered.
  int GetDeviceCallbackCount();

protected:
  void Deliver(const std::vector<ZEMVRDeviceEvent>& events);

private:
  struct Callback {
    std::string eventName;  // private to the callback on this dispatcher's manager
    ZEMListValZEMVRDeviceEvent events;
  };
  std::map<int, Callback> _callbacks;  // by cookie: registration order
  int _nextName = 1;
};
