#include "ZEMCallbackManager.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMNotification.h"

ZEMImplementClass(ZEMCallbackManager, Component, ZEMBaseUnknown, "System");

namespace {
int NextCookie() {
  static int last = 0;
  if (last == INT_MAX) last = 0;  // not reached in practice; cookies stay positive
  return ++last;
}
}  // namespace

ZEMCallbackManager::ZEMCallbackManager(void* sender) : _sender(sender), _alive(std::make_shared<bool>(true)) {}

ZEMCallbackManager::~ZEMCallbackManager() {
  *_alive = false;
  RemoveAllCallbacks();
}

int ZEMCallbackManager::AddCallback(const char* eventName, ZEMEventSubscriber* subscriber, ZEMSubscriberMethod method,
                                    void* data) {
  if (!method || !subscriber) return 0;
  return Add(eventName, subscriber, method, nullptr, data);
}

int ZEMCallbackManager::AddCallback(const char* eventName, ZEMEventSubscriber* subscriber,
                                    ZEMCallbackFunction function, void* data) {
  if (!function) return 0;
  return Add(eventName, subscriber, nullptr, std::move(function), data);
}

int ZEMCallbackManager::Add(const char* eventName, ZEMEventSubscriber* subscriber, ZEMSubscriberMethod method,
                            ZEMCallbackFunction function, void* data) {
  if (!eventName || !*eventName) return 0;
  // A subscriber being destroyed would never be told to go.
  if (subscriber && subscriber->IsBeingDestroyed()) return 0;
  const int cookie = NextCookie();
  _entries.emplace(cookie, Entry{eventName, subscriber, method, std::move(function), data});
  _byName[eventName].insert(cookie);
  if (subscriber) {
    _bySubscriber[subscriber].insert(cookie);
    ++subscriber->_subscriptions[this];
  }
  return cookie;
}

void ZEMCallbackManager::Erase(std::map<int, Entry>::iterator it) {
  const int cookie = it->first;
  Entry& e = it->second;
  if (auto n = _byName.find(e.eventName); n != _byName.end()) {
    n->second.erase(cookie);
    if (n->second.empty()) _byName.erase(n);
  }
  if (e.subscriber) {
    if (auto s = _bySubscriber.find(e.subscriber); s != _bySubscriber.end()) {
      s->second.erase(cookie);
      if (s->second.empty()) _bySubscriber.erase(s);
    }
    auto& subs = e.subscriber->_subscriptions;
    if (auto m = subs.find(this); m != subs.end() && --m->second <= 0) subs.erase(m);
  }
  _entries.erase(it);
}

HRESULT ZEMCallbackManager::RemoveCallback(int cookie) {
  auto it = _entries.find(cookie);
  if (it == _entries.end()) return E_FAIL;
  Erase(it);
  return S_OK;
}

int ZEMCallbackManager::RemoveSubscriberCallbacks(ZEMEventSubscriber* subscriber, const char* eventName) {
  auto s = _bySubscriber.find(subscriber);
  if (s == _bySubscriber.end()) return 0;
  const std::vector<int> cookies(s->second.begin(), s->second.end());
  int removed = 0;
  for (int cookie : cookies) {
    auto it = _entries.find(cookie);
    if (it == _entries.end()) continue;
    if (eventName && it->second.eventName != eventName) continue;
    Erase(it);
    ++removed;
  }
  return removed;
}

void ZEMCallbackManager::SubscriberGone(ZEMEventSubscriber* subscriber) { RemoveSubscriberCallbacks(subscriber); }

void ZEMCallbackManager::RemoveAllCallbacks() {
  while (!_entries.empty()) Erase(_entries.begin());
}

int ZEMCallbackManager::DispatchCallbacks(const char* eventName, ZEMNotification* notification, void* data) {
  if (_entries.empty()) return 0;
  std::vector<int> cookies;
  const bool byName = eventName && *eventName;
  if (byName) {
    if (auto n = _byName.find(std::string_view(eventName)); n != _byName.end()) cookies.assign(n->second.begin(), n->second.end());
  } else if (notification) {
    for (ZEMMetaClass* m = notification->GetMetaObject(); m; m = m->GetBaseMeta())
      if (auto n = _byName.find(std::string_view(m->GetName())); n != _byName.end())
        cookies.insert(cookies.end(), n->second.begin(), n->second.end());
    std::sort(cookies.begin(), cookies.end());
    cookies.erase(std::unique(cookies.begin(), cookies.end()), cookies.end());
  }
  if (cookies.empty()) return 0;

  // Callbacks may destroy this manager, its publisher or any subscriber.
  const std::shared_ptr<bool> alive = _alive;
  const ZEMHandle<ZEMNotification> keep(notification);
  void* const sender = data ? data : GetSender();
  const char* const name = eventName ? eventName : "";
  int called = 0;
  for (int cookie : cookies) {
    if (!*alive) break;
    auto it = _entries.find(cookie);
    if (it == _entries.end()) continue;  // removed meanwhile
    ZEMEventSubscriber* subscriber = it->second.subscriber;
    const ZEMSubscriberMethod method = it->second.method;
    void* const subscriptionData = it->second.data;
    ++called;
    if (method) {
      (subscriber->*method)(name, sender, notification, subscriptionData, cookie);
    } else {
      const ZEMCallbackFunction function = it->second.function;  // the entry may go during the call
      function(name, sender, notification, subscriptionData, cookie);
    }
  }
  return called;
}

int ZEMCallbackManager::GetCallbackCount(const char* eventName) const {
  if (!eventName) return static_cast<int>(_entries.size());
  auto n = _byName.find(eventName);
  return n == _byName.end() ? 0 : static_cast<int>(n->second.size());
}

bool ZEMCallbackManager::HasCallback(int cookie) const { return _entries.count(cookie) != 0; }

ZEMCallbackManager* ZEMGetDefaultCallbackManager(ZEMBaseUnknown* obj) {
  if (!obj) return nullptr;
  if (auto* manager = dynamic_cast<ZEMCallbackManager*>(obj)) return manager;
  if (auto* subscriber = dynamic_cast<ZEMEventSubscriber*>(obj)) return subscriber->GetCallbackManager();
  return nullptr;
}
