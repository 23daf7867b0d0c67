// Both dumps as a person reaches them: orvix with the test workshop listed
// in a module list of its own, driven through its console.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DmpTestSupport.h"

namespace {
// Runs the orvix program as a child process on a scripted console session, then checks what it
// printed and which files it left behind. Run writes a module list and an action script into two
// scratch directories, builds one shell command around them and returns the captured output. Both
// directories belong to the fixture, so the files that orvix writes are still there for the test
// after Run returns.
class DumpsInOrvixTest : public ZEMIsolatedTest {
protected:
  // orvix's standard output and error for those actions.
  std::string Run(const std::string& actions) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the shell command needs it.
    std::ofstream(modules / "Dumps.ZEMDic") << "ZEMDmpTstWorkshop\n";
    std::ofstream(out / "actions.txt") << actions;
    const char* modulePath = std::getenv("ZEM_MODULE_PATH");
    // The test's own directory comes first in the module path and the inherited one follows it.
    // The 2>&1 stands after the output redirection, so errors land in output.txt too.
    const std::string command = "HOME='" + out.path() + "' ZEMAfrDeclarativeDump=1 ZEM_DISPLAY=console ZEM_MODULE_PATH='" +
                                modules.path() + ":" + (modulePath ? modulePath : "") + "' '" + ZEM_ORVIX_PATH +
                                "' < '" + out / "actions.txt" + "' > '" + out / "output.txt" + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return FileText(out / "output.txt");
  }
  ZEMScopedTempDir out{"zem-dump-orvix"};
  ZEMScopedTempDir modules{"zem-dump-modules"};
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

TEST_F(DumpsInOrvixTest, AUserWritesAnAddinAsXmlAndPrintsTwoRows) {
  // The console counts rows from 1: with Global in row 1, "2 4" picks TstDmpWs and the first row
  // of TstDmpAddinB, hence the two report files checked below.
  const std::string output =
      Run("press Close\nrun FileNew TstDmpWs\nrun DAfrDumpToDeclarativeFileHdr\nchoose Workshop add-in\n"
          "pick AddinWksToDump TstDmpAddinA\ntype PathEditor " + out / "ApplicationFrame/A.xml" + "\nok\n"
          "run ZEMAfrWksExpositionHdr\npick WorkList 2 4\ntype DirEditor " + out.path() + "\npress PRINT\nok\nquit\n");
  EXPECT_TRUE(Has(output, "dialog Write Command Model: Workshop (*) | Workbench ( ) | Workshop add-in ( ) | "
                          "Workbench add-in ( ) | Force the representation types | OK | Cancel\n"))
      << output;
  EXPECT_TRUE(Has(output, "Workshop add-in (*)")) << output;
  EXPECT_TRUE(Has(output, "Result of the dump\nThe dump was correctly done.\n")) << output;
  EXPECT_TRUE(Has(output, "dialog Workshops Report: OK | PRINT | Cancel\n")) << output;
  EXPECT_NE(ParsedBack(out / "ApplicationFrame/A.xml"), "");
  EXPECT_EQ(FileText(out / "ApplicationFrame/A.xml"), Golden("addinA-0.xml"));
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the report begins with this text.
  EXPECT_EQ(FileText(out / "TstDmpWs.txt").rfind("Workshop Exposition of TstDmpWs \n\n1- Header List \n\n", 0), 0U);
  EXPECT_TRUE(Has(FileText(out / "TstDmpWs.txt"), "\n Title of the toolbar=DmpTools and is Name=DmpTools\n"));
  EXPECT_EQ(FileText(out / "TstDmpAddinB.txt").rfind("Workshop Exposition of TstDmpAddinB \n", 0), 0U);
  EXPECT_FALSE(std::filesystem::exists(out / "Global.txt")) << "only the rows picked";
}
