// The built orvix's Help menu as a new user tries it in the console: the
// About box, help on a feature module's running command, and the learning
// suite; pages reach the browser, a recording xdg-open first on PATH.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ZEMFile.h"
#include "ZEMIALevelInfo.h"
#include "ZEMTestSupport.h"

namespace {

// Runs the built orvix as a separate process on a script of console actions, then checks what it
// printed and what its browser was handed. The constructor lists the test module in a dictionary
// and writes a shell script named xdg-open. Run puts that script's folder first on PATH and the
// dictionary's folder last on the module path, and returns the printed text. Opened then waits for
// the page the script leaves behind. The process and the test share nothing but files in temporary
// folders, so Opened must follow Run.
class OrvixHelpTest : public ::testing::Test {
protected:
  OrvixHelpTest() {
    ZEMWriteTestFile(_modules / "Help.ZEMDic", "ZEMHlpTstCommands\n");
    // Keeps its arguments and the page (a web address as its text).
    const std::string page = _browser / "page", temporary = _browser / "page.tmp";
    // "args" gets the argument count and the first argument, one per line, before the page is
    // written. The page is written under a temporary name and then renamed, so once "page" exists
    // both files are complete.
    ZEMWriteTestFile(_browser / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + (_browser / "args") +
                                                "'\nif [ -f \"$1\" ]; then cp \"$1\" '" + temporary +
                                                "'; else printf '%s' \"$1\" > '" + temporary + "'; fi\nmv '" +
                                                temporary + "' '" + page + "'\n");
    ::chmod((_browser / "xdg-open").c_str(), 0700);
  }

  // Runs orvix on the actions with the variables given (NAME=value ...);
  // answers what it printed.
  std::string Run(const std::string& actions, const std::string& variables = "") {
    // The actions must end with a newline, or "quit" would join the last one: "press OK" would
    // become "press OKquit".
    ZEMWriteTestFile(_work / "input", actions + "quit\n");
    const char* modules = std::getenv("ZEM_MODULE_PATH");
    const char* path = std::getenv("PATH");
    // The variables are pasted in unquoted, so the caller quotes their values. The paths stand in
    // single quotes and must not contain one themselves.
    const std::string command = "cd '" + _work.path() + "' && env -u ZEM_RESOURCE_PATH ZEM_SETTINGS_DIR='" +
                                _settings.path() + "' ZEM_MODULE_PATH='" + (modules ? modules : "") + ":" +
                                _modules.path() + "' PATH='" + _browser.path() + ":" + (path ? path : "/usr/bin:/bin") +
                                "' " + variables + " '" + ZEM_ORVIX_PATH + "' < input > output 2>&1";
    // The status is the shell's wait status, hence the two macros. The check does not stop the
    // test, so the output still reaches the caller's messages.
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return ZEMReadTestFile(_work / "output");
  }
  // What the browser was given, once it has it ("" when it never did).
  std::string Opened() {
    // Waits at most 600 times 50 ms, that is 30 seconds, since the browser script may still be
    // running after orvix has ended. It looks for "page" rather than "args" because "page" comes
    // last.
    for (int i = 0; i < 600 && !ZEMFileExists(_browser / "page"); ++i) ::usleep(50 * 1000);
    return ZEMFileExists(_browser / "page") ? ZEMReadTestFile(_browser / "args") : "";
  }

  ZEMScopedTempDir _work{"zem-orvix-help"};
  ZEMScopedTempDir _settings{"zem-orvix-help-settings"};
  ZEMScopedTempDir _modules{"zem-orvix-help-modules"};
  ZEMScopedTempDir _browser{"zem-orvix-help-browser"};
};

TEST_F(OrvixHelpTest, TheAboutBoxShowsItsLinesAndOKClosesIt) {
  const std::string out = Run("press Close\nmenu Help/About Orvix\ndump HelpAboutWindow\npress OK\ndialogs\n");
  const std::size_t box = out.find("ZEMHelpAboutCommand \"HelpAboutWindow\" title=\"About Orvix\"\n");
  // Has to stop the test here: the searches and substr below start at this position.
  ASSERT_NE(box, std::string::npos) << out;
  std::size_t at = box;
  for (const std::string& line : std::vector<std::string>{"  ZEMDlgFrame \"F3\"", "    ZEMDlgFrame \"F4\"",
        "      ZEMDlgLabel \"ZEMIArQzR1\" title=\"Orvix Version 1 Release 0. Copyright the Orvix makers.\" left",
        "      ZEMDlgLabel \"LevelLabel\" title=\"Build Level: " + ZEMGetBuildLevel().str() + "\" left",
        "      ZEMDlgLabel \"CopyrightWarn01\" title=\"ZEMIA is a registered trademark of the Orvix makers.\" left",
        "      ZEMDlgSeparator \"Sep0\"", "  ZEMDlgLabel \"ZEMIAIcon\" icon=\"I_ZEMHelpAboutCommand\"",
        "  ZEMDlgSeparator \"Sep\""}) {
    // Each search starts at the previous match, so the lines must come in this order, though
    // others may stand between them. The closing quote in the text keeps "Sep" from matching
    // "Sep0".
    at = out.find(line + "\n", at);
    ASSERT_NE(at, std::string::npos) << line << " not in order in:\n" << out.substr(box);
  }
  // Searching from the box's last line makes sure the message was printed after the box was
  // dumped.
  EXPECT_NE(out.find("no open dialog", at), std::string::npos) << "OK closed it:\n" << out.substr(at);
}

TEST_F(OrvixHelpTest, HelpOnTheRunningCommandOfAModuleOpensItsPage) {
  ZEMScopedTempDir docs{"zem-orvix-help-docs"};
  ZEMWriteTestFile(docs / "English/resources/msgcatalog/CommonId2url.ZEMNls", "Tst.Helped = \"tst/helped.htm\";\n");
  ZEMWriteTestFile(docs / "English/online/tst/helped.htm", "<html></html>");
  const std::string out =
      Run("press Close\nrun TstHelped\nmenu Help/Orvix Help on the Current Command\n", "ZEMDocView='" + docs.path() + "'");
  const std::string args = Opened();
  ASSERT_FALSE(args.empty()) << out;
  // The count is enough here: the second line is the path of a page made during the run, so its
  // content is checked instead.
  EXPECT_EQ(args.substr(0, 2), "1\n") << "one argument";
  const std::string page = ZEMReadTestFile(_browser / "page");
  // The page opened is a frame page that loads the catalogue's page, with the help identifier as
  // its anchor.
  EXPECT_NE(page.find("<frame name=\"main\" src=\"tst/helped.htm#Tst.Helped\">"), std::string::npos) << page;
}

TEST_F(OrvixHelpTest, AButtonPickedAfterWhatsThisGivesItsHelp) {
  ZEMScopedTempDir docs{"zem-orvix-help-docs"};
  ZEMWriteTestFile(docs / "English/resources/msgcatalog/CommonId2url.ZEMNls", "Tst.Helped = \"https://docs.example/tst.htm\";\n");
  // The same pick is made twice: once before the mode is on, which must be refused, and once after
  // the button has turned it on.
  const std::string out = Run("press Close\nwhatsthis TstHelped\npress What's This?\nwhatsthis TstHelped\n"
                              "menu Help/Orvix Help on the Current Command\n",
                              "ZEMDocView='" + docs.path() + "'");
  EXPECT_NE(out.find("not in the What's This? mode"), std::string::npos) << "a pick needs the mode:\n" << out;
  EXPECT_EQ(Opened(), "1\nhttps://docs.example/tst.htm\n") << out;
}

TEST_F(OrvixHelpTest, LearningOpensTheSuitesStartPage) {
  ZEMScopedTempDir suite{"zem-orvix-help-suite"};
  ZEMWriteTestFile(suite / "default.htm", "<html>lessons</html>");
  const std::string out = Run("press Close\nmenu Help/Learning...\n", "ZEMMentorixPath='" + suite.path() + "'");
  const std::string args = Opened();
  ASSERT_FALSE(args.empty()) << out;
  // The temporary folder may be reached through a symbolic link, so the expected path is resolved
  // first.
  EXPECT_EQ(args, "1\n" + std::filesystem::canonical(suite.path()).string() + "/default.htm\n");
  EXPECT_EQ(ZEMReadTestFile(_browser / "page"), "<html>lessons</html>");
}

}  // namespace
