/*
 * Queues device events for each live dispatcher and delivers them in one batch from an idle
 * callback of the event loop. ReceiveForAll reaches the dispatchers through a process-wide list
 * that the constructor and destructor maintain. The first queued event subscribes IdleCB, and
 * later ones just join the queue until it runs.
 */
#include "ZEMVRDispatcherOnIdle.h"

#include <algorithm>

#include "ZEMEventLoop.h"
#include "ZEMHandle.h"

ZEMImplementClass(ZEMVRDispatcherOnIdle, Component, ZEMVRDispatcher, Visualization);

namespace {
std::vector<ZEMVRDispatcherOnIdle*>& Live() {
  static std::vector<ZEMVRDispatcherOnIdle*> live;
  return live;
}
}  // namespace

ZEMVRDispatcherOnIdle::ZEMVRDispatcherOnIdle() { Live().push_back(this); }

ZEMVRDispatcherOnIdle::~ZEMVRDispatcherOnIdle() {
  std::erase(Live(), this);
  if (_subscribed) ZEMEventLoop::Get().RemoveSubscribe(2, nullptr, this, &ZEMVRDispatcherOnIdle::IdleCB);
}

void ZEMVRDispatcherOnIdle::ReceiveForAll(const ZEMVRDeviceEvent& event) {
  // Walks a copy, so a change to the live list during the loop cannot invalidate the iteration.
  for (ZEMVRDispatcherOnIdle* dispatcher : std::vector<ZEMVRDispatcherOnIdle*>(Live())) dispatcher->Receive(event);
}

void ZEMVRDispatcherOnIdle::Receive(const ZEMVRDeviceEvent& event) {
  _pending.push_back(event);
  if (_subscribed) return;
  // The flag is set only when Subscribe answers nonzero; after a 0, the next event tries again.
  _subscribed = ZEMEventLoop::Get().Subscribe(2, nullptr, this, &ZEMVRDispatcherOnIdle::IdleCB) != 0;
}

void ZEMVRDispatcherOnIdle::IdleCB(ZEMCommand*, void* data) {
  ZEMHandle<ZEMVRDispatcherOnIdle> self(static_cast<ZEMVRDispatcherOnIdle*>(data));
  ZEMEventLoop::Get().RemoveSubscribe(2, nullptr, data, &ZEMVRDispatcherOnIdle::IdleCB);
  // The subscription and queue are reset before Deliver, so an event arriving during delivery
  // subscribes again and waits for the next batch.
  self->_subscribed = false;
  std::vector<ZEMVRDeviceEvent> events;
  events.swap(self->_pending);
  self->Deliver(events);
}
