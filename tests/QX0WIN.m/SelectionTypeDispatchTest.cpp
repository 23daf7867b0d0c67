// The changes of a selection re-sent by type.
#include <type_traits>

#include "SelectionTestSupport.h"
#include "ZEMCSOTypeDispatcher.h"

ZEMDeclareIID(, TstITypeA);
ZEMDeclareIID(, TstITypeB);
// An empty interface: the tests need only its identity and the name under which the dispatcher is
// asked for it.
class TstITypeA : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(TstITypeA);
};
class TstITypeB : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(TstITypeB);
};
ZEMDefineIID(TstITypeA, 0x6a1f0c01, 0x1111, 0x4a00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01);
ZEMDefineIID(TstITypeB, 0x6a1f0c01, 0x2222, 0x4a00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02);
ZEMImplementInterface(TstITypeA, "Tests");
ZEMImplementInterface(TstITypeB, "Tests");

namespace {

using Log = std::vector<std::string>;

// An object answering the types it was given.
class TstTyped : public TstObject, public TstITypeA, public TstITypeB {
public:
  TstTyped(std::string name, bool a, bool b) : TstObject(std::move(name)), _a(a), _b(b) {}
  // The class derives from both interfaces whatever the flags say, so a C++ cast would find either
  // one. Only this answer shows the types an object is meant to have: made with true and false, it
  // answers TstITypeA and passes a request for TstITypeB on to TstObject.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (_a && ZEMAnswerInterfaces<TstITypeA>(this, iid, out)) return S_OK;
    if (_b && ZEMAnswerInterfaces<TstITypeB>(this, iid, out)) return S_OK;
    return TstObject::QueryInterface(iid, out);
  }

private:
  bool _a, _b;
};

static_assert(!std::is_copy_constructible_v<ZEMCSOTypeDispatcher> && !std::is_copy_assignable_v<ZEMCSOTypeDispatcher>,
              "a copy would share the managers and the subscription");

using SelectionTypeDispatchTest = SelectionTest;

TEST_F(SelectionTypeDispatchTest, EachTypeHearsOnlyItsElementsInSubscriptionOrder) {
  ZEMCSO* selection = NewSelection();
  auto dispatcher = ZEMHandle<ZEMCSOTypeDispatcher>::Take(new ZEMCSOTypeDispatcher(selection));
  Log log;
  ChangeLog listener;
  // Subscribes to one type and writes a line starting with its name for each notification. The
  // types share one log, so the order of its lines is also the order in which the types were
  // served. A sender other than the selection itself would show up in the text.
  auto listen = [&](const char* type) {
    ZEMCallbackManager* manager = dispatcher->AddDispatchedType(type);
    listener.AddCallback(manager, ZEMCSOChangeNotification::ClassName(),
                         [&log, type, selection](const char*, void* sender, ZEMNotification* n, void*, int) {
                           auto* change = dynamic_cast<ZEMCSOChangeNotification*>(n);
                           std::string line = std::string(type) + ":";
                           for (ZEMBaseUnknown* e : change->_AddedElements) line += " +" + NameOf(e);
                           for (ZEMBaseUnknown* e : change->_RemovedElements) line += " -" + NameOf(e);
                           if (sender != static_cast<void*>(selection)) line += " (other sender)";
                           log.push_back(line);
                         });
  };
  listen("TstITypeA");
  listen("TstITypeB");
  // No element here answers to this name, so a line starting with it would be an error.
  listen("TstIUnknownType");

  auto both = ZEMHandle<TstTyped>::Take(new TstTyped("both", true, true));
  auto onlyA = ZEMHandle<TstTyped>::Take(new TstTyped("onlyA", true, false));
  auto top = ZEMHandle<TstObject>::Take(new TstObject("top"));
  auto none = ZEMHandle<TstObject>::Take(new TstObject("none"));
  // The typed object b comes first and the untyped top is the leaf. The path is still expected
  // under TstITypeB, so a type counts when an object above the leaf has it.
  Path pathToB = MakePath({ZEMHandle<TstTyped>::Take(new TstTyped("b", false, true)).get(), top.get()});
  // The 0 holds the notification back. The four additions then go out as one change at
  // DispatchChange, which is why each type logs a single line listing its elements together.
  selection->AddElement(both.get(), 0);
  selection->AddElement(onlyA.get(), 0);
  selection->AddElement(pathToB.get(), 0);
  selection->AddElement(none.get(), 0);
  selection->DispatchChange();
  EXPECT_EQ(log, (Log{"TstITypeA: +both +onlyA", "TstITypeB: +both +b/top"}));

  log.clear();
  // With 1 the removal is sent at once, without DispatchChange. The element has neither type, so
  // no line may appear.
  selection->RemoveElement(none.get(), 1);
  EXPECT_TRUE(log.empty()) << "a change without elements of a type sends nothing on it";
  selection->RemoveElement(pathToB.get(), 1);
  EXPECT_EQ(log, (Log{"TstITypeB: -b/top"}));
}

TEST_F(SelectionTypeDispatchTest, TypeSubscriptionsAreCounted) {
  ZEMCSO* selection = NewSelection();
  auto dispatcher = ZEMHandle<ZEMCSOTypeDispatcher>::Take(new ZEMCSOTypeDispatcher(selection));
  ZEMCallbackManager* first = dispatcher->AddDispatchedType("TstITypeA");
  ASSERT_NE(first, nullptr);
  // Asking again for a type gives the same manager and counts a second subscription, so two
  // removals are needed before it goes.
  EXPECT_EQ(dispatcher->AddDispatchedType("TstITypeA"), first);
  EXPECT_NE(dispatcher->AddDispatchedType("TstITypeB"), first);
  EXPECT_EQ(dispatcher->AddDispatchedType(nullptr), nullptr);
  // Watches the manager without keeping it alive, as the raw pointer could not be used to find out
  // whether it was destroyed.
  ZEMSysWeakRef kept(first);
  dispatcher->RemoveDispatchedType("TstITypeA");
  EXPECT_TRUE(kept.IsAlive()) << "one subscription is left";
  // Neither an unknown name nor null may use up the subscription that is left; the next call
  // removes it, taking the count from 1 to 0.
  dispatcher->RemoveDispatchedType("TstIUnknownType");
  dispatcher->RemoveDispatchedType(nullptr);
  dispatcher->RemoveDispatchedType("TstITypeA");
  EXPECT_FALSE(kept.IsAlive());
  // The old pointer is dangling by now, and a new manager might even get the same address, so this
  // one is compared only with null and with a repeated request.
  ZEMCallbackManager* again = dispatcher->AddDispatchedType("TstITypeA");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(dispatcher->AddDispatchedType("TstITypeA"), again);
}

TEST_F(SelectionTypeDispatchTest, TheSelectionMayGoFirstAndTheDispatcherStopsListeningAtItsEnd) {
  // The selection is made by hand instead of through NewSelection, because the fixture would keep
  // a handle to that one and Reset below would not destroy it. Current is still called first, as
  // NewSelection does, so that an editor is current.
  auto highlight = ZEMHandle<ZEMHSO>::Take(new ZEMHSO());
  Current();
  auto selection = ZEMHandle<ZEMCSO>::Take(new ZEMCSO(highlight.get()));
  auto dispatcher = ZEMHandle<ZEMCSOTypeDispatcher>::Take(new ZEMCSOTypeDispatcher(selection.get()));
  EXPECT_EQ(selection->GetCallbackCount(ZEMCSOChangeNotification::ClassName()), 1);
  // A second dispatcher on the same selection brings its own subscription. Its end must take away
  // that one alone, so the count is back at 1 and the first still listens.
  auto other = ZEMHandle<ZEMCSOTypeDispatcher>::Take(new ZEMCSOTypeDispatcher(selection.get()));
  other.Reset();
  EXPECT_EQ(selection->GetCallbackCount(ZEMCSOChangeNotification::ClassName()), 1);
  // Drops the test's only handle to the selection while the first dispatcher still exists, so the
  // dispatcher's destructor has to cope with a selection that is gone.
  selection.Reset();
  dispatcher.Reset();  // its selection is gone: nothing to unsubscribe from
}

}  // namespace
