// The console's actions on a live application: each input is a session of
// the orvix console, one action a line. One Orvix serves many inputs
// (settings in a private folder, the modules of the host's module lists
// loaded once); it is started without a start document, so that every
// session begins alike, and after each session its dialogs are cancelled
// and its windows closed as a person would. A session that ends the
// application, a reset that leaves anything open, and every few hundred
// sessions end it as the host ends a run; the next input starts a new one.
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Orvix.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDlgConstants.h"
#include "ZEMEventLoop.h"
#include "ZEMExit.h"
#include "ZEMExternalObject.h"
#include "ZEMFile.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMFuzzOrvix.h"
#include "ZEMFuzzSupport.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMModuleDictionary.h"
#include "ZEMMsgCatalog.h"
#include "ZEMOrvixConsole.h"
#include "ZEMRedoOrRepeatHeader.h"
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
// The settings as the application had them once started.
ZEMSettingRepository::SavedValues startSettings;

// The next new document is "Product1" again, as on a new application.
void RestartNumbering() {
  static void (*restart)() = [] {
    void* module = ::dlopen(ZEM_HOST_MODULE_DIR "/libZEMFileMenu.so", RTLD_NOW | RTLD_NOLOAD);
    return module ? reinterpret_cast<void (*)()>(::dlsym(module, "ZEMFileMenuRestartNumbering")) : nullptr;
  }();
  if (restart) restart();
}

// What a new process starts with again: documents numbered from
// "Product1", editors and windows from 0, the repeat flags.
void Renumber() {
  RestartNumbering();
  ZEMFrmEditor::ResetForTests();
  ZEMFrmLayout::ResetForTests();
  // Repeating is offered again only after a first redo stack is emptied.
  ZEMRedoOrRepeatHeader::ResetForTests();
}

void Start() {
  ZEMFuzzFreshDir("settings");
  ZEMSettingRepository::ResetForTests();
  ZEMMsgCatalog::ResetForTests();
  ZEMRscCatalog::ResetForTests();
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  ZEMInteractiveApplication::ClearMessageBoxAnswers();
  Renumber();
  application = new Orvix();
  ZEMListValZEMString args;
  args.Append(ZEMString("orvix"));
  application->SetArgs(args);
  application->BeginApplication();
  ZEMOrvixConsole::Drain();
  startSettings = ZEMSettingRepository::SaveValuesForTests();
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

int EditorCount() {
  // The list is the caller's.
  const std::unique_ptr<ZEMListPtrZEMFrmEditor> editors(ZEMFrmContext::GetActiveEditorList());
  return editors ? editors->Size() : 0;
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
  // A new application's log is empty; this one keeps what the sessions and
  // the reset's own closing told.
  if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame())
    if (ZEMFrmMessageLog* log = letter->GetMessageLog()) log->ResetForTests();
  const bool reset = clear && !ZEMOrvixConsole::Ended() && WindowCount() == 0 && EditorCount() == 0 &&
                     Answer(console, said, "dialogs") == "no open dialog\n";
  if (reset) {
    Renumber();
    // What a session stored (the last workbench of a workshop, window
    // states, ...) a new application has not: the settings as at the start,
    // and the workshops read their last workbench from them again.
    ZEMSettingRepository::RestoreForTests(startSettings);
    ZEMCmdWorkshop::ReadLastWorkbenchesForTests();
  }
  return reset;
}
}  // namespace

#ifdef ZEM_LIBFUZZER
namespace {
// libFuzzer's defaults that this target cannot afford, unless the command
// line names them. The application keeps what its sessions build (headers,
// callbacks, settings in memory), so nearly every session ends with more
// blocks than it began with, and libFuzzer would run it again and sweep the
// whole heap after each one: unreachable blocks are still found by the
// sweep at the end of the run. Each session reaches some 50,000 coverage
// features, and the entropic schedule's bookkeeping of them took more time
// than the session itself.
void DefaultFlags(int* argc, char*** argv) {
  static char leaks[] = "-detect_leaks=0", entropic[] = "-entropic=0";
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  for (char* flag : {leaks, entropic}) {
    const std::string_view name(flag, std::string_view(flag).find('=') + 1);
    bool given = false;
    for (int i = 1; i < *argc && !given; ++i) given = std::string_view((*argv)[i]).rfind(name, 0) == 0;
    if (!given) args.insert(args.begin() + 1, flag);
  }
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}
}  // namespace
#endif

#ifdef ZEM_LIBFUZZER
// ASan's defaults for this target, under what ASAN_OPTIONS names: a
// session makes and frees thousands of blocks, and recording thirty frames
// of each one's stack was a twentieth of the run. Ten frames still show who
// made and who freed a block a finding reads; the faulting access keeps its
// whole stack.
extern "C" const char* __asan_default_options() { return "malloc_context_size=10"; }
#endif

extern "C" int LLVMFuzzerInitialize([[maybe_unused]] int* argc, [[maybe_unused]] char*** argv) {
#ifdef ZEM_LIBFUZZER
  DefaultFlags(argc, argv);
#endif
  ::setenv("ZEM_SETTINGS_DIR", (ZEMFuzzPrivateDir() + "/settings").c_str(), 1);
  ::setenv("ZEMNoStartDocument", "1", 1);
  // Its settings are scratch: a save need not wait for the disk.
  ZEMSetAtomicWriteFlush(false);
  ZEMSetExitHandler([](int) { ZEMEventLoop::Get().RequestQuit(); });
  // The host's own module lists.
  ZEMModuleDictionary::LoadFolderQuietly(ZEM_HOST_MODULE_DIR);
  return 0;
}

namespace {
// The first word of an action and whether anything follows it.
std::pair<std::string, bool> VerbOf(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {"", false};
  const std::size_t end = line.find_first_of(" \t\r", first);
  const std::string verb = line.substr(first, end == std::string::npos ? std::string::npos : end - first);
  return {verb, end != std::string::npos && line.find_first_not_of(" \t\r", end) != std::string::npos};
}

// "quit" and "exit" end the session as the end of the input does: the
// reset brings the application back, and the quit itself is the host's
// tests' to try. FileExit from a menu or "run" still ends the application.
bool AsksToQuit(const std::string& line) {
  const std::string verb = VerbOf(line).first;
  return verb == "quit" || verb == "exit";
}

// The toolbars of a new application, by name (filled by the fresh check).
std::set<std::string> startToolbars;

std::string ToolbarName(const std::string& line) {
  static const std::string head = "  ZEMFrmToolBar \"";
  if (line.rfind(head, 0) != 0) return "";
  return line.substr(head.size(), line.find('"', head.size()) - head.size());
}

// The main window's widget tree as a bare "dump" prints it, without what a
// reset application keeps and a new one cannot have: the toolbars of each
// workshop met so far stay, hidden, for its next use, and the main
// window's children come in the order they were made. Kept: every other
// widget and what it shows; the children are sorted.
std::string ComparableTree(const std::string& tree) {
  std::vector<std::string> children;
  std::string head;
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);) {
    const bool child = line.rfind("  ", 0) == 0 && line.rfind("   ", 0) != 0;
    if (child) children.push_back("");
    (children.empty() ? head : children.back()) += line + "\n";
  }
  std::erase_if(children, [](const std::string& child) {
    const std::string name = ToolbarName(child.substr(0, child.find('\n')));
    return !name.empty() && child.substr(0, child.find('\n')).find(" hidden") != std::string::npos &&
           !startToolbars.contains(name);
  });
  std::sort(children.begin(), children.end());
  for (const std::string& child : children) head += child;
  return head;
}

// One session on the live application, the console's output to out. With
// comparable, what a bare "dump" prints goes through ComparableTree.
void RunSession(const std::string& session, std::ostream& out, bool comparable = false) {
  if (application->HasEnded() || ZEMOrvixConsole::Ended()) return;
  std::istringstream in(session);
  ZEMOrvixConsole console(in, out);
  // As the console runs, without its quit at the end of the input.
  console.Show();
  for (std::string line; !ZEMOrvixConsole::Ended() && std::getline(in, line);) {
    if (AsksToQuit(line)) break;
    const auto [verb, more] = VerbOf(line);
    std::ostringstream tree;
    std::streambuf* const shown = comparable && verb == "dump" && !more ? out.rdbuf(tree.rdbuf()) : nullptr;
    const bool goOn = console.Execute(line);
    ZEMOrvixConsole::Drain();
    if (shown) {
      out.rdbuf(shown);
      out << ComparableTree(tree.str());
    }
    if (!goOn || ZEMOrvixConsole::Ended()) break;
    console.Show();
  }
}

// The names of the toolbars a new application has, once.
void NoteStartToolbars() {
  if (!startToolbars.empty()) return;
  std::istringstream none;
  std::ostringstream said;
  ZEMOrvixConsole console(none, said);
  console.Execute("dump");
  std::istringstream lines(said.str());
  for (std::string line; std::getline(lines, line);)
    if (const std::string name = ToolbarName(line); !name.empty()) startToolbars.insert(name);
}

// After a session the application is reset for the next one, or ended
// when that cannot be done.
void Settle() {
  if (application->HasEnded() || ZEMOrvixConsole::Ended() || ++sessions >= kSessionsPerApplication || !Reset()) End();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string session(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  for (std::size_t at = 0; at < session.size(); ++at)
    if (session[at] == '\n' && ++lines == kMaxLines) session.resize(at);

  if (!application) Start();
  // With ZEM_FUZZ_FRESH_CHECK set, each session runs on the reset
  // application, then again on a new one: what the person reads must be
  // the same, else a finding would not replay alone.
  static const bool freshCheck = std::getenv("ZEM_FUZZ_FRESH_CHECK") != nullptr;
  if (!freshCheck) {
    NullBuffer nothing;
    std::ostream out(&nothing);
    RunSession(session, out);
    Settle();
    return 0;
  }
  NoteStartToolbars();
  std::ostringstream reset, fresh;
  RunSession(session, reset, true);
  End();
  Start();
  RunSession(session, fresh, true);
  Settle();
  if (reset.str() != fresh.str()) {
    // The first line that differs, and the action before it (a line "> "
    // is the prompt, then what the action printed).
    std::istringstream a(reset.str()), b(fresh.str()), lines(session);
    std::string x, y, action = "(the start)";
    while (true) {
      const bool moreA = static_cast<bool>(std::getline(a, x)), moreB = static_cast<bool>(std::getline(b, y));
      if (!moreA) x = "(nothing)";
      if (!moreB) y = "(nothing)";
      if (moreA && x.rfind("> ", 0) == 0 && !std::getline(lines, action)) action = "(the end)";
      if (x != y || !moreA || !moreB) break;
    }
    std::fprintf(stderr, "after \"%s\", the reset application printed:\n%s\na new one:\n%s\n",
                 action.c_str(), x.c_str(), y.c_str());
  }
  ZEM_FUZZ_CHECK(reset.str() == fresh.str());
  return 0;
}
