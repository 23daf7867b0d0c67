// The orvix executable: loads the modules its dictionaries list, makes the
// application object, lets it start, runs the event loop on the real clock
// (with the console unless in batch or as an invisible OLE server), and ends
// with the exit service's code or EndApplication's.
#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Orvix.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMEnvironment.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMExternalObject.h"
#include "ZEMOrvixConsole.h"
#include "ZEMSettingRepository.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// The folders of ZEM_MODULE_PATH, then the installation's module folder.
std::vector<std::string> ModuleFolders() {
  std::vector<std::string> folders;
  std::string_view rest = ZEMGetEnv("ZEM_MODULE_PATH") ? ZEMGetEnv("ZEM_MODULE_PATH") : "";
  while (!rest.empty()) {
    const std::size_t sep = rest.find_first_of(":;");
    if (rest.substr(0, sep).size()) folders.emplace_back(rest.substr(0, sep));
    rest = sep == std::string_view::npos ? std::string_view() : rest.substr(sep + 1);
  }
  folders.emplace_back(ZEM_HOST_MODULE_DIR);
  return folders;
}

// Every "<name>.ZEMDic" of the module folders lists modules, one bare name
// a line ("#" starts a comment); the host loads them before the start so
// that their workshops and workbenches are known.
void LoadDictionaryModules() {
  for (const std::string& folder : ModuleFolders()) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) continue;
    std::vector<std::string> files;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.size() > 7 && name.substr(name.size() - 7) == ".ZEMDic") files.push_back(folder + "/" + name);
    }
    ::closedir(dir);
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
      std::ifstream in(file);
      for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        line.erase(0, line.find_first_not_of(" \t\r"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty()) continue;
        if (!ZEMIsBareName(line.c_str()) || !ZEMLoadModule(line.c_str()))
          std::fprintf(stderr, "orvix: module %s of %s not loaded\n", line.c_str(), file.c_str());
      }
    }
  }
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
  application->SetArgs(argc, argv);
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  loop.UseRealClock(true);
  application->BeginApplication();
  if (exitCode < 0 && !application->HasEnded()) {
    if (application->IsBatch() || !application->IsVisible()) {
      loop.Run();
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
  ZEMCommandDeletion(application);
  loop.RunUntilIdle();
  std::fflush(stdout);
  return exitCode >= 0 ? exitCode : code;
}
