// The page of a help identifier over documentation trees on disk, the
// documentation path, and the frameset page written for a local page.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "HelpTestSupport.h"
#include "ZEMMsgCatalog.h"
#include "ZEMPathServices.h"

namespace {

// These equal the texts ZEMHelpNotify shows for codes 0, 2 and 4, so a failed lookup can be told
// apart by its box alone.
const char* const kNoPath = "The Documentation installation path is not correctly set.";
const char* const kNoDocument = "No document is associated to the current command.";
const char* const kNoAccess = "Problem while trying to access the documentation file.";

class HelpIdToURLTest : public HelpTest {
protected:
  // The page of id, "" when the lookup failed.
  std::string Lookup(const std::string& id, int* result = nullptr) {
    // GetURL hands over a new string that the caller deletes. The text follows page and not
    // answer, because the two are independent: when the frameset cannot be written, the lookup
    // answers -1 and still gives a page.
    ZEMUnicodeString* page = nullptr;
    const int answer = ZEMHelpIdToURL::GetURL(page, ZEMUStr(id), "DocumentMap.Name");
    if (result) *result = answer;
    std::string text = page ? page->ToUTF8() : "";
    delete page;
    return text;
  }
  // The main frame's source and the base of the frameset page written last.
  static std::string Frameset() { return ZEMReadTestFile(ZEMHelpIdToURL::GetFramesetFileName()); }
  static std::string Between(const std::string& text, const std::string& before, const std::string& after) {
    const std::size_t at = text.find(before);
    if (at == std::string::npos) return "<none>";
    const std::size_t from = at + before.size();
    return text.substr(from, text.find(after, from) - from);
  }
};

// A match in the documentation language in any folder wins over English;
// the English match is the first over all folders.
TEST_F(HelpIdToURLTest, LanguageMatchesWinOverTheFirstEnglishMatch) {
  struct Case {
    const char* what;
    const char* language;  // ZEM_LANGUAGE
    const char* productLine;
    const char* id;
    const char* mainSource;  // the main frame's page, or the address answered
    const char* base;        // relative to the docs folder; "" for an address
  };
  // Id.French stands in B's English catalogue and in C's French one; C wins although B comes
  // earlier in the path. Id.English stands in B and C, and B wins by order, even when the language
  // is French. Id.Flat is found only in D, which has no language folder, so its base is D/online/
  // directly.
  const Case cases[] = {
      {"French match of the third folder", "French", "", "Id.French", "book_AB/fr.htm#Id.French", "C/French/online/French/"},
      {"first English match", "French", "", "Id.English", "book_AB/b.htm#Id.English", "B/English/online/"},
      {"English documentation", "", "", "Id.English", "book_AB/b.htm#Id.English", "B/English/online/"},
      {"catalogue without the language folder", "", "", "Id.Flat", "flat/f.htm#Id.Flat", "D/online/"},
      {"product-line catalogue", "", "PL", "Id.Line", "line/l.htm#Id.Line", "A/English/online/"},
      {"absolute address", "", "", "Id.Web", "https://example.com/doc?a=1", ""},
      {"ftp address", "", "", "Id.Ftp", "ftp://example.com/doc", ""},
      // /p1 and /p2 both become "/p".
      {"two parameters", "", "", "Id.Params", "p/p/p/x.htm#Id.Params", "A/English/online/"},
  };
  const DocTree a = Tree("A"), b = Tree("B"), c = Tree("C"), d = Tree("D");
  a.Catalog("", "Other = \"o.htm\";\nId.Web = \"https://example.com/doc?a=1\";\nId.Ftp = \"ftp://example.com/doc\";\n"
                "Id.Params = \"p/p1/p2/x.htm\";\n");
  // The file name carries the product line in place of "Common". It is consulted in the row that
  // sets ZEMDocProductLine to PL, the only row asking for Id.Line.
  a.Catalog("", "Id.Line = \"line/l.htm\";\n", "PLId2url.ZEMNls");
  a.Page("", "line/l.htm");
  a.Page("", "p/p/p/x.htm");
  b.Catalog("", "Id.English = \"book_AB/b.htm\";\nId.French = \"book_AB/wrong.htm\";\n");
  b.Page("", "book_AB/b.htm");
  c.Catalog("", "Id.English = \"book_AB/c.htm\";\n");
  c.Catalog("French", "Id.French = \"book_AB/fr.htm\";\n");
  c.Page("French", "book_AB/fr.htm");
  // Written by hand because the tree helper places its files under a language folder, English by
  // default, and this row needs a folder without one.
  ZEMWriteTestFile(d.root + "/resources/msgcatalog/CommonId2url.ZEMNls", "Id.Flat = \"flat/f.htm\";\n");
  ZEMWriteTestFile(d.root + "/online/flat/f.htm", "<html></html>");

  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ZEMScopedEnv language("ZEM_LANGUAGE", *k.language ? k.language : nullptr);
    ZEMScopedEnv line("ZEMDocProductLine", *k.productLine ? k.productLine : nullptr);
    // Colons and semicolons are mixed on purpose: both must separate folders, and their order is
    // the search order.
    ZEMScopedEnv path("ZEMDocView", a.root + ":" + b.root + ";" + c.root + ":" + d.root);
    int result = -1;
    const std::string page = Lookup(k.id, &result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(BoxTexts().empty());
    // Full addresses are answered as they stand, so there is no frameset to examine.
    if (!*k.base) {
      EXPECT_EQ(page, k.mainSource);
      continue;
    }
    // An ASSERT, because the frameset file keeps its name from row to row: going on after a wrong
    // answer could compare a page written for an earlier row.
    ASSERT_EQ(page, ZEMHelpIdToURL::GetFramesetFileName());
    const std::string frameset = Frameset();
    EXPECT_EQ(Between(frameset, "<frame name=\"main\" src=\"", "\">"), k.mainSource);
    EXPECT_EQ(Between(frameset, "<base href=\"file://", "\">"), Docs(k.base));
  }
}

TEST_F(HelpIdToURLTest, FailuresShowTheirErrorBox) {
  const DocTree a = Tree("A");
  a.Catalog("", "Id.Missing = \"gone.htm\";\nId.Here = \"here.htm\";\n");
  a.Page("", "here.htm");
  struct Case {
    const char* what;
    std::string docView;
    const char* id;
    const char* text;
  };
  // A path whose folders all lack a catalogue gives the same error as no path at all. The last two
  // rows share a valid folder and differ in how far the lookup gets: no entry for the identifier,
  // or an entry whose page does not exist.
  const Case cases[] = {
      {"no documentation path", "", "Id.Here", kNoPath},
      {"only folders without catalogue", Docs("nowhere") + ":" + Docs("B"), "Id.Here", kNoPath},
      {"no catalogue holds the identifier", a.root, "Id.Unknown", kNoDocument},
      {"the page is not there", a.root, "Id.Missing", kNoAccess},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    // The mapper keeps an earlier documentation path when no new one is given, so every row starts
    // from a reset mapper.
    ZEMHelpIdToURL::ResetForTests();
    ZEMScopedEnv path("ZEMDocView", k.docView.empty() ? nullptr : k.docView.c_str());
    // A marker that is compared but never dereferenced. Starting from null could not show whether
    // a failing GetURL leaves the pointer alone or sets it to null.
    ZEMUnicodeString* page = reinterpret_cast<ZEMUnicodeString*>(0x1);
    EXPECT_EQ(ZEMHelpIdToURL::GetURL(page, ZEMUStr(k.id), "DocumentMap.Name"), -1);
    EXPECT_EQ(page, reinterpret_cast<ZEMUnicodeString*>(0x1));  // untouched
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{k.text});
    EndBoxes();
    EXPECT_TRUE(ZEMHelpNotify::GetShown().empty());
  }
}

TEST_F(HelpIdToURLTest, TheDocumentationPathKeepsValidFoldersAndAnEarlierPath) {
  const DocTree a = Tree("A"), b = Tree("B");
  a.Catalog("", "X = \"x.htm\";\n");
  b.Catalog("", "X = \"x.htm\";\n");
  {
    ZEMScopedEnv variable("ZEMTST_DOCS", Docs(""));
    // Both ways of writing a variable are used, $NAME and ${NAME}, one of them inside quotes. The
    // folder without catalogue is dropped, the other two keep their order, and the quotes around
    // the first stay in the answer.
    ZEMScopedEnv path("ZEMDocView", "\"$ZEMTST_DOCS/A\":" + Docs("none") + ":${ZEMTST_DOCS}/B");
    EXPECT_EQ(ZEMHelpIdToURL::GetZEMDocViewPath().ToUTF8(), "\"" + Docs("") + "/A\":" + Docs("") + "/B");
  }
  // Neither the settings nor the environment give one now: the earlier stays.
  EXPECT_EQ(ZEMHelpIdToURL::GetZEMDocViewPath().ToUTF8(), "\"" + Docs("") + "/A\":" + Docs("") + "/B");

  // "DocPath" wins over ZEMDocView.
  ZEMScopedEnv path("ZEMDocView", b.root);
  const std::string real = std::filesystem::canonical(a.root).string();
  // The argument is rewritten in place: "A/../A" is resolved, while the folder that does not exist
  // stays in the text. The path kept by the mapper is stricter and holds only the valid folder, so
  // the two results below differ.
  ZEMUnicodeString stored = ZEMUStr(a.root + "/../A:" + Docs("none"));
  EXPECT_EQ(ZEMHelpIdToURL::SetZEMDocViewPath(stored), 0);
  EXPECT_EQ(stored.ToUTF8(), real + ":" + Docs("none"));
  EXPECT_EQ(ZEMHelpIdToURL::GetZEMDocViewPath().ToUTF8(), real);
  // The repositories are reset before reading, so that the value has to come from what was stored
  // and not from the objects used so far.
  ZEMSettingRepository::ResetForTests();
  ZEMUnicodeString docPath;
  ASSERT_TRUE(SUCCEEDED(ZEMSettingRepository::GetRepository("DocView")->ReadSetting("DocPath", docPath)));
  EXPECT_EQ(docPath.ToUTF8(), real);

  // Only invalid folders: nothing changes.
  ZEMUnicodeString bad = ZEMUStr(Docs("none"));
  // A path without one valid folder is refused as a whole with -1, and the path set before stays
  // in force. An empty path is invalid as well.
  EXPECT_EQ(ZEMHelpIdToURL::SetZEMDocViewPath(bad), -1);
  EXPECT_EQ(ZEMHelpIdToURL::GetZEMDocViewPath().ToUTF8(), real);
  EXPECT_EQ(ZEMHelpIdToURL::CheckZEMDocViewPath(ZEMUnicodeString()), -1);
  EXPECT_EQ(ZEMHelpIdToURL::CheckZEMDocViewPath(ZEMUStr(b.root)), 0);
}

// Both catalogues define the same identifier. The first lookup loads A's, so if setting the second
// path did not drop it, the last lookup would still give A's page and not B's address.
TEST_F(HelpIdToURLTest, AStoredPathDropsTheCataloguesLoadedBefore) {
  const DocTree a = Tree("A"), b = Tree("B");
  a.Catalog("", "Id = \"a.htm\";\n");
  a.Page("", "a.htm");
  b.Catalog("", "Id = \"https://b.example/\";\n");
  ZEMUnicodeString first = ZEMUStr(a.root);
  ASSERT_EQ(ZEMHelpIdToURL::SetZEMDocViewPath(first), 0);
  EXPECT_EQ(Lookup("Id"), ZEMHelpIdToURL::GetFramesetFileName());
  ZEMUnicodeString second = ZEMUStr(b.root);
  ASSERT_EQ(ZEMHelpIdToURL::SetZEMDocViewPath(second), 0);
  EXPECT_EQ(Lookup("Id"), "https://b.example/");
}

TEST_F(HelpIdToURLTest, RegisteredIdentifiersAndTheCounter) {
  ZEMHelpIdToURL::EmptyRegisteredHelpId();
  EXPECT_EQ(ZEMHelpIdToURL::GetRegisteredHelpId().ToUTF8(), "");
  // A is registered twice and both entries are kept. Unregistering removes a single one, so two of
  // the three remain and A can still be answered.
  for (const char* id : {"A", "B", "A"}) ZEMHelpIdToURL::RegisterHelpId(ZEMUStr(id));
  ZEMHelpIdToURL::UnregisterHelpId(ZEMUStr("A"));
  EXPECT_EQ(ZEMHelpIdToURL::GetRegisteredHelpIds().Size(), 2);
  EXPECT_EQ(ZEMHelpIdToURL::GetRegisteredHelpId().ToUTF8(), "A");
  ZEMHelpIdToURL::EmptyRegisteredHelpId();
  // The answer is the total after adding: 0 + 2 gives 2, then 2 + 2 gives 4. This needs the
  // counter at 0 when the test begins, so an earlier call in the same process would break it.
  EXPECT_EQ(HelpRgIncr(2), 2);
  EXPECT_EQ(HelpRgIncr(2), 4);
}

TEST_F(HelpIdToURLTest, CataloguesForTheLearningLauncher) {
  const DocTree a = Tree("A");
  // After the C++ escapes the file holds two backslashes at each place, which the catalogue reads
  // as one. In the relative address only the first becomes a slash, hence "x/y\z.htm".
  a.Catalog("", "Home = \"x\\\\y\\\\z.htm\";\n");
  ZEMMsgCatalog catalog;
  EXPECT_EQ(ZEMHelpIdToURL::GetCatalog(a.root.c_str(), catalog, "DocumentMap.Name"), S_OK);
  EXPECT_EQ(ZEMHelpIdToURL::GetRelativeURL(&catalog, "Home").ToUTF8(), "x/y\\z.htm");
  EXPECT_EQ(ZEMHelpIdToURL::GetRelativeURL(&catalog, "Missing").ToUTF8(), "");
  EXPECT_EQ(ZEMHelpIdToURL::GetRelativeURL(nullptr, "Home").ToUTF8(), "");
  EXPECT_EQ(ZEMHelpIdToURL::GetCatalog(Docs("none").c_str(), catalog, "DocumentMap.Name"), E_FAIL);
}

// --- frameset page --------------------------------------------------------------------

std::string Golden(const std::string& title, const std::string& base, const std::string& common,
                   const std::string& nav, const std::string& specific, const std::string& contents,
                   const std::string& main) {
  // The same base element stands twice in the page, once after each head, so it is built once and
  // inserted in both places.
  const std::string baseElement = "<base href=\"" + base + "\">\n";
  return "<html><head><title>" + title + "</title>\n</head>\n" + baseElement + "<html><head></head>\n" +
         baseElement +
         "<frameset framespacing=\"0\" border=\"false\" frameborder=\"0\" rows=\"38,*\">\n"
         "<frameset name=\"banner\" scrolling=\"no\" noresize cols=\"430,50,*\">\n"
         "<frame name=\"common_banner\" target=\"main\" src=\"" +
         common + ".htm\"  scrolling=\"no\" noresize>\n<frame name=\"nav_banner\" target=\"main\" src=\"" + nav +
         "/no_navigation.htm\"  scrolling=\"no\" noresize>\n<frame name=\"specific_banner\" src=\"" + specific +
         ".htm\"  scrolling=\"no\" noresize>\n</frameset>\n<frameset name=\"tocbody\" cols=\"38,*\">\n"
         "<frame name=\"contents\" target=\"main\" src=\"" +
         contents + ".htm\" scrolling=\"no\" noresize>\n<frame name=\"main\" src=\"" + main +
         "\">\n</frameset>\n<noframes>\n<body>\n<p>This page uses frames, but your browser doesn't support them. \n"
         "</p> </body> </noframes> </frameset> </html>\n";
}

TEST_F(HelpIdToURLTest, TheFramesetPageAsTheTemplateGivesIt) {
  WriteMsgCatalog("Orvix", "HtmlBrowser.title = \"Help - \";\n");
  // The part before the dot is the product line. PL has a suffix of its own, "AB", which is
  // matched against the end of the page's folder; VPM has none and serves folders with another
  // suffix.
  WriteRscCatalog("ZEMHelpIdToURL", "PL.Suffix = \"AB\";\nPL.Dir1 = \"d1\";\nPL.Dir2 = \"d2\";\nPL.Icon = \"icn\";\n"
                                    "VPM.Dir1 = \"v1\";\nVPM.Dir2 = \"v2\";\nVPM.Icon = \"vicn\";\n");
  ZEMHelpIdToURL::InitializeFramesetFiles();
  const std::string name = ZEMHelpIdToURL::GetFramesetFileName();
  // The process number is part of both names, so two running processes do not overwrite each
  // other's pages.
  ASSERT_EQ(std::filesystem::path(name).filename().string(), "zemhlp" + std::to_string(::getpid()) + ".htm");
  EXPECT_EQ(std::filesystem::path(ZEMHelpIdToURL::GetBodyFileName()).filename().string(),
            "zembdy" + std::to_string(::getpid()) + ".htm");
  struct Case {
    const char* what;
    const char* line;
    const char* base;
    const char* page;
    std::string expected;
  };
  const Case cases[] = {
      {"product line, its own suffix", "PL", "/docs/English/online/", "top/book_AB/page.htm",
       Golden("Help - ZEMIA G7", "file:///docs/English/online/", "d1/d2bnr", "icn", "d1/bookd2bnr",
              "book_AB/bookd2toc", "top/book_AB/page.htm#Id.X")},
      {"another line's suffix", "PL", "http://web/online/", "book_VP/p.htm",
       Golden("Help - ZEMIA G7", "http://web/online/", "v1/v2bnr", "vicn", "v1/bookv2bnr", "book_VP/bookv2toc",
              "book_VP/p.htm#Id.X")},
      {"no product line, no brand", "", "//share/online/", "plain/p.htm",
       Golden("Help - ZEMIA G7", "file://///share/online/", "/bnr", "icons_", "/plainbnr", "plain/plaintoc",
              "plain/p.htm#Id.X")},
      {"a page without folder", "", "/d/", "p.htm",
       Golden("Help - ZEMIA G7", "file:///d/", "/bnr", "icons_", "/bnr", "/toc", "p.htm#Id.X")},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ZEMSysEnvManager::SetEnvFileProductLine(k.line);
    ASSERT_EQ(ZEMHelpIdToURL::GenerateHelpFramesetFiles(ZEMUStr(k.base), ZEMUStr(k.page), ZEMUStr("Id.X")), 0);
    EXPECT_EQ(ZEMReadTestFile(name), k.expected);
  }
  struct stat info {};
  ASSERT_EQ(::stat(name.c_str(), &info), 0);
  // The mask 077 covers the group and other bits, so only the owner has access to the written
  // page.
  EXPECT_EQ(info.st_mode & 077, 0u);
  ZEMHelpIdToURL::RemoveHelpFramesetFiles();
  EXPECT_FALSE(ZEMFileExists(name));
}

TEST_F(HelpIdToURLTest, ValuesInTheFramesetAreEscapedAndAPlantedLinkIsReplaced) {
  ZEMHelpIdToURL::InitializeFramesetFiles();
  const std::string name = ZEMHelpIdToURL::GetFramesetFileName();
  ASSERT_FALSE(name.empty());
  ZEMScopedTempDir victim{"zem-victim"};
  ZEMWriteTestFile(victim / "file", "keep");
  ZEMRemoveFile(name);
  // The page's name now leads to another file. The new page has to replace the link itself;
  // writing through it would change "keep" in the victim file, which is read back below.
  ASSERT_EQ(::symlink((victim / "file").c_str(), name.c_str()), 0);
  // Each value meets the rule of its place. Base and page are escaped for an HTML attribute, so a
  // quote becomes &quot; and an apostrophe &#39;. The identifier becomes the anchor of an address
  // and is percent-encoded: a quote gives %22, # gives %23 and a space %20.
  ASSERT_EQ(ZEMHelpIdToURL::GenerateHelpFramesetFiles(ZEMUStr("/b\"><script>/"), ZEMUStr("x/a'b\".htm"),
                                                      ZEMUStr("id\"#<x> y")),
            0);
  EXPECT_EQ(ZEMReadTestFile(victim / "file"), "keep");
  const std::string page = ZEMReadTestFile(name);
  EXPECT_NE(page.find("<base href=\"file:///b&quot;&gt;&lt;script&gt;/\">"), std::string::npos) << page;
  EXPECT_NE(page.find("src=\"x/a&#39;b&quot;.htm#id%22%23%3Cx%3E%20y\">"), std::string::npos) << page;
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  ZEMHelpIdToURL::FreeMapper();
  EXPECT_FALSE(ZEMFileExists(name));
}

// A page that cannot be written is never answered: the page itself is.
TEST_F(HelpIdToURLTest, APageThatCannotBeWrittenAnswersThePageItself) {
  const DocTree a = Tree("A");
  a.Catalog("", "Id = \"book/p.htm\";\n");
  a.Page("", "book/p.htm");
  ZEMScopedEnv path("ZEMDocView", a.root);
  // The frameset's name is needed before the lookup, so the files are set up by hand and the name
  // is then occupied by a folder.
  ZEMHelpIdToURL::InitializeFramesetFiles();
  const std::string name = ZEMHelpIdToURL::GetFramesetFileName();
  ZEMRemoveFile(name);
  ASSERT_TRUE(SUCCEEDED(ZEMCreateDirectory(name, 0700)));  // rename over a folder fails
  int result = 0;
  // The answer is the plain path of the page without an anchor, and the result is -1 all the same.
  // Callers therefore have to look at the page as well as the result.
  EXPECT_EQ(Lookup("Id", &result), a.root + "/English/online/book/p.htm");
  EXPECT_EQ(result, -1);
  ::rmdir(name.c_str());
}

// The stop script starts only when it is an executable regular file, with
// its path and the documentation path, without a shell.
TEST_F(HelpIdToURLTest, TheStopScriptStartsOnlyWhenExecutable) {
  ZEMScopedTempDir bin{"zem-bin"};
  ZEMWriteTestFile(bin / "VerityStop.bat", "#!/bin/sh\n");
  // The first folder of the command path does not hold the script, so the search has to go on to
  // the second.
  ZEMScopedEnv commandPath("ZEMCommandPath", Docs("none") + ":" + bin.path());
  ::chmod((bin / "VerityStop.bat").c_str(), 0600);
  ZEMHelpIdToURL::FreeMapper();
  EXPECT_TRUE(starts.empty());
  ::chmod((bin / "VerityStop.bat").c_str(), 0700);
  ZEMHelpIdToURL::FreeMapper();
  ASSERT_EQ(starts.size(), 1u);
  // The second argument is the documentation path, which is empty because this test sets none; it
  // is still passed, so the script gets a fixed number of arguments.
  EXPECT_EQ(starts[0], (std::vector<std::string>{bin / "VerityStop.bat", ""}));
  ZEMRemoveFile(bin / "VerityStop.bat");
  // A folder with mode 0700 also has the execute bit, so this case shows that the bit alone is not
  // enough. The count stays at the one start from before.
  ZEMCreateDirectory(bin / "VerityStop.bat", 0700);
  ZEMHelpIdToURL::FreeMapper();
  EXPECT_EQ(starts.size(), 1u);
}

}  // namespace

namespace {
// Global because the file access is a plain function pointer and cannot carry state of its own;
// the test empties it before use.
std::vector<std::string> asked;
// Answers 0, meaning reachable, for a single catalogue directly under the folder and -1 for every
// other path, so the language base is tried and fails first.
int WebAnswers(const std::string& path, int) {
  asked.push_back(path);
  return path == "http://web/doc/resources/msgcatalog/CommonId2url.ZEMNls" ? 0 : -1;
}

// Web folders are tested through the file access seam: the language base
// first, then the folder itself, with forward slashes.
TEST_F(HelpIdToURLTest, WebFoldersAreTestedThroughTheFileAccess) {
  ZEMHelpIdToURL::FileAccess previous = ZEMHelpIdToURL::SetFileAccess(&WebAnswers);
  asked.clear();
  EXPECT_EQ(ZEMHelpIdToURL::CheckZEMDocViewPath(ZEMUStr("http://web/doc")), 0);
  EXPECT_EQ(asked, (std::vector<std::string>{"http://web/doc/English/resources/msgcatalog/CommonId2url.ZEMNls",
                                              "http://web/doc/resources/msgcatalog/CommonId2url.ZEMNls"}));
  EXPECT_EQ(ZEMHelpIdToURL::CheckZEMDocViewPath(ZEMUStr("https://other/doc")), -1);
  {
    ZEMScopedEnv path("ZEMDocView", "http://web/doc;" + Docs("none"));
    EXPECT_EQ(ZEMHelpIdToURL::GetZEMDocViewPath().ToUTF8(), "http://web/doc");
  }
  // The hook outlives this test, so the earlier one is put back for the tests that follow.
  ZEMHelpIdToURL::SetFileAccess(previous);
}
}  // namespace
