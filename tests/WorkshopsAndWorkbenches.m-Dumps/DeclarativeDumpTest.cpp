// The declarative XML writer over the test workshop: the files against
// golden ones, the failures that write nothing, texts that must survive the
// trip through the file, and the paths it will not write.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DmpTestSupport.h"
#include "ZEMAfrDumpToDeclarativeAlgo.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMIDOMDocument.h"
#include "ZEMIXMLDOMDocumentBuilder.h"

namespace {
using Algo = ZEMAfrDumpToDeclarativeAlgo;

ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

// Uses a new writer for each dump, so nothing a writer remembers can carry over to the next call.
// The answer is 1 for a written file and 0 for a failure.
int Dump(const std::string& path, const std::string& name, Algo::AfrElementType type, ZEMCmdAccess* access,
         int option) {
  Algo algo;
  return algo.DumpToDeclarativeFile(U(path), U(name), type, access, option);
}

// Sorted because a directory iterator gives its entries in no particular order; only the names are
// kept, so the list can be compared with a literal.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class DeclarativeDumpTest : public DumpTest {
protected:
  // The failure switches are static and would outlive the test, so they are set back even when an
  // assertion leaves it early; 0 and -1 stand for no failure.
  void TearDown() override { ZEMIXMLDOMDocumentBuilder::SetFailures(0), ZEMIDOMDocument::FailElementCreationAfter(-1); }
};
}  // namespace

TEST_F(DeclarativeDumpTest, EachKindOfDumpWritesTheGoldenFile) {
  // Comes first because Workbench answers null until a workshop is current, and the table below
  // takes both pointers.
  ZEMCmdWorkshop* workshop = EnterWorkshop();
  ASSERT_TRUE(workshop);
  ASSERT_TRUE(Workbench());
  // The digit in each file name is the option passed. Add-ins are looked up from the access that
  // carries them: the workshop for TstDmpAddinA and TstDmpAddinB, the workbench for TstDmpWbAddin.
  const struct {
    const char* file;
    const char* name;
    Algo::AfrElementType type;
    ZEMCmdAccess* access;
    int option;
  } cases[] = {{"workshop-0.xml", "TstDmpWs", Algo::Workshop, workshop, 0},
               {"workshop-1.xml", "TstDmpWs", Algo::Workshop, workshop, 1},
               {"workbench-0.xml", "TstDmpWb", Algo::Workbench, Workbench(), 0},
               {"workbench-1.xml", "TstDmpWb", Algo::Workbench, Workbench(), 1},
               {"addinA-0.xml", "TstDmpAddinA", Algo::Addin, workshop, 0},
               {"addinB-1.xml", "TstDmpAddinB", Algo::Addin, workshop, 1},
               {"wbaddin-0.xml", "TstDmpWbAddin", Algo::Addin, Workbench(), 0}};
  // The variable only has to be set; its value is not looked at. The golden files are then
  // overwritten before they are compared, so such a run shows that the dumps succeed and parse but
  // not that their content is as before.
  const bool regenerate = std::getenv("ZEM_DMP_REGENERATE") != nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = out / c.file;
    ASSERT_EQ(Dump(path, c.name, c.type, c.access, c.option), 1);
    // Checked apart from the golden text, so that a golden file which is itself no well-formed XML
    // would still be noticed.
    EXPECT_NE(ParsedBack(path), "");
    if (regenerate) std::filesystem::copy_file(path, std::string(ZEM_DMP_GOLDEN) + "/" + c.file,
                                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(FileText(path), Golden(c.file));
  }
}

TEST_F(DeclarativeDumpTest, TheGlobalWorkshopNamesTheGeneralAddinInterface) {
  // The frame itself serves as the access of the global workshop, so no workshop has to be
  // entered.
  ASSERT_EQ(Dump(out / "g.xml", "GlobalWorkshop", Algo::Workshop, Letter(), 0), 1);
  const std::string parsed = ParsedBack(out / "g.xml");
  // The two leading blanks are the element's depth as ParsedBack writes it, and the line end makes
  // sure that the interface name is complete and the last attribute.
  EXPECT_NE(parsed.find("  ZEMCmdInterface AdnWksInterface=ZEMIAfrGeneralWksAddin\n"), std::string::npos) << parsed;
  EXPECT_NE(parsed.find("  ZEMCmdWorkshop Name=GlobalWorkshop"), std::string::npos) << parsed;
}

TEST_F(DeclarativeDumpTest, AFailureAnywhereAnswersZeroAndWritesNoFile) {
  ZEMCmdWorkshop* workshop = EnterWorkshop();
  ASSERT_TRUE(workshop);
  // A workshop made directly, with a name that no factory knows. It belongs to this test and is
  // released at the end.
  auto* stray = new ZEMCmdWorkshop(ZEMString("NoFactory"), ZEMCmdAccess::Declared);
  // An ordinary file where one case expects a folder. It is also the only entry the output folder
  // may hold after each case.
  const std::string blocked = out / "file-in-the-way";
  std::ofstream(blocked) << "x";
  // Each case breaks one thing and leaves the rest valid, so the 0 can be put down to that one
  // cause. In the last two fields 0 and -1 inject nothing; 12 lets the dump make some elements
  // first, so that it fails with a half-built document.
  const struct {
    const char* name;
    std::string path;
    std::string dumped;
    Algo::AfrElementType type;
    ZEMCmdAccess* access;
    int failures;
    int elementsBeforeFailure;
  } cases[] = {
      {"empty path", "", "TstDmpWs", Algo::Workshop, workshop, 0, -1},
      {"empty name", out / "a.xml", "", Algo::Workshop, workshop, 0, -1},
      {"null access", out / "a.xml", "TstDmpWs", Algo::Workshop, nullptr, 0, -1},
      {"a workshop name whose factory answers no workshop", out / "a.xml", "TstDmpWb", Algo::Workshop, workshop, 0,
       -1},
      {"the workshop's name on an access of another class", out / "a.xml", "TstDmpWs", Algo::Workshop, Workbench(),
       0, -1},
      {"the workbench's name on the workshop", out / "a.xml", "TstDmpWb", Algo::Workbench, workshop, 0, -1},
      {"a workshop without factory token", out / "a.xml", "NoFactory", Algo::Workshop, stray, 0, -1},
      {"a workbench name whose factory answers no workbench", out / "a.xml", "TstDmpWs", Algo::Workbench,
       Workbench(), 0, -1},
      {"no builder", out / "a.xml", "TstDmpWs", Algo::Workshop, workshop, 1, -1},
      {"no document", out / "a.xml", "TstDmpWs", Algo::Workshop, workshop, 2, -1},
      {"the builder cannot write", out / "a.xml", "TstDmpWs", Algo::Workshop, workshop, 4, -1},
      {"an element cannot be made midway", out / "a.xml", "TstDmpWs", Algo::Workshop, workshop, 0, 12},
      {"a folder that does not exist", out / "missing/a.xml", "TstDmpWs", Algo::Workshop, workshop, 0, -1},
      {"a path below a file", blocked + "/a.xml", "TstDmpWs", Algo::Workshop, workshop, 0, -1},
      {"a path that is a folder", out.path(), "TstDmpWs", Algo::Workshop, workshop, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZEMIXMLDOMDocumentBuilder::SetFailures(c.failures);
    ZEMIDOMDocument::FailElementCreationAfter(c.elementsBeforeFailure);
    EXPECT_EQ(Dump(c.path, c.dumped, c.type, c.access, 0), 0);
    // Switched off right after the dump, so that an injected failure cannot reach the next case.
    ZEMIXMLDOMDocumentBuilder::SetFailures(0);
    ZEMIDOMDocument::FailElementCreationAfter(-1);
    // Compares the whole folder and not just the path asked for, so a leftover under another name,
    // such as a partial file, is found too. A file left by one case would also fail those after
    // it.
    EXPECT_EQ(FilesIn(out.path()), std::vector<std::string>{"file-in-the-way"}) << "nothing written, not even partly";
  }
  stray->Release();
}

TEST_F(DeclarativeDumpTest, MarkupAndNonAsciiTextsReadBackAsTheyWereAndBadBytesBecomeReplacementCharacters) {
  ZEMCmdWorkshop* workshop = EnterWorkshop();
  ASSERT_TRUE(workshop);
  const std::string addin = "Add<in> & \"quotes\" 'é'";
  const std::string toolbar = "Tlb & <b> \"ü\" 'x'";
  // An XML parser turns a plain tab or line break inside an attribute into a blank, so this text
  // comes back unchanged only if both are written as character references.
  const std::string command = "Cmd\t\"&\"\n<日本>";
  auto* container = new ZEMCmdContainer(ZEMString(toolbar), ZEMCmdAccess::Declared);
  container->SetAnchorName(ZEMString("Anch'or&"));
  // The literal is split because a hex escape takes in every hex digit that follows, and the b of
  // "bytes" is one. The bytes ff and fe are never valid in UTF-8, and 01 is a character XML 1.0
  // does not allow.
  auto* starter = new ZEMCmdStarter(ZEMString("Bad\xff\xfe" "bytes\x01"), ZEMCmdAccess::Declared);
  starter->SetCommand(ZEMString(command), 0);
  container->SetChild(starter);
  container->SetAddin(ZEMString(addin), 1);
  // The add-in's toolbar hangs below a holder, which is the access handed to the dump, so the
  // writer has to find the container by its add-in name.
  auto* holder = new ZEMCmdContainer(ZEMString("Holder"), ZEMCmdAccess::Declared);
  holder->SetChild(container);

  const std::string path = out / "texts.xml";
  ASSERT_EQ(Dump(path, addin, Algo::Addin, holder, 0), 1);
  const std::string parsed = ParsedBack(path);
  ASSERT_NE(parsed, "") << FileText(path);
  EXPECT_NE(parsed.find("qxn:name=" + addin + "Headers"), std::string::npos) << parsed;
  EXPECT_NE(parsed.find("ZEMCmdContainer Name=" + toolbar + " Anchor=Anch'or&\n"), std::string::npos) << parsed;
  // Each of the three bad bytes becomes its own U+FFFD, which is EF BF BD in UTF-8; the good text
  // between them stays.
  EXPECT_NE(parsed.find("ZEMCmdStarter Name=Bad\xEF\xBF\xBD\xEF\xBF\xBD" "bytes\xEF\xBF\xBD Command=" + command),
            std::string::npos)
      << parsed;
  holder->Release();
}

TEST_F(DeclarativeDumpTest, APathWrittenBeforeGetsANumberAndALinkIsNotWrittenThrough) {
  ZEMCmdWorkshop* workshop = EnterWorkshop();
  ASSERT_TRUE(workshop);
  const std::string path = out / "TstDmpWs.xml";
  ASSERT_EQ(Dump(path, "TstDmpWs", Algo::Workshop, workshop, 0), 1);
  const std::string first = FileText(path);
  {
    // A writer of its own instead of the Dump helper, because only the writer can tell which path
    // it really wrote.
    Algo algo;
    ASSERT_EQ(algo.DumpToDeclarativeFile(U(path), U("TstDmpWs"), Algo::Workshop, workshop, 1), 1);
    EXPECT_EQ(algo.GetWrittenPath(), out / "TstDmpWs_2.xml");
  }
  EXPECT_EQ(FileText(path), first) << "the first dump stays";
  // The second dump used option 1, so its golden text differs from that of the first and shows
  // which dump went into which file.
  EXPECT_EQ(FileText(out / "TstDmpWs_2.xml"), Golden("workshop-1.xml"));
  // The plain name and _2 are both taken by now, so the third dump goes to _3, although this
  // writer is a new one.
  ASSERT_EQ(Dump(path, "TstDmpWs", Algo::Workshop, workshop, 0), 1);
  EXPECT_TRUE(std::filesystem::exists(out / "TstDmpWs_3.xml"));

  const std::string target = out / "target.txt";
  std::ofstream(target) << "keep";
  // An existing ordinary file leads to a numbered name, but a link at the asked path makes the
  // dump fail, and the file it points to keeps its text.
  ASSERT_EQ(::symlink(target.c_str(), (out / "link.xml").c_str()), 0);
  EXPECT_EQ(Dump(out / "link.xml", "TstDmpWs", Algo::Workshop, workshop, 0), 0);
  EXPECT_EQ(FileText(target), "keep");
}
