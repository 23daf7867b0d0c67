// Traces, internal checks, environment and the exit service.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ZEMCheck.h"
#include "ZEMEnvironment.h"
#include "ZEMExit.h"
#include "ZEMTrace.h"

namespace {
// Sets ZEM_TRACE for one test and restores it.
class TraceEnv {
public:
  // A null value means the variable is to be unset, which the tests keep apart from an empty one.
  explicit TraceEnv(const char* value) {
    // The text is copied at once because setenv and unsetenv may invalidate the pointer getenv
    // returned. _had tells a variable that was unset from one that was set but empty.
    if (const char* old = std::getenv("ZEM_TRACE")) _old = old, _had = true;
    if (value)
      setenv("ZEM_TRACE", value, 1);
    else
      unsetenv("ZEM_TRACE");
    // Comes after the change, because activation is remembered: without the reset, channels would
    // go on answering from the earlier value.
    ZEMTrace::ResetActivation();
  }
  ~TraceEnv() {
    if (_had)
      setenv("ZEM_TRACE", _old.c_str(), 1);
    else
      unsetenv("ZEM_TRACE");
    ZEMTrace::ResetActivation();
  }

private:
  std::string _old;
  bool _had = false;
};

int Guarded(int* p) {
  // The macro returns -1 from Guarded itself, so the dereference below is never reached with null.
  ZEMCheckReturn(p != nullptr, -1);
  return *p;
}

void GuardedVoid(int* p, int& calls) {
  ZEMCheckReturnVoid(p);
  ++calls;
}
}  // namespace

TEST(Trace, ChannelsNamedInTheEnvironment) {
  // Names match whole and in the same case, with surrounding spaces ignored: "CmdHeader, FRAME "
  // activates FRAME, while "FRAMES" and "frame" do not. "all" activates a channel it does not
  // name, and commas alone activate none.
  struct Case {
    const char* env;
    const char* channel;
    bool active;
  } cases[] = {
      {nullptr, "FRAME", false},        {"", "FRAME", false},         {"FRAME", "FRAME", true},
      {"FRAME", "MOREFRAME", false},    {"CmdHeader,FRAME", "FRAME", true}, {"CmdHeader, FRAME ", "FRAME", true},
      {"all", "AfrUndo", true},         {"FRAMES", "FRAME", false},   {"frame", "FRAME", false},
      {",,", "FRAME", false},
  };
  for (const Case& c : cases) {
    // Declared before the trace and destroyed at the end of each pass, so no case sees the setting
    // of another.
    TraceEnv env(c.env);
    ZEMTrace trace(c.channel, "title", ZEMTrace::Stderr);
    EXPECT_EQ(trace.IsActive(), c.active) << (c.env ? c.env : "unset") << " / " << c.channel;
  }
  EXPECT_FALSE(ZEMTrace::IsChannelActive(nullptr));
}

TEST(Trace, PrintsOnlyWhenActiveOnItsStream) {
  TraceEnv env("HelpCmd");
  ZEMTrace out("HelpCmd", "Help", ZEMTrace::Stdout);
  ZEMTrace err("HelpCmd", "Help", ZEMTrace::Stderr);
  // Writes to the same stream as out, so any text from this inactive channel would break the exact
  // comparison below.
  ZEMTrace quiet("FRAME", "Frame", ZEMTrace::Stdout);
  testing::internal::CaptureStdout();
  out.Trace("%s header destruction\n", "Open");
  quiet.Trace("never %d\n", 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Open header destruction\n");
  testing::internal::CaptureStderr();
  err.Trace("n=%d\n", 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "n=3\n");
}

TEST(Trace, EnvironmentIsReadOncePerProcess) {
  TraceEnv env("FRAME");
  ZEMTrace trace("FRAME");
  EXPECT_TRUE(trace.IsActive());
  unsetenv("ZEM_TRACE");
  // Still active although the variable is gone, because the answer was remembered; only
  // ResetActivation makes it read again.
  EXPECT_TRUE(trace.IsActive());
  ZEMTrace::ResetActivation();
  EXPECT_FALSE(trace.IsActive());
}

TEST(Check, FailedCheckReportsAndReturnsTheNeutralValue) {
  std::vector<std::string> seen;
  // The previous observer is put back before the test ends, since this one refers to the local
  // vector seen.
  ZEMCheckObserver previous =
      ZEMSetCheckObserver([&](const char* expr, const char*, int line) { seen.push_back(expr + (":" + std::to_string(line > 0))); });
  ZEMResetFailedCheckCount();
  int value = 5;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Guarded(&value), 5);
  EXPECT_EQ(Guarded(nullptr), -1);
  int calls = 0;
  GuardedVoid(nullptr, calls);
  GuardedVoid(&value, calls);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(calls, 1);
  // Two of the four guarded calls got a null pointer; the two given &value do not count.
  EXPECT_EQ(ZEMGetFailedCheckCount(), 2);
  // The ":1" is the comparison line > 0 written as a number, so the expected texts do not depend
  // on where the checks stand.
  EXPECT_EQ(seen, (std::vector<std::string>{"p != nullptr:1", "p:1"}));
  EXPECT_NE(err.find("ExpressionCheck: p != nullptr File: "), std::string::npos) << err;
  EXPECT_NE(err.find("ZEMServicesTest.cpp Line: "), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);
  // value is 5, so the condition is false and the check counts as failed. It comes after the
  // captured text, seen and the counter were compared, because it would add to them.
  EXPECT_TRUE(ZEMCheckFailed(value == 0));
  ZEMSetCheckObserver(previous);
  testing::internal::CaptureStderr();
  ZEMReportCheck(nullptr, nullptr, 0);
  // Null expression and file texts are printed as empty ones.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ExpressionCheck:  File:  Line: 0\n");
}

TEST(Environment, ReadsAndDevelopmentStage) {
  setenv("ZEM_SYS_TEST_VALUE", "x1", 1);
  const char* out = nullptr;
  EXPECT_STREQ(ZEMGetEnv("ZEM_SYS_TEST_VALUE"), "x1");
  EXPECT_EQ(ZEMGetEnvValue("ZEM_SYS_TEST_VALUE", &out), 0);
  EXPECT_STREQ(out, "x1");
  // With no place for the result, the call still tells whether the variable is set.
  EXPECT_EQ(ZEMGetEnvValue("ZEM_SYS_TEST_VALUE", nullptr), 0);
  unsetenv("ZEM_SYS_TEST_VALUE");
  EXPECT_EQ(ZEMGetEnv("ZEM_SYS_TEST_VALUE"), nullptr);
  EXPECT_NE(ZEMGetEnvValue("ZEM_SYS_TEST_VALUE", &out), 0);
  // A failed read also clears the result, so the earlier "x1" does not remain.
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(ZEMGetEnv(nullptr), nullptr);
  EXPECT_EQ(ZEMGetEnv(""), nullptr);

  unsetenv("ZEM_DEVELOPMENT_STAGE");
  EXPECT_EQ(ZEMDevelopmentStage(0), 0);
  setenv("ZEM_DEVELOPMENT_STAGE", "", 1);  // set, even empty
  EXPECT_NE(ZEMDevelopmentStage(0), 0);
  unsetenv("ZEM_DEVELOPMENT_STAGE");
}

TEST(Exit, HandlerReceivesTheCode) {
  std::vector<int> codes;
  // With a handler installed ZEMExit returns to its caller, which lets the test go on to the
  // second code.
  ZEMExitHandler previous = ZEMSetExitHandler([&](int code) { codes.push_back(code); });
  ZEMExit(20);
  ZEMExit(1);
  EXPECT_EQ(codes, (std::vector<int>{20, 1}));
  ZEMSetExitHandler(previous);
}

// The DeathTest ending makes the test framework run this suite before the ordinary ones. The exit
// happens in a child process, so the test program itself continues.
TEST(ExitDeathTest, WithoutHandlerTheProcessEnds) {
  EXPECT_EXIT(ZEMExit(3), testing::ExitedWithCode(3), "");
}
