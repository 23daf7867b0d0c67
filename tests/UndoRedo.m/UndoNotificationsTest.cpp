// The fourteen undo notifications: their classes, fields and how a
// listener on an engine hears and tells them apart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZEMAfterRedoNotif.h"
#include "ZEMAfterUndoNotif.h"
#include "ZEMBeforeRedoNotif.h"
#include "ZEMBeforeUndoNotif.h"
#include "ZEMCallbackManager.h"
#include "ZEMChangeDoAvailabilityNotif.h"
#include "ZEMChangeDoTitleNotif.h"
#include "ZEMChangeStackStatusNotif.h"
#include "ZEMDeleteAllRedoNotif.h"
#include "ZEMDeleteAllUndoNotif.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMNewTransactionNotif.h"
#include "ZEMStackRedoNotif.h"
#include "ZEMStackUndoNotif.h"
#include "ZEMUnstackRedoNotif.h"
#include "ZEMUnstackUndoNotif.h"

namespace {

// A made-up address that the tests compare and do not dereference, so no real request has to be
// built.
auto* const kRequest = reinterpret_cast<ZEMUndoRequest*>(0x1000);

// One row per notification class, which lets the tests run the same checks over the whole set.
struct Case {
  const char* name;
  // Returns a new object as a raw pointer; the tests hand it to a handle through Take at once.
  std::function<ZEMNotification*()> make;
  // The request it carries, when it carries one.
  std::function<ZEMUndoRequest*(ZEMNotification*)> request;
};

// The cast in the request reader gives null for another class, so the reader must be given an
// object from the same row's make.
template <class N>
Case WithRequest(const char* name) {
  return {name, [] { return new N(kRequest); }, [](ZEMNotification* n) { return dynamic_cast<N*>(n)->request; }};
}
// The null reader becomes an empty std::function, which tests as false and so skips the request
// check.
template <class N>
Case Plain(const char* name) {
  return {name, [] { return new N(); }, nullptr};
}

const std::vector<Case>& Cases() {
  // Built once and kept for the whole run, so the references to rows and their name pointers stay
  // valid between calls.
  static const std::vector<Case> cases = {
      WithRequest<ZEMBeforeUndoNotif>("ZEMBeforeUndoNotif"),
      Plain<ZEMAfterUndoNotif>("ZEMAfterUndoNotif"),
      WithRequest<ZEMBeforeRedoNotif>("ZEMBeforeRedoNotif"),
      Plain<ZEMAfterRedoNotif>("ZEMAfterRedoNotif"),
      WithRequest<ZEMStackUndoNotif>("ZEMStackUndoNotif"),
      WithRequest<ZEMUnstackUndoNotif>("ZEMUnstackUndoNotif"),
      Plain<ZEMStackRedoNotif>("ZEMStackRedoNotif"),
      Plain<ZEMUnstackRedoNotif>("ZEMUnstackRedoNotif"),
      Plain<ZEMDeleteAllUndoNotif>("ZEMDeleteAllUndoNotif"),
      Plain<ZEMDeleteAllRedoNotif>("ZEMDeleteAllRedoNotif"),
      Plain<ZEMChangeDoTitleNotif>("ZEMChangeDoTitleNotif"),
      Plain<ZEMChangeDoAvailabilityNotif>("ZEMChangeDoAvailabilityNotif"),
      {"ZEMChangeStackStatusNotif", [] { return new ZEMChangeStackStatusNotif(3, 1, 0); }, nullptr},
      {"ZEMNewTransactionNotif", [] { return new ZEMNewTransactionNotif(1, 7); }, nullptr},
  };
  return cases;
}

TEST(UndoNotificationsTest, EachClassAnswersItsNameAndIsANotificationOfTheFrame) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ZEMHandle<ZEMNotification> n = ZEMHandle<ZEMNotification>::Take(c.make());
    EXPECT_STREQ(n->IsA(), c.name);
    EXPECT_TRUE(n->IsAKindOf(c.name));
    EXPECT_TRUE(n->IsAKindOf("ZEMNotification"));
    ASSERT_NE(n->GetMetaObject(), nullptr);
    // Names are compared as pointers, which works because both loops walk the same static rows.
    // The check shows that no class in the set derives from another.
    for (const Case& other : Cases())
      if (other.name != c.name) {
        EXPECT_FALSE(n->IsAKindOf(other.name)) << other.name;
      }
    if (c.request) {
      EXPECT_EQ(c.request(n.get()), kRequest);
    }
  }
}

TEST(UndoNotificationsTest, FieldsAreTheConstructorArgumentsAndDefaultToZero) {
  // Differing values make a swapped pair of constructor arguments show up.
  ZEMChangeStackStatusNotif status(3, 1, 0);
  EXPECT_EQ(status.status, 3);
  EXPECT_EQ(status.stepRemoved, 1);
  EXPECT_EQ(status.stackFlushedWithoutSave, 0);
  ZEMNewTransactionNotif opened(1, 7);
  EXPECT_EQ(opened.forced, 1);
  EXPECT_EQ(opened.transactionNumber, 7);
  // CreateItself takes no arguments, so this reaches the defaults that the constructor calls above
  // do not.
  ZEMHandle<ZEMNewTransactionNotif> made = ZEMHandle<ZEMNewTransactionNotif>::Take(ZEMNewTransactionNotif::CreateItself());
  EXPECT_EQ(made->forced, 0);
  EXPECT_EQ(made->transactionNumber, 0);
  ZEMHandle<ZEMStackUndoNotif> stacked = ZEMHandle<ZEMStackUndoNotif>::Take(ZEMStackUndoNotif::CreateItself());
  EXPECT_EQ(stacked->request, nullptr);
}

// A listener subscribed on an engine under every class name, as the undo
// headers do.
class Listener : public ZEMEventSubscriber {
public:
  // The callbacks capture this, so the listener must stay alive while the engine can still
  // dispatch to it.
  void Listen(ZEMDiaNoEngine* engine) {
    for (const Case& c : Cases())
      AddCallback(engine, c.name, [this](const char*, void* sender, ZEMNotification* n, void*, int) {
        // Records the class of what arrived, not the name subscribed to, so a notification
        // delivered under the wrong name changes the list. A null one leaves "?", which matches no
        // class.
        heard.push_back(n ? n->IsA() : "?");
        senders.push_back(sender);
      });
  }
  // Both vectors grow by one entry per call, so the same index in each belongs to the same
  // notification.
  std::vector<std::string> heard;
  std::vector<void*> senders;
};

TEST(UndoNotificationsTest, AListenerOnTheEngineHearsEachOneUnderItsOwnName) {
  // The engine's handle is declared first and is therefore released last, after the listener's.
  ZEMHandle<ZEMDiaNoEngine> engine = ZEMHandle<ZEMDiaNoEngine>::Take(new ZEMDiaNoEngine(nullptr));
  ZEMHandle<Listener> listener = ZEMHandle<Listener>::Take(new Listener());
  listener->Listen(engine.get());
  std::vector<std::string> sent;
  for (const Case& c : Cases()) {
    ZEMHandle<ZEMNotification> n = ZEMHandle<ZEMNotification>::Take(c.make());
    engine->GetCallbackManager()->DispatchCallbacks(nullptr, n.get());
    sent.push_back(c.name);
  }
  // Equality checks order and number together: a notification heard twice, or not at all, breaks
  // it.
  EXPECT_EQ(listener->heard, sent);
  // The sender arrives as void*, so it must be compared with the address of the engine's
  // subscriber base, which can differ from the address of the engine itself.
  for (void* sender : listener->senders) EXPECT_EQ(sender, static_cast<ZEMEventSubscriber*>(engine.get()));
}

}  // namespace
