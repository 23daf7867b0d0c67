// The orvix executable: loads the modules its dictionaries list, makes the
// application object, lets it start, runs the event loop on the real clock
// (with the console unless in batch or as an invisible OLE server, which
// has the desktop when there is one, the console when asked), and ends
// with the exit service's code or EndApplication's.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Orvix.h"
#include "ZEMAbendInfo.h"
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

void WriteToStandardError(const char* text, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text += written;
    size -= static_cast<std::size_t>(written);
  }
}

// On a fatal signal the crash-context record's text, prepared beforehand,
// goes to standard error with write(2) alone (nothing else is safe in a
// process in that state); the signal then takes its default course.
extern "C" void WriteCrashContext(int signal) {
  static const char head[] = "orvix: fatal signal; what the user was doing: ";
  WriteToStandardError(head, sizeof head - 1);
  if (ZEMAbendInfo* provider = ZEMAbendInfo::GetAbendInfo(0))
    if (const char* text = provider->Dump()) WriteToStandardError(text, std::strlen(text));
  WriteToStandardError("\n", 1);
  ::raise(signal);  // the handler was reset on entry: the default action
}

void InstallCrashContextHandler() {
  // Its own stack, so that a stack overflow still reaches it.
  static char stack[1 << 16];
  stack_t alternate{};
  alternate.ss_sp = stack;
  alternate.ss_size = sizeof stack;
  ::sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_handler = WriteCrashContext;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaction(signal, &action, nullptr);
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
  InstallCrashContextHandler();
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
    // An invisible OLE server has the desktop when there is one (its window
    // shows once a container opens a document in it), and the console only
    // when the person asks for it.
    const char* display = std::getenv("ZEM_DISPLAY");
    const bool consoleAsked = display && std::strcmp(display, "console") == 0;
    const bool serverShown = application->IsOleServer() && (consoleAsked || ZEMOrvixDesktop::Wanted());
    if (application->IsBatch() || (!application->IsVisible() && !serverShown)) {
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
