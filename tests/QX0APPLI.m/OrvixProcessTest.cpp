// The built orvix run as a person runs it: its standard output, standard
// error and exit code.
#include <gtest/gtest.h>

#include <ostream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "ZEMAfrStartOptions.h"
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
    const std::string inFile = _io / "stdin", outFile = _io / "stdout", errFile = _io / "stderr";
    ZEMWriteTestFile(inFile, input);
    std::vector<std::string> env{"ZEM_SETTINGS_DIR=" + _settingsDir, "ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES};
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("ZEM_SETTINGS_DIR=", 0) && entry.rfind("ZEM_RESOURCE_PATH=", 0)) env.push_back(entry);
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
    posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Outcome outcome;
    const int spawned = posix_spawn(&pid, ZEM_ORVIX_PATH, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << ZEM_ORVIX_PATH;
    if (spawned != 0) return outcome;
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ZEMReadTestFile(outFile);
    outcome.err = ZEMReadTestFile(errFile);
    return outcome;
  }

  ZEMScopedTempDir _io{"zem-orvix-io"};
  ZEMScopedTempDir _settings{"zem-orvix-settings"};
  std::string _settingsDir = _settings.path();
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

TEST_F(OrvixProcessTest, TheDocumentClosesAndTheEndOfTheInputEndsTheSession) {
  const Outcome outcome = Run({}, "run FileClose\nwindows\n");
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("> no window\n"), std::string::npos) << outcome.out;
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
  ZEMWriteTestFile(file, "");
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
    "menu bar: START | FILE | EDIT | VIEW | INSERT | TOOLS | WINDOW | HELP\n"
    "toolbar Standard (bottom): FileNew | FileOpen | FileSave | ImmediatePrint | Cut | Copy | Paste | "
    "UndoCont [Undo | UndoHistory] | RedoCont [Redo | RedoHistory] | ZEMContextualHelpCommand\n"
    "toolbar WebBrowser (right): CurrentWorkbench | UnstackWorkbench\n"
    "toolbar VIEW (bottom): Reframe\n"
    "hidden toolbars: GraphicProperties, 3DxDevice, ZEMAfrWorkbenchesTlb\n"
    "windows: *Product1\n"
    "status bar: Welcome to Orvix\n"
    "message log (hidden, ";

INSTANTIATE_TEST_SUITE_P(
    Table, OrvixConsoleTest,
    ::testing::Values(
        SessionCase{"StartView", "quit\n", {kMainWindow, "\n> "}},
        SessionCase{"MenuItemByTitles", "menu FILE/FileNew\n", {"> done\n", "windows: Product1 *Product2\n"}},
        SessionCase{"MenuItemByNamesIgnoringCase", "menu File > New\n", {"> done\n", "windows: Product1 *Product2\n"}},
        SessionCase{"MenuListsItsItems", "menu FILE\n",
                    {"> FILE: FileNew | NewFrom | FileOpen | FileClose | - | FileSave |", " | SendTo > | "}},
        SessionCase{"DisabledItem", "menu EDIT/SelectionSave\n", {"> not possible now (hidden or disabled)\n"}},
        SessionCase{"ToolbarButtonByTitle", "press FileNew\n", {"> done\n", "windows: Product1 *Product2\n"}},
        SessionCase{"ToolbarButtonByName", "press Open\n",
                    {"> done\n", "windows: *Product1\n", "Cannot open \"\": no such file\n"}},
        SessionCase{"NothingOfThatName", "menu FILE/Nope\npress NEW_FROM\n",
                    {"> no menu item FILE/Nope\n", "> no button NEW_FROM\n"}},
        SessionCase{"DroppedFileOpens", "drop %f\n", {"> done\n", "windows: Product1 *part.model\n"}},
        SessionCase{"DroppedFolderSaysItIsAFolder", "drop %d\n",
                    {"> done\n", "windows: *Product1\n", "Cannot open \"%d\": it is a folder\n"}, "no such file"},
        SessionCase{"RecentFilesEntryOffersNothingWithoutRecentFiles", "menu FILE\nmenu FILE/FileMRU\n",
                    {"| FileProperties | - | FileExit\n", "> no menu item FILE/FileMRU\n"}, "Cannot open \"\""},
        SessionCase{"HelpListsTheWindowActions", "help\n", {"windows, window <title>, close, "}},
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
        SessionCase{"ExitFromTheMenuEndsTheSession", "menu START/FileExit\nwindows\n", {"> done\n"}, "* Product1"}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.label); });

}  // namespace
