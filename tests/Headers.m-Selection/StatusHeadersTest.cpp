// The status headers fed by the process's status command, and the
// check-status header.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "SelectionTestSupport.h"
#include "ZEMAfrStatusCommand.h"
#include "ZEMAfrStatusHeader.h"
#include "ZEMCheckIcone.h"

namespace {

// Checks status headers against figures the test controls. The fixture gives ZEMSysStsBaseCmd a
// callback that returns its figures member, so a test edits that struct, calls Measure() or
// advances the event loop's clock, then reads titles and icons back from the headers. Button() has
// to come before Measure(), because the status command that Measure() fetches exists only while a
// status button does. The check-status test uses no figures: it declares its own header and feeds
// it states directly.
class StatusHeadersTest : public SelectionTest {
protected:
  StatusHeadersTest() {
    ZEMSysStsBaseCmd::SetFigureSource([this] { return figures; });
  }
  ~StatusHeadersTest() override {
    // The buttons go first, while figures still exists. The base destructor drops them too, but it
    // runs after this class's members are destroyed, when the callback would read a dead struct.
    DropButtons();
    ZEMSysStsBaseCmd::SetFigureSource(nullptr);
  }
  static ZEMAfrStatusHeader* Status(const char* id, int kind) {
    return new ZEMAfrStatusHeader(ZEMString(id), ZEMString("MemoryReport"), ZEMString("MemoryReport"), nullptr, 1,
                                  kind);
  }
  static std::string Title(ZEMCommandHeader* header) { return header->GetTitle().ToUTF8(); }
  static std::string Icon(ZEMCommandHeader* header) { return header->GetIconName(0).str(); }
  static void Measure() { ZEMAfrStatusCommand::Get(0)->Measure(); }

  // In order: elapsed seconds, cpu seconds, fragmentation and occupation, shown in the titles as
  // ela:1.50, cpu:0.25, frg:10.00 and occ:3.00.
  ZEMSysStsFigures figures{1.5f, 0.25f, 10.0f, 3.0f};
};

TEST_F(StatusHeadersTest, TheMemoryTitleAndIconFollowTheOccupation) {
  ZEMAfrStatusHeader* memory = Status("TstMemory", 1);
  Button("TstMemory");
  EXPECT_EQ(Title(memory), "occ:3.00% frg:10.00%");
  EXPECT_EQ(Icon(memory), "I_ZEMDbgVM1_000");
  struct Case {
    float occupation;
    const char* title;
    const char* icon;  // the one before when the icon stays
  };
  // Row order matters, because an icon that stays is the one left by the row before. 12.5 sets
  // 125, then 100.5 and NaN change the title but keep 125. Below zero the icon is 000, while above
  // 100 no new icon is chosen.
  const Case cases[] = {
      {-5, "occ:-5.00% frg:10.00%", "I_ZEMDbgVM1_000"},   {0, "occ:0.00% frg:10.00%", "I_ZEMDbgVM1_000"},
      {6.25f, "occ:6.25% frg:10.00%", "I_ZEMDbgVM1_050"}, {50, "occ:50.00% frg:10.00%", "I_ZEMDbgVM1_560"},
      {43.75f, "occ:43.75% frg:10.00%", "I_ZEMDbgVM1_500"}, {93.75f, "occ:93.75% frg:10.00%", "I_ZEMDbgVM1_999"},
      {100, "occ:100.00% frg:10.00%", "I_ZEMDbgVM1_999"}, {12.5f, "occ:12.50% frg:10.00%", "I_ZEMDbgVM1_125"},
      {100.5f, "occ:100.50% frg:10.00%", "I_ZEMDbgVM1_125"}, {std::nanf(""), "occ: nan% frg:10.00%", "I_ZEMDbgVM1_125"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    figures.occupation = c.occupation;
    Measure();
    EXPECT_EQ(Title(memory), c.title);
    EXPECT_EQ(Icon(memory), c.icon);
  }
  ZEMAfrStatusHeader* time = Status("TstTime", 0);
  EXPECT_EQ(time->SetMemoryIcon(50), E_FAIL) << "no memory icon for a time header";
  EXPECT_EQ(Icon(time), "");
}

TEST_F(StatusHeadersTest, ARefreshChangesOnlyTheTitlesWhoseFiguresChanged) {
  ZEMAfrStatusHeader* first = Status("TstMemory", 1);
  ZEMAfrStatusHeader* second = Status("TstMemory2", 1);
  ZEMAfrStatusHeader* time = Status("TstTime", 2);
  Button("TstMemory");
  Button("TstMemory2");
  Button("TstTime");
  EXPECT_EQ(Title(time), "ela: 00.00 s cpu: 00.00 s");
  std::map<ZEMCommandHeader*, int> titles;
  ZEMEventSubscriber listener;
  for (ZEMCommandHeader* header : {static_cast<ZEMCommandHeader*>(first), static_cast<ZEMCommandHeader*>(second),
                                   static_cast<ZEMCommandHeader*>(time)})
    listener.AddCallback(header, ZEMCommandHeader::SetTitleEvent(),
                         [&titles, header](const char*, void*, ZEMNotification*, void*, int) { ++titles[header]; });
  Measure();
  EXPECT_EQ(Title(time), "ela:1.50 s cpu:0.25 s") << "the first refresh shows every figure";
  titles.clear();
  Measure();
  // An empty map means no callback ran, since operator[] adds a key on first use. The titles[time]
  // lookup further down adds a zero entry, so this check works only before it.
  EXPECT_TRUE(titles.empty()) << "no figure changed: nothing set";
  figures.occupation = 50;
  Measure();
  EXPECT_EQ(titles[first], 1);
  EXPECT_EQ(titles[second], 1);
  EXPECT_EQ(titles[time], 0);
  EXPECT_EQ(Title(second), "occ:50.00% frg:10.00%");
  figures.cpu = 2;
  Measure();
  EXPECT_EQ(titles[time], 1);
  EXPECT_EQ(titles[first], 1);
  EXPECT_EQ(Title(time), "ela:1.50 s cpu:2.00 s");
}

// The command lives while a status button does and measures on the loop's
// clock; a header without a button is never refreshed.
TEST_F(StatusHeadersTest, TheCommandLivesWhileAStatusButtonDoes) {
  ZEMAfrStatusHeader* time = Status("TstTime", 0);
  EXPECT_EQ(ZEMAfrStatusCommand::Get(0), nullptr);
  ZEMCmdStarter* button = Button("TstTime");
  ZEMAfrStatusCommand* command = ZEMAfrStatusCommand::Get(0);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetHeaderCount(), 1);
  EXPECT_TRUE(command->IsCallbackActive());
  figures.elapsed = 4;
  // One unit short of the period the title must not move, although elapsed is already 4. The
  // single unit that follows completes the period and brings in both figures.
  ZEMEventLoop::Get().AdvanceClock(ZEMSysStsBaseCmd::Period - 1);
  EXPECT_EQ(Title(time), "ela: 00.00 s cpu: 00.00 s");
  ZEMEventLoop::Get().AdvanceClock(1);
  EXPECT_EQ(Title(time), "ela:4.00 s cpu:0.25 s");
  figures.elapsed = 5;
  ZEMEventLoop::Get().AdvanceClock(ZEMSysStsBaseCmd::Period);
  EXPECT_EQ(Title(time), "ela:5.00 s cpu:0.25 s") << "every period";

  // The raw command pointer must not be used once its last button is gone, so a weak reference
  // tells whether the object still exists.
  ZEMWeakRef<ZEMCommand> gone(command);
  button->DestroyToolbarRep();
  Idle();
  EXPECT_EQ(gone.Get(), nullptr) << "the last button took the command with it";
  EXPECT_EQ(ZEMAfrStatusCommand::Get(0), nullptr);
  Status("TstOther", 1);
  EXPECT_EQ(ZEMAfrStatusCommand::Get(0), nullptr) << "a header without a button needs none";
  Button("TstTime");
  ASSERT_NE(ZEMAfrStatusCommand::Get(0), nullptr) << "a new one";
  EXPECT_EQ(ZEMAfrStatusCommand::Get(0)->GetHeaderCount(), 1);
}

TEST_F(StatusHeadersTest, TheIconSetChangesOnlyToAnotherOfItsTwoSets) {
  ZEMAfrStatusHeader* memory = Status("TstMemory", 1);
  Button("TstMemory");
  figures.occupation = 50;
  Measure();
  ZEMAfrStatusCommand* command = ZEMAfrStatusCommand::Get(0);
  // Set 3 is neither of the two, so VM1 stays; 1 is already in use; 2 switches to VM2 and 1
  // switches back. No Measure() follows, so IconSetChange() itself has to update the icon.
  for (const auto& [set, icon] : {std::pair{3, "I_ZEMDbgVM1_560"}, std::pair{1, "I_ZEMDbgVM1_560"},
                                  std::pair{2, "I_ZEMDbgVM2_560"}, std::pair{1, "I_ZEMDbgVM1_560"}}) {
    command->IconSetChange(set);
    EXPECT_EQ(Icon(memory), icon) << set;
  }
}

TEST_F(StatusHeadersTest, TheCheckStatusShowsTheLastChecksState) {
  EXPECT_EQ(ZEMCheckIcone::GetCheckIcone(), nullptr) << "none declared yet";
  new ZEMCheckIcone();
  ZEMCheckIcone* check = ZEMCheckIcone::GetCheckIcone();
  ASSERT_NE(check, nullptr);
  EXPECT_FALSE(check->IsAvailable()) << "unavailable until a check ran";
  EXPECT_EQ(Icon(check), "I_AllCheckOK");
  struct Case {
    int state;
    const char* icon;
    bool available;
  };
  // The -2 comes right after the update icon, so it must reset the icon as well as availability.
  // The 0 before -100 makes the header available again, which gives -100 something to turn off.
  for (const Case& c : {Case{5, "I_AllCheckKO", true}, Case{0, "I_AllCheckOK", true}, Case{-1, "I_CheckUpdate", true},
                        Case{-2, "I_AllCheckOK", false}, Case{0, "I_AllCheckOK", true}, Case{-100, "I_AllCheckOK", false}}) {
    SCOPED_TRACE(c.state);
    check->SetCheckIcone(c.state);
    EXPECT_EQ(Icon(check), c.icon);
    EXPECT_EQ(check->IsAvailable() != 0, c.available);
  }
  check->SetCheckIcone(5);
  auto copy = ZEMHandle<ZEMCommandHeader>::Take(check->Clone());
  EXPECT_FALSE(copy->IsAvailable()) << "a copy starts as a new one";
  EXPECT_EQ(Icon(copy.get()), "I_AllCheckOK");
  EXPECT_EQ(copy->GetResourceFile(0), "ZEMCheckIcone");
}

}  // namespace
