// The host's module lists: what a line gives, and which files are read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ZEMModuleDictionary.h"
#include "ZEMTestSupport.h"

TEST(ModuleDictionary, EachLineIsABareNameACommentOrRefused) {
  std::vector<std::string> names, refused;
  // Blanks, a carriage return and anything after # are dropped, and the last line counts without a
  // line end. The string with the zero byte is built with its length of 3, since it would
  // otherwise stop after "a".
  ZEMModuleDictionary::Parse(
      "# the modules\n  ZEMProductWorkshop  \r\n\nA_1 # why\n\t\nlib/evil\n../x\n" + std::string("a\0b", 3) + "\n" +
          std::string(300, 'L') + "\nlast",
      names, refused);
  EXPECT_EQ(names, (std::vector<std::string>{"ZEMProductWorkshop", "A_1", "last"}));
  // Refused lines are reported in their shown form: the zero byte becomes ? and the 300 letters
  // are cut to 64 followed by "...".
  EXPECT_EQ(refused, (std::vector<std::string>{"lib/evil", "../x", "a?b", std::string(64, 'L') + "..."}));
}

TEST(ModuleDictionary, ShownLinesAreShortAndPrintable) {
  // Each byte outside printable ASCII becomes one ?, so the two bytes C3 A9 give two. The cut
  // begins above 64 characters: 64 stay whole, 65 get the dots, and a line of 200 MiB ends up just
  // as short.
  struct Case {
    std::string line;
    std::string shown;
  } cases[] = {{"plain", "plain"},
               {"tab\there\x1b[31m\xc3\xa9", "tab?here?[31m??"},
               {std::string(64, 'x'), std::string(64, 'x')},
               {std::string(65, 'x'), std::string(64, 'x') + "..."},
               {std::string(200u << 20, 'y'), std::string(64, 'y') + "..."}};
  // A failure prints the size of the line, not the line itself, which can be 200 MiB long.
  for (const Case& c : cases) EXPECT_EQ(ZEMModuleDictionary::Shown(c.line), c.shown) << c.line.size();
}

TEST(ModuleDictionary, OnlyBoundedRegularFilesAreRead) {
  ZEMScopedTempDir dir;
  ZEMWriteTestFile(dir / "good.ZEMDic", "A\nB\n");
  ASSERT_EQ(::symlink((dir / "good.ZEMDic").c_str(), (dir / "link.ZEMDic").c_str()), 0);
  // /dev/zero never ends, and opening a pipe to read normally waits for a writer. Reading either
  // like a plain file could hang the start.
  ASSERT_EQ(::symlink("/dev/zero", (dir / "zero.ZEMDic").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir / "pipe.ZEMDic").c_str(), 0600), 0);
  ZEMWriteTestFile(dir / "huge.ZEMDic", "");
  // truncate extends the file to one byte over the limit without any data having to be written.
  ASSERT_EQ(::truncate((dir / "huge.ZEMDic").c_str(), ZEMModuleDictionary::kMaxSize + 1), 0);
  ASSERT_EQ(ZEMCreateDirectory(dir / "folder.ZEMDic", 0700), S_OK);
  ZEMWriteTestFile(dir / "other.txt", "C\n");

  // The search goes by the file extension and sorts by name; it does not look at what kind of file
  // it finds. Read decides that, so the folder and the pipe are listed here too.
  EXPECT_EQ(ZEMModuleDictionary::FindFiles(dir.path()),
            (std::vector<std::string>{dir / "folder.ZEMDic", dir / "good.ZEMDic", dir / "huge.ZEMDic",
                                      dir / "link.ZEMDic", dir / "pipe.ZEMDic", dir / "zero.ZEMDic"}));
  EXPECT_TRUE(ZEMModuleDictionary::FindFiles(dir / "missing").empty());

  struct Case {
    const char* file;
    HRESULT result;
    std::vector<std::string> names;
    const char* reason;
  } cases[] = {{"good.ZEMDic", S_OK, {"A", "B"}, ""},
               {"link.ZEMDic", S_OK, {"A", "B"}, ""},
               {"zero.ZEMDic", E_FAIL, {}, "not a regular file"},
               {"pipe.ZEMDic", E_FAIL, {}, "not a regular file"},
               {"folder.ZEMDic", E_FAIL, {}, "not a regular file"},
               {"huge.ZEMDic", E_FAIL, {}, "too large"}};
  for (const Case& c : cases) {
    // The stale entries show that Read empties both lists in every case, even when it fails.
    std::vector<std::string> names{"stale"}, refused{"stale"};
    std::string reason;
    EXPECT_EQ(ZEMModuleDictionary::Read(dir / c.file, names, refused, reason), c.result) << c.file;
    EXPECT_EQ(names, c.names) << c.file;
    EXPECT_TRUE(refused.empty()) << c.file;
    EXPECT_EQ(reason, c.reason) << c.file;
  }
}
