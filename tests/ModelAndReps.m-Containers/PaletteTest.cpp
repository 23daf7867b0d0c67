/*
 * Checks the toolbar palette: how it is built, how its window is styled, docked, put aside and
 * destroyed, and how its hidden state is kept between sessions. Tree gives a bare container that
 * still needs AddView and FillViews, while Toolbar gives one whose palette already has a window.
 * AddView gives the palette its container's name, and under that name the hidden state is stored
 * and read. Saving takes two steps: SavePreferences puts the state in the settings, then the
 * frame's SavePreferences or SaveHiddenStates writes the file. Tests that must see the file itself
 * call ResetForTests before reading again.
 */
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "ContainersTestSupport.h"
#include "ZEMDialogDriver.h"

namespace {

using PaletteTest = ContainersTest;

// Reads in binary so that two copies compare byte for byte. A file that cannot be opened gives an
// empty string, the same as an empty file, so callers have to rule that out themselves.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(PaletteTest, ConstructionGivesColumnsVisibilityAndConsecutiveNamesThenTheContainersName) {
  // A column count of -1 means "start hidden": it gives IsHidden 1 and 0 columns, not -1 columns.
  auto* hidden = new ZEMPalette(-1, ZEMCmdContainer::Top);
  auto* left = new ZEMPalette(5, ZEMCmdContainer::Left);
  EXPECT_EQ(hidden->IsHidden(), 1);
  EXPECT_EQ(hidden->GetNbColumns(), 0);
  EXPECT_EQ(hidden->GetInitialVisibility(), 1);
  EXPECT_EQ(left->IsHidden(), 0);
  EXPECT_EQ(left->GetNbColumns(), 5);
  EXPECT_EQ(left->GetPosition(), ZEMCmdContainer::Left);
  const std::string first = hidden->GetName().str();
  ASSERT_EQ(first.rfind("ZEMPalette", 0), 0u);
  // The number after the ten letters of "ZEMPalette" is compared only with its neighbour, as its
  // start depends on how many palettes were made before: "ZEMPalette7" must be followed by
  // "ZEMPalette8".
  EXPECT_EQ(left->GetName().str(), "ZEMPalette" + std::to_string(std::stoi(first.substr(10)) + 1));
  ZEMCmdContainer* bar = Tree("Named", {});
  bar->AddView(left);
  EXPECT_EQ(left->GetName(), "Named");
  // This palette was never added to a container, so the test deletes it itself.
  ZEMCommandDeletion(hidden);
}

TEST_F(PaletteTest, TheWindowStyleCarriesThePositionBitOrTheBottomBit) {
  struct Case {
    ZEMCmdContainer::ComponentPosition position;
    bool bottom;
    unsigned long style;
    const char* dock;
  };
  // Each position sets one bit beside 0x80000000: Top is 0x80000000 + 0x20000 = 0x80020000. The
  // last row is Left as well, but as the bottom toolbar it carries 0x01000000 and not the 0x80000
  // of Left.
  const Case cases[] = {
      {ZEMCmdContainer::Top, false, 0x80020000, "top"},     {ZEMCmdContainer::Bottom, false, 0x80040000, "bottom"},
      {ZEMCmdContainer::Left, false, 0x80080000, "left"},   {ZEMCmdContainer::Right, false, 0x80100000, "right"},
      {ZEMCmdContainer::Undocked, false, 0x80200000, "floating"}, {ZEMCmdContainer::Left, true, 0x81000000, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Declare(("S" + std::to_string(n)).c_str());
    ZEMCmdContainer* bar = Tree(("Styled" + std::to_string(n)).c_str(), {"S" + std::to_string(n)});
    ++n;
    auto* palette = new ZEMPalette(0, c.position);
    // Has to come before FillViews, after which the window exists and its style is read.
    if (c.bottom) palette->SetAsTheBottomToolbar();
    bar->AddView(palette);
    bar->FillViews(Window());
    ASSERT_NE(palette->GetToolbar(), nullptr);
    EXPECT_EQ(palette->GetToolbar()->GetStyle(), c.style);
    if (c.bottom) {
      // S5 is the button declared for the row at index 5, so this text holds only while the bottom
      // row stays sixth in the table. The other names are the bottom toolbar's own content, placed
      // around it.
      EXPECT_EQ(Shown(palette->GetToolbar()), "AfrLogoBWLLABEL S5 AfrPLMsmallspace AfrPLMbigspace AfrG7PLM");
    } else {
      std::string line;
      palette->GetToolbar()->DumpState(line);
      EXPECT_NE(line.find(std::string("dock=") + c.dock), std::string::npos) << line;
    }
  }
}

TEST_F(PaletteTest, DockStatesGoToTheWindowAndComeBackAsPositions) {
  ZEMCmdContainer* bar = Toolbar("Docked", {"A"});
  ZEMPalette* palette = bar->GetPalette();
  // The dock values are the position bits of the window style without 0x80000000.
  const struct {
    ZEMCmdContainer::ComponentPosition position;
    unsigned long dock;
  } cases[] = {{ZEMCmdContainer::Top, 0x20000},
               {ZEMCmdContainer::Bottom, 0x40000},
               {ZEMCmdContainer::Left, 0x80000},
               {ZEMCmdContainer::Right, 0x100000},
               {ZEMCmdContainer::Undocked, 0x200000}};
  for (const auto& c : cases) {
    palette->SetPosition(c.position);
    EXPECT_EQ(palette->GetToolbar()->GetDockState(), c.dock);
  }
  // The other direction: the window is docked through the driver and the palette must report it.
  // The first loop ended on Undocked, so each row, Top included, is a real change of position.
  for (const auto& c : cases) {
    ASSERT_EQ(ZEMDialogDriver::DockToolBar(palette->GetToolbar(), c.dock), S_OK);
    EXPECT_EQ(palette->GetPosition(), c.position) << "read back from the window";
  }
  palette->SetNumPerRow(3);
  EXPECT_EQ(palette->GetNumPerRow(), 3);
  palette->SetPaletteVisualIdentity();
  EXPECT_EQ(palette->GetToolbar()->GetDockMode(), 0);
}

// The window's life: put aside by a change of context, shown again, gone
// with destroyWindow, made anew; Show only shows an existing window.
TEST_F(PaletteTest, DeleteButtonsAndCreateButtonsMoveTheWindowThroughItsStates) {
  ZEMCmdContainer* bar = Toolbar("States", {"A", "B"});
  ZEMPalette* palette = bar->GetPalette();
  ZEMDlgToolBar* first = palette->GetToolbar();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(palette->IsBuilt(), 1);
  EXPECT_EQ(palette->IsReallyDisplayed(), 1);

  // With both arguments 0 the window is only hidden and keeps its buttons, so the palette still
  // counts as built.
  palette->DeleteButtons(0, 0);
  EXPECT_EQ(palette->IsBuilt(), 1) << "put aside: the buttons stay";
  EXPECT_EQ(first->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(Shown(first), "A B");
  // No window is passed in, yet the palette takes up its hidden one again and does not make a
  // second.
  palette->CreateButtons(Window(), bar, nullptr, 0);
  EXPECT_EQ(palette->GetToolbar(), first);
  EXPECT_EQ(first->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(Shown(first), "A B") << "no second set of buttons";

  // A first argument of 1 destroys the window and the reps with it: the container loses its rep
  // and the header of A has none left. The pointer in first must not be used from here on.
  palette->DeleteButtons(1, 0);
  EXPECT_EQ(palette->IsBuilt(), 0);
  EXPECT_EQ(palette->GetToolbar(), nullptr);
  EXPECT_EQ(bar->GetRep(), nullptr);
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("A"), 0)->NbRep(), 0);
  Turns();
  palette->CreateButtons(Window(), bar, nullptr, 0);
  ASSERT_NE(palette->GetToolbar(), nullptr);
  EXPECT_EQ(Shown(palette->GetToolbar()), "A B");

  bar->Hide(1);
  EXPECT_EQ(palette->GetToolbar()->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(palette->IsReallyDisplayed(), 0);
  bar->Show(Window());
  EXPECT_EQ(palette->GetToolbar()->GetVisibility(), ZEMDlgShow);
  EXPECT_EQ(Shown(palette->GetToolbar()), "A B");
}

TEST_F(PaletteTest, AdoptedWindowIsFilledAndRepsOnlyEmptiesItForTheNextPalette) {
  ZEMCmdContainer* old = Toolbar("Same", {"A"});
  ZEMDlgToolBar* window = WindowOf(old);
  // A second argument of 1 removes the buttons but leaves the window alive and empty, ready to be
  // handed to another palette.
  old->GetPalette()->DeleteButtons(0, 1);
  EXPECT_EQ(Shown(window), "");
  Declare("B");
  ZEMCmdContainer* replacement = Tree("Same2", {"B"});
  replacement->AddView(0, ZEMCmdContainer::Top);
  // Passing a window makes the palette fill that one. The window then points back to its new
  // palette, while IsWindowMade stays 0.
  replacement->GetPalette()->CreateButtons(Window(), replacement, window, 0);
  EXPECT_EQ(Shown(window), "B");
  EXPECT_EQ(dynamic_cast<ZEMFrmToolBar*>(window)->GetPalette(), replacement->GetPalette());
  EXPECT_EQ(replacement->GetPalette()->IsWindowMade(), 0) << "adopted, not made";
}

TEST_F(PaletteTest, ClosingTheWindowHidesTheContainer) {
  ZEMCmdContainer* bar = Toolbar("Closed", {"A"});
  // The close starts at the window, and both the palette and the container have to follow it.
  ASSERT_EQ(ZEMDialogDriver::CloseWindow(WindowOf(bar)), S_OK);
  EXPECT_EQ(bar->GetPalette()->IsHidden(), 1);
  EXPECT_EQ(bar->IsDisplayed(), 0);
}

// Reading a stored state, then saving without force: written only when the
// state differs from the one before the read; -3 reads as shown.
TEST_F(PaletteTest, TheHiddenStateIsSavedOnlyOnChangeUnlessForced) {
  struct Case {
    const char* stored;  // "" for no key
    int numPerRow;       // -1 starts hidden
    int hiddenAfterRead;
    int force;
    const char* savedAfter;
  };
  // The {"-3", -1} row starts hidden and reads -3 as shown; that is a change, so an unforced save
  // writes 0. The {"-3", 0} row starts shown and reads shown, so -3 stays until a forced save. The
  // {"7", -1} row reads 7 as hidden, as it started, and 7 stays.
  const Case cases[] = {
      {"", 0, 0, 0, "absent"},   {"", 0, 0, 1, "0"},       {"1", 0, 1, 0, "1"},  {"0", -1, 0, 0, "0"},
      {"-3", 0, 0, 0, "-3"},     {"-3", -1, 0, 0, "0"},    {"-3", 0, 0, 1, "0"}, {"7", -1, 1, 0, "7"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // One name per row, so no row reads the state left by another.
    const std::string name = "Stored" + std::to_string(n++);
    SCOPED_TRACE(name + " stored " + c.stored);
    ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
    ZEMSettingRepository states;
    general->ReadSetting("ToolBarVisibility", states);
    // An empty string means no key at all; std::stoi would throw on it.
    if (*c.stored) states.WriteSetting(name.c_str(), std::stoi(c.stored));
    general->WriteSetting("ToolBarVisibility", states);

    ZEMCmdContainer* bar = Tree(name.c_str(), {});
    auto* palette = new ZEMPalette(c.numPerRow, ZEMCmdContainer::Top);
    // The stored state is read here, under the container's name, so it must be in the settings
    // before this call.
    bar->AddView(palette);
    EXPECT_EQ(palette->IsHidden(), c.hiddenAfterRead);
    palette->SavePreferences(c.force);
    EXPECT_EQ(Stored(name.c_str()), c.savedAfter);
  }
}

TEST_F(PaletteTest, WhileCustomisingTheSavedStateIsTheMarker) {
  ZEMCmdContainer* bar = Toolbar("Custo", {"A"});
  bar->Hide(1);
  BeginCustomize();
  // The toolbar is hidden, yet -3 is written in place of 1. As -3 reads as shown, only the save
  // after EndCustomize records the hidden state again.
  bar->GetPalette()->SavePreferences(0);
  EXPECT_EQ(Stored("Custo"), "-3");
  EndCustomize();
  Turns();
  bar->GetPalette()->SavePreferences(1);
  EXPECT_EQ(Stored("Custo"), "1");
}

// As a user lives it: hide a toolbar, save, start again on the same
// settings folder: the toolbar comes back hidden.
TEST_F(PaletteTest, AHiddenToolbarStaysHiddenInTheNextSession) {
  ZEMCmdContainer* bar = Toolbar("Kept", {"A"});
  ASSERT_EQ(ZEMDialogDriver::CloseWindow(WindowOf(bar)), S_OK);
  bar->GetPalette()->SavePreferences(0);
  ASSERT_EQ(l_ZEMApplicationFrame::GetFrame()->SavePreferences(), S_OK);

  ZEMSettingRepository::ResetForTests();  // the next session reads the files
  Declare("B");
  // Only the name "Kept" links this container to the stored state; its button is a different one.
  ZEMCmdContainer* again = Tree("Kept", {"B"});
  again->AddView(0, ZEMCmdContainer::Top);
  EXPECT_EQ(again->GetPalette()->IsHidden(), 1);
  again->FillViews(Window());
  EXPECT_EQ(WindowOf(again)->GetVisibility(), ZEMDlgHide);
}

TEST_F(PaletteTest, ASaveCutShortLeavesThePreviousFileWhole) {
  ZEMCmdContainer* bar = Toolbar("Cut", {"A"});
  bar->Hide(1);
  bar->GetPalette()->SavePreferences(0);
  ASSERT_EQ(ZEMPalette::SaveHiddenStates(), S_OK);
  const std::string path = ZEMSettingRepository::GetRepositoryPath("FrameGeneral");
  const std::string before = FileText(path);
  // Without this, a missing file would compare equal to itself below and the test would prove
  // nothing.
  ASSERT_FALSE(before.empty());

  // Changes the state from 1 to 0, so that a new file would differ from the one kept in before.
  bar->Show(Window());
  bar->GetPalette()->SavePreferences(0);
  // The file system takes only the first bytes of the new file.
  struct sigaction ignore {}, previous {};
  // SIGXFSZ ends the process by default. Once it is ignored, a write past the limit fails with an
  // error that the save can return.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{}, saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // Starting from the saved limits leaves the hard limit alone; lowering that could not be undone
  // without privileges.
  limit = saved;
  limit.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &limit);
  const HRESULT result = ZEMPalette::SaveHiddenStates();
  // The limit holds for every file the process writes, so it is lifted before anything else is
  // done, and before the signal gets its old handling back.
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_EQ(result, E_FAIL);
  EXPECT_EQ(FileText(path), before);
  // The settings in memory already hold 0 for "Cut"; dropping them makes the next read come from
  // the file, which still says 1.
  ZEMSettingRepository::ResetForTests();
  EXPECT_EQ(Stored("Cut"), "1") << "the previous save reads back";
}

}  // namespace
