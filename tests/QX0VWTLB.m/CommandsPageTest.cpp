// The customise dialog's commands page on a started Orvix: the refill (one
// line per command), the icon frame, drags, the properties panel's checks,
// icons and reset, the icon browser and the user-command maker.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCallbackManager.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgStdFile.h"
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMHeaderMaker.h"
#include "ZEMHeaderResources.h"
#include "ZEMIScriptServices.h"
#include "ZEMIconBrowse.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMSettingRepository.h"
#include "ZEMTestBitmap.h"
#include "l_ZEMApplicationFrame.h"

namespace {

using Strings = std::vector<std::string>;

// Copies the lines as UTF-8 in list order, counting from 0. A null list gives an empty vector, so
// a caller comparing lines gets a failed expectation instead of a crash.
Strings Lines(const ZEMDlgSelectorList* list) {
  Strings lines;
  for (int i = 0; list && i < list->GetLineCount(); ++i) lines.push_back(list->GetLine(i).ToUTF8());
  return lines;
}

// Base fixture of the tests that need a running Orvix. The constructor writes the message
// catalogs, SetUp starts the program, and the static helpers then drive the dialog through Act.
// Tests close the dialog themselves with PressOKOf before they return.
class CommandsPageTest : public OrvixTest {
protected:
  CommandsPageTest() {
    // Written in the constructor, hence before SetUp starts Orvix. The tests compare whole texts
    // with /p1 and /p2 filled in: typing the alias OC, held by the command titled Other Cmd, must
    // read "Alias OC is Other Cmd's".
    WriteMsgCatalog("ZEMDnDCustomize",
                    "All.Category.Title = \"All\";\nMacros.Category.Title = \"Macros\";\n"
                    "TitleWarning.Title = \"Title /p1 is taken\";\nAliasWarning.Title = \"Alias /p1 is /p2's\";\n");
    WriteMsgCatalog("ZEMIconBrowse", "PageLabel = \"Page /p1 of /p2\";\n");
  }
  void SetUp() override {
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);
  }
  // Some tests install a script library with ZEMSetScriptLibrary. It is reset after each test so
  // that the next one doesn't find programs it never declared.
  void TearDown() override { ZEMResetScriptLibrary(); }
  // Runs the action as one analysis, then lets the event loop go idle, so that handlers of what
  // the action sent have had their turn before the test looks at the result. Steps that change the
  // dialog go through here; checking straight after a bare call could read the state before the
  // refresh.
  static void Act(const std::function<void()>& action) {
    ZEMEventLoop::Get().RunAsAnalysis(action);
    ZEMEventLoop::Get().RunUntilIdle(50);
  }
  // The dialog open on its commands page.
  ZEMDnDCustomize* Open() {
    // The dialog is opened by its command, as a user would, and not constructed here. The test
    // gets hold of it through the global ZEMCurrentCustomizeDialog once the loop is idle.
    Act([] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomize")); });
    ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog;
    // A fatal ASSERT can't be used in a function that returns a value. So the failure is recorded
    // here, null is returned, and the callers stop with their own ASSERT_NE.
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    ZEMDlgTabContainer* tabs = dialog->GetTabContainer();
    // Tab pages count from 1 up to and including the page count, unlike selector list lines, which
    // count from 0.
    for (int i = 1; i <= tabs->GetPageCount(); ++i)
      if (tabs->GetPage(i)->GetName() == "commandPage") Act([&] { ZEMDialogDriver::SelectTabPage(tabs->GetPage(i)); });
    return dialog;
  }
  static void PressOKOf(ZEMDnDCustomize* dialog) { Act([&] { ZEMDialogDriver::PressOK(dialog); }); }
  // Refills the category list first, so that a category which came into being with headers made
  // since the dialog opened can be found. A title that is not in the list selects nothing and
  // reports nothing; the test only notices in its later expectations.
  static void Category(ZEMDnDCustomize* dialog, const char* title) {
    Act([&] {
      dialog->UpdateCatList();
      ZEMDlgSelectorList* categories = dialog->GetCategoryList();
      for (int i = 0; i < categories->GetLineCount(); ++i)
        if (categories->GetLine(i).ToUTF8() == title) categories->SetSelect(i, 1);
    });
  }
  // Selects the line by its title, case included. There is no break: with two lines of the same
  // title both are selected in turn and the last one stays selected. A missing title passes
  // silently, so tests that depend on the pick check the selected command or its effects.
  static void Pick(ZEMDnDCustomize* dialog, const char* title) {
    ZEMDlgSelectorList* list = dialog->GetCommandsList();
    for (int i = 0; i < list->GetLineCount(); ++i)
      if (list->GetLine(i).ToUTF8() == title) Act([&] { ZEMDialogDriver::SelectListLine(list, i); });
  }
  // What a test needs to say about a header. The defaults let a row name only identifier and
  // title; the values are given by position, so a new field belongs at the end, or existing rows
  // would change meaning.
  struct Spec {
    const char* id;
    const char* title;
    const char* longHelp = "";
    const char* accelerator = "";
    // How many times AddRep is called. Any number above 0 makes the header count as shown in some
    // menu or toolbar, which decides between duplicates in the refill.
    int reps = 0;
    int visible = 1;
  };
  // Creates a header and registers it under the given category. Nothing here deletes it, and tests
  // look it up again by identifier or list position. The same identifier may be made twice, which
  // the refill test relies on. Every header names the same test library and command class, as the
  // tests care about its texts and not what it starts.
  static ZEMCommandHeader* Make(const Spec& s, const char* category) {
    auto* header = new ZEMRuntimeHeader(ZEMString(s.id), ZEMString("ZEMAppTestCommands"), ZEMString("ZEMAppTstCmdA"),
                                        nullptr, 1);
    header->SetTitle(ZEMUStr(s.title));
    header->SetCategory2(ZEMUStr(category));
    header->SetDialogLongHelp(ZEMUStr(s.longHelp));
    // An empty accelerator is not set at all, so the header stays as one that was never given any.
    if (*s.accelerator) header->SetAccelerator(ZEMUStr(s.accelerator));
    for (int r = 0; r < s.reps; ++r) header->AddRep();
    header->SetVisibility(s.visible);
    return header;
  }
  // "title=id" per line; and each line's identifier and position name the
  // header that the line shows.
  static Strings Listed(ZEMDnDCustomize* dialog) {
    Strings out;
    const ZEMDlgSelectorList* list = dialog->GetCommandsList();
    // The dialog keeps identifiers and header positions in two lists parallel to the visible
    // lines. Checking the sizes first shows a lost or surplus entry even where the lines
    // themselves look right.
    EXPECT_EQ(dialog->GetCommandIds().Size(), list->GetLineCount());
    EXPECT_EQ(dialog->GetHeaderPositions().Size(), list->GetLineCount());
    for (int k = 0; k < list->GetLineCount() && k < dialog->GetCommandIds().Size(); ++k) {
      // Lines count from 0 but the two parallel lists count from 1, so line k belongs to entry k +
      // 1. The stored position is itself an index into the global header list.
      ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(dialog->GetHeaderPositions()[k + 1]);
      EXPECT_NE(header, nullptr);
      if (!header) continue;
      EXPECT_EQ(header->GetID(), dialog->GetCommandIds()[k + 1]);
      EXPECT_EQ(header->GetTitle(), list->GetLine(k));
      // The trailing "+" marks a header with an accelerator: "Yankee Two=r3Y+" is the line Yankee
      // Two, identifier r3Y, accelerator set. Rows can so tell which of two similar headers
      // survived.
      out.push_back(list->GetLine(k).ToUTF8() + "=" + header->GetID().str() + (header->GetAccelerator().IsEmpty() ? "" : "+"));
    }
    return out;
  }
};

// Header fixtures of one category each → the lines listed, identifiers and
// positions kept aligned with them.
TEST_F(CommandsPageTest, TheRefillListsOneLinePerCommand) {
  // One row: the headers to make, in order, and the lines expected from them. A line "#1" stands
  // for whichever header of the row is met first and is worked out at run time.
  struct Case {
    const char* label;
    std::vector<Spec> headers;
    Strings lines;
  };
  // Where an accelerator or a representation decides, the row names the survivor, since it wins in
  // either list order: r5B has one representation and r5A none, so r5B stays whether it is met
  // first or second. Where neither header has the edge the first one met wins, and the row has to
  // say "#1".
  const std::vector<Case> cases = {
      {"sorted by title", {{"r1B", "Bravo"}, {"r1A", "Alpha"}, {"r1C", "Charlie"}}, {"Alpha=r1A", "Bravo=r1B", "Charlie=r1C"}},
      {"same identifier, the later one without accelerator", {{"r2X", "Xray"}, {"r2X", "Xray Two"}}, {"#1"}},
      {"same identifier, the later one with a real accelerator",
       {{"r3Y", "Yankee"}, {"r3Y", "Yankee Two", "", "Ctrl+F7"}},
       {"Yankee Two=r3Y+"}},
      {"same long help and title, the second shown nowhere", {{"r4A", "Golf", "g"}, {"r4B", "Golf", "g"}}, {"#1"}},
      {"same long help and title, the second shown: the first, in no menu, goes",
       {{"r5A", "Golf", "g"}, {"r5B", "Golf", "g", "", 1}},
       {"Golf=r5B"}},
      {"same long help and title, both shown: the second goes", {{"r6A", "Golf", "g", "", 1}, {"r6B", "Golf", "g", "", 1}},
       {"#1"}},
      {"same key 1, other long helps, no accelerator", {{"r7A", "Delta", "x"}, {"r7B", "Delta", "y"}}, {"#1"}},
      {"same key 1, other long helps, the second with an accelerator",
       {{"r8A", "Delta", "x"}, {"r8B", "Delta", "y", "Ctrl+F8"}},
       {"Delta=r8B+"}},
      {"the first with an accelerator keeps its line", {{"r9A", "Echo", "x", "Ctrl+F9", 1}, {"r9B", "Echo", "y", "Ctrl+F10"}},
       {"#1"}},
      {"an invisible header is not listed", {{"rAA", "Foxtrot"}, {"rAB", "Hotel", "", "", 0, 0}}, {"Foxtrot=rAA"}},
  };
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each row gets its own category, TstRefill1, TstRefill2 and so on. The headers of earlier
    // rows still exist, and a shared category would mix them into the later lists.
    const std::string category = "TstRefill" + std::to_string(++n);
    std::vector<ZEMCommandHeader*> made;
    for (const Spec& s : c.headers) made.push_back(Make(s, category.c_str()));
    // "#1": the one of the two that comes first in the header list's order.
    ZEMCommandHeader* first = nullptr;
    // Positions in the header list start at 1. The search goes by pointer and not by identifier,
    // because two headers of a row may share an identifier.
    for (int i = 1; i <= ZEMCommandHeader::GetHeaderCount(0) && !first; ++i)
      if (std::find(made.begin(), made.end(), ZEMCommandHeader::GetHeaderFromList(i)) != made.end())
        first = ZEMCommandHeader::GetHeaderFromList(i);
    Strings expected = c.lines;
    // Replaces the placeholder by the line in the form that Listed builds. The two formats have to
    // change together.
    for (std::string& line : expected)
      if (line == "#1" && first)
        line = first->GetTitle().ToUTF8() + "=" + first->GetID().str() + (first->GetAccelerator().IsEmpty() ? "" : "+");
    Category(dialog, category.c_str());
    EXPECT_EQ(Listed(dialog), expected);
  }
  // The pending title of a button press is selected and scrolled to.
  ZEMCommandHeader* charlie = ZEMCommandHeader::GetHeaderFromList(ZEMString("r1C"), 0);
  // The list still shows the last row's category, which holds only Foxtrot. For Charlie to be
  // selected the dialog has to leave it; Charlie then stands after Alpha and Bravo, at index 2
  // counted from 0.
  Act([&] { dialog->SelectCommand(charlie); });
  EXPECT_EQ(dialog->GetCommandsList()->GetSelect(), 2);
  EXPECT_EQ(dialog->GetCommandsList()->GetFirstVisibleLine(), 2);
  EXPECT_EQ(dialog->GetSelectedCommand(), charlie);
  PressOKOf(dialog);
}

// A hidden header's stored accelerator outlives every refill; a macro
// header naming no program of the library is not among all commands.
TEST_F(CommandsPageTest, HiddenAndForeignMacroHeadersAreLeftAsTheyAre) {
  // Made visible with its accelerator and hidden afterwards, so the accelerator is already stored
  // when the first refill runs.
  ZEMCommandHeader* hidden = Make({"rHid", "Hidden One", "", "Ctrl+F11"}, "TstHidden");
  hidden->SetVisibility(0);
  Make({"Lib\\GoneID", "Gone Macro"}, "Macros");
  // The library exists but holds no program, so the header identifier Lib\GoneID points at nothing
  // in it. It is set before the dialog opens, so that the very first refill already sees it.
  ZEMSetScriptLibrary(ZEMUStr("Lib"), {});
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Category(dialog, "All");
  const Strings all = Lines(dialog->GetCommandsList());
  EXPECT_EQ(std::find(all.begin(), all.end(), "Gone Macro"), all.end());
  EXPECT_EQ(std::find(all.begin(), all.end(), "Hidden One"), all.end());
  PressOKOf(dialog);
  // The accelerator is read only after the dialog has closed, so that each refill of this test
  // lies between storing and checking it.
  hidden->SetVisibility(1);
  EXPECT_EQ(hidden->GetAccelerator().ToUTF8(), "Ctrl+F11");
}

// Whatever the comparisons answer, the sort keeps to its range and gives a
// permutation of it.
TEST(CommandsSort, TheSortNeverLeavesItsRange) {
  // A fixed seed makes the sequence of answers the same in every run, so a failure can be
  // repeated.
  std::mt19937 random(7);
  // The sizes include the empty range and the single entry, where a sort has nothing to exchange
  // but could still touch a neighbour.
  for (int size : {0, 1, 2, 7, 64}) {
    ZEMListValZEMString ids;
    ZEMListValT<int> positions;
    // One guard entry stands on each side of the range. With size 2 the lists hold id0 to id3 at
    // indices 1 to 4, and only indices 2 to 3 are sorted. With size 0 the range is 2 to 1, which
    // is empty.
    for (int k = 0; k < size + 2; ++k) {
      ids.Append(ZEMString("id" + std::to_string(k)));
      positions.Append(k);
    }
    // The comparison ignores its arguments and answers -1, 0 or 1 at random, so it contradicts
    // itself. A sort that trusts the comparison to stop its scan would run past the ends here.
    ZEMDnDCustomize::SortCommandsByTitle(ids, 2, size + 1, positions,
                                         [&random](int, int) { return static_cast<int>(random() % 3) - 1; });
    // The guards must be where they were: id0 in front and the last identifier behind the range.
    EXPECT_EQ(ids[1].str(), "id0");
    EXPECT_EQ(ids[size + 2].str(), "id" + std::to_string(size + 1));
    std::vector<int> seen;
    for (int k = 1; k <= size + 2; ++k) {
      seen.push_back(positions[k]);
      EXPECT_EQ(ids[k].str(), "id" + std::to_string(positions[k])) << "ids and positions move together";
    }
    // Sorted, the positions must be exactly 0 to size + 1. A lost entry or one copied twice would
    // leave a gap.
    std::sort(seen.begin(), seen.end());
    for (int k = 0; k < size + 2; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], k);
  }
}

// Follows the frame through a command with an icon, one without, an icon handed over by the
// browser, and no selection at all. The same two labels are reused throughout, so each step also
// shows that nothing is left from the step before.
TEST_F(CommandsPageTest, TheIconFrameFollowsTheSelectedCommand) {
  Make({"rIco", "Icon Cmd"}, "TstIcon")->SetIconName(ZEMString("I_TstCog"), 0);
  // The long help is deliberately the same as the identifier, which the frame has to treat as no
  // help and fall back to the short help set below.
  ZEMCommandHeader* bare = Make({"rBare", "Bare Cmd", "rBare"}, "TstIcon");
  bare->SetHelp(ZEMUStr("short help"));
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Category(dialog, "TstIcon");
  auto* picture = static_cast<ZEMDlgLabel*>(dialog->FindChild(ZEMString("thePB"), true));
  auto* text = static_cast<ZEMDlgLabel*>(dialog->FindChild(ZEMString("theLab"), true));
  Pick(dialog, "Icon Cmd");
  EXPECT_EQ(picture->GetIconName(0).str(), "I_TstCog");
  EXPECT_EQ(text->GetTitle(), ZEMCommandHeader::GetHeaderFromList(ZEMString("rIco"), 0)->GetHelp()) << "no long help";
  Pick(dialog, "Bare Cmd");
  // A command without an icon gets the I_Empty picture, so the picture of the command selected
  // before doesn't stay.
  EXPECT_EQ(picture->GetIconName(0).str(), "I_Empty");
  EXPECT_EQ(text->GetTitle().ToUTF8(), "short help") << "a long help equal to the identifier is not shown";
  EXPECT_EQ(text->GetVisibility(), ZEMDlgShow);
  // The browser's choice and its derived names, existing or not.
  for (const char* chosen : {"I_TstCog", "I_Nowhere"}) {
    // Called directly, as if the browser had reported a choice; it applies to the command selected
    // in the list, here Bare Cmd.
    Act([&] { dialog->IconSelected(ZEMString(chosen)); });
    // The derived names replace the leading "I_": I_TstCog gives IP_TstCog in slot 2 and IF_TstCog
    // in slot 4. They are set by name alone, so I_Nowhere gets them as well.
    const std::string rest = std::string(chosen).substr(2);
    EXPECT_EQ(bare->GetIconName(0).str(), chosen);
    EXPECT_EQ(bare->GetIconName(2).str(), "IP_" + rest);
    EXPECT_EQ(bare->GetIconName(4).str(), "IF_" + rest);
    EXPECT_EQ(picture->GetIconName(0).str(), chosen);
  }
  // Line -1 clears the selection. With no command to describe, both labels are hidden and not
  // merely emptied.
  Act([&] { dialog->GetCommandsList()->SetSelect(-1, 1); });
  EXPECT_EQ(picture->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(text->GetVisibility(), ZEMDlgHide);
  PressOKOf(dialog);
}

// A command dragged onto a toolbar is added; the toolbar's own button
// dragged onto the list is moved away; another program's text gets no move.
TEST_F(CommandsPageTest, DragsAddCommandsAndTakeButtonsAway) {
  Make({"rDrag", "Drag Me"}, "TstDrag");
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Category(dialog, "TstDrag");
  Pick(dialog, "Drag Me");
  ZEMCmdContainer* standard = nullptr;
  // A workbench's toolbar: a global one takes only global commands.
  ZEMCmdWorkshop* workshop = l_ZEMApplicationFrame::GetFrame()->GetCurrentWorkshop();
  ZEMCmdAccess* bench = workshop ? workshop->GetCurrentWorkbench() : nullptr;
  ASSERT_NE(bench, nullptr);
  for (ZEMCmdAccess* child = bench->GetChild(); child; child = child->GetNext())
    if (child->GetName() == "ProductStructureToolbar") standard = dynamic_cast<ZEMCmdContainer*>(child);
  ASSERT_NE(standard, nullptr);
  // The drop target is the dialog of the toolbar's first child, so the toolbar has to have at
  // least one child with a representation.
  ZEMDialog* bar = standard->GetChild()->GetRep()->GetDialog();
  // Counts the toolbar's starters for a command. It walks the children anew on each call, because
  // the drags change that chain; children that aren't starters are passed over.
  auto count = [&](const char* id) {
    int n = 0;
    for (ZEMCmdAccess* child = standard->GetChild(); child; child = child->GetNext())
      if (auto* starter = dynamic_cast<ZEMCmdStarter*>(child); starter && starter->GetCommand() == id) ++n;
    return n;
  };
  int effect = 0;
  // Outside an analysis, as a person's drag: the drag notifications reach
  // their handlers before the driver looks at the drag.
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(dialog->GetCommandsList(), bar, 20, 20, 0, &effect), S_OK);
  ZEMEventLoop::Get().RunUntilIdle(50);
  EXPECT_EQ(count("rDrag"), 1);
  // The starter was created by the drop, so its button can only be looked up now, by walking the
  // toolbar again.
  ZEMDialog* button = nullptr;
  for (ZEMCmdAccess* child = standard->GetChild(); child; child = child->GetNext())
    if (auto* starter = dynamic_cast<ZEMCmdStarter*>(child); starter && starter->GetCommand() == "rDrag")
      button = starter->GetRep()->GetDialog();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(button, dialog->GetCommandsList(), 1, 1, 0, &effect), S_OK);
  ZEMEventLoop::Get().RunUntilIdle(50);
  // Both sides are checked: the list answers the drag with a move, and the starter is gone from
  // the toolbar. The command itself is not what was dragged away, only its button.
  EXPECT_EQ(effect, ZEMDlgDropMove);
  EXPECT_EQ(count("rDrag"), 0);
  // Both texts name the command that was just dragged, with and without the prefix, and arrive in
  // the program's own drag format. Effect 0 means the list takes neither: the right format and a
  // known identifier are not enough.
  for (const char* text : {"ZEMCommandHeader:rDrag", "rDrag"}) {
    ZEMDialogDriver::DropExternalText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()), ZEMUStr(text),
                                      dialog->GetCommandsList(), 1, 1, 0, &effect);
    ZEMEventLoop::Get().RunUntilIdle(50);
    EXPECT_EQ(effect, 0) << text;
  }
  PressOKOf(dialog);
}

// The properties panel shown for a selected command of the list.
class PanelTest : public CommandsPageTest {
protected:
  // The base SetUp has to come first, as it starts Orvix. The two headers are made before the
  // dialog opens and Edited is selected before the panel is shown, so the panel starts out on that
  // command.
  void SetUp() override {
    CommandsPageTest::SetUp();
    _edited = Make({"pEdit", "Edited"}, "TstPanel");
    _other = Make({"pOther", "Other Cmd"}, "TstPanel");
    // The alias that the alias check must find when OC is typed for the other command.
    _other->SetUserAlias(ZEMUStr("oc"));
    _dialog = Open();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use _dialog
    // and _panel without checking them again.
    ASSERT_NE(_dialog, nullptr);
    Category(_dialog, "TstPanel");
    Pick(_dialog, "Edited");
    auto* properties = static_cast<ZEMDlgPushButton*>(_dialog->FindChild(ZEMString("properties"), true));
    Act([&] { ZEMDialogDriver::Press(properties); });
    _panel = _dialog->GetResourcesPanel();
    ASSERT_EQ(_panel->GetVisibility(), ZEMDlgShow);
  }
  void TearDown() override {
    // A test may have closed the dialog itself, so it is only closed if it is still the current
    // one. This comes before the base TearDown, which resets the script library.
    if (ZEMCurrentCustomizeDialog) PressOKOf(ZEMCurrentCustomizeDialog);
    CommandsPageTest::TearDown();
  }
  static void Type(ZEMDlgEditor* field, const char* text) {
    Act([&] { EXPECT_EQ(ZEMDialogDriver::TypeText(field, ZEMUStr(text)), S_OK); });
  }
  ZEMCommandHeader* _edited = nullptr;
  ZEMCommandHeader* _other = nullptr;
  ZEMDnDCustomize* _dialog = nullptr;
  ZEMHeaderResources* _panel = nullptr;
};

TEST_F(PanelTest, TitlesAndAliasesAreCheckedAsTyped) {
  // The library holds the program Prog, which makes the header Lib\ProgID below one of its own.
  // Its title is the one that the title check refuses.
  ZEMSetScriptLibrary(ZEMUStr("Lib"), {{ZEMUStr("Prog"), ZEMUStr("/m/ref"), true}});
  Make({"Lib\\ProgID", "Macro Title"}, "Macros");
  // One typed text and what must follow: the warning, the field's text once the box is closed, and
  // the value kept by the header. Field and header are checked apart, since a refused text may be
  // put back in one and still be stored in the other.
  struct Case {
    const char* label;
    bool alias;
    const char* typed;
    const char* warning;  // "" none
    const char* field;    // after the box's OK
    const char* header;
  };
  // The rows build on each other and can't be reordered. The second row turns the title into
  // "other cmd"; that is why typing it again counts as unchanged, and why the refused macro title
  // falls back to it and not to Edited.
  const Case cases[] = {
      {"an empty title comes back at once", false, "", "", "Edited", "Edited"},
      {"another command's title in another case", false, "other cmd", "", "other cmd", "other cmd"},
      {"unchanged", false, "other cmd", "", "other cmd", "other cmd"},
      {"a macro library header's title", false, "MACRO title", "Title MACRO title is taken", "other cmd", "other cmd"},
      {"an empty alias comes back at once", true, "", "", "", ""},
      {"an alias held by another command, in any case", true, "OC", "Alias OC is Other Cmd's", "", ""},
      {"a free alias", true, "ed", "", "ed", "ed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ZEMDlgEditor* field = c.alias ? _panel->GetAliasField() : _panel->GetTitleField();
    Type(field, c.typed);
    // The box exists only while a warning is open, so null stands for a text accepted, or put
    // back, without a question. It is the same as an empty warning in the table.
    ZEMDlgNotify* box = c.alias ? _panel->GetAliasWarning() : _panel->GetTitleWarning();
    EXPECT_EQ(box ? box->GetText().ToUTF8() : "", c.warning);
    if (box) Act([&] { ZEMDialogDriver::PressOK(box); });
    EXPECT_EQ(field->GetText().ToUTF8(), c.field);
    EXPECT_EQ((c.alias ? _edited->GetUserAlias() : _edited->GetTitle()).ToUTF8(), c.header);
  }
  // The two titles differ only in case and both keep their line: an ordinary command may take
  // another's title, while a macro's title is refused.
  EXPECT_EQ(Lines(_dialog->GetCommandsList()), (Strings{"other cmd", "Other Cmd"})) << "the line follows the title";
  EXPECT_EQ(_dialog->GetSelectedCommand(), _edited);
  // Closing while a refused title's box is open does not apply it.
  Type(_panel->GetTitleField(), "Macro Title");
  ASSERT_NE(_panel->GetTitleWarning(), nullptr);
  // The dialog is closed with the warning still unanswered, so the header must still hold the last
  // accepted title.
  PressOKOf(_dialog);
  EXPECT_EQ(_edited->GetTitle().ToUTF8(), "other cmd");
}

// The size check over the graphic folders, as a table of folders and files.
TEST_F(PanelTest, IconFitsMeasuresTheFirstReadableBitmap) {
  ScopedTempDir root;
  struct File {
    const char* path;
    int w, h;  // 0: bytes that are no bitmap
  };
  // One row: the folders put in ZEMGraphicPath, the files made below them, and the expected
  // answer, 1 for an icon that fits and 0 otherwise.
  struct Case {
    const char* label;
    const char* graphicPath;  // folders under root, ":" separated; null: unset
    std::vector<File> files;
    int fits;
  };
  // The size rows show that width and height have separate limits: 34 x 44 fits while 40 x 40
  // doesn't, although 40 is less than 44, so it is the width that fails. In the other rows the
  // sub-folder "normal" is looked at before the folder itself, and a copy that is too big or
  // unreadable there doesn't end the search.
  const Case cases[] = {
      {"no ZEMGraphicPath", nullptr, {}, 0},
      {"a 32 x 32 bitmap fits", "a/icons", {{"a/icons/normal/I_T.bmp", 32, 32}}, 1},
      {"a 40 x 40 one is too big", "a/icons", {{"a/icons/normal/I_T.bmp", 40, 40}}, 0},
      {"34 wide and 44 high fit", "a/icons", {{"a/icons/I_T.bmp", 34, 44}}, 1},
      {"a folder without icons in its path is not read", "a/pictures", {{"a/pictures/I_T.bmp", 16, 16}}, 0},
      {"the size sub-folder first, the folder when that copy is too big", "a/icons",
       {{"a/icons/normal/I_T.bmp", 40, 40}, {"a/icons/I_T.bmp", 16, 16}}, 1},
      {"a KVB folder is read only in its size sub-folder", "a/KVBicons", {{"a/KVBicons/I_T.bmp", 16, 16}}, 0},
      {"an unreadable bitmap fits nowhere: the next folder", "a/icons:b/icons",
       {{"a/icons/normal/I_T.bmp", 0, 0}, {"b/icons/normal/I_T.bmp", 16, 16}}, 1},
      {"an unreadable bitmap alone: no", "a/icons", {{"a/icons/normal/I_T.bmp", 0, 0}}, 0},
      {"missing everywhere", "a/icons;b/icons", {}, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each row works below its own numbered folder, so files of an earlier row can't satisfy a
    // later one.
    const std::string base = root / std::to_string(++n);
    for (const File& f : c.files) {
      // The replacement bytes begin with "BM" like a real bitmap, so the file passes a look at the
      // first two bytes and fails only when its header is read.
      ZEMWriteTestFile(base + "/" + f.path, f.w ? ZEMTestBmpBytes(f.w, f.h) : std::string("BMnot a bitmap"));
    }
    std::string list;
    if (c.graphicPath)
      for (std::string rest = c.graphicPath; !rest.empty();) {
        // Cuts the table's path at ":" or ";" and puts the row's base folder before each part. For
        // row 8 "a/icons:b/icons" becomes base/a/icons:base/b/icons. The parts are joined with ":"
        // whichever separator the table used.
        const std::size_t cut = rest.find_first_of(":;");
        list += (list.empty() ? "" : ":") + base + "/" + rest.substr(0, cut);
        rest = cut == std::string::npos ? "" : rest.substr(cut + 1);
      }
    // A null value leaves the variable unset, which is a different case from an empty list. It
    // lasts for one pass of the loop.
    ScopedEnv graphic("ZEMGraphicPath", c.graphicPath ? list.c_str() : nullptr);
    EXPECT_EQ(ZEMHeaderResources::IconFits(ZEMString("I_T")), c.fits);
  }
  ScopedEnv graphic("ZEMGraphicPath", (root / "1").c_str());
  EXPECT_EQ(ZEMHeaderResources::IconFits(ZEMString("../I_T")), 0) << "a name, never a path";
}

TEST_F(PanelTest, TheFileBoxAndTheBrowserHandTheIconName) {
  ScopedTempDir icons;
  // The bitmap lies in the graphic folder and is small enough to fit, so the size check has
  // something to measure when the name is chosen in the box.
  ZEMWriteTestFile(icons / "icons/normal/I_TstBolt.bmp", ZEMTestBmpBytes(24, 24));
  ScopedEnv graphic("ZEMGraphicPath", icons / "icons");
  auto* fileButton = static_cast<ZEMDlgPushButton*>(_panel->FindChild(ZEMString("iconFileBrowser"), true));
  Act([&] { ZEMDialogDriver::Press(fileButton); });
  ZEMDlgStdFile* box = _panel->GetFileBrowser();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetFileTypeList().size(), 1u);
  // The chosen path is in a folder outside ZEMGraphicPath. Only the file's name without its
  // extension becomes the icon name; the folder is dropped, and the icon is found again through
  // the graphic path.
  Act([&] { EXPECT_EQ(ZEMDialogDriver::ChooseFolder(box, ZEMUStr("/some/where/I_TstBolt.bmp")), S_OK); });
  EXPECT_EQ(_edited->GetIconName(0).str(), "I_TstBolt");
  EXPECT_EQ(_edited->GetIconName(2).str(), "IP_TstBolt");
  EXPECT_EQ(_panel->GetFileBrowser(), nullptr) << "gone after its OK";
  EXPECT_EQ(_panel->GetIconPicture()->GetIconName(0).str(), "I_TstBolt");

  // The panel's button opens the browser, then closes it.
  auto* browse = static_cast<ZEMDlgPushButton*>(_panel->FindChild(ZEMString("edIconNormal"), true));
  // The same button works as a switch: the first press creates and shows the browser, the second
  // removes it, and the panel's pointer must then be null again.
  Act([&] { ZEMDialogDriver::Press(browse); });
  ZEMIconBrowse* browser = _panel->GetIconBrowser();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->GetVisibility(), ZEMDlgShow);
  Act([&] { ZEMDialogDriver::Press(browse); });
  EXPECT_EQ(_panel->GetIconBrowser(), nullptr);
}

TEST_F(PanelTest, ResetGivesTheResourcesBack) {
  // Opens the reset box, chooses its scope and confirms. A failed ASSERT in here leaves only the
  // lambda and not the test, so the lines after a call still run.
  auto reset = [&](bool all) {
    auto* button = static_cast<ZEMDlgPushButton*>(_panel->FindChild(ZEMString("ResetButtons"), true));
    Act([&] { ZEMDialogDriver::Press(button); });
    ZEMDlgDialog* box = _panel->GetResetDialog();
    ASSERT_NE(box, nullptr);
    // The box starts out on the single selected command; RadioButton2 switches to every command of
    // the list.
    if (all) Act([&] { ZEMDialogDriver::Press(box->FindChild(ZEMString("RadioButton2"), true)); });
    Act([&] { ZEMDialogDriver::PressOK(box); });
    EXPECT_EQ(_panel->GetResetDialog(), nullptr);
  };
  ZEMCommandHeader* insert = nullptr;
  // Looks for a header of Orvix itself, since those made by the tests have no default title to go
  // back to. It must be visible and listed, or it couldn't be picked below.
  for (int i = 1; i <= ZEMCommandHeader::GetHeaderCount(0) && !insert; ++i)
    if (ZEMCommandHeader* h = ZEMCommandHeader::GetHeaderFromList(i); h && !h->GetDefaultTitle().IsEmpty() &&
        h->GetVisibility() && h->GetCategory2().IsEmpty() && h->GetID() == "FileNew")
      insert = h;
  ASSERT_NE(insert, nullptr);
  const std::string title = insert->GetDefaultTitle().ToUTF8();
  ASSERT_FALSE(title.empty());
  // One command: its resources' title, alias and icons, the pressed and
  // focused ones derived when the resources name none.
  insert->SetTitle(ZEMUStr("Place Component"));
  insert->SetUserAlias(ZEMUStr("pc"));
  insert->SetIconName(ZEMString("I_Custom"), 0);
  // The title was changed behind the dialog's back, so the list is refilled before the command is
  // picked under its new title.
  Category(_dialog, "All");
  Pick(_dialog, "Place Component");
  ASSERT_EQ(_dialog->GetSelectedCommand(), insert);
  reset(false);
  EXPECT_EQ(insert->GetTitle().ToUTF8(), title);
  EXPECT_EQ(insert->GetUserAlias().ToUTF8(), insert->GetDefaultUserAlias().ToUTF8());
  const std::string normal = insert->GetDefaultIconName(0).str();
  EXPECT_EQ(insert->GetIconName(0).str(), normal);
  // The derived name is only expected when the resources name no pressed icon and the normal one
  // begins with "I_". Otherwise there is nothing to derive, or nothing to cut the prefix from.
  if (insert->GetDefaultIconName(2).IsEmpty() && normal.rfind("I_", 0) == 0) {
    EXPECT_EQ(insert->GetIconName(2).str(), "IP_" + normal.substr(2));
  }
  // The selection has to stay on the command although its line was renamed, and so may have moved
  // in the sorted list.
  EXPECT_EQ(_dialog->GetCommandsList()->GetLine(_dialog->GetCommandsList()->GetSelect()).ToUTF8(), title);
  EXPECT_EQ(_panel->GetTitleField()->GetText().ToUTF8(), title);
  // A command without resources keeps its title (no title is none).
  Category(_dialog, "TstPanel");
  Pick(_dialog, "Edited");
  reset(false);
  // The command has no default title. Copying that absence over would leave it with an empty title
  // and an empty line in the list.
  EXPECT_EQ(_edited->GetTitle().ToUTF8(), "Edited");
  // Every command of the list.
  insert->SetTitle(ZEMUStr("Place Component"));
  // Resetting all works on the commands listed at that moment, so the category that contains the
  // changed command has to be shown first.
  Category(_dialog, "All");
  reset(true);
  EXPECT_EQ(insert->GetTitle().ToUTF8(), title);
  const Strings lines = Lines(_dialog->GetCommandsList());
  EXPECT_NE(std::find(lines.begin(), lines.end(), title), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Place Component"), lines.end());
}

// The icon browser over folders the test makes.
class BrowserTest : public CommandsPageTest {
protected:
  // Makes an icon folder with bitmaps of the given side and returns its path, ready for
  // ZEMGraphicPath. The files go into the sub-folder "normal", the one read unless another icon
  // size is set.
  std::string Folder(const char* name, const std::vector<std::string>& files, int side = 24) {
    const std::string folder = _root / name;
    // The placeholder creates the sub-folder even when no files are asked for. Its name is no icon
    // name, so it doesn't show up in the browser.
    ZEMWriteTestFile(folder + "/normal/.keep", "");
    for (const std::string& file : files) ZEMWriteTestFile(folder + "/normal/" + file, ZEMTestBmpBytes(side, side));
    return folder;
  }
  static Strings Shown(const ZEMIconBrowse* browser) {
    Strings names;
    for (const ZEMString& name : browser->GetShownIcons()) names.push_back(name.str());
    return names;
  }
  // Counts the buttons shown in the 7 by 7 grid, at most 49. A place without a button counts as
  // not shown, so this also works on a page that isn't full.
  static int VisibleButtons(const ZEMIconBrowse* browser) {
    int n = 0;
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 7; ++c) n += browser->GetIconButton(r, c) && browser->GetIconButton(r, c)->GetVisibility() == ZEMDlgShow;
    return n;
  }
  ScopedTempDir _root;
};

TEST_F(BrowserTest, TheNameFilterTakesIconBitmapsOnly) {
  struct Case {
    const char* file;
    bool offered;
  };
  // The offered names differ from refused ones in one detail at a time: the prefix, a second
  // extension, or an extension in capitals. The offered rows must stay in alphabetical order,
  // because the expected names are taken in table order and compared with a sorted list.
  const Case cases[] = {
      {"I_Part.bmp", true},     {"IP_Part.bmp", false},     {"IF_Part.bmp", false},
      {"I_PartK2.bmp", false},  {"I_Pad.BMP", false},       {"I_Shape.pm", true},
      {"I_Shape.bmp.old", false}, {"I_SHIP.bmp", false},    {".I_Dot.bmp", false},
      {"Plain.bmp", false},     {"I_Two.tar.bmp", false},   {"I_Bare", false},
  };
  std::vector<std::string> files;
  for (const Case& c : cases) files.push_back(c.file);
  ScopedEnv graphic("ZEMGraphicPath", Folder("icons", files));
  auto* browser = new ZEMIconBrowse();
  Strings expected;
  for (const Case& c : cases)
    if (c.offered) expected.push_back(std::string(c.file).substr(0, std::string(c.file).find('.')));
  Strings shown = Shown(browser);
  // Sorted here because this test is about which names are offered, not in what order.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, expected);
  for (const ZEMString& entry : browser->GetEntries())
    EXPECT_NE(entry.str().find(" , " + _root.path() + "/icons/normal/"), std::string::npos) << "joined with /";
  // The browser was created by the test without a panel. Cancel closes it; the test doesn't delete
  // it.
  browser->Cancel();
}

TEST_F(BrowserTest, PagesNavigationAndThePageLabel) {
  std::vector<std::string> files;
  // One icon more than the 49 places of the grid, which is the smallest number that needs a second
  // page.
  for (int i = 0; i < 50; ++i) files.push_back("I_N" + std::to_string(100 + i) + ".bmp");
  ScopedEnv graphic("ZEMGraphicPath", Folder("icons", files) + ":" + (_root / "unreadable/icons"));
  auto* browser = new ZEMIconBrowse();
  EXPECT_EQ(browser->GetFolders().size(), 2u) << "the unreadable folder is skipped";
  EXPECT_EQ(browser->GetPageCount(), 2);
  auto* prev = static_cast<ZEMDlgPushButton*>(browser->FindChild(ZEMString("prev"), true));
  auto* next = static_cast<ZEMDlgPushButton*>(browser->FindChild(ZEMString("next"), true));
  auto* label = browser->FindChild(ZEMString("navLabel"), true);
  EXPECT_EQ(prev->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(next->GetSensitivity(), ZEMDlgEnable);
  EXPECT_EQ(VisibleButtons(browser), 49);
  // The two spaces at the end are not in the catalog's text; the browser adds them, and the
  // comparison has to include them.
  EXPECT_EQ(label->GetTitle().ToUTF8(), "Page 1 of 2  ");
  Act([&] { ZEMDialogDriver::Press(next); });
  EXPECT_EQ(browser->GetCurrentPage(), 2);
  // 50 icons less the 49 of the first page leave one. The other 48 buttons must be hidden, or they
  // would still offer icons of page 1.
  EXPECT_EQ(VisibleButtons(browser), 1);
  EXPECT_EQ(next->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(prev->GetSensitivity(), ZEMDlgEnable);
  EXPECT_EQ(label->GetTitle().ToUTF8(), "Page 2 of 2  ");
  browser->Cancel();
  // A single page: both insensitive.
  ScopedEnv one("ZEMGraphicPath", Folder("one/icons", {"I_Only.bmp"}));
  // The variable is read when a browser is built, so the new folder needs a new browser.
  browser = new ZEMIconBrowse();
  EXPECT_EQ(static_cast<ZEMDlgPushButton*>(browser->FindChild(ZEMString("next"), true))->GetSensitivity(), ZEMDlgDisable);
  EXPECT_EQ(static_cast<ZEMDlgPushButton*>(browser->FindChild(ZEMString("prev"), true))->GetSensitivity(), ZEMDlgDisable);
  browser->Cancel();
}

TEST_F(BrowserTest, TheOldModeSortsDropsDuplicatesAndKeepsTheIconSize) {
  ScopedEnv old("ZEMIconBrowseOldBehavior", "1");
  // The chosen icon size names the sub-folder that is read: with "small" the browser goes to
  // a/icons/small and not to "normal".
  ZEMSettingRepository::GetRepository("FrameGeneral")->WriteSetting("IconSize", ZEMString("small"));
  const std::string a = Folder("a/icons", {"I_Zeta.bmp", "I_Both.bmp"}, 16);
  const std::string b = Folder("b/icons", {"I_Both.bmp", "I_Eta.bmp"}, 18);
  Folder("c/icons", {"I_Big.bmp"}, 24);
  ZEMWriteTestFile(_root / "c/icons/normal/I_Broken.bmp", "BM");
  ScopedEnv graphic("ZEMGraphicPath", a + ";" + b + ";" + (_root / "c/icons"));
  auto* browser = new ZEMIconBrowse();
  // At this point only the "normal" sub-folders exist. The folder name must follow the setting
  // even so.
  EXPECT_EQ(browser->GetFolders().front(), a + "/small");
  browser->Cancel();
  for (const char* name : {"a", "b", "c"}) {
    ZEMWriteTestFile(_root / (std::string(name) + "/icons/small/.keep"), "");
  }
  // Now the "small" folders are filled: I_Both occurs in two of them, I_Big is 24 pixels wide and
  // high, and I_Broken is no bitmap. The 16 and 18 pixel icons are the ones expected to remain.
  ZEMWriteTestFile(_root / "a/icons/small/I_Zeta.bmp", ZEMTestBmpBytes(16, 16));
  ZEMWriteTestFile(_root / "a/icons/small/I_Both.bmp", ZEMTestBmpBytes(16, 16));
  ZEMWriteTestFile(_root / "b/icons/small/I_Both.bmp", ZEMTestBmpBytes(18, 18));
  ZEMWriteTestFile(_root / "b/icons/small/I_Eta.bmp", ZEMTestBmpBytes(18, 18));
  ZEMWriteTestFile(_root / "c/icons/small/I_Big.bmp", ZEMTestBmpBytes(24, 24));
  ZEMWriteTestFile(_root / "c/icons/small/I_Broken.bmp", "BM");
  browser = new ZEMIconBrowse();
  // Six files less the second I_Both, I_Big and I_Broken leave three names. Here the order is part
  // of the check, so Shown is not sorted first.
  EXPECT_EQ(Shown(browser), (Strings{"I_Both", "I_Eta", "I_Zeta"}));
  EXPECT_EQ(browser->GetEntries().size(), 3u) << "the duplicate, the big and the broken ones are dropped";
  browser->Cancel();
}

TEST_F(BrowserTest, APressHandsTheNameAndClosingLeavesThePanel) {
  ScopedEnv graphic("ZEMGraphicPath", Folder("icons", {"I_Gear.bmp"}));
  Make({"bCmd", "Browse Cmd"}, "TstBrowse");
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Category(dialog, "TstBrowse");
  Pick(dialog, "Browse Cmd");
  Act([&] { ZEMDialogDriver::Press(dialog->FindChild(ZEMString("properties"), true)); });
  auto* button = static_cast<ZEMDlgPushButton*>(dialog->FindChild(ZEMString("edIconNormal"), true));
  ZEMHeaderResources* panel = dialog->GetResourcesPanel();
  Act([&] { ZEMDialogDriver::Press(button); });
  ZEMIconBrowse* browser = panel->GetIconBrowser();
  ASSERT_NE(browser, nullptr);
  // Records the browser's events in the order they arrive. The method needs all five parameters to
  // match the subscriber callback, though it uses only the event's name.
  struct Listener : ZEMEventSubscriber {
    Strings heard;
    void Heard(const char* event, void*, ZEMNotification*, void*, int) { heard.push_back(event); }
  };
  // Created with new and given back with Release, since subscribers are reference counted. It is
  // held until the browser has closed, so that the closing event still finds it.
  auto* listener = new Listener();
  for (const char* event : {ZEMIconBrowse::ICON_SELECTED(), ZEMIconBrowse::BROWSER_CLOSED()})
    listener->AddCallback(browser, event, ZEMSubscriberMethodCast(&Listener::Heard));
  // Pressing the same icon twice must report it twice; the browser doesn't swallow a repeated
  // choice.
  for (int twice = 0; twice < 2; ++twice) Act([&] { ZEMDialogDriver::Press(browser->GetIconButton(0, 0)); });
  ZEMString chosen;
  browser->GetIconSelected(chosen);
  EXPECT_EQ(chosen.str(), "I_Gear");
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("bCmd"), 0)->GetIconName(0).str(), "I_Gear");
  EXPECT_EQ(panel->GetIconBrowser(), browser) << "it stays open";
  Act([&] { ZEMDialogDriver::PressOK(browser); });
  EXPECT_EQ(panel->GetIconBrowser(), nullptr);
  // Two choices, then one closing event and nothing after it. The comparison covers number and
  // order alike.
  EXPECT_EQ(listener->heard, (Strings{"ZEMIconBrowseICON_SELECTEDEvt", "ZEMIconBrowseICON_SELECTEDEvt",
                                      "ZEMIconBrowseBROWSER_CLOSEDEvt"}));
  listener->Release();
  // Without icon folders: built hidden, no buttons.
  ScopedEnv none("ZEMGraphicPath", nullptr);
  // The panel's earlier browser is gone, so this press builds a new one, which finds the variable
  // unset.
  Act([&] { ZEMDialogDriver::Press(button); });
  ASSERT_NE(panel->GetIconBrowser(), nullptr);
  EXPECT_EQ(panel->GetIconBrowser()->GetVisibility(), ZEMDlgHide);
  EXPECT_EQ(panel->GetIconBrowser()->GetIconButton(0, 0), nullptr);
  PressOKOf(dialog);
}

// The user-command maker, with a developer's frame.
class MakerTest : public CommandsPageTest {
protected:
  // Both variables are set while the fixture is being constructed, so they are in place before
  // SetUp starts Orvix. The two members hold them until the test is over.
  MakerTest() : _source("FRAMESOURCEDIR", "/src"), _stage("ZEM_DEVELOPMENT_STAGE", "1") {}
  static ZEMDialog* Main() { return ZEMApplicationFrame::GetFrame()->GetMainWindow(); }
  // Counts the frame's chain of user-command records. The tests compare it before and after, as
  // other records may already be there.
  static int Records() {
    int n = 0;
    for (ZEMHeaderAttributes* r = l_ZEMApplicationFrame::GetFrame()->GetUserHeaders(); r; r = r->GetNext()) ++n;
    return n;
  }
  // Gives the maker only while it is open. After OK the window may still be found by name, so a
  // destroyed or hidden one is answered with null as well.
  static ZEMHeaderMaker* Maker() {
    auto* maker = dynamic_cast<ZEMHeaderMaker*>(Main()->FindChild(ZEMString("HeaderMaker"), true));
    return maker && !maker->IsDestroyed() && maker->GetVisibility() == ZEMDlgShow ? maker : nullptr;
  }
  // The four fields ed1 to ed4 are name, library, class and argument, in this order. The text is
  // set directly, without the notifications of typing.
  static void Fill(ZEMHeaderMaker* maker, const char* name, const char* library, const char* cls, const char* arg) {
    const char* texts[] = {name, library, cls, arg};
    for (int i = 0; i < 4; ++i)
      static_cast<ZEMDlgEditor*>(maker->FindChild(ZEMString("ed" + std::to_string(i + 1)), true))->SetText(ZEMUStr(texts[i]));
  }
  ScopedEnv _source;
  ScopedEnv _stage;
};

TEST_F(MakerTest, OKDeclaresAUserCommandAndRecordsIt) {
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  auto* userCommand = static_cast<ZEMDlgPushButton*>(dialog->FindChild(ZEMString("userCommand"), true));
  ASSERT_NE(userCommand, nullptr);
  const int before = Records();
  Act([&] { ZEMDialogDriver::Press(userCommand); });
  ZEMHeaderMaker* maker = Maker();
  ASSERT_NE(maker, nullptr);
  char suggested[32];
  // The number is the record count plus one, padded to three digits: with no records yet the
  // suggestion is UserCommand001.
  std::snprintf(suggested, sizeof suggested, "UserCommand%.3d", before + 1);
  EXPECT_EQ(maker->GetSuggestedName().ToUTF8(), suggested);
  EXPECT_EQ(dialog->GetCategoryList()->GetLine(dialog->GetCategoryList()->GetSelect()).ToUTF8(), "User");
  // An empty name and a name in use are refused; the suggestion comes back.
  for (const char* name : {"", "UserTaken"}) {
    // A command's identifier is its name followed by "ID", so a header called UserTakenID makes
    // the name UserTaken a used one.
    if (*name) new ZEMRuntimeHeader(ZEMString("UserTakenID"), ZEMString("ZEMAppTestCommands"), ZEMString("ZEMAppTstCmdA"), nullptr, 1);
    Fill(maker, name, "ZEMAppTestCommands", "ZEMAppTstCmdB", "x");
    Act([&] { ZEMDialogDriver::PressOK(maker); });
    ASSERT_EQ(Maker(), maker) << "stays open: " << name;
    auto* box = dynamic_cast<ZEMDlgNotify*>(Main()->FindChild(ZEMString("NoUCmd"), true));
    ASSERT_NE(box, nullptr);
    Act([&] { ZEMDialogDriver::PressOK(box); });
    // The suggestion is back in the field and still the same, because a refused attempt adds no
    // record and so doesn't move the number on.
    EXPECT_EQ(static_cast<ZEMDlgEditor*>(maker->FindChild(ZEMString("ed1"), true))->GetText().ToUTF8(), suggested);
    EXPECT_EQ(Records(), before);
  }
  // An empty name, had it been accepted, would have made a command with the bare identifier "ID".
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("ID"), 0), nullptr);
  Fill(maker, "MyTool", "ZEMAppTestCommands", "ZEMAppTstCmdB", "");
  Act([&] { ZEMDialogDriver::PressOK(maker); });
  EXPECT_EQ(Maker(), nullptr);
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("MyToolID"), 0);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->GetTitle().ToUTF8(), "MyTool");
  EXPECT_EQ(header->GetCategory2().ToUTF8(), "User");
  EXPECT_EQ(header->GetIconName(0).str(), "I_UserCmd");
  // Leaving the argument field empty gives the command an empty string as its argument, not a null
  // pointer, so a command that reads its argument always finds a string here.
  ASSERT_NE(header->GetPtrArgument(), nullptr) << "an empty argument is present";
  EXPECT_EQ(static_cast<ZEMString*>(header->GetPtrArgument())->str(), "");
  EXPECT_EQ(Records(), before + 1);
  // New records are added at the end of the chain, so the last one must be the command just made.
  ZEMHeaderAttributes* last = l_ZEMApplicationFrame::GetFrame()->GetUserHeaders();
  while (last->GetNext()) last = last->GetNext();
  EXPECT_EQ(last->GetID().str(), "MyToolID");
  EXPECT_EQ(last->GetCategory2().ToUTF8(), "User");
  // The pages were refreshed: "User" lists it.
  EXPECT_EQ(dialog->GetCurrentCategory().ToUTF8(), "User");
  const Strings lines = Lines(dialog->GetCommandsList());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "MyTool"), lines.end());
  PressOKOf(dialog);
}

// A library typed as a path is never loaded: the command is not made.
TEST_F(MakerTest, ALibraryThatIsNoBareModuleNameIsNeverLoaded) {
  ScopedTempDir where;
  // The file really exists, so a refusal can't be explained by a missing file.
  ZEMWriteTestFile(where / "libEvil.so", "not a library");
  // Pointed at, not owned, by the headers.
  static ZEMString argument("x");
  // One absolute path and one relative path that leads to a library of the tests. The second would
  // name a usable module, so it is the form of the name that has to be refused.
  for (const std::string& library : {where / "libEvil.so", std::string("../modules/ZEMAppTestCommands")}) {
    SCOPED_TRACE(library);
    // The length of the path is put in the identifier to keep the two headers apart.
    auto* header = new ZEMRuntimeHeader(ZEMString("UEvil" + std::to_string(library.size()) + "ID"), ZEMString(library),
                                        ZEMString("ZEMAppTstCmdA"), &argument, 1);
    // The log is measured before the start: the refusal must return null without writing a line,
    // and the module must not be loaded afterwards.
    const std::size_t logged = Log().size();
    ZEMCommand* started = nullptr;
    Act([&] { started = header->StartCommand(); });
    EXPECT_EQ(started, nullptr);
    EXPECT_EQ(Log().size(), logged);
    EXPECT_EQ(ZEMIsModuleLoaded(library.c_str()), 0);
  }
}

// "Button Customize..." starts the mapping header only while its command is
// not running (a test factory stands in for the mapping dialog).
int mappingStarts = 0;
// Stands in for the mapping command. Its constructor counts the starts, and the request for shared
// mode makes it a running command that stays active, so the second press finds it running.
class ZEMTstMappingCmd : public ZEMCommand {
public:
  ZEMTstMappingCmd() : ZEMCommand(ZEMString("TstMapping"), ZEMCommandModeShared) {
    ++mappingStarts;
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
};
// The name is the class name behind "fctCreate", under which the factory is registered below so
// that the header can create the command.
ZEMBaseUnknown* fctCreateZEMTstMappingCmd(void*) { return new ZEMTstMappingCmd(); }

TEST_F(CommandsPageTest, TheMappingButtonStartsItsHeaderOnlyWhenNotRunning) {
  ZEMRegisterExternalFactory("fctCreateZEMTstMappingCmd", &fctCreateZEMTstMappingCmd);
  // A header that Orvix already declares is used as it is; a second one with the same identifier
  // would make it unclear which of them the button starts.
  ZEMCommandHeader* mapping = ZEMCommandHeader::GetHeaderFromList(ZEMString("ShowButtonMapping"), 0);
  if (!mapping)
    mapping = new ZEMRuntimeHeader(ZEMString("ShowButtonMapping"), ZEMString("ZEMAppTestCommands"),
                                   ZEMString("ZEMTstMappingCmd"), nullptr, 1);
  // The counter is global and lives longer than the test, so it is set back in case the test is
  // repeated in the same process.
  mappingStarts = 0;
  ZEMDnDCustomize* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->FindChild(ZEMString("buttonCustomize"), true), nullptr);
  Act([&] { dialog->MappingCB(nullptr, nullptr, nullptr); });
  // Starts can only be counted when the header creates the test's command. If Orvix declares its
  // own mapping header, the test goes no further than calling the button's handler once.
  if (mapping->GetClass() == "ZEMTstMappingCmd") {
    EXPECT_EQ(mappingStarts, 1);
    // A state other than 0 means the command is running. Without this check the second call would
    // prove nothing, since a command that had already ended might rightly be started again.
    ASSERT_NE(mapping->GetCmdState(), 0);
    Act([&] { dialog->MappingCB(nullptr, nullptr, nullptr); });
    EXPECT_EQ(mappingStarts, 1) << "running: not started again";
  }
  PressOKOf(dialog);
}

}  // namespace
