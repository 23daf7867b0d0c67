// A user of orvix with the XML test module: its XML-described button shows
// the title of the module's catalogue and starts the module's command; the
// Graphic Properties toolbar shows the module's colour control beside the
// painter and the wizard; the macro menu follows the journal mode the
// module's command sets. Without the module the toolbar has no colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SurfaceTestSupport.h"

namespace {

class HeadersMadeElsewhereTest : public ::testing::Test {
protected:
  SurfaceOutcome RunOrvix(const std::string& input, bool withModule) {
    return orvix.Run("Xml.ZEMDic", withModule ? "ZEMSrfTstXmlHeaders\n" : "# none\n", input);
  }
  SurfaceOrvix orvix{"xmlhdr"};
};

TEST_F(HeadersMadeElsewhereTest, TheModulesXmlButtonColourControlAndJournalModeReachTheUser) {
  const SurfaceOutcome run = RunOrvix(
      "press Close\nmenu View/Toolbars/Graphic Properties\npress Hello from XML\npress Color: Red\n"
      "menu Tools/Macro\nrun XmlTstJournalOff\nmenu Tools/Macro\nquit\n",
      true);
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> xml = SurfaceLines(run.out, "toolbar XmlTstToolbar ");
  ASSERT_FALSE(xml.empty()) << run.out;
  EXPECT_EQ(xml.back(), "toolbar XmlTstToolbar (top): Hello from XML");

  const std::vector<std::string> status = SurfaceLines(run.out, "status bar: ");
  bool hello = false;
  for (const std::string& line : status) hello = hello || line == "status bar: Welcome to Orvix | Hello from the XML header";
  EXPECT_TRUE(hello) << run.out;
  EXPECT_EQ(status.back(), "status bar: Welcome to Orvix | Journal mode 0");

  const std::vector<std::string> graphic = SurfaceLines(run.out, "toolbar Graphic Properties ");
  ASSERT_GE(graphic.size(), 2u) << run.out;
  EXPECT_EQ(graphic.front(), "toolbar Graphic Properties (top): Color: Red | Copy Graphic Properties | Graphic Properties Wizard...");
  EXPECT_EQ(graphic.back(), "toolbar Graphic Properties (top): Color: Green | Copy Graphic Properties | Graphic Properties Wizard...")
      << "a press of the module's control";

  const std::vector<std::string> macro = SurfaceLines(run.out, "> Macro: ");
  ASSERT_EQ(macro.size(), 2u) << run.out;
  EXPECT_EQ(macro[0], "> Macro: Macros... | Start Recording... | Stop Recording (disabled) | - | Visual Basic Editor... (disabled)");
  EXPECT_EQ(macro[1],
            "> Macro: Macros... (disabled) | Start Recording... (disabled) | Stop Recording | - | Visual Basic Editor... (disabled)");
}

TEST_F(HeadersMadeElsewhereTest, WithoutAModuleTheGraphicPropertiesToolbarHasOnlyThePainterAndTheWizard) {
  const SurfaceOutcome run = RunOrvix("press Close\nmenu View/Toolbars/Graphic Properties\nquit\n", false);
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> graphic = SurfaceLines(run.out, "toolbar Graphic Properties ");
  ASSERT_FALSE(graphic.empty()) << run.out;
  EXPECT_EQ(graphic.back(), "toolbar Graphic Properties (top): Copy Graphic Properties | Graphic Properties Wizard...");
}

}  // namespace
