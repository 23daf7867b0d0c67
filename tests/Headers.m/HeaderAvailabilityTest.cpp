/*
 * Checks how a header's availability results from its own mask combined with the grants of a
 * workshop. Without a workshop the header must hold the bits itself; with one, bits 4, 8 and 16
 * may come from the context's current workshop or, when that is null, from the frame. The table
 * test sets the workshop's status, makes a header, reads it and puts both back, so the rows do not
 * affect one another.
 */
#include "HeadersTestSupport.h"

namespace {

class HeadersAvailabilityTest : public HeadersTest {};

TEST_F(HeadersAvailabilityTest, WithoutContextOnlyTheHeadersOwnMaskCounts) {
  auto* header = new ZEMCommandHeader(ZEMString("Alone"), 1);
  EXPECT_EQ(header->IsAvailable(), 0);
  // Bits 1 and 2 are already set on a new header, so adding these three completes the mask.
  for (unsigned int bit : {4u, 8u, 16u}) header->SetAvailability(bit, 1);
  EXPECT_EQ(header->IsAvailable(), 1) << "all ones";
  header->BecomeUnavailable();
  EXPECT_EQ(header->IsAvailable(), 0);
}

class HeadersWorkshopAvailabilityTest : public FrameTest {
protected:
  HeadersWorkshopAvailabilityTest() : _workshop(new ZEMCmdWorkshop(ZEMString("Part"), ZEMCmdAccess::Declared)) {}
  ~HeadersWorkshopAvailabilityTest() override {
    // The context lets go of the workshop before the fixture releases its reference.
    ZEMFrmContext::GetContext()->SetWorkshop(nullptr, 0);
    _workshop->Release();
  }
  ZEMCmdWorkshop* _workshop;
};

TEST_F(HeadersWorkshopAvailabilityTest, GrantsComeFromTheContextsWorkshopElseTheGlobalOne) {
  struct Case {
    const char* what;
    bool currentWorkshop;
    unsigned int withdrawn;       // bits the workshop takes out
    unsigned int headerGrants;    // bits the header sets itself
    unsigned int headerCleared;   // bits the header clears
    int available;
  };
  for (const Case& c : {
           Case{"global workshop grants 4, 8, 16", false, 0, 0, 0, 1},
           Case{"current workshop grants 4, 8, 16", true, 0, 0, 0, 1},
           Case{"current workshop withdraws 8", true, 8, 0, 0, 0},
           Case{"withdrawn 8, granted by the header", true, 8, 8, 0, 1},
           Case{"global workshop withdraws 16", false, 16, 0, 0, 0},
           Case{"bit 2 must come from the header", true, 0, 0, 2, 0},
           Case{"bit 1 must come from the header", true, 0, 0, 1, 0},
       }) {
    ZEMCmdWorkshop* workshop = c.currentWorkshop ? _workshop : Frame();
    ZEMFrmContext::GetContext()->SetWorkshop(c.currentWorkshop ? _workshop : nullptr, 0);
    workshop->SetAvailabilityStatus(0xFFFFFFFFu, 1);
    // With 8 withdrawn the status becomes 0xFFFFFFF4: everything was taken out above, and all but
    // 1, 2 and 8 go back in.
    workshop->SetAvailabilityStatus(0xFFFFFFFCu & ~c.withdrawn, 0);
    auto* header = new ZEMCommandHeader(ZEMString("Granted"), 1);
    for (unsigned int bit : {1u, 2u, 4u, 8u, 16u}) {
      if (c.headerGrants & bit) header->SetAvailability(bit, 1);
      if (c.headerCleared & bit) header->SetAvailability(bit, 0);
    }
    EXPECT_EQ(header->IsAvailable(), c.available) << c.what;
    EXPECT_EQ(header->GetAvailability(4), 0) << "the workshop's grants are not the header's";
    Global()->Unsubscribe(header);
    header->Release();
    // Restores the status a new workshop starts with, since both workshops serve several rows.
    workshop->SetAvailabilityStatus(0xFFFFFFFCu, 0);
  }
}

TEST_F(HeadersWorkshopAvailabilityTest, StatusSetterPutsInWithZeroAndTakesOutOtherwise) {
  EXPECT_EQ(_workshop->GetAvailabilitiesStatus(), 0xFFFFFFFCu);
  _workshop->SetAvailabilityStatus(8 | 16, 1);
  EXPECT_EQ(_workshop->GetAvailabilitiesStatus(), 0xFFFFFFE4u);
  _workshop->SetAvailabilityStatus(8, 0);
  EXPECT_EQ(_workshop->GetAvailabilitiesStatus(), 0xFFFFFFECu);
}

}  // namespace
