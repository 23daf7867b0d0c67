// Reactions of commands carried out by a method of one of their interfaces,
// and the commands activated and stopped last.
#include <gtest/gtest.h>

#include <cstdint>

#include "CommandTestKit.h"
#include "ZEMINotificationReactive.h"
#include "ZEMNotifyCancel.h"
#include "ZEMSysLastCommands.h"

namespace {

// Registers a method of a small test interface as the reaction to a notification class, then sends
// notifications and reads what the method logged. An entry joins a sender, a class name, an
// interface and a method with a data pointer; when the command analyses a matching notification,
// the method is called with that data. Removal has to name the same parts. A second test follows
// which command was activated last and which was stopped last while two commands share one
// selector.
ZEMDeclareIID(, ZEMITstReactor);
class ZEMITstReactor : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMITstReactor);
  virtual void Heard(ZEMCommand* sender, ZEMNotification* notification, void* data) = 0;
};
ZEMDefineIID(ZEMITstReactor, 0x7e57b001, 0x0001, 0x0001, 1, 2, 3, 4, 5, 6, 7, 8);
ZEMImplementInterface(ZEMITstReactor, "Tests");

// This class and TstPong add no behaviour: a reaction is chosen by class name, so the name is all
// that has to differ.
class TstPing : public ZEMNotification {
  ZEMDeclareClass;
};
ZEMImplementClass(TstPing, Component, ZEMNotification, "Tests");
class TstPong : public ZEMNotification {
  ZEMDeclareClass;
};
ZEMImplementClass(TstPong, Component, ZEMNotification, "Tests");

// A command answering the interface itself; it logs what it heard.
class Reactor : public ZEMCommand, public ZEMITstReactor {
  ZEMDeclareClass;

public:
  Reactor(Log& log, const char* name) : ZEMCommand(ZEMString(name)), _log(log) {}
  // Answers its own interface first and leaves the rest to the base. Without that fallback
  // ReactiveOf would not get the reactive interface from this command.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMITstReactor>(this, iid, out)) return S_OK;
    return ZEMCommand::QueryInterface(iid, out);
  }
  // Reads the data as a C string, so an entry for this method must be registered with text or with
  // null.
  void Heard(ZEMCommand* sender, ZEMNotification* notification, void* data) override {
    _log.push_back(std::string(GetName().ConvertToChar()) + " heard " + notification->IsA() + " from " +
                   (sender ? sender->GetName().ConvertToChar() : "none") + " with " +
                   (data ? static_cast<const char*>(data) : "nothing"));
  }

private:
  Log& _log;
};
ZEMImplementClass(Reactor, Component, ZEMCommand, "Tests");

// The pointer comes with a reference, as QueryInterface gives it, and the caller has to release
// it.
ZEMINotificationReactive* ReactiveOf(ZEMCommand* command) {
  void* out = nullptr;
  EXPECT_EQ(command->QueryInterface(IID_ZEMINotificationReactive, &out), S_OK);
  return static_cast<ZEMINotificationReactive*>(out);
}

// A marker value for removals, compared but not pointing at anything. Registered as data it would
// be read by Heard as text.
void* Any() { return reinterpret_cast<void*>(ZEMINotificationReactive::AnyData); }

using ReactiveTest = CommandTest;

TEST_F(ReactiveTest, AReactionCallsTheMethodOfTheInterfaceForItsSendersAndClass) {
  Reactor* reactor = Make<Reactor>(log, "reactor");
  Probe* child = MakeProbe("child", ZEMCommandModeUndefined, reactor);
  Probe* other = MakeProbe("other");
  child->quiet = other->quiet = true;
  // The data parameter is a non-const pointer, so a writable array is used; its address also tells
  // this entry from others on removal.
  static char first[] = "first";
  ZEMINotificationReactive* reactive = ReactiveOf(reactor);
  ASSERT_NE(reactive, nullptr);
  const auto method = ZEMReactiveMethod<ZEMITstReactor>(&ZEMITstReactor::Heard);
  EXPECT_NE(reactive->AddAnalyseNotificationCB(nullptr, "TstPing", IID_ZEMITstReactor, method, first), 0);
  EXPECT_NE(reactive->AddAnalyseNotificationCB(other, "TstPong", IID_ZEMITstReactor, method, nullptr), 0);
  // An empty class name or a null method is refused with 0, and no entry is made.
  EXPECT_EQ(reactive->AddAnalyseNotificationCB(nullptr, "", IID_ZEMITstReactor, method, nullptr), 0);
  EXPECT_EQ(reactive->AddAnalyseNotificationCB(nullptr, "TstPing", IID_ZEMITstReactor, nullptr, nullptr), 0);

  // One ping and one pong are sent several times, so the test keeps its references until the end.
  ZEMNotification* ping = new TstPing();
  ZEMNotification* pong = new TstPong();
  other->SendNotification(reactor, ping);  // any sender
  // The child sends to itself and has no reaction, so the notification climbs to its father. The
  // sender reported is still the child.
  child->SendNotification(child, ping);    // passed up from a child
  child->SendNotification(reactor, pong);  // not that sender
  other->SendNotification(reactor, pong);
  EXPECT_EQ(log, (Log{"reactor heard TstPing from other with first", "reactor heard TstPing from child with first",
                      "reactor heard TstPong from other with nothing"}));

  // A removal takes that sender, class and interface, with its data or any.
  log.clear();
  static char second[] = "second";
  // The entry was made with first, so other data removes nothing.
  EXPECT_EQ(reactive->RemoveAnalyseNotificationCB(nullptr, "TstPing", IID_ZEMITstReactor, second), 0);
  // A null sender is no wildcard here: the TstPong entry belongs to other, so it stays until the
  // call that names other.
  EXPECT_EQ(reactive->RemoveAnalyseNotificationCB(nullptr, "TstPong", IID_ZEMITstReactor, Any()), 0);
  EXPECT_EQ(reactive->RemoveAnalyseNotificationCB(nullptr, "TstPing", IID_ZEMITstReactor, Any()), 1);
  // Null data matches because the entry was registered with null.
  EXPECT_EQ(reactive->RemoveAnalyseNotificationCB(other, "TstPong", IID_ZEMITstReactor, nullptr), 1);
  other->SendNotification(reactor, ping);
  other->SendNotification(reactor, pong);
  EXPECT_TRUE(log.empty());
  reactive->Release();
  ping->Release();
  pong->Release();
}

TEST_F(ReactiveTest, TheLastActiveAndLastStoppedCommands) {
  ZEMCommandSelector* selector = Make<ZEMCommandSelector>(ZEMString("sel"));
  Probe* a = MakeWatched("a", ZEMCommandModeShared, selector);
  Probe* b = MakeWatched("b", ZEMCommandModeShared, selector);
  a->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  EXPECT_EQ(ZEMSysGetLastActiveCommand(), a);
  b->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  EXPECT_EQ(ZEMSysGetLastActiveCommand(), b);
  EXPECT_EQ(ZEMSysGetLastStoppedCommand(), a) << "suspended by b";
  // b cancelled: a resumes, and is the one activated last again.
  b->keepAliveOnCancel = true;
  a->SendNotification(b, new ZEMNotifyCancel());
  EXPECT_EQ(ZEMSysGetLastStoppedCommand(), b);
  EXPECT_EQ(ZEMSysGetLastActiveCommand(), a);
  // Gone, they are answered no more.
  ZEMCommandDeletion(a);
  ZEMCommandDeletion(b);
  EXPECT_EQ(ZEMSysGetLastActiveCommand(), nullptr);
  EXPECT_EQ(ZEMSysGetLastStoppedCommand(), nullptr);
}

}  // namespace
