// The console's actions on a live application: each input is a session of
// the orvix console, one action a line. One Orvix serves many inputs
// (settings in a private folder, the modules of the host's module lists
// loaded once); it is started without a start document, so that every
// session begins alike, and after each session its dialogs are cancelled
// and its windows closed as a person would. A session that ends the
// application, a reset that leaves anything open, and every few hundred
// sessions end it as the host ends a run; the next input starts a new one.
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "Orvix.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDlgConstants.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMExternalObject.h"
#include "ZEMFile.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmLayout.h"
#include "ZEMFuzzOrvix.h"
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
// What one application may carry from session to session is bounded.
constexpr int kSessionsPerApplication = 500;
constexpr int kResetRounds = 32;

class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
};

Orvix* application = nullptr;
int sessions = 0;

void Start() {
  ZEMFuzzFreshDir("settings");
  ZEMSettingRepository::ResetForTests();
  ZEMMsgCatalog::ResetForTests();
  ZEMRscCatalog::ResetForTests();
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  ZEMInteractiveApplication::ClearMessageBoxAnswers();
  application = new Orvix();
  ZEMListValZEMString args;
  args.Append(ZEMString("orvix"));
  application->SetArgs(args);
  application->BeginApplication();
  ZEMOrvixConsole::Drain();
  sessions = 0;
}

void End() { ZEMFuzzEndOrvix(application); }

// The action's answer, for the reset to read.
std::string Answer(ZEMOrvixConsole& console, std::ostringstream& said, const char* action) {
  said.str("");
  console.Execute(action);
  ZEMOrvixConsole::Drain();
  return said.str();
}

int WindowCount() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout ? layout->GetWindowCount() : 0;
}

// Back to the state after the start: no dialog, no window. False when that
// cannot be reached.
bool Reset() {
  std::istringstream none;
  std::ostringstream said;
  ZEMOrvixConsole console(none, said);
  ZEMInteractiveApplication::ClearMessageBoxAnswers();
  bool clear = false;
  for (int round = 0; round < kResetRounds && !ZEMOrvixConsole::Ended() && !clear; ++round)
    if (!(clear = Answer(console, said, "dialogs") == "no open dialog\n")) Answer(console, said, "cancel");
  for (int round = 0; clear && round < kResetRounds && !ZEMOrvixConsole::Ended() && WindowCount() > 0; ++round) {
    // A changed document is closed without saving.
    ZEMInteractiveApplication::QueueMessageBoxAnswer(ZEMDlgAnswerNo);
    Answer(console, said, "close");
    ZEMInteractiveApplication::ClearMessageBoxAnswers();
  }
  ZEMCommandHeader::LastCommandName = ZEMString("");
  ZEMCommandHeader::LastCommandArgument = ZEMString("");
  return clear && !ZEMOrvixConsole::Ended() && WindowCount() == 0 &&
         Answer(console, said, "dialogs") == "no open dialog\n";
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1);
  ::setenv("ZEMNoStartDocument", "1", 1);
  // Its settings are scratch: a save need not wait for the disk.
  ZEMSetAtomicWriteFlush(false);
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

  if (!application) Start();
  if (!application->HasEnded() && !ZEMOrvixConsole::Ended()) {
    std::istringstream in(session);
    NullBuffer nothing;
    std::ostream out(&nothing);
    ZEMOrvixConsole console(in, out);
    // As the console runs, without its quit at the end of the input.
    console.Show();
    for (std::string line; !ZEMOrvixConsole::Ended() && std::getline(in, line);) {
      const bool goOn = console.Execute(line);
      ZEMOrvixConsole::Drain();
      if (!goOn || ZEMOrvixConsole::Ended()) break;
      console.Show();
    }
  }
  if (application->HasEnded() || ZEMOrvixConsole::Ended() || ++sessions >= kSessionsPerApplication || !Reset()) End();
  return 0;
}
