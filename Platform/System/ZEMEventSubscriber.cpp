#include "ZEMEventSubscriber.h"

#include <vector>

ZEMImplementClass(ZEMEventSubscriber, Component, ZEMBaseUnknown, "System");

ZEMEventSubscriber::ZEMEventSubscriber() = default;

ZEMEventSubscriber::ZEMEventSubscriber(const ZEMEventSubscriber& other) : ZEMBaseUnknown(other) {}

ZEMEventSubscriber::~ZEMEventSubscriber() {
  RemoveAllSubscriptions();
  if (ZEMCallbackManager* manager = _manager) {
    _manager = nullptr;
    // Someone may still hold the manager: it must not call into us.
    manager->RemoveAllCallbacks();
    manager->SetSender(nullptr);
    manager->Release();
  }
}

ZEMCallbackManager* ZEMEventSubscriber::GetCallbackManager() {
  if (!_manager && !IsBeingDestroyed()) _manager = new ZEMCallbackManager(static_cast<void*>(this));
  return _manager;
}

int ZEMEventSubscriber::AddCallback(ZEMEventSubscriber* publisher, const char* eventName, ZEMSubscriberMethod method,
                                    void* data) {
  return publisher ? AddCallback(publisher->GetCallbackManager(), eventName, method, data) : 0;
}

int ZEMEventSubscriber::AddCallback(ZEMEventSubscriber* publisher, const char* eventName,
                                    ZEMCallbackFunction function, void* data) {
  return publisher ? AddCallback(publisher->GetCallbackManager(), eventName, std::move(function), data) : 0;
}

int ZEMEventSubscriber::AddCallback(ZEMCallbackManager* manager, const char* eventName, ZEMSubscriberMethod method,
                                    void* data) {
  return manager ? manager->AddCallback(eventName, this, method, data) : 0;
}

int ZEMEventSubscriber::AddCallback(ZEMCallbackManager* manager, const char* eventName,
                                    ZEMCallbackFunction function, void* data) {
  return manager ? manager->AddCallback(eventName, this, std::move(function), data) : 0;
}

HRESULT ZEMEventSubscriber::RemoveCallback(ZEMEventSubscriber* publisher, int cookie) {
  return publisher ? RemoveCallback(publisher->GetCallbackManager(), cookie) : E_FAIL;
}

HRESULT ZEMEventSubscriber::RemoveCallback(ZEMCallbackManager* manager, int cookie) {
  return manager ? manager->RemoveCallback(cookie) : E_FAIL;
}

int ZEMEventSubscriber::RemoveSubscriberCallbacks(ZEMEventSubscriber* publisher, const char* eventName) {
  return publisher ? RemoveSubscriberCallbacks(publisher->GetCallbackManager(), eventName) : 0;
}

int ZEMEventSubscriber::RemoveSubscriberCallbacks(ZEMCallbackManager* manager, const char* eventName) {
  return manager ? manager->RemoveSubscriberCallbacks(this, eventName) : 0;
}

int ZEMEventSubscriber::RemoveAllSubscriptions() {
  int removed = 0;
  while (!_subscriptions.empty()) {
    ZEMCallbackManager* manager = _subscriptions.begin()->first;
    const int n = manager->RemoveSubscriberCallbacks(this);
    removed += n;
    // Guard against a count that no longer matches the manager's entries.
    if (n == 0) _subscriptions.erase(manager);
  }
  return removed;
}
