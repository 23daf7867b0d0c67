#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ZEMFile.h"
#include "ZEMTestSupport.h"

namespace {
unsigned ModeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}
}  // namespace

TEST(ZEMFile, PathJoinKeepsGivenSeparators) {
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
  EXPECT_EQ(ModeOf(dir / "a"), 0700u);
  EXPECT_EQ(ModeOf(dir / "a/b/c"), 0700u);
  EXPECT_EQ(ZEMCreateDirectory(dir / "a/b/c", 0700), S_OK) << "an existing directory is success";
  ZEMWriteTestFile(dir / "file", "x");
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

TEST(ZEMFile, AtomicWriteReplacesAndLeavesNoTemporary) {
  ZEMScopedTempDir dir;
  std::string path = dir / "f";
  ASSERT_EQ(ZEMAtomicWriteFile(path, "first"), S_OK);
  ASSERT_EQ(ZEMAtomicWriteFile(path, std::string("sec\0ond", 7)), S_OK);
  EXPECT_EQ(ZEMReadTestFile(path), std::string("sec\0ond", 7));
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_FALSE(ZEMFileExists(ZEMAtomicTempPath(path)));
}

TEST(ZEMFile, AtomicWriteReusesAStaleTemporaryButNeverFollowsALink) {
  ZEMScopedTempDir dir;
  std::string path = dir / "f";
  ZEMWriteTestFile(ZEMAtomicTempPath(path), "left by a crash");
  EXPECT_EQ(ZEMAtomicWriteFile(path, "new"), S_OK);
  EXPECT_EQ(ZEMReadTestFile(path), "new");

  ZEMWriteTestFile(dir / "victim", "precious");
  ASSERT_EQ(::symlink((dir / "victim").c_str(), ZEMAtomicTempPath(path).c_str()), 0);
  EXPECT_EQ(ZEMAtomicWriteFile(path, "newer"), S_OK);
  EXPECT_EQ(ZEMReadTestFile(dir / "victim"), "precious");
  EXPECT_EQ(ZEMReadTestFile(path), "newer");
}

// Tests run as root here, so an unwritable folder does not make a write fail.
// A directory sitting at the temporary file's path does: neither unlink nor
// an exclusive create can get past it.
TEST(ZEMFile, FailedAtomicWriteLeavesTheOldFile) {
  ZEMScopedTempDir dir;
  std::string path = dir / "f";
  ZEMWriteTestFile(path, "old");
  ASSERT_EQ(ZEMCreateDirectory(ZEMAtomicTempPath(path), 0700), S_OK);
  EXPECT_EQ(ZEMAtomicWriteFile(path, "new"), E_FAIL);
  EXPECT_EQ(ZEMReadTestFile(path), "old");
  EXPECT_TRUE(ZEMIsDirectory(ZEMAtomicTempPath(path)));

  EXPECT_EQ(ZEMAtomicWriteFile(dir / "no/such/folder/f", "x"), E_FAIL);
  EXPECT_EQ(ZEMAtomicWriteFile(dir.path() + "/", "x"), E_INVALIDARG);
  // A directory at the target: the rename fails and the temporary goes away.
  ASSERT_EQ(ZEMCreateDirectory(dir / "d", 0700), S_OK);
  EXPECT_EQ(ZEMAtomicWriteFile(dir / "d", "x"), E_FAIL);
  EXPECT_TRUE(ZEMIsDirectory(dir / "d"));
  EXPECT_FALSE(ZEMFileExists(ZEMAtomicTempPath(dir / "d")));
}

TEST(ZEMFile, RenameNeverReplaces) {
  ZEMScopedTempDir dir;
  ZEMWriteTestFile(dir / "a", "a");
  ZEMWriteTestFile(dir / "b", "b");
  EXPECT_EQ(ZEMRenameNoReplace(dir / "a", dir / "b"), E_FAIL);
  EXPECT_EQ(ZEMReadTestFile(dir / "b"), "b");
  EXPECT_EQ(ZEMRenameNoReplace(dir / "a", dir / "c"), S_OK);
  EXPECT_EQ(ZEMReadTestFile(dir / "c"), "a");
  EXPECT_FALSE(ZEMFileExists(dir / "a"));
}
