/*
 * Routes device events to callbacks by giving each its own event name on the callback manager, so
 * dispatching that name reaches one callback alone. The manager's cookie is both the public
 * identifier and the key of the map that remembers the wanted events. Deliver filters the incoming
 * events for each callback and dispatches only when some remain.
 */
#include "ZEMVRDispatcher.h"

#include <string>

#include "ZEMHandle.h"
#include "ZEMVRNotification.h"

ZEMImplementClass(ZEMVRDispatcher, Component, ZEMEventSubscriber, Visualization);

ZEMVRDispatcher::ZEMVRDispatcher() = default;

ZEMVRDispatcher::~ZEMVRDispatcher() = default;

int ZEMVRDispatcher::AddDeviceCallback(ZEMEventSubscriber* subscriber, const ZEMListValZEMVRDeviceEvent& events,
                                       ZEMSubscriberMethod method, void* data) {
  ZEMCallbackManager* manager = GetCallbackManager();
  if (!subscriber || !method || events.IsEmpty() || !manager) return 0;
  std::string name = "ZEMVRDeviceCallback." + std::to_string(_nextName++);
  const int cookie = manager->AddCallback(name.c_str(), subscriber, method, data);
  // A cookie of 0 means the manager registered nothing, so nothing is kept here either.
  if (cookie) _callbacks[cookie] = Callback{std::move(name), events};
  return cookie;
}

int ZEMVRDispatcher::RemoveDeviceCallback(int id) {
  auto it = _callbacks.find(id);
  if (it == _callbacks.end()) return 0;
  _callbacks.erase(it);
  ZEMCallbackManager* manager = GetExistingCallbackManager();
  return manager && SUCCEEDED(manager->RemoveCallback(id)) ? 1 : 0;
}

int ZEMVRDispatcher::GetDeviceCallbackCount() {
  ZEMCallbackManager* manager = GetExistingCallbackManager();
  // Callbacks of destroyed subscribers went with them.
  std::erase_if(_callbacks, [&](const auto& entry) { return !manager || !manager->HasCallback(entry.first); });
  return static_cast<int>(_callbacks.size());
}

void ZEMVRDispatcher::Deliver(const std::vector<ZEMVRDeviceEvent>& events) {
  if (events.empty()) return;
  ZEMHandle<ZEMVRDispatcher> hold(this);  // a callback may release this dispatcher
  std::vector<int> cookies;
  // The identifiers are copied because callbacks may add or remove entries during the loop; one
  // added meanwhile waits for the next delivery.
  for (const auto& entry : _callbacks) cookies.push_back(entry.first);
  for (int cookie : cookies) {
    auto it = _callbacks.find(cookie);
    ZEMCallbackManager* manager = GetExistingCallbackManager();
    if (it == _callbacks.end() || !manager) continue;  // removed meanwhile
    std::vector<ZEMVRDeviceEvent> wanted;
    for (const ZEMVRDeviceEvent& event : events)
      for (const ZEMVRDeviceEvent& kind : it->second.events)
        if (event.IsSameEvent(kind)) {
          wanted.push_back(event);
          // One match is enough, so an event kind listed twice does not deliver the event twice.
          break;
        }
    if (wanted.empty()) continue;
    // Copied because the callback may remove its own entry while the dispatch still uses the name.
    const std::string name = it->second.eventName;
    auto notification = ZEMHandle<ZEMVRNotification>::Take(new ZEMVRNotification(std::move(wanted)));
    manager->DispatchCallbacks(name.c_str(), notification.get());
  }
}
