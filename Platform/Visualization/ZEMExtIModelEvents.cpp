/*
 * Sends a component's events through one dispatcher, made by GetDispatcher when first needed, with
 * Receive simply forwarding to Dispatch.
 */
#include "ZEMExtIModelEvents.h"

#include "ZEMNotificationDispatcher.h"

ZEMImplementClass(ZEMExtIModelEvents, DataExtension, ZEMExtension, Visualization);

ZEMExtIModelEvents::ZEMExtIModelEvents() = default;

// The dispatcher is still null if no event was sent and nobody asked for it.
ZEMExtIModelEvents::~ZEMExtIModelEvents() {
  if (_dispatcher) _dispatcher->Release();
}

HRESULT ZEMExtIModelEvents::QueryInterface(const IID& iid, void** out) {
  // The interface served here is tried first; other requests go to the base.
  if (ZEMAnswerInterfaces<ZEMIModelEvents>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

void ZEMExtIModelEvents::Dispatch(ZEMNotification* notification) {
  if (!notification) return;
  GetDispatcher()->DispatchCallbacks(ZEMNotificationDispatcher::GetConnexion(), notification, GetComponent());
}

void ZEMExtIModelEvents::Receive(ZEMNotification* notification) { Dispatch(notification); }

ZEMNotificationDispatcher* ZEMExtIModelEvents::GetDispatcher() {
  if (!_dispatcher) _dispatcher = new ZEMNotificationDispatcher(GetComponent());
  return _dispatcher;
}
