/*
 * Checks which events a header sends, which family their classes belong to, and how a change made
 * through one header reaches the others of its identifier. Recorders subscribe before the change
 * and are read right after it, without running an event loop, so delivery has to finish inside the
 * call that makes the change. The relay tests also let listeners create and destroy headers while
 * a change is being passed on.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeadersTestSupport.h"
#include "ZEMMetaClass.h"
#include "l_ZEMCommandHeader.h"

namespace {

struct EventCase {
  const char* what;
  std::function<void(ZEMCommandHeader*)> act;
  // Held as a function, so the event name is asked for when the test runs and not when the table
  // is built.
  std::function<const char*()> event;
  bool generic;  // reaches the subscribers of ZEMCommandHeaderGenericEvt
};

std::ostream& operator<<(std::ostream& out, const EventCase& c) { return out << c.what; }

class HeadersEventTest : public HeadersTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(HeadersEventTest, ReachesItsNameAndTheGenericFamilyAsSpecified) {
  auto* header = new ZEMCommandHeader(ZEMString("Evented"), 1);
  for (unsigned int bit : {4u, 8u, 16u}) header->SetAvailability(bit, 1);  // available without a workshop
  // One recorder subscribes to the family name and the other to the exact event, which shows both
  // routes for a single action.
  EventRecorder generic;
  EventRecorder named;
  generic.Listen(header, ZEMCommandHeader::Generic());
  named.Listen(header, GetParam().event());

  GetParam().act(header);

  EXPECT_EQ(named.Count(GetParam().event()), 1);
  EXPECT_EQ(generic.Count(GetParam().event()), GetParam().generic ? 1 : 0);
  // The total is checked as well as the count by name, so an action that also sent some other
  // generic event would fail.
  if (GetParam().generic) EXPECT_EQ(generic.events.size(), 1u);
  else EXPECT_TRUE(generic.events.empty());
  ASSERT_EQ(named.senders.size(), 1u);
  EXPECT_EQ(named.senders[0], AsSender(header));
}

// Short help has no event of its own here and is announced as a title change. In the availability
// row bit 1 completes the mask, since the test has already granted 4, 8 and 16, so the event sent
// is the available one.
INSTANTIATE_TEST_SUITE_P(
    Events, HeadersEventTest,
    ::testing::Values(
        EventCase{"activate", [](ZEMCommandHeader* h) { h->ActivateCB(nullptr, nullptr, nullptr, nullptr, 0); },
                  &ZEMCommandHeader::Activate, true},
        EventCase{"cancel", [](ZEMCommandHeader* h) { h->CancelCB(nullptr, nullptr, nullptr, nullptr, 0); },
                  &ZEMCommandHeader::Cancel, true},
        EventCase{"became available", [](ZEMCommandHeader* h) { h->SetAvailability(1, 1); },
                  &ZEMCommandHeader::BecomeAvailableEvent, true},
        EventCase{"set icon", [](ZEMCommandHeader* h) { h->SetIconName(ZEMString("I_Evented")); },
                  &ZEMCommandHeader::SetIconEvent, true},
        EventCase{"set title", [](ZEMCommandHeader* h) { h->SetTitle(ZEMUStr("Evented!")); },
                  &ZEMCommandHeader::SetTitleEvent, false},
        EventCase{"set short help", [](ZEMCommandHeader* h) { h->SetShortHelp(ZEMUStr("tip")); },
                  &ZEMCommandHeader::SetTitleEvent, false},
        EventCase{"set accelerator", [](ZEMCommandHeader* h) { h->SetAccelerator(ZEMUStr("Ctrl+E")); },
                  &ZEMCommandHeader::SetAcceleratorEvent, false},
        EventCase{"set user alias", [](ZEMCommandHeader* h) { h->SetUserAlias(ZEMUStr("ev")); },
                  &ZEMCommandHeader::SetUserAliasEvent, false}));

TEST(HeadersEventClasses, FamilyTree) {
  // Gives false for a name with no registered class as well as for one outside the family.
  auto kindOf = [](const char* event, const char* family) {
    ZEMMetaClass* meta = ZEMMetaClass::Find(event);
    return meta && meta->IsAKindOf(family);
  };
  for (const char* event : {ZEMCommandHeader::Activate(), ZEMCommandHeader::BecomeAvailableEvent(),
                            ZEMCommandHeader::BecomeUnavailableEvent(), ZEMCommandHeader::Cancel(),
                            ZEMCommandHeader::CommandFailed(), ZEMCommandHeader::CommandStarted(),
                            ZEMCommandHeader::Deactivate(), ZEMCommandHeader::Delete(),
                            ZEMCommandHeader::HeaderDeleted(), ZEMCommandHeader::SetIconEvent()}) {
    EXPECT_TRUE(kindOf(event, "ZEMCommandHeaderGenericEvt")) << event;
    EXPECT_TRUE(kindOf(event, "ZEMNotification")) << event;
  }
  for (const char* event : {ZEMCommandHeader::SetTitleEvent(), ZEMCommandHeader::SetAcceleratorEvent(),
                            ZEMCommandHeader::SetUserAliasEvent()}) {
    // Since an unknown name would also give false, the check against ZEMNotification below is what
    // proves that the class exists.
    EXPECT_FALSE(kindOf(event, "ZEMCommandHeaderGenericEvt")) << event;
    EXPECT_TRUE(kindOf(event, "ZEMNotification")) << event;
  }
  // The name is the class, the accessor's name and "Evt" joined together. An accessor that already
  // ends in Event therefore gives the doubled "EventEvt", and subscribers must use exactly that
  // spelling.
  EXPECT_STREQ(ZEMCommandHeader::BecomeAvailableEvent(), "ZEMCommandHeaderBecomeAvailableEventEvt");
  EXPECT_STREQ(ZEMCommandHeader::HeaderDeleted(), "ZEMCommandHeaderHeaderDeletedEvt");
  EXPECT_STREQ(ZEMCommandHeader::SetTitleEvent(), "ZEMCommandHeaderSetTitleEventEvt");
  // The shared data has its own event family. Title, accelerator and user alias belong to the
  // generic family there, unlike the header events of the same names.
  for (const char* event : {l_ZEMCommandHeader::SetTitleEvent(), l_ZEMCommandHeader::SetIconEvent(),
                            l_ZEMCommandHeader::SetAcceleratorEvent(), l_ZEMCommandHeader::SetUserAliasEvent()})
    EXPECT_TRUE(kindOf(event, "l_ZEMCommandHeaderGenericEvt")) << event;
  EXPECT_STREQ(l_ZEMCommandHeader::SetIconEvent(), "l_ZEMCommandHeaderSetIconEventEvt");
}

class HeadersRelayTest : public HeadersTest {};

TEST_F(HeadersRelayTest, TitleChangeReachesEveryHeaderOfTheIdentifierClonesIncluded) {
  auto* first = new ZEMCommandHeader(ZEMString("Save"), 1);
  auto* second = new ZEMCommandHeader(ZEMString("Save"), 1);
  auto* other = new ZEMCommandHeader(ZEMString("Open"), 1);
  // An editor's copy of the list: clones of all three.
  auto copy = std::make_unique<ZEMCommandHeaderList>(*Global(), 1);
  ASSERT_EQ(copy->GetCount(0), 3);

  std::vector<std::unique_ptr<EventRecorder>> recorders;
  std::vector<ZEMCommandHeader*> saves{first, second};
  // List positions start at 1, so the loop includes the count itself.
  for (int n = 1; n <= copy->GetCount(0); ++n)
    if (copy->GetHeader(n)->GetID() == "Save") saves.push_back(copy->GetHeader(n));
  // Two declared headers and their two clones. This must stop the test on failure, because
  // saves[3] is used below.
  ASSERT_EQ(saves.size(), 4u);
  for (ZEMCommandHeader* header : saves) {
    recorders.push_back(std::make_unique<EventRecorder>());
    recorders.back()->Listen(header, ZEMCommandHeader::SetTitleEvent());
  }
  EventRecorder otherRecorder;
  otherRecorder.Listen(other, ZEMCommandHeader::SetTitleEvent());

  // The change is made through a clone in the editor's copy, so it has to travel back to the
  // declared headers as well as to the other clone.
  saves[3]->SetTitle(ZEMUStr("Enregistrer"));

  for (std::size_t i = 0; i < saves.size(); ++i) {
    EXPECT_EQ(recorders[i]->Count(ZEMCommandHeader::SetTitleEvent()), 1) << i;
    ASSERT_EQ(recorders[i]->senders.size(), 1u);
    EXPECT_EQ(recorders[i]->senders[0], AsSender(saves[i])) << "each header sends its own event";
    EXPECT_EQ(saves[i]->GetTitle(), ZEMUStr("Enregistrer"));
  }
  EXPECT_TRUE(otherRecorder.events.empty());
}

// What the listener of the declared header does while a title change is
// relayed to every header of the identifier (the declared one, then the
// clones of two editors' lists): the relays there when the change began go
// on in the order the headers were made, a header destroyed meanwhile
// hears nothing more, one made meanwhile hears the next change only, and
// the identifier's data may go with every header.
TEST_F(HeadersRelayTest, ListenersThatChangeTheHeadersDuringARelay) {
  using Lists = std::vector<std::unique_ptr<ZEMCommandHeaderList>>;
  struct Case {
    const char* what;
    std::function<void(std::vector<ZEMCommandHeader*>& headers, Lists& lists)> act;
    std::vector<std::string> heard;  // by header, in order
    std::vector<std::string> heardNext;
  } cases[] = {
      {"nothing", [](auto&, auto&) {}, {"declared", "clone1", "clone2"}, {"declared", "clone1", "clone2"}},
      {"destroys the first clone",
       [](auto& headers, auto&) {
         headers[1]->Release();  // its list's reference
         // The slot is kept, so clone2 stays at index 2 and the sizes of headers and listeners
         // still match. No listener is then added for the null entry.
         headers[1] = nullptr;
       },
       {"declared", "clone2"},
       {"declared", "clone2"}},
      {"opens another list",
       [](auto& headers, auto& lists) {
         lists.push_back(std::make_unique<ZEMCommandHeaderList>(*Global(), 1));
         // The new clone becomes index 3 and gets its listener before the relay ends. It must
         // still miss "Once" and hear "Twice" first.
         headers.push_back(lists.back()->GetHeader(1));
       },
       {"declared", "clone1", "clone2"},
       {"declared", "clone1", "clone2", "clone3"}},
      {"destroys every header and the data",
       [](auto& headers, auto& lists) {
         // The editors' lists go first and the global list last, so the shared data disappears
         // while its own relay is running. Clearing headers makes the code below skip the second
         // title.
         lists.clear();
         ZEMCommandHeaderList::SetCurrentList(nullptr);
         delete ZEMFrmHeaderList;
         headers.clear();
       },
       {"declared"},
       {}},
  };
  for (const Case& k : cases) {
    new ZEMCommandHeader(ZEMString("Relayed"), 1);
    Lists lists;
    for (int n = 0; n < 2; ++n) lists.push_back(std::make_unique<ZEMCommandHeaderList>(*Global(), 1));
    std::vector<ZEMCommandHeader*> headers{Find("Relayed"), lists[0]->GetHeader(1), lists[1]->GetHeader(1)};
    std::vector<std::string> heard;
    std::vector<std::unique_ptr<EventRecorder>> listeners;
    bool acted = false;
    // A std::function that captures itself by reference, so a callback can call it for headers
    // added during the relay. It must outlive the listeners that use it.
    std::function<void(std::size_t)> listen = [&](std::size_t index) {
      const std::string name = index == 0 ? "declared" : "clone" + std::to_string(index);
      listeners.push_back(std::make_unique<EventRecorder>());
      // The name and index are copied into the callback because they end with this call; the
      // vectors and flags are shared by reference with the test body.
      listeners.back()->AddCallback(headers[index], ZEMCommandHeader::SetTitleEvent(),
                                    [&, name, index](const char*, void*, ZEMNotification*, void*, int) {
                                      heard.push_back(name);
                                      if (index != 0 || acted) return;
                                      // Set before acting, so the second title does not trigger
                                      // the action again.
                                      acted = true;
                                      k.act(headers, lists);
                                      // Starts at the first header without a listener: in the row
                                      // that opens a list, 3 listeners and 4 headers give one call
                                      // with index 3. The vector grows while one of its recorders
                                      // is calling, but it holds pointers, so that recorder stays
                                      // where it is.
                                      for (std::size_t n = listeners.size(); n < headers.size(); ++n) listen(n);
                                    });
    };
    for (std::size_t n = 0; n < headers.size(); ++n) listen(n);
    headers[0]->SetTitle(ZEMUStr("Once"));
    EXPECT_EQ(heard, k.heard) << k.what;
    heard.clear();
    if (!headers.empty()) headers[0]->SetTitle(ZEMUStr("Twice"));
    EXPECT_EQ(heard, k.heardNext) << k.what;
    // The recorders go before the headers that are left. Deleting the global list last lets the
    // next row find its own "Relayed" header with new data.
    listeners.clear();
    lists.clear();
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
  }
}

TEST_F(HeadersRelayTest, SameTitleTwiceIsOneEventSameAcceleratorTwiceIsTwo) {
  auto* header = new ZEMCommandHeader(ZEMString("Twice"), 1);
  EventRecorder recorder;
  recorder.Listen(header, ZEMCommandHeader::SetTitleEvent());
  recorder.Listen(header, ZEMCommandHeader::SetAcceleratorEvent());
  header->SetTitle(ZEMUStr("T"));
  // An equal title is no change and stops before the event, whereas an accelerator is announced at
  // every call, equal or not.
  header->SetTitle(ZEMUStr("T"));
  header->SetAccelerator(ZEMUStr("Ctrl+T"));
  header->SetAccelerator(ZEMUStr("Ctrl+T"));
  EXPECT_EQ(recorder.Count(ZEMCommandHeader::SetTitleEvent()), 1);
  EXPECT_EQ(recorder.Count(ZEMCommandHeader::SetAcceleratorEvent()), 2);
}

TEST_F(HeadersRelayTest, UnchangedAvailabilityIsAnnouncedAgain) {
  auto* header = new ZEMCommandHeader(ZEMString("Again"), 1);
  EventRecorder recorder;
  recorder.Listen(header, ZEMCommandHeader::Generic());
  // The header is unavailable from the start, as no workshop grants 4, 8 and 16. Clearing bit 1
  // twice changes nothing in the outcome, yet both calls send the event.
  header->SetAvailability(1, 0);
  header->SetAvailability(1, 0);
  EXPECT_EQ(recorder.Count(ZEMCommandHeader::BecomeUnavailableEvent()), 2);
}

TEST_F(HeadersRelayTest, HeaderDeletedIsSentWhileTheHeaderIsWhole) {
  auto* header = new ZEMCommandHeader(ZEMString("Doomed"), 1);
  std::string seenId;
  EventRecorder recorder;
  recorder.AddCallback(header, ZEMCommandHeader::HeaderDeleted(),
                       [&](const char*, void* sender, ZEMNotification*, void*, int) {
                         // The sender arrives as a pointer to the ZEMEventSubscriber part of the
                         // header, so the void pointer is cast to that type first. Casting it
                         // straight to ZEMCommandHeader would skip any offset between the two.
                         auto* dying = static_cast<ZEMCommandHeader*>(static_cast<ZEMEventSubscriber*>(sender));
                         // Copied into a string here, because the header no longer exists when the
                         // test compares it.
                         seenId = dying->GetID().str();
                       });
  delete ZEMFrmHeaderList;  // releases the header
  EXPECT_EQ(seenId, "Doomed");
}

}  // namespace
