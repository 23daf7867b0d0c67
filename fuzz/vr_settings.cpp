// The 3D mouse's stored configuration ("VRButtonCustomize") of any bytes,
// read as the mapping dialog reads it, the frame's rows built from it; then
// a dropped text of any bytes on a row, from another program and from this
// process's own drag. No hang on huge counts, no crash, the rows within the
// page; a text binds a row only when this process dragged it with the
// command prefix and an identifier. Input: the repository's file text, a
// zero byte, the dropped text.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMEventLoop.h"
#include "ZEMFuzzSupport.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMNotification.h"
#include "ZEMSettingRepository.h"
#include "ZEMSpaceDriver.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonFrame.h"
#include "ZEMVRManager.h"
#include "l_ZEMApplicationFrame.h"

namespace {
const ZEMString kMouse("SpaceDaemon");
// Kept for the process, as the application keeps its own.
ZEMSpaceDriver* mouseDriver = nullptr;

// The process's frame letter, application, mouse and a few headers.
void SetUpOnce() {
  static const bool done = [] {
    new l_ZEMApplicationFrame();
    new ZEMInteractiveApplication();
    ZEMListValT<ZEMString> events;
    for (int button = 1; button <= 32; ++button) events.Append(ZEMString("BUTTON" + std::to_string(button) + "_EVENT"));
    ZEMVRManager::AddDeviceDriver(kMouse, events);
    ZEMVRManager::AddDeviceDriver(ZEMString("Glove"), events);
    mouseDriver = ZEMSpaceDriver::Start();
    for (const char* id : {"FrontView", "TopView", "Reframe"}) new ZEMCommandHeader(ZEMString(id), 1);
    return true;
  }();
  (void)done;
}

std::string MapsOf(const ZEMVRButtonConfiguration& configuration) {
  std::string text;
  for (int i = 1; i <= configuration.GetDriverCount(); ++i)
    for (const ZEMVRConfigEntry& config : configuration.GetDriver(i)->Configs)
      for (const ZEMVRMapEntry& map : config.Maps)
        text += map.EventName.str() + "=" + map.HeaderID.str() + ":" + std::to_string(map.FunctionID) + ";";
  return text;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SetUpOnce();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\0');
  const std::string_view stored = input.substr(0, cut);
  const std::string dropped(cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1));

  ZEMFuzzFreshDir("settings");
  ZEMSettingRepository::ResetForTests();
  {
    std::ofstream file(ZEMSettingRepository::GetRepositoryPath(ZEMVRButtonConfiguration::RepositoryName()), std::ios::binary);
    file.write(stored.data(), static_cast<std::streamsize>(stored.size()));
  }
  auto* dialog = new ZEMDlgDialog(nullptr, ZEMString("ButtonMappingDialog"));
  auto* frame = new ZEMVRButtonFrame(dialog, ZEMString("ButtonFrame"));
  dialog->SetVisibility(ZEMDlgShow);
  ZEMEventLoop::Get().RunUntilIdle();
  ZEM_FUZZ_CHECK(frame->GetRowCount() == frame->GetRowsPerPage());
  ZEM_FUZZ_CHECK(frame->GetPageCount() >= 0 && frame->GetPageCount() <= 3);
  ZEM_FUZZ_CHECK(frame->GetWorkingConfiguration() != nullptr);
  for (int page = 0; page < frame->GetPageCount(); ++page) {
    frame->PageNextCB(nullptr, nullptr, nullptr);
    ZEM_FUZZ_CHECK(frame->GetCurrentPage() < frame->GetPageCount());
  }

  if (frame->GetPageCount() > 0) {
    const ZEMString format(ZEMCmdRep::CommandBindNativeFormat());
    ZEMDlgRadioButton* row = frame->GetCommandButton(0);
    const ZEMUnicodeString text = ZEMUnicodeString::FromUTF8(dropped);
    const std::string before = MapsOf(*frame->GetWorkingConfiguration());
    int effect = -1;
    ZEM_FUZZ_CHECK(ZEMDialogDriver::DropExternalText(format, text, row, 1, 1, 0, &effect) == S_OK);
    ZEM_FUZZ_CHECK(effect == 0);
    ZEM_FUZZ_CHECK(MapsOf(*frame->GetWorkingConfiguration()) == before);
    // The same text dragged by a widget of this process.
    auto* source = new ZEMDialog(frame, ZEMString("Source"));
    frame->AddAnalyseNotificationCB(source, source->GetDragButtonNotification()->IsA(),
                                    [&](ZEMCommand*, ZEMNotification*, void*) {
                                      ZEMInteractiveApplication::OpenDrag();
                                      ZEMInteractiveApplication::SetDragText(format, text);
                                      ZEMInteractiveApplication::CloseDrag();
                                      if (auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
                                        application->StartDrag(ZEMDlgDropCopy);
                                    });
    ZEMDialogDriver::DragAndDrop(source, row, 1, 1, 0, &effect);
    const std::string prefix = ZEMCmdStarter::HeaderPrefix;
    const std::string utf8 = text.ToUTF8();
    const bool binds = utf8.size() > prefix.size() && utf8.compare(0, prefix.size(), prefix) == 0;
    ZEM_FUZZ_CHECK((effect == ZEMDlgDropCopy) == binds);
    if (!binds) ZEM_FUZZ_CHECK(MapsOf(*frame->GetWorkingConfiguration()) == before);
  }
  ZEMCommandDeletion(dialog);
  ZEMEventLoop::Get().RunUntilIdle();
  ZEMSettingRepository::ResetForTests();
  return 0;
}
