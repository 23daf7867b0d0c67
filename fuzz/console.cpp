// The console's actions on a live application: each input is a session of
// the orvix console, one action a line, on an Orvix started afresh in the
// process (settings in a private folder, the modules of the host's module
// lists loaded once) and ended as the host ends it.
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "Orvix.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmContext.h"
#include "ZEMFuzzSupport.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMModuleDictionary.h"
#include "ZEMMsgCatalog.h"
#include "ZEMOrvixConsole.h"
#include "ZEMRscCatalog.h"
#include "ZEMSettingRepository.h"
#include "l_ZEMApplicationFrame.h"

namespace {
// Sessions longer than this say nothing new and only slow the search.
constexpr int kMaxLines = 64;

class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1);
  ZEMSetExitHandler([](int) { ZEMEventLoop::Get().RequestQuit(); });
  // The host's own module lists.
  for (const std::string& file : ZEMModuleDictionary::FindFiles(ZEM_HOST_MODULE_DIR)) {
    std::vector<std::string> names, refused;
    std::string reason;
    if (SUCCEEDED(ZEMModuleDictionary::Read(file, names, refused, reason)))
      for (const std::string& name : names) ZEMLoadModule(name.c_str());
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string session(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  for (std::size_t at = 0; at < session.size(); ++at)
    if (session[at] == '\n' && ++lines == kMaxLines) session.resize(at);

  ZEMFuzzFreshDir("settings");
  ZEMSettingRepository::ResetForTests();
  ZEMMsgCatalog::ResetForTests();
  ZEMRscCatalog::ResetForTests();
  ZEMInteractiveApplication::ClearMessageBoxRecords();

  auto* application = new Orvix();
  ZEMListValZEMString args;
  args.Append(ZEMString("orvix"));
  application->SetArgs(args);
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  application->BeginApplication();
  if (!application->HasEnded()) {
    std::istringstream in(session);
    NullBuffer nothing;
    std::ostream out(&nothing);
    ZEMOrvixConsole console(in, out);
    console.Run();
  }
  // As the host ends a run, then what a process end would have cleared.
  if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame(); letter && !letter->IsDestroying()) {
    loop.RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("FileExit")); });
    loop.RunUntilIdle();
  }
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  application->EndApplication();
  ZEMCommandDeletion(application);
  loop.RunUntilIdle();
  ZEMCommandHeaderList::SetCurrentList(nullptr);
  delete ZEMFrmHeaderList;
  ZEMCommandHeader::LastCommandName = ZEMString("");
  ZEMCommandHeader::LastCommandArgument = ZEMString("");
  if (loop.IsQuitRequested()) loop.Run();  // consumes the request, runs nothing
  return 0;
}
