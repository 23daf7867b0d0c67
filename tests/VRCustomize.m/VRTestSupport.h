#pragma once
// Fixture of the 3D mouse tests: isolated settings and catalogues, the
// frame's header list, no device driver running and virtual reality off,
// and helpers that write a configuration as text to compare it whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ZEMCommandHeader.h"
#include "ZEMFrameLetterSupport.h"
#include "ZEMSettingRepository.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMTestSupport.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRLauncher.h"
#include "ZEMVRManager.h"

class VRTest : public ZEMIsolatedTest {
protected:
  VRTest() {
    ZEMVRManager::ResetForTests();
    ZEMSpaceCalibration::SetSpaceDeviceID(0);
    ZEMVRLauncher::SetVirtualRealityActive(0);
    WriteMsgCatalog("ZEMVRButtonFrame", "DefaultMenuItemTitle = \"Default\";\n");
  }
  ~VRTest() override { ZEMVRManager::ResetForTests(); }

  static ZEMString Event(int button) {
    char name[32];
    std::snprintf(name, sizeof name, "BUTTON%d_EVENT", button);
    return ZEMString(name);
  }
  // A driver with the events of buttons 1 to count.
  static int StartDriver(const char* name, int count = 32) {
    ZEMListValT<ZEMString> events;
    for (int button = 1; button <= count; ++button) events.Append(Event(button));
    return ZEMVRManager::AddDeviceDriver(ZEMString(name), events);
  }
  static int StartSpaceDaemon() { return StartDriver("SpaceDaemon"); }

  // A header of the test module's command, with a title when one is given.
  static ZEMCommandHeader* Declare(const char* id, const char* title = nullptr) {
    auto* header = new ZEMCommandHeader(ZEMString(id), ZEMString("ZEMVRTstCommands"), ZEMString("ZEMVRTstCommand"),
                                        nullptr, 1);
    if (title) header->SetTitle(ZEMUnicodeString::FromUTF8(title));
    return header;
  }

  static ZEMSettingRepository* Repository() { return ZEMSettingRepository::GetRepository("VRButtonCustomize"); }
  // The next GetRepository reads the file again.
  static void ForgetRepositories() { ZEMSettingRepository::ResetForTests(); }

  // One configuration's maps: "<button or event>:<header or fn N>[<title>]".
  static std::string MapsText(const ZEMVRConfigEntry& config, bool titles = true) {
    std::string text;
    for (const ZEMVRMapEntry& map : config.Maps) {
      std::string event = map.EventName.str();
      if (event.rfind("BUTTON", 0) == 0 && event.size() > 12 && event.substr(event.size() - 6) == "_EVENT")
        event = event.substr(6, event.size() - 12);
      std::string target = map.HeaderID.str();
      if (map.FunctionID) target += (target.empty() ? "fn" : "+fn") + std::to_string(map.FunctionID);
      if (titles && !map.HeaderTitle.IsEmpty()) target += "[" + map.HeaderTitle.ToUTF8() + "]";
      text += (text.empty() ? "" : " ") + event + ":" + target;
    }
    return text;
  }
  // Everything: "<driver>#<device>@<active>{<config>:<maps>|...}" per driver.
  static std::string ContentText(const ZEMVRButtonConfiguration& configuration) {
    std::string text;
    for (int i = 1; i <= configuration.GetDriverCount(); ++i) {
      const ZEMVRDriverEntry& driver = *configuration.GetDriver(i);
      text += (text.empty() ? "" : " ") + driver.Name.str() + "#" + std::to_string(driver.DeviceID) + "@" +
              std::to_string(driver.ActiveConfig) + "{";
      for (std::size_t j = 0; j < driver.Configs.size(); ++j)
        text += (j ? "|" : "") + driver.Configs[j].Name.ToUTF8() + ":" + MapsText(driver.Configs[j]);
      text += "}";
    }
    return text;
  }

private:
  ZEMScopedFrameLetter _frame;
};
