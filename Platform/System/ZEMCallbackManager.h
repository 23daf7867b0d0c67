#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

class ZEMEventSubscriber;
class ZEMNotification;

// Method of a subscriber called back by a dispatch:
// (event name, sender, notification, subscription data, cookie).
// A method of a subclass is passed as ZEMSubscriberMethodCast(&MyClass::MyCB).
using ZEMSubscriberMethod = void (ZEMEventSubscriber::*)(const char* eventName, void* sender,
                                                         ZEMNotification* notification, void* data,
                                                         int callbackCookie);
using ZEMCallbackFunction =
    std::function<void(const char* eventName, void* sender, ZEMNotification* notification, void* data, int callbackCookie)>;
#define ZEMSubscriberMethodCast(method) static_cast<ZEMSubscriberMethod>(method)

// The callbacks of one publisher. A ZEMEventSubscriber owns its manager
// (GetCallbackManager); a class may also derive from ZEMCallbackManager to
// be a publisher by itself (sender = the manager's sender, itself by
// default).
//
// Dispatch rules:
// - with an event name: the subscribers of exactly that name;
// - with no name and a notification: the subscribers of the notification's
//   class name and of every base class name (the class family);
// - in subscription order; a callback removed during a dispatch is not
//   called later in it, one added during it is not called in it;
// - the callback's sender is the dispatch's data argument when it is not
//   null, else the manager's sender (the publisher); the callback's data is
//   the data given when subscribing;
// - the notification keeps a reference during the dispatch; the manager,
//   the publisher or any subscriber may be destroyed inside a callback.
// Cookies are process-wide, non-zero and never reused.
class ExportedByZEMSystem ZEMCallbackManager : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // sender: what callbacks receive as sender by default; null means this
  // manager.
  explicit ZEMCallbackManager(void* sender = nullptr);
  ~ZEMCallbackManager() override;
  ZEMCallbackManager(const ZEMCallbackManager&) = delete;
  ZEMCallbackManager& operator=(const ZEMCallbackManager&) = delete;

  // Null or empty event names are refused (answer 0). subscriber may be null
  // for a function not tied to an object; otherwise the callback goes away
  // when the subscriber is destroyed.
  int AddCallback(const char* eventName, ZEMEventSubscriber* subscriber, ZEMSubscriberMethod method,
                  void* data = nullptr);
  int AddCallback(const char* eventName, ZEMEventSubscriber* subscriber, ZEMCallbackFunction function,
                  void* data = nullptr);
  // S_OK, or E_FAIL when the cookie is not one of this manager's.
  HRESULT RemoveCallback(int cookie);
  // Removes subscriber's callbacks (of eventName only, when given); answers
  // how many went.
  int RemoveSubscriberCallbacks(ZEMEventSubscriber* subscriber, const char* eventName = nullptr);
  void RemoveAllCallbacks();

  // Answers the number of callbacks called.
  int DispatchCallbacks(const char* eventName, ZEMNotification* notification, void* data = nullptr);

  int GetCallbackCount(const char* eventName = nullptr) const;
  // Whether any callback is registered: asked before a notification is made.
  bool HasCallbacks() const { return _live > 0; }
  bool HasCallback(int cookie) const;
  void* GetSender() const { return _sender ? _sender : const_cast<ZEMCallbackManager*>(this); }
  void SetSender(void* sender) { _sender = sender; }

private:
  friend class ZEMEventSubscriber;
  // A few cookies without an allocation.
  class Cookies {
  public:
    void Push(int cookie) {
      if (_size < kFew) _few[_size] = cookie;
      else _more.push_back(cookie);
      ++_size;
    }
    std::size_t Size() const { return _size; }
    int operator[](std::size_t i) const { return i < kFew ? _few[i] : _more[i - kFew]; }

  private:
    static constexpr std::size_t kFew = 16;
    int _few[kFew];
    std::vector<int> _more;
    std::size_t _size = 0;
  };
  // An event name, kept once for the process: entries compare names by
  // address.
  using Name = const std::string*;
  static Name Intern(const char* name);
  // The name's kept text, or null when nobody ever subscribed to it.
  static Name Known(const char* name);
  struct Entry {
    int cookie;
    Name eventName;
    ZEMEventSubscriber* subscriber;
    ZEMSubscriberMethod method;
    ZEMCallbackFunction function;
    void* data;
    bool live;
  };
  // Marks the dispatches under way on this manager: its destruction clears
  // them, so that none touches it again.
  struct Dispatch {
    bool alive;
    Dispatch* outer;
  };
  int Add(const char* eventName, ZEMEventSubscriber* subscriber, ZEMSubscriberMethod method,
          ZEMCallbackFunction function, void* data);
  // The live entry of cookie, or null; from marks where the search starts.
  Entry* Find(int cookie, std::size_t& from);
  const Entry* Find(int cookie) const;
  // withdraw: take the cookie out of the subscriber's list too.
  void Erase(Entry& entry, bool withdraw = true);
  // Drops the holes, and the names no callback uses any more.
  void Compact();
  void SubscriberGone(ZEMEventSubscriber* subscriber);
  // The name index, made once the manager holds many callbacks.
  void Index();
  // The cookies reached by a dispatch of name (null: by the notification's
  // class family), in cookie order, into cookies.
  void Reached(Name name, ZEMNotification* notification, Cookies& cookies);

  void* _sender;
  // In cookie order, which is subscription order; an entry removed stays as
  // a hole until the holes outnumber the entries.
  std::vector<Entry> _entries;
  std::size_t _live = 0;
  // Bumped whenever _entries moves, so that a dispatch finds its place again.
  unsigned _layout = 0;
  // Most publishers have a few callbacks (a header its representations'):
  // their entries are walked. A publisher of many has each name's cookies,
  // in cookie order; a name stays once used, until the next compaction.
  bool _indexed = false;
  std::unordered_map<Name, std::vector<int>> _byName;
  // With the index: the cookies a notification class reaches (its name and
  // its bases'), made at its first dispatch and dropped at any change of the
  // callbacks.
  std::unordered_map<const void*, std::vector<int>> _byFamily;
  Dispatch* _dispatching = nullptr;
};

// The callback manager of obj: itself when it is a manager, its own when it
// is a ZEMEventSubscriber (possibly null, see GetCallbackManager), else null.
ExportedByZEMSystem ZEMCallbackManager* ZEMGetDefaultCallbackManager(ZEMBaseUnknown* obj);
