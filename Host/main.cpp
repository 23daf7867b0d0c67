// The orvix executable: loads the modules its dictionaries list, makes the
// application object, lets it start, runs the event loop on the real clock
// (with the console unless in batch or as an invisible OLE server), and ends
// with the exit service's code or EndApplication's.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Orvix.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMExternalObject.h"
#include "ZEMInstallation.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMModuleDictionary.h"
#include "ZEMOrvixConsole.h"
#include "ZEMOrvixDesktop.h"
#include "ZEMSettingRepository.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// The host loads the modules the dictionaries of the module folders list
// before the start, so that their workshops and workbenches are known.
void LoadDictionaryModules() {
  constexpr std::size_t kMaxComplaints = 10;  // a line each, for one file
  for (const std::string& folder : ZEMInstallation::ModuleFolders()) {
    for (const std::string& file : ZEMModuleDictionary::FindFiles(folder)) {
      std::vector<std::string> names, refused;
      std::string reason;
      if (FAILED(ZEMModuleDictionary::Read(file, names, refused, reason))) {
        std::fprintf(stderr, "orvix: module list %s skipped: %s\n", file.c_str(), reason.c_str());
        continue;
      }
      for (const std::string& name : names)
        if (!ZEMLoadModule(name.c_str())) refused.push_back(name);
      for (std::size_t k = 0; k < refused.size() && k < kMaxComplaints; ++k)
        std::fprintf(stderr, "orvix: module %s of %s not loaded\n", refused[k].c_str(), file.c_str());
      if (refused.size() > kMaxComplaints)
        std::fprintf(stderr, "orvix: %zu more modules of %s not loaded\n", refused.size() - kMaxComplaints,
                     file.c_str());
    }
  }
}

// A settings file that could not be saved is told once: in a message box
// when a user is there to read it, else on standard error.
void ReportSettingsNotSaved(const Orvix& application, const ZEMSettingRepository::SaveFailure& failure) {
  constexpr ZEMDlgStyle kErrorIcon = 0x2;
  const std::string text = ZEMSettingRepository::DescribeSaveFailure(failure);
  // The toolkit's box itself, not a dialog object: a save may fail while
  // the frame is being destroyed.
  if (!application.IsBatch() && application.IsVisible())
    ZEMInteractiveApplication::ShowMessageBox(ZEMString("SettingsNotSaved"),
                                              ZEMUnicodeString::FromUTF8("Settings not saved"),
                                              ZEMUnicodeString::FromUTF8(text), kErrorIcon);
  else
    std::fprintf(stderr, "orvix: %s\n", text.c_str());
}
}  // namespace

int main(int argc, char** argv) {
  int exitCode = -1;
  // The first failing code wins; a later 0 does not hide it.
  ZEMSetExitHandler([&exitCode](int code) {
    if (exitCode <= 0) exitCode = code;
    ZEMEventLoop::Get().RequestQuit();
  });
  ZEMSettingRepository::SetCommandLine(argc, argv);
  LoadDictionaryModules();

  auto* application = new Orvix();
  ZEMSettingRepository::SetSaveFailureReporter(
      [application](const ZEMSettingRepository::SaveFailure& failure) { ReportSettingsNotSaved(*application, failure); });
  application->SetArgs(argc, argv);
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  loop.UseRealClock(true);
  application->BeginApplication();
  std::unique_ptr<ZEMOrvixDesktop> desktop;
  if (exitCode < 0 && !application->HasEnded()) {
    if (application->IsBatch() || !application->IsVisible()) {
      loop.Run();
    } else if (ZEMOrvixDesktop::Wanted()) {
      desktop = std::make_unique<ZEMOrvixDesktop>(argv[0]);
      desktop->Run();
    } else {
      ZEMOrvixConsole console(std::cin, std::cout);
      console.Run();
    }
  }
  // A run that ended without "FileExit" closes the frame all the same.
  if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame(); letter && !letter->IsDestroying()) {
    loop.RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("FileExit")); });
    loop.RunUntilIdle();
  }
  const int code = application->EndApplication();
  ZEMSettingRepository::SetSaveFailureReporter(nullptr);
  ZEMCommandDeletion(application);
  loop.RunUntilIdle();
  std::fflush(stdout);
  const int result = exitCode >= 0 ? exitCode : code;
  // Settings whose last save failed are lost with the process.
  return result == 0 && !ZEMSettingRepository::GetUnsavedRepositories().empty() ? 1 : result;
}
