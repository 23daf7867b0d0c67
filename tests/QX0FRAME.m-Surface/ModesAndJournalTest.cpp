// Interactive modes of commands, as a table of flag sequences against the
// masks, and the process-wide journal mode with its change event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMCommand.h"
#include "ZEMEventLoop.h"
#include "ZEMIInteractiveCommand.h"
#include "ZEMJournalMode.h"
#include "ZEMNotification.h"

namespace {

// Each row runs on a command of its own, so stored modes never carry over from one row to the
// next.
TEST(InteractiveModes, FlagSequencesAgainstTheMasks) {
  struct Case {
    std::vector<unsigned char> flags;  // SetModes calls, in order
    // The answers expected from HasMode(0) to HasMode(3) after the last call. HasMode(0) gives 1
    // while no mode is stored, and HasMode(3) gives 1 as soon as either bit is.
    unsigned char mask0, mask1, mask2, mask3;
  };
  // For example, {3, 1} first stores bits 1 and 2, then adds 1 to them, so HasMode(2) is still 1.
  // In {3, 2} the second call lacks bit 1, which empties the store, and HasMode(0) answers 1
  // again.
  const Case cases[] = {
      {{}, 1, 0, 0, 0},
      {{1}, 0, 1, 0, 1},
      {{3}, 0, 1, 1, 1},
      {{2}, 1, 0, 0, 0},        // bit 1 missing: nothing
      {{3, 2}, 1, 0, 0, 0},     // without bit 1 both go
      {{3, 1}, 0, 1, 1, 1},     // modes are only added
      {{1, 3}, 0, 1, 1, 1},
      {{3, 0}, 1, 0, 0, 0},
      {{0, 1}, 0, 1, 0, 1},
      {{0xFF}, 0, 1, 1, 1},     // no other bit is stored
      {{0xFE}, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto* command = new ZEMCommand(ZEMString("TstModes"));
    ZEMIInteractiveCommand* modes = nullptr;
    ASSERT_EQ(command->QueryInterface(IID_ZEMIInteractiveCommand, reinterpret_cast<void**>(&modes)), S_OK);
    std::string label = "flags";
    for (unsigned char f : c.flags) {
      modes->SetModes(f);
      label += " " + std::to_string(f);
    }
    SCOPED_TRACE(label);
    EXPECT_EQ(modes->HasMode(0), c.mask0);
    EXPECT_EQ(modes->HasMode(1), c.mask1);
    EXPECT_EQ(modes->HasMode(2), c.mask2);
    EXPECT_EQ(modes->HasMode(3), c.mask3);
    EXPECT_EQ(modes->HasMode(4), 0) << "no other bit";
    // Gives back the reference from QueryInterface before the command itself is asked to go.
    modes->Release();
    command->RequestDelayedDestruction();
    // The destruction is only requested above; running the loop here lets it take place before the
    // next row makes its command.
    ZEMEventLoop::Get().RunUntilIdle();
  }
}

TEST(JournalMode, IsOneFromTheLoadOfTheLibrary) {
  ZEMJournalMode* journal = ZEMJournalMode::GetJournalMode();
  ASSERT_NE(journal, nullptr);
  EXPECT_EQ(ZEMJournalMode::GetJournalMode(), journal) << "the singleton";
  EXPECT_EQ(ZEMJournalMode::GetMode(), 1);
  EXPECT_TRUE(journal->IsAKindOf("ZEMCallbackManager"));
}

TEST(JournalMode, SetModeDispatchesModeChangedOnEveryCall) {
  ZEMJournalMode* journal = ZEMJournalMode::GetJournalMode();
  struct Seen {
    void* sender;
    ZEMNotification* notification;
    int mode;
  };
  std::vector<Seen> seen;
  // The callback writes to seen by reference, so it is removed through this cookie before seen
  // goes out of scope.
  const int cookie = journal->AddCallback("ZEMJournalModeModeChangedEvt", nullptr,
                                          [&](const char*, void* sender, ZEMNotification* notification, void*, int) {
                                            // GetMode is read inside the callback, because a
                                            // reading after SetMode returns could not tell whether
                                            // the value was stored before or after the dispatch.
                                            seen.push_back({sender, notification, ZEMJournalMode::GetMode()});
                                          });
  ASSERT_NE(cookie, 0);
  // The repeated JournalOff is the call that changes nothing. JournalOn comes last and leaves the
  // mode at 1, the value the load test above expects, so the two tests can run in either order.
  for (ZEMJournalMode::Mode mode : {ZEMJournalMode::JournalOff, ZEMJournalMode::JournalOff, ZEMJournalMode::JournalOn})
    ZEMJournalMode::SetMode(mode);
  ASSERT_EQ(seen.size(), 3u) << "also when the value does not change";
  const int modes[] = {0, 0, 1};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].sender, static_cast<void*>(journal)) << "the singleton as data";
    EXPECT_EQ(seen[i].notification, nullptr);
    EXPECT_EQ(seen[i].mode, modes[i]) << "stored before the dispatch";
  }
  ZEMMetaClass* event = ZEMMetaClass::Find("ZEMJournalModeModeChangedEvt");
  ASSERT_NE(event, nullptr);
  EXPECT_STREQ(event->GetBaseName(), "ZEMNotification");
  journal->RemoveCallback(cookie);
}

}  // namespace
