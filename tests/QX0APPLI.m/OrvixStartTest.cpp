// The start-up inside the test process: what BeginApplication queues, how
// the idle chain runs it, the start workbench, and the ends of a start.
#include <gtest/gtest.h>

#include <cstdio>

#include <ostream>
#include <stdexcept>

#include <optional>

#include "CClassFactory.h"
#include "ZEMWinCom.h"
#include "ZEMAfrStartOptions.h"
#include "OrvixTestSupport.h"
#include "ZEMTestDocument.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMOmbAutoSaveManager.h"
#include "ZEMSettingRepository.h"
#include "ZEMSimpleCommandServer.h"
#include "ZEMUnhandledErrorNotif.h"

namespace {

using Queue = std::vector<std::pair<std::string, std::string>>;

// ---------------------------------------------------------------- the queue

struct QueueCase {
  // Becomes the last part of the test name through the generator under the table, so it has to be
  // unique there and may hold only letters, digits and underscores.
  const char* label;
  std::vector<std::string> words;
  // Expected pairs of identifier and argument in queue order. The words of a command are joined
  // with one blank, so "op" and "f.model" become "op f.model". Empty means that nothing may be
  // queued.
  Queue queued;
  // Rows are filled by position: one that needs autoSave but no variables has to write an empty {}
  // here first.
  std::vector<std::pair<const char*, const char*>> env = {};
  int autoSave = 0;                    // the auto-save-and-warm-start setting
  // Empty leaves the repository untouched, which is a different case from a stored 0.
  std::optional<int> needWarmStart = {};  // "NeedWarmStart" of "WarmStart"
};

// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const QueueCase& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

class OrvixQueueTest : public OrvixTest, public ::testing::WithParamInterface<QueueCase> {
protected:
  // The setting is static and outlives the application, so it is put back here even when an
  // assertion leaves the body early. This destructor runs before that of OrvixTest, so End()
  // closes the application with the setting already off.
  ~OrvixQueueTest() override { ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(0); }
};

// Everything the start reads has to be in place before Start, because BeginApplication builds the
// queue. No idle cycle runs afterwards, so the queue is compared before a command has been taken
// from it.
TEST_P(OrvixQueueTest, QueuesTheStartCommands) {
  const QueueCase& c = GetParam();
  // Holds the variables until the body ends. A scope object local to the loop would be gone before
  // Start reads the environment.
  std::vector<std::unique_ptr<ZEMScopedEnv>> env;
  for (const auto& [name, value] : c.env) env.push_back(std::make_unique<ZEMScopedEnv>(name, value));
  ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(c.autoSave);
  if (c.needWarmStart) {
    // A failed write would leave the row testing another start than the one it names, so the test
    // stops here.
    ASSERT_EQ(ZEMSettingRepository::GetRepository("WarmStart")->WriteSetting("NeedWarmStart", *c.needWarmStart), S_OK);
  }
  Start(c.words);
  EXPECT_EQ(Queued(), c.queued);
  EXPECT_TRUE(_exits.empty());
}

// What a start queues when nothing on the command line or in the environment holds the document
// back. Later tests compare against its two entries one by one, so their order matters.
const Queue kStartDocument = {{"FileNew", "Product"}, {"SelectActiveObjectBatch", ""}};

// A file, a macro or an own FileNew keeps the start document away, while another command such as
// TstA only goes before it. ZEMNormalStart brings it back even with -batch or -embedding. With
// autoSave 1 a header comes first: AutoSaveHeader for NeedWarmStart 0, WarmStartHeader for 1. The
// warm start also drops TstA and keeps NEXORRunOperation with "op f.model". In batch neither
// header is queued.
INSTANTIATE_TEST_SUITE_P(
    Table, OrvixQueueTest,
    ::testing::Values(
        QueueCase{"NoArgumentNewProduct", {}, kStartDocument},
        QueueCase{"BatchNoDocument", {"-batch"}, {}},
        QueueCase{"EmbeddingNoDocument", {"/embedding"}, {}},
        QueueCase{"NoStartDocument", {}, {}, {{"ZEMNoStartDocument", "1"}}},
        QueueCase{"NormalStartEvenInBatch", {"-batch"}, kStartDocument, {{"ZEMNormalStart", "1"}}},
        QueueCase{"NormalStartEvenAsOleServer", {"-embedding"}, kStartDocument, {{"ZEMNormalStart", "1"}}},
        QueueCase{"MacroNoDocument", {"-macro", "m.vbs"}, {{"ZEMScriptBatchCmd", "m.vbs"}}},
        QueueCase{"FileNoNewDocument", {"a.model"}, {{"FileOpen", "a.model"}}},
        QueueCase{"AbsolutePathOpens", {"/projects/a.model"}, {{"FileOpen", "/projects/a.model"}}},
        QueueCase{"OwnFileNewOnly", {"-e", "FileNew", "Part"}, {{"FileNew", "Part"}}},
        QueueCase{"CommandThenDocument", {"-e", "TstA", "x"}, {{"TstA", "x"}, kStartDocument[0], kStartDocument[1]}},
        QueueCase{"AutoSaveFirst",
                  {"-e", "TstA", "x"},
                  {{"AutoSaveHeader", ""}, {"TstA", "x"}, kStartDocument[0], kStartDocument[1]},
                  {},
                  1,
                  0},
        QueueCase{"WarmStartRestricted",
                  {"-e", "TstA", "x", "-e", "NEXORRunOperation", "op", "f.model"},
                  {{"WarmStartHeader", ""}, {"NEXORRunOperation", "op f.model"}},
                  {},
                  1,
                  1},
        QueueCase{"NormalStartAfterWarmStart",
                  {},
                  {{"WarmStartHeader", ""}, kStartDocument[0], kStartDocument[1]},
                  {{"ZEMNormalStart", "1"}},
                  1,
                  1},
        QueueCase{"NoAutoSaveInBatch", {"-batch"}, {}, {}, 1, 0}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.label); });

// The panel of favourites follows the start document when there are
// favourites (workbenches with a category) and the user did not refuse it.
TEST_F(OrvixTest, ThePanelIsQueuedOnlyWithFavouritesAndWithoutTheRefusal) {
  struct Case {
    const char* label;
    // Decides whether the two workbench catalogues are written with a Category line or empty.
    bool categories;
    int noShowAtStart;  // -1: not stored
    bool batch;
    bool queued;
  };
  // The first row is the one that queues the panel. Each other row changes one condition of it, so
  // a failing label points to the condition that was ignored.
  const Case cases[] = {
      {"favourites, first start", true, -1, false, true},
      {"no favourites", false, -1, false, false},
      {"refused", true, 1, false, false},
      {"batch", true, -1, true, false},
  };
  for (const Case& c : cases) {
    // Does nothing on the first pass, when no application exists yet. Later it closes the
    // application of the previous row before the files it used are changed.
    End();
    ResetPlatformCaches();
    // Makes -1 mean "not stored": otherwise the 1 saved by the "refused" row would still hold in
    // the "batch" row. Removing a file that does not exist merely fails, and the result is
    // ignored.
    std::remove(SettingsFilePath("FrameConfig").c_str());
    std::remove(SettingsFilePath("FrameGeneral").c_str());
    // Both catalogues are written on every pass, if need be empty, so the categories of the first
    // row do not reach the second.
    for (const char* name : {"ProductStructure", "ProductReview"})
      WriteRscCatalog(name, c.categories ? std::string(name) + ".Category = \"Mech\";\n" : std::string());
    if (c.noShowAtStart >= 0) {
      ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
      general->WriteSetting("WorkbenchPanel_NoShowAtStart", c.noShowAtStart);
      general->SaveRepository();
    }
    Start(c.batch ? std::vector<std::string>{"-batch", "-e", "TstA"} : std::vector<std::string>{});
    bool queued = false;
    // Searches the whole queue, so the row depends on the presence of the entry and not on its
    // place.
    for (const auto& command : Queued()) queued = queued || command.first == "CurrentWorkbench";
    EXPECT_EQ(queued, c.queued) << c.label;
  }
}

// ---------------------------------------------------------------- the chain

using OrvixIdleChainTest = OrvixTest;

TEST_F(OrvixIdleChainTest, RunsOneStartCommandPerIdleCycleFirstInFirstOut) {
  // In batch no start document is added, so the queue is exactly TstA with "w1 w2", TstB without
  // words and TstC with "last".
  Start({"-batch", "-e", "TstA", "w1", "w2", "-e", "TstB", "-e", "TstC", "last"});
  // Declaring after the start is early enough: the queue holds identifiers as text, and the header
  // is needed only when the command's cycle comes.
  Declare("TstA", 'A');
  Declare("TstB", 'B');
  Declare("TstC", 'C');
  EXPECT_TRUE(Log().empty()) << "nothing runs before the loop";
  // The first cycle goes to the auto-save step even though no AutoSaveHeader is queued in batch.
  // Tests of the chain therefore count one cycle more than the commands they expect.
  IdleCycle();  // auto save
  EXPECT_TRUE(Log().empty());
  IdleCycle();
  EXPECT_EQ(Log(), (std::vector<std::string>{"A(w1 w2)"}));
  IdleCycle();
  EXPECT_EQ(Log(), (std::vector<std::string>{"A(w1 w2)", "B()"}));
  IdleCycle();
  EXPECT_EQ(Log(), (std::vector<std::string>{"A(w1 w2)", "B()", "C(last)"}));
  // Spare cycles after the last command: one that ran twice would make the log longer than three
  // entries.
  ZEMEventLoop::Get().RunIdleCycles(3);
  EXPECT_EQ(Log().size(), 3u);
  // A chain that stayed subscribed would be called again on every later idle cycle.
  EXPECT_EQ(ZEMEventLoop::Get().GetIdleSubscriptionCount(2), 0) << "the chain unsubscribes at its end";
  EXPECT_TRUE(_exits.empty());
}

TEST_F(OrvixIdleChainTest, WithoutWordsAHeaderKeepsItsOwnArgument) {
  // Static because the header keeps this address, as the pointer comparison below shows. The
  // fixture's destructor still runs a command and deletes the header list after the locals of this
  // body are gone.
  static ZEMString own("own");
  Start({"-batch", "-e", "TstOwn", "-e", "TstOwn", "given", "words"});
  // Built by hand because Declare passes a null argument. The class is the one that logs as "A".
  auto* header = new ZEMCommandHeader(ZEMString("TstOwn"), ZEMString("ZEMAppTestCommands"), ZEMString("ZEMAppTstCmdA"),
                                      &own, 1);
  IdleCycle();  // auto save
  IdleCycle();
  EXPECT_EQ(Log(), (std::vector<std::string>{"A(own)"}));
  EXPECT_EQ(header->GetPtrArgument(), &own) << "left as it was";
  // The second entry uses the same header, now with two words, which reach the command joined as
  // "given words" in place of "own".
  IdleCycle();
  EXPECT_EQ(Log(), (std::vector<std::string>{"A(own)", "A(given words)"})) << "words replace it";
  EXPECT_TRUE(_exits.empty());
}

TEST_F(OrvixIdleChainTest, AnUnknownIdentifierGetsAHeaderAndFailsABatchRunWithCodeOne) {
  Start({"-batch", "-e", "NoSuchCmd", "-e", "TstA"});
  Declare("TstA", 'A');
  // One cycle for auto save and one for NoSuchCmd, so the turn of TstA is not reached.
  ZEMEventLoop::Get().RunIdleCycles(2);
  // The test never declares this identifier, so a header found here was made by the application
  // itself.
  EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("NoSuchCmd"), 0), nullptr);
  // The fixture's exit handler only records the code, so the process lives on and the test can
  // still look at the message box.
  EXPECT_EQ(_exits, std::vector<int>{1});
  const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
  // Must stop the test when there is no box, since back() on an empty vector is undefined.
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().text.ToUTF8(), "NoSuchCmd is an unaccessible command. \n");
}

TEST_F(OrvixIdleChainTest, AnInteractiveRunGoesOnAfterAnUnknownIdentifier) {
  Start({"-e", "NoSuchCmd", "-e", "TstA", "next"});
  Declare("TstA", 'A');
  // Auto save, NoSuchCmd and TstA take one cycle each. The start document stays queued behind
  // them, so no window is opened here.
  ZEMEventLoop::Get().RunIdleCycles(3);
  EXPECT_TRUE(_exits.empty());
  EXPECT_EQ(Log(), (std::vector<std::string>{"A(next)"}));
}

TEST_F(OrvixIdleChainTest, AutoSaveStartsAloneOnTheFirstIdleCycle) {
  ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(1);
  Start({"-e", "TstA", "x"});
  // The setting is needed only while Start builds the queue. Turning it off at once keeps it from
  // later tests, even if the assertion below ends this one.
  ZEMOmbAutoSaveManager::SetAutoSaveAndWarmStart(0);
  Declare("TstA", 'A');
  // NeedWarmStart is not written in this test, and a missing value leads to the auto-save header,
  // not to the warm start.
  ASSERT_EQ(Queued().front(), (std::pair<std::string, std::string>{"AutoSaveHeader", ""}));
  IdleCycle();
  // The first cycle has taken the header and nothing else: TstA is now in front but has not run.
  EXPECT_EQ(Queued(), (Queue{{"TstA", "x"}, kStartDocument[0], kStartDocument[1]}));
  EXPECT_TRUE(Log().empty());
  IdleCycle();
  EXPECT_EQ(Log(), std::vector<std::string>{"A(x)"});
}

TEST_F(OrvixIdleChainTest, TheDefaultStartOpensANewProductInAWindow) {
  Start({});
  IdleCycle();  // auto save
  EXPECT_TRUE(WindowTitles().empty());
  IdleCycle();  // FileNew "Product"
  EXPECT_EQ(WindowTitles(), std::vector<std::string>{"Product1"});
  EXPECT_EQ(l_ZEMApplicationFrame::GetFrame()->GetCurrentWorkshopName(), "Product");
  // A command leaves the queue in the cycle that runs it, so after FileNew only the selection is
  // left for the next one.
  EXPECT_EQ(Queued(), (Queue{{"SelectActiveObjectBatch", ""}}));
  IdleCycle();
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(_exits.empty());
}

// ---------------------------------------------------------------- start workbench

using OrvixStartWorkbenchTest = OrvixTest;

// Gives an empty text when there is no frame, so a comparison fails with a readable message
// instead of a crash. The characters are copied into the returned string within the same
// expression, so they do not depend on how long the name object lives.
std::string CurrentWorkshop() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  return letter ? letter->GetCurrentWorkshopName().ConvertToChar() : "";
}

// Both the frame and its workshop may be missing. Either case gives an empty text.
std::string CurrentWorkbench() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  ZEMCmdWorkshop* workshop = letter ? letter->GetCurrentWorkshop() : nullptr;
  return workshop ? workshop->GetCurrentWorkbenchName().ConvertToChar() : "";
}

// A process may end its application and start another: the second start
// opens its document as the first did, in the workshop and workbench its
// module's factories make, and numbers its documents afresh.
TEST_F(OrvixStartWorkbenchTest, ASecondApplicationOfTheProcessStartsAsTheFirst) {
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("application " + std::to_string(run));
    Start({});
    // Auto save, FileNew and SelectActiveObjectBatch: the whole queue of a default start.
    ZEMEventLoop::Get().RunIdleCycles(3);
    EXPECT_EQ(WindowTitles(), std::vector<std::string>{"Product1"});
    EXPECT_EQ(l_ZEMApplicationFrame::GetFrame()->GetCurrentWorkshopName(), "Product");
    EXPECT_EQ(CurrentWorkbench(), "ProductStructure");
    // Gives "Product2", so the count has moved on before the application ends. "Product1" in the
    // second run then shows that numbering began again.
    Exec("FileNew");
    EXPECT_EQ(WindowTitles(), (std::vector<std::string>{"Product1", "Product2"}));
    // Has to come before the next Start, which overwrites the fixture's pointer to the
    // application. After the last run the destructor finds no application and has nothing left to
    // close.
    End();
  }
  EXPECT_TRUE(_exits.empty());
}

TEST_F(OrvixStartWorkbenchTest, WithoutFileTheNewDocumentIsDroppedAndTheWorkbenchActivated) {
  Start({"-workbench", "ProductReview"});
  // FileNew is still queued at this point: it is dropped by the chain, not while the command line
  // is read.
  ASSERT_EQ(Queued(), kStartDocument);
  IdleCycle();  // auto save
  IdleCycle();  // the new document dropped, the workbench at once
  EXPECT_EQ(Queued(), (Queue{{"SelectActiveObjectBatch", ""}}));
  // The workshop's transition brings its own document.
  EXPECT_EQ(WindowTitles(), std::vector<std::string>{"Product1"});
  // Only the workbench was named on the command line. The workshop it belongs to is found from it.
  EXPECT_EQ(App()->GetStartWorkshop(), "Product");
  EXPECT_EQ(CurrentWorkshop(), "Product");
  EXPECT_EQ(CurrentWorkbench(), "ProductReview");
}

TEST_F(OrvixStartWorkbenchTest, WithAFileTheFileOpensFirstAndTheWorkbenchNamedByTitleNext) {
  ZEMScopedTempDir files("zem-files");
  // The blank and the accented letter check that the path stays one argument and that its
  // characters reach the window title unchanged.
  const std::string file = files / "pièce 1.model";
  ZEMWriteTestDocument(file);
  // The workbench is given by the title the fixture writes into the ProductStructure catalogue,
  // not by its identifier.
  Start({file, "-workbench", "Product Structure"});
  ASSERT_EQ(Queued(), (Queue{{"FileOpen", file}}));
  IdleCycle();  // auto save
  IdleCycle();  // the file
  EXPECT_EQ(WindowTitles(), std::vector<std::string>{"pièce 1.model"}) << "file names keep their characters";
  // Still empty because the workbench is looked up only after the file has opened, one cycle
  // later.
  EXPECT_TRUE(App()->GetStartWorkshop().IsEmpty());
  IdleCycle();  // the workbench
  // The title has been replaced by the identifier it stands for.
  EXPECT_EQ(App()->GetStartWorkbench(), "ProductStructure");
  EXPECT_EQ(App()->GetStartWorkshop(), "Product");
  EXPECT_EQ(CurrentWorkbench(), "ProductStructure");
}

TEST_F(OrvixStartWorkbenchTest, AnUnknownWorkbenchListsTheSupportedOnesAndTheCommandsGoOn) {
  Start({"-batch", "-workbench", "Nope", "-e", "TstA"});
  Declare("TstA", 'A');
  IdleCycle();  // auto save
  ::testing::internal::CaptureStdout();
  IdleCycle();  // no file command: the workbench at once
  // Ends the capture before the assertions, whose failure messages would otherwise go into the
  // captured text.
  const std::string out = ::testing::internal::GetCapturedStdout();
  // The list shows titles, not identifiers, with "Product Review" before "Product Structure".
  EXPECT_EQ(out,
            " --- List of supported workbenches ---\n"
            "Product Review\n"
            "Product Structure\n"
            " --- End of list of supported workbenches ---\n");
  // The titles are collected for this failure. When the name is found, as in the next test, the
  // list stays empty.
  ASSERT_EQ(App()->GetWorkbenchTitles().Size(), 2);
  // The workbench step uses up the whole cycle, so TstA waits for the next one.
  EXPECT_TRUE(Log().empty());
  IdleCycle();
  EXPECT_EQ(Log(), std::vector<std::string>{"A()"});
  IdleCycle();
  EXPECT_EQ(Log().size(), 1u) << "the command step was subscribed once";
}

TEST_F(OrvixStartWorkbenchTest, AWorkshopCanBeNamedByItsTitle) {
  Start({"-batch", "-workbench", "Product Design"});
  IdleCycle();
  IdleCycle();
  // "Product Design" is the title the fixture gives the workshop, and the identifier behind it
  // ends up as the start workbench.
  EXPECT_EQ(App()->GetStartWorkbench(), "Product");
  EXPECT_EQ(CurrentWorkshop(), "Product");
  EXPECT_EQ(App()->GetWorkbenchTitles().Size(), 0);
}

TEST_F(OrvixStartWorkbenchTest, AWorkbenchThatIsAlreadyCurrentIsNotReportedMissing) {
  Start({"-batch", "-workbench", "Product"});
  IdleCycle();
  ::testing::internal::CaptureStdout();
  IdleCycle();
  // The list of supported workbenches would appear here if a request that changes nothing were
  // taken for an unknown name.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(CurrentWorkshop(), "Product");
}

// ---------------------------------------------------------------- early ends

struct EarlyEndCase {
  const char* label;
  std::vector<std::string> words;
  // The one code the exit handler has to receive. A second exit in the same start would fail the
  // comparison too.
  int exitCode;
  const char* registration;  // "ZEMIA.Application" afterwards; null: none
};

// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const EarlyEndCase& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

// Plain TEST_F tests below share this fixture. They have no parameter, so they must not call
// GetParam.
class OrvixEarlyEndTest : public OrvixTest, public ::testing::WithParamInterface<EarlyEndCase> {};

TEST_P(OrvixEarlyEndTest, EndsBeforeTheFrameIsMade) {
  const EarlyEndCase& c = GetParam();
  Start(c.words);
  EXPECT_EQ(_exits, std::vector<int>{c.exitCode});
  EXPECT_TRUE(App()->HasEnded());
  // Help and registration end the start before a frame exists, so End() finds no frame to close
  // with FileExit.
  EXPECT_EQ(App()->GetFrame(), nullptr);
  // Drops what the start left in memory, so the read below shows what was really saved.
  ZEMSettingRepository::ResetForTests();
  ZEMString program;
  const HRESULT read = ZEMSettingRepository::GetRepository("AutomationServer")->ReadSetting("ZEMIA.Application", program);
  if (c.registration) {
    ASSERT_EQ(read, S_OK);
    EXPECT_EQ(program, c.registration);
  } else {
    EXPECT_NE(read, S_OK);
  }
}

// "RegisterFirst" fixes the order: with both -h and /RegServer the registration is saved before
// help ends the run with 0. The stored "orvix" is the word Start puts in front of the arguments.
// The mixed-case rows show that case does not count here either.
INSTANTIATE_TEST_SUITE_P(Table, OrvixEarlyEndTest,
                         ::testing::Values(EarlyEndCase{"Help", {"-h"}, 0, nullptr},
                                           EarlyEndCase{"SlashQuestion", {"-batch", "/?"}, 0, nullptr},
                                           EarlyEndCase{"UpperHelp", {"-HELP"}, 0, nullptr},
                                           EarlyEndCase{"RegisterFirst", {"-h", "/RegServer"}, 0, "orvix"},
                                           EarlyEndCase{"Unregister", {"/unregserver"}, 0, nullptr}),
                         [](const ::testing::TestParamInfo<EarlyEndCase>& info) {
                           return std::string(info.param.label);
                         });

TEST_F(OrvixEarlyEndTest, UsageShowsTheThirteenTextsInAnInformationBox) {
  Start({"/help"});
  const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u);
  // Compares with the function that builds the text. Its wording is checked in the tests of the
  // start options.
  EXPECT_EQ(boxes[0].text, ZEMAfrStartOptions::GetUsageText(ZEMString("ZEMIA")));
}

TEST_F(OrvixEarlyEndTest, ARegistrationThatCannotBeSavedFails) {
  ZEMScopedTempDir dir("zem-ro");
  // A plain file where the settings folder should be makes saving fail whatever rights the user
  // has, which a write-protected folder would not do for an administrator.
  const std::string file = dir / "not-a-folder";
  ZEMWriteTestFile(file, "");
  ZEMScopedEnv settings("ZEM_SETTINGS_DIR", file);
  // Has to follow the change of the variable, so that no repository opened with the earlier folder
  // is used.
  ZEMSettingRepository::ResetForTests();
  Start({"/regserver"});
  EXPECT_EQ(_exits, std::vector<int>{1});
}

// ---------------------------------------------------------------- the rest of a start

using OrvixBeginTest = OrvixTest;

TEST_F(OrvixBeginTest, BatchMakesNoServersAndTurnsAlertsOff) {
  // The connect count is kept outside the application, so it is cleared before the start it is
  // meant to measure.
  ZEMSimpleCommandServer::ResetForTests();
  Start({"-batch"});
  ASSERT_NE(App()->GetFrame(), nullptr);
  EXPECT_EQ(App()->IsVisible(), 0);
  EXPECT_EQ(App()->GetFrame()->GetDisplayAlertsMode(), 0);
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), 0);
  EXPECT_EQ(ZEMSimpleCommandServer::GetConnectCount(), 0);
  EXPECT_NE(App()->GetLayout(), nullptr);
  EXPECT_EQ(ZEMFrmLayout::GetCurrentLayout(), App()->GetLayout());
}

TEST_F(OrvixBeginTest, AnInteractiveStartDeclaresTheServersAndEndApplicationRevokesThem) {
  ZEMSimpleCommandServer::ResetForTests();
  Start({});
  EXPECT_EQ(App()->IsVisible(), 1);
  EXPECT_EQ(CClassFactory::IsOleActivated(), 1);
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), CClassFactory::TypeCount);
  EXPECT_EQ(ZEMSimpleCommandServer::IsConnected(), 1);
  App()->setReturnCode(7);
  // The fixture's End() calls EndApplication once more on the same object, so a second call after
  // this one has to be harmless.
  EXPECT_EQ(App()->EndApplication(), 7);
  EXPECT_EQ(ZEMWinGetRegisteredClassCount(), 0);
  EXPECT_EQ(ZEMSimpleCommandServer::IsConnected(), 0);
}

TEST_F(OrvixBeginTest, ADevelopmentStageRefusesAStartThatLoadedAForbiddenLibrary) {
  ZEMScopedEnv stage("ZEM_DEVELOPMENT_STAGE", "1");
  // Loaded before the start, so that the check made during BeginApplication finds it.
  ASSERT_EQ(ZEMLoadModule("ZEMAnnAnnotations"), 1);
  ::testing::internal::CaptureStdout();
  Start({"-batch"});
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "ApplicationFrame ERROR : The dynamic library ZEMAnnAnnotations should not be loaded at this time.\n");
  EXPECT_EQ(_exits, std::vector<int>{28});
  const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
  // This box is recorded although the run is in batch, unlike the runtime error box, which batch
  // suppresses.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.ToUTF8(),
            "A global addin loads some libraries which must not be loaded at this time.\nAn addin should load only one "
            "or two small libraries.\nThe process is exiting.\n");
}

TEST_F(OrvixBeginTest, OutsideADevelopmentStageTheLibrariesAreNotChecked) {
  // A null value removes the variable, so a stage set in the surrounding environment cannot change
  // the result.
  ZEMScopedEnv stage("ZEM_DEVELOPMENT_STAGE", nullptr);
  ASSERT_EQ(ZEMLoadModule("ZEMAnnAnnotations"), 1);
  Start({"-batch"});
  EXPECT_TRUE(_exits.empty());
}

TEST_F(OrvixBeginTest, TheRuntimeErrorBoxEndsTheRunAfterOK) {
  Start({});
  // No loop turn follows: the box and the exit have to come from within the notification itself.
  App()->SendNotification(App(), new ZEMUnhandledErrorNotif());
  const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "ErrorCatcher");
  EXPECT_EQ(boxes[0].title.ToUTF8(), "Runtime exception");
  EXPECT_EQ(boxes[0].text.ToUTF8(), "Click OK to terminate");
  EXPECT_EQ(_exits, std::vector<int>{1});
}

// A callback that fails inside the loop is the application's runtime error:
// the loop goes on and the box ends the run.
TEST_F(OrvixBeginTest, AFailureCaughtByTheLoopBringsTheRuntimeErrorBox) {
  Start({});
  bool after = false;
  ZEMEventLoop::Get().PostInputEvent([] { throw std::runtime_error("command callback failed"); });
  // Capturing by reference is fine because the single turn below runs the callback while this body
  // is still active.
  ZEMEventLoop::Get().PostInputEvent([&after] { after = true; });
  ZEMEventLoop::Get().RunTurn();
  // Shows that the exception of the first callback did not keep the second from running in the
  // same turn.
  EXPECT_TRUE(after);
  const auto& boxes = ZEMInteractiveApplication::GetMessageBoxRecords();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "ErrorCatcher");
  EXPECT_EQ(_exits, std::vector<int>{1});
}

TEST_F(OrvixBeginTest, TheStartTurnsOnContextualHelpAndCallsTheModulesInitializers) {
  // The counter belongs to the process and also counts the starts of earlier tests, so only the
  // difference tells something.
  const int before = ZEMAppTstInitializerCalls();
  Start({"-batch"});
  EXPECT_EQ(App()->GetAutomaticContextualHelp(), 1);
  EXPECT_EQ(ZEMAppTstInitializerCalls(), before + 1);
}

TEST_F(OrvixBeginTest, InBatchARuntimeErrorShowsNothing) {
  Start({"-batch"});
  // The same notification as in the interactive test, where it brings one box and code 1.
  App()->SendNotification(App(), new ZEMUnhandledErrorNotif());
  EXPECT_TRUE(ZEMInteractiveApplication::GetMessageBoxRecords().empty());
  EXPECT_TRUE(_exits.empty());
}

}  // namespace
