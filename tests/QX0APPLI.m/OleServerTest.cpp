// The invisible OLE server keeps itself alive while clients lock it and ends
// 120000 ms after the last one left, on the loop's manual clock.
#include <gtest/gtest.h>

#include "CClassFactory.h"
#include "OrvixTestSupport.h"
#include "ZEMCheck.h"
#include "ZEMWinCom.h"

namespace {

class OleServerTest : public OrvixTest {
protected:
  // The application is already started as a server when a test body begins, so each test starts
  // with no client lock and no timer armed.
  OleServerTest() { Start({"-embedding"}); }
  // Moves the loop's clock by hand, so two minutes pass without any waiting.
  static void Advance(int ms) { ZEMEventLoop::Get().AdvanceClock(ms); }
};

TEST_F(OleServerTest, StartsHiddenWithoutDocument) {
  EXPECT_EQ(App()->IsOleServer(), 1);
  EXPECT_EQ(App()->IsVisible(), 0);
  EXPECT_TRUE(Queued().empty());
}

TEST_F(OleServerTest, EndsTwoMinutesAfterTheLastClientLeft) {
  // AddRef2 and Release2 return the new number of locks. Only the step from 1 to 0 arms the timer.
  EXPECT_EQ(App()->AddRef2(), 1u);
  EXPECT_EQ(App()->AddRef2(), 2u);
  EXPECT_EQ(App()->Release2(), 1u);
  EXPECT_EQ(App()->IsExitTimerArmed(), 0);
  EXPECT_EQ(App()->Release2(), 0u);
  EXPECT_EQ(App()->IsExitTimerArmed(), 1);
  // At 119999 ms nothing may have ended; the one millisecond that follows completes the 120000.
  Advance(Orvix::OleServerExitDelay - 1);
  EXPECT_TRUE(_exits.empty());
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), CClassFactory::TypeCount);
  Advance(1);
  // The exit code is collected in _exits while the test process goes on, so the state after the
  // end can still be checked.
  EXPECT_EQ(_exits, std::vector<int>{0});
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), 0) << "the factories are revoked";
}

TEST_F(OleServerTest, AClientBackWithinTheDelayKeepsItAlive) {
  App()->AddRef2();
  App()->Release2();
  Advance(60000);
  App()->AddRef2();
  EXPECT_EQ(App()->IsExitTimerArmed(), 0);
  // The first timer had 60000 ms left. Had the new lock not cancelled it, it would have fired
  // within these 240000 ms.
  Advance(2 * Orvix::OleServerExitDelay);
  EXPECT_TRUE(_exits.empty());
  // Its own release arms a fresh delay.
  App()->Release2();
  Advance(Orvix::OleServerExitDelay - 1);
  EXPECT_TRUE(_exits.empty());
  Advance(1);
  EXPECT_EQ(_exits, std::vector<int>{0});
}

TEST_F(OleServerTest, AVisibleServerDoesNotEnd) {
  App()->AddRef2();
  App()->SetVisibility(1);
  EXPECT_EQ(App()->IsVisible(), 1);
  App()->Release2();
  EXPECT_EQ(App()->IsExitTimerArmed(), 0);
  Advance(2 * Orvix::OleServerExitDelay);
  EXPECT_TRUE(_exits.empty());
}

TEST_F(OleServerTest, BecomingVisibleWhileTheTimerRunsCancelsTheEnd) {
  App()->AddRef2();
  App()->Release2();
  // Here the timer is already armed when the server becomes visible, unlike in the test above,
  // where visibility comes first and none is armed.
  App()->SetVisibility(1);
  Advance(Orvix::OleServerExitDelay);
  EXPECT_TRUE(_exits.empty());
}

TEST_F(OleServerTest, TheDebugSwitchKeepsItAlive) {
  // The server started in the fixture's constructor, before the variable was set, so the switch is
  // read when the lock is released and not only at the start.
  ZEMScopedEnv debug("ZEMOLESERVERDEBUG", "1");
  App()->AddRef2();
  App()->Release2();
  EXPECT_EQ(App()->IsExitTimerArmed(), 0);
}

TEST_F(OleServerTest, AReleaseWithoutLockFailsTheCheckAndChangesNothing) {
  std::vector<std::string> failed;
  ZEMCheckObserver previous = ZEMSetCheckObserver([&](const char* expression, const char*, int) {
    failed.emplace_back(expression);
  });
  EXPECT_EQ(App()->Release2(), 0u);
  // The observer refers to the local list, so the previous one has to be back in place before the
  // list goes out of scope.
  ZEMSetCheckObserver(previous);
  EXPECT_EQ(failed, std::vector<std::string>{"_Count >= 0"});
  // The failed release leaves the count at 0 instead of -1; otherwise the next client's lock would
  // only bring it back to 0.
  EXPECT_EQ(App()->GetOleLockCount(), 0);
  EXPECT_EQ(App()->IsExitTimerArmed(), 0);
}

}  // namespace
