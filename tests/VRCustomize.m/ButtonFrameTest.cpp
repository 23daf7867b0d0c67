// The button mapping frame: model names and captions, how it is built for
// each model (rows per page, pages, shown rows), what a row shows, the
// device's presses, and keeping in step with the 3D mouse's driver.
#include <map>
#include <string>
#include <vector>

#include "MappingTestSupport.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMSpaceSyncNotification.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// Checks the model names and captions held by the button mapping frame, then opens the real dialog
// for various models and reads its rows back as text. A test picks the model with StartMouse,
// writes a mapping with Store and builds the dialog with Open; what the driver was told is read
// from the calibration object. Rows stand for captioned buttons and not for button numbers, so row
// indexes, which start at 0, drift from button numbers on models with gaps. Where one test opens
// several dialogs, it deletes the command and resets the drivers before the next Open.
TEST(ButtonFrameTables, EveryModelHasItsName) {
  const std::vector<std::pair<std::vector<int>, const char*>> names = {
      {{4}, "SpaceExplorer"},
      {{5}, "SpaceNavigator for Notebooks"},
      {{6, 23, 24}, "SpaceNavigator"},
      {{7}, "SpaceBall 2003A"},
      {{8}, "SpaceBall 2003B"},
      {{9}, "SpaceBall 2003C"},
      {{10}, "SpaceBall 3003A"},
      {{11}, "SpaceBall 3003B"},
      {{12}, "SpaceBall 3003C"},
      {{13}, "SpaceBall 4000 FLX"},
      {{14}, "SpaceMouse Classic"},
      {{15}, "SpaceMouse Plus"},
      {{16}, "SpaceMouse Plus XT"},
      {{18, 20}, "CadMan"},
      {{21, 27}, "SpaceBall 5000"},
      {{25, 26}, "SpaceTraveler"},
      {{29}, "SpacePilot"},
      {{50729}, "SpacePilot PRO"},
      {{50731}, "SpaceMouse Pro"},
      {{0, 1, 2, 3, 17, 19, 22, 28, 30, 50730, -1}, "3Dconnexion SpaceMouse"},
  };
  // The last group holds IDs without a name of their own, among them -1 and the neighbours of
  // known IDs; they all fall back to the general name.
  for (const auto& [ids, name] : names)
    for (int id : ids) EXPECT_EQ(ZEMVRButtonFrame::GetModelName(id).ToUTF8(), name) << id;
}

// The captions of buttons 1 to 32 the model shows, "<n>=<caption>" each,
// with "B" for the button text and "Q" for the quick tap text.
std::string Captions(int deviceID) {
  std::string text;
  // Buttons without a caption are left out, so gaps can be seen in the result: model 5 gives just
  // "1=L,2=R".
  for (int n = 1; n <= 32; ++n) {
    const std::string caption =
        ZEMVRButtonFrame::GetModelCaption(deviceID, n, ZEMUnicodeString(u"B"), ZEMUnicodeString(u"Q")).ToUTF8();
    if (!caption.empty()) text += (text.empty() ? "" : ",") + std::to_string(n) + "=" + caption;
  }
  return text;
}

TEST(ButtonFrameTables, EveryModelCaptionsItsButtons) {
  // Captions several models share are written once. Numbers after the button text are padded to
  // two places, hence "B  1" but "B 10".
  const std::string standard = "1=Menu,2=Fit,3=B  T,4=B  L,5=B  R,6=B  F,7=B  B,8=B BK,9=Roll +,10=Roll -,11=ISO 1,12=ISO 2,"
                               "13=B  1,14=B  2,15=B  3,16=B  4,17=B  5,18=B  6,19=B  7,20=B  8,21=B  9,22=B 10";
  const std::string nine = "1=B  1,2=B  2,3=B  3,4=B  4,5=B  5,6=B  6,7=B  7,8=B  8,9=B  9";
  // The expected text lists the whole range of 32 buttons, so a caption too many fails as surely
  // as one missing.
  const std::vector<std::pair<std::vector<int>, std::string>> table = {
      {{50729}, standard + ",23=Esc,24=Alt,25=Shift,26=Ctrl,27=Rotation,28=Pan Zoom,29=Dominant"},
      {{50731}, "1=Menu,2=Fit,3=B  T,5=B  R,6=B  F,9=Roll +,13=B  1,14=B  2,15=B  3,16=B  4,"
                "23=Esc,24=Alt,25=Shift,26=Ctrl,27=Rotation"},
      {{4}, "1=B  1,2=B  2,3=B  T,4=B  L,5=B  R,6=B  F,7=Esc,8=Alt,9=Shift,10=Ctrl,11=Fit,12=Panel,13=B  +,14=B  -,15=B  2D"},
      {{5, 6}, "1=L,2=R"},
      {{7, 8}, "1=B  1,2=B  2,3=B  3,4=B  4,5=B  5,6=B  6,7=B  7,8=Rezero,9=Pick"},
      {{9}, nine + ",10=Rezero"},
      {{10, 11, 12}, "9=Right,10=Left"},
      {{13, 21, 27}, nine + ",10=B  A,11=B  B,12=B  C"},
      {{14}, nine + ",10=B 10,12=Q"},
      {{15, 16}, "1=B  1,2=B  2,3=B  3,4=B  4,5=B  5,6=B  6,7=B  7,8=B  8,9=B  *,10=B  +,11=B  -,12=Q"},
      {{18, 20}, "1=B  1,2=B  2,3=B  3,4=B  4,12=Q"},
      {{23, 24}, nine + ",10=B 10,11=B 11,12=B 12"},
      {{25, 26}, nine + ",12=Q"},
      {{29}, "1=B  1,2=B  2,3=B  3,4=B  4,5=B  5,6=B  6,7=B  T,8=B  L,9=B  R,10=B  F,11=Esc,12=Alt,13=Shift,14=Ctrl,15=Fit"},
      {{0, 1, 17, 30, 50730}, standard},
  };
  for (const auto& [ids, captions] : table)
    for (int id : ids) EXPECT_EQ(Captions(id), captions) << id;
}

class ButtonFrameTest : public MappingTest {};

TEST_F(ButtonFrameTest, EachModelIsBuiltWithItsRowsAndPages) {
  struct Case {
    const char* what;
    int deviceID;
    int events;
    int rowsPerPage;
    int pages;
    // This is the number of buttons that are both captioned by the model and offered by the
    // driver.
    int captioned;
    std::vector<int> shownPerPage;  // rows shown on each page
  };
  // Pages are the captioned buttons divided by the rows per page, rounded up: 29 in rows of 15
  // gives 15 + 14, 22 gives 15 + 7, and 0 gives no page. A driver with 5 events limits the
  // standard model to 5 rows although it captions 22 buttons.
  const Case cases[] = {
      {"SpacePilot PRO: 29 captions, the second page one short", 50729, 32, 15, 2, 29, {15, 14}},
      {"SpaceMouse Pro: 15 captions on one page", 50731, 32, 15, 1, 15, {15}},
      {"SpaceMouse Classic: 10 buttons and the quick tap", 14, 32, 12, 1, 11, {11}},
      {"the standard model: 22 captions", 0, 32, 15, 2, 22, {15, 7}},
      {"a driver offering fewer events than the model captions", 0, 5, 12, 1, 5, {5}},
      {"a model captioning none of the offered events: no page", 10, 8, 12, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drivers of the previous case would still be listed, and the dialog could then show the wrong
    // one.
    ZEMVRManager::ResetForTests();
    StartMouse(c.deviceID, c.events);
    ZEMVRButtonFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetRowsPerPage(), c.rowsPerPage);
    EXPECT_EQ(frame->GetPageCount(), c.pages);
    EXPECT_EQ(static_cast<int>(frame->GetCaptionedButtons().size()), c.captioned);
    EXPECT_EQ(frame->GetDriverCombo()->GetLine(0), ZEMVRButtonFrame::GetModelName(c.deviceID));
    ZEMDialog* configFrame = frame->FindChild(ZEMString("ConfigFrame"));
    // Without a captioned button there is nothing to configure, and the whole frame is hidden
    // instead of showing an empty page.
    EXPECT_EQ(configFrame->GetVisibility(), c.pages ? ZEMDlgShow : ZEMDlgHide);
    for (std::size_t page = 0; page < c.shownPerPage.size(); ++page) {
      // The first page is already shown after opening, so the button is pressed only before the
      // later ones.
      if (page) PressNamed("PageNextButton");
      EXPECT_EQ(static_cast<int>(Rows().size()), c.shownPerPage[page]) << "page " << page + 1;
    }
    // Only one mapping dialog can be open at a time, so this one has to be gone before the next
    // case opens its own.
    ZEMCommandDeletion(Command());
    Loop().RunUntilIdle();
  }
}

TEST_F(ButtonFrameTest, ModelsWithGapsShowOnlyTheirCaptionedButtons) {
  StartMouse(50731);
  Store({{5, "Reframe"}});
  Declare("Reframe", "Fit All In");
  Open();
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 15u);
  // This model captions 1, 2, 3, 5 and so on, which puts button 5 at row index 3.
  EXPECT_EQ(rows[3], "Button  R :  = Fit All In {I_Empty}") << "the fourth row stands for button 5";
  EXPECT_EQ(Calibration()->GetDriverButtonTexts().at(5).ToUTF8(), "Fit All In") << "the driver hears of button 5";
  // A button without a caption is left out of what the frame sends, rather than sent with an empty
  // text.
  EXPECT_EQ(Calibration()->GetDriverButtonTexts().count(4), 0u);

  ZEMCommandDeletion(Command());
  ZEMVRManager::ResetForTests();
  StartMouse(14);
  Open();
  std::vector<std::string> classic;
  // A row reads "caption :  = command", so cutting at the first " :  " leaves the caption to
  // compare.
  for (const std::string& row : Rows()) classic.push_back(row.substr(0, row.find(" :  ")));
  // Button 11 has no caption on this model, so the quick tap, which is button 12, takes the
  // eleventh row.
  EXPECT_EQ(classic, (std::vector<std::string>{"Button  1", "Button  2", "Button  3", "Button  4", "Button  5", "Button  6",
                                               "Button  7", "Button  8", "Button  9", "Button 10", "QuickTap"}));
}

TEST_F(ButtonFrameTest, OtherDriversShowTheGenericCaptionAndNoDriverShowsNoPage) {
  {
    Open();
    // With no driver the combo holds one placeholder line, not an empty list.
    EXPECT_EQ(Frame()->GetDriverCombo()->GetLine(0).ToUTF8(), "[No devices found]");
    EXPECT_EQ(Frame()->GetDriverCombo()->GetLineCount(), 1);
    EXPECT_EQ(Frame()->FindChild(ZEMString("ConfigFrame"))->GetVisibility(), ZEMDlgHide);
    EXPECT_EQ(Frame()->GetPageCount(), 0);
    ZEMCommandDeletion(Command());
  }
  StartDriver("Glove", 14);
  Open();
  EXPECT_EQ(Frame()->GetDriverCombo()->GetLine(0).ToUTF8(), "Glove");
  // 14 events in rows of 12 make two pages, the second with buttons 13 and 14.
  EXPECT_EQ(Frame()->GetRowsPerPage(), 12);
  EXPECT_EQ(Frame()->GetPageCount(), 2);
  EXPECT_EQ(Rows().front(), "Button  1 :  =   {I_Empty}");
  EXPECT_EQ(ComboLines(), (std::vector<std::string>{"*Default"})) << "a driver without configuration gets its defaults";
  PressNamed("PageNextButton");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Button 13 :  =   {I_Empty}", "Button 14 :  =   {I_Empty}"}));
  EXPECT_EQ(Frame()->FindChild(ZEMString("PageLabel"), true)->GetTitle().ToUTF8(), "Page 2 of 2");
  // On the last page only the way back stays open.
  EXPECT_EQ(Frame()->FindChild(ZEMString("PageNextButton"), true)->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(Frame()->FindChild(ZEMString("PageBackButton"), true)->GetSensitivity(), ZEMDlgEnable);
}

TEST_F(ButtonFrameTest, ARowShowsAFoundHeaderAMissingOneOrADriverFunction) {
  StartMouse(0);
  ZEMCommandHeader* front = Declare("FrontView", "Front View");
  front->SetIconName(ZEMString("I_FrontView"));
  // The four maps cover a declared header with title and icon, an undeclared one, a driver
  // function alone, and a header declared without a title, whose identifier stands in for it.
  Store({{1, "FrontView"}, {2, "NoSuchHeader"}, {3, "fn 12"}, {4, "Untitled"}});
  Declare("Untitled");
  Open();
  const std::vector<std::string> rows = Rows();
  ASSERT_GE(rows.size(), 5u);
  EXPECT_EQ(rows[0], "Menu :  = Front View {I_FrontView}");
  EXPECT_EQ(rows[1], "Fit :  = <Unavailable> {I_Empty}");
  EXPECT_EQ(rows[2], "Button  T :  = <3Dx Driver: Fit> {I_3DxDriver}");
  EXPECT_EQ(rows[3], "Button  L :  = Untitled {I_Empty}") << "the title of a header without one";
  EXPECT_EQ(rows[4], "Button  R :  =   {I_Empty}");
  EXPECT_EQ(Frame()->GetCommandButton(2)->GetShortHelp().ToUTF8(), "Driver assigned to: Fit");
  EXPECT_EQ(Frame()->GetDriverCombo()->GetLine(0).ToUTF8(), "3Dconnexion SpaceMouse");
  const auto& texts = Calibration()->GetDriverButtonTexts();
  EXPECT_EQ(texts.at(1).ToUTF8(), "Front View");
  // The driver gets the same placeholder as the row for a missing header, but an empty text for
  // button 5, which has no map.
  EXPECT_EQ(texts.at(2).ToUTF8(), "<Unavailable>");
  EXPECT_EQ(texts.at(5).ToUTF8(), "");
  // Showing a mapping must not repair or drop a header that cannot be found.
  EXPECT_EQ(Maps(), "1:FrontView 2:NoSuchHeader 3:fn12 4:Untitled") << "the mapping stays as it was";
}

TEST_F(ButtonFrameTest, ADevicePressHighlightsItsRowAndTurnsToItsPageAndDriver) {
  const int mouse = StartMouse(0);
  const int glove = StartDriver("Glove", 4);
  Declare("IsoView", "Iso View")->SetDialogLongHelp(ZEMUnicodeString());
  Store({{18, "IsoView"}});
  Open();
  ZEMVRButtonFrame* frame = Frame();
  EXPECT_EQ(frame->GetSelectedDriver(), 0) << "the 3D mouse first";

  Press(mouse, 18);  // the sixth captioned button of the second page
  // Button 18 is the 18th caption, index 17. With 15 rows per page that is page 17 / 15 = 1 and
  // row 17 % 15 = 2, both counted from 0.
  EXPECT_EQ(frame->GetCurrentPage(), 1);
  EXPECT_EQ(frame->GetCheckLabel(2)->GetIconName(0).str(), "I_VRButtonSelect");
  EXPECT_EQ(frame->GetHelpLabel()->GetTitle(), frame->GetCommandButton(2)->GetShortHelp());
  // A release takes the mark and the help text away but leaves the page where the press turned it.
  Press(mouse, 18, 0);
  EXPECT_EQ(frame->GetCheckLabel(2)->GetIconName(0).str(), "I_Empty");
  EXPECT_EQ(frame->GetHelpLabel()->GetTitle().ToUTF8(), "");

  Press(glove, 3);
  // A press on another driver selects that driver, which also goes back to its first page.
  EXPECT_EQ(frame->GetSelectedDriver(), 1);
  EXPECT_EQ(frame->GetDriverCombo()->GetSelect(), 1);
  EXPECT_EQ(frame->GetCurrentPage(), 0);
  EXPECT_EQ(frame->GetCheckLabel(2)->GetIconName(0).str(), "I_VRButtonSelect");
  EXPECT_EQ(Rows().size(), 4u);

  Press(mouse, 30);  // not captioned: no row
  // A press without a row does not even switch the shown driver back to the mouse.
  EXPECT_EQ(frame->GetSelectedDriver(), 1);
}

TEST_F(ButtonFrameTest, TheSpacePilotsConfigurationButtonStepsTheCombo) {
  const int mouse = StartMouse(29);
  Open();
  // This model's defaults consist of two configurations, so stepping has somewhere to go without
  // any being added.
  EXPECT_EQ(ComboLines(), (std::vector<std::string>{"*Default 1", "Default 2"}));
  // Button 21 has no caption on this model and so no row; its press steps the configuration
  // instead of marking one.
  Press(mouse, 21);
  EXPECT_EQ(ComboLines(), (std::vector<std::string>{"Default 1", "*Default 2"}));
  EXPECT_EQ(Calibration()->GetDriverInfoLineText().ToUTF8(), "Default 2");
  // The step changes the dialog's working configuration too, not only the combo and the driver's
  // display.
  EXPECT_EQ(Frame()->GetWorkingConfiguration()->GetActiveConfig(ZEMString("SpaceDaemon")), 2);
  // The release does not step; if it did, the next press would end on "Default 2" and not on
  // "Default 1".
  Press(mouse, 21, 0);
  Press(mouse, 21);
  EXPECT_EQ(ComboLines(), (std::vector<std::string>{"*Default 1", "Default 2"})) << "after the last, the first";
}

TEST_F(ButtonFrameTest, TheDriversOwnAssignmentsKeepTheButtonsCommand) {
  StartMouse(0);
  Declare("FrontView", "Front View");
  Declare("TopView", "Top View");
  Store({{1, "FrontView"}, {2, "TopView"}});
  // The driver's panel gave button 1 a function before the dialog opened.
  Calibration()->SetDriverButtonAssignment(1, 96);
  Open();
  // On opening, the frame takes over the function the driver already holds for button 1 and puts
  // it beside the stored command instead of replacing it.
  EXPECT_EQ(Maps(), "1:FrontView+fn96 2:TopView");
  // When a map has both a function and a command, the row shows the function.
  EXPECT_EQ(Rows()[0], "Menu :  = <3Dx Driver: Menu> {I_3DxDriver}");

  // An assignment made in the driver's panel while the dialog is open reaches the working maps at
  // once.
  Calibration()->AssignFromDriverPanel(2, 12);
  EXPECT_EQ(Maps(), "1:FrontView+fn96 2:TopView+fn12");
  EXPECT_EQ(Rows()[1], "Fit :  = <3Dx Driver: Fit> {I_3DxDriver}");
  // Function 0 means none: the map loses its function, and the command kept beside it shows again.
  Calibration()->AssignFromDriverPanel(1, 0);
  EXPECT_EQ(Maps(), "1:FrontView 2:TopView+fn12");
  EXPECT_EQ(Rows()[0], "Menu :  = Front View {I_Empty}");

  // The function list loses Fit: button 2 keeps no function, its command stays.
  Calibration()->SetFunctionList({{96, ZEMUnicodeString(u"Menu")}});
  // Function 12 is no longer in the list, so button 2 falls back to its command alone.
  EXPECT_EQ(Maps(), "1:FrontView 2:TopView");

  ASSERT_EQ(ZEMDialogDriver::PressOK(Command()->GetDialog()), S_OK);
  Loop().RunUntilIdle();
  // After OK the stored text holds the commands without any function, which shows that the
  // clean-up of the maps was written as well.
  EXPECT_NE(StoredText().find("{Default:1:FrontView[Front View] 2:TopView[Top View]}"), std::string::npos) << StoredText();
}

TEST_F(ButtonFrameTest, AChangeOfTheCommandModelRefreshesThePage) {
  StartMouse(0);
  ZEMCommandHeader* front = Declare("FrontView", "Front View");
  Store({{1, "FrontView"}});
  Open();
  EXPECT_EQ(Rows()[0], "Menu :  = Front View {I_Empty}");
  front->SetTitle(ZEMUnicodeString(u"Front"));
  front->SetIconName(ZEMString("I_Front"));
  auto* changed = new ZEMAfrAccessChangedNotification();
  // The header was changed after the page was drawn; the notification sent through the application
  // frame's dispatcher makes the page read title and icon again.
  l_ZEMApplicationFrame::GetFrame()->GetDispatcher()->DispatchCallbacks(ZEMAfrAccessChangedNotification::ClassName(), changed);
  // The test created the notification and gives up its own reference once the callbacks have run.
  changed->Release();
  EXPECT_EQ(Rows()[0], "Menu :  = Front {I_Front}");
}

}  // namespace
