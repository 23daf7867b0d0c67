// The stored configuration handed to the frame: duplicates dropped, the
// stored global workshop merged, the other stored workshops kept until a
// workshop of their name is made; "FrameConfig" rewritten only after a
// change.
#include <cstdio>
#include <string>
#include <vector>

#include "GlobalTestSupport.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMFrmBalloons.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMSettingRepository.h"

namespace {

class StoredPreferencesTest : public GlobalBuildTest {
protected:
  ~StoredPreferencesTest() override {
    l_ZEMApplicationFrame::ConfigurationModified = 0;
    l_ZEMApplicationFrame::TlbVisHasChanged = 0;
  }
  static ZEMCmdWorkshop* Workshop(const char* name, std::vector<const char*> toolbars = {},
                                  std::vector<const char*> workbenches = {}) {
    auto* workshop = new ZEMCmdWorkshop(ZEMString(name), ZEMCmdAccess::User);
    for (const char* toolbar : toolbars) {
      auto* container = new ZEMCmdContainer(ZEMString(toolbar), ZEMCmdAccess::User);
      container->AddChild(new ZEMCmdStarter(ZEMString("FileOpen"), ZEMCmdAccess::User));
      workshop->AddChild(container);
    }
    ZEMCmdAccess* last = nullptr;
    for (const char* workbench : workbenches) {
      auto* node = new ZEMCmdWorkbench(ZEMString(workbench), ZEMCmdAccess::User);
      if (!last) workshop->SetWorkbench(node);
      else last->SetNext(node);
      last = node;
    }
    return workshop;
  }
  static ZEMCmdWorkshop* Chain(std::vector<ZEMCmdWorkshop*> workshops) {
    for (std::size_t i = 0; i + 1 < workshops.size(); ++i) workshops[i]->SetNext(workshops[i + 1]);
    return workshops.front();
  }
  static std::string Names(const ZEMCmdAccess* first) { return ChainNames(first); }
  void StoreVersion(int version) {
    ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
    ASSERT_NE(config, nullptr);
    config->WriteSetting("Version", version);
    ASSERT_EQ(config->SaveRepository(), S_OK);
    ResetPlatformCaches();
  }
  bool Stored(const char* repository) {
    FILE* file = std::fopen(SettingsFilePath(repository).c_str(), "r");
    if (file) std::fclose(file);
    return file != nullptr;
  }
};

TEST_F(StoredPreferencesTest, WithoutSettingsTheFrameStartsFromItsDefaults) {
  l_ZEMApplicationFrame* letter = Build();
  EXPECT_EQ(l_ZEMApplicationFrame::GetCurrentVersion(), -1);
  EXPECT_EQ(letter->GetPreferences(), nullptr);
  EXPECT_EQ(letter->GetUserHeaders(), nullptr);
  const l_ZEMApplicationFrame::Geometry& geometry = letter->GetGeometry();
  EXPECT_EQ((std::vector<int>{geometry.x, geometry.y, geometry.dx, geometry.dy, geometry.maximized}),
            (std::vector<int>{1, 1, 900, 700, 0}));
  EXPECT_EQ(ZEMFrmBalloons, 1);
  EXPECT_EQ(l_ZEMApplicationFrame::ConfigurationModified, 0);
}

TEST_F(StoredPreferencesTest, DuplicateWorkshopsGoTheGlobalOneIsMergedAndTheOthersWait) {
  l_ZEMApplicationFrame* letter = Build();
  ZEMCmdWorkshop* head = Workshop("Global", {"MyBar"});
  ZEMSysWeakRef dropped;
  ZEMCmdWorkshop* duplicate = Workshop("TstStored", {"Second"});
  dropped = duplicate;
  letter->SetPreferences(Chain({head, Workshop("TstStored", {"StoredBar"}), Workshop("TstOther"), duplicate}));
  ASSERT_EQ(letter->GetPreferences(), head);
  EXPECT_EQ(Names(head), "Global TstStored TstOther") << "the later one of a name goes";
  EXPECT_EQ(dropped.Get(), nullptr);
  EXPECT_EQ(l_ZEMApplicationFrame::ConfigurationModified, 1);
  EXPECT_NE(letter->GetChild(ZEMString("MyBar")), nullptr) << "the stored global toolbar is the frame's";
  EXPECT_EQ(head->GetChild(), nullptr) << "the merged head keeps no children";
  EXPECT_EQ(letter->GetWorkshop(ZEMString("TstStored")), nullptr) << "stored workshops are no workshops yet";

  // The workshop made by name takes its stored customisation, once.
  letter->SetCurrentWorkshopFromContext(ZEMString("TstStored"));
  ZEMCmdWorkshop* made = letter->GetWorkshop(ZEMString("TstStored"));
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, head->GetNext());
  EXPECT_NE(made->GetChild(ZEMString("StoredBar")), nullptr);
  EXPECT_EQ(dynamic_cast<ZEMCmdContainer*>(head->GetNext())->GetChild(), nullptr);
  letter->SetCurrentWorkshopFromContext(ZEMString(""));
}

// Settings of version 10 or less may hold a workbench twice in a workshop:
// the later one goes, and the change is stored again at the next save.
TEST_F(StoredPreferencesTest, DuplicateWorkbenchesGoForOldSettingsOnly) {
  struct Case {
    int version;  // 0: none stored
    const char* kept;
    int modified;
  };
  for (const Case& c : {Case{10, "WbA WbB", 1}, Case{9, "WbA WbB", 1}, Case{0, "WbA WbB", 1}, Case{11, "WbA WbB WbA", 0},
                        Case{12, "WbA WbB WbA", 0}}) {
    if (c.version) StoreVersion(c.version);
    l_ZEMApplicationFrame* letter = Build();
    l_ZEMApplicationFrame::ConfigurationModified = 0;
    ZEMCmdWorkshop* stored = Workshop("TstBenches", {}, {"WbA", "WbB", "WbA"});
    letter->SetPreferences(Chain({Workshop("Global"), stored}));
    EXPECT_EQ(Names(stored->GetWorkbench()), c.kept) << "version " << c.version;
    EXPECT_EQ(l_ZEMApplicationFrame::ConfigurationModified, c.modified) << "version " << c.version;
    Drop();
    ResetPlatformCaches();
    std::remove(SettingsFilePath("FrameConfig").c_str());
  }
}

// "FrameConfig" is written only after a change (tested, then cleared) or
// to store the version once; "FrameGeneral" at every save, with the nested
// repositories.
TEST_F(StoredPreferencesTest, FrameConfigIsRewrittenOnlyAfterAChange) {
  l_ZEMApplicationFrame* letter = Build();
  l_ZEMApplicationFrame::ConfigurationModified = 0;
  l_ZEMApplicationFrame::TlbVisHasChanged = 0;
  Header("FileOpen")->SetAccelerator(ZEMUnicodeString::FromUTF8("Ctrl+O"));
  ASSERT_EQ(letter->SavePreferences(), S_OK);
  EXPECT_TRUE(Stored("FrameConfig")) << "the version, once";
  std::remove(SettingsFilePath("FrameConfig").c_str());
  ASSERT_EQ(letter->SavePreferences(), S_OK);
  EXPECT_FALSE(Stored("FrameConfig")) << "nothing changed";
  ASSERT_TRUE(Stored("FrameGeneral"));
  ResetPlatformCaches();
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
  int version = 0;
  ASSERT_EQ(general->ReadSetting("Version", version), S_OK);
  EXPECT_EQ(version, 12);
  for (const char* nested : {"Accelerators", "WorkshopConfiguration"})
    EXPECT_GT(general->IsPresent(nested, "ZEMSettingRepository"), 0) << nested;

  for (int* flag : {&l_ZEMApplicationFrame::TlbVisHasChanged, &l_ZEMApplicationFrame::ConfigurationModified}) {
    std::remove(SettingsFilePath("FrameConfig").c_str());
    *flag = 1;
    ASSERT_EQ(letter->SavePreferences(), S_OK);
    EXPECT_TRUE(Stored("FrameConfig"));
    EXPECT_EQ(*flag, 0) << "lowered by the save";
    std::remove(SettingsFilePath("FrameConfig").c_str());
    ASSERT_EQ(letter->SavePreferences(), S_OK);
    EXPECT_FALSE(Stored("FrameConfig")) << "not again without a new change";
  }
}

// At the save the stored workshops no workshop took go back to the chain,
// behind the session's workshops, a repeated name dropped.
TEST_F(StoredPreferencesTest, StoredWorkshopsNotMadeJoinTheChainAtTheSave) {
  l_ZEMApplicationFrame* letter = Build();
  ZEMCmdWorkshop* head = Workshop("Global");
  letter->SetPreferences(Chain({head, Workshop("TstKept", {"Bar"}), Workshop("TstMade", {"Other"})}));
  letter->SetCurrentWorkshopFromContext(ZEMString("TstMade"));
  letter->SetCurrentWorkshopFromContext(ZEMString(""));
  l_ZEMApplicationFrame::ConfigurationModified = 1;
  ASSERT_EQ(letter->SavePreferences(), S_OK);
  EXPECT_EQ(head->GetNext(), nullptr);
  EXPECT_EQ(Names(letter), "Global TstMade TstKept");
  EXPECT_EQ(l_ZEMApplicationFrame::ConfigurationModified, 1) << "the stored TstMade dropped as a duplicate";
}

}  // namespace
