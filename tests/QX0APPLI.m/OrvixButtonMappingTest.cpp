// The 3D mouse's mapping dialog in the started application: a row given a
// command from the commands list and kept by OK starts it from the mouse;
// the configuration step moves the mouse to the next configuration's
// commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCommandsList.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMSpaceCmdShowMapping.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonDispatcher.h"
#include "ZEMVRButtonFrame.h"
#include "ZEMVRLauncher.h"
#include "ZEMVRManager.h"

namespace {

class OrvixButtonMappingTest : public OrvixTest {
protected:
  OrvixButtonMappingTest() { ZEMVRManager::ResetForTests(); }
  // The application has to be down before its virtual reality state and drivers are taken away.
  // The base destructor runs after this body, which would be too late.
  ~OrvixButtonMappingTest() override {
    End();
    ZEMVRLauncher::SetVirtualRealityActive(0);
    ZEMVRManager::ResetForTests();
  }
  static ZEMString Event(int button) { return ZEMString("BUTTON" + std::to_string(button) + "_EVENT"); }
  // The order matters: virtual reality is switched on and the mouse registered before Start,
  // because the start makes the dispatcher. The idle cycles let the start's own document open, so
  // that it is not counted as the effect of a button.
  void StartWithMouse() {
    ZEMVRLauncher::SetVirtualRealityActive(1);
    ZEMListValT<ZEMString> events;
    for (int button = 1; button <= 32; ++button) events.Append(Event(button));
    _mouse = ZEMVRManager::AddDeviceDriver(ZEMString("SpaceDaemon"), events);
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);
    ZEMEventLoop::Get().AdvanceClock(1000);  // the dispatcher finds the mouse
    ZEMEventLoop::Get().RunIdleCycles(3);
  }
  // Sends press and release of one button, numbered from 1, then runs the loop so that the command
  // it starts can open its window before the caller counts.
  void Press(int button) {
    ZEMVRManager::SendDeviceEvent(_mouse, Event(button), 1);
    ZEMVRManager::SendDeviceEvent(_mouse, Event(button), 0);
    ZEMEventLoop::Get().RunIdleCycles(3);
  }
  // Runs the command and looks for its dialog by name below the application document; the command
  // is the dialog's father. A dialog that was not found gives null, which the caller must check.
  static ZEMSpaceCmdShowMapping* OpenMapping() {
    Exec("ShowButtonMapping");
    ZEMDialog* main = ZEMApplicationFrame::GetFrame()->GetApplicationDocument();
    auto* dialog = dynamic_cast<ZEMDlgDialog*>(main->FindChild(ZEMString("ButtonMappingDialog"), true));
    return dialog ? dynamic_cast<ZEMSpaceCmdShowMapping*>(dialog->GetFather()) : nullptr;
  }
  int _mouse = 0;
};

TEST_F(OrvixButtonMappingTest, ARowGivenFileNewOpensADocumentFromTheMouse) {
  StartWithMouse();
  ASSERT_NE(ZEMVRButtonDispatcher::GetInstance(), nullptr);
  ZEMSpaceCmdShowMapping* mapping = OpenMapping();
  ASSERT_NE(mapping, nullptr);
  ZEMVRButtonFrame* frame = mapping->GetFrame();
  ASSERT_NE(frame, nullptr);
  // The fifth row: button 5 of the standard model.
  ZEMDlgRadioButton* row = frame->GetCommandButton(4);
  ZEMDlgContextualMenu* menu = frame->GetRowMenu(4);
  ASSERT_EQ(ZEMDialogDriver::OpenContextualMenu(menu, row), S_OK);
  // The menu item opens the commands list. The loop has to run before GetCommandsList can return
  // it.
  ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(menu->FindChild(ZEMString("GetCmdMenuItem"))), S_OK);
  ZEMEventLoop::Get().RunUntilIdle(200);
  ZEMCommandsList* list = frame->GetCommandsList();
  ASSERT_NE(list, nullptr);
  int line = -1;
  for (int k = 1; k <= list->GetIdentifiers().Size(); ++k)
    if (list->GetIdentifiers()[k] == "FileNew") line = k - 1;
  ASSERT_GE(line, 0);
  ASSERT_EQ(ZEMDialogDriver::SelectListLine(list->GetList(), line), S_OK);
  ASSERT_EQ(ZEMDialogDriver::PressOK(list), S_OK);
  ZEMEventLoop::Get().RunUntilIdle(200);
  // The row shows the title from the command's header, not the identifier "FileNew".
  EXPECT_EQ(row->GetTitle(), ZEMCommandHeader::GetHeaderFromList(ZEMString("FileNew"), 0)->GetTitle());
  ASSERT_EQ(ZEMDialogDriver::PressOK(mapping->GetDialog()), S_OK);
  ZEMEventLoop::Get().RunUntilIdle(200);
  EXPECT_EQ(ZEMSpaceCmdShowMapping::IsDialogOpen(), 0);

  // The windows are counted after both dialogs are closed, so the difference comes from the button
  // alone.
  const std::size_t windows = WindowTitles().size();
  // Button 5 belongs to index 4 used above: the rows count from 0, the buttons from 1.
  Press(5);
  EXPECT_EQ(WindowTitles().size(), windows + 1) << "button 5 now starts FileNew";
}

TEST_F(OrvixButtonMappingTest, TheConfigurationStepMovesTheMouseToTheNextConfigurationsCommands) {
  {
    ZEMVRButtonConfiguration configuration;
    configuration.SetDefaultDriver(ZEMString("SpaceDaemon"), 0);
    // The mapping that follows goes to this added configuration, not to the first one, so the two
    // lines must stay in this order.
    configuration.AddDefaultConfiguration(ZEMString("SpaceDaemon"), 0, ZEMUnicodeString(u"Documents"));
    configuration.SetMapping(ZEMString("SpaceDaemon"), Event(9), ZEMString("FileNew"), 0);
    // Configurations count from 1 here: this makes the first one active again, so that the test
    // starts without FileNew on button 9.
    configuration.SetActiveConfig(ZEMString("SpaceDaemon"), 1);
    ASSERT_EQ(configuration.WriteSettings(), 1);
  }
  StartWithMouse();
  const std::size_t windows = WindowTitles().size();
  Press(9);
  EXPECT_EQ(WindowTitles().size(), windows) << "the first configuration's button 9 opens nothing";
  // Steps from the first configuration to "Documents" while the application runs; the same button
  // then starts another command without a restart.
  Exec("SpaceConfigNext3Dx");
  ZEMSpaceCalibration* calibration = ZEMSpaceCalibration::GetInstance();
  ASSERT_NE(calibration, nullptr);
  EXPECT_EQ(calibration->GetDriverInfoLineText().ToUTF8(), "Documents");
  // GetInstance handed out a reference, which is given back here once the text has been read.
  calibration->Release();
  Press(9);
  EXPECT_EQ(WindowTitles().size(), windows + 1);
}

}  // namespace
