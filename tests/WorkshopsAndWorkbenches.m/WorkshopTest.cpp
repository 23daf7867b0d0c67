#include <optional>

#include "WbTestSupport.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMFrmEditor.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMIAfrActivateWorkbench.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMPathElement.h"
#include "ZEMSettingRepository.h"
#include "ZEMStatisticsManager.h"
#include "ZEMUIActivateTestSupport.h"
#include "ZEMWorkbench.h"

namespace {

using Strings = std::vector<std::string>;

// The workshop text the crash-context record holds.
std::string CrashContextWorkshop() { return ZEMFrmAbendInfo::GetWorkshopText().ToUTF8(); }

// The last workbench remembered for a workshop, as stored in the file.
std::string StoredWorkbench(const char* workshop) {
  ZEMSettingRepository::ResetForTests();
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
  ZEMSettingRepository nested;
  ZEMString name;
  if (!general || FAILED(general->ReadSetting("WorkshopConfiguration", nested)) ||
      FAILED(nested.ReadSetting(workshop, name)))
    return "<none>";
  return name.str();
}

// The last n items of the bar's top menu of that name.
std::string EndOf(ZEMCmdContainer* bar, const char* menu, std::size_t n) {
  std::vector<std::string> names;
  auto* top = dynamic_cast<ZEMCmdContainer*>(bar->GetChild(ZEMString(menu)));
  for (ZEMCmdAccess* item = top ? top->GetChild() : nullptr; item; item = item->GetNext())
    names.push_back(item->GetName().str());
  std::string text;
  for (std::size_t i = names.size() > n ? names.size() - n : 0; i < names.size(); ++i)
    text += (text.empty() ? "" : " ") + names[i];
  return text;
}

// FILE and EDIT of the bar by their last two items.
std::string FileAndEdit(ZEMCmdContainer* bar) {
  return "FILE(.. " + EndOf(bar, "FILE", 2) + ") EDIT(.. " + EndOf(bar, "EDIT", 2) + ")";
}

ZEMStatisticsCategory* Workbenches() { return ZEMGetStatisticsManager()->GetCategory("Workbench"); }

// Availability bits: the withdraw flag removes exactly the bits given, 0
// adds them (the status is the workshop's grant to every header).
TEST_F(WorkbenchTest, AvailabilityStatusAddsAndWithdrawsExactlyTheBitsGiven) {
  struct Step {
    unsigned int bits;
    unsigned char withdraw;
    unsigned int status;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  for (const Case& c : {
           Case{"fresh", {}},
           Case{"withdraw 8, add it back", {{0x8, 1, 0xFFFFFFF4u}, {0x8, 0, 0xFFFFFFFCu}}},
           Case{"withdrawing a bit that is not set changes nothing", {{0x1, 1, 0xFFFFFFFCu}}},
           Case{"withdrawing 1 and 4 together", {{0x1 | 0x4, 1, 0xFFFFFFF8u}}},
           Case{"adding bit 0", {{0x1, 0, 0xFFFFFFFDu}}},
       }) {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("AvailWs"), ZEMCmdAccess::Declared);
    EXPECT_EQ(workshop->GetAvailabilitiesStatus(), 0xFFFFFFFCu) << c.what;
    for (const Step& step : c.steps) {
      workshop->SetAvailabilityStatus(step.bits, step.withdraw);
      EXPECT_EQ(workshop->GetAvailabilitiesStatus(), step.status) << c.what;
    }
    workshop->Release();
  }
  auto* workshop = new ZEMCmdWorkshop(ZEMString("AvailWs"), ZEMCmdAccess::Declared);
  EXPECT_EQ(workshop->GetAvailabilityStatus(0x8), 0) << "1 only when none of the bits is in the status";
  workshop->SetAvailabilityStatus(0x8, 1);
  EXPECT_EQ(workshop->GetAvailabilityStatus(0x8), 1);
  EXPECT_EQ(workshop->GetAvailabilityStatus(0x8 | 0x10), 0);
  workshop->Release();
}

// The four rules of the initial workbench on a chain TstWbA, TstWbB, TstWbC
// (known) and TstWbGhost (neither catalogued nor made by any factory).
TEST_F(WorkbenchTest, TheInitialWorkbenchFollowsTheRulesInOrder) {
  struct Case {
    const char* what;
    const char* requestWorkshop;
    const char* requestWorkbench;
    const char* last;
    std::vector<int> priorities;  // A, B, C, Ghost
    const char* expected;
  };
  for (const Case& c : {
           Case{"a request for this workshop wins over the last one", "Self", "TstWbC", "TstWbB", {}, "TstWbC"},
           Case{"a request for another workshop is dropped", "Other", "TstWbC", "TstWbB", {}, "TstWbB"},
           Case{"a request for an unknown workbench is dropped", "Self", "TstWbGhost", "TstWbB", {}, "TstWbB"},
           Case{"the last one used", "", "", "TstWbC", {5, 1, 9, 0}, "TstWbC"},
           Case{"a last one no longer known", "", "", "TstWbGhost", {5, 1, 9, 1000}, "TstWbB"},
           Case{"the lowest priority", "", "", "", {5, 3, 1, 1000}, "TstWbC"},
           Case{"ties keep the earlier", "", "", "", {5, 2, 2, 1000}, "TstWbB"},
           Case{"the first when no later one is lower", "", "", "", {1, 1, 4, 1000}, "TstWbA"},
           Case{"an unknown workbench never beats the candidate", "", "", "", {5, 7, 6, 0}, "TstWbA"},
       }) {
    static int serial = 0;
    const std::string name = "InitWs" + std::to_string(++serial);
    if (*c.last) ZEMCmdWorkshop::GetWorkshopConfiguration()->WriteSetting(name.c_str(), c.last);
    auto* workshop = new ZEMCmdWorkshop(ZEMString(name.c_str()), ZEMCmdAccess::Declared);
    std::vector<ZEMCmdWorkbench*> chain;
    for (const char* wb : {"TstWbA", "TstWbB", "TstWbC", "TstWbGhost"}) chain.push_back(AddPlaceholder(workshop, wb));
    for (std::size_t i = 0; i < c.priorities.size(); ++i) chain[i]->SetPriority(c.priorities[i]);
    const std::string requested = std::string(c.requestWorkshop) == "Self" ? name : c.requestWorkshop;
    ZEMWorkbench::SetNextWorkbench(ZEMString(requested.c_str()), ZEMString(c.requestWorkbench));

    workshop->SetInitialWorkbench();
    EXPECT_EQ(workshop->GetCurrentWorkbenchName(), c.expected) << c.what;
    ZEMString pendingWorkshop;
    ZEMString pendingWorkbench;
    ZEMWorkbench::GetNextWorkbench(pendingWorkshop, pendingWorkbench);
    EXPECT_TRUE(pendingWorkshop.IsEmpty() && pendingWorkbench.IsEmpty()) << c.what << ": the request is cleared";
    workshop->Release();
  }
}

// An object that asks for a workbench when it is UI-active.
class WorkbenchAsker : public ZEMTstUIActivable, public ZEMIAfrActivateWorkbench {
public:
  explicit WorkbenchAsker(const char* name) : _name(name) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrActivateWorkbench>(this, iid, out)) return S_OK;
    return ZEMTstUIActivable::QueryInterface(iid, out);
  }
  ZEMString& GetWorkbenchToActivate() override { return _name; }

private:
  ZEMString _name;
};

// The object the user works on comes after a transition's request and
// before the last workbench used; it may name a workbench by its alias.
TEST_F(WorkbenchTest, TheUIActiveObjectChoosesTheInitialWorkbenchAfterARequest) {
  Letter()->SetAccessUnderConstruction(ZEMString("Wb"));
  WriteRscCatalog("WbAlias", "TstWbB.Access = \"Bee\";\n");
  ASSERT_EQ(Letter()->UpdateTables(ZEMString("TstWbB")), S_OK);
  auto* editor = new ZEMFrmEditor(static_cast<ZEMBaseUnknown*>(nullptr));
  Context()->SetEditor(editor);
  struct Case {
    const char* what;
    const char* request;
    const char* asked;
    const char* expected;
  };
  for (const Case& c : {
           Case{"the UI-active object wins over the last one", "", "TstWbC", "TstWbC"},
           Case{"by its alias name", "", "Bee", "TstWbB"},
           Case{"a request wins over it", "TstWbB", "TstWbC", "TstWbB"},
           Case{"a name no workbench bears leaves the last one", "", "Nothing", "TstWbA"},
       }) {
    static int serial = 0;
    const std::string name = "AskWs" + std::to_string(++serial);
    ZEMCmdWorkshop::GetWorkshopConfiguration()->WriteSetting(name.c_str(), "TstWbA");
    auto* workshop = new ZEMCmdWorkshop(ZEMString(name.c_str()), ZEMCmdAccess::Declared);
    for (const char* wb : {"TstWbA", "TstWbB", "TstWbC"}) AddPlaceholder(workshop, wb);
    if (*c.request) ZEMWorkbench::SetNextWorkbench(ZEMString(name.c_str()), ZEMString(c.request));
    auto* asker = new WorkbenchAsker(c.asked);
    auto* path = new ZEMPathElement(asker);
    editor->SetUIActiveObject(*path);
    workshop->SetInitialWorkbench();
    EXPECT_EQ(workshop->GetCurrentWorkbenchName(), c.expected) << c.what;
    path->Release();
    asker->Release();
    workshop->Release();
  }
  auto* none = new ZEMPathElement();
  editor->SetUIActiveObject(*none);
  none->Release();
  Context()->SetEditor(nullptr);
  ZEMCommandDeletion(editor);
  ZEMEventLoop::Get().RunUntilIdle();
}

TEST_F(WorkbenchTest, AWorkshopWithoutWorkbenchesHasNoneCurrent) {
  auto* workshop = new ZEMCmdWorkshop(ZEMString("EmptyWs"), ZEMCmdAccess::Declared);
  workshop->SetInitialWorkbench();
  EXPECT_EQ(workshop->GetCurrentWorkbench(), nullptr);
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "");
  workshop->Release();
}

// The workbench used last in the previous session is taken at the first
// entry.
class WorkbenchSettingsTest : public WorkbenchTest {
protected:
  WorkbenchSettingsTest() : WorkbenchTest(false) {}
  // The test workshop's last workbench in the settings file, then the
  // settings forgotten as at the end of a session.
  static void StoreLastWorkbench(const char* workbench) {
    ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
    ZEMSettingRepository nested;
    nested.WriteSetting("TstWbWs", workbench);
    general->WriteSetting("WorkshopConfiguration", nested);
    ASSERT_EQ(general->SaveRepository(), S_OK);
    ZEMSettingRepository::ResetForTests();
  }
};

TEST_F(WorkbenchSettingsTest, TheLastWorkbenchOfThePreviousSessionIsTakenAgain) {
  StoreLastWorkbench("TstWbC");

  StartFrame();
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  EXPECT_EQ(workshop->GetLastWorkbenchName(), "TstWbC");
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbC");
}

// Tests forget the settings between sessions of one process: the next
// session reads its own folder, not what the first one read.
TEST_F(WorkbenchSettingsTest, TheNextSessionOnOtherSettingsReadsItsOwnLastWorkbench) {
  std::optional<ScopedTempDir> folder;
  std::optional<ScopedEnv> settings;
  for (const char* last : {"TstWbC", "TstWbB"}) {
    SCOPED_TRACE(last);
    folder.emplace("zem-settings");
    settings.emplace("ZEM_SETTINGS_DIR", folder->path());
    ZEMSettingRepository::ResetForTests();
    StoreLastWorkbench(last);

    StartFrame();
    ZEMCmdWorkshop* workshop = EnterTestWorkshop();
    ASSERT_NE(workshop, nullptr);
    EXPECT_EQ(workshop->GetCurrentWorkbenchName().str(), last);
    Context()->SetEditor(nullptr);
    ZEMEventLoop::Get().RunUntilIdle();
    StopFrame();
  }
  settings.reset();
  ZEMSettingRepository::ResetForTests();
}

// Entering the module's workshop takes its first workbench (no request, no
// setting, equal priorities), loads and enters it and puts its menus in the
// menu bar; switching leaves it, enters the next, moves the menus and
// remembers the workbench.
TEST_F(WorkbenchTest, SwitchingLeavesEntersRecordsMovesMenusAndRemembers) {
  ZEMCmdContainer* bar = FrameMenu();
  const std::string before = FileAndEdit(bar);
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  ZEMCmdWorkbench* a = workshop->GetWorkbench();
  ASSERT_EQ(workshop->GetCurrentWorkbench(), a);
  EXPECT_EQ(LinesStarting("declare TstWbA").size(), 1u);
  EXPECT_EQ(LinesStarting("tree TstWbA").size(), 1u);
  EXPECT_EQ(LinesStarting("enter"), Strings{"enter TstWbA"});
  EXPECT_EQ(EndOf(bar, "FILE", 2), "TstWbWsItem EXIT") << "the workshop's item before EXIT";
  EXPECT_EQ(EndOf(bar, "EDIT", 1), "TstWbAItem") << "the workbench's item at the end of EDIT";
  EXPECT_EQ(CrashContextWorkshop(), "TstWbWs/(ID=TstWbA)");
  EXPECT_EQ(StoredWorkbench("TstWbWs"), "TstWbA");
  EXPECT_EQ(Context()->GetWorkbench(), a);

  Lines().clear();
  const std::size_t recordsBefore = Workbenches()->GetRecords().size();
  workshop->SetCurrentWorkbench(ZEMString("TstWbB"));
  ZEMCmdWorkbench* b = workshop->GetCurrentWorkbench();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetName(), "TstWbB");
  EXPECT_EQ(LinesStarting("leave"), Strings{"leave TstWbA"});
  EXPECT_EQ(LinesStarting("enter"), Strings{"enter TstWbB"});
  EXPECT_EQ(EndOf(bar, "FILE", 2), "TstWbWsItem EXIT");
  EXPECT_EQ(EndOf(bar, "EDIT", 1), "TstWbBItem");
  EXPECT_EQ(Names(a->GetMenu()->GetChild()->GetChild()), "TstWbAItem") << "the items went back";
  EXPECT_EQ(CrashContextWorkshop(), "TstWbWs/(ID=TstWbB)");
  EXPECT_EQ(StoredWorkbench("TstWbWs"), "TstWbB");
  EXPECT_EQ(Context()->GetWorkbenchName(), "TstWbB");
  // The change closed the event of the workbench left and opened one.
  ASSERT_EQ(Workbenches()->GetRecords().size(), recordsBefore + 1);
  const ZEMStatisticsCategory::Record& opened = Workbenches()->GetRecords().back();
  EXPECT_EQ(opened.key, "Workbench");
  EXPECT_EQ(opened.value, "TstWbB");
  EXPECT_FALSE(opened.closed);
  EXPECT_EQ(Workbenches()->GetOpenRecordCount(), 1);

  // The same again: leave and enter, nothing moved, nothing counted.
  Lines().clear();
  workshop->SetCurrentWorkbench(b);
  EXPECT_EQ(LinesStarting("leave"), Strings{"leave TstWbB"});
  EXPECT_EQ(LinesStarting("enter"), Strings{"enter TstWbB"});
  EXPECT_EQ(EndOf(bar, "FILE", 2), "TstWbWsItem EXIT");
  EXPECT_EQ(EndOf(bar, "EDIT", 1), "TstWbBItem");
  EXPECT_EQ(Workbenches()->GetRecords().size(), recordsBefore + 1);
  EXPECT_EQ(LinesStarting("tree").size(), 0u) << "loaded once";
  EXPECT_EQ(LinesStarting("declare TstWbB").size(), 1u) << "a reactivation declares the headers again";

  // Leaving the workshop: its workbench is left and its menus go.
  Lines().clear();
  Context()->SetWorkshop(nullptr, 0);
  EXPECT_EQ(Lines(), Strings{"leave TstWbB"});
  EXPECT_EQ(FileAndEdit(bar), before) << "as before the workshop came";
  EXPECT_EQ(CrashContextWorkshop(), "/(ID=)");
  EXPECT_EQ(Workbenches()->GetOpenRecordCount(), 0);
}

TEST_F(WorkbenchTest, ATransientWorkshopNeverWritesItsLastWorkbench) {
  WriteRscCatalog("ZEMWorkbenchTransient", "TstWbWs.Transient = \"TRUE\";\n");
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  workshop->SetCurrentWorkbench(ZEMString("TstWbC"));
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbC");
  EXPECT_EQ(workshop->GetLastWorkbenchName(), "TstWbC") << "remembered for the session";
  EXPECT_EQ(StoredWorkbench("TstWbWs"), "<none>");
}

TEST_F(WorkbenchTest, WithoutFrameNothingSwitches) {
  StopFrame();
  auto* workshop = new ZEMCmdWorkshop(ZEMString("Alone"), ZEMCmdAccess::Declared);
  auto* workbench = new ZEMCmdWorkbench(ZEMString("AloneWb"), ZEMCmdAccess::Declared);
  workshop->SetWorkbench(workbench);
  EXPECT_FALSE(workshop->SetCurrentWorkbenchFromContext(workbench));
  EXPECT_EQ(workshop->GetCurrentWorkbench(), nullptr);
  EXPECT_FALSE(workshop->SetCurrentWorkbenchFromContext(ZEMString("NoSuchWb")));
  workshop->Release();
}

// A miss in one workshop loads its workbenches; after a switch, a miss in
// the other workshop loads that one's too (the mark is not kept across).
TEST_F(WorkbenchTest, AHeaderMissLoadsTheWorkbenchesOfEachWorkshopItIsMadeIn) {
  auto* first = new ZEMCmdWorkshop(ZEMString("MissWs1"), ZEMCmdAccess::Declared);
  AddPlaceholder(first, "TstWbA");
  AddPlaceholder(first, "TstWbB");
  auto* second = new ZEMCmdWorkshop(ZEMString("MissWs2"), ZEMCmdAccess::Declared);
  AddPlaceholder(second, "TstWbC");
  AddPlaceholder(second, "TstWbBig");
  ASSERT_EQ(Letter()->SetNext(first), S_OK);
  ASSERT_EQ(first->SetNext(second), S_OK);

  Letter()->SetCurrentWorkshopFromContext(first, 0);
  EXPECT_EQ(first->GetCurrentWorkbenchName(), "TstWbA");
  Lines().clear();
  EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstWbBCmd"), 1), nullptr);
  EXPECT_EQ(LinesStarting("declare TstWbB").size(), 1u);

  Letter()->SetCurrentWorkshopFromContext(second, 0);
  EXPECT_EQ(second->GetCurrentWorkbenchName(), "TstWbC");
  Lines().clear();
  EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("TstWbBigCmd"), 1), nullptr)
      << "the miss in the second workshop loads its workbenches too";
  EXPECT_EQ(LinesStarting("declare TstWbBig").size(), 1u);
  Letter()->SetCurrentWorkshopFromContext(nullptr, 0);
}

}  // namespace

namespace {

// Filtering before the workshop is stored: workbenches of the class filtered
// leave the chain, the first one included, and an emptied menu goes.
TEST_F(WorkbenchTest, FilteringAWorkshopFiltersItsChainAndItsWorkbenchesMenus) {
  struct Case {
    const char* what;
    ZEMCmdAccess::Persistence persistence;
    int keep;
    const char* chain;
  };
  for (const Case& c : {Case{"dynamic ones go", ZEMCmdAccess::Dynamic, 0, "Declared User"},
                        Case{"all but the user's go, the first too", ZEMCmdAccess::User, 1, "User"}}) {
    auto* workshop = new ZEMCmdWorkshop(ZEMString("FilterWs"), ZEMCmdAccess::Declared);
    auto* declared = new ZEMCmdWorkbench(ZEMString("Declared"), ZEMCmdAccess::Declared);
    auto* user = new ZEMCmdWorkbench(ZEMString("User"), ZEMCmdAccess::User);
    auto* dynamic = new ZEMCmdWorkbench(ZEMString("Dynamic"), ZEMCmdAccess::Dynamic);
    workshop->SetWorkbench(declared);
    ASSERT_EQ(declared->SetNext(user), S_OK);
    ASSERT_EQ(user->SetNext(dynamic), S_OK);
    ZEMCmdContainer* menu = Menu("UserMenu", {}, ZEMCmdAccess::User);
    Children(menu, {Menu("EDIT", {"Built"})});
    ASSERT_EQ(user->SetMenu(menu), S_OK);
    ZEMWeakRef<ZEMCmdWorkbench> declaredRef(declared);

    workshop->FilterPersistence(c.persistence, c.keep, -1);
    EXPECT_EQ(Names(workshop->GetWorkbench()), c.chain) << c.what;
    if (c.keep) {
      EXPECT_FALSE(declaredRef) << "the first workbench, filtered out, is released";
      EXPECT_EQ(user->GetMenu(), nullptr) << "a menu left empty goes";
    } else {
      EXPECT_EQ(DumpBar(user->GetMenu()), "EDIT(Built)");
    }
    workshop->Release();
  }
}

// An auto-save manager that records the moves it is told of and answers
// as the test says.
class RecordingAutoSave : public ZEMOmbAutoSaveManager {
public:
  RecordingAutoSave(HRESULT answer, const char* title, const char* message)
      : _answer(answer), _title(title), _message(message) {
    ZEMOmbAutoSaveManager::SetAutoSaveManager(this);
  }
  ~RecordingAutoSave() override { ZEMOmbAutoSaveManager::SetAutoSaveManager(nullptr); }
  HRESULT ChangeWorkbench(const ZEMString& from, const ZEMString& to, ZEMUnicodeString& title,
                          ZEMUnicodeString& message) override {
    moves.push_back(from.str() + ">" + to.str());
    title = ZEMUnicodeString::FromUTF8(_title);
    message = ZEMUnicodeString::FromUTF8(_message);
    return _answer;
  }
  Strings moves;

private:
  HRESULT _answer;
  const char* _title;
  const char* _message;
};

// Every switch (re-selection included) tells the auto-save manager where
// the user comes from: the frame's current workbench, else its workshop.
// The frame warns only when the manager cannot take the move (E_FAIL) and
// left both a title and a message.
struct WarmStartCase {
  const char* what;
  bool manager;
  HRESULT answer;
  const char* title;
  const char* message;
  bool warned;
};

void PrintTo(const WarmStartCase& c, std::ostream* os) { *os << c.what; }

class WarmStartTest : public WorkbenchTest, public testing::WithParamInterface<WarmStartCase> {};

TEST_P(WarmStartTest, TheAutoSaveManagerHearsOfEverySwitchAndMayHaveTheUserWarned) {
  const WarmStartCase& c = GetParam();
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  std::optional<RecordingAutoSave> manager;
  if (c.manager) manager.emplace(c.answer, c.title, c.message);
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  workshop->SetCurrentWorkbench(ZEMString("TstWbB"));
  workshop->SetCurrentWorkbench(ZEMString("TstWbB"));
  ZEMEventLoop::Get().RunUntilIdle();
  if (manager) {
    // At the first entry the frame has no current workshop yet.
    EXPECT_EQ(manager->moves, (Strings{">TstWbA", "TstWbA>TstWbB", "TstWbB>TstWbB"}));
  }
  const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
  ASSERT_EQ(boxes.size(), c.warned ? 3u : 0u);
  for (const auto& box : boxes) {
    EXPECT_EQ(box.name, "WarmStartWarning");
    EXPECT_EQ(box.style, 0x8004000u);
    EXPECT_EQ(box.title.ToUTF8(), c.title);
    EXPECT_EQ(box.text.ToUTF8(), c.message);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, WarmStartTest,
                         testing::Values(WarmStartCase{"NoManager", false, S_OK, "", "", false},
                                         WarmStartCase{"Taken", true, S_OK, "Warm start", "Saved", false},
                                         WarmStartCase{"Refused", true, E_FAIL, "Warm start", "Not saved", true},
                                         WarmStartCase{"NoMessage", true, E_FAIL, "Warm start", "", false},
                                         WarmStartCase{"NoTitle", true, E_FAIL, "", "Not saved", false}),
                         [](const testing::TestParamInfo<WarmStartCase>& info) { return std::string(info.param.what); });

// A workshop without workbenches tells the move from nowhere to itself.
TEST_F(WorkbenchTest, AnEmptyWorkshopTellsTheAutoSaveManagerOfItself) {
  RecordingAutoSave manager(E_FAIL, "Warm start", "Not saved");
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  auto* workshop = new ZEMCmdWorkshop(ZEMString("EmptyWs"), ZEMCmdAccess::Declared);
  workshop->SetInitialWorkbench();
  EXPECT_EQ(manager.moves, Strings{">EmptyWs"});
  EXPECT_EQ(ZEMInteractiveApplication::GetMessageBoxRecords().size(), 1u);
  workshop->Release();
  StopFrame();
  manager.moves.clear();
  workshop = new ZEMCmdWorkshop(ZEMString("EmptyWs"), ZEMCmdAccess::Declared);
  workshop->SetInitialWorkbench();
  EXPECT_TRUE(manager.moves.empty()) << "nobody to tell without the frame";
  workshop->Release();
}

}  // namespace
