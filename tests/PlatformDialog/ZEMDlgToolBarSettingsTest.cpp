// Where the user leaves a toolbar is kept by the toolkit, by the toolbar's
// name, and a toolbar made at the next start comes back there; what cannot
// be used of the kept settings leaves the toolbar where its style puts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZEMDialogDisplay.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgToolBar.h"
#include "ZEMFile.h"
#include "ZEMPathServices.h"
#include "ZEMSettingRepository.h"
#include "ZEMTestSupport.h"

namespace {

constexpr const char* kRepository = "DialogWindows";

// A display of one screen, 1280 by 1024 at the origin.
class OneScreen : public ZEMDialogDisplay {
public:
  void WidgetChanged(ZEMDialog*) override {}
  void ChildrenChanged(ZEMDialog*) override {}
  void WidgetDestroyed(ZEMDialog*) override {}
  int ShowMessageBox(const ZEMString&, const ZEMUnicodeString&, const ZEMUnicodeString&, ZEMDlgStyle) override {
    return 0;
  }
  int ShowsPlace(int x, int y) const override { return x >= 0 && x < 1280 && y >= 0 && y < 1024; }
};

class ToolBarSettingsTest : public ZEMIsolatedTest {
protected:
  ToolBarSettingsTest() { ZEMDlgToolBar::LockToolBars(0); }
  ~ToolBarSettingsTest() override {
    ZEMDlgToolBar::LockToolBars(0);
    ZEMCommandDeletion(_frame);
  }

  // A toolbar docked at the bottom by its style, in a shown frame.
  ZEMDlgToolBar* Make(const char* name = "Tools") {
    return new ZEMDlgToolBar(_frame, ZEMString(name), 0x80000000ul | ZEMDlgDockBottom);
  }
  // The settings written as a session ends, then read afresh by the next.
  static void NextStart() {
    ASSERT_EQ(ZEMDlgToolBar::SaveWindowSettings(), S_OK);
    ZEMSettingRepository::ResetForTests();
  }
  static ZEMSettingRepository& Settings() { return *ZEMSettingRepository::GetRepository(kRepository); }
  static std::string Place(ZEMDlgToolBar* toolbar) {
    int x = 0, y = 0, dx = 0, dy = 0;
    toolbar->GetRectangle(x, y, dx, dy);
    return toolbar->HasPlace() ? std::to_string(x) + "," + std::to_string(y) : "none";
  }

  ZEMDlgFrame* _frame = new ZEMDlgFrame(nullptr, ZEMString("frame"));
};

TEST_F(ToolBarSettingsTest, KeptSettingsPlaceTheToolbarOrLeaveItWhereItsStylePutsIt) {
  // Settings as an earlier session left them in the file.
  const auto ints = [](std::vector<int> values) {
    return [values] {
      Settings().WriteSetting("Tools", values);
      Settings().SaveRepository();
    };
  };
  const int floating = static_cast<int>(ZEMDlgDockFloating);
  struct Case {
    const char* label;
    std::function<void()> keep;
    unsigned long dock;
    std::string place;
  };
  const std::vector<Case> cases = {
      {"floating at its place", ints({floating, 120, 340}), ZEMDlgDockFloating, "120,340"},
      {"floating, with no place yet", ints({floating}), ZEMDlgDockFloating, "none"},
      {"docked at the left", ints({static_cast<int>(ZEMDlgDockLeft)}), ZEMDlgDockLeft, "none"},
      {"docked, with an old place", ints({static_cast<int>(ZEMDlgDockRight), 5, 6}), ZEMDlgDockRight, "none"},
      {"a text",
       [] {
         Settings().WriteSetting("Tools", ZEMString("floating"));
         Settings().SaveRepository();
       },
       ZEMDlgDockBottom, "none"},
      {"two numbers", ints({floating, 120}), ZEMDlgDockBottom, "none"},
      {"four numbers", ints({floating, 120, 340, 7}), ZEMDlgDockBottom, "none"},
      {"no dock state", ints({0x12345, 0, 0}), ZEMDlgDockBottom, "none"},
      {"a negative dock state", ints({-1, 0, 0}), ZEMDlgDockBottom, "none"},
      {"a place out of range", ints({floating, 40000, 10}), ZEMDlgDockBottom, "none"},
      {"a place off every screen", ints({floating, 3000, 200}), ZEMDlgDockBottom, "none"},
  };
  OneScreen screen;
  ZEMDialogDisplay::Set(&screen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.keep();
    ZEMSettingRepository::ResetForTests();
    const std::string kept = Settings().Serialize();
    ZEMDlgToolBar* toolbar = Make();
    EXPECT_EQ(toolbar->GetDockState(), c.dock);
    EXPECT_EQ(Place(toolbar), c.place);
    EXPECT_EQ(Settings().Serialize(), kept) << "what the toolbar could not use stays kept";
    ZEMCommandDeletion(toolbar);
    ZEMSettingRepository::ResetForTests();
  }
  ZEMDialogDisplay::Set(nullptr);

  // Without a screen to ask, any place in range is taken; a display set
  // later asks it again.
  ints({floating, 3000, 200})();
  ZEMSettingRepository::ResetForTests();
  ZEMDlgToolBar* early = Make();
  EXPECT_EQ(Place(early), "3000,200");
  ZEMDialogDisplay::Set(&screen);
  early->KeepOnScreen();
  ZEMDialogDisplay::Set(nullptr);
  EXPECT_EQ(early->GetDockState(), ZEMDlgDockBottom);
  EXPECT_EQ(Place(early), "none");
  EXPECT_TRUE(Settings().IsPresent("Tools"));

  // A repository file that cannot be read: the style's position.
  ZEMSettingRepository::ResetForTests();
  ZEMWriteTestFile(ZEMSettingRepository::GetRepositoryPath(kRepository), "not settings\n\"Tools\" = {");
  EXPECT_EQ(Make("Tools")->GetDockState(), ZEMDlgDockBottom);
}

TEST_F(ToolBarSettingsTest, WhereTheUserLeavesAToolbarComesBackUntilItsSettingsAreCleaned) {
  ZEMDlgToolBar* toolbar = Make();
  ASSERT_EQ(ZEMDialogDriver::PlaceToolBar(toolbar, 300, 200), E_FAIL) << "a docked toolbar has no place";
  ASSERT_EQ(ZEMDialogDriver::DockToolBar(toolbar, ZEMDlgDockLeft), S_OK);
  NextStart();
  toolbar = Make();
  EXPECT_EQ(toolbar->GetDockState(), ZEMDlgDockLeft);
  EXPECT_EQ(Make("Other")->GetDockState(), ZEMDlgDockBottom) << "kept by name";

  ASSERT_EQ(ZEMDialogDriver::DockToolBar(toolbar, ZEMDlgDockFloating), S_OK);
  ASSERT_EQ(ZEMDialogDriver::PlaceToolBar(toolbar, 300, 200), S_OK);
  EXPECT_EQ(ZEMDialogDriver::PlaceToolBar(toolbar, 300, 99999), E_FAIL);
  ZEMDlgToolBar::LockToolBars(1);
  EXPECT_EQ(ZEMDialogDriver::PlaceToolBar(toolbar, 10, 10), E_FAIL);
  ZEMDlgToolBar::LockToolBars(0);
  NextStart();
  toolbar = Make();
  EXPECT_EQ(toolbar->GetDockState(), ZEMDlgDockFloating);
  EXPECT_EQ(Place(toolbar), "300,200");

  // Floated and placed by the program, as the new-toolbar preview is.
  ZEMDlgToolBar* preview = Make("Toolbar001");
  preview->SetDockState(ZEMDlgDockFloating);
  preview->SetRectangle(640, 300, 0, 0);
  NextStart();
  EXPECT_EQ(Place(Make("Toolbar001")), "640,300");

  toolbar = Make();
  toolbar->CleanSettings();
  EXPECT_EQ(toolbar->GetDockState(), ZEMDlgDockFloating) << "the window stays as it is";
  NextStart();
  toolbar = Make();
  EXPECT_EQ(toolbar->GetDockState(), ZEMDlgDockBottom);

  // Docking reset to the style's forgets the settings too.
  ASSERT_EQ(ZEMDialogDriver::DockToolBar(toolbar, ZEMDlgDockRight), S_OK);
  toolbar->ResetDockState();
  EXPECT_EQ(toolbar->GetDockState(), ZEMDlgDockBottom);
  NextStart();
  EXPECT_EQ(Make()->GetDockState(), ZEMDlgDockBottom);
}

TEST_F(ToolBarSettingsTest, OnlyAChangeIsWritten) {
  ASSERT_EQ(ZEMDialogDriver::DockToolBar(Make(), ZEMDlgDockLeft), S_OK);
  NextStart();
  const std::string path = ZEMSettingRepository::GetRepositoryPath(kRepository);
  ZEMDlgToolBar* toolbar = Make();
  ASSERT_EQ(ZEMRemoveFile(path), 0);
  // The state kept already, and a toolbar nobody moved.
  toolbar->SetDockState(ZEMDlgDockLeft);
  Make("Fresh");
  ASSERT_EQ(ZEMDlgToolBar::SaveWindowSettings(), S_OK);
  EXPECT_FALSE(ZEMFileExists(path));
  toolbar->SetDockState(ZEMDlgDockRight);
  ASSERT_EQ(ZEMDlgToolBar::SaveWindowSettings(), S_OK);
  EXPECT_TRUE(ZEMFileExists(path));
}

}  // namespace
