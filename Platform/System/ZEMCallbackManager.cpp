#include "ZEMCallbackManager.h"

#include <algorithm>
#include <climits>
#include <span>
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
  if (_entries.size() - _live > _live && _entries.size() - _live > 32) Compact();
  const int cookie = NextCookie();
  auto name = _byName.find(std::string_view(eventName));
  if (name == _byName.end()) name = _byName.emplace(std::string(eventName), std::vector<int>()).first;
  name->second.push_back(cookie);
  _entries.push_back(Entry{cookie, &name->first, &name->second, subscriber, method, std::move(function), data, true});
  ++_live;
  // clear() wipes every bucket, even of an empty table.
  if (!_byFamily.empty()) _byFamily.clear();
  if (subscriber) {
    std::vector<int>& cookies = subscriber->_subscriptions[this];
    // A representation subscribes to a few events of its header at once.
    if (cookies.empty()) cookies.reserve(4);
    cookies.push_back(cookie);
  }
  return cookie;
}

namespace {
bool CookieBefore(const auto& entry, int cookie) { return entry.cookie < cookie; }

// Takes cookie out of a list in cookie order; true when the list is then empty.
bool Withdraw(std::vector<int>& cookies, int cookie) {
  auto it = std::lower_bound(cookies.begin(), cookies.end(), cookie);
  if (it != cookies.end() && *it == cookie) cookies.erase(it);
  return cookies.empty();
}
}  // namespace

ZEMCallbackManager::Entry* ZEMCallbackManager::Find(int cookie, std::size_t& from) {
  if (from > _entries.size()) from = 0;
  // A dispatch goes forward: the next entries first.
  for (std::size_t at = from, end = std::min(from + 8, _entries.size()); at < end && _entries[at].cookie <= cookie; ++at)
    if (_entries[at].cookie == cookie) {
      from = at;
      return _entries[at].live ? &_entries[at] : nullptr;
    }
  auto it = std::lower_bound(_entries.begin() + static_cast<std::ptrdiff_t>(from), _entries.end(), cookie,
                             CookieBefore<Entry>);
  if (it == _entries.end() || it->cookie != cookie) {
    // Not after the hint: from the start.
    if (from == 0) return nullptr;
    from = 0;
    return Find(cookie, from);
  }
  from = static_cast<std::size_t>(it - _entries.begin());
  return it->live ? &*it : nullptr;
}

const ZEMCallbackManager::Entry* ZEMCallbackManager::Find(int cookie) const {
  auto it = std::lower_bound(_entries.begin(), _entries.end(), cookie, CookieBefore<Entry>);
  return it != _entries.end() && it->cookie == cookie && it->live ? &*it : nullptr;
}

// The entry stays as a hole: a dispatch under way keeps its place.
void ZEMCallbackManager::Erase(Entry& e, bool withdraw) {
  const int cookie = e.cookie;
  Withdraw(*e.nameCookies, cookie);
  e.eventName = nullptr;
  e.nameCookies = nullptr;
  if (e.subscriber && withdraw) {
    auto& subs = e.subscriber->_subscriptions;
    if (auto m = subs.find(this); m != subs.end() && Withdraw(m->second, cookie)) subs.erase(m);
  }
  e.live = false;
  e.subscriber = nullptr;
  e.function = nullptr;
  --_live;
  if (!_byFamily.empty()) _byFamily.clear();
}

void ZEMCallbackManager::Compact() {
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.live; }),
                 _entries.end());
  std::erase_if(_byName, [](const NameMap::value_type& name) { return name.second.empty(); });
  ++_layout;
}

HRESULT ZEMCallbackManager::RemoveCallback(int cookie) {
  std::size_t from = 0;
  Entry* e = Find(cookie, from);
  if (!e) return E_FAIL;
  Erase(*e);
  return S_OK;
}

int ZEMCallbackManager::RemoveSubscriberCallbacks(ZEMEventSubscriber* subscriber, const char* eventName) {
  if (!subscriber) return 0;
  auto& subs = subscriber->_subscriptions;
  auto s = subs.find(this);
  if (s == subs.end()) return 0;
  int removed = 0;
  std::size_t from = 0;
  if (!eventName) {
    // All of them: the subscriber's list goes whole, before any callback
    // released may subscribe it again.
    const std::vector<int> cookies = std::move(s->second);
    subs.erase(s);
    for (int cookie : cookies)
      if (Entry* e = Find(cookie, from)) {
        Erase(*e, false);
        ++removed;
      }
    return removed;
  }
  const std::vector<int> cookies = s->second;
  for (int cookie : cookies) {
    Entry* e = Find(cookie, from);
    if (!e || *e->eventName != eventName) continue;
    Erase(*e);
    ++removed;
  }
  return removed;
}

void ZEMCallbackManager::SubscriberGone(ZEMEventSubscriber* subscriber) { RemoveSubscriberCallbacks(subscriber); }

void ZEMCallbackManager::RemoveAllCallbacks() {
  // Everything goes: the indexes are dropped whole, not one cookie at a
  // time (each a shift of its name's list: the end of a publisher heard by
  // every open document would cost the square of their number).
  std::vector<ZEMCallbackFunction> functions;
  for (Entry& e : _entries) {
    if (!e.live) continue;
    if (e.subscriber) e.subscriber->_subscriptions.erase(this);
    if (e.function) functions.push_back(std::move(e.function));
  }
  _entries.clear();
  _byName.clear();
  _byFamily.clear();
  _live = 0;
  ++_layout;
  // Released last: what they hold may call back into this manager.
  functions.clear();
}

int ZEMCallbackManager::DispatchCallbacks(const char* eventName, ZEMNotification* notification, void* data) {
  if (_live == 0) return 0;
  const std::vector<int>* reachedCookies = nullptr;
  if (eventName && *eventName) {
    if (auto n = _byName.find(std::string_view(eventName)); n != _byName.end()) reachedCookies = &n->second;
  } else if (notification) {
    ZEMMetaClass* const meta = notification->GetMetaObject();
    auto family = _byFamily.find(meta);
    if (family == _byFamily.end()) {
      std::vector<int> reached;
      for (ZEMMetaClass* m = meta; m; m = m->GetBaseMeta())
        if (auto n = _byName.find(std::string_view(m->GetName())); n != _byName.end())
          reached.insert(reached.end(), n->second.begin(), n->second.end());
      std::sort(reached.begin(), reached.end());
      reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
      family = _byFamily.emplace(meta, std::move(reached)).first;
    }
    reachedCookies = &family->second;
  }
  if (!reachedCookies || reachedCookies->empty()) return 0;
  // A copy: the callbacks may change the lists. Most publishers have a few
  // subscribers (a header its representations), so no allocation for them.
  constexpr std::size_t kFew = 16;
  int few[kFew];
  std::vector<int> many;
  const int* first = few;
  const std::size_t count = reachedCookies->size();
  if (count <= kFew) {
    std::copy(reachedCookies->begin(), reachedCookies->end(), few);
  } else {
    many = *reachedCookies;
    first = many.data();
  }
  const std::span<const int> cookies(first, count);

  // Callbacks may destroy this manager, its publisher or any subscriber.
  const std::shared_ptr<bool> alive = _alive;
  const ZEMHandle<ZEMNotification> keep(notification);
  void* const sender = data ? data : GetSender();
  const char* const name = eventName ? eventName : "";
  int called = 0;
  std::size_t from = 0;
  unsigned layout = _layout;
  for (int cookie : cookies) {
    if (!*alive) break;
    if (layout != _layout) {
      layout = _layout;
      from = 0;
    }
    Entry* e = Find(cookie, from);
    if (!e) continue;  // removed meanwhile
    ZEMEventSubscriber* subscriber = e->subscriber;
    const ZEMSubscriberMethod method = e->method;
    void* const subscriptionData = e->data;
    ++called;
    if (method) {
      (subscriber->*method)(name, sender, notification, subscriptionData, cookie);
    } else {
      const ZEMCallbackFunction function = e->function;  // the entry may go during the call
      function(name, sender, notification, subscriptionData, cookie);
    }
  }
  return called;
}

int ZEMCallbackManager::GetCallbackCount(const char* eventName) const {
  if (!eventName) return static_cast<int>(_live);
  auto n = _byName.find(std::string_view(eventName));
  return n == _byName.end() ? 0 : static_cast<int>(n->second.size());
}

bool ZEMCallbackManager::HasCallback(int cookie) const { return Find(cookie) != nullptr; }

ZEMCallbackManager* ZEMGetDefaultCallbackManager(ZEMBaseUnknown* obj) {
  if (!obj) return nullptr;
  if (auto* manager = dynamic_cast<ZEMCallbackManager*>(obj)) return manager;
  if (auto* subscriber = dynamic_cast<ZEMEventSubscriber*>(obj)) return subscriber->GetCallbackManager();
  return nullptr;
}
