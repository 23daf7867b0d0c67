#pragma once
// Fixture of the mapping dialog's tests: the interactive application, the
// 3D mouse's driver (with a model and its functions) and the mapping
// command that opens the dialog; helpers that read the rows as a person
// sees them and act on them as the user does.
#include <string>
#include <utility>
#include <vector>

#include "VRTestSupport.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMEventLoop.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMSpaceCmdShowMapping.h"
#include "ZEMSpaceDriver.h"
#include "ZEMVRButtonFrame.h"

class MappingTest : public VRTest {
protected:
  MappingTest() { ZEMSpaceCalibration::SetDeviceFunctions({{12, ZEMUnicodeString(u"Fit")}, {96, ZEMUnicodeString(u"Menu")}}); }
  ~MappingTest() override {
    Loop().RunUntilIdle();
    if (_command.Get()) ZEMCommandDeletion(_command.Get());
    Loop().RunUntilIdle();
    if (_driver) _driver->Release();
    ZEMSpaceCalibration::SetDeviceFunctions({});
    ZEMCommandDeletion(_application);
    Loop().RunUntilIdle();
  }
  static ZEMEventLoop& Loop() { return ZEMEventLoop::Get(); }

  // The driver "SpaceDaemon" with count button events, and its driver
  // object for that model.
  int StartMouse(int deviceID, int count = 32) {
    ZEMSpaceCalibration::SetSpaceDeviceID(deviceID);
    const int mouse = StartDriver("SpaceDaemon", count);
    if (!_driver) _driver = ZEMSpaceDriver::Start();
    return mouse;
  }
  static ZEMSpaceCalibration* Calibration() {
    ZEMSpaceCalibration* calibration = ZEMSpaceCalibration::GetInstance();
    if (calibration) calibration->Release();  // the driver object keeps it
    return calibration;
  }

  // The stored mouse configuration: one configuration binding buttons to
  // headers ("fn N" a driver function, "id+fn N" both).
  static void Store(const std::vector<std::pair<int, std::string>>& maps, int deviceID = 0) {
    const ZEMString mouse("SpaceDaemon");
    ZEMVRButtonConfiguration configuration;
    configuration.ReadSettings(deviceID);
    configuration.SetDefaultDriver(mouse, deviceID);
    for (const ZEMString& event : configuration.GetEventNames(mouse)) configuration.SetMapping(mouse, event, ZEMString(""), 0);
    for (const auto& [button, target] : maps) {
      const std::size_t fn = target.find("fn ");
      const std::string header = fn == std::string::npos ? target : target.substr(0, fn == 0 ? 0 : fn - 1);
      configuration.SetMapping(mouse, Event(button), ZEMString(header), fn == std::string::npos ? 0 : std::stoi(target.substr(fn + 3)));
    }
    ASSERT_EQ(configuration.WriteSettings(), 1);
  }
  static std::string StoredText() {
    ForgetRepositories();
    ZEMVRButtonConfiguration stored;
    stored.ReadSettings(0);
    return ContentText(stored);
  }

  ZEMVRButtonFrame* Open() {
    auto* command = new ZEMSpaceCmdShowMapping(nullptr);
    _command = command;
    Loop().RunUntilIdle();
    return command->GetFrame();
  }
  ZEMSpaceCmdShowMapping* Command() const { return _command.Get(); }
  ZEMVRButtonFrame* Frame() const { return _command.Get() ? _command.Get()->GetFrame() : nullptr; }

  // The shown rows of the page: "<caption> = <title> {<icon>}".
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    ZEMVRButtonFrame* frame = Frame();
    for (int row = 0; frame && row < frame->GetRowCount(); ++row) {
      ZEMDlgRadioButton* command = frame->GetCommandButton(row);
      if (command->GetParent()->GetVisibility() != ZEMDlgShow) continue;
      rows.push_back(frame->GetButtonLabel(row)->GetTitle().ToUTF8() + "= " + command->GetTitle().ToUTF8() + " {" +
                     frame->GetIconLabel(row)->GetIconName(0).str() + "}");
    }
    return rows;
  }
  std::string Maps() const {
    const ZEMVRButtonConfiguration* working = Frame()->GetWorkingConfiguration();
    const int driver = working->FindDriver(ZEMString("SpaceDaemon"));
    if (!driver) return "";
    const ZEMVRDriverEntry* entry = working->GetDriver(driver);
    return MapsText(entry->Configs[static_cast<std::size_t>(entry->ActiveConfig - 1)], false);
  }
  std::vector<std::string> ComboLines() const {
    std::vector<std::string> lines;
    ZEMDlgCombo* combo = Frame()->GetConfigCombo();
    for (int line = 0; line < combo->GetLineCount(); ++line)
      lines.push_back((line == combo->GetSelect() ? "*" : "") + combo->GetLine(line).ToUTF8());
    return lines;
  }
  static void Press(int driver, int button, int value = 1) {
    ZEMVRManager::SendDeviceEvent(driver, Event(button), value);
    Loop().RunIdleCycles(1);
  }
  // An item of a row's contextual menu chosen as the user does.
  HRESULT Choose(int row, const char* item) {
    ZEMDlgContextualMenu* menu = Frame()->GetRowMenu(row);
    HRESULT hr = ZEMDialogDriver::OpenContextualMenu(menu, Frame()->GetCommandButton(row));
    if (hr == S_OK) hr = ZEMDialogDriver::ChooseMenuItem(menu->FindChild(ZEMString(item)));
    Loop().RunUntilIdle();
    return hr;
  }
  HRESULT PressNamed(const char* name) {
    HRESULT hr = ZEMDialogDriver::Press(Frame()->FindChild(ZEMString(name), true));
    Loop().RunUntilIdle();
    return hr;
  }

  ZEMInteractiveApplication* _application = new ZEMInteractiveApplication();
  ZEMSpaceDriver* _driver = nullptr;
  ZEMWeakRef<ZEMSpaceCmdShowMapping> _command;
};
