// Callbacks: name and class-family dispatch, changes during a dispatch,
// and the safety net when publishers or subscribers die.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ZEMCallbackManager.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMNotification.h"

namespace {
// Shared log of the calls made, in order. The listener method appends to it, and so do several
// lambdas in the tests. A test that dispatches more than once clears it in between when it
// compares the whole log.
std::vector<std::string> g_calls;

// Plays both roles in these tests, since a ZEMEventSubscriber can publish through its callback
// manager and subscribe to others. It keeps the arguments of its last call and logs one entry per
// call: name, colon, event, then a slash and the notification's class if there is one.
class ZEMTestListener : public ZEMEventSubscriber {
  ZEMDeclareClass;
  explicit ZEMTestListener(std::string name = "L") : name(std::move(name)) {}
  void OnEventCB(const char* event, void* sender, ZEMNotification* n, void* data, int cookie) {
    lastSender = sender;
    lastData = data;
    lastCookie = cookie;
    // Appending a null event to a std::string would be undefined behaviour, so the notification
    // form has to pass an empty name instead. That gives entries such as
    // "all:/ZEMTestCbActivateEvt", with nothing between the colon and the slash.
    g_calls.push_back(name + ":" + event + (n ? std::string("/") + n->IsA() : std::string()));
  }
  std::string name;
  void* lastSender = nullptr;
  void* lastData = nullptr;
  int lastCookie = 0;
};

// A publisher that says it has no callback manager.
class ZEMTestSilent : public ZEMEventSubscriber {
  ZEMDeclareClass;
  // A publisher without a manager has nowhere to store a subscription, so AddCallback on it
  // answers 0 and RemoveCallback answers E_FAIL, as RefusedSubscriptions checks.
  ZEMCallbackManager* GetCallbackManager() override { return nullptr; }
};

// Its class family is its own name plus "ZEMNotification", so a dispatch of one instance can reach
// subscribers of both names.
class ZEMTestNotif : public ZEMNotification {
  ZEMDeclareClass;
};

// Takes over the reference that new gives the object, without adding one: the tests read a count
// of 1 for an object held just by its handle. Objects that must die at a chosen moment are kept as
// raw pointers and released by hand.
template <class T>
ZEMHandle<T> New(T* p) {
  return ZEMHandle<T>::Take(p);
}

const ZEMSubscriberMethod OnEvent = ZEMSubscriberMethodCast(&ZEMTestListener::OnEventCB);

class Callbacks : public ::testing::Test {
protected:
  // The log is a namespace variable, so it outlives the fixture object that gtest builds for a
  // test and would carry entries over from the test before.
  void SetUp() override { g_calls.clear(); }
};
}  // namespace

ZEMImplementClass(ZEMTestListener, Component, ZEMEventSubscriber, "Tests");
ZEMImplementClass(ZEMTestSilent, Component, ZEMEventSubscriber, "Tests");
// The third argument names the same base as the C++ declaration. The class-family tests depend on
// this link to get from ZEMTestNotif to "ZEMNotification".
ZEMImplementClass(ZEMTestNotif, Component, ZEMNotification, "Tests");

// The listener b subscribes before a, so the expected order b, a can come from the subscription
// order but not from the names or from the order of creation.
TEST_F(Callbacks, NameFormReachesOnlyThatNameInSubscriptionOrder) {
  auto publisher = New(new ZEMTestListener("P"));
  auto a = New(new ZEMTestListener("a"));
  auto b = New(new ZEMTestListener("b"));
  int data = 7;
  const int c1 = b->AddCallback(publisher.get(), "Changed", OnEvent, &data);
  const int c2 = a->AddCallback(publisher.get(), "Changed", OnEvent);
  const int c3 = a->AddCallback(publisher.get(), "Other", OnEvent);
  // Zero is the answer for a refused subscription, so a real cookie must differ from it. Cookies
  // also differ between two subscribers of one event and between two events of one subscriber.
  EXPECT_NE(c1, 0);
  EXPECT_NE(c1, c2);
  EXPECT_NE(c2, c3);
  // Just the address of this variable is used: given as the third argument of the dispatch, it
  // replaces the publisher as the sender.
  int sent = 0;
  // The result is the number of callbacks called. The subscription to "Other" is not counted,
  // which leaves 2.
  EXPECT_EQ(publisher->GetCallbackManager()->DispatchCallbacks("Changed", nullptr, nullptr), 2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:Changed", "a:Changed"}));
  // The sender is the publisher; data is the subscription's.
  EXPECT_EQ(b->lastSender, static_cast<ZEMEventSubscriber*>(publisher.get()));
  EXPECT_EQ(b->lastData, &data);
  EXPECT_EQ(b->lastCookie, c1);
  // Data given to the dispatch is the sender the callbacks see.
  publisher->GetCallbackManager()->DispatchCallbacks("Changed", nullptr, &sent);
  EXPECT_EQ(a->lastSender, &sent);
  EXPECT_EQ(publisher->GetCallbackManager()->DispatchCallbacks("Unknown", nullptr, nullptr), 0);
}

TEST_F(Callbacks, NotificationFormReachesTheClassFamily) {
  // Declares an event class by name, with no C++ class behind it, and gives it a parent by name.
  // Its family is then ZEMTestCbActivateEvt, ZEMTestCbGenericEvt and ZEMNotification.
  ZEMMetaClass* activate = ZEMMetaClass::DeclareEvent("ZEMTestCbActivateEvt", "ZEMTestCbGenericEvt");
  auto publisher = New(new ZEMTestListener("P"));
  auto generic = New(new ZEMTestListener("generic"));
  auto exact = New(new ZEMTestListener("exact"));
  auto all = New(new ZEMTestListener("all"));
  auto other = New(new ZEMTestListener("other"));
  generic->AddCallback(publisher.get(), "ZEMTestCbGenericEvt", OnEvent);
  all->AddCallback(publisher.get(), "ZEMNotification", OnEvent);
  exact->AddCallback(publisher.get(), "ZEMTestCbActivateEvt", OnEvent);
  // Subscribing to a name that this test declares no class for is accepted. The callback stays
  // silent here because that name is not in the family of the notification sent.
  other->AddCallback(publisher.get(), "ZEMTestCbDeleteEvt", OnEvent);
  // The metaclass passed in makes IsA answer "ZEMTestCbActivateEvt", although the C++ object is a
  // plain ZEMNotification.
  auto n = New(new ZEMNotification(activate));
  ZEMCallbackManager* m = publisher->GetCallbackManager();
  // Three names of the family have one subscriber each. The calls follow the subscription order
  // across those names (generic, all, exact), not the order from derived class to base.
  EXPECT_EQ(m->DispatchCallbacks(nullptr, n.get(), nullptr), 3);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"generic:/ZEMTestCbActivateEvt", "all:/ZEMTestCbActivateEvt",
                                               "exact:/ZEMTestCbActivateEvt"}));
  // An empty name is the notification form too; a name with a notification
  // is the name form.
  g_calls.clear();
  EXPECT_EQ(m->DispatchCallbacks("", n.get(), nullptr), 3);
  g_calls.clear();
  // With a name given, the notification is just passed along and its class plays no part in the
  // choice. The subscribers of "ZEMNotification" and of the exact class are therefore not called.
  EXPECT_EQ(m->DispatchCallbacks("ZEMTestCbGenericEvt", n.get(), nullptr), 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"generic:ZEMTestCbGenericEvt/ZEMTestCbActivateEvt"}));
  // A C++ notification class reaches its own name and its bases'.
  g_calls.clear();
  auto cpp = New(new ZEMTestNotif);
  exact->AddCallback(publisher.get(), "ZEMTestNotif", OnEvent);
  // The two calls are the new subscription of exact to "ZEMTestNotif" and the earlier one of all
  // to "ZEMNotification". The event classes declared by name are not in this family.
  EXPECT_EQ(m->DispatchCallbacks(nullptr, cpp.get(), nullptr), 2);
  EXPECT_EQ(m->DispatchCallbacks(nullptr, nullptr, nullptr), 0);
  // The dispatch held its own reference only while it ran.
  EXPECT_EQ(cpp->GetRefCount(), 1u);
}

TEST_F(Callbacks, RemovalAndAdditionDuringADispatch) {
  auto publisher = New(new ZEMTestListener("P"));
  auto late = New(new ZEMTestListener("late"));
  auto victim = New(new ZEMTestListener("victim"));
  ZEMCallbackManager* m = publisher->GetCallbackManager();
  // Both cookies are captured by reference because they get their values after the lambda exists:
  // victimCookie once victim has subscribed, addedCookie during the dispatch.
  int victimCookie = 0;
  int addedCookie = 0;
  // A null subscriber registers a function on the manager with no listener owning it, so it is not
  // tied to the life of one.
  m->AddCallback("E", nullptr, [&](const char*, void*, ZEMNotification*, void*, int) {
    g_calls.push_back("first");
    victim->RemoveCallback(publisher.get(), victimCookie);
    addedCookie = late->AddCallback(publisher.get(), "E", OnEvent);
  });
  victimCookie = victim->AddCallback(publisher.get(), "E", OnEvent);
  m->AddCallback("E", nullptr, [&](const char*, void*, ZEMNotification*, void*, int) { g_calls.push_back("third"); });
  // The first callback removes victim before its turn, so victim is skipped, and adds late, which
  // has to wait for the next dispatch. That leaves the first and third callbacks, 2 calls.
  EXPECT_EQ(m->DispatchCallbacks("E", nullptr), 2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "third"}));
  EXPECT_TRUE(m->HasCallback(addedCookie));
  g_calls.clear();
  // The first callback runs again here. Its removal of victim finds nothing, and it subscribes
  // late a second time. Just the subscription from the previous dispatch is heard, so "late:E"
  // appears once.
  m->DispatchCallbacks("E", nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "third", "late:E"}));
}

// Many callbacks gone leave room that later subscriptions reclaim, even in
// the middle of a dispatch; what a notification class reaches follows every
// subscription and removal.
TEST_F(Callbacks, ManySubscriptionsComingAndGoingKeepTheRules) {
  auto publisher = New(new ZEMTestListener("P"));
  ZEMCallbackManager* m = publisher->GetCallbackManager();
  std::vector<ZEMHandle<ZEMTestListener>> listeners;
  std::vector<int> cookies;
  std::vector<ZEMHandle<ZEMTestListener>> added;
  // This callback is subscribed before the hundred listeners, so it runs first and changes the
  // list while the rest of the dispatch is still to come. It reads listeners and cookies by
  // reference, as they are filled later.
  m->AddCallback("E", nullptr, [&](const char*, void*, ZEMNotification*, void*, int) {
    g_calls.push_back("first");
    for (int i = 0; i < 40; ++i) {
      added.push_back(New(new ZEMTestListener("new" + std::to_string(i))));
      added.back()->AddCallback(publisher.get(), "E", OnEvent);
    }
    // 97 % 4 is 1, so this listener survives the removals below and is the last survivor in the
    // list. Removing it here must keep it from being called later in the same dispatch.
    listeners[97]->RemoveCallback(publisher.get(), cookies[97]);
  });
  for (int i = 0; i < 100; ++i) {
    listeners.push_back(New(new ZEMTestListener("l" + std::to_string(i))));
    cookies.push_back(listeners.back()->AddCallback(publisher.get(), "E", OnEvent));
  }
  // Removes three subscriptions out of four, 75 in all. The survivors are 1, 5, 9 and so on up to
  // 97, which makes 25.
  for (int i = 0; i < 100; ++i)
    if (i % 4 != 1) {
      EXPECT_EQ(m->RemoveCallback(cookies[static_cast<std::size_t>(i)]), S_OK);
    }
  // A cookie that has already been used for a removal is refused instead of hitting some other
  // subscription.
  EXPECT_EQ(m->RemoveCallback(cookies[0]), E_FAIL);
  std::vector<std::string> expected{"first"};
  // Stops before 97, which the first callback removes: 1 to 93 in steps of 4 gives 24 names, and
  // 25 entries with "first". The 40 listeners added during the dispatch must not appear.
  for (int i = 1; i < 97; i += 4) expected.push_back("l" + std::to_string(i) + ":E");
  EXPECT_EQ(m->DispatchCallbacks("E", nullptr), static_cast<int>(expected.size()));
  EXPECT_EQ(g_calls, expected);
  // One function, the 24 listeners that were called and the 40 new ones, which count as subscribed
  // although they have not been called yet.
  EXPECT_EQ(m->GetCallbackCount("E"), 1 + 24 + 40);
  EXPECT_FALSE(m->HasCallback(cookies[97]));
  EXPECT_TRUE(m->HasCallback(cookies[93]));

  auto reader = New(new ZEMTestListener("reader"));
  reader->AddCallback(publisher.get(), "ZEMNotification", OnEvent);
  auto notification = New(new ZEMTestNotif);
  g_calls.clear();
  // The same notification is sent three times around one subscription and one removal on its own
  // class name. The results 1, 2 and 1 show that what a class reaches is not kept from an earlier
  // dispatch once the subscriptions have changed.
  EXPECT_EQ(m->DispatchCallbacks(nullptr, notification.get()), 1);
  auto own = New(new ZEMTestListener("own"));
  const int ownCookie = own->AddCallback(publisher.get(), "ZEMTestNotif", OnEvent);
  EXPECT_EQ(m->DispatchCallbacks(nullptr, notification.get()), 2);
  EXPECT_EQ(m->RemoveCallback(ownCookie), S_OK);
  g_calls.clear();
  EXPECT_EQ(m->DispatchCallbacks(nullptr, notification.get()), 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"reader:/ZEMTestNotif"}));
}

TEST_F(Callbacks, CallbackRemovingItselfAndOthersOfItsSubscriber) {
  auto publisher = New(new ZEMTestListener("P"));
  auto s = New(new ZEMTestListener("s"));
  int self = 0;
  // The callback cancels its own subscription while it is running, so the function and its
  // captures have to stay alive until it returns. The variable self is captured by reference
  // because AddCallback returns the cookie after the lambda is built.
  self = s->AddCallback(publisher.get(), "E", [&](const char*, void*, ZEMNotification*, void*, int cookie) {
    g_calls.push_back("self");
    EXPECT_EQ(cookie, self);
    // The 2 counts the running callback and the one subscribed after it. The second is gone before
    // its turn, so the dispatch reports a single call.
    EXPECT_EQ(s->RemoveSubscriberCallbacks(publisher.get()), 2);
  });
  s->AddCallback(publisher.get(), "E", OnEvent);
  EXPECT_EQ(publisher->GetCallbackManager()->DispatchCallbacks("E", nullptr), 1);
  EXPECT_EQ(g_calls, std::vector<std::string>{"self"});
  EXPECT_EQ(publisher->GetCallbackManager()->GetCallbackCount(), 0);
  EXPECT_EQ(s->RemoveCallback(publisher.get(), self), E_FAIL);
}

TEST_F(Callbacks, DestroyedSubscriberLosesItsCallbacks) {
  auto publisher = New(new ZEMTestListener("P"));
  auto other = New(new ZEMTestListener("other"));
  // Held as a raw pointer so that the Release below drops the last reference and destroys it while
  // it is subscribed to two publishers.
  auto* gone = new ZEMTestListener("gone");
  gone->AddCallback(publisher.get(), "E", OnEvent);
  gone->AddCallback(other.get(), "E", OnEvent);
  other->AddCallback(publisher.get(), "E", OnEvent);
  gone->Release();
  // What remains is the subscription of other to publisher. Both of gone's subscriptions went with
  // it, one on each manager, so neither manager can call a dead object.
  EXPECT_EQ(publisher->GetCallbackManager()->GetCallbackCount("E"), 1);
  EXPECT_EQ(other->GetCallbackManager()->GetCallbackCount("E"), 0);
  publisher->GetCallbackManager()->DispatchCallbacks("E", nullptr);
  EXPECT_EQ(g_calls, std::vector<std::string>{"other:E"});
}

TEST_F(Callbacks, DestroyedPublisherLeavesNoSubscriptionBehind) {
  auto subscriber = New(new ZEMTestListener("s"));
  auto* publisher = new ZEMTestListener("P");
  const int cookie = subscriber->AddCallback(publisher, "E", OnEvent);
  // Drops the last reference to the publisher while the subscription is live. The subscriber must
  // forget the dead publisher, which is why removing all its subscriptions then finds 0.
  publisher->Release();
  // The subscriber can still clean up, and die, safely.
  EXPECT_EQ(subscriber->RemoveAllSubscriptions(), 0);
  // Shows that the subscription had really been made, so the 0 above means it was cleared and not
  // that it was refused.
  EXPECT_NE(cookie, 0);
}

TEST_F(Callbacks, DeathsDuringADispatch) {
  struct Case {
    const char* what;
    int victim;  // 0 the publisher, 1 a later subscriber, 2 the calling subscriber
  } cases[] = {{"publisher", 0}, {"later subscriber", 1}, {"calling subscriber", 2}};
  for (const Case& c : cases) {
    g_calls.clear();
    auto* publisher = new ZEMTestListener("P");
    auto* caller = new ZEMTestListener("caller");
    auto* later = new ZEMTestListener("later");
    // The order matches Case::victim: 0 publisher, 1 later, 2 caller. An entry is set to null once
    // released, so the clean-up loop at the end does not release it twice.
    ZEMBaseUnknown* victims[] = {publisher, later, caller};
    caller->AddCallback(publisher, "E", [&](const char*, void*, ZEMNotification*, void*, int) {
      g_calls.push_back("caller");
      victims[c.victim]->Release();
      // Runs after the victim is destroyed and still reads the captures. When the victim is the
      // calling subscriber or the publisher, the function must therefore outlive its own
      // subscription.
      victims[c.victim] = nullptr;
    });
    later->AddCallback(publisher, "E", OnEvent);
    auto n = New(new ZEMNotification);
    // If the publisher dies, the dispatch stops after the running callback. If later dies, it is
    // skipped. If caller dies, the dispatch goes on and later is still called.
    publisher->GetCallbackManager()->DispatchCallbacks("E", n.get());
    const std::vector<std::string> expected =
        c.victim == 2 ? std::vector<std::string>{"caller", "later:E/ZEMNotification"}
                      : std::vector<std::string>{"caller"};
    EXPECT_EQ(g_calls, expected) << c.what;
    // The dispatch has to give back its reference to the notification even when the publisher was
    // destroyed in the middle of it.
    EXPECT_EQ(n->GetRefCount(), 1u) << c.what;
    for (ZEMBaseUnknown* v : victims)
      if (v) v->Release();
  }
}

// A publisher's callbacks all go at once: its subscribers keep what they hear
// from others, it takes new ones afterwards, and what a callback function
// held may subscribe again while it is let go.
TEST_F(Callbacks, RemovingEveryCallbackOfAPublisher) {
  auto publisher = New(new ZEMTestListener("P"));
  auto other = New(new ZEMTestListener("other"));
  auto a = New(new ZEMTestListener("a"));
  auto b = New(new ZEMTestListener("b"));
  ZEMCallbackManager* manager = publisher->GetCallbackManager();
  // Leaves a with 50 subscriptions to "E", and b with 25 to "E" (odd i) and 25 to "F" (even i), so
  // the removal has to deal with several names and subscribers mixed together.
  for (int i = 0; i < 50; ++i) {
    a->AddCallback(publisher.get(), "E", OnEvent);
    b->AddCallback(publisher.get(), i % 2 ? "E" : "F", OnEvent);
  }
  a->AddCallback(other.get(), "E", OnEvent);
  // Let go with the function, this holder subscribes b again.
  struct Resubscriber {
    ZEMTestListener* listener;
    ZEMTestListener* publisher;
    // Runs inside RemoveAllCallbacks when the stored function is destroyed, so the manager takes a
    // new subscription while it is still removing the old ones.
    ~Resubscriber() { listener->AddCallback(publisher, "G", OnEvent); }
  };
  // The temporary copied into the shared object is destroyed at the end of this statement, so its
  // destructor already subscribes b to "G" once. RemoveAllCallbacks clears that one too, and the
  // single "G" counted afterwards comes from the copy held by the function.
  auto holder = std::make_shared<Resubscriber>(Resubscriber{b.get(), publisher.get()});
  b->AddCallback(publisher.get(), "E", [holder](const char*, void*, ZEMNotification*, void*, int) {});
  // From here on just the stored function holds the object, so removing the callback is what
  // destroys it.
  holder.reset();
  manager->RemoveAllCallbacks();
  EXPECT_EQ(manager->GetCallbackCount("E"), 0);
  EXPECT_EQ(manager->GetCallbackCount("F"), 0);
  EXPECT_EQ(manager->GetCallbackCount("G"), 1) << "the subscription made while the function went";
  other->GetCallbackManager()->DispatchCallbacks("E", nullptr);
  EXPECT_EQ(g_calls, std::vector<std::string>{"a:E"});
  // a's only subscription left is the other publisher's; b's the new one.
  EXPECT_EQ(a->RemoveAllSubscriptions(), 1);
  EXPECT_EQ(b->RemoveAllSubscriptions(), 1);
  g_calls.clear();
  a->AddCallback(publisher.get(), "E", OnEvent);
  EXPECT_EQ(manager->DispatchCallbacks("E", nullptr), 1);
  EXPECT_EQ(g_calls, std::vector<std::string>{"a:E"});
}

// Names whose callbacks all went are kept for the next subscriptions and
// dropped at a compaction: the live ones must survive it whole.
TEST_F(Callbacks, NamesEmptiedAndUsedAgainAcrossCompactions) {
  auto publisher = New(new ZEMTestListener("P"));
  ZEMCallbackManager* m = publisher->GetCallbackManager();
  auto keeper = New(new ZEMTestListener("keeper"));
  keeper->AddCallback(publisher.get(), "Kept", OnEvent);
  // The keeper also listens to a notification class, so both the name form and the class form are
  // checked after the other names have emptied.
  keeper->AddCallback(publisher.get(), "ZEMTestNotif", OnEvent);
  auto notification = New(new ZEMTestNotif);
  for (int round = 0; round < 3; ++round) {
    std::vector<ZEMHandle<ZEMTestListener>> passing;
    for (int i = 0; i < 100; ++i) {
      passing.push_back(New(new ZEMTestListener("p" + std::to_string(i))));
      // The name is a temporary string that is gone after this statement, so the manager has to
      // keep its own copy for the later dispatch to "Name7" to find it.
      passing.back()->AddCallback(publisher.get(), ("Name" + std::to_string(i)).c_str(), OnEvent);
      passing.back()->AddCallback(publisher.get(), "ZEMTestNotif", OnEvent);
    }
    g_calls.clear();
    EXPECT_EQ(m->DispatchCallbacks("Name7", nullptr), 1);
    // The 100 passing listeners and the keeper.
    EXPECT_EQ(m->DispatchCallbacks(nullptr, notification.get()), 101);
    passing.clear();  // each leaves its names empty
    EXPECT_EQ(m->GetCallbackCount("Name7"), 0);
    EXPECT_EQ(m->DispatchCallbacks("Name7", nullptr), 0);
    g_calls.clear();
    EXPECT_EQ(m->DispatchCallbacks("Kept", nullptr), 1);
    EXPECT_EQ(m->DispatchCallbacks(nullptr, notification.get()), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"keeper:Kept", "keeper:/ZEMTestNotif"}));
    EXPECT_EQ(m->GetCallbackCount(), 2);
  }
}

TEST_F(Callbacks, ManagerKeptBeyondItsPublisherIsEmptyAndSafe) {
  auto subscriber = New(new ZEMTestListener("s"));
  auto* publisher = new ZEMTestListener("P");
  // Holding a handle keeps the manager alive after the publisher's last reference is dropped
  // below.
  ZEMHandle<ZEMCallbackManager> kept(publisher->GetCallbackManager());
  subscriber->AddCallback(publisher, "E", OnEvent);
  publisher->Release();
  EXPECT_EQ(kept->GetCallbackCount(), 0);
  // With its publisher gone, the manager answers itself as the sender, as a standalone manager
  // does.
  EXPECT_EQ(kept->GetSender(), kept.get());
  EXPECT_EQ(kept->DispatchCallbacks("E", nullptr), 0);
}

TEST_F(Callbacks, RefusedSubscriptions) {
  auto publisher = New(new ZEMTestListener("P"));
  auto s = New(new ZEMTestListener("s"));
  auto silent = New(new ZEMTestSilent);
  EXPECT_EQ(s->AddCallback(static_cast<ZEMEventSubscriber*>(nullptr), "E", OnEvent), 0);
  EXPECT_EQ(s->AddCallback(publisher.get(), nullptr, OnEvent), 0);
  EXPECT_EQ(s->AddCallback(publisher.get(), "", OnEvent), 0);
  // The two callback forms, a subscriber method and a function object, are refused alike when
  // empty.
  EXPECT_EQ(s->AddCallback(publisher.get(), "E", ZEMSubscriberMethod(nullptr)), 0);
  EXPECT_EQ(s->AddCallback(publisher.get(), "E", ZEMCallbackFunction()), 0);
  EXPECT_EQ(s->AddCallback(silent.get(), "E", OnEvent), 0);
  EXPECT_EQ(ZEMGetDefaultCallbackManager(silent.get()), nullptr);
  EXPECT_EQ(s->RemoveCallback(silent.get(), 1), E_FAIL);
  EXPECT_EQ(s->RemoveCallback(publisher.get(), 123456), E_FAIL);
}

TEST_F(Callbacks, DefaultCallbackManager) {
  auto publisher = New(new ZEMTestListener("P"));
  // The manager is made on demand: asking for an existing one answers null until something has
  // asked for the manager itself. After that, the same one is returned.
  EXPECT_EQ(publisher->GetExistingCallbackManager(), nullptr);
  ZEMCallbackManager* m = ZEMGetDefaultCallbackManager(publisher.get());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(publisher->GetCallbackManager(), m);
  EXPECT_EQ(ZEMGetDefaultCallbackManager(m), m);
  // Senders are compared as plain addresses, so the listener is first converted to the base class
  // pointer that the manager reports.
  EXPECT_EQ(m->GetSender(), static_cast<ZEMEventSubscriber*>(publisher.get()));
  auto plain = New(new ZEMBaseUnknown);
  EXPECT_EQ(ZEMGetDefaultCallbackManager(plain.get()), nullptr);
  EXPECT_EQ(ZEMGetDefaultCallbackManager(nullptr), nullptr);

  // A manager of its own, as a class that is its own publisher.
  auto standalone = New(new ZEMCallbackManager);
  auto s = New(new ZEMTestListener("s"));
  s->AddCallback(standalone.get(), "E", OnEvent);
  standalone->DispatchCallbacks("E", nullptr);
  EXPECT_EQ(s->lastSender, standalone.get());
}

// A subscriber's index and a publisher's lists change form as they grow:
// the rules hold on either side of the change.
TEST_F(Callbacks, SubscribersAndPublishersOfEverySize) {
  // The sizes 16 and 17, and 24 and 25, are neighbours, so behaviour that differs between them
  // fails at one size and not at the other. SCOPED_TRACE adds the size to the failure message.
  for (const int size : {2, 16, 17, 24, 25, 40}) {
    SCOPED_TRACE(size);
    // One listener on `size` publishers, two events each.
    auto listener = New(new ZEMTestListener("L"));
    std::vector<ZEMHandle<ZEMTestListener>> publishers;
    for (int i = 0; i < size; ++i) {
      publishers.push_back(New(new ZEMTestListener("P" + std::to_string(i))));
      listener->AddCallback(publishers.back().get(), "E", OnEvent);
      listener->AddCallback(publishers.back().get(), "F", OnEvent);
    }
    // Takes "F" away from the publishers with an even index. "E" stays everywhere, so the next
    // loop expects i % 2 calls for "F".
    for (int i = 0; i < size; i += 2) EXPECT_EQ(listener->RemoveSubscriberCallbacks(publishers[i].get(), "F"), 1);
    for (int i = 0; i < size; ++i) {
      ZEMCallbackManager* m = publishers[i]->GetCallbackManager();
      EXPECT_EQ(m->DispatchCallbacks("E", nullptr), 1);
      EXPECT_EQ(m->DispatchCallbacks("F", nullptr), i % 2);
    }
    // Destroys publisher 0, which had just its "E" subscription left. The listener then has size -
    // 1 subscriptions to "E" and size / 2 to "F", for instance 16 + 8 = 24 for size 17.
    publishers.erase(publishers.begin());
    const int odd = size / 2;
    EXPECT_EQ(listener->RemoveAllSubscriptions(), (size - 1) + odd);
    for (auto& publisher : publishers) EXPECT_EQ(publisher->GetCallbackManager()->GetCallbackCount(), 0);

    // One publisher heard by `size` listeners on two names and a class.
    auto publisher = New(new ZEMTestListener("P"));
    ZEMCallbackManager* m = publisher->GetCallbackManager();
    std::vector<ZEMHandle<ZEMTestListener>> listeners;
    std::vector<std::string> expected;
    for (int i = 0; i < size; ++i) {
      listeners.push_back(New(new ZEMTestListener("l" + std::to_string(i))));
      // Spreads the listeners over a plain name, the exact class and its base. The notification
      // reaches the last two groups, and its calls must interleave by i although they come from
      // two names.
      const char* name = i % 3 == 0 ? "A" : i % 3 == 1 ? "ZEMTestNotif" : "ZEMNotification";
      listeners.back()->AddCallback(publisher.get(), name, OnEvent);
      if (i % 3 != 0) expected.push_back("l" + std::to_string(i) + ":/ZEMTestNotif");
    }
    // The count of multiples of 3 below size, rounded up: for size 16 these are 0, 3, 6, 9, 12 and
    // 15, so (16 + 2) / 3 = 6.
    EXPECT_EQ(m->GetCallbackCount("A"), (size + 2) / 3);
    auto notification = New(new ZEMTestNotif);
    g_calls.clear();
    EXPECT_EQ(m->DispatchCallbacks(nullptr, notification.get()), static_cast<int>(expected.size()));
    EXPECT_EQ(g_calls, expected);
    // All but the last two go.
    listeners.erase(listeners.begin(), listeners.end() - 2);
    g_calls.clear();
    m->DispatchCallbacks(nullptr, notification.get());
    m->DispatchCallbacks("A", nullptr);
    std::vector<std::string> left;
    // The notification is sent before "A", so its calls come first whatever the index. For size 17
    // the survivors are 15 and 16, and the log is "l16:/ZEMTestNotif", then "l15:A".
    for (int i = size - 2; i < size; ++i)
      if (i % 3 != 0) left.push_back("l" + std::to_string(i) + ":/ZEMTestNotif");
    for (int i = size - 2; i < size; ++i)
      if (i % 3 == 0) left.push_back("l" + std::to_string(i) + ":A");
    EXPECT_EQ(g_calls, left);
    EXPECT_EQ(m->GetCallbackCount(), 2);
  }
}

// The same address may hold another event's name from one call to the next.
TEST_F(Callbacks, ANameBufferWrittenAgainNamesTheNewEvent) {
  auto publisher = New(new ZEMTestListener("P"));
  ZEMCallbackManager* m = publisher->GetCallbackManager();
  auto a = New(new ZEMTestListener("a")), b = New(new ZEMTestListener("b"));
  char name[16] = "First";
  a->AddCallback(publisher.get(), name, OnEvent);
  EXPECT_EQ(m->DispatchCallbacks(name, nullptr), 1);
  std::snprintf(name, sizeof name, "Second");
  // The address is the one just dispatched but the text is new, so a lookup that trusted the
  // address would still call a here.
  EXPECT_EQ(m->DispatchCallbacks(name, nullptr), 0);
  b->AddCallback(publisher.get(), name, OnEvent);
  std::snprintf(name, sizeof name, "First");
  g_calls.clear();
  EXPECT_EQ(m->DispatchCallbacks(name, nullptr), 1);
  // The subscription of b stays under "Second" although the buffer it was made from now reads
  // "First".
  EXPECT_EQ(m->GetCallbackCount("Second"), 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:First"}));
}
