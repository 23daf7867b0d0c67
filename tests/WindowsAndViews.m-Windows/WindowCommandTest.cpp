// The window commands: each made by its factory with its action, acts once
// on the layout and its current window, and ends.
#include "ZEMExternalObject.h"
#include "ZEMFrmWindowCmd.h"
#include "WindowsTestSupport.h"

namespace {

// Runs the window commands by action name against a real layout and reads back what changed: the
// MDI state of each window, the window titles, the current window, and the arrangement text the
// main window last recorded. Tests open windows first, pick the current one, run the action, then
// compare. Most checks go through RunWindowCommand; the last test starts a command header instead,
// so that the action arrives as the header's argument.
class WindowCommandTest : public WindowsTest {
protected:
  static bool Run(const char* action) { return RunWindowCommand(action); }
  // Follows the order of the layout's window list, so the entries line up with the windows as a
  // test opened them. A layout without windows gives an empty vector.
  std::vector<int> States() {
    std::vector<int> states;
    for (ZEMFrmWindow* window : Layout()->GetWindowList(0, 0)) states.push_back(window->GetWindowMDIState());
    return states;
  }
};

TEST_F(WindowCommandTest, EachActionArrangesTheWindowsOrActsOnTheCurrentOne) {
  struct Case {
    const char* action;
    std::vector<int> states;  // of the three windows after the action
    const char* arrangement;
  };
  // The windows start maximised, the second one current.
  const Case cases[] = {
      {"CascadeWin", {1, 1, 1}, "cascade 4"},
      {"TileWinH", {1, 1, 1}, "tile 5"},
      {"TileWinV", {1, 1, 1}, "tile 6"},
      {"ArrangeIcon", {2, 2, 2}, "icons"},
      {"MaximizeWin", {2, 2, 2}, ""},
      {"MinimizeWin", {1, 0, 1}, ""},
      {"RestoreWin", {1, 1, 1}, ""},
      {"SomethingElse", {2, 2, 2}, ""},
  };
  // Each case opens its own three windows and deletes them at the end, so no state carries over
  // except the recorded arrangement.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    ZEMFrmWindow* windows[3] = {OpenWindow("one"), OpenWindow("two"), OpenWindow("three")};
    Layout()->SetCurrentWindow(windows[1]);
    Layout()->FrmMDIMaximize(windows[1]);
    // The arrangement text outlives a case. An action with an empty expectation must therefore
    // leave the text as it stood here: MaximizeWin is compared with what the cases before it left,
    // not with "".
    const std::string before = Main()->GetLastMDIArrangement().str();
    EXPECT_TRUE(Run(c.action));
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(windows[1]->GetMDIShowState(), c.states[1]) << "the main window arranged it";
    EXPECT_EQ(Main()->GetLastMDIArrangement().str(), *c.arrangement ? c.arrangement : before);
    for (ZEMFrmWindow* window : windows) window->DeleteWindow();
    Turn();
  }
}

TEST_F(WindowCommandTest, NewWindowMakesADuplicateOfTheCurrentWindowCurrent) {
  ZEMFrmEditor* editor = NewEditor("DocA");
  ZEMFrmWindow* source = OpenWindow("a.model", editor);
  EXPECT_TRUE(Run("NewWindow"));
  ZEMFrmWindow* current = Layout()->GetCurrentWindow();
  // Asserted, since the checks below would say nothing about a duplicate if the source were still
  // current.
  ASSERT_NE(current, source);
  EXPECT_EQ(current->GetEditor(), editor);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"a.model:1", "a.model:2"}));
  EXPECT_EQ(current->GetTitle(), U("a.model:2"));
}

TEST_F(WindowCommandTest, DeleteWinDeletesTheCurrentWindowAndTheLastOneClosesTheDocument) {
  Declare("FileClose", "", "ZEMWinTstCloseDocument");
  ZEMFrmEditor* editor = NewEditor("DocA");
  ZEMFrmWindow* first = OpenWindow("a.model", editor);
  OpenWindow("a.model", editor);
  EXPECT_TRUE(Run("DeleteWin"));
  EXPECT_EQ(Layout()->GetWindowCount(0), 1);
  EXPECT_EQ(Layout()->GetCurrentWindow(), first);
  // An empty log shows that deleting one of two windows did not close the document; "close DocA"
  // may appear only after the second deletion.
  EXPECT_TRUE(ZEMWinTstLog().empty());
  EXPECT_TRUE(Run("DeleteWin"));
  EXPECT_EQ(ZEMWinTstLog(), (std::vector<std::string>{"close DocA"}));
  EXPECT_EQ(Layout()->GetWindowCount(0), 0);
}

TEST_F(WindowCommandTest, WithoutWindowOrLayoutTheCommandOnlyEnds) {
  Layout();
  for (const char* action : {"NewWindow", "DeleteWin", "MaximizeWin", "CascadeWin"}) {
    SCOPED_TRACE(action);
    EXPECT_TRUE(Run(action));
    EXPECT_EQ(Layout()->GetWindowCount(0), 0);
  }
  EXPECT_EQ(Main()->GetLastMDIArrangement(), ZEMString(""));
}

TEST_F(WindowCommandTest, TheHeadersArgumentNamesTheAction) {
  // The header receives the address of this string, so it is static and stays valid for as long as
  // the header may read it.
  static ZEMString tile("TileWinV");
  auto* header = new ZEMCommandHeader(ZEMString("TileWinV"), ZEMString("ZEMApplicationFrame"),
                                      ZEMString("ZEMFrmWindowCmd"), &tile, 1);
  OpenWindow("one");
  EXPECT_NE(header->StartCommand(), nullptr);
  Turn();
  EXPECT_EQ(Main()->GetLastMDIArrangement(), ZEMString("tile 6"));
}

}  // namespace
