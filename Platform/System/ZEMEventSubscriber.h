#pragma once
#include <unordered_map>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMCallbackManager.h"
#include "ZEMSystemExport.h"

class ZEMNotification;

// Every publisher and every subscriber of callbacks is one.
//
// Pattern:
//   class MyWatcher : public ZEMEventSubscriber {
//     ZEMDeclareClass;
//   public:
//     void Watch(ZEMEventSubscriber* publisher) {
//       _cookie = AddCallback(publisher, "SomethingHappened",
//                             ZEMSubscriberMethodCast(&MyWatcher::OnSomethingCB));
//     }
//     void OnSomethingCB(const char* event, void* sender, ZEMNotification* n, void* data, int cookie);
//   };
//   // the publisher:
//   if (ZEMCallbackManager* m = GetCallbackManager()) m->DispatchCallbacks("SomethingHappened", nullptr, nullptr);
//
// The sender a callback receives is the publisher's ZEMEventSubscriber* (as
// void*) unless the dispatch passed data; compare it with
// static_cast<ZEMEventSubscriber*>(object). When a subscriber or a publisher
// is destroyed, every callback involving it is removed (a forgotten
// RemoveCallback never leaves a dangling call).
class ExportedByZEMSystem ZEMEventSubscriber : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMEventSubscriber();
  // A copy has no callbacks of its own and no subscriptions.
  ZEMEventSubscriber(const ZEMEventSubscriber&);
  ZEMEventSubscriber& operator=(const ZEMEventSubscriber&) { return *this; }
  ~ZEMEventSubscriber() override;

  // This object's manager as a publisher, made on first call with this as
  // its sender. A class that publishes nothing may override it to answer
  // null: subscriptions on it then answer 0 and its dispatches do nothing.
  virtual ZEMCallbackManager* GetCallbackManager();
  // The manager if it was made, without making one.
  ZEMCallbackManager* GetExistingCallbackManager() const { return _manager; }

  // This object subscribes to eventName on publisher; answers a non-zero
  // cookie, or 0 when publisher is null, has no manager, or the name is empty.
  int AddCallback(ZEMEventSubscriber* publisher, const char* eventName, ZEMSubscriberMethod method,
                  void* data = nullptr);
  int AddCallback(ZEMEventSubscriber* publisher, const char* eventName, ZEMCallbackFunction function,
                  void* data = nullptr);
  int AddCallback(ZEMCallbackManager* manager, const char* eventName, ZEMSubscriberMethod method,
                  void* data = nullptr);
  int AddCallback(ZEMCallbackManager* manager, const char* eventName, ZEMCallbackFunction function,
                  void* data = nullptr);

  // S_OK, or E_FAIL when publisher has no such callback.
  HRESULT RemoveCallback(ZEMEventSubscriber* publisher, int cookie);
  HRESULT RemoveCallback(ZEMCallbackManager* manager, int cookie);
  // This object's callbacks on publisher (for eventName only when given);
  // answers how many went.
  int RemoveSubscriberCallbacks(ZEMEventSubscriber* publisher, const char* eventName = nullptr);
  int RemoveSubscriberCallbacks(ZEMCallbackManager* manager, const char* eventName = nullptr);
  // Every callback of this object on every publisher.
  int RemoveAllSubscriptions();

private:
  friend class ZEMCallbackManager;
  // Managers this object has callbacks on, with their cookies in cookie
  // order: the one index of a subscriber's callbacks. Most subscribers (a
  // representation) have a few on one or two managers: those are held in
  // place, the next ones in a flat list, and past a few dozen in a map by
  // manager. Every held one is older than every listed one.
  class Subscriptions {
  public:
    bool Empty() const { return _mapped ? _map.empty() : _held == 0 && _flat.empty(); }
    ZEMCallbackManager* First() const;
    void Add(ZEMCallbackManager* manager, int cookie);
    void Withdraw(ZEMCallbackManager* manager, int cookie);
    // The manager's cookies; Take also forgets them.
    void Copy(ZEMCallbackManager* manager, ZEMCallbackManager::Cookies& cookies) const;
    void Take(ZEMCallbackManager* manager, ZEMCallbackManager::Cookies& cookies);
    void Forget(ZEMCallbackManager* manager);

  private:
    using Subscription = std::pair<ZEMCallbackManager*, int>;
    static constexpr std::size_t kHeld = 4;
    static constexpr std::size_t kFlat = 32;
    Subscription _inPlace[kHeld];
    std::size_t _held = 0;
    std::vector<Subscription> _flat;
    std::unordered_map<ZEMCallbackManager*, std::vector<int>> _map;
    bool _mapped = false;
  };
  ZEMCallbackManager* _manager = nullptr;
  Subscriptions _subscriptions;
};
