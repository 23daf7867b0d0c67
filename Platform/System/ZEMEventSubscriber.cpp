#include "ZEMEventSubscriber.h"

#include <algorithm>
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
  while (!_subscriptions.Empty()) {
    ZEMCallbackManager* manager = _subscriptions.First();
    const int n = manager->RemoveSubscriberCallbacks(this);
    removed += n;
    // Guard against a count that no longer matches the manager's entries.
    if (n == 0) _subscriptions.Forget(manager);
  }
  return removed;
}

// ---------------------------------------------------------------- index

void ZEMEventSubscriber::Subscriptions::Add(ZEMCallbackManager* manager, int cookie) {
  if (_mapped) {
    _map[manager].push_back(cookie);
    return;
  }
  if (_flat.size() < kFlat) {
    // A representation subscribes to a few events of its header at once.
    if (_flat.empty()) _flat.reserve(4);
    _flat.emplace_back(manager, cookie);
    return;
  }
  // Cookies grow: the flat list is in cookie order, so is each manager's.
  for (const auto& [m, c] : _flat) _map[m].push_back(c);
  _flat.clear();
  _flat.shrink_to_fit();
  _mapped = true;
  _map[manager].push_back(cookie);
}

void ZEMEventSubscriber::Subscriptions::Withdraw(ZEMCallbackManager* manager, int cookie) {
  if (!_mapped) {
    auto it = std::find(_flat.begin(), _flat.end(), std::pair(manager, cookie));
    if (it != _flat.end()) _flat.erase(it);
    return;
  }
  auto m = _map.find(manager);
  if (m == _map.end()) return;
  std::vector<int>& cookies = m->second;
  auto it = std::lower_bound(cookies.begin(), cookies.end(), cookie);
  if (it != cookies.end() && *it == cookie) cookies.erase(it);
  if (cookies.empty()) _map.erase(m);
}

void ZEMEventSubscriber::Subscriptions::Copy(ZEMCallbackManager* manager, ZEMCallbackManager::Cookies& cookies) const {
  if (!_mapped) {
    for (const auto& [m, c] : _flat)
      if (m == manager) cookies.Push(c);
    return;
  }
  if (auto m = _map.find(manager); m != _map.end())
    for (int c : m->second) cookies.Push(c);
}

void ZEMEventSubscriber::Subscriptions::Take(ZEMCallbackManager* manager, ZEMCallbackManager::Cookies& cookies) {
  Copy(manager, cookies);
  Forget(manager);
}

void ZEMEventSubscriber::Subscriptions::Forget(ZEMCallbackManager* manager) {
  if (_mapped) _map.erase(manager);
  else std::erase_if(_flat, [manager](const auto& s) { return s.first == manager; });
}
