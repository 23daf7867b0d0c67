// Recorders: usage statistics, monitoring points, notifier transaction mode,
// capture/replay state, and the repeatable-command interface.
#include <gtest/gtest.h>

#include "ZEMCommand.h"
#include "ZEMHandle.h"
#include "ZEMIRepeatableCommand.h"
#include "ZEMMonitoringRecorder.h"
#include "ZEMNotifierTransactionRecorder.h"
#include "ZEMRecord.h"
#include "ZEMStatisticsManager.h"

// Calls the recorders directly and reads back what they kept, with no command run through its
// life. The statistics manager, the monitoring recorder and the notifier recorder are shared by
// the process, so a test clears what it uses before it counts; categories built locally start
// empty. Statistics records are opened for an identifier, filled through it, then closed. Capture
// and replay state hangs on one main record that commands consult, and the last test reaches an
// optional interface through a handle.
TEST(RecordersTest, StatisticsRecordLife) {
  ZEMStatisticsManager* manager = ZEMGetStatisticsManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetCategory(""), nullptr);
  EXPECT_EQ(manager->GetCategory(nullptr), nullptr);
  ZEMStatisticsCategory* category = manager->GetCategory("COMMAND");
  ASSERT_NE(category, nullptr);
  EXPECT_EQ(manager->GetCategory("COMMAND"), category);
  EXPECT_EQ(manager->FindCategory("OTHER"), nullptr);
  category->Clear();

  // Prepare only adds its two arguments to a list of calls, read back at the end; it opens no
  // record.
  EXPECT_EQ(category->Prepare(0x310000, 0), S_OK);
  const int first = category->OpenRecord("Command", "FileOpen");
  const int second = category->OpenRecord("Command", "FileSave");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(category->OpenRecord(nullptr, "x"), -1);
  EXPECT_EQ(category->AddText(first, "NLS", "Open..."), S_OK);
  EXPECT_EQ(category->AddText(first, "mode", "ForegroundCmd"), S_OK);
  EXPECT_EQ(category->MarkActivation(first, 2), S_OK);
  EXPECT_EQ(category->MarkSuspension(first, 2), S_OK);
  EXPECT_EQ(category->CloseRecord(first, 0), S_OK);
  EXPECT_EQ(category->GetOpenRecordCount(), 1);

  const ZEMStatisticsCategory::Record* record = category->GetRecord(first);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->key, "Command");
  EXPECT_EQ(record->value, "FileOpen");
  EXPECT_STREQ(category->GetText(first, "NLS"), "Open...");
  EXPECT_STREQ(category->GetText(first, "mode"), "ForegroundCmd");
  EXPECT_EQ(category->GetText(first, "none"), nullptr);
  EXPECT_EQ(record->activationMarks, std::vector<int>{2});
  EXPECT_EQ(record->suspensionMarks, std::vector<int>{2});
  EXPECT_TRUE(record->closed);
  EXPECT_EQ(category->GetPrepareCalls(), (std::vector<std::pair<int, int>>{{0x310000, 0}}));
}

// A closed or unknown record takes nothing more: a second close is an error
// the caller sees, not a silent success.
TEST(RecordersTest, StatisticsRefuseClosedAndUnknownRecords) {
  // A category of its own, apart from the manager's, so the identifiers and counts owe nothing to
  // other tests.
  ZEMStatisticsCategory category("COMMAND");
  const int id = category.OpenRecord("Command", "X");
  category.CloseRecord(id, 0);
  // A closed record, the value OpenRecord answers on failure, the number just below the first
  // identifier, and one never given out.
  for (int bad : {id, -1, 0, 99}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(category.CloseRecord(bad, 0), E_INVALIDARG);
    EXPECT_EQ(category.AddText(bad, "k", "v"), E_INVALIDARG);
    EXPECT_EQ(category.MarkActivation(bad, 2), E_INVALIDARG);
    EXPECT_EQ(category.MarkSuspension(bad, 2), E_INVALIDARG);
  }
  // The refused calls must also leave the record as it was when closed: no text added and the
  // first close status kept.
  EXPECT_TRUE(category.GetRecord(id)->texts.empty());
  EXPECT_EQ(category.GetRecord(id)->closeStatus, 0);
}

// A long session: the oldest records and calls go first, identifiers keep
// counting, and a dropped record is unknown.
TEST(RecordersTest, StatisticsKeepABoundedNumberOfRecords) {
  constexpr int kMax = static_cast<int>(ZEMStatisticsCategory::kMaxRecords);
  ZEMStatisticsCategory category("COMMAND");
  int last = 0;
  // Five more than the limit. Identifiers run from 1, so 1 to 5 are dropped and 6 comes first; the
  // second Prepare argument runs from 0, so there the first one kept is 5.
  for (int i = 0; i < kMax + 5; ++i) {
    category.Prepare(0x310000, i);
    last = category.OpenRecord("Command", "X");
  }
  EXPECT_EQ(last, kMax + 5);
  ASSERT_EQ(category.GetRecords().size(), ZEMStatisticsCategory::kMaxRecords);
  EXPECT_EQ(category.GetRecords().front().id, 6);
  EXPECT_EQ(category.GetPrepareCalls().size(), ZEMStatisticsCategory::kMaxRecords);
  EXPECT_EQ(category.GetPrepareCalls().front().second, 5);
  EXPECT_EQ(category.GetRecord(5), nullptr);
  EXPECT_EQ(category.CloseRecord(5, 0), E_INVALIDARG);
  // Record 6 now sits at the front of the list, so a lookup has to go by identifier; using it as a
  // position would close another record.
  EXPECT_EQ(category.CloseRecord(6, 0), S_OK);
  EXPECT_TRUE(category.GetRecord(6)->closed);
  EXPECT_EQ(category.GetRecord(last)->id, last);
  // All the kept records were open and one has just been closed.
  EXPECT_EQ(category.GetOpenRecordCount(), kMax - 1);
  // The marks within one record have the same limit: three too many, numbered from 0, leave 3 at
  // the front.
  for (int i = 0; i < kMax + 3; ++i) category.MarkActivation(last, i);
  EXPECT_EQ(category.GetRecord(last)->activationMarks.size(), ZEMStatisticsCategory::kMaxRecords);
  EXPECT_EQ(category.GetRecord(last)->activationMarks.front(), 3);
  // Clearing also restarts the identifiers, which dropping old records does not.
  category.Clear();
  EXPECT_EQ(category.OpenRecord("Command", "Y"), 1);
}

TEST(RecordersTest, MonitoringPointsAndNotifierMode) {
  ZEMMonitoringRecorder::Get().Clear();
  auto* command = new ZEMCommand("Cmd");
  ZEMMakeStartPoint(command, "ZEMFileOpenCmd", 1);
  ZEMMakeStopPoint(command, "ZEMFileOpenCmd", 1);
  // A null command and a null name still make a point, with an empty class name.
  ZEMMakeStartPoint(nullptr, nullptr, 0);
  // The command goes before the points are read, so each point needs its own copy of the name; a
  // kept pointer would dangle.
  ZEMCommandDeletion(command);
  const auto& points = ZEMMonitoringRecorder::Get().GetPoints();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_TRUE(points[0].start);
  EXPECT_FALSE(points[1].start);
  EXPECT_EQ(points[1].commandName, "Cmd");
  EXPECT_EQ(points[1].className, "ZEMFileOpenCmd");
  EXPECT_EQ(points[1].type, 1);
  EXPECT_EQ(points[2].className, "");

  ZEMNotifierTransactionRecorder::Get().Clear();
  ZEMNotifierTransactionMode(-1, 0);
  EXPECT_EQ(ZEMNotifierTransactionRecorder::Get().GetMode(), -1);
  ZEMNotifierTransactionMode(0, 0);
  EXPECT_EQ(ZEMNotifierTransactionRecorder::Get().GetMode(), 0);
  // The mode is that of the latest call, while the list keeps each call in order.
  EXPECT_EQ(ZEMNotifierTransactionRecorder::Get().GetCalls(), (std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}}));
}

TEST(RecordersTest, CaptureAndReplayState) {
  EXPECT_EQ(ZEMRecord::GetMain(), nullptr);
  auto* command = new ZEMCommand("viewer");
  // With no main record there is nothing to replay from, and the command answers 0.
  EXPECT_EQ(command->IsReplay(), 0);
  {
    // Lives only in this block. Its destructor has to withdraw it as main record, since the
    // command asks again afterwards.
    ZEMRecord record;
    ZEMRecord::SetMain(&record);
    // A level that was never set, or a null name, reads as 0.
    EXPECT_EQ(record.GetSoftwareRecordLevel("IADRecordLevel"), 0);
    EXPECT_EQ(record.GetSoftwareRecordLevel(nullptr), 0);
    record.SetSoftwareRecordLevel("IADRecordLevel", 3);
    record.SetReplay(1);
    record.SetCapture(7);
    EXPECT_EQ(ZEMRecord::GetMain()->GetSoftwareRecordLevel("IADRecordLevel"), 3);
    EXPECT_EQ(command->IsReplay(), 1);
    // IsCapture answers yes or no, so the 7 set above comes back as 1.
    EXPECT_EQ(command->IsCapture(), 1);
  }
  EXPECT_EQ(ZEMRecord::GetMain(), nullptr);  // the destroyed record stopped being main
  EXPECT_EQ(command->IsCapture(), 0);
  ZEMCommandDeletion(command);
}

namespace {

class RepeatingCommand : public ZEMCommand, public ZEMIRepeatableCommand {
public:
  RepeatingCommand() : ZEMCommand("repeating") {}
  // Tries the repeat interface before the base, which knows nothing of it; the plain command below
  // shows the base alone giving an empty handle.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIRepeatableCommand>(this, iid, out)) return S_OK;
    return ZEMCommand::QueryInterface(iid, out);
  }
  HRESULT Repeat() override {
    ++repeats;
    return S_OK;
  }
  int repeats = 0;
};

}  // namespace

TEST(RecordersTest, RepeatableCommandAnswersItsInterface) {
  auto* repeating = new RepeatingCommand;
  auto* plain = new ZEMCommand("plain");
  {
    // The cast leaves the handle a plain command pointer, so the interface has to be found by
    // asking the object. The block ends the handles before the commands are deleted.
    ZEMHandle<ZEMIRepeatableCommand> repeat(static_cast<ZEMCommand*>(repeating));
    ASSERT_TRUE(repeat);
    repeat->Repeat();
    ZEMHandle<ZEMIRepeatableCommand> none(plain);
    EXPECT_FALSE(none);
  }
  EXPECT_EQ(repeating->repeats, 1);
  EXPECT_STREQ(ZEMIRepeatableCommand::ClassName(), "ZEMIRepeatableCommand");
  ZEMCommandDeletion(repeating);
  ZEMCommandDeletion(plain);
}
