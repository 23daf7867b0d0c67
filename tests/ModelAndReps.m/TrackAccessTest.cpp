#include <cstdio>
#include <cstdlib>
#include <string>

#include "AccessTestSupport.h"

namespace {

// Read once per process by the first node: set before any test runs.
[[maybe_unused]] const int trackSet = ::setenv("TRACK_ACCESS", "Tracked", 1);

TEST(ModelAndRepsAccessTrack, TheTrackedNodePrintsItsCreationAndDestruction) {
  ::testing::internal::CaptureStdout();
  ZEMCmdAccess* tracked = Starter("Tracked");
  Starter("Other")->Release();
  const void* address = tracked;
  tracked->Release();
  char expected[256];
  std::snprintf(expected, sizeof expected, "ZEMCmdAccess@%p [Tracked] created\nZEMCmdAccess@%p [Tracked] destroyed\n",
                address, address);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), expected);
}

}  // namespace
