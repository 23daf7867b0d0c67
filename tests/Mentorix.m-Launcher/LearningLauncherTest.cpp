// The learning launcher and its start command: where the suite is found,
// the launcher page it writes, and the pages opened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "ZEMApplicationDocument.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMEventLoop.h"
#include "ZEMFile.h"
#include "ZEMHelpIdToURL.h"
#include "ZEMMentorixLauncher.h"
#include "ZEMMentorixStart.h"
#include "ZEMPathServices.h"
#include "ZEMPrivateFolder.h"
#include "ZEMSettingRepository.h"
#include "ZEMShellExecute.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTestSupport.h"

namespace {

// A suite installed in a folder: its start page, its mapping catalogue.
struct Suite {
  std::string root;
  // Only the page's presence counts, not its content: a folder suite with it is valid, and one
  // without it is found but not valid.
  void StartPage() const { ZEMWriteTestFile(root + "/default.htm", "<html></html>"); }
  void Catalog(const std::string& text) const {
    ZEMWriteTestFile(root + "/cbt/English/resources/msgcatalog/CommonId2url.ZEMNls", text);
  }
};

// Gives each test its own suite folder and user profile, and records the pages opened instead of
// opening them. The launcher is one per process and reads its settings and environment when made,
// so a test first sets these up and then calls Fresh() or Valid().
class LauncherTest : public ZEMIsolatedTest {
protected:
  LauncherTest() {
    ZEMMentorixLauncher::ResetForTests();
    ZEMHelpIdToURL::ResetForTests();
    _previousOpen = ZEMSetShellExecuteRecorder([this](const std::u16string&, const std::u16string& file) {
      opened.push_back(ZEMUnicodeString(file).ToUTF8());
      // By the convention of ShellExecute a result above 32 means success, so the caller takes the
      // page as opened.
      return HINSTANCE{42};
    });
    new ZEMCommandHeader(ZEMString("ZEMContextualHelpCommand"), ZEMString("ZEMApplicationFrame"),
                         ZEMString("ZEMContextualHelpCommand"), nullptr, 1);
  }
  ~LauncherTest() override {
    // Work still waiting in the event loop runs while the recorder is in place. The recorder holds
    // this fixture and fills its list, so the previous one is put back here, before the members
    // are destroyed.
    ZEMEventLoop::Get().RunUntilIdle();
    ZEMMentorixLauncher::ResetForTests();
    ZEMSetShellExecuteRecorder(std::move(_previousOpen));
  }
  // The "DocView" setting "KTRPath" (null: no repository at all).
  void SuiteSetting(const char* location) {
    ZEMSettingRepository::ResetForTests();
    ZEMRemoveFile(ZEMSettingRepository::GetRepositoryPath("DocView"));
    if (location) ZEMSettingRepository::GetRepository("DocView")->WriteSetting("KTRPath", ZEMUStr(location));
  }
  // Without the reset the launcher made earlier would be returned, still with the location and
  // environment of that time.
  ZEMMentorixLauncher* Fresh() {
    ZEMMentorixLauncher::ResetForTests();
    return ZEMMentorixLauncher::getMentorixLauncher();
  }
  // A launcher on a valid folder suite whose catalogue has Tst.Id.
  ZEMMentorixLauncher* Valid() {
    suite.StartPage();
    suite.Catalog("Tst.Id = \"lessons/id.htm\";\n");
    SuiteSetting(suite.root.c_str());
    return Fresh();
  }

  ZEMScopedTempDir place{"zem-suite"};
  ZEMScopedTempDir profile{"zem-profile"};
  // The launcher makes its user folder below this profile, so the pages it writes end up in the
  // temporary folder. It is declared after the folder whose path it uses.
  ZEMScopedEnv profileEnv{"USERPROFILE", profile.path()};
  // Built from place, which therefore has to be declared before it. The folder itself does not
  // exist until a test writes into it.
  const Suite suite{place / "Suite"};
  std::vector<std::string> opened;
  ZEMTestMainFrame frame;

private:
  ZEMShellExecuteRecorder _previousOpen;
};

// The cases follow the order of the search: the setting comes first, then KTR_Location, then the
// variable store. In the first case the setting is used although KTR_Location is set to "/x". Each
// case makes a new launcher under its own settings.
TEST_F(LauncherTest, WhereTheSuiteIsFound) {
  suite.StartPage();
  suite.Catalog("Tst.Id = \"lessons/id.htm\";\n");
  const Suite bare{place / "Bare"};
  // The folder has to exist without a default.htm, so that the case differs from one where nothing
  // is found.
  ZEMCreateDirectory(bare.root, 0700);
  // Two entries in the variable store: one under the names used when the KTR variables are not
  // set, QM4, 5.9 and en, and one under QM5, 6.0 and fr, which the last case asks for through
  // those variables.
  WriteRscCatalog("ZEMVariables", std::string("\"") + "Software\\\\BORANEL WORKS\\\\ZEMVariables\\\\User.Mentorix"
                                      "\\\\CBT.QM4\\\\5.9\\\\_en\\\\location\" = \"" + suite.root + "\";\n" +
                                      "\"Software\\\\BORANEL WORKS\\\\ZEMVariables\\\\User.Mentorix\\\\CBT.QM5"
                                      "\\\\6.0\\\\_fr\\\\location\" = \"https://fr.suite.example\";\n");
  ZEMScopedEnv root("TSTSUITE", suite.root);
  const std::string docs = "file://" + suite.root + "/linux64/docs";
  struct Case {
    const char* what;
    const char* setting;  // "KTRPath"; null: no repository
    const char* location;  // KTR_Location
    const char* product;   // KTR_Product, KTR_Version, KTR_Lang when set
    std::string found;
    bool valid, web, catalog;
    std::string address, catalogFolder;
    int checks;
  };
  const Case cases[] = {
      {"a web address, any case", "hTTp://Suite.example\\learn", "/x", nullptr, "hTTp://Suite.example/learn", true,
       true, false, "hTTp://Suite.example/learn/linux64/docs", "hTTp://Suite.example/learn/cbt", 0},
      {"https", "HTTPS://suite.example", nullptr, nullptr, "HTTPS://suite.example", true, true, false,
       "HTTPS://suite.example/linux64/docs", "HTTPS://suite.example/cbt", 0},
      {"a folder with its start page, through a variable", "$TSTSUITE", nullptr, nullptr, suite.root, true, false, true,
       docs, suite.root + "\\cbt", 0},
      {"a folder without start page", bare.root.c_str(), nullptr, nullptr, bare.root, false, false, false, "", "", 0},
      {"the environment's location", "", suite.root.c_str(), nullptr, suite.root, true, false, true, docs,
       suite.root + "\\cbt", 0},
      {"the variable store's, default names", "", nullptr, nullptr, suite.root, true, false, true, docs,
       suite.root + "\\cbt", 0},
      {"the variable store's, other names", nullptr, nullptr, "yes", "https://fr.suite.example", true, true, false,
       "https://fr.suite.example/linux64/docs", "https://fr.suite.example/cbt", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SuiteSetting(k.setting);
    // A null value unsets the variable for the case, so one set outside the test cannot take part
    // in the search.
    ZEMScopedEnv location("KTR_Location", k.location);
    // product serves only as a switch: its text "yes" is not used, and the three names are set
    // together or not at all.
    ZEMScopedEnv product("KTR_Product", k.product ? "QM5" : nullptr);
    ZEMScopedEnv version("KTR_Version", k.product ? "6.0" : nullptr);
    ZEMScopedEnv language("KTR_Lang", k.product ? "fr" : nullptr);
    // The count then covers the making of this launcher alone. One failed check is expected in the
    // last case, where there is no repository at all, and none where the setting exists but is
    // empty.
    ZEMResetFailedCheckCount();
    const ZEMMentorixLauncher* launcher = Fresh();
    EXPECT_EQ(ZEMGetFailedCheckCount(), k.checks);
    EXPECT_EQ(launcher->GetLocation().ToUTF8(), k.found);
    EXPECT_EQ(launcher->IsValid(), k.valid);
    EXPECT_EQ(launcher->IsWeb(), k.web);
    EXPECT_EQ(launcher->IsCatalogLoaded(), k.catalog);
    EXPECT_EQ(launcher->GetDocumentationAddress().ToUTF8(), k.address);
    EXPECT_EQ(launcher->GetCatalogFolder().ToUTF8(), k.catalogFolder);
    EXPECT_FALSE(launcher->IsDocumentationFirst());
    // Asked again without a reset, the launcher must be the same object and not a second search.
    EXPECT_EQ(ZEMMentorixLauncher::getMentorixLauncher(), launcher) << "one per process";
  }
}

// The setting is empty and this test writes no entries into the variable store, so every source
// comes up empty.
TEST_F(LauncherTest, NothingFoundLeavesItNotValid) {
  SuiteSetting("");
  const ZEMMentorixLauncher* launcher = Fresh();
  EXPECT_FALSE(launcher->IsValid());
  EXPECT_EQ(launcher->GetLocation().ToUTF8(), "");
  EXPECT_EQ(ZEMMentorixLauncher::CheckKTRLocation(ZEMUnicodeString()), 0);
}

TEST_F(LauncherTest, TheUserFolderIsUnderTheProfileElseThePrivateOneNeverRelative) {
  SuiteSetting("https://suite.example");
  struct stat info {};
  std::string folder = Fresh()->GetUserFolder().ToUTF8();
  EXPECT_EQ(folder, profile / "KTRMentorix");
  // lstat looks at the name itself, so a link to a folder would not pass as the folder.
  ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Unset, empty and relative values are treated alike, since a relative one would make the place
  // depend on the working directory. The cast gives the list one element type; a bare nullptr
  // beside string literals would not compile.
  for (const char* value : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    SCOPED_TRACE(value ? value : "unset");
    ZEMScopedEnv unset("USERPROFILE", value);
    folder = Fresh()->GetUserFolder().ToUTF8();
    EXPECT_EQ(folder, ZEMPrivateUserFolder() + "/KTRMentorix");
  }
  // A link planted in place of the folder is not used.
  ZEMScopedTempDir elsewhere{"zem-elsewhere"};
  ZEMScopedTempDir planted{"zem-planted"};
  ::symlink(elsewhere.path().c_str(), (planted / "KTRMentorix").c_str());
  ZEMScopedEnv plantedProfile("USERPROFILE", planted.path());
  const ZEMMentorixLauncher* launcher = Fresh();
  // The suite itself is a web address and would be valid; without a user folder to write the page
  // in, the launcher as a whole is not.
  EXPECT_EQ(launcher->GetUserFolder().ToUTF8(), "");
  EXPECT_FALSE(launcher->IsValid());
}

// The launcher does not open the lesson directly. It writes a small page into the user folder
// whose script goes on to the documentation address with the identifier as ID_Name, and opens that
// page.
TEST_F(LauncherTest, LaunchWritesThePageOfTheIdentifierAndOpensIt) {
  ZEMMentorixLauncher* launcher = Valid();
  ASSERT_TRUE(launcher->IsCatalogLoaded());
  ASSERT_EQ(launcher->Launch(ZEMUStr("Tst.Id"), 0), 1);
  const std::string page = profile / "KTRMentorix/indexKTR.html";
  EXPECT_EQ(opened, std::vector<std::string>{"file://" + page});
  EXPECT_EQ(ZEMReadTestFile(page), "<HTML>\n"
                                   "<HEAD>\n"
                                   "\t<TITLE>KTR Mentorix Desktop</TITLE>\n"
                                   "</HEAD>\n"
                                   "<BODY>\n"
                                   "<SCRIPT LANGUAGE=\"JavaScript\">\n"
                                   "    location.replace( \"file://" + suite.root +
                                       "/linux64/docs/ZEMQsdMentorixLauncher.html?ID_Name=Tst.Id\" );\n"
                                   "</SCRIPT>\n"
                                   "</BODY>\n"
                                   "</HTML>\n");

  // A second page in the process does not replace the first.
  ASSERT_EQ(launcher->Launch(ZEMUStr("Tst.Id"), 1), 1);
  const std::string second = profile / "KTRMentorix/indexKTR-2.html";
  EXPECT_EQ(opened.back(), "file://" + second);
  EXPECT_TRUE(ZEMIsRegularFile(page));
  EXPECT_EQ(ZEMReadTestFile(second), ZEMReadTestFile(page));
}

TEST_F(LauncherTest, LaunchRefusesWhatHasNoPageAndNeverFollowsALink) {
  ZEMMentorixLauncher* launcher = Valid();
  // An identifier missing from the catalogue gives 0 before anything is written or opened.
  EXPECT_EQ(launcher->Launch(ZEMUStr("Tst.Missing"), 0), 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(std::filesystem::exists(profile / "KTRMentorix/indexKTR.html"));

  // A link planted at the page's name from an earlier run: replaced, its
  // target untouched.
  ZEMScopedTempDir victims{"zem-victim"};
  ZEMWriteTestFile(victims / "victim.txt", "mine");
  ::symlink((victims / "victim.txt").c_str(), (profile / "KTRMentorix/indexKTR.html").c_str());
  // The refused launch above used up no page name, so this is still indexKTR.html and meets the
  // link placed there.
  ASSERT_EQ(launcher->Launch(ZEMUStr("Tst.Id"), 0), 1);
  EXPECT_EQ(ZEMReadTestFile(victims / "victim.txt"), "mine");
  struct stat info {};
  ASSERT_EQ(::lstat((profile / "KTRMentorix/indexKTR.html").c_str(), &info), 0);
  // The name must now be a regular file, open to its owner only: the link was replaced and not
  // written through.
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(LauncherTest, AnIdentifierNeverBreaksOutOfThePagesScript) {
  suite.StartPage();
  // The catalogue has to contain this odd identifier, or Launch would refuse it as missing and no
  // page would be written. The backslash before the quote is the catalogue's own escape.
  suite.Catalog("\"a\\\"b</SCRIPT><b>\" = \"x.htm\";\n");
  SuiteSetting(suite.root.c_str());
  ZEMMentorixLauncher* launcher = Fresh();
  ASSERT_EQ(launcher->Launch(ZEMUStr("a\"b</SCRIPT><b>"), 0), 1);
  const std::string text = ZEMReadTestFile(profile / "KTRMentorix/indexKTR.html");
  // The identifier is percent-encoded: the quote becomes %22, "<" %3C, "/" %2F and ">" %3E, so
  // nothing in it can end the string or the script.
  EXPECT_NE(text.find("?ID_Name=a%22b%3C%2FSCRIPT%3E%3Cb%3E\" );\n"), std::string::npos) << text;
  // The first and the last find agree only when the text occurs once, as the page's own closing
  // tag.
  EXPECT_EQ(text.find("</SCRIPT>"), text.rfind("</SCRIPT>")) << "one script end";
}

TEST_F(LauncherTest, DocumentationFirstOpensNothing) {
  suite.StartPage();
  suite.Catalog("Tst.Id = \"lessons/id.htm\";\n");
  SuiteSetting(suite.root.c_str());
  // Set before Fresh(), as the launcher reads it when made.
  ZEMScopedEnv first("KTR_DocFirst", "1");
  ZEMMentorixLauncher* launcher = Fresh();
  EXPECT_TRUE(launcher->IsDocumentationFirst());
  EXPECT_TRUE(launcher->IsCatalogLoaded());
  // The identifier is in the catalogue and the suite is valid, so the refusal comes from this
  // variable alone.
  EXPECT_EQ(launcher->Launch(ZEMUStr("Tst.Id"), 0), 0);
  EXPECT_TRUE(opened.empty());
}

// Launch() without an identifier opens one page at most. A valid suite gives its start page;
// otherwise the folders of ZEMNebulonPath are searched, and if they give nothing, help on context
// starts so that the user can pick a control.
TEST_F(LauncherTest, TheStartPageTheCommunityPageOrAControlToPick) {
  ZEMScopedTempDir community{"zem-community"};
  ZEMWriteTestFile(community / "first/default.htm", "x");
  ZEMWriteTestFile(community / "second/English/default.htm", "x");
  // The folders are separated by a colon. The first has only a plain page and the second one for
  // the language, and the second is expected: the language's page wins over the order of the
  // folders.
  const std::string both = (community / "first") + ":" + (community / "second");
  struct Case {
    const char* what;
    bool valid;
    std::optional<std::string> folders;  // ZEMNebulonPath
    std::string opened;                  // "" for none
  };
  const Case cases[] = {
      {"valid: the start page below the documentation", true, both,
       "file://" + suite.root + "/linux64/docs/indexQSD.html"},
      {"not valid: the language's folder first", false, both, (community / "second") + "/English\\default.htm"},
      {"not valid: a plain start page", false, community / "first", community / "first/default.htm"},
      {"not valid, no folders", false, std::nullopt, ""},
  };
  ZEMApplicationDocument* main = frame.Main();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The cases share one suite folder, so the page written for the valid case has to be removed
    // again for the others.
    if (k.valid) suite.StartPage();
    else ZEMRemoveFile(suite.root + "/default.htm");
    SuiteSetting(suite.root.c_str());
    ZEMScopedEnv folders("ZEMNebulonPath", k.folders ? k.folders->c_str() : nullptr);
    // Ends a query an earlier case may have started, so the last check sees only what this launch
    // did.
    main->EndHelpOnContext();
    opened.clear();
    Fresh()->Launch();
    ZEMEventLoop::Get().RunUntilIdle(50);
    EXPECT_EQ(opened, k.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{k.opened});
    // Exactly one of the two happens: a page opens or the query for a control begins.
    EXPECT_EQ(main->IsQueryingHelpOnContext(), k.opened.empty() ? 1 : 0);
  }
}

// The environment variable goes before the setting, and the built-in address is used when both are
// missing. A web address is opened as it stands; a folder gets "\default.htm" added, without a
// check that it exists, as these folders are not made here.
TEST_F(LauncherTest, TheStartCommandOpensTheSite) {
  struct Case {
    const char* what;
    const char* setting;   // null: no repository
    const char* variable;  // ZEMMentorixPath
    std::string opened;
  };
  const Case cases[] = {
      {"nothing set", "", nullptr, ZEMMentorixStart::DefaultAddress()},
      {"no repository", nullptr, nullptr, ZEMMentorixStart::DefaultAddress()},
      {"a web location", "HTTPS://suite.example/start", nullptr, "HTTPS://suite.example/start"},
      {"a folder", "/opt/Suite", nullptr, "/opt/Suite\\default.htm"},
      {"the variable wins", "https://suite.example/", "/srv/Lessons", "/srv/Lessons\\default.htm"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SuiteSetting(k.setting);
    ZEMScopedEnv variable("ZEMMentorixPath", k.variable);
    opened.clear();
    // The command ends itself through the event loop, so the test must not delete it. The weak
    // reference becomes null once it is gone.
    ZEMWeakRef<ZEMCommand> start(new ZEMMentorixStart());
    EXPECT_EQ(start->GetName(), ZEMString("ZEMMentorixStart"));
    ZEMEventLoop::Get().RunUntilIdle(50);
    EXPECT_EQ(start.Get(), nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{k.opened});
  }
}

}  // namespace
