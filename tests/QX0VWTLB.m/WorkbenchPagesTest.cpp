// The customise dialog's workbench pages and options on a started Orvix:
// favourites saved through the catalogue, a favourite's accelerator, lock
// commits; the options' widgets and what each change writes; the user
// workbenches page and its new, rename and delete dialogs (UI class 2).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "TitleLists.h"
#include "ZEMAcceleratorFrame.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgMultiList.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSpinner.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMDlgToolBar.h"
#include "ZEMDnDCustomize.h"
#include "ZEMExtIWorkbenchTransition.h"
#include "ZEMFavWorkPage.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmLayout.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMNewWorkbench.h"
#include "ZEMRenameWorkbench.h"
#include "ZEMDeleteWorkbench.h"
#include "ZEMSettingRepository.h"
#include "ZEMTwoListFrame.h"
#include "ZEMUserWorkPage.h"
#include "ZEMWorkbench.h"

namespace {


// Drives the customise dialog by simulated presses, menu choices and typing, then checks both the
// widgets and what was written behind them: the favourites, the list of forbidden workbenches, and
// the settings in the FrameGeneral and FrameConfig repositories. A test opens the dialog first,
// because the helpers for widgets, tabs and lists reach through the dialog pointer that opening
// stores. Actions go through Act, which lets the event loop settle before the checks run.
// UserPagesTest builds on the same fixture with UI class 2 and numbered records of user
// workbenches, which stand in FrameConfig before the dialog is opened.
class PagesTest : public OrvixTest {
protected:
  // The catalogues are written in the constructor because gtest runs it before SetUp, so they
  // exist when the application starts. The tests rely on both texts: "Bench" is the root of the
  // proposed title "Bench004", and /p1 is replaced by the title, as in "Delete Ours?".
  PagesTest() {
    WriteMsgCatalog("ZEMNewWorkbench", "WorkbenchNameRoot.Title = \"Bench\";\n");
    WriteMsgCatalog("ZEMDeleteWorkbench", "Delete.Title = \"Delete /p1?\";\n");
  }
  void SetUp() override {
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);
    // The state reset from here on is static and would otherwise carry over from one test to the
    // next in the same process: the two-list frame, the titles unlocked during the run and the
    // toolbar lock.
    ZEMTwoListFrame::ResetForTests();
    ZEMFavWorkPage::GetUnlockedThisRun().RemoveAll();
    ZEMDlgToolBar::LockToolBars(0);
    ZEMListPtrZEMWorkbench favourites;
    // The order matters: tests address these favourites by line, 0 for "Product Structure" and 1
    // for "Product Review". A title the catalogue does not find is skipped without a failure here,
    // and the lines would then shift.
    for (const char* title : {"Product Structure", "Product Review"})
      if (ZEMWorkbench* workbench = ZEMWorkbench::GetWorkbenchFromTitle(ZEMUStr(title))) favourites.Append(workbench);
    ZEMWorkbench::SetFavWorkbenches(favourites);
  }

  // Starts the command as a user would and picks up the dialog from the global pointer once the
  // loop has settled. Closing the dialog does not clear the member, so a test that closes it must
  // call this again before using Widget or TwoList. A null result is left for the caller to
  // assert.
  ZEMDnDCustomize* Open() {
    Act([] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomize")); });
    dialog = ZEMCurrentCustomizeDialog;
    return dialog;
  }
  // Two steps: the action runs as an analysis, then the loop runs until idle, so that work the
  // action merely queued is done before the caller looks at the result. A check placed inside the
  // action would see the state before that second step.
  static void Act(const std::function<void()>& action) {
    ZEMEventLoop::Get().RunAsAnalysis(action);
    ZEMEventLoop::Get().RunUntilIdle(50);
  }
  static ZEMSettingRepository* Repository(const char* name) { return ZEMSettingRepository::GetRepository(name); }
  static ZEMCmdWorkshop* Workshop() { return l_ZEMApplicationFrame::GetFrame()->GetCurrentWorkshop(); }
  // Gives null in three cases: no dialog yet, no child of that name, or a child of another type.
  // Most callers use the result unchecked, so a renamed widget shows up as a crash rather than a
  // failed expectation.
  template <class W>
  W* Widget(const char* name) const {
    return dynamic_cast<W*>(dialog ? dialog->FindChild(ZEMString(name), true) : nullptr);
  }
  ZEMTwoListFrame* TwoList() const { return dialog->GetFavPage()->GetTwoList(); }
  static Strings Favourites() {
    Strings titles;
    // These lists count from 1 to Size(), whereas lines in the list widgets count from 0. The same
    // holds for the children of a dialog or document further down.
    const ZEMListPtrZEMWorkbench& favourites = ZEMWorkbench::GetFavWorkbenches(1);
    for (int i = 1; i <= favourites.Size(); ++i) titles.push_back(favourites[i]->GetTitle().ToUTF8());
    return titles;
  }
  void Tab(const char* page) {
    Act([&] { EXPECT_EQ(ZEMDialogDriver::SelectTabPage(Widget<ZEMDlgTabPage>(page)), S_OK); });
  }
  // The left menu opened on the line of title, then its item chosen.
  void LeftMenu(const char* title, const char* item) {
    ZEMDlgMultiList* left = TwoList()->GetLeftListWidget();
    int line = -1;
    // Column 2 holds the title. The scan does not stop at a match, so with equal titles the last
    // line wins.
    for (int i = 0; i < left->GetLineCount(); ++i)
      if (left->GetColumnItem(2, i).ToUTF8() == title) line = i;
    // A fatal gtest assertion returns from the function it stands in, here the helper. The calling
    // test goes on, so a missing title may bring further failures after this one.
    ASSERT_GE(line, 0) << title;
    // Opening and choosing are separate actions, and the item is looked up inside the second,
    // after the loop has settled on the opened menu.
    Act([&] { ZEMDialogDriver::OpenContextualMenuOnLine(TwoList()->GetLeftMenu(), left, line); });
    Act([&] { EXPECT_EQ(ZEMDialogDriver::ChooseMenuItem(TwoList()->FindChild(ZEMString(item), true)), S_OK); });
  }
  // Takes a line counted from 0 in the right list, that is, a position among the favourites.
  // Selecting is mere preparation; the press on the button is what runs through the event loop.
  void RemoveFavourite(int line) {
    ZEMDlgSelectorList* right = TwoList()->GetRightListWidget();
    right->SetSelect(line, 0);
    Act([&] { ZEMDialogDriver::Press(TwoList()->FindChild(ZEMString("remPb"), true)); });
  }
  static int Notices(const char* name) {
    int count = 0;
    // Adds 1 for a record of that name and 0 otherwise. The records are not cleared between
    // checks, so expected numbers are running totals: a second refusal with the same warning is
    // expected as 2.
    for (const auto& record : ZEMInteractiveApplication::GetMessageBoxRecords()) count += record.name == name;
    return count;
  }

  // Null until Open has run; not owned by the fixture.
  ZEMDnDCustomize* dialog = nullptr;
};

// --- the start-menu page ------------------------------------------------------------

TEST_F(PagesTest, EveryChangeOfTheFavouritesIsSavedThroughTheCatalogue) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(Favourites(), (Strings{"Product Structure", "Product Review"}));
  RemoveFavourite(0);
  EXPECT_EQ(Favourites(), (Strings{"Product Review"}));
  TwoList()->GetLeftListWidget()->SetSelect(1, 0);  // Product Structure
  Act([&] { ZEMDialogDriver::Press(TwoList()->FindChild(ZEMString("addPb"), true)); });
  EXPECT_EQ(Favourites(), (Strings{"Product Review", "Product Structure"}));
  // Written: a fresh read of the settings gives the same favourites.
  ZEMWorkbench::ResetForTests();
  EXPECT_EQ(Favourites(), (Strings{"Product Review", "Product Structure"}));
}

TEST_F(PagesTest, TheAcceleratorFrameServesOneSelectedFavouriteOnly) {
  ASSERT_TRUE(Open());
  // Set after the dialog has opened, so the text expected in the first row cannot have been taken
  // at opening.
  ZEMWorkbench::GetWorkbenchFromTitle(ZEMUStr("Product Review"))->SetAccelerator(ZEMString("Ctrl+Alt+R"), 0);
  ZEMAcceleratorFrame* accelerator = dialog->GetFavPage()->GetAcceleratorFrame();
  ZEMDlgSelectorList* right = TwoList()->GetRightListWidget();
  struct Case {
    std::vector<int> lines;
    unsigned long sensitivity;
    const char* shown;
  };
  for (const Case& c : {Case{{1}, ZEMDlgEnable, "Ctrl+Alt+R"}, Case{{0, 1}, ZEMDlgDisable, "Ctrl+Alt+R"},
                        Case{{0}, ZEMDlgEnable, ""}, Case{{}, ZEMDlgDisable, ""}}) {
    // For the row without lines the count is 0, and the pointer of an empty vector may then be
    // null.
    Act([&] { right->SetSelect(c.lines.data(), static_cast<int>(c.lines.size()), 1); });
    EXPECT_EQ(accelerator->GetSensitivity(), c.sensitivity);
    EXPECT_EQ(accelerator->GetEditor()->GetText().ToUTF8(), c.shown);
  }
  const int one = 1;
  Act([&] { right->SetSelect(&one, 1, 1); });
  Act([&] { EXPECT_EQ(ZEMDialogDriver::TypeText(accelerator->GetEditor(), ZEMUStr("Ctrl+Shift+W")), S_OK); });
  EXPECT_EQ(std::string(ZEMWorkbench::GetWorkbenchFromTitle(ZEMUStr("Product Review"))->GetAccelerator().ConvertToChar()),
            "Ctrl+Shift+W");
  EXPECT_EQ(ZEMWorkbench::GetWorkbenchFromTitle(ZEMUStr("Product Structure"))->GetAccelerator().IsEmpty(), true);
}

TEST_F(PagesTest, LocksAreCommittedOnATabChangeAndOnClosingAndSurviveARefill) {
  ZEMWorkbench::SetCurrentListOfForbiddenWkbs(List({"Old A", "Old B"}));
  ASSERT_TRUE(Open());
  RemoveFavourite(1);  // Product Review can be locked now
  // The menu item flips the lock in the dialog alone: the forbidden list checked next still has
  // its two old titles. Leaving the tab is what commits it.
  LeftMenu("Product Review", "lockUnlock");
  EXPECT_EQ(Texts(ZEMWorkbench::GetCurrentListOfForbiddenWkbs()), (Strings{"Old A", "Old B"}));
  // A refill of the pages (a workbench switch, a satellite dialog closing)
  // keeps the mark the user set.
  Act([&] { dialog->UpdatePages(); });
  Tab("optionsPage");
  EXPECT_EQ(Texts(ZEMWorkbench::GetCurrentListOfForbiddenWkbs()), (Strings{"Old A", "Old B", "Product Review"}));

  // Unlocked one after the other: both stay offered for the rest of the run.
  Tab("ConfigPage");
  // "Old A" is committed by the tab change, "Old B" by the OK that closes the dialog. Going back
  // to the page in between makes these two separate commits, so the list of titles unlocked in
  // this run has to gather them and not keep just the latest.
  LeftMenu("Old A", "lockUnlock");
  Tab("optionsPage");
  Tab("ConfigPage");
  LeftMenu("Old B", "lockUnlock");
  Act([&] { dialog->UpdatePages(); });
  Act([&] { ZEMDialogDriver::PressOK(dialog); });
  EXPECT_EQ(Texts(ZEMWorkbench::GetCurrentListOfForbiddenWkbs()), (Strings{"Product Review"}));
  EXPECT_EQ(Texts(ZEMFavWorkPage::GetUnlockedThisRun()), (Strings{"Old A", "Old B"}));
  ASSERT_TRUE(Open());
  // The two old titles are no longer forbidden, yet a newly opened dialog still lists them, as the
  // run remembers them as unlocked. Were they dropped, the user could not lock them again.
  EXPECT_EQ(Texts(TwoList()->GetLeftList()), (Strings{"Old A", "Old B", "Product Review", "Product Structure"}));
  EXPECT_EQ(Notices("ntfWarning2"), 1);  // the restart notice, once
}

// --- the options page ------------------------------------------------------------

TEST_F(PagesTest, TheOptionsShowTheStoredValuesWithinTheirRanges) {
  // One row: store prepares the settings before the dialog opens, and the other fields are what
  // the widgets must then show.
  struct Case {
    const char* what;
    std::function<void(ZEMSettingRepository*)> store;
    int uiClass;
    bool iconsShown;
    bool largeIcons;
    float ratio;
    const char* language;  // "" none selected
    bool tooltips;
    bool locked;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case& c : {
           // Together the rows fix the range of the ratio: 0.2 is raised to 1.0, 9.0 is lowered to
           // 5.0, and a missing value or one that is not a number gives 1.0. An unknown language
           // selects no line instead of falling back to the environment's.
           Case{"nothing stored", [](ZEMSettingRepository*) {}, 1, true, true, 1.0f, "Environment language", true, false},
           Case{"small icons, ratio 2.5, French", [](ZEMSettingRepository* r) {
                  r->WriteSetting("IconSize", "small");
                  r->WriteSetting("ZEMDlgButtonRatio", 2.5);
                  r->WriteSetting("UserInterfaceLanguage", 1036);
                }, 1, true, false, 2.5f, "French", true, false},
           Case{"a ratio below the range", [](ZEMSettingRepository* r) { r->WriteSetting("ZEMDlgButtonRatio", 0.2); }, 2,
                true, true, 1.0f, "Environment language", true, false},
           Case{"a ratio above the range, an unknown language",
                [](ZEMSettingRepository* r) {
                  r->WriteSetting("ZEMDlgButtonRatio", 9.0);
                  r->WriteSetting("UserInterfaceLanguage", 4242);
                }, 2, true, true, 5.0f, "", true, false},
           Case{"a ratio not a number, UI class 3, tooltips off, toolbars locked",
                [nan](ZEMSettingRepository* r) {
                  r->WriteSetting("ZEMDlgButtonRatio", nan);
                  l_ZEMApplicationFrame::GetFrame()->SetBalloons(0);
                  ZEMDlgToolBar::LockToolBars(1);
                }, 3, false, true, 1.0f, "Environment language", false, true},
       }) {
    SCOPED_TRACE(c.what);
    ZEMSettingRepository* general = Repository("FrameGeneral");
    // Clears what an earlier row stored, as all rows share one repository; balloons and toolbar
    // lock are put back for the same reason. Without this, "small" from the second row would still
    // be in force in the third.
    for (const char* key : {"IconSize", "ZEMDlgButtonRatio", "UserInterfaceLanguage"}) general->RemoveSetting(key);
    l_ZEMApplicationFrame::GetFrame()->SetBalloons(1);
    ZEMDlgToolBar::LockToolBars(0);
    c.store(general);
    // Taken after store has run, so the comparison below covers just what opening and showing the
    // dialog might write.
    const std::string before = general->Serialize();
    App()->SetUIClass(c.uiClass);
    ASSERT_TRUE(Open());
    auto* icons = Widget<ZEMDlgCheckButton>("iconsChoice");
    EXPECT_EQ(icons->GetVisibility() == ZEMDlgShow, c.iconsShown);
    EXPECT_EQ(Widget<ZEMDialog>("lkIconsChoice")->GetVisibility() == ZEMDlgShow, c.iconsShown);
    EXPECT_EQ(icons->GetState() == ZEMDlgChecked, c.largeIcons);
    auto* slider = Widget<ZEMDlgSpinner>("iconsSlider");
    EXPECT_FLOAT_EQ(slider->GetCurrentValue(), c.ratio);
    // The text has one decimal. The chain knows three ratios and takes all others as "5.0", so a
    // row with a new ratio needs its own branch here.
    EXPECT_EQ(slider->GetValueText(), c.ratio == 1.0f ? "1.0" : c.ratio == 2.5f ? "2.5" : "5.0");
    // With the range from 1.0 to 5.0, 40 equal steps are 0.1 each: (5.0 - 1.0) / 40.
    EXPECT_EQ(slider->GetSteps(), 40);
    auto* combo = Widget<ZEMDlgCombo>("comboLang");
    EXPECT_EQ(combo->GetLine(combo->GetSelect()).ToUTF8(), c.language);
    EXPECT_EQ(Widget<ZEMDlgCheckButton>("shelpChoice")->GetState() == ZEMDlgChecked, c.tooltips);
    EXPECT_EQ(Widget<ZEMDlgCheckButton>("btnLockPos")->GetState() == ZEMDlgChecked, c.locked);
    // Showing writes nothing.
    EXPECT_EQ(general->Serialize(), before);
    // Closes the dialog so that the next row opens it anew with its own settings and UI class. The
    // check for unwanted writes stands before this on purpose, as OK is a user action and not mere
    // showing.
    Act([&] { ZEMDialogDriver::PressOK(dialog); });
  }
}

TEST_F(PagesTest, EachOptionChangeWritesItsSettingAndTellsTheRestartOnceEach) {
  ASSERT_TRUE(Open());
  Tab("optionsPage");
  ZEMSettingRepository* general = Repository("FrameGeneral");
  // One row: act performs the change, written reads back where it should have landed, as text so
  // that all rows compare alike.
  struct Case {
    const char* what;
    std::function<HRESULT()> act;
    std::function<std::string()> written;
    const char* expected;
  };
  // A setting that cannot be read gives "-", which keeps a missing setting apart from an empty
  // one. The same mark serves for numbers below.
  auto text = [general](const char* key) {
    ZEMString value;
    return SUCCEEDED(general->ReadSetting(key, value)) ? std::string(value.ConvertToChar()) : std::string("-");
  };
  auto number = [general](const char* key) {
    int value = -1;
    return SUCCEEDED(general->ReadSetting(key, value)) ? std::to_string(value) : std::string("-");
  };
  auto combo = [this] { return Widget<ZEMDlgCombo>("comboLang"); };
  auto frenchLine = [&] {
    for (int i = 0; i < combo()->GetLineCount(); ++i)
      if (combo()->GetLine(i).ToUTF8() == "French") return i;
    return -1;
  };
  // The order of the rows is part of the test. The check button flips, so the first row turns the
  // default large icons off and the second turns them on again. The last row expects 1036 because
  // the row before stored it.
  const Case cases[] = {
      {"large icons off", [&] { return ZEMDialogDriver::Check(Widget<ZEMDialog>("iconsChoice")); },
       [&] { return text("IconSize"); }, "small"},
      {"large icons on", [&] { return ZEMDialogDriver::Check(Widget<ZEMDialog>("iconsChoice")); },
       [&] { return text("IconSize"); }, "normal"},
      {"the ratio moved", [&] { return ZEMDialogDriver::SetSpinnerValue(Widget<ZEMDialog>("iconsSlider"), 2.5f); },
       [&] {
         double value = 0;
         general->ReadSetting("ZEMDlgButtonRatio", value);
         // std::to_string gives "2.500000" for 2.5, and its first three characters are "2.5".
         return std::to_string(value).substr(0, 3);
       },
       "2.5"},
      {"tooltips off", [&] { return ZEMDialogDriver::Check(Widget<ZEMDialog>("shelpChoice")); },
       [] { return std::to_string(l_ZEMApplicationFrame::GetFrame()->GetBalloons()); }, "0"},
      {"French chosen", [&] { return ZEMDialogDriver::SelectComboLine(combo(), frenchLine()); },
       [&] { return number("UserInterfaceLanguage"); }, "1036"},
      // A text the platform does not offer writes nothing, and is told all the same.
      {"a text without identifier",
       [&] {
         // Adds the text as a new last line of the combo, which is why the line selected next is
         // the line count less one.
         combo()->SetLine(ZEMUStr("Klingon"));
         return ZEMDialogDriver::SelectComboLine(combo(), combo()->GetLineCount() - 1);
       },
       [&] { return number("UserInterfaceLanguage"); }, "1036"},
  };
  int notices = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Act([&] { EXPECT_EQ(c.act(), S_OK); });
    EXPECT_EQ(c.written(), c.expected);
    // Exactly one more notice is expected per row, so a row that tells nothing or tells twice
    // fails at once. The increment is fine inside the macro, as gtest evaluates each argument
    // once.
    EXPECT_EQ(Notices("NotifyMode"), ++notices);
  }
  // Each notice is a box of its own that goes on OK.
  auto* box = Widget<ZEMDlgNotify>("NotifyMode");
  ASSERT_NE(box, nullptr);
  Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(box), S_OK); });
  ZEMEventLoop::Get().RunUntilIdle(50);
  int open = 0;
  for (int i = 1; i <= dialog->GetChildCount(); ++i)
    open += dialog->GetChildFromChildNumber(i)->GetName() == "NotifyMode";
  // Six changes left six boxes open and one was closed by OK, so five remain. A single box reused
  // for all notices would leave none.
  EXPECT_EQ(open, static_cast<int>(std::size(cases)) - 1);
}

TEST_F(PagesTest, LockingToolbarPositionsLocksTheirWindowsAtOnceWithoutNotice) {
  ASSERT_TRUE(Open());
  Tab("optionsPage");
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ASSERT_NE(layout, nullptr);
  std::vector<std::string> events;
  ZEMEventSubscriber listener;
  // Listens on the current layout for both events. The callback adds "+n" when a notification
  // comes along, so the bare names expected at the end also state that none is passed.
  for (const char* name : {ZEMDnDCustomize::LockTlbEvent(), ZEMDnDCustomize::UnlockTlbEvent()})
    listener.AddCallback(layout->GetCallbackManager(), name,
                         [&events](const char* event, void*, ZEMNotification* n, void*, int) {
                           events.push_back(std::string(event) + (n ? "+n" : ""));
                         });
  std::vector<ZEMDlgToolBar*> windows;
  for (int i = 1; i <= l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument()->GetChildCount(); ++i)
    if (auto* toolbar = dynamic_cast<ZEMDlgToolBar*>(l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument()->GetChildFromChildNumber(i)))
      windows.push_back(toolbar);
  // Guards the loop over the windows below, which would pass without checking anything if no
  // toolbar had been found.
  ASSERT_FALSE(windows.empty());
  ZEMSettingRepository* general = Repository("FrameGeneral");
  // SetUp left the toolbars unlocked, so the first click locks and the second unlocks. Each pass
  // compares the global state, the stored text "TRUE" or "FALSE" and every toolbar window
  // collected above.
  for (int lock : {1, 0}) {
    Act([&] { EXPECT_EQ(ZEMDialogDriver::Check(Widget<ZEMDialog>("btnLockPos")), S_OK); });
    EXPECT_EQ(ZEMDlgToolBar::ToolBarsAreLocked(), lock);
    ZEMString stored;
    general->ReadSetting("ToolBarsAreLocked", stored);
    EXPECT_EQ(std::string(stored.ConvertToChar()), lock ? "TRUE" : "FALSE");
    for (ZEMDlgToolBar* window : windows) EXPECT_EQ(window->IsWindowLocked(), lock) << window->GetName().ConvertToChar();
  }
  EXPECT_EQ(events, (Strings{ZEMDnDCustomize::LockTlbEvent(), ZEMDnDCustomize::UnlockTlbEvent()}));
  EXPECT_EQ(Notices("NotifyMode"), 0);
}

// --- the user workbenches page (UI class 2) --------------------------------------------

class UserPagesTest : public PagesTest {
protected:
  void SetUp() override {
    // The base must come first, as it starts the application whose UI class is then set. The class
    // has to be in place before a test opens the dialog.
    PagesTest::SetUp();
    App()->SetUIClass(2);
  }
  // Records of user workbenches: title and father each.
  static void Records(const std::vector<std::pair<const char*, const char*>>& records) {
    // Writes the count and then the numbered keys, from 1: the first record becomes
    // userWorkTitle1, userWorkName1 ("Rec1") and userWorkFather1. Keys beyond the new count are
    // not removed, so after three records followed by two, userWorkTitle3 is still stored and "nb"
    // alone ends the list.
    ZEMSettingRepository* config = Repository("FrameConfig");
    config->WriteSetting("nb", static_cast<int>(records.size()));
    int i = 0;
    for (const auto& [title, father] : records) {
      const std::string n = std::to_string(++i);
      config->WriteSetting(("userWorkTitle" + n).c_str(), ZEMUStr(title));
      config->WriteSetting(("userWorkName" + n).c_str(), (std::string("Rec") + n).c_str());
      config->WriteSetting(("userWorkFather" + n).c_str(), father);
    }
  }
  ZEMUserWorkPage* Page() const { return dialog->GetUserWorkPage(); }
  unsigned long Sensitivity(const char* button) const { return Widget<ZEMDialog>(button)->GetSensitivity(); }
  void Press(const char* button) {
    Act([&] { EXPECT_EQ(ZEMDialogDriver::Press(Widget<ZEMDialog>(button)), S_OK); });
  }
  // Hides the Open of PagesTest, which is why the tests here write PagesTest::Open() for the
  // dialog itself. This one looks under the application document for a satellite dialog and gives
  // null when it is not there, which the tests use to see that it has closed.
  template <class W>
  static W* Open(const char* name) {
    return dynamic_cast<W*>(l_ZEMApplicationFrame::GetFrame()->GetApplicationDocument()->FindChild(ZEMString(name), true));
  }
};

TEST_F(UserPagesTest, TheListKeepsARecordsLineAndSelectsAsTheRecordsChange) {
  Records({{"U1", "Product"}, {"U2", "Product"}, {"U3", "Product"}});
  ASSERT_TRUE(PagesTest::Open());
  Tab("UserWorkPage");
  ZEMDlgSelectorList* list = Page()->GetList();
  EXPECT_EQ(list->GetLineCount(), 3);
  struct Case {
    std::vector<std::pair<const char*, const char*>> records;
    int selectedBefore;
    int selectedAfter;
  };
  for (const Case& c : {Case{{{"U1", "Product"}, {"U2", "Product"}}, 1, 0},
                        Case{{{"U1", "Product"}, {"U2", "Product"}, {"U3", "Product"}, {"U4", "Product"}}, 0, 3},
                        Case{{{"U1", "Product"}, {"U2", "Product"}, {"U3", "Product"}, {"U5", "Product"}}, 2, 2},
                        Case{{{"U1", "Product"}, {"U2", "Product"}, {"U3", "Product"}}, 0, 0}}) {
    list->SetSelect(c.selectedBefore, 0);
    Records(c.records);
    Page()->UpdateList();
    EXPECT_EQ(list->GetLineCount(), static_cast<int>(c.records.size()));
    EXPECT_EQ(list->GetSelect(), c.selectedAfter);
  }
  // The shared reader skips a title it cannot read.
  Repository("FrameConfig")->RemoveSetting("userWorkTitle2");
  ZEMListValZEMUnicodeString titles;
  ZEMGetUserWorkbenchTitles(&titles);
  EXPECT_EQ(Texts(titles), (Strings{"U1", "U3"}));
  // There is no result to check: the call with a null list just has to return.
  ZEMGetUserWorkbenchTitles(nullptr);
}

TEST_F(UserPagesTest, TheButtonsFollowTheSelectedRecord) {
  // One record for each reason that decides on deleting: "Here" belongs to the current workshop,
  // "Elsewhere" has another father, and "Locked" has the right father but is on the forbidden
  // list. Delete is offered for the first alone. Rename is offered for none of them, unlike for
  // the current workbench made in a later test.
  Records({{"Here", "Product"}, {"Elsewhere", "OtherWorkshop"}, {"Locked", "Product"}});
  ZEMWorkbench::SetCurrentListOfForbiddenWkbs(List({"Locked"}));
  ASSERT_TRUE(PagesTest::Open());
  Tab("UserWorkPage");
  struct Case {
    int line;
    unsigned long rename, remove;
  };
  for (const Case& c : {Case{0, ZEMDlgDisable, ZEMDlgEnable}, Case{1, ZEMDlgDisable, ZEMDlgDisable},
                        Case{2, ZEMDlgDisable, ZEMDlgDisable}}) {
    SCOPED_TRACE(c.line);
    Act([&] { ZEMDialogDriver::SelectListLine(Page()->GetList(), c.line); });
    EXPECT_EQ(Sensitivity("renPb"), c.rename);
    EXPECT_EQ(Sensitivity("delPb"), c.remove);
    EXPECT_EQ(Sensitivity("newPb"), ZEMDlgEnable);
  }
}

TEST_F(UserPagesTest, NewIsRefusedWhereTheContextHandlesNoWorkbenches) {
  ASSERT_TRUE(PagesTest::Open());
  Tab("UserWorkPage");
  // The sample workshop has its "Product_trans"; this name has none.
  ZEMFrmContext::GetContext()->SetWorkshopName(ZEMString("NoBenches"));
  Press("newPb");
  EXPECT_EQ(Notices("warnCreation"), 1);
  EXPECT_EQ(Open<ZEMNewWorkbench>("NewWorkbench"), nullptr);
}

TEST_F(UserPagesTest, NewRenameAndDeleteAUserWorkbench) {
  Records({{"U1", "Product"}, {"U2", "Product"}, {"U3", "Product"}});
  const std::string initial = Workshop()->GetCurrentWorkbenchName().ConvertToChar();
  // After the current workbench's name, or the workshop's without a workbench.
  const std::string rest = Workshop()->GetWorkbench() ? initial : std::string(Workshop()->GetName().ConvertToChar());
  ASSERT_TRUE(PagesTest::Open());
  Tab("UserWorkPage");
  Press("newPb");
  auto* made = Open<ZEMNewWorkbench>("NewWorkbench");
  ASSERT_NE(made, nullptr);
  // Root "Bench" plus the number after the three existing records, in three digits. The titles U1
  // to U3 do not have this form, so the number comes from their count and not from their text.
  EXPECT_EQ(made->GetEditor()->GetText().ToUTF8(), "Bench004");
  // The name is a prefix, a number and the former name: a workbench "X" gives "NewConfig001X".
  // Once that one is current, the next proposal must be "NewConfig002X" and not
  // "NewConfig002NewConfig001X".
  EXPECT_EQ(std::string(made->GetWorkbenchName().ConvertToChar()), "NewConfig001" + rest);
  // Refused: an empty title, one a user workbench has.
  for (const char* title : {"", "U2"}) {
    Act([&] { ZEMDialogDriver::TypeText(made->GetEditor(), ZEMUStr(title)); });
    Act([&] { ZEMDialogDriver::PressOK(made); });
    // The same dialog must still be open after a refusal, so the user can correct the title. Each
    // of the two titles brings its own warning, counted below.
    EXPECT_EQ(Open<ZEMNewWorkbench>("NewWorkbench"), made);
  }
  EXPECT_EQ(Notices("warnNoName"), 1);
  EXPECT_EQ(Notices("warnExisting"), 1);
  Act([&] { ZEMDialogDriver::TypeText(made->GetEditor(), ZEMUStr("Mine")); });
  Act([&] { ZEMDialogDriver::PressOK(made); });
  EXPECT_EQ(Open<ZEMNewWorkbench>("NewWorkbench"), nullptr);
  ASSERT_NE(Workshop()->GetCurrentWorkbench(), nullptr);
  EXPECT_EQ(Workshop()->GetCurrentWorkbench()->GetTitle().ToUTF8(), "Mine");
  EXPECT_EQ(std::string(Workshop()->GetCurrentWorkbenchName().ConvertToChar()), "NewConfig001" + rest);
  // The page shows it, selected; it is a favourite.
  EXPECT_EQ(Page()->GetList()->GetLine(Page()->GetList()->GetSelect()).ToUTF8(), "Mine");
  EXPECT_EQ(Favourites().back(), "Mine");
  // The next proposal drops the former prefix and number only.
  EXPECT_EQ(std::string(ZEMNewWorkbench::ProposeName(Workshop()).ConvertToChar()), "NewConfig002" + rest);

  // Rename: its own title is refused, a new one written to its record.
  EXPECT_EQ(Sensitivity("renPb"), ZEMDlgEnable);
  Press("renPb");
  auto* rename = Open<ZEMRenameWorkbench>("RenameWorkbench");
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(rename->GetEditor()->GetText().ToUTF8(), "Mine");
  Act([&] { ZEMDialogDriver::PressOK(rename); });
  // The total is 2 because the refused title "U2" already gave this warning once while creating.
  EXPECT_EQ(Notices("warnExisting"), 2);
  Act([&] { ZEMDialogDriver::TypeText(rename->GetEditor(), ZEMUStr("Ours")); });
  Act([&] { ZEMDialogDriver::PressOK(rename); });
  EXPECT_EQ(Open<ZEMRenameWorkbench>("RenameWorkbench"), nullptr);
  ZEMUnicodeString stored;
  Repository("FrameConfig")->ReadSetting("userWorkTitle4", stored);
  EXPECT_EQ(stored.ToUTF8(), "Ours");
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("NewConfig001" + rest))->GetTitle().ToUTF8(), "Ours");
  EXPECT_EQ(Page()->GetList()->GetLine(3).ToUTF8(), "Ours");

  // Delete asks first: closing the box keeps it, OK takes it away and the
  // workshop goes back to its initial workbench.
  for (bool confirm : {false, true}) {
    Press("delPb");
    auto* box = Open<ZEMDeleteWorkbench>("DeleteWorkbench");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText().ToUTF8(), "Delete Ours?");
    Act([&] { confirm ? ZEMDialogDriver::PressOK(box) : ZEMDialogDriver::CloseWindow(box); });
    EXPECT_EQ(Open<ZEMDeleteWorkbench>("DeleteWorkbench"), nullptr);
  }
  EXPECT_EQ(std::string(Workshop()->GetCurrentWorkbenchName().ConvertToChar()), initial);
  // The workbench must be gone from the workshop's chain as well as from the records and the
  // catalogue, which are checked next.
  for (ZEMCmdAccess* bench = Workshop()->GetWorkbench(); bench; bench = bench->GetNext())
    EXPECT_NE(std::string(bench->GetName().ConvertToChar()), "NewConfig001" + rest);
  int count = 0;
  Repository("FrameConfig")->ReadSetting("nb", count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(ZEMWorkbench::GetWorkbench(ZEMString("NewConfig001" + rest)), nullptr);
  EXPECT_EQ(Page()->GetList()->GetLineCount(), 3);
}

TEST_F(UserPagesTest, AUserWorkbenchNotLoadedIsDeletedOnlyOnceConfirmed) {
  Records({{"Here", "Product"}, {"Other", "Product"}});
  ZEMWorkbench::ResetForTests();  // the catalogue lists the records written now
  ASSERT_TRUE(PagesTest::Open());
  Tab("UserWorkPage");
  Act([&] { ZEMDialogDriver::SelectListLine(Page()->GetList(), 0); });
  Press("delPb");
  int count = 0;
  Repository("FrameConfig")->ReadSetting("nb", count);
  // The count is read while the question is still open.
  EXPECT_EQ(count, 2);  // nothing gone before the answer
  auto* box = Open<ZEMDeleteWorkbench>("DeleteWorkbench");
  ASSERT_NE(box, nullptr);
  Act([&] { ZEMDialogDriver::PressOK(box); });
  Repository("FrameConfig")->ReadSetting("nb", count);
  EXPECT_EQ(count, 1);
  ZEMUnicodeString left;
  // Record 1 was deleted and "Other", formerly record 2, is now read under number 1. The records
  // close up, as the numbering must run from 1 to "nb" without a gap.
  Repository("FrameConfig")->ReadSetting("userWorkTitle1", left);
  EXPECT_EQ(left.ToUTF8(), "Other");
  EXPECT_EQ(Page()->GetList()->GetLineCount(), 1);
}

TEST_F(UserPagesTest, WithNoFreeNameNoWorkbenchIsMade) {
  // Every name the current workbench's would give is taken.
  const std::string rest = Workshop()->GetCurrentWorkbenchName().ConvertToChar();
  // Finds the end of the workshop's chain so the new workbenches can be appended. It is null for a
  // workshop without workbenches, and the first one made then becomes the head.
  ZEMCmdAccess* last = Workshop()->GetWorkbench();
  while (last && last->GetNext()) last = last->GetNext();
  // Takes all numbers from 001 to 999, the whole range of three digits. The buffer suffices:
  // "NewConfig999" is 12 characters and the closing zero.
  for (int n = 1; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "NewConfig%03d", n);
    auto* bench = new ZEMCmdWorkbench(ZEMString(name + rest), ZEMCmdAccess::User);
    if (last) last->SetNext(bench);
    else Workshop()->SetWorkbench(bench);
    last = bench;
  }
  // An empty name is how the proposal says that none is free, so callers have to test for it
  // before making a workbench.
  EXPECT_TRUE(ZEMNewWorkbench::ProposeName(Workshop()).IsEmpty());
  ASSERT_TRUE(PagesTest::Open());
  Tab("UserWorkPage");
  Press("newPb");
  auto* made = Open<ZEMNewWorkbench>("NewWorkbench");
  ASSERT_NE(made, nullptr);
  // A title that is neither empty nor taken, so the missing name is the one reason left for a
  // refusal. The dialog then stays open and the current workbench stays as it was.
  Act([&] { ZEMDialogDriver::TypeText(made->GetEditor(), ZEMUStr("Mine")); });
  Act([&] { ZEMDialogDriver::PressOK(made); });
  EXPECT_EQ(Notices("warnNoFreeName"), 1);
  EXPECT_EQ(Open<ZEMNewWorkbench>("NewWorkbench"), made);
  EXPECT_EQ(std::string(Workshop()->GetCurrentWorkbenchName().ConvertToChar()), rest);
}

}  // namespace
