// A small-scale session (ZEM_MODELING_SCALE=small, read once per process):
// each workshop switch takes the small-scale grant out of the workshop, and
// only the headers made for that scale stay available.
#include <cstdlib>

#include "CommandSetsTestSupport.h"
#include "ZEMCmdWorkshop.h"

namespace {

// Asked at the first workshop switch: set before any test runs.
[[maybe_unused]] const int scaleSet = ::setenv("ZEM_MODELING_SCALE", "small", 1);

class ScaleBitsTest : public CommandSetsTest {};

TEST_F(ScaleBitsTest, AWorkshopSwitchWithdrawsTheScaleGrant) {
  ZEMCmdWorkshop* workshop = ZEMFrmContext::GetContext()->GetWorkshop();
  ASSERT_NE(workshop, nullptr);
  EXPECT_EQ(workshop->GetAvailabilitiesStatus() & 8u, 0u);
  EXPECT_EQ(workshop->GetAvailabilitiesStatus() & 16u, 16u) << "the large-scale grant stays";
  EXPECT_EQ(Header("Other")->IsAvailable(), 0);
  ZEMCommandHeader* made = Header("WsCmd");
  made->SetAvailability(8, 1);
  EXPECT_EQ(made->IsAvailable(), 1) << "a header made for the small scale";
}

}  // namespace
