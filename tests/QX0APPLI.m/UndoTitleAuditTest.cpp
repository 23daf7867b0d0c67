// The audit of state commands without undo title: what it prints and the
// exit code that fails the run. Each case runs in its own process (the
// reports are never cleared).
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "ZEMAfrAddTraceForMissingCmdUndoTitle.h"
#include "ZEMApplicationFrame.h"
#include "ZEMExit.h"
#include "ZEMTestSupport.h"

namespace {

// Expected as the last line of each failing audit with the same wording whatever the code: the row
// that exits with 27 and those that exit with 1 expect "21, 22 or 23" too.
constexpr const char* kVerdict =
    "Error VDT exit with code 21, 22 or 23: Missing undo title for state command, correct errors listed above to "
    "make this VDT OK.\n";

class UndoTitleAuditTest : public ZEMIsolatedTest {
protected:
  // The handler notes the code instead of ending the process, so Audit() returns and the test can
  // compare both output and code. It captures this, so the destructor has to put the previous
  // handler back before _exits goes.
  UndoTitleAuditTest() {
    _previous = ZEMSetExitHandler([this](int code) { _exits.push_back(code); });
  }
  ~UndoTitleAuditTest() override { ZEMSetExitHandler(_previous); }

  std::string Audit() {
    ::testing::internal::CaptureStdout();
    ZEMAfrAssertAndDumpMissingCmdUndoTitles();
    return ::testing::internal::GetCapturedStdout();
  }

  std::vector<int> _exits;
  ZEMExitHandler _previous;
};

TEST_F(UndoTitleAuditTest, NoReportPrintsNothingAndLetsTheRunGoOn) {
  ZEMRunInOwnProcess([&] {
    EXPECT_EQ(Audit(), "");
    // Checked inside the lambda, because _exits is filled in the process that runs it.
    EXPECT_TRUE(_exits.empty());
  });
}

struct AuditCase {
  // Also becomes the test's name, so it must be unique in the table and hold only letters, digits
  // or underscores.
  const char* label;
  std::vector<std::pair<const char*, int>> reports;
  int exitCode;
};

// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const AuditCase& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

class UndoTitleAuditCaseTest : public UndoTitleAuditTest, public ::testing::WithParamInterface<AuditCase> {};

// Names are expected in the order reported, duplicates included, while the code comes from the
// smallest priority number.
TEST_P(UndoTitleAuditCaseTest, PrintsEveryReportAndFailsWithTheMostUrgentPriority) {
  ZEMRunInOwnProcess([&] {
    std::string expected;
    for (const auto& [name, priority] : GetParam().reports) {
      ZEMAfrAddTraceForMissingCmdUndoTitle(ZEMString(name), priority);
      expected += std::string(name) + "\n";
    }
    EXPECT_EQ(Audit(), expected + kVerdict);
    EXPECT_EQ(_exits, std::vector<int>{GetParam().exitCode});
  });
}

// The code is 20 plus the smallest priority, held within 1 to 255: priorities 3, 1, 2 give 21, -20
// gives 0 and so 1, -500 gives -480 and so 1. INT_MAX must end at 255 although adding 20 to it
// would overflow an int.
INSTANTIATE_TEST_SUITE_P(
    Table, UndoTitleAuditCaseTest,
    ::testing::Values(AuditCase{"ThenOneThenTwo", {{"CmdC", 3}, {"CmdA", 1}, {"CmdB", 2}}, 21},
                      AuditCase{"SameNameTwice", {{"Twice", 2}, {"Twice", 2}}, 22},
                      AuditCase{"PercentKept", {{"Pad%s%d%%", 3}}, 23},
                      AuditCase{"OtherPriority", {{"Low", 7}}, 27},
                      // A report always fails the run, even one that would
                      // give 0 or a negative code.
                      AuditCase{"MinusTwentyStillFails", {{"Zero", -20}}, 1},
                      AuditCase{"NegativeClamped", {{"Neg", -500}, {"Other", 4}}, 1},
                      AuditCase{"HugeClamped", {{"Huge", INT_MAX}}, 255}),
    [](const ::testing::TestParamInfo<AuditCase>& info) { return std::string(info.param.label); });

class UndoTitleAuditAtFrameEndTest : public UndoTitleAuditTest {};

TEST_F(UndoTitleAuditAtFrameEndTest, TheFrameEnvelopeAuditsWhenItGoes) {
  ZEMRunInOwnProcess([&] {
    auto* frame = new ZEMApplicationFrame(nullptr, ZEMString("Test"));
    ZEMAfrAddTraceForMissingCmdUndoTitle(ZEMString("NoTitleCmd"), 2);
    EXPECT_TRUE(_exits.empty());
    ::testing::internal::CaptureStdout();
    // Drops the test's reference, which ends the frame and so runs the audit; the capture starts
    // just before, to hold that output alone.
    frame->Release();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string("NoTitleCmd\n") + kVerdict);
    EXPECT_EQ(_exits, std::vector<int>{22});
  });
}

}  // namespace
