/*
 * Passes subscription calls on to a publisher's callback manager with this object as the
 * subscriber, and indexes the cookies it holds by manager. The overloads that take a publisher
 * fetch its manager and call those that take a manager, where a null manager answers 0 or E_FAIL.
 * The index begins as a small array, spills into a list and, when 32 entries are not enough, moves
 * to a map and stays there.
 */
#include "ZEMEventSubscriber.h"

#include <algorithm>
#include <vector>

ZEMImplementClass(ZEMEventSubscriber, Component, ZEMBaseUnknown, "System");

ZEMEventSubscriber::ZEMEventSubscriber() = default;

// Only the base is copied: a shared _manager pointer would be released by both destructors.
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
  // Null comes back when no manager exists and IsBeingDestroyed is true, so callers must test the
  // result.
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
  // Asks for First again at each turn and keeps no iterator, since removals can change the index
  // under the loop.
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

ZEMCallbackManager* ZEMEventSubscriber::Subscriptions::First() const {
  // Must not be called on an empty index: there would be no first element to read.
  if (_mapped) return _map.begin()->first;
  return _held ? _inPlace[0].first : _flat.front().first;
}

void ZEMEventSubscriber::Subscriptions::Add(ZEMCallbackManager* manager, int cookie) {
  if (_mapped) {
    _map[manager].push_back(cookie);
    return;
  }
  // The array is filled only while the list is empty. If a withdrawal frees a place later, new
  // entries still go to the list, which keeps every array entry older than every listed one.
  if (_held < kHeld && _flat.empty()) {
    _inPlace[_held++] = Subscription(manager, cookie);
    return;
  }
  // With four in place the list takes 28 more; the 33rd entry moves everything to the map.
  if (_held + _flat.size() < kFlat) {
    _flat.emplace_back(manager, cookie);
    return;
  }
  // Cookies grow: the held and listed ones are in cookie order, so is each
  // manager's.
  for (std::size_t i = 0; i < _held; ++i) _map[_inPlace[i].first].push_back(_inPlace[i].second);
  for (const auto& [m, c] : _flat) _map[m].push_back(c);
  // Cleared only once both loops have copied their entries. The list's memory can go, as nothing
  // sets _mapped back to false.
  _held = 0;
  _flat.clear();
  _flat.shrink_to_fit();
  _mapped = true;
  _map[manager].push_back(cookie);
}

void ZEMEventSubscriber::Subscriptions::Withdraw(ZEMCallbackManager* manager, int cookie) {
  if (!_mapped) {
    const Subscription gone(manager, cookie);
    if (Subscription* held = std::find(_inPlace, _inPlace + _held, gone); held != _inPlace + _held) {
      // Shifts the later entries down instead of moving the last one into the gap, so cookie order
      // survives: 3 5 8 9 without 5 becomes 3 8 9.
      std::copy(held + 1, _inPlace + _held, held);
      --_held;
    } else if (auto it = std::find(_flat.begin(), _flat.end(), gone); it != _flat.end()) {
      _flat.erase(it);
    }
    return;
  }
  auto m = _map.find(manager);
  if (m == _map.end()) return;
  std::vector<int>& cookies = m->second;
  // The binary search depends on ascending cookies, which Add keeps by appending growing values.
  auto it = std::lower_bound(cookies.begin(), cookies.end(), cookie);
  if (it != cookies.end() && *it == cookie) cookies.erase(it);
  // Empty looks only at the map itself, so a manager left with no cookies would still count as a
  // subscription.
  if (cookies.empty()) _map.erase(m);
}

void ZEMEventSubscriber::Subscriptions::Copy(ZEMCallbackManager* manager, ZEMCallbackManager::Cookies& cookies) const {
  if (!_mapped) {
    for (std::size_t i = 0; i < _held; ++i)
      if (_inPlace[i].first == manager) cookies.Push(_inPlace[i].second);
    for (const auto& [m, c] : _flat)
      if (m == manager) cookies.Push(c);
    return;
  }
  if (auto m = _map.find(manager); m != _map.end())
    for (int c : m->second) cookies.Push(c);
}

void ZEMEventSubscriber::Subscriptions::Take(ZEMCallbackManager* manager, ZEMCallbackManager::Cookies& cookies) {
  // The copy must come first, since Forget erases the entries it reads.
  Copy(manager, cookies);
  Forget(manager);
}

void ZEMEventSubscriber::Subscriptions::Forget(ZEMCallbackManager* manager) {
  if (_mapped) {
    _map.erase(manager);
    return;
  }
  // remove_if packs the kept entries at the front in their order, and the distance to its result
  // is the new count: managers A B A C without A leave B C and _held 2.
  _held = static_cast<std::size_t>(
      std::remove_if(_inPlace, _inPlace + _held, [manager](const Subscription& s) { return s.first == manager; }) -
      _inPlace);
  std::erase_if(_flat, [manager](const Subscription& s) { return s.first == manager; });
}
