/*
 * Exercises the file services on real files in temporary folders, from path joining and bounded
 * reading to atomic writing and renaming. The atomic write calls a replaceable seam function at
 * each of its steps, and the larger tests use it to make a step fail, to hold one saver while a
 * second thread saves the same file, or to kill a forked child. The seam receives only the step
 * and the path, so its other inputs sit in namespace-scope variables that a test must set before
 * the write starts. These tests then check the result, the content of the target and that no
 * temporary remains.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "ZEMFile.h"
#include "ZEMTestSupport.h"

namespace {
// Keeps the permission bits, including set-id and sticky. A path that cannot be examined gives 0,
// which equals none of the modes expected here.
unsigned ModeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// The temporaries of path still in its folder.
std::vector<std::string> Temporaries(const std::string& path) {
  // The prefix is a full path while readdir gives bare names, so the folder and its slash are cut
  // off: for "/t/f" the folder "/t" has size 2 and the name starts at index 3. The path must
  // contain a slash.
  const std::string prefix = ZEMAtomicTempPrefix(path);
  const std::string dir = path.substr(0, path.rfind('/'));
  const std::string start = prefix.substr(dir.size() + 1);
  std::vector<std::string> found;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* entry = ::readdir(d))
      if (std::strncmp(entry->d_name, start.c_str(), start.size()) == 0) found.push_back(entry->d_name);
    ::closedir(d);
  }
  return found;
}

// In the order a write passes through them. StepName and the table of expected messages are
// indexed by the enumerator's value, so the values must run from 0 to 5 in this same order.
constexpr ZEMAtomicWriteStep kSteps[] = {ZEMAtomicWriteStep::Locking, ZEMAtomicWriteStep::Locked,
                                         ZEMAtomicWriteStep::Created, ZEMAtomicWriteStep::Written,
                                         ZEMAtomicWriteStep::Closed,  ZEMAtomicWriteStep::Renamed};

const char* StepName(ZEMAtomicWriteStep step) {
  static const char* const names[] = {"Locking", "Locked", "Created", "Written", "Closed", "Renamed"};
  return names[static_cast<int>(step)];
}

// Installs a seam for the test's life.
class ScopedSeam {
public:
  // Setting a seam returns the one it replaces; the destructor puts that back, so scopes can nest
  // and a failed ASSERT cannot leave a seam installed.
  explicit ScopedSeam(ZEMAtomicWriteSeam seam) : _previous(ZEMSetAtomicWriteSeam(seam)) {}
  ~ScopedSeam() { ZEMSetAtomicWriteSeam(_previous); }
  // A copy would restore the previous seam a second time, possibly while another one is in use.
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
  ZEMAtomicWriteSeam _previous;
};
}  // namespace

TEST(ZEMFile, PathJoinKeepsGivenSeparators) {
  // The first part keeps its own trailing separator, the second loses all its leading ones, and
  // "/" is put in only where the first part has none. Separators inside the parts stay as given,
  // hence "C:\x/y\z".
  struct Case {
    const char* a;
    const char* b;
    const char* joined;
  } cases[] = {
      {"a", "b", "a/b"},       {"a/", "b", "a/b"},    {"a\\", "b", "a\\b"}, {"", "b", "b"},
      {"a", "/b", "a/b"},      {"a", "\\\\b", "a/b"}, {"a", "", "a"},       {"C:\\x", "y\\z", "C:\\x/y\\z"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZEMPathJoin(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

TEST(ZEMFile, BackslashIsASeparatorForEveryService) {
  ZEMScopedTempDir dir;
  // Mixes both styles, since the temporary folder's own path uses slashes; the checks then look
  // the result up with slashes only.
  std::string windowsStyle = dir.path() + "\\one\\two";
  ASSERT_EQ(ZEMCreateDirectory(windowsStyle, 0700), S_OK);
  EXPECT_TRUE(ZEMIsDirectory(dir / "one/two"));
  ASSERT_EQ(ZEMAtomicWriteFile(windowsStyle + "\\f.txt", "hello"), S_OK);
  EXPECT_TRUE(ZEMIsRegularFile(dir / "one/two/f.txt"));
  std::string text;
  EXPECT_EQ(ZEMReadFile(windowsStyle + "\\f.txt", text), S_OK);
  EXPECT_EQ(text, "hello");
}

TEST(ZEMFile, CreateDirectoryIsRecursiveAndUsesTheMode) {
  ZEMScopedTempDir dir;
  EXPECT_EQ(ZEMCreateDirectory(dir / "a/b/c", 0700), S_OK);
  // The mode applies to the folders made on the way as well as to the last one.
  EXPECT_EQ(ModeOf(dir / "a"), 0700u);
  EXPECT_EQ(ModeOf(dir / "a/b/c"), 0700u);
  EXPECT_EQ(ZEMCreateDirectory(dir / "a/b/c", 0700), S_OK) << "an existing directory is success";
  ZEMWriteTestFile(dir / "file", "x");
  // An existing path counts as success only when it is a directory.
  EXPECT_EQ(ZEMCreateDirectory(dir / "file", 0700), E_FAIL);
  EXPECT_EQ(ZEMCreateDirectory(dir / "file/sub", 0700), E_FAIL);
  EXPECT_EQ(ZEMCreateDirectory("", 0700), E_INVALIDARG);
}

TEST(ZEMFile, ExistenceTests) {
  ZEMScopedTempDir dir;
  ZEMWriteTestFile(dir / "f", "x");
  ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "dangling").c_str()), 0);
  EXPECT_TRUE(ZEMFileExists(dir / "f"));
  EXPECT_TRUE(ZEMIsRegularFile(dir / "f"));
  EXPECT_FALSE(ZEMIsDirectory(dir / "f"));
  EXPECT_TRUE(ZEMIsDirectory(dir.path()));
  EXPECT_FALSE(ZEMIsRegularFile(dir.path()));
  // The existence test looks at the link itself, whereas the test for a regular file follows it
  // and finds nothing.
  EXPECT_TRUE(ZEMFileExists(dir / "dangling"));
  EXPECT_FALSE(ZEMIsRegularFile(dir / "dangling"));
  EXPECT_FALSE(ZEMFileExists(dir / "missing"));
  EXPECT_FALSE(ZEMFileExists(""));
}

TEST(ZEMFile, ReadFailsWithoutTouchingTheResult) {
  ZEMScopedTempDir dir;
  ZEMWriteTestFile(dir / "ten", "0123456789");
  struct Case {
    std::string path;
    // The bound is inclusive: the ten-byte file is refused at 9 and read at 10.
    std::size_t max;
  } cases[] = {{dir / "missing", 100}, {dir.path(), 100}, {dir / "ten", 9}, {"", 100}};
  for (const auto& c : cases) {
    std::string text = "untouched";
    EXPECT_TRUE(FAILED(ZEMReadFile(c.path, text, c.max))) << c.path;
    EXPECT_EQ(text, "untouched");
  }
  std::string text;
  EXPECT_EQ(ZEMReadFile(dir / "ten", text, 10), S_OK);
  EXPECT_EQ(text, "0123456789");
}

// A pipe with no writer would block the open, a device would never end; both
// are refused at once, as is a file beyond the bound, without reading it.
TEST(ZEMFile, ReadRefusesWhatIsNoBoundedRegularFile) {
  ZEMScopedTempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", (dir / "zero").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "pipe").c_str(), (dir / "to-pipe").c_str()), 0);
  ZEMWriteTestFile(dir / "huge", "");
  // Truncating upwards sets the length to 209715200 bytes without writing them, so a file beyond
  // the default bound costs next to nothing to set up.
  ASSERT_EQ(::truncate((dir / "huge").c_str(), 200 << 20), 0);
  ZEMWriteTestFile(dir / "small", "abc");
  ASSERT_EQ(::symlink((dir / "small").c_str(), (dir / "to-small").c_str()), 0);
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {{dir / "pipe", "not a regular file"},  {dir / "zero", "not a regular file"},
               {dir / "to-pipe", "not a regular file"}, {"/dev/null", "not a regular file"},
               {dir.path(), "not a regular file"},     {dir / "huge", "too large"},
               {dir / "missing", "No such file or directory"}};
  for (const auto& c : cases) {
    std::string text = "untouched", reason;
    // The reason is part of the contract: it tells a wrong kind of file from one that is too
    // large, and a failing system call is reported in the system's own words.
    EXPECT_EQ(ZEMReadFile(c.path, text, ZEMDefaultMaxFileSize, &reason), E_FAIL) << c.path;
    EXPECT_EQ(text, "untouched") << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
  }
  std::string text;
  EXPECT_EQ(ZEMReadFile(dir / "to-small", text), S_OK) << "a link to a regular file is followed";
  EXPECT_EQ(text, "abc");
}

TEST(ZEMFile, AtomicWriteReplacesAndLeavesNoTemporary) {
  ZEMScopedTempDir dir;
  std::string path = dir / "f";
  ASSERT_EQ(ZEMAtomicWriteFile(path, "first"), S_OK);
  // The length is given because a string built from the bare literal would end at the zero byte: 3
  // + 1 + 3 = 7. Content must come back as bytes, not as C text.
  ASSERT_EQ(ZEMAtomicWriteFile(path, std::string("sec\0ond", 7)), S_OK);
  EXPECT_EQ(ZEMReadTestFile(path), std::string("sec\0ond", 7));
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_TRUE(Temporaries(path).empty());
}

// Temporaries of savers that died are removed; one that is a link is
// removed as a link, never written through.
TEST(ZEMFile, AtomicWriteRemovesStaleTemporariesButNeverFollowsALink) {
  ZEMScopedTempDir dir;
  std::string path = dir / "f";
  ZEMWriteTestFile(ZEMAtomicTempPrefix(path) + "1-1", "left by a crash");
  ZEMWriteTestFile(dir / "victim", "precious");
  // The link bears this process's own id, so it has the form of a name that a save from this very
  // process might use.
  ASSERT_EQ(::symlink((dir / "victim").c_str(), (ZEMAtomicTempPrefix(path) + std::to_string(::getpid()) + "-1").c_str()), 0);
  // Files whose names only start like a temporary's are not.
  const char* others[] = {"f.tmp", "f.tmp-1", "f.tmp-1-", "f.tmp-1-2.ZEMSettings", "f.tmp--2", "f.tmp-a-2"};
  // Near misses, each breaking the pattern of two numbers in one place: a number absent or empty,
  // a letter instead of a digit, or text after the second number. The removal must match the whole
  // name, not just its beginning.
  for (const char* other : others) ZEMWriteTestFile(dir / other, "not ours to remove");
  EXPECT_EQ(ZEMAtomicWriteFile(path, "new"), S_OK);
  EXPECT_EQ(ZEMReadTestFile(path), "new");
  EXPECT_EQ(ZEMReadTestFile(dir / "victim"), "precious");
  for (const char* other : others) EXPECT_EQ(ZEMReadTestFile(dir / other), "not ours to remove") << other;
}

// Tests run as root here, so an unwritable folder does not make a write
// fail. What does: a directory where the lock file must go, a folder that
// does not exist, a directory at the target, and failures the seam makes at
// each step (as a full disk would).
TEST(ZEMFile, FailedAtomicWriteLeavesTheOldFile) {
  ZEMScopedTempDir dir;
  std::string path = dir / "f";
  ZEMWriteTestFile(path, "old");
  // The unlink has to succeed, so writing the test file has left a lock file beside it. It must go
  // before a directory can take its name.
  ASSERT_EQ(::unlink((path + ".lock").c_str()), 0);
  ASSERT_EQ(ZEMCreateDirectory(path + ".lock", 0700), S_OK);
  std::string reason;
  EXPECT_EQ(ZEMAtomicWriteFile(path, "new", 0600, &reason), E_FAIL);
  EXPECT_EQ(reason, "cannot lock it: Is a directory");
  EXPECT_EQ(ZEMReadTestFile(path), "old");
  ASSERT_EQ(::rmdir((path + ".lock").c_str()), 0);

  EXPECT_EQ(ZEMAtomicWriteFile(dir / "no/such/folder/f", "x"), E_FAIL);
  // A path ending in a separator names no file, which is reported as a bad argument and not as a
  // failed write.
  EXPECT_EQ(ZEMAtomicWriteFile(dir.path() + "/", "x"), E_INVALIDARG);
  // A directory at the target: the rename fails and the temporary goes away.
  ASSERT_EQ(ZEMCreateDirectory(dir / "d", 0700), S_OK);
  EXPECT_EQ(ZEMAtomicWriteFile(dir / "d", "x", 0600, &reason), E_FAIL);
  EXPECT_EQ(reason, "cannot replace it: Is a directory");
  EXPECT_TRUE(ZEMIsDirectory(dir / "d"));
  EXPECT_TRUE(Temporaries(dir / "d").empty());
}

namespace {
// -1 equals no step, so writes pass untouched until a test chooses one.
ZEMAtomicWriteStep failingStep = ZEMAtomicWriteStep(-1);
// The seam's return value is taken as an error number: 0 lets the write go on, anything else fails
// it at that step with the matching system text in the reason.
int FailAtStep(ZEMAtomicWriteStep step, const std::string&) { return step == failingStep ? ENOSPC : 0; }
}  // namespace

TEST(ZEMFile, AFailureAtAnyStepBeforeTheRenameKeepsTheOldFile) {
  ZEMScopedTempDir dir;
  const std::string path = dir / "f";
  ScopedSeam seam(FailAtStep);
  // Indexed by step. Locking and Locked share a message, as do Created and Written; a failure at
  // Closed is reported as a failed replacement, and the null entry marks Renamed, where an error
  // no longer undoes the save.
  const char* expected[] = {"cannot lock it", "cannot lock it", "cannot write it", "cannot write it",
                            "cannot replace it", nullptr};
  for (ZEMAtomicWriteStep step : kSteps) {
    SCOPED_TRACE(StepName(step));
    ZEMWriteTestFile(path, "old");
    // Set for this one write only. Were it left on, preparing "old" for the next round could fail
    // as well, should that helper pass through the seam.
    failingStep = step;
    std::string reason;
    const HRESULT result = ZEMAtomicWriteFile(path, "new", 0600, &reason);
    failingStep = ZEMAtomicWriteStep(-1);
    if (const char* what = expected[static_cast<int>(step)]) {
      EXPECT_EQ(result, E_FAIL);
      EXPECT_EQ(reason, std::string(what) + ": " + std::strerror(ENOSPC));
      EXPECT_EQ(ZEMReadTestFile(path), "old");
    } else {
      EXPECT_EQ(result, S_OK) << "past the rename the new file is in place";
      EXPECT_EQ(ZEMReadTestFile(path), "new");
    }
    EXPECT_TRUE(Temporaries(path).empty());
  }
}

// Two savers of one file, the second run while the first waits at a step:
// neither may answer success for content that is not there, and the file
// ends whole with the content of the saver that renamed last.
namespace {
// State shared by the two savers. Only reached needs the mutex: started is touched by the first
// thread alone, secondResult is read after the join, and the remaining inputs are set before the
// seam is installed.
struct Interleaving {
  ZEMAtomicWriteStep pauseAt{};  // of the first saver
  ZEMAtomicWriteStep runTo{};    // of the second, while the first waits there
  std::thread::id first;
  std::thread second;
  HRESULT secondResult = E_FAIL;
  bool started = false;
  bool reached = false;
  std::mutex mutex;
  std::condition_variable changed;

  // May run several times in one round; reached stays true, so later calls change nothing.
  void Reach() {
    std::lock_guard<std::mutex> hold(mutex);
    reached = true;
    changed.notify_all();
  }
};
Interleaving* interleaving = nullptr;

// Runs on whichever thread is saving and tells the two apart by thread id. It never returns an
// error, so both saves are expected to succeed.
int Interleave(ZEMAtomicWriteStep step, const std::string& path) {
  Interleaving& s = *interleaving;
  if (std::this_thread::get_id() == s.first) {
    // Without started, the first saver could launch a second thread if it came to the pause step
    // again.
    if (step != s.pauseAt || s.started) return 0;
    s.started = true;
    // The path is copied because it is a reference belonging to the first saver's call; s is
    // captured by reference and outlives the thread, which the test joins before s is destroyed.
    s.second = std::thread([&s, path] {
      s.secondResult = ZEMAtomicWriteFile(path, "second");
      s.Reach();  // when it never got to its step
    });
    std::unique_lock<std::mutex> hold(s.mutex);
    // The predicate covers the case where the second saver signals before this wait begins, as
    // well as spurious wake-ups.
    s.changed.wait(hold, [&s] { return s.reached; });
    return 0;
  }
  // The second saver stops at its step, or where it must wait for the lock
  // that the first saver holds.
  const bool firstHoldsTheLock = s.pauseAt != ZEMAtomicWriteStep::Locking;
  // Reach only signals. The second saver is not held here and carries on while the first one
  // resumes.
  if (step == s.runTo || (step == ZEMAtomicWriteStep::Locking && firstHoldsTheLock)) s.Reach();
  return 0;
}
}  // namespace

TEST(ZEMFile, TwoSaversInterleavedAtEachStepLoseNothingSilently) {
  ZEMScopedTempDir dir;
  const std::string path = dir / "f";
  for (ZEMAtomicWriteStep pauseAt : kSteps) {
    for (ZEMAtomicWriteStep runTo : kSteps) {
      SCOPED_TRACE(std::string("first waits at ") + StepName(pauseAt) + ", second runs to " + StepName(runTo));
      ZEMWriteTestFile(path, "old");
      // Fresh for each of the 36 pairs, as started and reached are never reset.
      Interleaving s;
      s.pauseAt = pauseAt;
      s.runTo = runTo;
      s.first = std::this_thread::get_id();
      interleaving = &s;
      HRESULT firstResult;
      {
        ScopedSeam seam(Interleave);
        firstResult = ZEMAtomicWriteFile(path, "first");
        // Joined while the seam is installed and interleaving still points to s, because the
        // second saver's remaining steps go on calling Interleave.
        if (s.second.joinable()) s.second.join();
      }
      interleaving = nullptr;
      EXPECT_EQ(firstResult, S_OK);
      EXPECT_EQ(s.secondResult, S_OK);
      const std::string content = ZEMReadTestFile(path);
      // Here both savers are about to take the lock, so the order is open. With a later runTo the
      // second already has the lock when the first wakes, so the first renames last.
      if (pauseAt == ZEMAtomicWriteStep::Locking && runTo == ZEMAtomicWriteStep::Locking)
        EXPECT_TRUE(content == "first" || content == "second") << content;  // whoever locks first
      else if (pauseAt == ZEMAtomicWriteStep::Locking)
        EXPECT_EQ(content, "first") << "the second saved while the first waited for the lock";
      else
        EXPECT_EQ(content, "second") << "the second waited for the first";
      EXPECT_TRUE(Temporaries(path).empty());
    }
  }
}

// A saver killed at any step leaves the old file or the new one, whole; the
// next save is not kept waiting and removes what the dead one left.
namespace {
// Must be set before the fork, since the child works on its own copy of memory.
ZEMAtomicWriteStep killingStep;
int KillAtStep(ZEMAtomicWriteStep step, const std::string&) {
  // SIGKILL cannot be caught, so no destructor or clean-up code runs, just as in a sudden death of
  // the process.
  if (step == killingStep) ::raise(SIGKILL);
  return 0;
}
}  // namespace

TEST(ZEMFile, ASaverKilledAtAnyStepLeavesAWholeFile) {
  ZEMScopedTempDir dir;
  const std::string path = dir / "f";
  // One mebibyte against the three bytes of "old", so that a partly written file would match
  // neither.
  const std::string big(1 << 20, 'n');
  for (ZEMAtomicWriteStep step : kSteps) {
    SCOPED_TRACE(StepName(step));
    ZEMWriteTestFile(path, "old");
    killingStep = step;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Installed in the child only; the parent's later save runs without it. A child that
      // survives leaves through _exit, without running the parent's test clean-up, and then fails
      // the signal check.
      ZEMSetAtomicWriteSeam(KillAtStep);
      ZEMAtomicWriteFile(path, big);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::string content = ZEMReadTestFile(path);
    // Even at Closed, with the temporary complete, the target must still be the old file; only the
    // rename makes the new content visible.
    EXPECT_TRUE(content == (step == ZEMAtomicWriteStep::Renamed ? big : std::string("old")))
        << content.size() << " bytes";
    EXPECT_EQ(ZEMAtomicWriteFile(path, "after"), S_OK);
    EXPECT_EQ(ZEMReadTestFile(path), "after");
    EXPECT_TRUE(Temporaries(path).empty());
  }
}

TEST(ZEMFile, RenameNeverReplaces) {
  ZEMScopedTempDir dir;
  ZEMWriteTestFile(dir / "a", "a");
  ZEMWriteTestFile(dir / "b", "b");
  EXPECT_EQ(ZEMRenameNoReplace(dir / "a", dir / "b"), E_FAIL);
  EXPECT_EQ(ZEMReadTestFile(dir / "b"), "b");
  // Succeeds only because the refused rename above left the source in place too.
  EXPECT_EQ(ZEMRenameNoReplace(dir / "a", dir / "c"), S_OK);
  EXPECT_EQ(ZEMReadTestFile(dir / "c"), "a");
  EXPECT_FALSE(ZEMFileExists(dir / "a"));
}
