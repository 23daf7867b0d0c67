// The selection's COM face: its connection point and sinks, and its
// object-set interface.
#include "IConnectionPoint.h"
#include "IConnectionPointContainer.h"
#include "SelectionTestSupport.h"
#include "ZEMIConnectionPointContainerInit.h"
#include "ZEMIObjectPathList.h"
#include "ZEMIObjectPathListImpl.h"
#include "ZEMIObjectSet.h"
#include "ZEMISelectionEvents.h"

namespace {

using Log = std::vector<std::string>;

// Turns a path list into names. GetItem and GetPathElement each hand out a reference, so both are
// released once the name is read. A null list or a failing count gives no names, and an item that
// cannot be fetched is skipped.
std::vector<std::string> PathNames(ZEMIObjectPathList* list) {
  std::vector<std::string> names;
  int count = 0;
  if (!list || FAILED(list->GetCount(&count))) return names;
  for (int i = 0; i < count; ++i) {
    ZEMIObjectPath* item = nullptr;
    if (FAILED(list->GetItem(i, &item))) continue;
    ZEMPathElement* path = nullptr;
    item->GetPathElement(&path);
    names.push_back(NameOf(path));
    path->Release();
    item->Release();
  }
  return names;
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
  return text;
}

// A sink writing what it hears into a shared log.
class TstSink : public virtual ZEMBaseUnknown, public ZEMISelectionEvents {
public:
  // The log is kept by reference so that several sinks can share it; it must outlive them, which
  // is why the tests declare it first.
  TstSink(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The events interface is answered here and anything else by the base class. Without this the
    // selection would pass the sink over.
    if (ZEMAnswerInterfaces<ZEMISelectionEvents>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT ElementsAdded(ZEMIObjectSet* sender, ZEMIObjectPathList* added) override {
    _log.push_back(_name + " added " + Join(PathNames(added)));
    // Kept as a bare address without a reference, for comparison only.
    senders.push_back(sender);
    return S_OK;
  }
  HRESULT ElementsRemoved(ZEMIObjectSet* sender, ZEMIObjectPathList* removed) override {
    _log.push_back(_name + " removed " + Join(PathNames(removed)));
    senders.push_back(sender);
    return S_OK;
  }
  std::vector<ZEMIObjectSet*> senders;

private:
  Log& _log;
  std::string _name;
};

class SelectionEventsTest : public SelectionPathsTest {
protected:
  static ZEMHandle<IConnectionPoint> PointOf(ZEMCSO* selection) {
    // Building a handle from a pointer of another type asks the object for the interface; the
    // handle is empty if it is refused. EXPECT is used because an ASSERT cannot return from a
    // function that has a result.
    ZEMHandle<IConnectionPointContainer> container(static_cast<ZEMCallbackManager*>(selection));
    EXPECT_TRUE(container);
    IConnectionPoint* point = nullptr;
    if (container) {
      EXPECT_EQ(container->FindConnectionPoint(IID_ZEMISelectionEvents, &point), S_OK);
    }
    // FindConnectionPoint already hands over a reference, so Take adopts it; adding another would
    // leak the point.
    return ZEMHandle<IConnectionPoint>::Take(point);
  }
  // The cookie identifies this connection and is what Unadvise needs to end it.
  static unsigned long Connect(ZEMCSO* selection, ZEMBaseUnknown* sink) {
    unsigned long cookie = 0;
    EXPECT_EQ(PointOf(selection)->Advise(sink, &cookie), S_OK);
    return cookie;
  }
};

TEST_F(SelectionEventsTest, TheContainerHasOnePointForTheSelectionEvents) {
  ZEMCSO* selection = NewSelection();
  ZEMHandle<ZEMIConnectionPointContainerInit> init(static_cast<ZEMCallbackManager*>(selection));
  ASSERT_TRUE(init);
  int count = 0;
  GUID iid{};
  struct Case {
    const char* name;
    HRESULT result;
    HRESULT expected;
  };
  // The calls run while this list is built, in the order written. Index 0 fills iid before the
  // refused calls are made, so the check after the loop also shows that those left it alone. Two
  // results are spelled as numbers, which pins the values behind E_POINTER and E_FAIL.
  for (const Case& c : std::vector<Case>{
           {"count", init->GetNumberOfConnectionPoints(&count), S_OK},
           {"null count", init->GetNumberOfConnectionPoints(nullptr), static_cast<HRESULT>(0x80004003u)},
           {"index 0", init->GetConnectionPointIID(0, &iid), S_OK},
           {"index 1", init->GetConnectionPointIID(1, &iid), static_cast<HRESULT>(0x80004005u)},
           {"index -1", init->GetConnectionPointIID(-1, &iid), E_FAIL},
           {"null identifier", init->GetConnectionPointIID(0, nullptr), E_POINTER},
       })
    EXPECT_EQ(c.result, c.expected) << c.name;
  EXPECT_EQ(count, 1);
  EXPECT_EQ(iid, IID_ZEMISelectionEvents);

  struct Id {
    const IID& iid;
    IID expected;
  };
  // The identifiers are written out in full because a COM client finds an interface by these
  // bytes; a changed one would make its queries fail.
  for (const Id& id : std::vector<Id>{
           {IID_ZEMISelectionEvents, {0x8D29AB1B, 0x111F, 0x0000, {0x02, 0x80, 0x02, 0x0F, 0x32, 0x00, 0x00, 0x00}}},
           {IID_ZEMIObjectPath, {0x8D29A9C5, 0xC23C, 0x0000, {0x02, 0x80, 0x02, 0x0F, 0x32, 0x00, 0x00, 0x00}}},
           {IID_ZEMIObjectSet, {0x8D29ADC9, 0x28CB, 0x0000, {0x02, 0x80, 0x02, 0x0F, 0x32, 0x00, 0x00, 0x00}}},
           {IID_IConnectionPointContainer, {0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}}},
           {IID_ZEMIConnectionPointContainerInit,
            {0x3FE589A8, 0x3EBD, 0x11D3, {0xB8, 0x02, 0x00, 0x08, 0xC7, 0x0F, 0xC8, 0x70}}},
       })
    EXPECT_EQ(id.iid, id.expected);

  ZEMHandle<IConnectionPointContainer> container(static_cast<ZEMCallbackManager*>(selection));
  IConnectionPoint* none = nullptr;
  // The selection does answer this interface itself, but has no connection point for it. The
  // output pointer stays null.
  EXPECT_EQ(container->FindConnectionPoint(IID_ZEMIObjectSet, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
}

TEST_F(SelectionEventsTest, SubscribersHearFirstThenEachSinkAddedThenRemoved) {
  ZEMCSO* selection = NewSelection();
  Log log;
  auto first = ZEMHandle<TstSink>::Take(new TstSink(log, "sink1"));
  auto second = ZEMHandle<TstSink>::Take(new TstSink(log, "sink2"));
  Connect(selection, static_cast<ZEMISelectionEvents*>(first.get()));
  const unsigned long cookie = Connect(selection, static_cast<ZEMISelectionEvents*>(second.get()));
  ChangeLog subscriber;
  // The subscriber writes into the sinks' log instead of its own, so that the order between them
  // can be checked.
  subscriber.AddCallback(static_cast<ZEMCallbackManager*>(selection), ZEMCSOChangeNotification::ClassName(),
                         [&log](const char*, void*, ZEMNotification*, void*, int) { log.push_back("subscriber"); });

  selection->AddElement(p.get(), 1);
  selection->AddElement(q.get(), 0);
  selection->AddElement(r.get(), 0);
  selection->RemoveElement(p.get(), 0);
  // Sends the three gathered changes at once: q and r added, p removed.
  selection->DispatchChange();
  // One sink gets both its calls before the next sink gets any, and a sink is not called for a
  // part without paths: the first change has no "removed" line.
  EXPECT_EQ(log, (Log{"subscriber", "sink1 added p", "sink2 added p", "subscriber", "sink1 added q r",
                      "sink1 removed p", "sink2 added q r", "sink2 removed p"}));
  // Asks the selection for its object set once more; the address must be the one that the sink was
  // given.
  ZEMHandle<ZEMIObjectSet> asSet(static_cast<ZEMCallbackManager*>(selection));
  ASSERT_FALSE(first->senders.empty());
  EXPECT_EQ(first->senders[0], asSet.get()) << "the sender is the selection's object set";

  log.clear();
  EXPECT_EQ(PointOf(selection)->Unadvise(cookie), S_OK);
  // A cookie is good for one Unadvise; the second use is refused.
  EXPECT_EQ(PointOf(selection)->Unadvise(cookie), E_INVALIDARG);
  selection->RemoveElement(q.get(), 1);
  EXPECT_EQ(log, (Log{"subscriber", "sink1 removed q"}));
  EXPECT_EQ(second->GetRefCount(), 1u) << "the point let the sink go";
}

TEST_F(SelectionEventsTest, ElementsThatAreNoPathsReachOnlySubscribers) {
  ZEMCSO* selection = NewSelection();
  Log log;
  auto sink = ZEMHandle<TstSink>::Take(new TstSink(log, "sink"));
  Connect(selection, static_cast<ZEMISelectionEvents*>(sink.get()));
  ChangeLog subscriber;
  subscriber.Listen(selection);
  // A bare object rather than a path. It can be selected, but the lists handed to sinks hold
  // paths.
  auto plain = ZEMHandle<TstObject>::Take(new TstObject("plain"));
  selection->AddElement(plain.get(), 1);
  EXPECT_EQ(subscriber.changes, (Log{"+plain"}));
  EXPECT_TRUE(log.empty());
  selection->AddElement(p.get(), 0);
  // The batch now holds +p and -plain. The removed part has no path, so ElementsRemoved is not
  // called at all, rather than called with an empty list.
  selection->RemoveElement(plain.get(), 0);
  selection->DispatchChange();
  EXPECT_EQ(log, (Log{"sink added p"})) << "no removed list without a path in it";
}

// Connected objects that do not answer ZEMISelectionEvents are passed over.
TEST_F(SelectionEventsTest, NothingLeaksWhenASinkFailsItsQueryOrNoEditorIsCurrent) {
  ZEMCSO* selection = NewSelection();
  Log log;
  auto deaf = ZEMHandle<TstObject>::Take(new TstObject("deaf"));
  auto sink = ZEMHandle<TstSink>::Take(new TstSink(log, "sink"));
  // Advise accepts this object although it does not answer the events interface. It is connected
  // first, so the sink after it shows that the round goes on past a refused query.
  Connect(selection, deaf.get());
  Connect(selection, static_cast<ZEMISelectionEvents*>(sink.get()));
  EXPECT_EQ(deaf->GetRefCount(), 2u);
  selection->AddElement(p.get(), 1);
  EXPECT_EQ(log, (Log{"sink added p"}));
  EXPECT_EQ(deaf->GetRefCount(), 2u) << "only the point's own reference";
  EXPECT_EQ(sink->GetRefCount(), 2u);
  EXPECT_EQ(p->GetRefCount(), 3u) << "ours, the selection's and the highlight's";

  // From here on the removal is carried out but not announced.
  MakeCurrent(nullptr);
  log.clear();
  selection->RemoveElement(p.get(), 1);
  EXPECT_TRUE(log.empty());
  // Just the test's own reference: the unsent change has released the path as well.
  EXPECT_EQ(p->GetRefCount(), 1u);
  EXPECT_EQ(sink->GetRefCount(), 2u);
}

TEST_F(SelectionEventsTest, TheObjectSetReadsAndChangesTheSelection) {
  ZEMCSO* selection = NewSelection();
  ZEMHandle<ZEMIObjectSet> set(static_cast<ZEMCallbackManager*>(selection));
  ASSERT_TRUE(set);
  ChangeLog subscriber;
  subscriber.Listen(selection);
  EXPECT_EQ(set->Get(nullptr), E_POINTER);
  // Starts as null so that the check below proves that Get filled it in.
  ZEMIObjectPathList* got = nullptr;
  ASSERT_EQ(set->Get(&got), S_OK);
  ASSERT_NE(got, nullptr) << "an empty list, not null";
  EXPECT_TRUE(PathNames(got).empty());
  // Get hands over a reference that the caller must release; the variable is used again further
  // down.
  got->Release();

  // Builds a list from paths, each path element being its own item. Take adopts the new list, and
  // the temporary handle at each call below frees it after use.
  auto list = [](std::initializer_list<ZEMPathElement*> paths) {
    ZEMListPtrT<ZEMIObjectPath> items;
    for (ZEMPathElement* path : paths) items.Append(path);
    return ZEMHandle<ZEMIObjectPathList>::Take(new ZEMIObjectPathListImpl(items));
  };
  // Left pending on purpose: it would show up in the log if adding an empty or null list caused a
  // dispatch.
  selection->AddElement(r.get(), 0);
  EXPECT_EQ(set->Add(list({}).get()), S_OK);
  EXPECT_EQ(set->Add(nullptr), S_OK);
  EXPECT_TRUE(subscriber.changes.empty()) << "an empty list dispatches nothing; r stays pending";
  EXPECT_EQ(set->Add(list({p.get(), q.get()}).get()), S_OK);
  // Both paths travel in one notification, behind the r that was waiting.
  EXPECT_EQ(subscriber.changes, (Log{"+r +p +q"})) << "one dispatch";
  // One path is the selected object itself, the other a new path equal to a selected one. Neither
  // is added again, so the size stays at 3.
  EXPECT_EQ(set->Add(list({p.get(), MakePath({objects[1].get()}).get()}).get()), S_OK);
  EXPECT_EQ(subscriber.changes.size(), 1u) << "selected items dispatch once and send nothing";
  EXPECT_EQ(selection->GetSize(), 3);

  auto plain = ZEMHandle<TstObject>::Take(new TstObject("plain"));
  selection->AddElement(plain.get(), 1);
  ASSERT_EQ(set->Get(&got), S_OK);
  EXPECT_EQ(PathNames(got), (Log{"r", "p", "q"})) << "the paths only, in order";
  got->Release();

  // The removals follow the order of the list passed in, q before r, not the order of the
  // selection, where r comes first.
  EXPECT_EQ(set->Remove(list({q.get(), r.get()}).get()), S_OK);
  EXPECT_EQ(subscriber.changes.back(), "-q -r");
  EXPECT_EQ(set->Empty(), S_OK);
  // Empty goes through the selection in its own order and also removes the element that is no
  // path, which Get had left out.
  EXPECT_EQ(subscriber.changes.back(), "-p -plain");
  EXPECT_EQ(selection->GetSize(), 0);
}

}  // namespace
