/*
 * Runs command headers against a frame whose global workshop supplies grants, and checks how
 * availability, locks and visibility change. A header is available when its bit 1 is set and each
 * of the grants 4, 8 and 16 comes from the header or from the workshop. Locks take that
 * availability away and give it back when the last one goes, and listeners hear of it through
 * events. Headers enter the global list on construction, so the loop that reuses an identifier
 * takes its header out before releasing it.
 */
#include <string>
#include <vector>

#include "HeadersStartSupport.h"

namespace {

using Strings = std::vector<std::string>;

class HeadersLocksTest : public FrameTest {};

// Init clears the bits 4, 8 and 16, together 0x1C, so state 1 leaves 0xFFFFFFE3. State 0 clears
// bit 1 as well and leaves 0xFFFFFFE2.
TEST_F(HeadersLocksTest, InitLeavesAllBitsButTheGrantsAndTheStateGivesBitOne) {
  auto* available = new ZEMCommandHeader(ZEMString("StateOne"), 1);
  auto* unavailable = new ZEMCommandHeader(ZEMString("StateZero"), 0);
  EXPECT_EQ(available->GetAvailabilityMask(), 0xFFFFFFE3u);
  EXPECT_EQ(unavailable->GetAvailabilityMask(), 0xFFFFFFE2u);
  // The global workshop grants 4, 8 and 16 (0xFFFFFFFC) and nothing else.
  EXPECT_EQ(Frame()->GetAvailabilitiesStatus(), 0xFFFFFFFCu);
  EXPECT_EQ(available->IsAvailable(), 1);
  EXPECT_EQ(unavailable->IsAvailable(), 0);
  for (unsigned int bit : {4u, 8u, 16u}) EXPECT_EQ(available->GetAvailability(bit), 0) << bit;

  // A header granted 8 and 16 itself keeps working where the workshop
  // withdraws them.
  auto* granted = new ZEMCommandHeader(ZEMString("Granted"), 1);
  granted->SetAvailability(8, 1);
  granted->SetAvailability(16, 1);
  // A last argument of 1 withdraws the two grants and 0 gives them back. The first header then
  // lacks 8 and 16 and becomes unavailable. The other brings those two itself and still gets 4
  // from the workshop, so the two sources add up bit by bit.
  Frame()->SetAvailabilityStatus(8 | 16, 1);
  EXPECT_EQ(available->IsAvailable(), 0);
  EXPECT_EQ(granted->IsAvailable(), 1);
  Frame()->SetAvailabilityStatus(8 | 16, 0);
}

TEST_F(HeadersLocksTest, NamedLocksRestoreTheAvailabilityTheFirstOneSaved) {
  struct Step {
    const char* lock;
    unsigned char on;
    int available;  // IsAvailable after the step
  };
  struct Case {
    const char* what;
    ZEMFrmState state;
    std::vector<Step> steps;
    int locksLeft;
  };
  // In the first case A saves availability 1 and B just adds its name; unlocking A leaves B in
  // force, and unlocking B empties the list and restores the 1. The order of unlocking makes no
  // difference.
  for (const Case& c : {
           Case{"A then B, unlock A then B", 1, {{"A", 1, 0}, {"B", 1, 0}, {"A", 0, 0}, {"B", 0, 1}}, 0},
           Case{"A then B, unlock B first", 1, {{"A", 1, 0}, {"B", 1, 0}, {"B", 0, 0}, {"A", 0, 1}}, 0},
           Case{"one name locks once", 1, {{"A", 1, 0}, {"A", 1, 0}, {"A", 0, 1}}, 0},
           Case{"unlocking an unknown name does nothing", 1, {{"Z", 0, 1}}, 0},
           Case{"three locks, the middle one first", 1,
                {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}, {"B", 0, 0}, {"C", 0, 0}, {"A", 0, 1}}, 0},
           Case{"an unavailable header comes back unavailable", 0, {{"A", 1, 0}, {"A", 0, 0}}, 0},
       }) {
    auto* header = new TstFamilyHeader(ZEMString("Locked"), c.state);
    EventRecorder events;
    events.Listen(header, ZEMCommandHeader::Generic());
    for (const Step& step : c.steps) {
      header->SetLockUnavailable(step.lock, step.on);
      EXPECT_EQ(header->IsAvailable(), step.available) << c.what << " after " << step.lock << int(step.on);
    }
    EXPECT_EQ(header->GetLockNames().Size(), c.locksLeft) << c.what;
    // The last unlock goes through the variant's own BecomeAvailable or
    // BecomeUnavailable.
    if (header->GetLockNames().IsEmpty() && c.steps.size() > 1) {
      EXPECT_EQ(header->becameAvailable + header->becameUnavailable, 1) << c.what;
    }
    if (c.state == 0) {
      EXPECT_EQ(header->becameUnavailable, 1) << c.what;
    }
    Global()->Unsubscribe(header);
    header->Release();
  }
}

TEST_F(HeadersLocksTest, EverySetAvailabilityAnnouncesTheAvailabilityItLeaves) {
  auto* header = new ZEMCommandHeader(ZEMString("Announced"), 1);
  EventRecorder events;
  events.Listen(header, ZEMCommandHeader::Generic());
  header->SetAvailability(1, 1);                 // unchanged
  header->SetLockUnavailable(1);                 // unnamed lock
  // A literal 0 is also a null pointer constant, so the cast picks the overload that takes a
  // number.
  header->SetLockUnavailable(static_cast<unsigned char>(0));
  header->SetLockUnavailable("Named", 1);
  header->SetLockUnavailable("Named", 1);        // a name locks once: nothing at all
  header->SetLockUnavailable("Named", 0);        // unlock, then BecomeAvailable
  EXPECT_EQ(events.events, (Strings{ZEMCommandHeader::BecomeAvailableEvent(), ZEMCommandHeader::BecomeUnavailableEvent(),
                                    ZEMCommandHeader::BecomeAvailableEvent(), ZEMCommandHeader::BecomeUnavailableEvent(),
                                    ZEMCommandHeader::BecomeAvailableEvent(), ZEMCommandHeader::BecomeAvailableEvent()}));
}

TEST_F(HeadersLocksTest, AHiddenHeaderLosesItsAcceleratorAndTakesNoOther) {
  auto* header = new ZEMCommandHeader(ZEMString("Hidden"), 1);
  header->SetAccelerator(ZEMUStr("Ctrl+H"));
  ZEMCommandHeader* clone = header->Clone();
  EventRecorder events;
  events.Listen(header, ZEMCommandHeader::SetAcceleratorEvent());

  header->SetVisibility(0);
  EXPECT_EQ(clone->GetVisibility(), 0) << "the letter's, shared with the clones";
  EXPECT_TRUE(header->GetAccelerator().IsEmpty()) << "empty, never the marker";
  EXPECT_EQ(events.Count(ZEMCommandHeader::SetAcceleratorEvent()), 1);

  header->SetAccelerator(ZEMUStr("Ctrl+J"));
  EXPECT_TRUE(header->GetAccelerator().IsEmpty());
  header->SetAccelerator(ZEMUStr("ZEMAfrNull"));  // the marker means empty
  EXPECT_TRUE(header->GetAccelerator().IsEmpty());
  // The count rises from 1 to 2 over the two calls made while hidden, so one of them still
  // announces although the accelerator stays empty.
  EXPECT_EQ(events.Count(ZEMCommandHeader::SetAcceleratorEvent()), 2);

  header->SetVisibility(1);
  header->SetAccelerator(ZEMUStr("Ctrl+J"));
  EXPECT_EQ(header->GetAccelerator(), ZEMUStr("Ctrl+J"));
}

TEST_F(HeadersLocksTest, TheRepresentationEnablerDecidesWhetherRepresentationsAreMade) {
  auto* header = new ZEMCommandHeader(ZEMString("Enabled"), 1);
  EXPECT_EQ(header->CanCreateRep(), 1);
  header->SetRepEnabler([] { return 0; });
  EXPECT_EQ(header->CanCreateRep(), 0);
  EXPECT_EQ(header->Clone()->CanCreateRep(), 0) << "clones take the enabler";
}

}  // namespace
