// Help on commands: the help identifier every command carries and answers
// help requests with, help on the current command, and the community page.
#include <gtest/gtest.h>

#include <optional>

#include "HelpTestSupport.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandSelector.h"
#include "ZEMCurrentCommandHelpNotification.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgFile.h"
#include "ZEMDlgPushButton.h"
#include "ZEMFrmEditor.h"
#include "ZEMHelpOnCurrentCommand.h"
#include "ZEMICCHelp.h"
#include "ZEMIFmuDialogFactory.h"
#include "ZEMNebulon.h"
#include "ZEMPathServices.h"
#include "ZEMSettingRepository.h"
#include "ZEMSysLastCommands.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"

namespace {

// Pages open through the contextual help header, recorded by the opener.
class CommandHelpTest : public HelpTest {
protected:
  CommandHelpTest() {
    // Help pages are opened by way of this header, so it must exist before a test asks for help.
    new ZEMCommandHeader(ZEMString("ZEMContextualHelpCommand"), ZEMString("ZEMApplicationFrame"),
                         ZEMString("ZEMContextualHelpCommand"), nullptr, 1);
    // The identifiers lead to web addresses, which the opener records as they stand; the tests can
    // compare them without building paths.
    docs.Catalog("", "Tst.A = \"https://docs.example/a.htm\";\nTst.B = \"https://docs.example/b.htm\";\n"
                     "ZEMFrame.HelpTopics = \"https://docs.example/topics.htm\";\n");
  }
  ~CommandHelpTest() override {
    // Goes backwards so that a command made under a selector is destroyed before that selector.
    // Commands that have already ended answer null and are skipped.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
      if (ZEMCommand* command = it->Get()) ZEMCommandDeletion(command);
    ZEMEventLoop::Get().RunUntilIdle();
  }

  // A plain command of the test's, destroyed at the end.
  ZEMCommand* NewCommand(const char* name, int mode = ZEMCommandModeUndefined) {
    auto* command = new ZEMCommand(ZEMString(name), mode);
    made.push_back(command);
    return command;
  }
  static ZEMICCHelp* HelpOf(ZEMCommand* command) {
    void* out = nullptr;
    // A successful query hands out a counted reference, so each caller must Release what it gets.
    // A failed one leaves null.
    EXPECT_EQ(command->QueryInterface(IID_ZEMICCHelp, &out), S_OK);
    return static_cast<ZEMICCHelp*>(out);
  }
  static void SetHelp(ZEMCommand* command, const char* helpId) {
    ZEMICCHelp* help = HelpOf(command);
    // Returns from this helper only; the calling test goes on.
    ASSERT_NE(help, nullptr);
    help->SetContextualHelp(ZEMUStr(helpId));
    help->Release();
  }
  static void AskHelp(ZEMCommand* command) {
    auto* request = new ZEMCurrentCommandHelpNotification();
    // The notification destroys itself once dispatched, so it must not be touched after the send.
    request->SetDestroyMode(ZEMNotification::DeleteAfterDispatch);
    command->SendNotification(command, request);
  }
  // "DocView" as a row gives it: no repository at all, or these values.
  void DocViewSettings(bool present, std::optional<int> priority, const char* suite) {
    // Forgets the loaded values and removes the file, so that nothing from an earlier row is read
    // back.
    ZEMSettingRepository::ResetForTests();
    ZEMRemoveFile(ZEMSettingRepository::GetRepositoryPath("DocView"));
    if (!present) return;
    ZEMSettingRepository* settings = ZEMSettingRepository::GetRepository("DocView");
    // An absent priority stays unwritten, which tests the default. For the suite, null writes
    // nothing while an empty text is stored as such; the two are separate cases.
    if (priority) settings->WriteSetting("Priority", *priority);
    if (suite) settings->WriteSetting("KTRPath", ZEMUStr(suite));
  }

  ZEMTestMainFrame frame;
  const DocTree docs = Tree("docs");
  // Weak references, because a command may end by itself before the fixture does.
  std::vector<ZEMWeakRef<ZEMCommand>> made;
};

TEST_F(CommandHelpTest, EveryCommandKeepsOneHelpIdentifierAndOneReaction) {
  ZEMScopedEnv path("ZEMDocView", docs.root);
  DocViewSettings(true, 0, nullptr);  // the documentation's pages
  ZEMCommand* command = NewCommand("Cmd");
  ZEMICCHelp* asCC = HelpOf(command);
  void* asHelp = nullptr;
  ASSERT_EQ(command->QueryInterface(IID_ZEMIHelp, &asHelp), S_OK);
  ASSERT_NE(asCC, nullptr);
  // Both pointers are brought to the common base before comparing, since addresses of different
  // interface types need not be equal.
  EXPECT_EQ(static_cast<ZEMIHelp*>(asHelp), static_cast<ZEMIHelp*>(asCC)) << "one extension for both";
  EXPECT_EQ(asCC->GetContextualHelp().ToUTF8(), "");

  // Nothing stored, nothing answered.
  asCC->SetContextualHelp(ZEMUnicodeString());
  AskHelp(command);
  EXPECT_TRUE(opened.empty());

  asCC->SetContextualHelp(ZEMUStr("Tst.A"));
  asCC->SetContextualHelp(ZEMUStr("Tst.B"));
  // An empty identifier does not erase the stored one: after A, B and empty, B remains.
  asCC->SetContextualHelp(ZEMUnicodeString());  // keeps B
  EXPECT_EQ(asCC->GetContextualHelp().ToUTF8(), "Tst.B");
  AskHelp(command);
  // The page is opened by a command of its own, so the loop has to run before the record is read.
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(opened, std::vector<std::string>{"https://docs.example/b.htm"});
  // One Release for each of the two queries above.
  static_cast<ZEMIHelp*>(asHelp)->Release();
  asCC->Release();

  // Another command has its own.
  ZEMCommand* other = NewCommand("Other");
  ZEMICCHelp* otherHelp = HelpOf(other);
  EXPECT_EQ(otherHelp->GetContextualHelp().ToUTF8(), "");
  otherHelp->Release();
}

TEST_F(CommandHelpTest, TheRunningCommandOpensTheSuiteFirstOrItsDocumentationPage) {
  ZEMScopedEnv path("ZEMDocView", docs.root);
  struct Case {
    const char* what;
    bool repository;
    std::optional<int> priority;
    const char* suite;       // "KTRPath"
    const char* variable;    // ZEMMentorixPath
    const char* helpId;
    std::vector<std::string> opened;
    int checks;  // internal checks reported
  };
  const Case cases[] = {
      {"default priority, a folder", true, std::nullopt, "/opt/Suite", nullptr, "Tst.A", {"/opt/Suite\\default.htm"}, 0},
      {"web address, any case", true, 1, "HTTP://Suite.example/Learn", nullptr, "Tst.A",
       {"HTTP://Suite.example/Learn"}, 0},
      {"https", true, 1, "hTTps://suite.example/", nullptr, "Tst.A", {"hTTps://suite.example/"}, 0},
      {"the variable wins", true, 1, "https://suite.example/", "/srv/Lessons", "Tst.A", {"/srv/Lessons\\default.htm"}, 0},
      {"no suite location", true, 1, nullptr, nullptr, "Tst.A", {"https://docs.example/a.htm"}, 0},
      {"an empty location", true, 1, "", nullptr, "Tst.B", {"https://docs.example/b.htm"}, 0},
      {"priority 0", true, 0, "/opt/Suite", nullptr, "Tst.A", {"https://docs.example/a.htm"}, 0},
      {"priority 2", true, 2, "/opt/Suite", "/srv/Lessons", "Tst.B", {"https://docs.example/b.htm"}, 0},
      {"an identifier without page", true, 1, nullptr, nullptr, "Tst.Gone", {}, 0},
      {"no repository, the variable", false, std::nullopt, nullptr, "https://lessons.example/", "Tst.A",
       {"https://lessons.example/"}, 1},
      {"no repository, nothing", false, std::nullopt, nullptr, nullptr, "Tst.A", {"https://docs.example/a.htm"}, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    DocViewSettings(k.repository, k.priority, k.suite);
    ZEMScopedEnv variable("ZEMMentorixPath", k.variable);
    // A new command for each row, since an identifier once stored cannot be cleared by storing an
    // empty one.
    ZEMCommand* command = NewCommand("Running");
    SetHelp(command, k.helpId);
    opened.clear();
    ZEMResetFailedCheckCount();
    AskHelp(command);
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(opened, k.opened);
    // Reading the settings without a repository reports one internal check, yet the help still
    // goes on.
    EXPECT_EQ(ZEMGetFailedCheckCount(), k.checks);
    // When no page could be opened the user gets exactly one message box, otherwise none.
    EXPECT_EQ(BoxTexts().size(), k.opened.empty() ? 1u : 0u);
    // Boxes and their records are cleared so that the next row counts its own only.
    EndBoxes();
    ZEMInteractiveApplication::ClearMessageBoxRecords();
  }
}

// --- help on the current command ---------------------------------------------------

class HelpOnCurrentCommandTest : public CommandHelpTest {
protected:
  // Help on the current command as the Help menu starts it.
  void Ask() {
    // The command ends by itself, so it is held by a weak reference and never deleted here.
    ZEMWeakRef<ZEMCommand> help(new ZEMHelpOnCurrentCommand());
    ZEMEventLoop::Get().RunUntilIdle(50);
    EXPECT_EQ(help.Get(), nullptr) << "it ends";
  }
};

TEST_F(HelpOnCurrentCommandTest, WhosePageOpens) {
  ZEMScopedEnv path("ZEMDocView", docs.root);
  DocViewSettings(true, 0, nullptr);
  ZEMInteractiveApplication* application = frame.Application();
  ZEMApplicationDocument* main = frame.Main();
  auto* control = new ZEMDlgPushButton(main, ZEMString("TstButton"));
  // Differs from the running command's Tst.A, so the page opened tells which of the two answered.
  control->SetLongHelpId(ZEMString("Tst.B"));

  // The order of precedence is the picked control, the registered identifier, the running command,
  // and last the general help topics. Each row sets the lower sources to another page: in the
  // first row the registered identifier and the command both say Tst.A, so b.htm can come from the
  // control alone.
  struct Case {
    const char* what;
    bool picked;       // a control picked in the pick-a-control help
    bool editor;       // a current editor
    bool running;      // a command activated, with help Tst.A
    const char* registered;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"the picked control wins", true, true, true, "Tst.A", {"https://docs.example/b.htm"}},
      {"no editor, nothing ran: the help topics", false, false, false, nullptr, {"https://docs.example/topics.htm"}},
      {"the identifier registered last", false, true, true, "Tst.B", {"https://docs.example/b.htm"}},
      {"no editor but a command ran: it answers", false, false, true, nullptr, {"https://docs.example/a.htm"}},
      {"the running command answers", false, true, true, nullptr, {"https://docs.example/a.htm"}},
  };
  ZEMFrmEditor* editor = frame.NewEditor("Editor");
  auto* selector = new ZEMCommandSelector(ZEMString("TstSelector"));
  made.push_back(selector);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ZEMFrmEditor::SetCurrentEditorFromContext(k.editor ? editor : nullptr);
    ZEMCommand* running = nullptr;
    if (k.running) {
      running = new ZEMCommand(selector, ZEMString("Running"), ZEMCommandModeShared);
      SetHelp(running, "Tst.A");
      running->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
      // The row means nothing unless the command really became the active one, so this is checked
      // before help is asked.
      ASSERT_EQ(ZEMSysGetLastActiveCommand(), running);
    }
    if (k.registered) ZEMHelpIdToURL::RegisterHelpId(ZEMUStr(k.registered));
    if (k.picked) {
      // A pick counts only while this mode is on, and making it ends the mode.
      main->QueryHelpOnContext();
      ASSERT_EQ(ZEMDialogDriver::PickForHelp(control), S_OK);
      EXPECT_EQ(main->IsQueryingHelpOnContext(), 0);
    }
    opened.clear();
    Ask();
    EXPECT_EQ(opened, k.opened);
    EXPECT_EQ(application->GetCurrentLongHelpId(), ZEMString("")) << "a pick serves one request";
    // The registered identifier is kept outside the fixture and would answer in the next row too.
    ZEMHelpIdToURL::EmptyRegisteredHelpId();
    // Destroyed before the next row, which may need a state where no command is running.
    if (running) ZEMCommandDeletion(running);
    ZEMEventLoop::Get().RunUntilIdle();
  }
  ZEMFrmEditor::SetCurrentEditorFromContext(nullptr);
}

TEST_F(HelpOnCurrentCommandTest, AnActiveHelpCommandAsksTheCommandItStopped) {
  // The path dialog is answered while the help command is the active one:
  // the command it suspended is the one asked.
  RecordingFactory factory;
  // The factory lives on this test's stack, so the previous one must be put back before the test
  // returns.
  ZEMIFmuDialogFactory* previous = ZEMIFmuDialogFactory::Install(&factory);
  frame.Main();
  DocViewSettings(true, 0, nullptr);
  auto* selector = new ZEMCommandSelector(ZEMString("TstSelector"));
  made.push_back(selector);
  auto* running = new ZEMCommand(selector, ZEMString("Running"), ZEMCommandModeShared);
  made.push_back(running);
  SetHelp(running, "Tst.A");
  running->RequestStatusChange(ZEMCommandMsgRequestSharedMode);

  // No documentation path is set in this test, so the constructor already opens the path dialog
  // and the request waits for its answer.
  auto* help = new ZEMHelpOnCurrentCommand();
  ZEMWeakRef<ZEMCommand> helpRef(help);
  ASSERT_NE(factory.made, nullptr) << "no documentation yet: the path dialog";
  // Under the same selector, a second command in shared mode stops the first. This makes the help
  // command the active one and "Running" the last stopped one, as checked below.
  help->SetFather(selector);
  help->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  ASSERT_EQ(ZEMSysGetLastActiveCommand(), help);
  ASSERT_EQ(ZEMSysGetLastStoppedCommand(), running);
  ZEMDlgFile* box = factory.made;
  // Choosing the folder supplies the documentation, and the waiting request then carries on.
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::ChooseFolder(box, ZEMUStr(docs.root)); });
  ZEMEventLoop::Get().RunUntilIdle(50);
  EXPECT_EQ(helpRef.Get(), nullptr);
  // The page is that of the stopped command, not one for the help command itself.
  EXPECT_EQ(opened, std::vector<std::string>{"https://docs.example/a.htm"});
  ZEMIFmuDialogFactory::Install(previous);
}

TEST_F(HelpOnCurrentCommandTest, WithoutDocumentationTheDialogAsksAndCancelEndsIt) {
  RecordingFactory factory;
  ZEMIFmuDialogFactory* previous = ZEMIFmuDialogFactory::Install(&factory);
  frame.Main();
  DocViewSettings(true, 0, nullptr);
  ZEMWeakRef<ZEMCommand> help(new ZEMHelpOnCurrentCommand());
  ASSERT_NE(factory.made, nullptr);
  ZEMDlgFile* box = factory.made;
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMDialogDriver::CancelFileBox(box); });
  ZEMEventLoop::Get().RunUntilIdle(50);
  EXPECT_EQ(help.Get(), nullptr);
  EXPECT_TRUE(opened.empty());
  // Cancelling is silent: no page opens and no message box tells of a missing one.
  EXPECT_TRUE(BoxTexts().empty());
  ZEMIFmuDialogFactory::Install(previous);
}

TEST_F(HelpOnCurrentCommandTest, TheUtilityApplicationGetsNothing) {
  RecordingFactory factory;
  ZEMIFmuDialogFactory* previous = ZEMIFmuDialogFactory::Install(&factory);
  frame.Main();
  // Set before the command starts. No documentation is configured either, so without this name the
  // path dialog would appear, as in the test before.
  frame.Envelope()->SetApplicationName(ZEMUStr("ZEMUTIL"));
  Ask();
  EXPECT_EQ(factory.made, nullptr);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(BoxTexts().empty());
  ZEMIFmuDialogFactory::Install(previous);
}

TEST_F(HelpOnCurrentCommandTest, APickOutsideThePickModeIsRefused) {
  auto* control = new ZEMDlgPushButton(frame.Main(), ZEMString("TstButton"));
  control->SetLongHelpId(ZEMString("Tst.B"));
  // QueryHelpOnContext was not called, so the pick fails and the control's identifier is not
  // stored.
  EXPECT_EQ(ZEMDialogDriver::PickForHelp(control), E_FAIL);
  EXPECT_EQ(frame.Application()->GetCurrentLongHelpId(), ZEMString(""));
}

// --- the community page ------------------------------------------------------------

TEST_F(CommandHelpTest, TheCommunityPageComesFromTheFolderListOrTheConfiguredAddress) {
  WriteRscCatalog("ZEMNebulon", "CommunityPage.Address = \"https://community.example/\";\n");
  ZEMScopedTempDir folders{"zem-community"};
  ZEMWriteTestFile(folders / "second/default.htm", "<html></html>");
  ZEMCreateDirectory(folders / "first", 0700);
  struct Case {
    const char* what;
    std::optional<std::string> variable;
    std::vector<std::string> opened;
  };
  // The variable holds folders separated by colons, searched in order; the first one without a
  // default.htm is passed over. Once it is set, the configured address is not used, even when no
  // folder has the page.
  const Case cases[] = {
      {"two folders, the second has the page", (folders / "first") + ":" + (folders / "second"),
       {folders / "second/default.htm"}},
      {"set, but no page", folders / "first", {}},
      {"not set", std::nullopt, {"https://community.example/"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ZEMScopedEnv variable("ZEMNebulonPath", k.variable ? k.variable->c_str() : nullptr);
    opened.clear();
    ZEMWeakRef<ZEMCommand> command(new ZEMNebulon());
    EXPECT_EQ(command->GetName(), ZEMString("UserNebulon"));
    ZEMEventLoop::Get().RunUntilIdle(50);
    // The command ends by itself in each row, also when it found nothing to open.
    EXPECT_EQ(command.Get(), nullptr);
    EXPECT_EQ(opened, k.opened);
  }
}

}  // namespace
