// The elapsed-time service on the event loop's clock.
#include <gtest/gtest.h>

#include "ZEMEventLoop.h"
#include "ZEMTimes.h"

namespace {

// Starts timers on the loop's manual clock, moves it and reads each back, so elapsed values are
// exact; processor time is real and only checked for sign. Counts are compared with those at the
// start, since other timers may be live.
TEST(TimesTest, TimersFollowTheLoopsClockEachFromItsOwnStart) {
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  const int live = ZEMGetTimesCount();
  const unsigned int first = ZEMResetTimes(0xFFFFFFFFu);
  loop.AdvanceClock(250);
  const unsigned int second = ZEMResetTimes(0);
  loop.AdvanceClock(100);
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  double processor = -1, elapsed = -1;
  EXPECT_EQ(ZEMGetTimes(first, &processor, &elapsed), S_OK);
  // 250 before the second timer started plus 100 after.
  EXPECT_EQ(elapsed, 350);
  EXPECT_GE(processor, 0);
  EXPECT_EQ(ZEMGetTimes(second, nullptr, &elapsed), S_OK);
  EXPECT_EQ(elapsed, 100);
  EXPECT_EQ(ZEMGetTimesCount(), live + 2);
  ZEMReleaseTimes(first);
  ZEMReleaseTimes(second);
  ZEMReleaseTimes(second);
  EXPECT_EQ(ZEMGetTimesCount(), live);
}

TEST(TimesTest, AHandleThatIsNoLiveTimerAnswersFailureAndZeros) {
  const unsigned int gone = ZEMResetTimes(0);
  ZEMReleaseTimes(gone);
  for (unsigned int handle : {0u, gone}) {
    // Starting from 7 shows that the failing call writes the zeros itself.
    double processor = 7, elapsed = 7;
    EXPECT_EQ(ZEMGetTimes(handle, &processor, &elapsed), E_FAIL);
    EXPECT_EQ(processor, 0);
    EXPECT_EQ(elapsed, 0);
  }
}

}  // namespace
