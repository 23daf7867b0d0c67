// The command server as a user meets it: orvix running in its console, and
// from another process the client (or a bus peer) drives it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ZEMBBCommunicator.h"
#include "ZEMICommMsg.h"
#include "ZEMSrvPlugInMessage.h"
#include "ZEMSrvPlugInStream.h"
#include "ZEMTestDocument.h"
#include "ZEMTestSupport.h"

// Runs orvix and its client as real processes and judges them by exit codes and by the text they
// leave in files. The fixture spawns both through one helper, with the same private folders in
// their environment, so they can meet while the rest of the machine stays out. A test starts
// orvix, waits for its console to report a window, then drives it with client commands or with
// lines typed into its pipe. Since orvix works in its own time, tests note the output length
// before a command and poll for new text after it. A test normally ends by waiting for orvix,
// which also clears the pid the destructor would otherwise kill.
extern char** environ;

namespace {

class CommandServerProcessTest : public ::testing::Test {
protected:
  // Cleans up after a test that stopped early: a pid still held here means orvix was not waited
  // for, so it is killed and then reaped to leave no zombie.
  ~CommandServerProcessTest() override {
    if (_orvix > 0) {
      ::kill(_orvix, SIGKILL);
      ::waitpid(_orvix, nullptr, 0);
    }
    if (_input >= 0) ::close(_input);
  }

  // The fixture's settings come first, then the test's, and an inherited entry is added only if
  // its name is not there yet. That keeps a developer's own TMPDIR or ZEM_TRACE from overriding
  // what the test chose.
  std::vector<std::string> Environment(const std::vector<std::string>& extra) const {
    std::vector<std::string> env{"TMPDIR=" + _tmp.path(), "ZEM_SETTINGS_DIR=" + _settings.path(),
                                 "ZEM_RESOURCE_PATH=" ZEM_INSTALLED_RESOURCES, "ZEM_DISPLAY=console"};
    env.insert(env.end(), extra.begin(), extra.end());
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('='));
      // An inherited ZEMSimpleCommandServer is dropped even when the test sets none, so the bus is
      // served only where a test asks for it through extra.
      bool mine = name == "ZEMSimpleCommandServer";
      // The equals sign takes part in the comparison, so a name that is just the beginning of
      // another does not match: TMP compares "TMP=" with "TMPD" and is kept.
      for (const std::string& own : env) mine |= own.compare(0, name.size() + 1, name + "=") == 0;
      if (!mine) env.push_back(entry);
    }
    return env;
  }

  // Returns the child's pid, or -1 if it could not be started. The environment is taken by value
  // because posix_spawn wants writable char pointers, which point straight into these strings;
  // neither vector may change once the pointers are collected.
  static pid_t Spawn(const std::string& program, const std::vector<std::string>& args, std::vector<std::string> env,
                     int input, const std::string& out, const std::string& err) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without a pipe the child reads /dev/null, so it meets end of file at once instead of taking
    // the test runner's own input.
    if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, 0);
    else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Truncation makes each start begin with an empty capture, so a second client run does not
    // show the first one's output.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, zero meaning success.
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
  }

  // orvix in its console, its standard input a pipe the test writes to.
  void StartOrvix(const std::vector<std::string>& extra = {}) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    _orvix = Spawn(ZEM_ORVIX_PATH, {}, Environment(extra), pipe[0], _tmp / "orvix.out", _tmp / "orvix.err");
    ::close(pipe[0]);
    // Stored before the assertions, so the destructor closes the write end even if orvix did not
    // start.
    _input = pipe[1];
    ASSERT_GT(_orvix, 0);
    // It serves once it shows its window.
    ASSERT_TRUE(WaitForOutput("status bar:")) << Output();
  }
  void Type(const std::string& line) {
    // The console reads by line, so the newline is what completes the command.
    const std::string text = line + "\n";
    ASSERT_EQ(::write(_input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  std::string Output() const { return ZEMReadTestFile(_tmp / "orvix.out"); }
  std::string Errors() const { return ZEMReadTestFile(_tmp / "orvix.err"); }
  // Waits (for a long while at most) until orvix has written text.
  bool WaitForOutput(const std::string& text, std::size_t after = 0) const {
    // 3000 rounds of 10 ms give at least 30 seconds. The file is read afresh each round and
    // searched from the given offset, so text written before a command cannot pass for its effect.
    for (int k = 0; k < 3000; ++k) {
      const std::string out = Output();
      if (out.find(text, after) != std::string::npos) return true;
      // An orvix that has ended will write nothing more, so the wait stops at once instead of
      // running out.
      if (_orvix > 0 && ::waitpid(_orvix, nullptr, WNOHANG) == _orvix) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // The client's exit code.
  int Client(const std::vector<std::string>& args, const std::vector<std::string>& extra = {}) const {
    const pid_t pid = Spawn(ZEM_CLIENT_PATH, args, Environment(extra), -1, _tmp / "client.out", _tmp / "client.err");
    int status = 0;
    // -1 stands for a client that did not start or was ended by a signal; real exit codes are 0 to
    // 255, so the two cannot be confused.
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }
  int WaitForOrvix() {
    int status = 0;
    if (::waitpid(_orvix, &status, 0) != _orvix) return -1;
    // The pid is spent once reaped; clearing it keeps the destructor from signalling a process
    // that may since have got the same number.
    _orvix = -1;
    // Death by signal is reported the way shells do it: SIGKILL, 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string Document(const std::string& name) const {
    const std::string path = _tmp / name;
    ZEMWriteTestDocument(path);
    return path;
  }

  // Members are destroyed after the destructor's body, so orvix is gone before its folders are.
  ZEMScopedTempDir _tmp{"zem-scs-proc"};
  ZEMScopedTempDir _settings{"zem-scs-settings"};
  pid_t _orvix = -1;
  int _input = -1;
};

// The client's code tells whether the command was delivered, not whether it worked: 1 when nobody
// serves the channel, 0 once orvix has taken it, even for a script that does not exist.
TEST_F(CommandServerProcessTest, TheClientOpensAFileThenEndsOrvix) {
  const std::string part = Document("part.orvix");
  EXPECT_EQ(Client({"[EXIT]"}), 1) << "no orvix yet";
  StartOrvix();
  const std::size_t before = Output().size();
  EXPECT_EQ(Client({"[OPEN(" + part + ")]"}), 0);
  EXPECT_TRUE(WaitForOutput("*part.orvix", before)) << Output();
  EXPECT_EQ(Client({"[PLAY(/no/such/script)]"}), 0) << "taken, and refused inside";
  EXPECT_EQ(Client({"[EXIT]"}), 0);
  EXPECT_EQ(WaitForOrvix(), 0) << Errors();
  EXPECT_EQ(Client({"[EXIT]"}), 1) << "orvix took its channel with it";
}

TEST_F(CommandServerProcessTest, OverTheBusWithTheVariableSet) {
  const std::string part = Document("bus.orvix");
  StartOrvix({"ZEMSimpleCommandServer=1"});
  const std::size_t before = Output().size();
  EXPECT_EQ(Client({"--bus", "[OPEN(" + part + ")]"}), 0);
  EXPECT_TRUE(WaitForOutput("*bus.orvix", before)) << Output();
  EXPECT_EQ(Client({"--bus", "[EXIT]"}), 0);
  EXPECT_EQ(WaitForOrvix(), 0) << Errors();
}

TEST_F(CommandServerProcessTest, WithoutTheVariableTheBusIsNotServed) {
  StartOrvix();
  // Only the route differs from the next call: the bus finds no server, while the plain channel
  // still takes a string.
  EXPECT_EQ(Client({"--bus", "[EXIT]"}), 1);
  EXPECT_EQ(Client({"not a command"}), 0) << "taken; its line goes to orvix's output";
  EXPECT_TRUE(WaitForOutput("ZEMSimpleCommandServer/ command string not enclosed with brackets :not a command"))
      << Output();
  Type("quit");
  EXPECT_EQ(WaitForOrvix(), 0);
}

TEST_F(CommandServerProcessTest, ALaterOrvixRunsWithoutTheChannel) {
  StartOrvix();
  // Moves the first orvix out of the fixture, so the second start can use the same fields without
  // losing its pid and pipe.
  const pid_t first = std::exchange(_orvix, -1);
  const int firstInput = std::exchange(_input, -1);
  StartOrvix({"ZEM_TRACE=OLEFRM"});
  EXPECT_NE(Errors().find("the execute channel is not served by this process"), std::string::npos) << Errors();
  // The command reaches the first orvix, as the wait on its pid shows; the second has to be ended
  // from its own console.
  EXPECT_EQ(Client({"[EXIT]"}), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::close(firstInput);
  Type("quit");
  EXPECT_EQ(WaitForOrvix(), 0);
}

// A bus peer of the test, in a process of its own: asks for presence, then
// has orvix open a file alone. Its exit code: 0, or the step that failed.
int PlugInPeer(const std::string& path) {
  ZEMBBCommunicator* bus = ZEMGetBackboneConnection(ZEMGetDefaultBus(), 0);
  if (!bus) return 10;
  auto* presence = new ZEMSrvPlugInStream(new ZEMSrvPlugInMessage(1), ZEMUnicodeString::FromUTF8("ZEMIAG7"));
  // Set before sending, because this peer goes on to wait for the answer to this very request.
  presence->SetFlags(ZEMICommMsg::AnswerAwaited);
  if (bus->SendRequest(presence, "ZEMIAG7") != S_OK) return 11;
  ZEMICommMsg* answer = nullptr;
  if (bus->WaitForAnswer(presence, 20000, &answer) != S_OK || !answer) return 12;
  auto* stream = dynamic_cast<ZEMSrvPlugInStream*>(answer);
  ZEMSrvPlugInMessage* record = nullptr;
  // The presence answer must be of type 5 with the single argument "1"; arguments are counted from
  // 1.
  if (!stream || stream->GetMessage(&record) != S_OK || !record || record->GetCommandType() != 5 ||
      record->GetNbArguments() != 1 || !(record->GetArgument(1) == "1"))
    return 13;
  answer->Release();
  presence->Release();
  // No answer is awaited here: a zero exit code means the request was sent, and the test looks for
  // its effect in orvix's output.
  auto* open = new ZEMSrvPlugInMessage(3);
  open->AddArgument(ZEMString(path));
  open->AddArgument(ZEMString("SINGLE"));
  auto* request = new ZEMSrvPlugInStream(open, ZEMUnicodeString::FromUTF8("ZEMIAG7"));
  if (bus->SendRequest(request, "ZEMIAG7") != S_OK) return 14;
  request->Release();
  bus->Release();
  return 0;
}

TEST_F(CommandServerProcessTest, APlugInPeerOpensAFileAloneAfterTheSavePrompt) {
  const std::string part = Document("single.orvix");
  StartOrvix();
  Type("run ZEMMentorixBB");
  // Inserting a component modifies Product1, which is what makes orvix ask about saving later.
  Type("run ProductInsertComponent");
  ASSERT_TRUE(WaitForOutput("Components: 1")) << Output();
  // The reply is queued ahead of the box. The test waits for its confirmation before the peer
  // starts, or the prompt could come up without an answer.
  Type("answer no");
  ASSERT_TRUE(WaitForOutput("the next message box gets no")) << Output();
  const std::size_t before = Output().size();
  // The peer's private folder is orvix's.
  const pid_t peer = ::fork();
  // The child leaves through _exit, so it runs neither the fixture's destructor, which would kill
  // orvix, nor the rest of the test program.
  if (peer == 0) {
    ::setenv("TMPDIR", _tmp.path().c_str(), 1);
    ::_exit(PlugInPeer(part));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(peer, &status, 0), peer);
  EXPECT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The newline right after the name matters: it shows that single.orvix is the last window
  // listed, with no other entry before it either.
  EXPECT_TRUE(WaitForOutput("windows: *single.orvix\n", before)) << Output();
  EXPECT_NE(Errors().find("Save changes to \"Product1\"?"), std::string::npos) << Errors();
  Type("quit");
  EXPECT_EQ(WaitForOrvix(), 0);
}

}  // namespace
