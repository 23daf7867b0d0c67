// The main window's geometry and the tooltip switch kept in "FrameGeneral":
// read when the frame is made, applied when it is shown, written when the
// preferences are saved.
#include <cstdio>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMFrmBalloons.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSettingRepository.h"

namespace {

// Plays several runs of the application within one test: StoreGeneral prepares the settings on
// disk, Start makes the frame from them, and Stop ends the session. The caches are reset in
// between, so values pass from one run to the next through the files alone.
class FramePreferencesTest : public ZEMIsolatedTest {
protected:
  ~FramePreferencesTest() override { Stop(); }

  struct Setting {
    const char* key;
    int value;
    const char* text;  // written as a text instead when not null
  };
  // "FrameGeneral" on disk as a former run left it (nothing else).
  void StoreGeneral(const std::vector<Setting>& settings) {
    // Both files go, so nothing saved by an earlier case remains, and the reset that follows keeps
    // the repository from being answered out of memory.
    std::remove(SettingsFilePath("FrameGeneral").c_str());
    std::remove(SettingsFilePath("FrameConfig").c_str());
    ResetPlatformCaches();
    ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
    for (const Setting& s : settings) {
      if (s.text) general->WriteSetting(s.key, s.text);
      else general->WriteSetting(s.key, s.value);
    }
    ASSERT_EQ(general->SaveRepository(), S_OK);
    // Makes the next Start read the file just written instead of the repository still in memory.
    ResetPlatformCaches();
  }
  // The frame as start-up makes it on an application: its letter makes the
  // main document window.
  void Start() {
    // Ends a session still running, so there is never more than one frame, application and layout.
    Stop();
    _layout = new ZEMFrmLayout();
    _application = new ZEMInteractiveApplication();
    _envelope = new ZEMApplicationFrame(_application.Get(), ZEMString("Test"));
  }
  // As the session ends: the envelope goes, then the application with the
  // main window, which saves the preferences once more.
  void Stop() {
    // Makes a second call harmless; the destructor calls this again after tests that have already
    // stopped.
    if (!_envelope) return;
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    _envelope->Release();
    _envelope = nullptr;
    // The application is held weakly because it may already have ended, and is deleted only if it
    // is still there.
    if (_application.Get()) ZEMCommandDeletion(_application.Get());
    // Lets pending work of the event loop finish before the layout is released.
    ZEMEventLoop::Get().RunUntilIdle();
    _layout->Release();
    _layout = nullptr;
    // Left at 1, this flag would make the next frame's envelope behave as if its main window were
    // closing.
    ZEMAfrMainWindowClosing = 0;
    ResetPlatformCaches();
  }
  ZEMApplicationFrame* Envelope() const { return _envelope; }
  static l_ZEMApplicationFrame* Letter() { return l_ZEMApplicationFrame::GetFrame(); }
  // Null before Start and after Stop, so tests check it before using the window.
  ZEMApplicationDocument* Main() const { return _envelope ? _envelope->GetApplicationDocument() : nullptr; }
  static std::vector<int> Rectangle(ZEMDlgWindow* window) {
    int x = 0, y = 0, dx = 0, dy = 0;
    window->GetRectangle(x, y, dx, dy);
    return {x, y, dx, dy};
  }
  static int ReadGeneral(const char* key) {
    // A value that no test stores, so a key or repository that was not found shows up as -99 and
    // cannot pass for a setting.
    int value = -99;
    if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral"))
      general->ReadSetting(key, value);
    return value;
  }

private:
  ZEMFrmLayout* _layout = nullptr;
  ZEMWeakRef<ZEMInteractiveApplication> _application;
  ZEMApplicationFrame* _envelope = nullptr;
};

// Each case is a full session. The 7 and 8 in the expected rectangles are the position set by hand
// before showing, and 900 by 700 is the default size. So a stored text "30" for the x position is
// ignored and x stays 7, while the valid y of 50 in the same case is used. Sizes of 0 or -20 fall
// back to the default.
TEST_F(FramePreferencesTest, TheStoredGeometryPlacesTheMainWindowWhenItIsShown) {
  struct Case {
    const char* what;
    std::vector<Setting> stored;
    std::vector<int> shown;  // the main window's rectangle once shown
    int maximized;
    int balloons;
  } cases[] = {
      {"nothing stored", {}, {7, 8, 900, 700}, 0, 1},
      {"a position of 0 opens at 1", {{"FrameWidthPosition", 0, nullptr}, {"FrameHeightPosition", 0, nullptr}},
       {1, 1, 900, 700}, 0, 1},
      {"everything stored",
       {{"FrameWidthPosition", 30, nullptr},
        {"FrameHeightPosition", 40, nullptr},
        {"FrameWidth", 800, nullptr},
        {"FrameHeight", 600, nullptr},
        {"FrameMaximized", 1, nullptr},
        {"Balloons", 0, nullptr}},
       {30, 40, 800, 600}, 1, 0},
      {"a position that is no int is not used", {{"FrameWidthPosition", 0, "30"}, {"FrameHeightPosition", 50, nullptr}},
       {7, 50, 900, 700}, 0, 1},
      {"no size or a negative one gives the default size", {{"FrameWidth", 0, nullptr}, {"FrameHeight", -20, nullptr}},
       {7, 8, 900, 700}, 0, 1},
  };
  for (const Case& c : cases) {
    StoreGeneral(c.stored);
    Start();
    ASSERT_NE(Main(), nullptr) << c.what;
    EXPECT_EQ(ZEMFrmBalloons, c.balloons) << c.what;
    // Holds even when nothing was stored: the default of 1 is then written.
    EXPECT_EQ(ReadGeneral("Balloons"), c.balloons) << c.what << ": written back at once";
    // The stored settings include no version, which gives -1.
    EXPECT_EQ(l_ZEMApplicationFrame::GetCurrentVersion(), -1) << c.what;
    // Where the window stands before: a position never stored stays.
    Main()->SetRectangle(7, 8, 100, 100);
    Envelope()->SetVisibility(ZEMDlgShow);
    EXPECT_EQ(Main()->GetVisibility(), ZEMDlgShow) << c.what;
    EXPECT_EQ(Rectangle(Main()), c.shown) << c.what;
    EXPECT_EQ(Main()->IsMaximized(), c.maximized) << c.what;
    Envelope()->SetVisibility(ZEMDlgHide);
    EXPECT_EQ(Main()->GetVisibility(), ZEMDlgHide) << c.what;
    Stop();
  }
}

TEST_F(FramePreferencesTest, HiddenAMaximizedWindowIsNotMaximized) {
  StoreGeneral({{"FrameMaximized", 1, nullptr}});
  Start();
  ASSERT_NE(Main(), nullptr);
  // The stored maximized state is applied only on showing. Hiding first must neither apply it nor
  // lose it, as the second half of the test checks.
  Envelope()->SetVisibility(ZEMDlgHide);
  EXPECT_EQ(Main()->IsMaximized(), 0);
  Envelope()->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(Main()->IsMaximized(), 1);
}

TEST_F(FramePreferencesTest, SavingKeepsTheNormalRectangleForTheNextStart) {
  StoreGeneral({});
  Start();
  ASSERT_NE(Main(), nullptr);
  // The y of 0 is chosen on purpose: it is saved as 1, and the next start opens at 1.
  Main()->SetRectangle(15, 0, 1000, 800);
  // Maximized only after the rectangle is set, so the saved 1000 by 800 must be the normal size
  // and not that of the maximized window.
  Main()->Maximize();
  ASSERT_EQ(Letter()->SavePreferences(), S_OK);
  EXPECT_EQ(Main()->IsMaximized(), 1) << "saving changes nothing the user sees";

  ResetPlatformCaches();  // what is on disk only
  struct Expected {
    const char* key;
    int value;
  } expected[] = {{"Version", 12},         {"FrameMaximized", 1}, {"FrameWidthPosition", 15},
                  {"FrameHeightPosition", 1}, {"FrameWidth", 1000},  {"FrameHeight", 800}};
  for (const Expected& e : expected) EXPECT_EQ(ReadGeneral(e.key), e.value) << e.key;
  // The main window's end saves once more: the same values.
  Stop();

  Start();
  ASSERT_NE(Main(), nullptr);
  // The file now carries the version that SavePreferences wrote, where a first start gave -1.
  EXPECT_EQ(l_ZEMApplicationFrame::GetCurrentVersion(), 12);
  Envelope()->SetVisibility(ZEMDlgShow);
  EXPECT_EQ(Rectangle(Main()), (std::vector<int>{15, 1, 1000, 800}));
  EXPECT_EQ(Main()->IsMaximized(), 1);
}

TEST_F(FramePreferencesTest, DestroySavesOnceAndEndsTheApplication) {
  StoreGeneral({});
  Start();
  ASSERT_NE(Main(), nullptr);
  Main()->SetRectangle(20, 30, 640, 480);
  // Checked beforehand, so that the quit request seen below is known to come from Destroy.
  ASSERT_FALSE(ZEMEventLoop::Get().IsQuitRequested());
  Envelope()->Destroy();
  EXPECT_TRUE(ZEMEventLoop::Get().IsQuitRequested()) << "the application is ended";
  EXPECT_TRUE(Letter()->IsDestroying());
  const std::string general = SettingsFilePath("FrameGeneral");
  EXPECT_NE(ZEMReadTestFile(general).find("FrameWidth"), std::string::npos);

  // Neither a second Destroy nor the main window's end saves again.
  ASSERT_EQ(std::remove(general.c_str()), 0);
  Envelope()->Destroy();
  Stop();
  // Opening for reading creates nothing: a null result means the file does not exist.
  FILE* again = std::fopen(general.c_str(), "r");
  EXPECT_EQ(again, nullptr);
  if (again) std::fclose(again);
}

TEST_F(FramePreferencesTest, TheTooltipSwitchIsKeptAndNothingIsShownOnceTheMainWindowCloses) {
  StoreGeneral({});
  Start();
  ASSERT_NE(Main(), nullptr);
  // The switch takes effect in three places at once: the global, the letter's answer and the
  // stored setting.
  Letter()->SetBalloons(0);
  EXPECT_EQ(ZEMFrmBalloons, 0);
  EXPECT_EQ(Letter()->GetBalloons(), 0);
  EXPECT_EQ(ReadGeneral("Balloons"), 0);
  Letter()->SetBalloons(1);

  // Fetched before the flag goes up, so the check does not depend on what the envelope answers
  // while closing.
  ZEMApplicationDocument* main = Main();
  main->SetVisibility(ZEMDlgHide);
  ZEMAfrMainWindowClosing = 1;
  Envelope()->SetVisibility(ZEMDlgShow);
  // Lowered again before the check, so that the session can end in the normal way.
  ZEMAfrMainWindowClosing = 0;
  EXPECT_EQ(main->GetVisibility(), ZEMDlgHide) << "the envelope forwarded nothing while closing";
}

}  // namespace
