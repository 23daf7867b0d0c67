// A user of orvix runs the command of a feature module that knows the frame
// only through the IUnknown-based interfaces and the two entry points: the
// current document's name shows in the status bar, and the File menu's
// "New..." takes the module's title, disabled.
#include <gtest/gtest.h>

#include <string>

#include "SurfaceTestSupport.h"

namespace {

class SurfaceEndToEndTest : public ::testing::Test {
protected:
  SurfaceOutcome RunOrvix(const std::string& input) {
    return orvix.Run("Surface.ZEMDic", "# the surface test's feature module\nZEMSrfTstFeature\n", input);
  }
  SurfaceOrvix orvix{"surface"};
};

TEST_F(SurfaceEndToEndTest, TheModuleShowsTheDocumentAndRetitlesFileNew) {
  const SurfaceOutcome run = RunOrvix("press Close\nmenu File\nrun SrfTstShowDocument\nmenu File\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> status = SurfaceLines(run.out, "status bar: ");
  ASSERT_FALSE(status.empty()) << run.out;
  EXPECT_EQ(status.back(), "status bar: Welcome to Orvix | Document: Product1") << run.out;
  // The File menu's items, before and after; its first item is "FileNew".
  const std::vector<std::string> fileMenus = SurfaceLines(run.out, "> File: ");
  ASSERT_EQ(fileMenus.size(), 2u) << run.out;
  EXPECT_EQ(fileMenus[0].substr(0, 20), "> File: New... | New") << fileMenus[0];
  EXPECT_EQ(fileMenus[1].substr(0, 57), "> File: New (locked by the surface test) (disabled) | New") << fileMenus[1];
}

TEST_F(SurfaceEndToEndTest, WithoutADocumentTheModuleSaysSo) {
  const SurfaceOutcome run = RunOrvix("press Close\nclose\nrun SrfTstShowDocument\nquit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> status = SurfaceLines(run.out, "status bar: ");
  ASSERT_FALSE(status.empty()) << run.out;
  EXPECT_EQ(status.back(), "status bar: Welcome to Orvix | No document") << run.out;
}

}  // namespace
