// The help error box, the documentation path dialog and the help commands,
// with and without a frame; pages are opened through a recording opener.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "HelpTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCommandHeader.h"
#include "ZEMContextualHelpCommand.h"
#include "ZEMDlgFile.h"
#include "ZEMDocViewQuery.h"
#include "ZEMHelpNotification.h"
#include "ZEMHtmlHelpCommand.h"
#include "ZEMIFmuDialogFactory.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"

namespace {

using HelpErrorBoxTest = HelpTest;

// Six codes times two ways of ending give twelve boxes. Only the title for code 3 is written to
// the catalogue here, so that row shows a catalogue text replacing the English one, while the
// other rows expect texts this entry does not supply.
TEST_F(HelpErrorBoxTest, EveryCodeHasItsTextAndOKOrCloseEndsTheBox) {
  WriteMsgCatalog("ZEMHelpNotify", "BrowserProblem.Title = \"Le document ne s'ouvre pas.\";\n");
  struct Case {
    unsigned code;
    const char* text;
  };
  // Code 5 still gives exactly one recorded box, but with an empty text; the test compares a list
  // holding "" and not an empty list.
  const Case cases[] = {
      {0, "The Documentation installation path is not correctly set."},
      {1, "The URL mapping file was not found."},
      {2, "No document is associated to the current command."},
      {3, "Le document ne s'ouvre pas."},  // the catalogue's text wins
      {4, "Problem while trying to access the documentation file."},
      {5, ""},
  };
  for (bool close : {false, true})
    for (const Case& k : cases) {
      SCOPED_TRACE(k.code);
      ZEMInteractiveApplication::ClearMessageBoxRecords();
      auto* box = new ZEMHelpNotify(k.code);
      // The box ends itself once it is answered, so the weak reference is taken while it is alive.
      // After the loop has run, only ref may be consulted; box itself may dangle.
      ZEMWeakRef<ZEMHelpNotify> ref(box);
      EXPECT_EQ(box->GetParent(), nullptr);  // no frame
      EXPECT_EQ(box->GetVisibility(), ZEMDlgShow);
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{k.text});
      ZEMEventLoop::Get().RunAsAnalysis(
          [&] { close ? ZEMDialogDriver::CloseWindow(box) : ZEMDialogDriver::PressOK(box); });
      ZEMEventLoop::Get().RunUntilIdle();
      EXPECT_EQ(ref.Get(), nullptr);
    }
}

// --- the contextual help command ------------------------------------------------------

class ContextualHelpTest : public HelpTest {
protected:
  // Runs one command from start to end with the given argument. The ASSERT macros need a void
  // function and leave only this helper when they fail, so the calling test goes on to its own
  // checks.
  void Start(const char* argument) {
    // This local hides the fixture's member of the same name: the header is looked up by name in
    // the registered list, which also shows that the fixture's registration worked.
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMContextualHelpCommand"), 1);
    ASSERT_NE(header, nullptr);
    header->SetArgument(ZEMString(argument));
    ZEMWeakRef<ZEMCommand> command(header->StartCommand());
    // The header outlives the command, so its argument is emptied again and cannot leak into the
    // next start. This happens before the loop runs, so a command reading the header's argument
    // later would find it empty.
    header->SetArgument(ZEMString(""));
    ASSERT_NE(command.Get(), nullptr);
    ZEMEventLoop::Get().RunUntilIdle(50);
    EXPECT_EQ(command.Get(), nullptr) << "it always ends";
  }
  // Members are built in declaration order, so the frame exists before the header that names
  // ZEMApplicationFrame is made. Keep the two in this order.
  ZEMTestMainFrame frame;
  ZEMCommandHeader* header = new ZEMCommandHeader(ZEMString("ZEMContextualHelpCommand"),
                                                  ZEMString("ZEMApplicationFrame"),
                                                  ZEMString("ZEMContextualHelpCommand"), nullptr, 1);
};

TEST_F(ContextualHelpTest, OpensItsArgumentAndReportsAFailedOpen) {
  ZEMScopedTempDir pages{"zem-pages"};
  ZEMWriteTestFile(pages / "there.htm", "<html></html>");
  struct Case {
    const char* what;
    std::string argument;
    HINSTANCE answer;
    std::string opened;
    std::vector<std::string> boxes;
  };
  // Answers follow the ShellExecute convention, where only values above 32 mean success: 42
  // passes, while 5 and the boundary value 32 bring the box. An answer of 2 is forgiven when the
  // file exists. For a share only the two leading slashes turn into backslashes, the later ones
  // stay, and a bare "//" is left as it is.
  const Case cases[] = {
      {"success", "https://example.com/p.htm", 42, "https://example.com/p.htm", {}},
      {"a network share", "//server/doc/page.htm", 42, "\\\\server/doc/page.htm", {}},
      {"two characters only", "//", 42, "//", {}},
      {"2 with an existing file", pages / "there.htm", 2, pages / "there.htm", {}},
      {"2 without the file", pages / "gone.htm", 2, pages / "gone.htm", {"Problem while trying to open the document."}},
      {"refused", "https://x/", 5, "https://x/", {"Problem while trying to open the document."}},
      {"exactly 32", "https://x/", 32, "https://x/", {"Problem while trying to open the document."}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The recorder appends, so the lists are emptied for each row; otherwise the exact comparison
    // with a single opened page would fail from the second row on.
    opened.clear();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    openAnswer = k.answer;
    Start(k.argument.c_str());
    EXPECT_EQ(opened, std::vector<std::string>{k.opened});
    // The expected list is built from the size of opened, so this checks that each opening carried
    // the verb "open", however many there were.
    EXPECT_EQ(openedVerbs, std::vector<std::string>(opened.size(), "open"));
    openedVerbs.clear();
    EXPECT_EQ(BoxTexts(), k.boxes);
    EndBoxes();
  }
}

// Start has already checked that the command is gone when the state is read, so the change from 0
// to 1 lives in the main document and outlasts the command that caused it.
TEST_F(ContextualHelpTest, AnEmptyArgumentEntersPickAControlHelp) {
  ZEMApplicationDocument* main = frame.Main();
  EXPECT_EQ(main->IsQueryingHelpOnContext(), 0);
  Start("");
  EXPECT_EQ(main->IsQueryingHelpOnContext(), 1);
  EXPECT_TRUE(opened.empty());
}

TEST_F(ContextualHelpTest, NoneOpensTheHelpTopicsPageOrNothing) {
  Start("%NONE%");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The Documentation installation path is not correctly set."});
  EndBoxes();

  // The tree and the variable come only after the first half, which needs a run without a
  // documentation path. The catalogue entry is a full web address, so it reaches the opener
  // unchanged and no frameset page is involved.
  const DocTree docs = Tree("docs");
  docs.Catalog("", "ZEMFrame.HelpTopics = \"https://docs.example/home.htm\";\n");
  ZEMScopedEnv path("ZEMDocView", docs.root);
  Start("%NONE%");
  EXPECT_EQ(opened, std::vector<std::string>{"https://docs.example/home.htm"});
}

// The opener's check, as the host's ShellExecuteW applies it before xdg-open.
TEST_F(HelpTest, TheOpenerOpensOnlyWebAddressesAndLocalPages) {
  // The files differ in one property each: b.HTML in the case of its extension, run.sh in its
  // extension, dir.htm in being a folder, and link.htm in having a page's name but a script as its
  // target.
  ZEMScopedTempDir pages{"zem-pages"};
  ZEMWriteTestFile(pages / "a.htm", "x");
  ZEMWriteTestFile(pages / "b.HTML", "x");
  ZEMWriteTestFile(pages / "run.sh", "#!/bin/sh\n");
  ::chmod((pages / "run.sh").c_str(), 0700);
  ZEMCreateDirectory(pages / "dir.htm", 0700);
  ::symlink((pages / "run.sh").c_str(), (pages / "link.htm").c_str());
  // Local targets are answered with links and ".." resolved. The temporary folder may itself lie
  // behind a link, so the expected paths are built from its canonical form.
  const std::string real = std::filesystem::canonical(pages.path()).string();
  struct Case {
    std::string text;
    std::string target;
  };
  const Case cases[] = {
      {"http://example.com/a", "http://example.com/a"},
      {"HTTPS://example.com/a", "HTTPS://example.com/a"},
      {"ftp://example.com/a", "ftp://example.com/a"},
      {pages / "a.htm", real + "/a.htm"},
      {pages / "../" + std::filesystem::path(pages.path()).filename().string() + "/b.HTML", real + "/b.HTML"},
      {"file://" + (pages / "a.htm"), real + "/a.htm"},
      {pages / "run.sh", ""},
      {pages / "link.htm", ""},  // a link to a program
      {pages / "dir.htm", ""},
      {pages / "gone.htm", ""},
      {"javascript:alert(1)", ""},
      {"mailto:a@b", ""},
      {"smb://host/share/a.htm", ""},
      {"\\\\server/doc/page.htm", ""},
      {"https://a\nb", ""},
      {"", ""},
  };
  for (const Case& k : cases) EXPECT_EQ(ZEMOpenableTarget(k.text), k.target) << k.text;

  // Through the host's opener: a refused target answers 5, nothing starts.
  ZEMSetShellExecuteRecorder(nullptr);
  // With no recorder set, the call goes through the real check and the process start is what gets
  // recorded. The answer 5 lies below the success limit of 32, so callers treat a refusal like any
  // failed open.
  EXPECT_EQ(ShellExecuteW(nullptr, u"open", u"javascript:alert(1)", nullptr, nullptr, 1), 5);
  EXPECT_TRUE(starts.empty());
  EXPECT_GT(ShellExecuteW(nullptr, u"open", u"https://example.com/", nullptr, nullptr, 1), 32);
  // The address is an argument of its own beside the program name, not part of a command line that
  // would have to be split.
  EXPECT_EQ(starts, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.com/"}}));
}

// --- the documentation path dialog -------------------------------------------------------

// Records the ZEMHelpNotification its query sends it.
class Asker : public ZEMCommand {
public:
  Asker() : ZEMCommand(ZEMString("Asker")) {
    // Registered in the constructor, so the callback is in place before any query can get this
    // command as its father.
    AddAnalyseNotificationCB(nullptr, "ZEMHelpNotification", ZEMCommandMethodCast(&Asker::Told));
  }
  void Told(ZEMCommand*, ZEMNotification*, void*) { ++told; }
  // A count and not a flag, so that a second notification for the same answer would be noticed.
  int told = 0;
};

class DocViewQueryTest : public HelpTest {
protected:
  // A query under an asker, on the application (no frame).
  ZEMDocViewQuery* Ask(ZEMCommand* asker) {
    // The query's parent is the application, while its father, set afterwards, is the command that
    // gets the notification. Set the father before the box is answered, or the asker is not told.
    auto* query = new ZEMDocViewQuery(application);
    query->SetFather(asker);
    return query;
  }
  // The result of ReadSetting is not looked at: when the setting was removed, value stays empty
  // and the answer is "".
  std::string DocPath() {
    ZEMUnicodeString value;
    ZEMSettingRepository::GetRepository("DocView")->ReadSetting("DocPath", value);
    return value.ToUTF8();
  }
  // The loop runs once more after the deletion request, so that work still pending is done before
  // the base fixture is torn down.
  ~DocViewQueryTest() override {
    ZEMCommandDeletion(application);
    ZEMEventLoop::Get().RunUntilIdle();
  }
  ZEMInteractiveApplication* application = new ZEMInteractiveApplication(ZEMString("Test"));
};

TEST_F(DocViewQueryTest, EachWayOutTellsTheAskerOnce) {
  const DocTree docs = Tree("docs");
  docs.Catalog("", "X = \"x.htm\";\n");
  ZEMScopedEnv variable("ZEMTST_DOCROOT", Docs(""));
  const std::string real = std::filesystem::canonical(docs.root).string();
  struct Case {
    const char* what;
    int action;  // 0 OK with folder, 1 Cancel, 2 close box
    std::string folder;
    std::string stored;
    bool warned;
  };
  // Only a folder that was really given and lacks a catalogue brings the warning; an empty folder
  // counts as no choice. In the second row the variable holds the parent folder and the backslash
  // is taken as a separator, so the stored path is the resolved docs folder.
  const Case cases[] = {
      {"an empty folder", 0, "", "", false},
      {"a variable and a subfolder", 0, "$ZEMTST_DOCROOT\\docs", real, false},
      {"a folder without catalogue", 0, Docs("none"), "", true},
      {"cancel", 1, "", "", false},
      {"the close box", 2, "", "", false},
  };
  WriteMsgCatalog("ZEMDocViewQuery", "BadDirectory.Text = \"Not a documentation of /p1\";\n");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The second row stores a valid path. Without removing the setting and resetting the mapper,
    // that path would still be there for the third row, which expects an empty DocPath.
    ZEMSettingRepository::GetRepository("DocView")->RemoveSetting("DocPath");
    ZEMHelpIdToURL::ResetForTests();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    auto* asker = new Asker();
    ZEMDocViewQuery* query = Ask(asker);
    ZEMDlgFile* box = query->GetBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetTitle().ToUTF8(), "Doc installation path");
    EXPECT_EQ(box->GetVisibility(), ZEMDlgShow);
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      if (k.action == 0) ZEMDialogDriver::ChooseFolder(box, ZEMUStr(k.folder));
      else if (k.action == 1) ZEMDialogDriver::CancelFileBox(box);
      else ZEMDialogDriver::CloseWindow(box);
    });
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(asker->told, 1);
    // The box is read here after its answer, so the query hides it and does not delete it by this
    // point. A box made by a factory is ended instead, as the next test checks.
    EXPECT_NE(box->GetVisibility(), ZEMDlgShow);
    EXPECT_EQ(DocPath(), k.stored);
    const auto& records = ZEMInteractiveApplication::GetMessageBoxRecords();
    ASSERT_EQ(records.size(), k.warned ? 1u : 0u);
    if (k.warned) {
      EXPECT_EQ(records[0].name, ZEMString("BadDirectory"));
      EXPECT_EQ(records[0].title.ToUTF8(), "Warning");
      EXPECT_EQ(records[0].text.ToUTF8(), "Not a documentation of ");  // no frame, no release name
    }
    ZEMCommandDeletion(asker);
  }
}

// Made through the frame's factory: nothing is shown without one.
TEST_F(HelpTest, WithAFrameTheBoxComesFromItsFactory) {
  ZEMTestMainFrame frame;
  ZEMApplicationDocument* main = frame.Main();
  auto* asker = new Asker();
  auto* bare = new ZEMDocViewQuery(static_cast<ZEMDialog*>(main));
  bare->SetFather(asker);
  EXPECT_EQ(bare->GetBox(), nullptr);

  RecordingFactory factory;
  // The factory is a local object, so the previous one has to be put back before the test returns;
  // otherwise the installed pointer would outlive it.
  ZEMIFmuDialogFactory* previous = ZEMIFmuDialogFactory::Install(&factory);
  auto* query = new ZEMDocViewQuery(static_cast<ZEMDialog*>(main));
  query->SetFather(asker);
  ASSERT_NE(factory.made, nullptr);
  EXPECT_EQ(query->GetBox(), factory.made);
  EXPECT_EQ(factory.made->GetParent(), main);
  EXPECT_EQ(factory.made->GetStyle(), 0x10000200u);
  ZEMWeakRef<ZEMDlgFile> box(factory.made);
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::CancelFileBox(factory.made); });
  ZEMEventLoop::Get().RunUntilIdle();
  // Both queries have the same asker, so a count of 1 also shows that the query without a box sent
  // nothing.
  EXPECT_EQ(asker->told, 1);
  EXPECT_EQ(box.Get(), nullptr) << "the factory's box is ended";
  ZEMIFmuDialogFactory::Install(previous);
  ZEMCommandDeletion(asker);
  ZEMEventLoop::Get().RunUntilIdle();
}

// --- help topics --------------------------------------------------------------------------

class HelpTopicsTest : public HelpTest {
protected:
  HelpTopicsTest() { new ZEMCommandHeader(ZEMString("ZEMContextualHelpCommand"), ZEMString("ZEMApplicationFrame"),
                                          ZEMString("ZEMContextualHelpCommand"), nullptr, 1); }
  ZEMHtmlHelpCommand* Topics() {
    // The identifier is a local whose address is valid only until this function returns, so the
    // constructor has to take what it needs from it.
    const ZEMString id("ZEMFrame.HelpTopics");
    return new ZEMHtmlHelpCommand(const_cast<ZEMString*>(&id));
  }
  ZEMTestMainFrame frame;
};

TEST_F(HelpTopicsTest, WithAPathThePageOpensAtOnce) {
  const DocTree docs = Tree("docs");
  docs.Catalog("", "ZEMFrame.HelpTopics = \"home/index.htm\";\n");
  docs.Page("", "home/index.htm");
  ZEMScopedEnv path("ZEMDocView", docs.root);
  ZEMWeakRef<ZEMCommand> command(Topics());
  ZEMEventLoop::Get().RunUntilIdle(50);
  EXPECT_EQ(command.Get(), nullptr);
  // An ASSERT, because the next line reads opened[0]. What is opened is the generated frameset
  // file; the page appears only inside it, with the identifier added as its anchor.
  ASSERT_EQ(opened, std::vector<std::string>{ZEMHelpIdToURL::GetFramesetFileName()});
  const std::string frameset = ZEMReadTestFile(opened[0]);
  EXPECT_NE(frameset.find("<frame name=\"main\" src=\"home/index.htm#ZEMFrame.HelpTopics\">"), std::string::npos);
}

TEST_F(HelpTopicsTest, WithoutAPathTheDialogAsksFirst) {
  const DocTree docs = Tree("docs");
  docs.Catalog("", "ZEMFrame.HelpTopics = \"https://docs.example/\";\n");
  RecordingFactory factory;
  ZEMIFmuDialogFactory* previous = ZEMIFmuDialogFactory::Install(&factory);
  frame.Main();
  // Cancel has to come first: choosing a folder stores a documentation path, and with a path the
  // topics page opens without asking.
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancel" : "a folder");
    // Cleared so that the check below proves a new box in this round and does not pass on the
    // pointer left from the round before.
    factory.made = nullptr;
    ZEMWeakRef<ZEMCommand> command(Topics());
    ASSERT_NE(factory.made, nullptr);
    ZEMDlgFile* box = factory.made;
    EXPECT_TRUE(opened.empty());
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      cancel ? ZEMDialogDriver::CancelFileBox(box) : ZEMDialogDriver::ChooseFolder(box, ZEMUStr(docs.root));
    });
    ZEMEventLoop::Get().RunUntilIdle(50);
    EXPECT_EQ(command.Get(), nullptr);
    EXPECT_EQ(opened, cancel ? std::vector<std::string>{} : std::vector<std::string>{"https://docs.example/"});
  }
  ZEMIFmuDialogFactory::Install(previous);
}

}  // namespace
