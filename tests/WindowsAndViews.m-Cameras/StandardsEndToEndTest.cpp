// A user of orvix works in a drafting window of a feature module (loaded by
// name), applies the module's standard to its viewer and opens the module's
// options page: the dump shows the viewer's line types and font, and the
// page with its options frame, greyed by the module's switch.
#include <unistd.h>

#include "OrvixTestSupport.h"
#include "ZEMTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDialogDump.h"
#include "ZEMDlgVisuOptionsFrame.h"

namespace {

class StandardsEndToEndTest : public OrvixTest {
protected:
  void Run(const char* identifier) {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(identifier), 1);
    ASSERT_NE(header, nullptr) << identifier;
    App()->StartCommand(header, ZEMUnicodeString());
    ZEMEventLoop::Get().RunUntilIdle(200);
  }
  static std::string Dump() {
    l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
    return letter ? ZEMDialogDump(letter->GetApplicationDocument()) : "";
  }
  // The dump from the options page on.
  static std::string PageDump() {
    const std::string dump = Dump();
    const std::size_t at = dump.find("\"StdOptions\"");
    return at == std::string::npos ? "" : dump.substr(at);
  }
  ZEMScopedTempDir _tmp{"zem-std-e2e"};
  ZEMScopedEnv _tmpdir{"TMPDIR", _tmp.path()};
};

TEST_F(StandardsEndToEndTest, AFeatureModuleAppliesItsStandardAndGreysItsPage) {
  ASSERT_TRUE(ZEMLoadModule("ZEMCamTstStandards"));
  ZEMScopedEnv noStartDocument("ZEMNoStartDocument", "1");
  Start({});
  ZEMEventLoop::Get().RunUntilIdle(200);
  Run("TstStdWindow");
  Run("TstApplyStandard");
  std::string dump = Dump();
  EXPECT_NE(dump.find(" thicknesses=8 linetypes=1:FFFF/1/1/0,2:F0F0/1/2/2,3:AAAA/2/0/0 font=LINE"),
            std::string::npos)
      << dump;

  Run("TstStdOptions");
  dump = Dump();
  EXPECT_NE(dump.find("ZEMDlgDialog \"StdOptions\" title=\"Line Types\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("ZEMDlgVisuOptionsFrame \"LineOptions\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("ZEMDlgLabel \"IconLabel\" icon=\"I_LineTypes\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("ZEMDlgCheckButton \"ShowLineTypes\""), std::string::npos) << dump;
  EXPECT_EQ(PageDump().find("disabled"), std::string::npos) << dump;

  Run("TstStdGrey");
  dump = PageDump();
  EXPECT_NE(dump.find("ZEMDlgFrame \"HeaderFrame\" disabled"), std::string::npos) << dump;
  EXPECT_NE(dump.find("ZEMDlgFrame \"IconAndOptionsFrame\" disabled"), std::string::npos) << dump;
  Run("TstStdGrey");
  dump = PageDump();
  EXPECT_FALSE(dump.empty());
  EXPECT_EQ(dump.find("disabled"), std::string::npos) << dump;
}

}  // namespace
