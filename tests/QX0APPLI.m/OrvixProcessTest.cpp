// The built orvix run as a person runs it: its standard output, standard
// error and exit code.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "ZEMAfrStartOptions.h"
#include "ZEMTestBitmap.h"
#include "ZEMTestDocument.h"
#include "ZEMTestSupport.h"

extern char** environ;

namespace {

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

class OrvixProcessTest : public ::testing::Test {
protected:
  // Runs orvix with args, input as its standard input, the test's settings
  // folder and the installation's catalogues.
  Outcome Run(const std::vector<std::string>& args, const std::string& input = "") {
    pid_t pid = Spawn(args, input);
    return pid > 0 ? Wait(pid) : Outcome{};
  }

  // Starts orvix as Run does, its outputs in files of its own (a number
  // tells several apart); a file size limit, when given, makes its writes
  // beyond that size fail (the size signal ignored), as a full disk would.
  // With an input descriptor, the standard input is read from it instead.
  pid_t Spawn(const std::vector<std::string>& args, const std::string& input = "", int number = 0,
              rlim_t fileSizeLimit = RLIM_INFINITY, int inputFd = -1) {
    const std::string n = std::to_string(number);
    const std::string inFile = _io / ("stdin" + n), outFile = _io / ("stdout" + n), errFile = _io / ("stderr" + n);
    ZEMWriteTestFile(inFile, input);
    std::vector<std::string> env{"ZEM_SETTINGS_DIR=" + _settingsDir, "ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES};
    env.insert(env.end(), _extraEnv.begin(), _extraEnv.end());
    auto replaced = [&](const std::string& entry) {
      for (const std::string& own : env)
        if (entry.compare(0, entry.find('=') + 1, own, 0, own.find('=') + 1) == 0) return true;
      return false;
    };
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (!replaced(entry)) env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{ZEM_ORVIX_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (inputFd >= 0) posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
    else posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // The child inherits both; the test process keeps them only meanwhile.
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const struct rlimit previousLimit = limit;
    struct sigaction ignore {}, previousAction {};
    ignore.sa_handler = SIG_IGN;
    if (fileSizeLimit != RLIM_INFINITY) {
      limit.rlim_cur = fileSizeLimit;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::sigaction(SIGXFSZ, &ignore, &previousAction);
    }
    const int spawned = posix_spawn(&pid, ZEM_ORVIX_PATH, &actions, nullptr, argv.data(), envp.data());
    if (fileSizeLimit != RLIM_INFINITY) {
      ::setrlimit(RLIMIT_FSIZE, &previousLimit);
      ::sigaction(SIGXFSZ, &previousAction, nullptr);
    }
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << ZEM_ORVIX_PATH;
    if (spawned != 0) return -1;
    _spawned[pid] = number;
    return pid;
  }

  // A run still there after seconds (when given) is killed: its outcome
  // then tells it ended by a signal.
  Outcome Wait(pid_t pid, int seconds = 0) {
    const std::string n = std::to_string(_spawned[pid]);
    const std::string outFile = _io / ("stdout" + n), errFile = _io / ("stderr" + n);
    Outcome outcome;
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; seconds > 0 && (ended = ::waitpid(pid, &status, WNOHANG)) == 0; waited += 10) {
      if (waited >= seconds * 1000) {
        ADD_FAILURE() << "still running after " << seconds << " s";
        ::kill(pid, SIGKILL);
        ended = ::waitpid(pid, &status, 0);
        break;
      }
      ::usleep(10 * 1000);
    }
    if (seconds <= 0) ended = ::waitpid(pid, &status, 0);
    EXPECT_EQ(ended, pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ZEMReadTestFile(outFile);
    outcome.err = ZEMReadTestFile(errFile);
    return outcome;
  }

  // The standard output of the run numbered number, so far.
  std::string OutputSoFar(int number) const {
    std::string text;
    ZEMReadFile(_io / ("stdout" + std::to_string(number)), text);
    return text;
  }

  ZEMScopedTempDir _io{"zem-orvix-io"};
  ZEMScopedTempDir _settings{"zem-orvix-settings"};
  std::string _settingsDir = _settings.path();
  // NAME=value entries the run gets besides (or instead of) the test's own.
  std::vector<std::string> _extraEnv;

private:
  std::map<pid_t, int> _spawned;
};

struct ProcessCase {
  const char* label;
  std::vector<std::string> args;
  int code;
  std::string out;  // the whole standard output
  std::string err;  // a part of standard error
};

// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const ProcessCase& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

class OrvixProcessCaseTest : public OrvixProcessTest, public ::testing::WithParamInterface<ProcessCase> {};

TEST_P(OrvixProcessCaseTest, PrintsAndEndsAsExpected) {
  const ProcessCase& c = GetParam();
  const Outcome outcome = Run(c.args);
  EXPECT_EQ(outcome.code, c.code) << outcome.err;
  EXPECT_EQ(outcome.out, c.out);
  EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
}

const std::string kUsage = ZEMAfrStartOptions::GetUsageText(ZEMString("ZEMIA")).ToUTF8();
const std::string kList =
    " --- List of supported workbenches ---\nProduct Review\nProduct Structure\n"
    " --- End of list of supported workbenches ---\n";

INSTANTIATE_TEST_SUITE_P(
    Table, OrvixProcessCaseTest,
    ::testing::Values(
        ProcessCase{"DashH", {"-h"}, 0, "", "Usage: ZEMIA\n" + kUsage},
        ProcessCase{"SlashQuestion", {"/?"}, 0, "", kUsage},
        ProcessCase{"UpperHelp", {"-HELP"}, 0, "", kUsage},
        ProcessCase{"UnknownCommand", {"-batch", "-e", "NoSuchCmd"}, 1, "", "NoSuchCmd is an unaccessible command. \n"},
        ProcessCase{"UnknownWorkbench", {"-batch", "-workbench", "Nope", "-e", "FileExit"}, 0, kList, ""},
        ProcessCase{"KnownWorkbenchByTitle", {"-batch", "-workbench", "Product Review", "-e", "FileExit"}, 0, "", ""},
        ProcessCase{"Exit", {"-batch", "-e", "FileExit"}, 0, "", ""},
        ProcessCase{"NothingToDo", {"-batch"}, 0, "", ""}),
    [](const ::testing::TestParamInfo<ProcessCase>& info) { return std::string(info.param.label); });

namespace {
// Each text is found in out after the one before it.
void ExpectInOrder(const std::string& out, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const std::string& text : texts) {
    const std::size_t found = out.find(text, at);
    EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << text << "\n" << out;
    if (found != std::string::npos) at = found + text.size();
  }
}
}  // namespace

// A crash leaves on standard error what the user was doing, as the
// crash-context record last prepared it: the record refreshes when a
// command starts, so the last command shows the state it was recorded with.
TEST_F(OrvixProcessTest, AFatalSignalLeavesWhatTheUserWasDoingOnStandardError) {
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  ::fcntl(input[1], F_SETFD, FD_CLOEXEC);
  const std::string file = _io / "wing.model";
  ZEMWriteTestDocument(file);
  const pid_t pid = Spawn({file}, "", 7, RLIM_INFINITY, input[0]);
  ::close(input[0]);
  ASSERT_GT(pid, 0);
  const std::string actions = "run ProductInsertComponent\nrun ProductUndo\n";
  ASSERT_EQ(::write(input[1], actions.data(), actions.size()), static_cast<ssize_t>(actions.size()));
  // Both done: the console printed the window after each and waits again.
  bool done = false;
  for (int i = 0; i < 600 && !done; ++i) {
    const std::string out = OutputSoFar(7);
    const std::size_t undo = out.find("ProductUndo canceled");
    done = undo != std::string::npos && out.find("> ", undo) != std::string::npos;
    if (!done) ::usleep(50 * 1000);
  }
  ASSERT_TRUE(done) << OutputSoFar(7);
  ASSERT_EQ(::kill(pid, SIGSEGV), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ::close(input[1]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "status " << status;
  const std::string err = ZEMReadTestFile(_io / "stderr7");
  const std::size_t head = err.find("orvix: fatal signal; what the user was doing: ");
  ASSERT_NE(head, std::string::npos) << err;
  const std::string record = err.substr(head);
  // The two commands, the first with the state it had when the second was
  // recorded, the second as recorded; the document and the workbench.
  const std::size_t insert = record.find("(ID=ProductInsertComponent)");
  const std::size_t undo = record.find("(ID=ProductUndo)");
  ASSERT_NE(insert, std::string::npos) << record;
  ASSERT_NE(undo, std::string::npos) << record;
  EXPECT_LT(insert, undo);
  const std::string first = record.substr(insert, undo - insert), second = record.substr(undo);
  EXPECT_NE(first.find("]=OFF"), std::string::npos) << first;
  EXPECT_NE(second.find("]=CREATION_FAILED"), std::string::npos) << second;
  EXPECT_NE(record.find("]=" + file + "?currentWs/Wb["), std::string::npos) << record;
  EXPECT_NE(record.find("(ID=ProductStructure)"), std::string::npos) << record;
  EXPECT_EQ(record.back(), '\n');
}

TEST_F(OrvixProcessTest, RegserverRecordsTheRegistrationAndUnregserverRemovesIt) {
  const Outcome reg = Run({"/regserver"});
  EXPECT_EQ(reg.code, 0) << reg.err;
  const std::string file = ZEMReadTestFile(_settingsDir + "/AutomationServer.ZEMSettings");
  EXPECT_NE(file.find("ZEMIA.Application"), std::string::npos) << file;
  EXPECT_NE(file.find(ZEM_ORVIX_PATH), std::string::npos) << file;
  const Outcome unreg = Run({"-UNREGSERVER"});
  EXPECT_EQ(unreg.code, 0) << unreg.err;
  EXPECT_EQ(ZEMReadTestFile(_settingsDir + "/AutomationServer.ZEMSettings").find("ZEMIA.Application"),
            std::string::npos);
}

TEST_F(OrvixProcessTest, ARegistrationThatCannotBeWrittenFails) {
  const std::string notAFolder = _io / "file";
  ZEMWriteTestFile(notAFolder, "");
  _settingsDir = notAFolder;
  EXPECT_NE(Run({"/regserver"}).code, 0);
  EXPECT_NE(Run({"/unregserver"}).code, 0);
}

TEST_F(OrvixProcessTest, TheConsoleShowsTheStartDocumentAndQuits) {
  const Outcome outcome = Run({}, "windows\nrun FileNew\nwindows\nfrobnicate\nquit\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("> * Product1\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(">   Product1\n* Product2\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("unknown action \"frobnicate\""), std::string::npos) << outcome.out;
}

// A new user's first look: the menu bar and the File menu show the
// catalogues' titles, and none of the identifiers behind them.
TEST_F(OrvixProcessTest, TheMenuBarAndTheFileMenuShowTitlesNotIdentifiers) {
  const Outcome outcome = Run({}, "menu FILE\nmenu HELP\nquit\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  const std::string menuBar = "menu bar: Start | File | Edit | View | Insert | Tools | Window | Help\n";
  const std::string fileMenu =
      "> File: New... | New from... | Open... | Close | - | Save | Save As... | Save All | Save All As... | - | "
      "Print... | Printers... | - | Desk... | Send To > | Properties | - | Exit\n";
  EXPECT_NE(outcome.out.find(menuBar), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(fileMenu), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(" | About Orvix\n"), std::string::npos) << "the title and the release name";
  for (const char* identifier : {"START", "FILE", "EDIT", "FileNew", "NewFrom", "FileOpen", "FileClose", "FileSave",
                                 "PrinterManager", "SendTo", "FileProperties", "FileMRU", "FileExit"})
    EXPECT_EQ(outcome.out.find(identifier), std::string::npos) << identifier << " shown:\n" << outcome.out;
}

TEST_F(OrvixProcessTest, TheDocumentClosesAndTheEndOfTheInputEndsTheSession) {
  const Outcome outcome = Run({}, "run FileClose\nwindows\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("> no window\n"), std::string::npos) << outcome.out;
}

// The toolbars of the current workbench are shown, those of the one left
// go: neither shown nor offered as hidden.
TEST_F(OrvixProcessTest, TheToolbarsFollowTheCurrentWorkbenchAndWorkshop) {
  const std::string file = _io / "a.model";
  ZEMWriteTestDocument(file);
  const Outcome outcome = Run({file, "-workbench", "ProductReview"}, "run FileClose\nrun FileNew\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  const std::string review = "toolbar ProductReviewToolbar (top): ProductMeasure\n";
  const std::size_t switched = outcome.out.find(review);
  ASSERT_NE(switched, std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("ProductStructureToolbar"), std::string::npos) << outcome.out;
  // No document, no workshop: its toolbars go; a new document brings the
  // workbench used last back with its toolbar.
  const std::size_t closed = outcome.out.find("> ", switched);
  const std::size_t none = outcome.out.find("windows: none\n", closed);
  ASSERT_NE(none, std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.substr(closed, none - closed).find("ProductReviewToolbar"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(review, none), std::string::npos) << outcome.out;
}

// The frame's own View buttons stay when the last window closes, and the
// next window's come after them: each command shows once, whatever was
// closed, opened or switched before. A new window of a document has the
// view commands of its first one.
TEST_F(OrvixProcessTest, TheViewToolbarShowsEachCommandOnceAcrossWindowsAndWorkbenches) {
  const Outcome outcome = Run({}, "run FileClose\nrun FileNew\nrun FileNew\nrun FileClose\nrun FileClose\nrun FileNew\n"
                                  "menu Start/Product Review\nmenu Start/Product Structure\n"
                                  "menu Window/New Window\nclose\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  std::vector<std::string> shown;
  const std::string head = "toolbar View (bottom): ";
  for (std::size_t at = outcome.out.find(head); at != std::string::npos; at = outcome.out.find(head, at + 1))
    shown.push_back(outcome.out.substr(at + head.size(), outcome.out.find('\n', at) - at - head.size()));
  ASSERT_FALSE(shown.empty()) << outcome.out;
  // With no window the frame's own entry is left, greyed.
  const std::string window = shown.front(), frame = "Fit All In (disabled)";
  ASSERT_EQ(window.rfind("Fly | Fit All In | Pan | Rotate | ", 0), 0u) << window;
  const std::vector<std::string> expected{window, frame,  window, window, window,
                                          frame,  window, window, window, window, window};
  EXPECT_EQ(shown, expected) << outcome.out;
}

// The About entry reads the same once the last document is closed as it
// does at a start without one.
TEST_F(OrvixProcessTest, TheAboutEntryKeepsItsTitleOnceTheLastDocumentIsClosed) {
  const Outcome outcome = Run({}, "press Close\nmenu Help\nclose\nmenu Help\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  const std::string entries = "> Help: Orvix Help on the Current Command | Learning... | - | Help Topics | "
                              "What's This? | - | ";
  ExpectInOrder(outcome.out, {entries + "About Orvix\n", "windows: none\n", entries + "About Orvix\n"});
}

// A first window and a last close read the same each time: the menu bar's
// whole tree (each entry with its state) with a document open, and again
// with none, whatever came before (the window left after another closed
// shows its View entries in another order, and is not compared). The
// documents' own names are left out.
TEST_F(OrvixProcessTest, TheMenusReadTheSameAtEveryFirstWindowAndLastClose) {
  const Outcome outcome = Run({}, "press Close\ndump\nclose\ndump\nrun FileNew\ndump\nmenu Start/Product Review\n"
                                  "menu Start/Product Structure\nclose\ndump\nrun FileNew\nrun FileNew\nclose\n"
                                  "dump\nclose\ndump\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  std::vector<std::string> dumps;
  const std::string head = "\n  ZEMFrmBarMenu ";
  for (std::size_t at = outcome.out.find(head); at != std::string::npos; at = outcome.out.find(head, at + 1)) {
    // Up to the next widget of the main window itself.
    std::size_t end = at + 1;
    do end = outcome.out.find('\n', end) + 1;
    while (end > 0 && outcome.out.compare(end, 3, "   ") == 0);
    std::string tree = outcome.out.substr(at + 1, end - at - 1);
    // Product1, Product2...: the number alone differs between documents.
    for (std::size_t name = tree.find("Product"); name != std::string::npos; name = tree.find("Product", name + 1)) {
      std::size_t digits = name + 7;
      while (digits < tree.size() && std::isdigit(static_cast<unsigned char>(tree[digits]))) ++digits;
      if (digits > name + 7) tree.replace(name + 7, digits - name - 7, "N");
    }
    dumps.push_back(tree);
  }
  ASSERT_EQ(dumps.size(), 6u) << outcome.out;
  const std::string& open = dumps[0];
  const std::string& none = dumps[1];
  ASSERT_NE(open, none);
  EXPECT_NE(none.find("\"FileSave\" title=\"Save\" disabled"), std::string::npos) << none;
  EXPECT_EQ(open.find("\"FileSave\" title=\"Save\" disabled"), std::string::npos) << open;
  EXPECT_EQ(dumps[2], open) << "the next first window";
  EXPECT_EQ(dumps[3], none) << "the next last close";
  EXPECT_EQ(dumps[5], none) << "the last close after two windows";
}

// The run loads the test module that gives the sample workshop a
// workbench through its configuration interface and an add-in.
class OrvixExtrasTest : public OrvixProcessTest {
protected:
  OrvixExtrasTest() {
    ZEMWriteTestFile(_extras.path() + "/Extras.ZEMDic", "ZEMAppTstProductExtras\n");
    const char* modules = std::getenv("ZEM_MODULE_PATH");
    _extraEnv.push_back("ZEM_MODULE_PATH=" + std::string(modules ? modules : "") + ":" + _extras.path());
  }
  ZEMScopedTempDir _extras{"zem-orvix-extras"};
};

// What a new user sees: the workbench another module added to the sample
// workshop can be named at start, and the workshop's add-in brings its
// toolbar beside the workbench's.
TEST_F(OrvixExtrasTest, AnotherModulesWorkbenchAndAddinJoinTheSampleWorkshop) {
  const Outcome outcome = Run({"-workbench", "ProductDraft"}, "show\nquit\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("toolbar ProductDraftToolbar (top): ProductDraftSketch\n"), std::string::npos)
      << outcome.out;
  EXPECT_NE(outcome.out.find("toolbar ProductCheckToolbar (top): ProductCheckClash\n"), std::string::npos)
      << outcome.out;
  EXPECT_EQ(outcome.out.find("ProductStructureToolbar"), std::string::npos) << outcome.out;
}

// A command the user added to the toolbar of another module's workbench
// is kept through a session that ran without that module and stored the
// trees again for a change of its own.
TEST_F(OrvixExtrasTest, AWorkbenchWhoseModuleIsMissingOnceKeepsTheUsersChangesForTheNextStart) {
  const std::string customise = "press Close\nmenu Tools/Customize...\ntab Toolbars\npick barList ";
  Outcome outcome = Run({"-workbench", "ProductDraft"}, customise + "ProductDraftToolbar\npress Add commands...\n"
                                                          "pick ListOfCommands Zoom In\nok List_of_commands\nok\nquit\n");
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const std::string changed = "toolbar ProductDraftToolbar (top): ProductDraftSketch | Zoom In\n";
  ASSERT_NE(outcome.out.find(changed), std::string::npos) << outcome.out;

  const std::vector<std::string> withModule = _extraEnv;
  _extraEnv.clear();
  outcome = Run({}, customise + "Standard\npress Add commands...\npick ListOfCommands Zoom Out\n"
                                "ok List_of_commands\nok\nquit\n");
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(outcome.out.find("ProductDraftSketch"), std::string::npos) << "the module is not there\n" << outcome.out;

  _extraEnv = withModule;
  outcome = Run({"-workbench", "ProductDraft"}, "quit\n");
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find(changed), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("Zoom Out\n"), std::string::npos) << "the other session's change too\n" << outcome.out;
}

// The workbench catalogue gives the sample workshop two more: the one
// several workshops share and the one the installation deploys. Their
// catalogues give them a category, so the panel offers them, and each is
// the workshop's when chosen there. The work button, titled by the current
// workbench, opens the panel again.
TEST_F(OrvixExtrasTest, TheSharedAndTheDeployedWorkbenchAreWorkbenchesOfTheSampleWorkshop) {
  for (const std::string name : {"ProductMarkup", "ProductPublish"})
    ZEMWriteTestFile(_extras.path() + "/resources/" + name + ".ZEMRsc", name + ".Category = \"Mechanical\";\n");
  ZEMWriteTestFile(_extras.path() + "/msgcatalog/ProductMarkup.ZEMNls", "ProductMarkup.Title = \"Product Markup\";\n");
  const Outcome outcome = Run({}, "press Product Markup\npress Product Markup\npress Product Publish\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("| ProductMarkupButton (Product Markup) | ProductPublishButton (Product Publish) |"),
            std::string::npos)
      << outcome.out;
  const std::size_t markup = outcome.out.find("toolbar ProductMarkupToolbar (top): ProductMarkupNote\n");
  ASSERT_NE(markup, std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("toolbar ProductPublishToolbar (top): ProductPublishSheet\n", markup), std::string::npos)
      << outcome.out;
}

// A feature module loaded by name brings a command that changes the
// document: as a new user tries it, each step shows in the Undo entry,
// undo and redo follow, the history lists what is left, and a new step
// makes the Edit menu offer to repeat it.
class OrvixUndoTest : public OrvixProcessTest {
protected:
  OrvixUndoTest() {
    ZEMWriteTestFile(_modules.path() + "/Undo.ZEMDic", "ZEMUndoTestCommands\n");
    const char* modules = std::getenv("ZEM_MODULE_PATH");
    _extraEnv.push_back("ZEM_MODULE_PATH=" + std::string(modules ? modules : "") + ":" + _modules.path());
  }
  ZEMScopedTempDir _modules{"zem-orvix-undo"};
};

TEST_F(OrvixUndoTest, TheUndoEntriesNameTheStepsAndTheHistoryListsThem) {
  const Outcome outcome = Run({}, "press Close\nrun TstChange\nrun TstChange\nrun TstChange\nmenu Edit\n"
                                  "press Undo\npress Undo\npress Redo\nmenu Edit\npress Undo with History...\n"
                                  "dump\npress undoBtn\nrun TstChange\nmenu Edit\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  ExpectInOrder(outcome.out,
                {"Undo [Undo  (disabled) | Undo with History... (disabled)] | Redo [Redo  (disabled) |",
                 "Undo [Undo Add 3 | Undo with History...] | Redo [Redo  (disabled) |",
                 "Edit: Undo Add 3 | Repeat Last Command |",
                 "Undo [Undo Add 2 | Undo with History...] | Redo [Redo Add 3 | Redo with History...]",
                 "Undo [Undo Add 1 | Undo with History...] | Redo [Redo Add 2 | Redo with History...]",
                 "Undo [Undo Add 2 | Undo with History...] | Redo [Redo Add 3 | Redo with History...]",
                 "Edit: Undo Add 2 | Redo Add 3 |",
                 "dialog Undo: undoBtn <I_Undo> | Flush | Flush All\n",
                 "ZEMUndoRedoHistoryDlg \"DlgUndo\" title=\"Undo\"\n",
                 "ZEMDlgSelectorList \"undoList\" [*-1.Add 2] [-2.Add 1]\n",
                 "Undo [Undo Add 1 | Undo with History...] | Redo [Redo Add 2 |",
                 "Undo [Undo Add 2 | Undo with History...] | Redo [Redo  (disabled) |",
                 "Edit: Undo Add 2 | Repeat Last Command |"});
  EXPECT_NE(outcome.out.find("ZEMDragCheckButton \"Undo\" title=\"Undo Add 2\""), std::string::npos) << outcome.out;
}

// With two documents, the Undo entries show and undo the current window's
// steps, whichever window made them last.
TEST_F(OrvixUndoTest, EachWindowUndoesItsOwnSteps) {
  const Outcome outcome = Run({}, "press Close\nrun TstChange\nrun TstChange\nmenu File/New...\nrun TstChange\n"
                                  "window Product1\npress Undo\nwindow Product2\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  ExpectInOrder(outcome.out, {"Undo [Undo Add 2 | Undo with History...]", "windows: *Product1\n",
                              "Undo [Undo Add 1 | Undo with History...]", "windows: Product1 *Product2\n",
                              "Undo [Undo Add 2 | Undo with History...]", "windows: *Product1 Product2\n",
                              "Undo [Undo Add 1 | Undo with History...] | Redo [Redo Add 2 |",
                              "windows: *Product1 Product2\n",
                              "Undo [Undo Add 1 | Undo with History...] | Redo [Redo  (disabled) |",
                              "windows: Product1 *Product2\n"});
}

// Once the last document is closed, the Undo, Redo and repeat entries read
// as at a start without a document: no step or command of the closed one is
// left on them.
TEST_F(OrvixUndoTest, TheLastDocumentClosedLeavesNoStepOnTheUndoEntries) {
  const Outcome outcome =
      Run({}, "press Close\nrun TstChange\nrun TstChange\npress Undo\nrun TstChange\nclose\nmenu Edit\ndump\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  ExpectInOrder(outcome.out, {"Undo [Undo Add 1 | Undo with History...] | Redo [Redo Add 2 |",
                              "Undo [Undo (disabled) | Undo with History... (disabled)] | "
                              "Redo [Redo (disabled) | Redo with History... (disabled)]",
                              "windows: none\n", "ZEMDlgPushItem \"Redo\" title=\"Redo\" disabled icon=\"I_RedoOrRepeat\"\n"});
}

// In a development stage the load measurement records the workshop, the
// workbench and the add-in that a real run loads, each at its level.
TEST_F(OrvixExtrasTest, TheLoadMeasurementRecordsTheStepsOfARun) {
  ZEMScopedTempDir measures{"zem-orvix-measures"};
  _extraEnv.insert(_extraEnv.end(),
                   {"ZEM_DEVELOPMENT_STAGE=1", "ZEMAfrDllMeasure=1", "VBL_VDT_OUT=" + measures.path()});
  const Outcome outcome = Run({"-batch", "-e", "FileNew", "-e", "FileExit"});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  const std::string record = ZEMReadTestFile(measures.path() + "/ZEMAfrDllMeasure.txt");
  for (const char* step : {"\nProduct ", "\n    ProductCheck ", "\n  ProductStructure "})
    EXPECT_NE(("\n" + record).find(step), std::string::npos) << step << " in:\n" << record;
  EXPECT_NE(outcome.out.find("courant : Product "), std::string::npos) << outcome.out;
  EXPECT_EQ(ZEMReadTestFile(measures.path() + "/ZEMAfrDllRegressions.txt"), "");
}

// A new user meets the panel of favourite workbenches: a choice switches
// and closes it; closed with "noShowAtStart" checked, it stays away.
TEST_F(OrvixProcessTest, AFirstStartOffersTheFavouritesUntilTheUserSaysNo) {
  const Outcome first = Run({}, "press Product Review\n");
  EXPECT_EQ(first.code, 0) << first.err;
  const std::size_t panel = first.out.find("dialog Orvix: ProductStructureButton (Product Structure) [x] | ");
  ASSERT_NE(panel, std::string::npos) << first.out;
  const std::size_t chosen = first.out.find("> done\n", panel);
  ASSERT_NE(chosen, std::string::npos) << first.out;
  EXPECT_NE(first.out.find("toolbar ProductReviewToolbar (top): ProductMeasure\n", chosen), std::string::npos)
      << first.out;
  EXPECT_EQ(first.out.find("dialog Orvix", chosen), std::string::npos) << "closed by the choice\n" << first.out;
  const std::string config = ZEMReadTestFile(_settingsDir + "/FrameConfig.ZEMSettings");
  EXPECT_NE(config.find("int \"nb_fav\" 2\n"), std::string::npos) << config;

  const Outcome second = Run({}, "press noShowAtStart\npress Close\n");
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_NE(second.out.find("Do not show at start [x] | Close\n"), std::string::npos) << second.out;
  const Outcome third = Run({}, "quit\n");
  EXPECT_EQ(third.code, 0) << third.err;
  EXPECT_EQ(third.out.find("dialog Orvix"), std::string::npos) << third.out;
  EXPECT_NE(third.out.find("toolbar ProductReviewToolbar (top)"), std::string::npos) << "the last workbench\n"
                                                                                        << third.out;
}

// What the person dragged while customising is there again in the next
// session with the same settings.
TEST_F(OrvixProcessTest, ADragWhileCustomizingComesBackAfterARestart) {
  const Outcome first = Run({}, "press Close\nmenu Tools/Customize...\ndrag Print Now Standard before New...\n"
                                "tab Commands\npick catList All Commands\ndrag Fast Zoom Standard before Save\nok\n");
  EXPECT_EQ(first.code, 0) << first.err;
  const Outcome second = Run({}, "quit\n");
  EXPECT_EQ(second.code, 0) << second.err;
  EXPECT_NE(second.out.find("toolbar Standard (bottom): Print Now | New... | Open... | Fast Zoom | Save | Cut"),
            std::string::npos)
      << second.out;
}

// A new user arranges the Start menu, locks a workbench, gives a favourite
// an accelerator and sets two options; the next session keeps them all and
// no longer offers the locked workbench.
TEST_F(OrvixProcessTest, FavouritesLocksAndOptionsComeBackAfterARestart) {
  const Outcome first = Run({}, "press Close\nmenu Tools/Customize...\npick RightList Product Review\npress Remove\n"
                                "menu START\npick LeftList Product Review\npress Add\nmenu START\npress Remove\n"
                                "popup LeftList Product Review Lock/Unlock\npick RightList Product Structure\n"
                                "type AcceleratorText Ctrl+Alt+P\ntab Options\ncheck Large icons\nok NotifyMode\n"
                                "check Lock toolbar position\nok\n");
  EXPECT_EQ(first.code, 0) << first.err;
  for (const char* shown : {"> Start: Product Structure | - | Mechanical Design > | Digital Mockup >",
                            "> Start: Product Structure | Product Review | - |", "> done (unchecked)\n",
                            "Lock toolbar position [x] | OK\n"})
    EXPECT_NE(first.out.find(shown), std::string::npos) << shown << "\n" << first.out;
  // The lock's restart notice once, the icon size's once, none for the toolbar lock.
  for (const char* box : {"Message box ntfWarning2: Information", "Message box NotifyMode: Information"}) {
    const std::size_t at = first.err.find(box);
    EXPECT_NE(at, std::string::npos) << box << "\n" << first.err;
    EXPECT_EQ(first.err.find(box, at + 1), std::string::npos) << box;
  }
  const Outcome second = Run({}, "menu START\nmenu Tools/Customize...\ndump Customize\ntab Options\n");
  EXPECT_EQ(second.code, 0) << second.err;
  for (const char* shown : {"> Start: Product Structure | - | Mechanical Design > | - | 1 Product1 | - | Exit\n",
                            "\"LeftList\" [{I_WkbInterdiction} | Product Review] [ | Product Structure]\n",
                            "\"RightList\" [Product Structure]\n",
                            "| *Options] | Large icons (Button ratio) | Tooltips [x] | Lock toolbar position [x] | OK\n"})
    EXPECT_NE(second.out.find(shown), std::string::npos) << shown << "\n" << second.out;
  // The accelerator is the favourite's, stored with it.
  const Outcome third = Run({}, "menu Tools/Customize...\npick RightList Product Structure\ndump Customize\n");
  EXPECT_NE(third.out.find("\"AcceleratorText\" lines=1 first=0 text=\"Ctrl+Alt+P\""), std::string::npos) << third.out;
}

// The window commands name their action by their own argument: started
// without words, from the command line or the console, they still do it.
TEST_F(OrvixProcessTest, NewWindowWithoutWordsOpensAWindow) {
  const std::string file = _io / "a.model";
  ZEMWriteTestDocument(file);
  const Outcome outcome = Run({file, "-e", "NewWindow"}, "windows\nrun NewWindow\nwindows\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  const std::size_t two = outcome.out.find(">   a.model:1\n* a.model:2\n");
  EXPECT_NE(two, std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(">   a.model:1\n  a.model:2\n* a.model:3\n", two), std::string::npos) << outcome.out;
}

// Three files opened, seen in the Window menu and switched between there;
// the next sessions offer them again in the File menu, most recent first,
// without the one deleted meanwhile.
TEST_F(OrvixProcessTest, TheWindowMenuSwitchesAndTheNextSessionReopensARecentFile) {
  const std::string a = _io / "a.model", b = _io / "b.model", c = _io / "c.model";
  for (const std::string& file : {a, b, c}) ZEMWriteTestDocument(file);
  const auto expectInOrder = ExpectInOrder;

  const Outcome first = Run({}, "drop " + a + "\ndrop " + b + "\ndrop " + c +
                                    "\nmenu WINDOW\nmenu WINDOW/2 a.model\nmenu WINDOW\nquit\n");
  EXPECT_EQ(first.code, 0) << first.err;
  expectInOrder(first.out, {"windows: Product1 a.model b.model *c.model\n",
                            "> Window: New Window | Tile Horizontally | Tile Vertically | Cascade | - | 1 Product1 | "
                            "2 a.model | 3 b.model | 4 c.model\n",
                            "> done\n", "windows: Product1 *a.model b.model c.model\n"});

  const Outcome second = Run({}, "menu FILE\nmenu FILE/2 b.model\nmenu FILE\n");
  EXPECT_EQ(second.code, 0) << second.err;
  expectInOrder(second.out, {"| Properties | - | 1 c.model | 2 b.model | 3 a.model | - | Exit\n", "> done\n",
                             "windows: Product1 *b.model\n",
                             "| Properties | - | 1 b.model | 2 c.model | 3 a.model | - | Exit\n"});

  // A file gone is no longer offered; a folder is refused and not recorded.
  ASSERT_EQ(std::remove(c.c_str()), 0);
  const Outcome third = Run({}, "drop " + _io.path() + "\nmenu FILE\n");
  EXPECT_EQ(third.code, 0) << third.err;
  expectInOrder(third.out, {"it is a folder\n", "| Properties | - | 1 b.model | 2 a.model | - | Exit\n"});
}

// A new user switches from the Start menu's favourites and from its
// markets; the Workbench toolbar's button follows, and the recent files
// come before Exit.
TEST_F(OrvixProcessTest, TheStartMenuSwitchesToAFavouriteAndTheFileMenuListsRecentFiles) {
  const std::string a = _io / "a.model", b = _io / "b.model";
  for (const std::string& file : {a, b}) ZEMWriteTestDocument(file);
  const Outcome outcome = Run({}, "press Close\nmenu START\nmenu START/Product Review\ndrop " + a + "\ndrop " + b +
                                      "\nmenu FILE\nmenu START/Mechanical Design\n"
                                      "menu START/Mechanical Design/Product Structure\nquit\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  ExpectInOrder(outcome.out,
       {"toolbar Workbench (right): Product Structure\n",
        "> Start: Product Structure | Product Review | - | Mechanical Design > | Digital Mockup > | - | 1 Product1 | - | "
        "Exit\n",
        "> done\n",
        "toolbar Workbench (right): Product Review\n", "windows: Product1 a.model *b.model\n",
        "> File: New... | New from... | Open... | Close | - | Save | Save As... | Save All | Save All As... | - | "
        "Print... | Printers... | - | Desk... | Send To > | Properties | - | 1 b.model | 2 a.model | - | Exit\n",
        "> Mechanical Design: Product Structure\n", "> done\n", "toolbar Workbench (right): Product Structure\n"});
}

// The start hides many headers; their accelerators stay what the user
// stored, and none is stored for the others.
TEST_F(OrvixProcessTest, AStartKeepsTheUsersAcceleratorsOfHiddenHeaders) {
  const std::string general = _settingsDir + "/FrameGeneral.ZEMSettings";
  ZEMWriteTestFile(general,
                   "ZEMSettingRepository 1\n"
                   "repo \"Accelerators\" 1\n"
                   "  str \"Select\" \"Ctrl+Q\"\n"
                   "end\n");
  const Outcome outcome = Run({}, "quit\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  const std::string saved = ZEMReadTestFile(general);
  EXPECT_NE(saved.find("repo \"Accelerators\" 1\n  str \"Select\" \"Ctrl+Q\"\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("\" \"\"\n"), std::string::npos) << "no empty entry\n" << saved;
}

// A console session: the input and the texts expected on standard output,
// each after the one before it ("%f" stands for a file that exists, "%d"
// for a folder).
struct SessionCase {
  const char* label;
  std::string input;
  std::vector<std::string> shown;
  std::string absent = {};  // never on standard output when set
};

[[maybe_unused]] void PrintTo(const SessionCase& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

class OrvixConsoleTest : public OrvixProcessTest, public ::testing::WithParamInterface<SessionCase> {};

std::string Replace(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

TEST_P(OrvixConsoleTest, ShowsTheMainWindowAndActsOnIt) {
  const SessionCase& c = GetParam();
  const std::string file = _io / "part.model";
  ZEMWriteTestDocument(file);
  const auto placed = [&](const std::string& text) { return Replace(Replace(text, "%f", file), "%d", _io.path()); };
  const Outcome outcome = Run({}, placed(c.input));
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  std::size_t at = 0;
  for (const std::string& raw : c.shown) {
    const std::string text = placed(raw);
    const std::size_t found = outcome.out.find(text, at);
    EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << text << "\n" << outcome.out;
    if (found != std::string::npos) at = found + text.size();
  }
  if (!c.absent.empty()) {
    EXPECT_EQ(outcome.out.find(c.absent), std::string::npos) << outcome.out;
  }
}

const std::string kMainWindow =
    "== Orvix ==\n"
    "menu bar: Start | File | Edit | View | Insert | Tools | Window | Help\n"
    "toolbar Standard (bottom): New... | Open... | Save | Print Now | Cut (disabled) | Copy (disabled) | Paste (disabled) | "
    // No step yet: the title and the blank before the step.
    "Undo [Undo  (disabled) | Undo with History... (disabled)] | "
    "Redo [Redo  (disabled) | Redo with History... (disabled)] | What's This?\n"
    "toolbar Workbench (right): Product Structure\n"
    // The start document's window shows a navigation viewer and its view
    // entries.
    "toolbar View (bottom): Fly | Fit All In | Pan | Rotate | Zoom In | Zoom Out | Normal View | "
    "Quick View [QuickView1 | QuickView2 | QuickView3 | QuickView4 | QuickView5 | QuickView6 | QuickView7 | "
    "QuickView8] | View Mode [ViewModeOption1 | ViewModeOption2 | ViewModeOption3 | ViewModeOption4 | "
    "ViewModeOption5 | ViewModeOption6 | ViewModeOption7] | Swap Hide Show | Swap Visible Space\n"
    "toolbar ProductStructureToolbar (top): ProductInsertComponent\n"
    "hidden toolbars: Graphic Properties, 3D Mouse, Workbenches\n"
    // A first start offers the favourite workbenches.
    "dialog Orvix: ProductStructureButton (Product Structure) [x] | ProductReviewButton (Product Review) | "
    "Do not show at start | Close\n"
    "windows: *Product1\n"
    "status bar: Welcome to Orvix\n"
    "message log (hidden, ";

INSTANTIATE_TEST_SUITE_P(
    Table, OrvixConsoleTest,
    ::testing::Values(
        SessionCase{"StartView", "quit\n", {kMainWindow, "\n> "}},
        SessionCase{"MenuItemByTitles", "menu File/New...\n", {"> done\n", "windows: Product1 *Product2\n"}},
        SessionCase{"MenuItemByNamesIgnoringCase", "menu File > New\n", {"> done\n", "windows: Product1 *Product2\n"}},
        SessionCase{"MenuListsItsItems", "menu FILE\n",
                    {"> File: New... | New from... | Open... | Close | - | Save |", " | Send To > | "}},
        SessionCase{"DisabledItem", "menu EDIT/SelectionSave\n", {"> not possible now (hidden or disabled)\n"}},
        // Without a document the editor's commands are greyed; a new document brings them back.
        SessionCase{"EditorCommandsFollowTheDocument",
                    "close\nmenu FILE/Close\nmenu WINDOW/NewWindow\nmenu FILE/New\nmenu WINDOW/NewWindow\n",
                    {"> done\n", "windows: none\n", "> not possible now (hidden or disabled)\n",
                     "> not possible now (hidden or disabled)\n", "> done\n", "windows: *Product2\n", "> done\n",
                     "windows: Product2:1 *Product2:2\n"}},
        SessionCase{"ToolbarDockedFloatedAndPlaced",
                    "dock view left\ndock View floating\ndock View floating 300 200\ndock View top\n",
                    {"> done (View left)\n", "toolbar View (left): Fly", "> done (View floating)\n",
                     "> done (View floating at 300, 200)\n", "toolbar View (floating at 300, 200): Fly",
                     "> done (View top)\n", "toolbar View (top): Fly"}},
        SessionCase{"ToolbarDockRefused",
                    "dock View\ndock View sideways\ndock Nowhere top\ndock View floating 1 x\n"
                    "dock View floating 1 99999999999\ndock 3D Mouse left\n",
                    {"> dock needs a toolbar and top, bottom, left, right or floating [x y]\n",
                     "> dock needs a toolbar and top, bottom, left, right or floating [x y]\n",
                     "> no toolbar Nowhere shown\n", "> a place is two whole numbers\n",
                     "> a place is two whole numbers\n", "> no toolbar 3D Mouse shown\n"}},
        SessionCase{"ToolbarButtonByTitle", "press New...\n", {"> done\n", "windows: Product1 *Product2\n"}},
        SessionCase{"ToolbarButtonByName", "press Open\n",
                    {"> done\n", "windows: *Product1\n", "Cannot open \"\": no such file\n"}},
        SessionCase{"NothingOfThatName", "menu FILE/Nope\npress NEW_FROM\n",
                    {"> no menu item FILE/Nope\n", "> no button NEW_FROM\n"}},
        SessionCase{"DroppedFileOpens", "drop %f\n", {"> done\n", "windows: Product1 *part.model\n"}},
        SessionCase{"DroppedFolderSaysItIsAFolder", "drop %d\n",
                    {"> done\n", "windows: *Product1\n", "Cannot open \"%d\": it is a folder\n"}, "no such file"},
        SessionCase{"RecentFilesEntryOffersNothingWithoutRecentFiles", "menu FILE\nmenu FILE/FileMRU\n",
                    {"| Properties | - | Exit\n", "> no menu item FILE/FileMRU\n"}, "Cannot open \"\""},
        SessionCase{"HelpListsTheWindowActions", "help\n",
                    {"\n  windows ", "\n  window <title> ", "\n  close ", "\n  objects ", "\n  select [object] "}},
        // A word answer does not know is refused, not taken for OK.
        SessionCase{"AnswerRefusesAWordItDoesNotKnow", "answer cancle\nanswer Cancel\nanswer\n",
                    {"> answer takes ok, cancel, yes or no, not \"cancle\"\n", "> the next message box gets cancel\n",
                     "> answer takes ok, cancel, yes or no, not \"\"\n"}},
        // Two documents of two windows each, moved between and closed one
        // window after the other; the last window of a document closes it.
        SessionCase{"WindowAndCloseMoveBetweenDocuments",
                    "drop %f\nmenu WINDOW/NewWindow\nwindow product1\nmenu WINDOW/NewWindow\nwindow part.model:1\n"
                    "close\nwindow Product1:1\nclose\nmenu WINDOW/NewWindow\nwindow nope\nclose\nclose\nclose\n"
                    "close\nwindow part.model\n",
                    {"windows: Product1 *part.model\n", "windows: Product1 part.model:1 *part.model:2\n",
                     "> done\n", "windows: *Product1 part.model:1 part.model:2\n",
                     "windows: Product1:1 part.model:1 part.model:2 *Product1:2\n",
                     "windows: Product1:1 *part.model:1 part.model:2 Product1:2\n",
                     "windows: Product1:1 part.model *Product1:2\n", "windows: *Product1:1 part.model Product1:2\n",
                     "windows: part.model *Product1\n", "windows: part.model Product1:1 *Product1:2\n",
                     "> no window nope\n", "windows: part.model *Product1\n", "windows: *part.model\n",
                     "windows: none\n", "> no window\n", "> no window part.model\n"}},
        SessionCase{"ToolbarShownFromTheToolbarList", "menu VIEW/TOOLBARS\nmenu VIEW/TOOLBARS/3DxDevice\n",
                    {"> Toolbars: Standard | Workbench | Graphic Properties | View | 3D Mouse | Workbenches | "
                     "ProductStructureToolbar | - | Customize...\n",
                     "> done\n", "toolbar 3D Mouse (top): Translations | Rotations | ",
                     "hidden toolbars: Graphic Properties, Workbenches\n"}},
        // The sample workshop's insertions are undo steps; its undo command
        // takes back the last one only, and an empty stack changes nothing.
        SessionCase{"InsertionsAreUndoneOneAtATime",
                    "run ProductInsertComponent\nrun ProductInsertComponent\nrun ProductUndo\nrun ProductUndo\n"
                    "run ProductUndo\n",
                    {"  Components: 1\n  ProductInsertComponent canceled\n> ",
                     "  Components: 2\n  ProductInsertComponent canceled\n> ",
                     "status bar: Welcome to Orvix | Components: 1\n",
                     "  Components: 2\n  ProductInsertComponent canceled\n  Undo\n  Components: 1\n  ProductUndo canceled\n> ",
                     "  Undo\n  Components: 0\n  ProductUndo canceled\n> ",
                     "  Components: 0\n  ProductUndo canceled\n  ProductUndo canceled\n> "}},
        // While the customise dialog is open a toolbar press starts nothing;
        // after its OK the same press starts the command.
        SessionCase{"CustomizeStopsToolbarPressesUntilOK",
                    "menu Tools/Customize...\npress New...\npress Toolbars\npress OK\npress New...\n",
                    {"> done\n",
                     "dialog Customize: [*Start Menu | Toolbars | Commands | Options] | Add (Workbenches) (Favorites) | "
                     "Remove (Workbenches) (Favorites) | Ctrl | Shift | Alt | Other | OK\n",
                     "windows: *Product1\n", "> done\n", "windows: *Product1\n", "> done\n",
                     "dialog Customize: [Start Menu | *Toolbars | Commands | Options] | New... | Rename... | ", " | OK\n",
                     "> done\n", "windows: *Product1\n", "> done\n", "windows: Product1 *Product2\n"}},
        // Copy follows the selection; a copy pasted is a second object, selected.
        SessionCase{"EditMenuCopiesAndPastesTheSelection",
                    "objects\nmenu Edit\nselect Object2\nmenu Edit\nmenu Edit/Copy\nmenu Edit/Paste\nobjects\n"
                    "menu Edit\nselect Nope\n",
                    {"> objects: Object1 | Object2 | Object3\n",
                     " | - | Cut (disabled) | Copy (disabled) | Paste (disabled) | ",
                     "> objects: Object1 | *Object2 | Object3\n", " | - | Cut | Copy | ",
                     "> done\n", "> done\n", "> objects: Object1 | Object2 | Object3 | *Pasted1\n",
                     " | - | Cut | Copy | Paste | Paste Special... | - | Delete | ",
                     "> no object Nope\n"}},
        SessionCase{"CutTakesTheSelectedObjectOut", "select Object1\nmenu Edit/Cut\nobjects\nmenu Edit/Paste\nobjects\n",
                    {"> objects: *Object1 | Object2 | Object3\n", "> done\n", "> objects: Object2 | Object3\n",
                     "> done\n", "> objects: Object2 | Object3 | *Pasted1\n"}},
        // The verbs of the dialogs' controls; a control that is not there, of
        // another kind, or a line out of range is one line and changes nothing.
        SessionCase{"DialogVerbsOnTheFirstStartPanel",
                    "dialogs\ncheck Do not show at start\ncheck Close\ncheck Nope\ntab Nope\ntype Nope x\nok\n"
                    "ok Orvix\ncancel Nope\ndump Nope\ndump WorkbenchPanel\ncancel\ndialogs\ncancel\n",
                    {">   WorkbenchPanel \"Orvix\"\n", "> done (checked)\n",
                     "Do not show at start [x] | Close\n", "> Close is a ZEMDlgPushButton, not a check button\n",
                     "> no check button Nope in the open dialogs\n",
                     "> no tab page Nope in the open dialogs\n", "> no editor Nope x in the open dialogs\n",
                     "> no open dialog has an OK button\n", "> Orvix has no OK button\n",
                     "> no dialog Nope (dialogs lists them)\n", "> no dialog Nope (dialogs lists them)\n",
                     "> ZEMFrmWorkbenchPanel \"WorkbenchPanel\" title=\"Orvix\"\n  ZEMDlgFrame \"mainFrame\"\n",
                     "      ZEMDlgCheckButton \"ProductReviewButton\" unchecked icon=\"I_ProductReview\"\n",
                     "    ZEMDlgCheckButton \"noShowAtStart\" title=\"Do not show at start\" checked\n",
                     "> done\n", "> no open dialog\n", "> no open dialog\n"}},
        SessionCase{"DialogVerbsInTheCustomizeDialog",
                    "menu Tools/Customize...\ntab Options\ncheck Large icons\nok NotifyMode\ntab Commands\npick catList 9\n"
                    "pick catList\npick catList 1 2\ntype catList abc\npick catList All Commands\npress Show Properties...\n"
                    "type Alias Quick\ndump Customize\nok\nok\n",
                    {"dialog Customize: [Start Menu | Toolbars | Commands | *Options] | Large icons (Button ratio) [x] | ",
                     "> done (unchecked)\n", "> done\n", "dialog Customize: [Start Menu | Toolbars | *Commands | Options] | ",
                     "> no line 9 in catList (3 lines)\n", "> pick needs a line of catList (its number or its text)\n",
                     "> catList selects one line at a time\n", "> catList is a ZEMDlgSelectorList, not an editor\n",
                     "> done\n", "> done\n", "> done\n",
                     "ZEMDlgSelectorList \"catList\" [Macros] [Catalogs] [*All Commands]\n",
                     "ZEMDlgEditor \"AliasText\" lines=1 first=0 text=\"Quick\"\n", "> done\n",
                     "> no open dialog has an OK button\n"}},
        // The window selector lists the windows (past nine of them); the line
        // picked and activated becomes the current window.
        SessionCase{"WindowSelectorPicksAWindow",
                    "press Close\nrun FileNew\nrun FileNew\nrun FileNew\nrun FileNew\nrun FileNew\nrun FileNew\n"
                    "run FileNew\nrun FileNew\nrun FileNew\nmenu Window/More Windows ...\npick winList 11\n"
                    "pick winList Product3 activate\nwindows\n",
                    {"dialog WindowSelector: OK\n", "> no line 11 in winList (10 lines)\n", "> done\n",
                     "  Product2\n* Product3\n  Product4\n"}},
        // The commands list starts the command picked; the accelerator editor
        // refuses the accelerator another visible command holds and, after
        // the warning's OK, shows the edited command's own again.
        SessionCase{"CommandsListAndAcceleratorEditor",
                    "press Close\nmenu View/Commands List...\npick ListOfCommands New...\nok\nwindows\n"
                    "menu Tools/Customize...\ntab Commands\npick catList All Commands\npick comList Save\n"
                    "press Show Properties...\ntype AcceleratorText Ctrl+Alt+S\npick comList Fit All In\n"
                    "type AcceleratorText ctrl+alt+s\ndialogs\nok NotifyMode\ndump Customize\nok\n",
                    {"dialog Commands List: OK | Cancel\n", "* Product2\n",
                     "  NotifyMode \"Warning\" with OK\n", "ZEMDlgEditor \"AcceleratorText\" lines=0 first=0\n"}},
        // While customising, a toolbar button or a command of the list dragged
        // onto a toolbar; the next session shows them where they were put.
        SessionCase{"DragOntoToolbarsWhileCustomizing",
                    "press Close\ndrag Save ProductStructureToolbar\nmenu Tools/Customize...\n"
                    "drag Save ProductStructureToolbar\ndrag Print Now Standard before New...\ndrag Save View\n"
                    "drag Save Nope\ndrag Save Standard before Nope\ntab Commands\npick catList All Commands\n"
                    "drag Fast Zoom Standard before Open...\nok\n",
                    {"> ProductStructureToolbar does not take it\n",
                     "toolbar ProductStructureToolbar (top): ProductInsertComponent | Save\n",
                     "toolbar Standard (bottom): Print Now | New... | Open... | Cut |", "> View does not take it\n",
                     "> no button or list line and toolbar in \"Save Nope\"\n", "> no button Nope in Standard\n",
                     "toolbar Standard (bottom): Print Now | New... | Fast Zoom | Open... | Cut |"}},
        // The document that becomes current after a close is whole: it
        // closes, gets new windows and runs its workshop's commands.
        SessionCase{"ClosingADocumentLeavesTheNextOneWhole",
                    "menu File/New...\nmenu File/Close\nmenu File/Close\ndrop %f\ndrop %f\nrun DeleteWin\n"
                    "menu Window/New Window\nrun ProductInsertComponent\nrun ProductUndo\nmenu File/Close\n"
                    "menu File/New...\n",
                    {"windows: Product1 *Product2\n", "> done\n", "windows: *Product1\n", "> done\n", "windows: none\n",
                     "windows: *part.model\n", "windows: part.model:1 *part.model:2\n", "windows: *part.model\n",
                     "windows: part.model:1 *part.model:2\n", "  Components: 1\n", "  Components: 0\n",
                     "windows: none\n", "toolbar Workbench (right): Product Structure\n", "windows: *Product3\n"},
                    "no command"},
        SessionCase{"RunOfAnUnavailableCommandSaysSo", "close\nrun FileClose\n",
                    {"windows: none\n", "> Close is not available now\n"}},
        SessionCase{"RecentFilesCommandReadsItsWordsAsText", "run FileMRU no such words\n",
                    {"Cannot open \"no such words\": no such file\n"}},
        SessionCase{"ExitFromTheMenuEndsTheSession", "menu Start/Exit\nwindows\n", {"> done\n"}, "* Product1"}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// Settings that cannot be saved, several sessions on one settings folder,
// module lists that are no plain files.

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

std::string NotSaved(const std::string& name) { return "The settings \"" + name + "\" could not be saved to "; }

// Run as root, so an unwritable folder would not fail: the settings folder
// is a regular file here, so no file of it can be written.
TEST_F(OrvixProcessTest, SettingsThatCannotBeSavedAreToldOnceAndTheExitCodeFails) {
  const std::string notAFolder = _io / "file";
  ZEMWriteTestFile(notAFolder, "");
  _settingsDir = notAFolder;
  const Outcome batch = Run({"-batch", "-e", "FileExit"});
  EXPECT_EQ(batch.code, 1) << batch.err;
  EXPECT_EQ(Count(batch.err, "orvix: " + NotSaved("FrameGeneral")), 1u) << batch.err;
  EXPECT_EQ(Count(batch.err, "orvix: " + NotSaved("FrameConfig")), 1u) << batch.err;
  EXPECT_EQ(Count(batch.err, "Message box"), 0u) << batch.err;

  // A user at the console is told in a message box, once per repository,
  // even though "FrameGeneral" is saved again at the end.
  const Outcome console = Run({}, "run FileNew\nquit\n");
  EXPECT_EQ(console.code, 1) << console.err;
  EXPECT_EQ(Count(console.err, "Message box SettingsNotSaved: Settings not saved\n" + NotSaved("FrameGeneral")), 1u)
      << console.err;
  EXPECT_EQ(Count(console.err, NotSaved("FrameGeneral")), 1u) << console.err;
}

// A lock that is a named pipe would hold the end of the session for ever:
// the save is refused at once and told, as for a lock that is a folder.
TEST_F(OrvixProcessTest, ALockThatIsNoRegularFileFailsTheSaveInsteadOfWaiting) {
  const std::string general = _settingsDir + "/FrameGeneral.ZEMSettings";
  const std::string previous = "ZEMSettingRepository 1\nint \"Balloons\" 1\nend\n";
  ZEMWriteTestFile(general, previous);
  ::unlink((general + ".lock").c_str());
  ASSERT_EQ(::mkfifo((general + ".lock").c_str(), 0600), 0);
  const pid_t pid = Spawn({"-batch", "-e", "FileExit"});
  ASSERT_GT(pid, 0);
  const Outcome outcome = Wait(pid, 30);
  EXPECT_EQ(outcome.code, 1) << outcome.err;
  EXPECT_EQ(Count(outcome.err, "orvix: " + NotSaved("FrameGeneral") + general + ": cannot lock it: not a regular file."),
            1u)
      << outcome.err;
  EXPECT_EQ(ZEMReadTestFile(general), previous);
}

// A file size limit makes the write itself fail, as a full disk would: the
// file that was there stays as it was, byte for byte.
TEST_F(OrvixProcessTest, ASaveThatRunsOutOfSpaceKeepsThePreviousFile) {
  const std::string general = _settingsDir + "/FrameGeneral.ZEMSettings";
  const std::string previous = "ZEMSettingRepository 1\nstr \"Padding\" \"" + std::string(200000, 'p') + "\"\nend\n";
  ZEMWriteTestFile(general, previous);
  const pid_t pid = Spawn({"-batch", "-e", "FileExit"}, "", 0, 64 * 1024);
  ASSERT_GT(pid, 0);
  const Outcome outcome = Wait(pid);
  EXPECT_EQ(outcome.code, 1) << outcome.err;
  EXPECT_EQ(Count(outcome.err, "orvix: " + NotSaved("FrameGeneral") + general + ": cannot write it: File too large."),
            1u)
      << outcome.err;
  EXPECT_TRUE(ZEMReadTestFile(general) == previous) << "the previous file changed";
  EXPECT_FALSE(ZEMFileExists(ZEMAtomicTempPrefix(general) + std::to_string(pid) + "-1"));
}

// Sessions ending at the same moment save the same files: each save is
// whole, none reports a failure, and no temporary is left.
TEST_F(OrvixProcessTest, SeveralSessionsEndingAtOnceLeaveWholeSettings) {
  for (int round = 0; round < 3; ++round) {
    std::vector<pid_t> sessions;
    for (int k = 0; k < 6; ++k) sessions.push_back(Spawn({"-batch", "-e", "FileExit"}, "", k));
    for (pid_t pid : sessions) {
      ASSERT_GT(pid, 0);
      const Outcome outcome = Wait(pid);
      EXPECT_EQ(outcome.code, 0) << outcome.err;
      EXPECT_EQ(outcome.err.find("could not be saved"), std::string::npos) << outcome.err;
    }
    for (const char* name : {"FrameGeneral", "FrameConfig"}) {
      const std::string text = ZEMReadTestFile(_settingsDir + "/" + name + ".ZEMSettings");
      ZEMSettingRepository parsed;
      EXPECT_EQ(parsed.Parse(text), S_OK) << name << ":\n" << text;
      EXPECT_GT(parsed.GetSize(), 0) << name;
    }
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(_settingsDir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp") != std::string::npos) left.push_back(name);
  }
  EXPECT_TRUE(left.empty()) << left.front();
}

// Module lists that are a link to an endless device, a named pipe, a file
// of 200 MB on one line, or a line of junk: the start neither waits nor
// reads them whole, says what it skipped in a few short lines, and goes on.
TEST_F(OrvixProcessTest, ModuleListsThatAreNoBoundedFilesAreSkipped) {
  ZEMScopedTempDir modules("zem-orvix-modules");
  ASSERT_EQ(::symlink("/dev/zero", (modules / "a-zero.ZEMDic").c_str()), 0);
  ASSERT_EQ(::mkfifo((modules / "b-pipe.ZEMDic").c_str(), 0600), 0);
  ZEMWriteTestFile(modules / "c-huge.ZEMDic", "");
  ASSERT_EQ(::truncate((modules / "c-huge.ZEMDic").c_str(), 200 << 20), 0);
  ZEMWriteTestFile(modules / "d-junk.ZEMDic", "ZEMFileMenu\n" + std::string(100000, '!') + "\nNoSuchModule\n");
  const char* path = std::getenv("ZEM_MODULE_PATH");
  ZEMScopedEnv modulePath("ZEM_MODULE_PATH", modules.path() + (path ? std::string(":") + path : std::string()));
  const Outcome outcome = Run({"-batch", "-workbench", "Product Review", "-e", "FileExit"});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_EQ(outcome.out, "") << "the workbenches of the installation's list are known";
  for (const std::string& line :
       {"orvix: module list " + modules / "a-zero.ZEMDic" + " skipped: not a regular file\n",
        "orvix: module list " + modules / "b-pipe.ZEMDic" + " skipped: not a regular file\n",
        "orvix: module list " + modules / "c-huge.ZEMDic" + " skipped: too large\n",
        "orvix: module " + std::string(64, '!') + "... of " + modules / "d-junk.ZEMDic" + " not loaded\n",
        "orvix: module NoSuchModule of " + modules / "d-junk.ZEMDic" + " not loaded\n"})
    EXPECT_EQ(Count(outcome.err, line), 1u) << line << "\n" << outcome.err.substr(0, 2000);
  EXPECT_LT(outcome.err.size(), 2000u);
}

// As a user of a module with select and trap commands sees it: its
// workbench's toolbar offers the select box, whose trap modes keep one mode
// checked and disable the geometry trap for the polygon, and the check
// status, disabled until the module's check has run.
TEST_F(OrvixProcessTest, TheSelectBoxAndTheCheckStatusOfAModulesWorkbench) {
  ZEMScopedTempDir extras{"zem-orvix-selection"};
  ZEMWriteTestFile(extras.path() + "/Selection.ZEMDic", "ZEMIAApplicationFrame\n");
  const char* modules = std::getenv("ZEM_MODULE_PATH");
  _extraEnv.push_back("ZEM_MODULE_PATH=" + std::string(modules ? modules : "") + ":" ZEM_SELECTION_MODULE_DIR ":" +
                      extras.path());
  const Outcome outcome = Run({"-workbench", "ProductSelection"},
                              "press Outside Rectangle Selection\npress Polygon Selection\nrun ProductCheckRun\nquit\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  const std::string box = "toolbar ProductSelectionToolbar (top): Select Mode [Select | Trap on Geometry";
  const std::string modes =
      " | Rectangle Selection%s | Intersecting Rectangle Selection | Polygon Selection%s | Free Hand Selection | "
      "Free Hand Selection Including Hidden Objects | Outside Rectangle Selection%s | "
      "Outside Intersecting Rectangle Selection] | ReportHeader%s | ProductCheckRun\n";
  auto line = [&](const char* geometry, const char* polygon, const char* outside, const char* report,
                  const char* rectangle = "") {
    char text[1024];
    std::snprintf(text, sizeof text, modes.c_str(), rectangle, polygon, outside, report);
    return box + geometry + text;
  };
  std::size_t at = 0;
  // The start document's viewer shows the box's first mode.
  for (const std::string& expected : {line("", "", "", " (disabled)", " [x]"), line("", "", " [x]", " (disabled)"),
                                      line(" (disabled)", " [x]", "", " (disabled)"), line(" (disabled)", " [x]", "", "")}) {
    const std::size_t found = outcome.out.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << "\nafter offset " << at << " of\n" << outcome.out;
    at = found + expected.size();
  }
}

}  // namespace

// A new user's Help > Help Topics: the folder box asks for the documentation
// once, the browser (a recording xdg-open first on PATH) gets the frameset
// page whose main frame is the home page, and the next session finds the
// folder in the settings.
class OrvixHelpTopicsTest : public OrvixProcessTest {
protected:
  void WaitFor(int number, const std::string& text, std::size_t from = 0) {
    bool seen = false;
    for (int i = 0; i < 600 && !seen; ++i) {
      seen = OutputSoFar(number).find(text, from) != std::string::npos;
      if (!seen) ::usleep(50 * 1000);
    }
    ASSERT_TRUE(seen) << text << " not in:\n" << OutputSoFar(number);
  }
  // Runs the actions, waits for the browser, then quits.
  void HelpTopics(int number, const std::string& actions) {
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    ::fcntl(input[1], F_SETFD, FD_CLOEXEC);
    const pid_t pid = Spawn({}, "", number, RLIM_INFINITY, input[0]);
    ::close(input[0]);
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::write(input[1], actions.data(), actions.size()), static_cast<ssize_t>(actions.size()));
    bool opened = false;
    for (int i = 0; i < 600 && !opened; ++i) {
      opened = ZEMFileExists(_browser / "page");
      if (!opened) ::usleep(50 * 1000);
    }
    EXPECT_TRUE(opened) << OutputSoFar(number);
    ASSERT_EQ(::write(input[1], "quit\n", 5), 5);
    ::close(input[1]);
    EXPECT_EQ(Wait(pid, 60).code, 0);
  }
  ZEMScopedTempDir _docs{"zem-orvix-docs"};
  ZEMScopedTempDir _browser{"zem-orvix-browser"};
};

TEST_F(OrvixHelpTopicsTest, TheFolderIsAskedOnceAndTheBrowserGetsTheHomePage) {
  ZEMWriteTestFile(_docs / "English/resources/msgcatalog/CommonId2url.ZEMNls",
                   "ZEMFrame.HelpTopics = \"home/index.htm\";\n");
  ZEMWriteTestFile(_docs / "English/online/home/index.htm", "<html></html>");
  ZEMWriteTestFile(_browser / "xdg-open",
                   "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + (_browser / "args") + "'\ncp \"$1\" '" +
                       (_browser / "page.tmp") + "' && mv '" + (_browser / "page.tmp") + "' '" +
                       (_browser / "page") + "'\n");
  ::chmod((_browser / "xdg-open").c_str(), 0700);
  const char* path = std::getenv("PATH");
  _extraEnv.push_back("PATH=" + _browser.path() + ":" + (path ? path : "/usr/bin:/bin"));

  HelpTopics(1, "menu Help/Help Topics\ndialogs\nfolder " + _docs.path() + "\n");
  EXPECT_NE(OutputSoFar(1).find("fileBox \"Doc installation path\""), std::string::npos) << OutputSoFar(1);
  std::string args = ZEMReadTestFile(_browser / "args");
  EXPECT_EQ(args.substr(0, 2), "1\n") << "one argument";
  EXPECT_NE(args.find("/zemhlp"), std::string::npos) << args;
  const std::string page = ZEMReadTestFile(_browser / "page");
  EXPECT_NE(page.find("<frame name=\"main\" src=\"home/index.htm#ZEMFrame.HelpTopics\">"), std::string::npos) << page;
  const std::string docs = std::filesystem::canonical(_docs.path()).string();
  EXPECT_NE(page.find("<base href=\"file://" + docs + "/English/online/\">"), std::string::npos) << page;

  ::unlink((_browser / "page").c_str());
  HelpTopics(2, "menu Help/Help Topics\n");
  EXPECT_EQ(OutputSoFar(2).find("Doc installation path"), std::string::npos) << "asked once:\n" << OutputSoFar(2);
}

// As a new user: a command renamed on the commands page shows so in the
// menu and the toolbar, an icon picked in the browser becomes its icon,
// Reset... brings the title back; with a developer's set-up a user command
// is made, listed under "User" and declared again at the next start.
TEST_F(OrvixProcessTest, TheCommandsPageRenamesGivesAnIconResetsAndMakesUserCommands) {
  ZEMWriteTestFile(_io / "graphics/icons/normal/I_TstGear.bmp", ZEMTestBmpBytes(24, 24));
  _extraEnv = {"ZEMGraphicPath=" + (_io / "graphics/icons")};
  const Outcome first = Run({}, "press Close\nmenu Tools/Customize...\ntab Commands\npick catList All Commands\n"
                                "pick comList Save\npress Show Properties...\ntype edTitle Store\nmenu File\n"
                                "press edIconNormal\npress iconButton00\nok IconBrowser\ndump Customize\n"
                                "press Reset...\nok ResetDialog\nok\n");
  EXPECT_EQ(first.code, 0) << first.err;
  ExpectInOrder(first.out, {"toolbar Standard (bottom): New... | Open... | Store | ",
                            "> File: New... | New from... | Open... | Close | - | Store | ",
                            "dialog Icon Browser: ", "iconButton00 <I_TstGear>",
                            "ZEMDlgLabel \"thePB\" icon=\"I_TstGear\"",
                            "ZEMDlgLabel \"IconPict\" icon=\"I_TstGear\"",
                            "dialog Reset: ", "toolbar Standard (bottom): New... | Open... | Save | "});

  _extraEnv.push_back("FRAMESOURCEDIR=/src");
  _extraEnv.push_back("ZEM_DEVELOPMENT_STAGE=1");
  const Outcome second = Run({}, "menu Tools/Customize...\ntab Commands\npress User Command...\n"
                                 "type ed1 MyTool\ntype ed2 ZEMAppTestCommands\ntype ed3 ZEMAppTstCmdA\n"
                                 "ok HeaderMaker\ndump Customize\nok\n");
  EXPECT_EQ(second.code, 0) << second.err;
  ExpectInOrder(second.out, {"dialog User Command: ", "ZEMDlgSelectorList \"catList\"", "[*User]",
                             "ZEMDlgSelectorList \"comList\" [*MyTool]"});
  const Outcome third = Run({}, "menu Tools/Customize...\ntab Commands\npick catList User\ndump Customize\nok\n");
  EXPECT_EQ(third.code, 0) << third.err;
  ExpectInOrder(third.out, {"ZEMDlgSelectorList \"comList\" [*MyTool]"});
}
