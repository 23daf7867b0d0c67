#include "ZEMCallbackManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <span>
#include <unordered_set>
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

// Looked up by the event's C text without making a string of it.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
};
// The event names of the process: a program has a few hundred, from its
// code; their texts stay, so that entries compare names by address. The
// callbacks live on the thread of the event loop.
std::unordered_set<std::string, NameHash, std::equal_to<>>& Names() {
  static auto* names = new std::unordered_set<std::string, NameHash, std::equal_to<>>();
  return *names;
}

// Most names are the same few texts of the code, passed again and again:
// the kept name last found for a text's address, checked against the text.
struct Recent {
  const char* text;
  const std::string* name;
};
constexpr std::size_t kRecent = 256;
Recent recent[kRecent];

Recent& RecentOf(const char* text) {
  return recent[(reinterpret_cast<std::uintptr_t>(text) >> 3) % kRecent];
}

bool Same(const char* text, const std::string& name) {
  return std::strncmp(text, name.c_str(), name.size() + 1) == 0;
}

// Past this many entries a manager indexes its cookies by name.
constexpr std::size_t kWalked = 24;
}  // namespace

ZEMCallbackManager::Name ZEMCallbackManager::Intern(const char* text) {
  Recent& last = RecentOf(text);
  if (last.text == text && Same(text, *last.name)) return last.name;
  auto& names = Names();
  const std::string_view name(text);
  // emplace would make the node before looking.
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  last = Recent{text, &*it};
  return &*it;
}

ZEMCallbackManager::Name ZEMCallbackManager::Known(const char* text) {
  Recent& last = RecentOf(text);
  if (last.text == text && Same(text, *last.name)) return last.name;
  auto& names = Names();
  auto it = names.find(std::string_view(text));
  if (it == names.end()) return nullptr;
  last = Recent{text, &*it};
  return &*it;
}

ZEMCallbackManager::ZEMCallbackManager(void* sender) : _sender(sender) {}

ZEMCallbackManager::~ZEMCallbackManager() {
  for (Dispatch* dispatch = _dispatching; dispatch; dispatch = dispatch->outer) dispatch->alive = false;
  _dispatching = nullptr;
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
  const Name name = Intern(eventName);
  // A representation subscribes to a few events of its header at once.
  if (_entries.capacity() == 0) _entries.reserve(4);
  _entries.push_back(Entry{cookie, name, subscriber, method, std::move(function), data, true});
  ++_live;
  if (_indexed) {
    _byName[name].push_back(cookie);
    // clear() wipes every bucket, even of an empty table.
    if (!_byFamily.empty()) _byFamily.clear();
  } else if (_live > kWalked) {
    Index();
  }
  if (subscriber) subscriber->_subscriptions.Add(this, cookie);
  return cookie;
}

void ZEMCallbackManager::Index() {
  _indexed = true;
  _byName.clear();
  _byFamily.clear();
  for (const Entry& e : _entries)
    if (e.live) _byName[e.eventName].push_back(e.cookie);
}

void ZEMCallbackManager::Reached(Name name, ZEMNotification* notification, Cookies& cookies) {
  if (name) {
    if (_indexed) {
      if (auto n = _byName.find(name); n != _byName.end())
        for (int cookie : n->second) cookies.Push(cookie);
      return;
    }
    for (const Entry& e : _entries)
      if (e.live && e.eventName == name) cookies.Push(e.cookie);
    return;
  }
  ZEMMetaClass* const meta = notification->GetMetaObject();
  // The class names of the family that anyone subscribed to.
  constexpr std::size_t kDepth = 16;
  Name names[kDepth];
  std::size_t count = 0;
  bool deeper = false;
  if (!_indexed)
    for (ZEMMetaClass* m = meta; m && !deeper; m = m->GetBaseMeta())
      if (Name known = Known(m->GetName())) {
        if (count < kDepth) names[count++] = known;
        else deeper = true;
      }
  // A family deeper than the walk keeps goes through the index.
  if (deeper) Index();
  if (_indexed) {
    auto family = _byFamily.find(meta);
    if (family == _byFamily.end()) {
      std::vector<int> reached;
      for (ZEMMetaClass* m = meta; m; m = m->GetBaseMeta())
        if (Name known = Known(m->GetName()))
          if (auto n = _byName.find(known); n != _byName.end())
            reached.insert(reached.end(), n->second.begin(), n->second.end());
      std::sort(reached.begin(), reached.end());
      reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
      family = _byFamily.emplace(meta, std::move(reached)).first;
    }
    for (int cookie : family->second) cookies.Push(cookie);
    return;
  }
  // The entries are in cookie order already.
  if (count == 0) return;
  for (const Entry& e : _entries)
    if (e.live && std::find(names, names + count, e.eventName) != names + count) cookies.Push(e.cookie);
}

namespace {
bool CookieBefore(const auto& entry, int cookie) { return entry.cookie < cookie; }

// Takes cookie out of a list in cookie order.
void Withdraw(std::vector<int>& cookies, int cookie) {
  auto it = std::lower_bound(cookies.begin(), cookies.end(), cookie);
  if (it != cookies.end() && *it == cookie) cookies.erase(it);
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
  if (_indexed) {
    if (auto n = _byName.find(e.eventName); n != _byName.end()) Withdraw(n->second, cookie);
    if (!_byFamily.empty()) _byFamily.clear();
  }
  e.eventName = nullptr;
  if (e.subscriber && withdraw) e.subscriber->_subscriptions.Withdraw(this, cookie);
  e.live = false;
  e.subscriber = nullptr;
  e.function = nullptr;
  --_live;
}

void ZEMCallbackManager::Compact() {
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.live; }),
                 _entries.end());
  std::erase_if(_byName, [](const auto& name) { return name.second.empty(); });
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
  Cookies cookies;
  int removed = 0;
  std::size_t from = 0;
  if (!eventName) {
    // All of them: the subscriber's list goes whole, before any callback
    // released may subscribe it again.
    subscriber->_subscriptions.Take(this, cookies);
    for (std::size_t i = 0; i < cookies.Size(); ++i)
      if (Entry* e = Find(cookies[i], from)) {
        Erase(*e, false);
        ++removed;
      }
    return removed;
  }
  subscriber->_subscriptions.Copy(this, cookies);
  for (std::size_t i = 0; i < cookies.Size(); ++i) {
    Entry* e = Find(cookies[i], from);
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
    if (e.subscriber) e.subscriber->_subscriptions.Forget(this);
    if (e.function) functions.push_back(std::move(e.function));
  }
  _entries.clear();
  _byName.clear();
  _byFamily.clear();
  _indexed = false;
  _live = 0;
  ++_layout;
  // Released last: what they hold may call back into this manager.
  functions.clear();
}

int ZEMCallbackManager::DispatchCallbacks(const char* eventName, ZEMNotification* notification, void* data) {
  if (_live == 0) return 0;
  Name name = nullptr;
  if (eventName && *eventName) {
    // A name nobody ever subscribed to reaches nobody.
    if (!(name = Known(eventName))) return 0;
  } else if (!notification) {
    return 0;
  }
  // A copy: the callbacks may change the lists.
  Cookies cookies;
  Reached(name, notification, cookies);
  if (cookies.Size() == 0) return 0;

  // Callbacks may destroy this manager, its publisher or any subscriber.
  Dispatch dispatch{true, _dispatching};
  _dispatching = &dispatch;
  struct Done {
    Dispatch& dispatch;
    ZEMCallbackManager* manager;
    ~Done() {
      if (dispatch.alive) manager->_dispatching = dispatch.outer;
    }
  } done{dispatch, this};
  const ZEMHandle<ZEMNotification> keep(notification);
  void* const sender = data ? data : GetSender();
  const char* const text = eventName ? eventName : "";
  int called = 0;
  std::size_t from = 0;
  unsigned layout = _layout;
  for (std::size_t i = 0; i < cookies.Size(); ++i) {
    const int cookie = cookies[i];
    if (!dispatch.alive) break;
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
      (subscriber->*method)(text, sender, notification, subscriptionData, cookie);
    } else {
      const ZEMCallbackFunction function = e->function;  // the entry may go during the call
      function(text, sender, notification, subscriptionData, cookie);
    }
  }
  return called;
}

int ZEMCallbackManager::GetCallbackCount(const char* eventName) const {
  if (!eventName) return static_cast<int>(_live);
  const Name name = Known(eventName);
  if (!name) return 0;
  if (_indexed) {
    auto n = _byName.find(name);
    return n == _byName.end() ? 0 : static_cast<int>(n->second.size());
  }
  return static_cast<int>(
      std::count_if(_entries.begin(), _entries.end(), [name](const Entry& e) { return e.live && e.eventName == name; }));
}

bool ZEMCallbackManager::HasCallback(int cookie) const { return Find(cookie) != nullptr; }

ZEMCallbackManager* ZEMGetDefaultCallbackManager(ZEMBaseUnknown* obj) {
  if (!obj) return nullptr;
  if (auto* manager = dynamic_cast<ZEMCallbackManager*>(obj)) return manager;
  if (auto* subscriber = dynamic_cast<ZEMEventSubscriber*>(obj)) return subscriber->GetCallbackManager();
  return nullptr;
}
