// The simple command server: its command strings, the headers each code
// starts, and its two channels (the execute channel and the bus), played
// by tests as the other program.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Orvix.h"
#include "ZEMBBCommunicator.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDdeml.h"
#include "ZEMDescriptorWatch.h"
#include "ZEMDialogDisplay.h"
#include "ZEMDlgAModalWindowIsDisplayed.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgDialog.h"
#include "ZEMEventLoop.h"
#include "ZEMExternalObject.h"
#include "ZEMIMessageReceiver.h"
#include "ZEMLocalChannel.h"
#include "ZEMSimpleCommandMessage.h"
#include "ZEMSimpleCommandMessageHandler.h"
#include "ZEMSimpleCommandServer.h"
#include "ZEMTestSupport.h"
#include "ZEMTrace.h"

// The shared record of the commands made, one entry each, written as the name and its parameter in
// parentheses, such as "FileExit()".
extern "C" std::vector<std::string>* ZEMScsTstLog();
// A function that a test can have run in the middle of a start, to bring a second command in at
// that moment.
extern "C" std::function<void()>* ZEMScsTstHook();

namespace {

// Every test gets its own private folder, so that its channels are its own.
class ServerTest : public ZEMIsolatedTest {
protected:
  // The two environment variables are members and so are set before this body runs; the trace
  // activation is then reset with them in place. Several tests read the traces from standard
  // error.
  ServerTest() : _tmpEnv("TMPDIR", _tmp.path()), _traceEnv("ZEM_TRACE", "OLEFRM") {
    ZEMTrace::ResetActivation();
    ZEMLoadModule("ZEMScsTstCommands");
    ZEMScsTstLog()->clear();
    *ZEMScsTstHook() = nullptr;
    ZEMSimpleCommandServer::ResetForTests();
  }
  // The server is disconnected before its state is reset, and the application is deleted before
  // the loop runs, so that what its deletion queued is still handled here. The header list stops
  // being the current one before it is deleted, and the next test declares its own headers.
  ~ServerTest() override {
    ZEMSimpleCommandServer::Disconnect();
    ZEMSimpleCommandServer::ResetForTests();
    if (_app) ZEMCommandDeletion(_app);
    ZEMEventLoop::Get().RunUntilIdle(200);
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
    ZEMTrace::ResetActivation();
  }

  // An application of the right class, without a frame: the headers the
  // test declares are the ones found.
  void MakeApplication() { _app = new Orvix(); }
  // The new header is not kept by the caller: it is found again by its identifier through the
  // header list, which the fixture's destructor deletes.
  static void Declare(const char* identifier, const char* className) {
    new ZEMCommandHeader(ZEMString(identifier), ZEMString("ZEMScsTstCommands"), ZEMString(className), nullptr, 1);
  }
  // With false the insert and script headers are left out, for the test that sees the server make
  // them itself.
  static void DeclareAll(bool withInsertAndScript = true) {
    Declare("FileOpen", "ZEMScsTstFileOpen");
    Declare("OpenFromWebTop", "ZEMScsTstOpenFromWebTop");
    Declare("ImmediatePrint", "ZEMScsTstImmediatePrint");
    Declare("FileExit", "ZEMScsTstFileExit");
    Declare("NEXORRunOperation", "ZEMScsTstRun");
    Declare("NEXORRunOperation_Std", "ZEMScsTstRunStd");
    if (withInsertAndScript) {
      Declare("ZEMScriptBatchCmd", "ZEMScsTstScriptBatch");
      Declare("ZEMInsertExistingComponent", "ZEMScsTstInsert");
    }
  }
  static std::vector<std::string> Log() { return *ZEMScsTstLog(); }
  static void Settle() { ZEMEventLoop::Get().RunUntilIdle(200); }

  // The text as an execute transaction's data (UTF-16LE), with its NUL.
  static std::vector<unsigned char> ExecuteData(const std::u16string& text, bool nul = true) {
    std::vector<unsigned char> data;
    for (char16_t c : text) {
      // Low byte first: the character 0x00e9 becomes e9 00.
      data.push_back(static_cast<unsigned char>(c & 0xff));
      data.push_back(static_cast<unsigned char>(c >> 8));
    }
    if (nul) data.insert(data.end(), {0, 0});
    return data;
  }
  // Another program's execute: the client's answer (1 taken, 0 refused,
  // -1 nobody there). The server side runs as the event loop would.
  static int Execute(const std::u16string& text, const std::u16string& service = u"ZEMIA",
                     const std::u16string& topic = u"System") {
    // A value other than 0, so that a result the client call did not write is not taken for
    // success.
    std::uint32_t result = 99;
    int answer = -1;
    // The client blocks for the answer: it runs in a process of its own.
    const pid_t child = ::fork();
    // The child sends the request and leaves through _exit, which skips the exit handlers and the
    // buffered output it inherited from the test process. Its exit code carries the outcome: 1
    // taken with result 0, 2 taken with another result, 0 refused, 3 nobody there.
    if (child == 0) {
      const int taken = ZEMDdeClientExecute(service, topic, ExecuteData(text), result, 5000);
      ::_exit(taken < 0 ? 3 : taken == 1 && result == 0 ? 1 : taken == 1 ? 2 : 0);
    }
    // The number of turns is bounded, so a client that does not end gives -1 instead of hanging
    // the test.
    for (int turns = 0; turns < 2000; ++turns) {
      ZEMDescriptorWatch::Poll(10);
      int status = 0;
      // WNOHANG is needed because the server lives in this process: a blocking wait would stop the
      // polling that answers the client, and neither side would go on.
      if (::waitpid(child, &status, WNOHANG) == child) {
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 4;
        // Codes 0, 1 and 2 pass through unchanged. Code 3, and the 4 that stands for a child that
        // did not exit normally, both become -1.
        answer = code == 1 ? 1 : code == 0 ? 0 : code == 2 ? 2 : -1;
        break;
      }
    }
    // A taken command may still be queued; this runs it, so that the caller can read the log at
    // once.
    Settle();
    return answer;
  }

  // Declared before _tmpEnv, which is built from its path; members are initialised in the order of
  // declaration.
  ZEMScopedTempDir _tmp{"zem-scs"};
  ZEMScopedEnv _tmpEnv;
  ZEMScopedEnv _traceEnv;
  // Deleted by the fixture. A test that replaces it has to delete the former one itself.
  ZEMApplication* _app = nullptr;
};

// --- command strings -------------------------------------------------------------

struct ParseCase {
  const char* text;
  int ok;
  // 0 whenever the string is refused.
  int code;
  const char* parameter;
  const char* output;  // the line on standard output ("" none)
};

// In the first row the outer blanks go, the name matches in lower case, and the parameter loses
// its blanks, its pair of quotes and the blanks within them. A quote without a partner stays:
// "(\"a)" gives "\"a". Only the last parenthesis closes, so a(b) survives whole. A string that
// begins with a known name but has no parenthesis next gets the parenthesis message: PRINTER is
// PRINT followed by "ER(y)". The name must follow the bracket directly, so "[ OPEN(x)]" is not
// found.
const ParseCase kParseCases[] = {
    {"  [open( \" work\\a b.txt \" )]  ", 1, 1, "work\\a b.txt", ""},
    {"[EXIT]", 1, 6, "", ""},
    {"[EXIT()]", 1, 6, "", ""},
    {"[exit   ]", 1, 6, "", ""},
    {"[Print(doc.orvix)]", 1, 2, "doc.orvix", ""},
    {"[PLAY(s)]", 1, 3, "s", ""},
    {"[INSERT(c)]", 1, 4, "c", ""},
    {"[MACRO(m)]", 1, 5, "m", ""},
    {"[RUN(job)]", 1, 7, "job", ""},
    {"[OPEN(a(b))]", 1, 1, "a(b)", ""},
    {"[OPEN(\")]", 1, 1, "\"", ""},
    {"[OPEN(\"\")]", 1, 1, "", ""},
    {"[OPEN(\"a)]", 1, 1, "\"a", ""},
    {"[ OPEN(x)]", 0, 0, "", "ZEMSimpleCommandServer/ command name not found : OPEN(x)\n"},
    {"[OPEN x]", 0, 0, "", "ZEMSimpleCommandServer/ parameters not enclosed with parenthesis :OPEN x\n"},
    {"OPEN(x)", 0, 0, "", "ZEMSimpleCommandServer/ command string not enclosed with brackets :OPEN(x)\n"},
    {"[]", 0, 0, "", "ZEMSimpleCommandServer/ incorrect command string :[]\n"},
    {"   ", 0, 0, "", "ZEMSimpleCommandServer/ incorrect command string :\n"},
    {"[OPENX(y)]", 0, 0, "", "ZEMSimpleCommandServer/ parameters not enclosed with parenthesis :OPENX(y)\n"},
    {"[PRINTER(y)]", 0, 0, "", "ZEMSimpleCommandServer/ parameters not enclosed with parenthesis :PRINTER(y)\n"},
    {"[[OPEN(x)]]", 0, 0, "", "ZEMSimpleCommandServer/ command name not found :[OPEN(x)]\n"},
    {"[STOP]", 0, 0, "", "ZEMSimpleCommandServer/ command name not found :STOP\n"},
    // What another program sends is shown, never obeyed by the terminal.
    {"[\x1b]0;owned\x07]", 0, 0, "", "ZEMSimpleCommandServer/ command name not found :\\x1B]0;owned\\x07\n"},
    {"\x1b[2J", 0, 0, "", "ZEMSimpleCommandServer/ command string not enclosed with brackets :\\x1B[2J\n"},
    {"[OPEN(\xc3\xa9t\xc3\xa9.orvix)]", 1, 1, "\xc3\xa9t\xc3\xa9.orvix", ""},
};

class ParseExecuteStringTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseExecuteStringTest, GivesTheCodeAndParameterOrOneLine) {
  const ParseCase& c = GetParam();
  // The code and the parameter start with values no row expects, so a refused string has to reset
  // both of them to pass.
  int code = -1;
  ZEMUnicodeString parameter = ZEMUnicodeString::FromUTF8("stale");
  testing::internal::CaptureStdout();
  const int ok = ZEMSimpleCommandServer::ParseExecuteString(ZEMUnicodeString::FromUTF8(c.text), code, parameter);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ok, c.ok);
  EXPECT_EQ(code, c.code);
  EXPECT_EQ(parameter.ToUTF8(), c.parameter);
  EXPECT_EQ(out, c.output);
}

INSTANTIATE_TEST_SUITE_P(Table, ParseExecuteStringTest, ::testing::ValuesIn(kParseCases));

TEST(ParseExecuteString, NulsAndLoneSurrogatesAreTextLikeAnyOther) {
  int code = 0;
  ZEMUnicodeString parameter;
  // Joined from pieces because a NUL inside a literal would end it, and a lone surrogate cannot be
  // written as a universal character name.
  const std::u16string text = std::u16string(u"[OPEN(a") + char16_t(0) + char16_t(0xd800) + u"b)]";
  testing::internal::CaptureStdout();
  EXPECT_EQ(ZEMSimpleCommandServer::ParseExecuteString(ZEMUnicodeString(text), code, parameter), 1);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 1);
  EXPECT_EQ(parameter.u16(), std::u16string(u"a") + char16_t(0) + char16_t(0xd800) + u"b");
  testing::internal::CaptureStdout();
  // A single NUL is not blank text to be trimmed: it reaches the message, where it is written as
  // \x00.
  EXPECT_EQ(ZEMSimpleCommandServer::ParseExecuteString(ZEMUnicodeString(std::u16string(1, 0)), code, parameter), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ZEMSimpleCommandServer/ incorrect command string :\\x00\n");
}

// --- the headers each code starts ----------------------------------------------------

struct StartCase {
  const char* label;
  int code;
  const char* parameter;  // "$F": an existing file of the test, "$D": its folder
  std::vector<std::string> started;  // "$F" as above, made canonical
};

// The web extensions start OpenFromWebTop although no such file exists; PALVWebDoc3 is not one of
// them, so it is taken as a file path, and as there is no file nothing starts. For code 7 the part
// from the underscore on is added to the header's name: "job.ZEMNEXOROperation_Std" gives "_Std"
// and so NEXORRunOperation_Std. Without the underscore the plain header runs. Codes 3 and 5 share
// one header.
const StartCase kStartCases[] = {
    {"open", 1, "$F", {"FileOpen($F)"}},
    {"open web", 1, "x.y.PALVWebDoc2", {"OpenFromWebTop(x.y.PALVWebDoc2)"}},
    {"open web, first form", 1, "x.PALVWebDoc", {"OpenFromWebTop(x.PALVWebDoc)"}},
    {"open other extension, no file", 1, "x.PALVWebDoc3", {}},
    {"open missing file", 1, "/nowhere/at/all.orvix", {}},
    {"open a folder", 1, "$D", {}},
    {"open a storage address", 1, "ISTO:000001F4A7B63E90.ZEMPart", {}},
    {"print", 2, "$F", {"FileOpen($F)", "ImmediatePrint($F)"}},
    {"play", 3, "$F", {"ZEMScriptBatchCmd($F)"}},
    {"play missing file", 3, "nothing.vbs", {}},
    {"insert", 4, "$F", {"ZEMInsertExistingComponent($F)"}},
    {"insert web", 4, "p.PALVWebDoc", {"OpenFromWebTop(p.PALVWebDoc)"}},
    {"macro", 5, "$F", {"ZEMScriptBatchCmd($F)"}},
    {"exit", 6, "", {"FileExit()"}},
    {"run with suffix", 7, "job.ZEMNEXOROperation_Std", {"NEXORRunOperation_Std(job.ZEMNEXOROperation_Std)"}},
    {"run, suffix without _", 7, "job.ZEMNEXOROperationStd", {"NEXORRunOperation(job.ZEMNEXOROperationStd)"}},
    {"run plain", 7, "job", {"NEXORRunOperation(job)"}},
    {"run storage address", 7, "ISTO:00.ZEMNEXOROperation_Std", {}},
    {"code 0", 0, "$F", {}},
    {"code 8", 8, "$F", {}},
    {"code -1", -1, "", {}},
};

class StartCommandTest : public ServerTest, public ::testing::WithParamInterface<StartCase> {};

// Runs one code with one parameter and compares the commands made, in order, together with the
// number of display refreshes.
TEST_P(StartCommandTest, StartsTheHeadersOfTheCode) {
  const StartCase& c = GetParam();
  const std::string file = _tmp / "part.orvix";
  ZEMWriteTestFile(file, "x");
  // The commands receive the canonical path, which differs from the one given when the temporary
  // folder is reached through a link.
  const std::string canonical = std::filesystem::canonical(file).string();
  // Replaces the first "$F" and the first "$D" of a text; the 2 is the length of a mark.
  auto expand = [&](std::string text) {
    for (const auto& [mark, by] : {std::pair<std::string, std::string>{"$F", canonical}, {"$D", _tmp.path()}})
      if (auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, by);
    return text;
  };
  MakeApplication();
  DeclareAll();
  auto* application = dynamic_cast<Orvix*>(_app);
  const int refreshes = application->GetUpdateDisplayCount();
  // The server is handed the path as the test wrote it, while the expected entries use the
  // canonical one. Wrapping "$F" in a string makes this a comparison of text and not of pointers.
  ZEMUnicodeString parameter = ZEMUnicodeString::FromUTF8(c.parameter == std::string("$F") ? file : expand(c.parameter));
  // Inside the analysis of a notification the command is put off, so the log is complete only
  // after Settle.
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMSimpleCommandServer::StartCommand(c.code, parameter); });
  Settle();
  std::vector<std::string> expected;
  for (const std::string& entry : c.started) expected.push_back(expand(entry));
  EXPECT_EQ(Log(), expected) << c.label;
  // Printing refreshes the display once, between opening the file and printing it. The difference
  // is taken because the application may have refreshed before.
  EXPECT_EQ(application->GetUpdateDisplayCount() - refreshes, c.code == 2 && !expected.empty() ? 1 : 0) << c.label;
}

// The labels hold blanks and commas, which test names cannot, so the names use the row's index and
// the label goes into the failure message.
INSTANTIATE_TEST_SUITE_P(Table, StartCommandTest, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(ServerTest, ARefusedParameterStartsNothingAndIsTold) {
  MakeApplication();
  DeclareAll();
  const std::string link = _tmp / "link.orvix";
  // The target does not exist, so the link is there but leads to no file.
  ASSERT_EQ(::symlink("/nowhere/at/all", link.c_str()), 0);
  for (const std::string& refused : {std::string("ISTO:0000000000000001.ZEMPart"), std::string("/no/such.orvix"),
                                     link, _tmp.path(), std::string("")}) {
    ZEMUnicodeString parameter = ZEMUnicodeString::FromUTF8(refused);
    // Captured anew for each parameter, so that the trace of one refusal cannot satisfy the check
    // for the next.
    testing::internal::CaptureStderr();
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMSimpleCommandServer::StartCommand(1, parameter); });
    const std::string traces = testing::internal::GetCapturedStderr();
    EXPECT_NE(traces.find("refused"), std::string::npos) << refused << ": " << traces;
  }
  // A command wrongly queued by one of the starts would run here and show in the log.
  Settle();
  EXPECT_TRUE(Log().empty());
}

TEST_F(ServerTest, InsertAndMacroMakeTheirHeaderAndRunNever) {
  MakeApplication();
  // The insert and script headers are missing at this point, so finding them below shows that
  // StartCommand made them.
  DeclareAll(false);
  const std::string file = _tmp / "c.orvix";
  ZEMWriteTestFile(file, "x");
  for (int code : {4, 5}) {
    ZEMUnicodeString parameter = ZEMUnicodeString::FromUTF8(file);
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMSimpleCommandServer::StartCommand(code, parameter); });
  }
  Settle();
  EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMInsertExistingComponent"), 0), nullptr);
  EXPECT_NE(ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMScriptBatchCmd"), 0), nullptr);
  ZEMUnicodeString run = ZEMUnicodeString::FromUTF8("job.ZEMNEXOROperation_New");
  ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMSimpleCommandServer::StartCommand(7, run); });
  // An operation whose header was not declared does not get one made: "_New" asks for
  // NEXORRunOperation_New, nothing is found and nothing starts.
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("NEXORRunOperation_New"), 0), nullptr);
  EXPECT_TRUE(Log().empty());
}

// A display whose refresh brings another command in, as a nested loop
// would.
class NestingDisplay : public ZEMDialogDisplay {
public:
  explicit NestingDisplay(std::function<void()> nested) : _nested(std::move(nested)) {}
  void WidgetChanged(ZEMDialog*) override {}
  void ChildrenChanged(ZEMDialog*) override {}
  void WidgetDestroyed(ZEMDialog*) override {}
  int ShowMessageBox(const ZEMString&, const ZEMUnicodeString&, const ZEMUnicodeString&, ZEMDlgStyle) override {
    return 0;
  }
  void Refresh() override {
    // The function is taken out before it is called, so a refresh caused by the nested command
    // does not call it again, and later refreshes do nothing.
    if (_nested) std::exchange(_nested, nullptr)();
  }

private:
  std::function<void()> _nested;
};

// Goes through the cases in which a command is lost: the wrong class of application, a modal
// window, and a start already under way. After the last two cases a further start shows that
// commands are taken again.
TEST_F(ServerTest, CommandsAreDroppedWhenTheApplicationIsNotReady) {
  const std::string file = _tmp / "d.orvix";
  ZEMWriteTestFile(file, "x");
  auto exitNow = [] {
    ZEMUnicodeString none;
    ZEMSimpleCommandServer::StartCommand(6, none);
  };
  ZEMUnicodeString parameter = ZEMUnicodeString::FromUTF8(file);
  auto start = [&](int code) {
    ZEMEventLoop::Get().RunAsAnalysis([&] { ZEMSimpleCommandServer::StartCommand(code, parameter); });
    Settle();
  };

  // Not an orvix.
  _app = new ZEMApplication();
  DeclareAll();
  start(1);
  EXPECT_TRUE(Log().empty());
  ZEMCommandDeletion(_app);
  _app = new Orvix();

  // Under a modal window.
  auto* modal = new ZEMDlgDialog(nullptr, ZEMString("ModalBox"), ZEMDlgWndModal);
  modal->SetVisibility(ZEMDlgShow);
  // Makes sure that the modal window is really the reason why the next command is dropped.
  ASSERT_TRUE(ZEMDlgAModalWindowIsDisplayed());
  start(1);
  EXPECT_TRUE(Log().empty());
  modal->SetVisibility(ZEMDlgHide);
  ZEMCommandDeletion(modal);

  // During a start: the one that arrives is lost, the next one runs. Off
  // the analysis of a notification, as the channels call it, the command
  // is made before the start returns.
  *ZEMScsTstHook() = exitNow;
  // Called without RunAsAnalysis, so that the hook runs while this start is still in progress. The
  // EXIT it sends is dropped, and the log holds FileOpen alone.
  ZEMSimpleCommandServer::StartCommand(1, parameter);
  Settle();
  EXPECT_EQ(Log(), std::vector<std::string>{"FileOpen(" + std::filesystem::canonical(file).string() + ")"});
  ZEMScsTstLog()->clear();

  // During the refresh between PRINT's two starts.
  ZEMDialogDisplay* previous = ZEMDialogDisplay::Get();
  NestingDisplay display(exitNow);
  ZEMDialogDisplay::Set(&display);
  start(2);
  ZEMDialogDisplay::Set(previous);
  const std::string canonical = std::filesystem::canonical(file).string();
  // The EXIT sent during the refresh is lost, and PRINT still goes on to its second start.
  EXPECT_EQ(Log(), (std::vector<std::string>{"FileOpen(" + canonical + ")", "ImmediatePrint(" + canonical + ")"}));
  ZEMScsTstLog()->clear();
  parameter = ZEMUnicodeString();
  // The same command that was dropped twice now runs, so no start has left the server marked as
  // busy.
  start(6);
  EXPECT_EQ(Log(), std::vector<std::string>{"FileExit()"});
}

// --- the execute channel ---------------------------------------------------------------

TEST_F(ServerTest, TheCallbackAnswersAsTheServerDoes) {
  ASSERT_EQ(DdeServerConnect(), 1);
  const DWORD instance = ZEMSimpleCommandServer::GetDdeInstance();
  HSZ service = ZEMSimpleCommandServer::GetServiceHandle();
  HSZ topic = ZEMSimpleCommandServer::GetTopicHandle();
  HSZ other = DdeCreateStringHandleW(instance, u"Other", CP_WINUNICODE);
  HSZ sameTopic = DdeCreateStringHandleW(instance, u"SYSTEM", CP_WINUNICODE);
  // Both spellings give one handle, so the server can compare handles instead of texts.
  EXPECT_EQ(sameTopic, topic) << "names compare without case";
  EXPECT_NE(DdeServerCallback(XTYP_CONNECT, 0, nullptr, topic, service, nullptr, 0, 0), nullptr);
  // Service and topic both have to match: each of these two calls has just one of them right.
  EXPECT_EQ(DdeServerCallback(XTYP_CONNECT, 0, nullptr, other, service, nullptr, 0, 0), nullptr);
  EXPECT_EQ(DdeServerCallback(XTYP_CONNECT, 0, nullptr, topic, other, nullptr, 0, 0), nullptr);
  EXPECT_EQ(DdeServerCallback(XTYP_CONNECT_CONFIRM, 0, nullptr, topic, service, nullptr, 0, 0),
            reinterpret_cast<HDDEDATA>(1));
  testing::internal::CaptureStderr();
  EXPECT_EQ(DdeServerCallback(XTYP_ERROR, 0, nullptr, nullptr, nullptr, nullptr, 0, 0), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("DDEML Error Encountered in CallBack"), std::string::npos);
  // Transactions that the server has no answer for get null.
  for (UINT type : {XTYP_DISCONNECT, 0x2090u, 0u})
    EXPECT_EQ(DdeServerCallback(type, 0, nullptr, topic, service, nullptr, 0, 0), nullptr) << type;
  DdeFreeStringHandle(instance, other);
  // Equal to the server's own topic handle, but each creation counts as one use, and this gives
  // back the use the test added.
  DdeFreeStringHandle(instance, sameTopic);
  EXPECT_EQ(DdeServerDisconnect(), 1);
  EXPECT_EQ(ZEMSimpleCommandServer::GetDdeInstance(), 0u);
}

struct DataCase {
  const char* label;
  std::vector<unsigned char> bytes;
  std::string started;  // "" nothing
};

TEST_F(ServerTest, ExecuteDataOfAnySizeIsReadAsUnits) {
  MakeApplication();
  DeclareAll();
  ASSERT_EQ(DdeServerConnect(), 1);
  auto units = [](const std::u16string& text) { return ExecuteData(text, false); };
  // "[EXIT]" is 6 units or 12 bytes. The thirteenth byte makes no whole unit and is dropped, which
  // leaves the command intact.
  std::vector<unsigned char> odd = units(u"[EXIT]");
  odd.push_back('x');
  std::vector<unsigned char> nul = units(u"[EXIT]");
  nul.insert(nul.end(), {0, 0});
  // One NUL is taken as the end of the text. The second remains behind the closing bracket, so the
  // string is no longer enclosed in brackets and is refused.
  std::vector<unsigned char> twoNuls = nul;
  twoNuls.insert(twoNuls.end(), {0, 0});
  const DataCase cases[] = {
      {"empty", {}, ""},
      {"one byte", {'['}, ""},
      {"without the NUL", units(u"[EXIT]"), "FileExit()"},
      {"with the NUL", nul, "FileExit()"},
      {"odd: the last byte is dropped", odd, "FileExit()"},
      {"two NULs: only one is dropped", twoNuls, ""},
  };
  for (const DataCase& c : cases) {
    ZEMScsTstLog()->clear();
    HDDEDATA data = DdeCreateDataHandle(ZEMSimpleCommandServer::GetDdeInstance(), c.bytes.data(),
                                        static_cast<DWORD>(c.bytes.size()), 0, nullptr, 0, 0);
    // Refused strings print a line. It is captured to keep the test's output readable and is not
    // checked here.
    testing::internal::CaptureStdout();
    HDDEDATA answer = nullptr;
    ZEMEventLoop::Get().RunAsAnalysis([&] {
      answer = DdeServerCallback(XTYP_EXECUTE, 0, nullptr, ZEMSimpleCommandServer::GetTopicHandle(), nullptr, data, 0, 0);
    });
    testing::internal::GetCapturedStdout();
    Settle();
    // The test made the data handle and frees it after the callback, which has only read it.
    DdeFreeDataHandle(data);
    EXPECT_EQ(answer, nullptr) << c.label << ": the execute is always answered 0";
    EXPECT_EQ(Log(), c.started.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.started}) << c.label;
  }
}

TEST_F(ServerTest, AnotherProgramOpensAFileOverTheExecuteChannel) {
  MakeApplication();
  DeclareAll();
  ASSERT_EQ(ZEMSimpleCommandServer::Connect(), 1);
  const std::string file = _tmp / "e.orvix";
  ZEMWriteTestFile(file, "x");
  EXPECT_EQ(Execute(ZEMUnicodeString::FromUTF8("[OPEN(" + file + ")]").u16()), 1);
  EXPECT_EQ(Log(), std::vector<std::string>{"FileOpen(" + std::filesystem::canonical(file).string() + ")"});
  // The answer is 0 and not -1: a server is reached through the service name, but it turns down
  // the topic.
  EXPECT_EQ(Execute(u"[EXIT]", u"ZEMIA", u"Other"), 0) << "another topic is refused";
  EXPECT_EQ(Execute(u"[EXIT]", u"Other", u"System"), -1) << "nobody serves another service";
  EXPECT_EQ(Log().size(), 1u);
  EXPECT_EQ(ZEMSimpleCommandServer::Disconnect(), 1);
  EXPECT_EQ(Execute(u"[EXIT]"), -1) << "the channel went with the server";
}

// Gives a user number that differs from the one of this process, so that the peer at the other end
// appears to be somebody else.
uid_t Stranger(int) { return ::geteuid() + 1; }

TEST_F(ServerTest, APeerOfAnotherUserIsRefusedUnread) {
  MakeApplication();
  DeclareAll();
  ASSERT_EQ(ZEMSimpleCommandServer::Connect(), 1);
  // The client is forked from this process and inherits the setting, so both ends see a stranger.
  ZEMLocalChannel::SetPeerUserSource(&Stranger);
  // The client too takes only a server of its own user: it sees nobody.
  const int answer = Execute(u"[EXIT]");
  // Put back before the checks, so that the setting does not outlive the refused attempt.
  ZEMLocalChannel::SetPeerUserSource(nullptr);
  EXPECT_EQ(answer, -1);
  EXPECT_TRUE(Log().empty());
  // The same server takes the next command, so the refusal has not harmed the channel.
  EXPECT_EQ(Execute(u"[EXIT]"), 1);
  EXPECT_EQ(Log(), std::vector<std::string>{"FileExit()"});
}

TEST_F(ServerTest, TheChannelIsPrivateAndASecondServerRunsWithoutIt) {
  ASSERT_EQ(DdeServerConnect(), 1);
  const std::string path = ZEMLocalChannel::PathOf("dde-zemia");
  struct stat info {};
  ASSERT_EQ(::stat(std::filesystem::path(path).parent_path().c_str(), &info), 0);
  // The folder that holds the socket gives access to its owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A second holder (another orvix) cannot take it.
  DWORD second = 0;
  // A second instance in the same process plays the other orvix. It can be initialised; what fails
  // is the registration of the service name.
  ASSERT_EQ(DdeInitializeW(&second, DdeServerCallback, APPCMD_FILTERINITS, 0), DMLERR_NO_ERROR);
  HSZ service = DdeCreateStringHandleW(second, u"ZEMIA", CP_WINUNICODE);
  EXPECT_EQ(DdeNameService(second, service, nullptr, DNS_REGISTER), nullptr);
  EXPECT_NE(ZEMDdeLastRegistrationFailure().find("another process holds"), std::string::npos);
  DdeUninitialize(second);
  EXPECT_EQ(DdeServerDisconnect(), 1);
  // A socket left behind by a process that is gone is replaced.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  // Binding creates the socket file, and it would fail if the disconnect above had left the old
  // one. Closing the descriptor leaves the file with nobody listening, as after a process that
  // died.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  EXPECT_EQ(DdeServerConnect(), 1);
  EXPECT_EQ(DdeServerDisconnect(), 1);
}

TEST_F(ServerTest, AFailedFreeKeepsTheInstance) {
  ASSERT_EQ(DdeServerConnect(), 1);
  const DWORD instance = ZEMSimpleCommandServer::GetDdeInstance();
  // The next free of a string handle is made to fail, and just that one.
  ZEMDdeFailNextFrees(1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(DdeServerDisconnect(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Unable to free Dde item string handle"), std::string::npos);
  // The instance is kept, so a second disconnect can finish the work; it would have nothing to
  // work on if the number had been cleared.
  EXPECT_EQ(ZEMSimpleCommandServer::GetDdeInstance(), instance);
  EXPECT_EQ(DdeServerDisconnect(), 1);
  EXPECT_EQ(ZEMSimpleCommandServer::GetDdeInstance(), 0u);
  EXPECT_EQ(DdeServerDisconnect(), 1) << "without an instance";
}

// --- the bus side ---------------------------------------------------------------------

TEST_F(ServerTest, TheBusSideIsThereOnlyWithTheVariable) {
  ASSERT_EQ(ZEMSimpleCommandServer::Connect(), 1);
  EXPECT_EQ(ZEMSimpleCommandServer::GetBusConnection(), nullptr);
  // Disconnected first, so that the second Connect sets up both sides from the start, now with the
  // variable present.
  ZEMSimpleCommandServer::Disconnect();
  ZEMScopedEnv on("ZEMSimpleCommandServer", "");
  testing::internal::CaptureStderr();
  ASSERT_EQ(ZEMSimpleCommandServer::Connect(), 1);
  const std::string traces = testing::internal::GetCapturedStderr();
  EXPECT_NE(traces.find("Creation of an application seen as message receiver \n"), std::string::npos);
  EXPECT_NE(traces.find("ZEMSimpleCommandServer is declared on the backbone bus \n"), std::string::npos);
  EXPECT_NE(traces.find("OK to associate Handler to the backbone bus \n"), std::string::npos);
  ASSERT_NE(ZEMSimpleCommandServer::GetBusConnection(), nullptr);
  EXPECT_NE(ZEMSimpleCommandServer::GetBusReceiver(), nullptr);
  ZEMSimpleCommandServer::Disconnect();
  EXPECT_EQ(ZEMSimpleCommandServer::GetBusConnection(), nullptr);
  EXPECT_EQ(ZEMSimpleCommandServer::GetBusReceiver(), nullptr);
}

TEST_F(ServerTest, BusSetUpFailuresKeepTheExecuteSidesAnswer) {
  ZEMScopedEnv on("ZEMSimpleCommandServer", "1");
  ZEMBBCommunicatorFactory::RefuseConnections(true);
  testing::internal::CaptureStderr();
  // The bus side has answers of its own: 2 here when the bus cannot be reached, and 0 below when
  // the name is already declared. Connect still answers 1, as the execute side is working.
  EXPECT_EQ(ZEMSimpleCommandServer::ConnectBackboneServer(), 2);
  EXPECT_EQ(ZEMSimpleCommandServer::Connect(), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("unable to contact backbone bus \n"), std::string::npos);
  // The refusal is a setting shared by the whole process, so it is lifted before the next part and
  // the tests that follow.
  ZEMBBCommunicatorFactory::RefuseConnections(false);
  ZEMSimpleCommandServer::Disconnect();

  // Another holds the application: the connection stays held.
  ZEMBBCommunicator* other = ZEMGetBackboneConnection(ZEMGetDefaultBus(), 0);
  // Takes the name the server is going to declare, which makes its own declaration fail.
  ASSERT_EQ(other->DeclareApplication("ZEMIASimpleCommandServer"), S_OK);
  testing::internal::CaptureStderr();
  EXPECT_EQ(ZEMSimpleCommandServer::ConnectBackboneServer(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Unable to declare the application on the backbone bus \n"),
            std::string::npos);
  // The connection was made before the declaration failed, and it is kept without a receiver until
  // DisconnectBackboneServer gives it back.
  EXPECT_NE(ZEMSimpleCommandServer::GetBusConnection(), nullptr);
  EXPECT_EQ(ZEMSimpleCommandServer::GetBusReceiver(), nullptr);
  EXPECT_EQ(ZEMSimpleCommandServer::DisconnectBackboneServer(), 1);
  other->Release();
}

TEST_F(ServerTest, EachBusMessageRunsItsOwnText) {
  MakeApplication();
  DeclareAll();
  const std::string a = _tmp / "a.orvix", b = _tmp / "b.orvix";
  ZEMWriteTestFile(a, "x");
  ZEMWriteTestFile(b, "x");
  // Both unstreamed before either is handled.
  auto* first = new ZEMSimpleCommandMessage;
  auto* second = new ZEMSimpleCommandMessage;
  // Each round sends through a message of its own and reads the block into one of the two made
  // above.
  for (auto [message, path] : {std::pair{first, a}, std::pair{second, b}}) {
    ZEMSimpleCommandMessage sent(ZEMUnicodeString::FromUTF8("[OPEN(" + path + ")]"));
    void* data = nullptr;
    unsigned int length = 0;
    ASSERT_EQ(sent.StreamData(&data, &length), S_OK);
    sent.SetText(ZEMUnicodeString::FromUTF8("[EXIT]"));  // the block is a copy: this changes nothing sent
    message->UnstreamData(data, length);
    // The sender frees the block it made, after the receiver has read it.
    sent.FreeStreamData(data, length);
  }
  EXPECT_EQ(ZEMSimpleCommandServer::LastBusText().ToUTF8(), "[OPEN(" + b + ")]");
  auto* handler = new ZEMSimpleCommandMessageHandler;
  // Both texts have arrived and the last one received is that of b. A handler that used the shared
  // last text would open b twice; the log has to show a and then b.
  ZEMEventLoop::Get().RunAsAnalysis([&] {
    handler->HandleMessage(first);
    handler->HandleMessage(second);
  });
  Settle();
  EXPECT_EQ(Log(), (std::vector<std::string>{"FileOpen(" + std::filesystem::canonical(a).string() + ")",
                                             "FileOpen(" + std::filesystem::canonical(b).string() + ")"}));
  handler->Release();
  first->Release();
  second->Release();
}

TEST_F(ServerTest, TheBlockIsTheTextsUnitsAndAnOddByteIsDropped) {
  ZEMSimpleCommandMessage message(ZEMUnicodeString(u"[E\u00e9]"));
  void* data = nullptr;
  unsigned int length = 0;
  ASSERT_EQ(message.StreamData(&data, &length), S_OK);
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Four characters give eight bytes, low byte first, with no NUL at the end, unlike the execute
  // channel's data.
  EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + length),
            (std::vector<unsigned char>{'[', 0, 'E', 0, 0xe9, 0, ']', 0}));
  message.FreeStreamData(data, length);
  ZEMSimpleCommandMessage received;
  // Five bytes hold two whole units, "[" and "X"; the fifth byte is half a unit and is dropped.
  const unsigned char odd[] = {'[', 0, 'X', 0, ']'};
  received.UnstreamData(const_cast<unsigned char*>(odd), sizeof odd);
  EXPECT_EQ(received.GetText().u16(), u"[X");
  // A null block of length 0 is accepted and replaces the former text with an empty one.
  received.UnstreamData(nullptr, 0);
  EXPECT_TRUE(received.GetText().IsEmpty());
}

}  // namespace
