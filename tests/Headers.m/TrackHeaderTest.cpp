#include <cstdlib>
#include <string>

#include "HeadersTestSupport.h"

namespace {

// Read once per process by the first header: set before any test runs.
[[maybe_unused]] const int trackSet = ::setenv("TRACK_HEADER", "TrackedHdr", 1);

class HeadersTrackTest : public HeadersTest {};

TEST_F(HeadersTrackTest, TheTrackedHeaderPrintsItsConstructionAndDestruction) {
  ::testing::internal::CaptureStdout();
  new ZEMCommandHeader(ZEMString("TrackedHdr"), 1);
  new ZEMCommandHeader(ZEMString("Untracked"), 1);
  delete ZEMFrmHeaderList;
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "[TrackedHdr] header construction\nTrackedHdr header destruction\n");
}

}  // namespace
