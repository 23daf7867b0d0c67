// The development-stage guards: the forbidden-library check and the
// library-load measurement with its files.
#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ZEMAfrDllMeasure.h"
#include "ZEMExternalObject.h"
#include "ZEMTestSupport.h"

namespace {

constexpr const char* kProbe = "ZEMAppTstLoadProbe";

// One row of the table. An expected 1 means that the check lets the start go on, 0 that it
// refuses; out is the exact text on standard output, empty when nothing is reported.
struct CheckCase {
  const char* label;
  bool stage;
  bool purify;
  bool probeLoaded;
  int expected;
  const char* out;
};

// Test names show the case, not its bytes.
[[maybe_unused]] void PrintTo(const CheckCase& c, std::ostream* os) { *os << (c.label ? c.label : ""); }

class ForbiddenLibrariesTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ForbiddenLibrariesTest, RefusesOnlyInADevelopmentStage) {
  // The cases differ in environment and loaded modules. With a process for each, a probe loaded by
  // one case cannot be present in a case that needs it absent.
  ZEMRunInOwnProcess([&] {
    const CheckCase& c = GetParam();
    ZEMScopedEnv stage("ZEM_DEVELOPMENT_STAGE", c.stage ? "1" : nullptr);
    ZEMScopedEnv purify("ReplayPurify", c.purify ? "1" : nullptr);
    if (c.probeLoaded) {
      ASSERT_EQ(ZEMLoadModule(kProbe), 1);
    }
    ::testing::internal::CaptureStdout();
    // The list names one library that is not loaded and the probe, so the message of the "Loaded"
    // case must name the probe alone.
    EXPECT_EQ(CheckForbiddenLibraries(ZEMListValZEMString{ZEMString("ZEMNotThere"), ZEMString(kProbe)}), c.expected);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.out);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForbiddenLibrariesTest,
    ::testing::Values(CheckCase{"NotLoaded", true, false, false, 1, ""},
                      CheckCase{"Loaded", true, false, true, 0,
                                "ApplicationFrame ERROR : The dynamic library ZEMAppTstLoadProbe should not be loaded "
                                "at this time.\n"},
                      CheckCase{"OutsideStage", false, false, true, 1, ""},
                      CheckCase{"ReplayPurify", true, true, true, 1, ""}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.label); });

TEST(ForbiddenLibrariesListTest, HasTheFiveBareNames) {
  const ZEMListValZEMString& names = ZEMAfrForbiddenLibraries();
  ASSERT_EQ(names.Size(), 5);
  for (const ZEMString& name : names) EXPECT_EQ(ZEMIsBareName(name.ConvertToChar()), 1) << name.ConvertToChar();
}

// The mode is read once a process: each measurement runs in its own.
class DllMeasureTest : public ::testing::Test {
protected:
  // Runs one measured step. The probe is loaded between start and end so that it counts as 1, and
  // only what EndDllMeasure prints is returned. The level indents the recorded line by two blanks
  // each: level 1 gives "  ProbeStep 1", level 2 "    Other 0".
  std::string Measure(int level, const char* step, bool loadProbe) {
    StartDllMeasure();
    if (loadProbe) {
      EXPECT_EQ(ZEMLoadModule(kProbe), 1);
    }
    ::testing::internal::CaptureStdout();
    EndDllMeasure(level, ZEMString(step));
    return ::testing::internal::GetCapturedStdout();
  }
  // A file that cannot be read gives "<missing>", which keeps it apart from a file that exists but
  // was emptied, read as "".
  static std::string Read(const std::string& path) {
    std::string text;
    return SUCCEEDED(ZEMReadFile(path, text)) ? text : "<missing>";
  }

  ZEMScopedTempDir _out{"zem-vdt-out"};
  ZEMScopedTempDir _in{"zem-vdt-in"};
  // These are the defaults for each test: development stage on, ReplayPurify off. A test that
  // needs another value sets its own scoped variable over them.
  ZEMScopedEnv _stage{"ZEM_DEVELOPMENT_STAGE", "1"};
  ZEMScopedEnv _purify{"ReplayPurify", nullptr};
};

TEST_F(DllMeasureTest, ANewSeriesEmptiesTheFilesOnceAndRecordsEachStepOnce) {
  ZEMRunInOwnProcess([&] {
    // Mode 1 begins a new series: the first measurement empties the old files and sets the
    // variable to 2, so that later steps append.
    ZEMScopedEnv mode("ZEMAfrDllMeasure", "1");
    ZEMScopedEnv out("VBL_VDT_OUT", _out.path());
    ZEMScopedEnv in("VBL_VDT_IN", nullptr);
    ZEMWriteTestFile(_out / "ZEMAfrDllMeasure.txt", "stale 3\n");
    ZEMWriteTestFile(_out / "ZEMAfrDllRegressions.txt", "old 1\n");

    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the output.
    EXPECT_EQ(Measure(1, "ProbeStep", true).rfind("courant : ProbeStep ", 0), 0u);
    EXPECT_EQ(Read(_out / "ZEMAfrDllMeasure.txt"), "  ProbeStep 1\n");
    EXPECT_EQ(Read(_out / "ZEMAfrDllRegressions.txt"), "");
    EXPECT_EQ(Read(_out / "ZEMAfrDllEnhancements.txt"), "");
    EXPECT_STREQ(std::getenv("ZEMAfrDllMeasure"), "2");

    // The step is already recorded, so only this note is printed. Its line in the file stays as it
    // was, although level and count differ this time.
    EXPECT_EQ(Measure(0, "ProbeStep", false), "ProbeStep deja traite\n");
    Measure(2, "Other", false);
    EXPECT_EQ(Read(_out / "ZEMAfrDllMeasure.txt"), "  ProbeStep 1\n    Other 0\n") << "not emptied again in mode 2";
  });
}

TEST_F(DllMeasureTest, ComparesWithTheReferenceAndWritesBesideIt) {
  ZEMRunInOwnProcess([&] {
    ZEMScopedEnv mode("ZEMAfrDllMeasure", "1");
    ZEMScopedEnv out("VBL_VDT_OUT", _out.path());
    ZEMScopedEnv in("VBL_VDT_IN", _in.path());
    // The reference has uneven blanks and a line without any count, and reading must cope with
    // both. ProbeStep loads 1 library against 0 here and becomes a regression; Other loads 0
    // against 5 and becomes an enhancement.
    ZEMWriteTestFile(_in / "ZEMAfrDllMeasure.txt", "  ProbeStep 0\n  Other   5  \nnoblank\n");
    ZEMWriteTestFile(_in / "ZEMAfrDllRegressions.txt", "stale 9\n");

    const std::string first = Measure(1, "ProbeStep", true);
    EXPECT_NE(first.find("line=  ProbeStep 0\nname=ProbeStep, line=0\nreference : ProbeStep 0\n"), std::string::npos)
        << first;
    // The number written is the difference from the reference: 1 - 0 = 1 for ProbeStep, and 5 - 0
    // = 5 for Other in the enhancements file.
    EXPECT_EQ(Read(_in / "ZEMAfrDllRegressions.txt"), "ProbeStep 1\n") << "stale results emptied where they are";
    const std::string second = Measure(1, "Other", false);
    EXPECT_NE(second.find("reference : Other 5\n"), std::string::npos) << second;
    EXPECT_EQ(Read(_in / "ZEMAfrDllEnhancements.txt"), "Other 5\n");
    // A step that the reference does not list has nothing to be compared with, so the regressions
    // stay unchanged.
    Measure(1, "Unlisted", false);
    EXPECT_EQ(Read(_in / "ZEMAfrDllRegressions.txt"), "ProbeStep 1\n");
  });
}

TEST_F(DllMeasureTest, ReplayPurifyTurnsTheMeasurementOff) {
  ZEMRunInOwnProcess([&] {
    ZEMScopedEnv mode("ZEMAfrDllMeasure", "1");
    ZEMScopedEnv out("VBL_VDT_OUT", _out.path());
    ZEMScopedEnv purify("ReplayPurify", "1");
    // The probe is loaded during the step, yet nothing is printed and no file is made, because
    // ReplayPurify outweighs the mode.
    EXPECT_EQ(Measure(0, "Step", true), "");
    EXPECT_EQ(Read(_out / "ZEMAfrDllMeasure.txt"), "<missing>");
  });
}

TEST_F(DllMeasureTest, WithoutOutputFolderTheFilesGoIntoAPrivateFolder) {
  ZEMRunInOwnProcess([&] {
    ZEMScopedEnv mode("ZEMAfrDllMeasure", "2");
    ZEMScopedEnv out("VBL_VDT_OUT", nullptr);
    ZEMScopedTempDir tmp("zem-tmp");
    ZEMScopedEnv tmpdir("TMPDIR", tmp.path());
    // The folder name ends in the user id, so users who share one temporary folder get different
    // folders.
    const std::string folder = tmp / ("ZEMAfrDllMeasure-" + std::to_string(::getuid()));
    ASSERT_EQ(ZEMAfrDllMeasureOutputDirectory(), folder);
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type; 0700 leaves access to the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    Measure(0, "Step", false);
    EXPECT_EQ(Read(folder + "/ZEMAfrDllMeasure.txt"), "Step 0\n");
  });
}

TEST_F(DllMeasureTest, AFolderOpenToOthersIsNotUsed) {
  ZEMRunInOwnProcess([&] {
    ZEMScopedEnv mode("ZEMAfrDllMeasure", "2");
    ZEMScopedEnv out("VBL_VDT_OUT", nullptr);
    ZEMScopedTempDir tmp("zem-tmp");
    ZEMScopedEnv tmpdir("TMPDIR", tmp.path());
    const std::string folder = tmp / ("ZEMAfrDllMeasure-" + std::to_string(::getuid()));
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // The mode given to mkdir is reduced by the umask, 0777 to 0755 with 022 for example. chmod is
    // not, so the folder is surely writable by others.
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    // An empty name means that no folder can be used. The measurement then writes no file rather
    // than using the open folder.
    EXPECT_EQ(ZEMAfrDllMeasureOutputDirectory(), "");
    Measure(0, "Step", false);
    EXPECT_EQ(Read(folder + "/ZEMAfrDllMeasure.txt"), "<missing>");
  });
}

TEST_F(DllMeasureTest, ALinkInPlaceOfTheFileIsNotFollowed) {
  ZEMRunInOwnProcess([&] {
    ZEMScopedEnv mode("ZEMAfrDllMeasure", "2");
    ZEMScopedEnv out("VBL_VDT_OUT", _out.path());
    const std::string target = _in / "victim.txt";
    ZEMWriteTestFile(target, "keep\n");
    // The link has the name of the measurement file and leads to a file in another folder. Writing
    // through it would append a line to the target, so the unchanged "keep" shows that the link
    // was not followed.
    ASSERT_EQ(::symlink(target.c_str(), (_out / "ZEMAfrDllMeasure.txt").c_str()), 0);
    Measure(0, "Step", false);
    EXPECT_EQ(Read(target), "keep\n");
  });
}

}  // namespace
