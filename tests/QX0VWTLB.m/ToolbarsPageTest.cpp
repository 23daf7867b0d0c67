// The toolbars page of the customise dialog on a started Orvix: the buttons
// for the selected toolbar, adding and removing commands, and the dialogs
// that make, rename, delete and restore toolbars on the three levels (the
// global workshop, the current workshop, the current workbench).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OrvixTestSupport.h"
#include "ZEMAddToolBar.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandsList.h"
#include "ZEMDeleteToolBar.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgToolBar.h"
#include "ZEMDnDCustomize.h"
#include "ZEMHandle.h"
#include "ZEMMarshal.h"
#include "ZEMSettingRepository.h"
#include "ZEMPalette.h"
#include "ZEMRecord.h"
#include "ZEMRenameToolBar.h"
#include "ZEMRestoreAll.h"
#include "ZEMRestoreToolBar.h"
#include "ZEMToolbarCommandsList.h"

namespace {

using Strings = std::vector<std::string>;

// A stored configuration of the global workshop as an earlier session left
// it: two toolbars of one title, a toolbar followed by a same-named one, and
// a toolbar emptied down to its placeholder.
void StoreFixture() {
  auto* root = new ZEMCmdWorkshop(ZEMString("Global"), ZEMCmdAccess::User);
  // Builds a toolbar with a single starter and appends it behind the toolbars already under root.
  // A null title leaves the toolbar untitled, so that its name is what the page shows.
  auto bar = [root](const char* name, const char* title, const char* command) {
    auto* toolbar = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::User);
    if (title) toolbar->SetTitle(ZEMUStr(title), 0);
    auto* starter = new ZEMCmdStarter(ZEMString(std::string(name) + "Starter"), ZEMCmdAccess::User);
    starter->SetCommand(ZEMString(command), 0);
    toolbar->AddChild(starter);
    // Chained by hand: a same-named sibling is kept as it is.
    ZEMCmdAccess* last = root->GetChild();
    while (last && last->GetNext()) last = last->GetNext();
    // The first toolbar finds no sibling and becomes root's child; the later ones are linked
    // behind the last, so the calls below give the stored order.
    if (last) last->SetNext(toolbar);
    else root->SetChild(toolbar);
  };
  // The second twin shows its name: a merge keeps one explicit title once.
  bar("TwinA", "Twin", "FileNew");
  // Untitled and named Twin, it shows the same text as TwinA, whose title is Twin. The stored-tree
  // test therefore counts two toolbars under that title.
  bar("Twin", nullptr, "FileOpen");
  bar("Pair", "Pair", "FileNew");
  bar("Pair", "Pair", "FileOpen");
  // NoCmd is the command a toolbar holds when it has no real one. Storing it lets the test add
  // commands to a toolbar that an earlier session had emptied.
  bar("Emptied", "Emptied", "NoCmd");
  ZEMMarshal archive;
  ASSERT_TRUE(SUCCEEDED(archive.WriteObject(root)));
  // The tree has been written into the archive by now, and the bytes stored below come from there,
  // so the local reference can go.
  root->Release();
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  ASSERT_NE(config, nullptr);
  config->WriteSetting("Version", 12);
  config->WriteMarshalled("FrameConfiguration", "ZEMCmdWorkshop", archive.GetBytes());
  ASSERT_TRUE(SUCCEEDED(config->SaveRepository()));
  // This has to stay last: the tree must be saved before the repositories are reset, and config,
  // obtained from them, is not used after this point.
  ZEMSettingRepository::ResetForTests();
}

// Starts the application with the customise dialog open and gives the tests helpers to find
// toolbars, work the dialogs and read results. Helpers that act on the dialog go through Act, so
// the event loop has run before a test checks anything. The helpers for toolbars work on the live
// command tree, where a changed toolbar is followed by a saved clone of the same name.
class ToolbarsPageTest : public OrvixTest {
protected:
  // The catalogs are written in the constructor because SetUp starts the application afterwards.
  // The tests compare against these texts: the root "Toolbar" gives Toolbar001, and /p1 is
  // replaced by the refused title, as in "Taken: Declared Bar".
  ToolbarsPageTest() {
    WriteMsgCatalog("ZEMDnDCustomize",
                    "ShowButton.Title = \"Show\";\nHideButton.Title = \"Hide\";\n"
                    "Macros.Category.Title = \"Macros\";\nCatalog.Category.Title = \"Catalogs\";\n");
    WriteMsgCatalog("ZEMAddToolBar", "ToolbarDefaultName.Title = \"Toolbar\";\nAddErrorText = \"Taken: /p1\";\n");
    WriteMsgCatalog("ZEMRenameToolBar", "RenameErrorText = \"Taken: /p1\";\n");
  }
  void SetUp() override {
    // The name of the running test chooses its starting state: with "Stored" in it, the
    // configuration is written before Start so that the session can load it. Renaming such a test
    // without that word would start it without the fixture's toolbars.
    if (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Stored") !=
        std::string::npos)
      StoreFixture();
    Start({});
    ZEMEventLoop::Get().RunIdleCycles(3);
    ASSERT_NE(Frame()->GetCurrentWorkshop(), nullptr);
    // Most tests work on a current workbench, so one is chosen if the start left none.
    // ProductStructure is the one that owns ProductStructureToolbar, which the button test looks
    // up.
    if (!Workbench()) Act([] { Workshop()->SetCurrentWorkbench(ZEMString("ProductStructure")); });
    ASSERT_NE(Workbench(), nullptr);
    _dialog = Open();
    ASSERT_NE(_dialog, nullptr);
  }
  // Asks the global for the open dialog instead of using _dialog, since a test may have closed or
  // replaced the one SetUp opened. With no dialog open there is nothing to do.
  void TearDown() override {
    if (ZEMCurrentCustomizeDialog) Act([] { ZEMDialogDriver::PressOK(ZEMCurrentCustomizeDialog); });
  }

  // Starts the customise command and lets the event loop settle, then returns the dialog the
  // command left in the global. The result is null if none came up, so callers assert it before
  // use.
  static ZEMDnDCustomize* Open() {
    ZEMEventLoop::Get().RunAsAnalysis([] { ZEMCommandHeader::StartCommand(ZEMString("DragDropCustomizeDirectAccess")); });
    ZEMEventLoop::Get().RunUntilIdle(50);
    return ZEMCurrentCustomizeDialog;
  }
  // Runs the action as an analysis and then lets the event loop go idle, so that work the action
  // queued is done before the caller's next check. Changes made through the dialogs should go
  // through here.
  static void Act(const std::function<void()>& action) {
    ZEMEventLoop::Get().RunAsAnalysis(action);
    ZEMEventLoop::Get().RunUntilIdle(50);
  }
  static l_ZEMApplicationFrame* Frame() { return l_ZEMApplicationFrame::GetFrame(); }
  static ZEMCmdWorkshop* Workshop() { return Frame()->GetCurrentWorkshop(); }
  static ZEMCmdWorkbench* Workbench() { return Workshop()->GetCurrentWorkbench(); }
  // Looks at direct children only and returns the first of that name. A changed toolbar stands
  // before its saved clone, so this finds the current one, and the tests reach the clone through
  // GetNext. A null owner, no match, or a match that is not a container gives null.
  static ZEMCmdContainer* Child(ZEMCmdAccess* owner, const char* name) {
    for (ZEMCmdAccess* child = owner ? owner->GetChild() : nullptr; child; child = child->GetNext())
      if (child->GetName() == name) return dynamic_cast<ZEMCmdContainer*>(child);
    return nullptr;
  }
  // Joins the names of the direct children with spaces, in tree order; a null owner gives an empty
  // string. Saved clones appear as well, as repeated names.
  static std::string Names(ZEMCmdAccess* owner) {
    std::string names;
    for (ZEMCmdAccess* child = owner ? owner->GetChild() : nullptr; child; child = child->GetNext())
      names += (names.empty() ? "" : " ") + child->GetName().str();
    return names;
  }
  // Lists the commands the starters run, not the names of the starters, joined by spaces in
  // toolbar order. Children that are not starters are skipped. An emptied toolbar reads "NoCmd",
  // while a null one reads as an empty string.
  static std::string Commands(ZEMCmdContainer* toolbar) {
    std::string names;
    for (ZEMCmdAccess* child = toolbar ? toolbar->GetChild() : nullptr; child; child = child->GetNext())
      if (auto* starter = dynamic_cast<ZEMCmdStarter*>(child))
        names += (names.empty() ? "" : " ") + starter->GetCommand().str();
    return names;
  }
  // A toolbar of the user's under owner, with starters of those commands.
  static ZEMCmdContainer* UserToolbar(ZEMCmdContainer* owner, const char* name, const char* title,
                                      const Strings& commands, ZEMCmdAccess::Persistence p = ZEMCmdAccess::User) {
    // The persistence goes to the toolbar and its starters alike. With Declared, the tests get a
    // toolbar that behaves like one the application declares: it cannot be deleted, and changing
    // it leaves a saved clone.
    auto* toolbar = new ZEMCmdContainer(ZEMString(name), p);
    toolbar->SetTitle(ZEMUStr(title), 0);
    for (const std::string& command : commands) {
      // The starter is named after its command, which is what lets a test take it out again with
      // RemoveChild and the command's identifier.
      auto* starter = new ZEMCmdStarter(ZEMString(command), p);
      starter->SetCommand(ZEMString(command), 0);
      toolbar->AddChild(starter);
    }
    owner->AddChild(toolbar);
    return toolbar;
  }
  ZEMDlgSelectorList* Bars() const { return _dialog->GetToolbarList(); }
  ZEMDlgPushButton* Button(const char* name) const {
    return dynamic_cast<ZEMDlgPushButton*>(_dialog->FindChild(ZEMString(name), true));
  }
  // The line of the toolbar (not of its title), selected as the user does.
  void Select(ZEMCmdContainer* toolbar) {
    // A toolbar added straight to the tree has no line yet, so the list is refilled before it is
    // searched.
    Act([this] { _dialog->UpdatePages(); });
    // The line is found by the toolbar it stands for, not by its text, because two toolbars may
    // show the same title.
    for (int line = 0; line < Bars()->GetLineCount(); ++line)
      if (_dialog->GetBarOfLine(line) == toolbar) {
        Act([&] { ZEMDialogDriver::SelectListLine(Bars(), line); });
        return;
      }
    // This records a failure but does not end the test, which goes on with whatever was selected
    // before.
    ADD_FAILURE() << "no line for " << (toolbar ? toolbar->GetName().str() : "null");
  }
  // A missing button ends only this helper, as an ASSERT returns from the function it stands in;
  // the calling test continues.
  void Press(const char* name) {
    ZEMDlgPushButton* button = Button(name);
    ASSERT_NE(button, nullptr) << name;
    Act([&] { EXPECT_EQ(ZEMDialogDriver::Press(button), S_OK) << name; });
  }
  template <class T>
  static T* Open(const char* name) {
    // Children are numbered from 1 and searched from the highest number down, so of several
    // dialogs with one name the highest-numbered that is still alive is taken. Skipping destroyed
    // ones lets a test expect null once a dialog has closed, even if its object still hangs in the
    // tree. A live match of another type gives null as well.
    ZEMDialog* main = Frame()->GetApplicationDocument();
    for (int i = main ? main->GetChildCount() : 0; i >= 1; --i) {
      ZEMDialog* child = main->GetChildFromChildNumber(i);
      if (child && child->GetName() == name && !child->IsDestroyed()) return dynamic_cast<T*>(child);
    }
    // Falls back to a search by name from the main window for a dialog that is not its direct
    // child, with the same check for destroyed ones.
    ZEMDialog* found = main ? main->FindChild(ZEMString(name), true) : nullptr;
    return found && !found->IsDestroyed() ? dynamic_cast<T*>(found) : nullptr;
  }
  // Turns the recorded message boxes into "name: text" lines, oldest record first as stored.
  // Records pile up until they are cleared, so a test clears them before the step whose boxes it
  // wants to compare.
  static Strings Boxes() {
    Strings boxes;
    for (const auto& record : ZEMInteractiveApplication::GetMessageBoxRecords())
      boxes.push_back(record.name.str() + ": " + record.text.ToUTF8());
    return boxes;
  }

  ZEMDnDCustomize* _dialog = nullptr;
};

// ---------------------------------------------------------------- buttons

TEST_F(ToolbarsPageTest, TheButtonsFollowTheSelectedToolbar) {
  // Standard and GraphicProperties serve as a displayed and a hidden toolbar, which is why the
  // expected title of pb5 is Hide for the one and Show for the other.
  ZEMCmdContainer* standard = Child(Frame(), "Standard");
  ZEMCmdContainer* graphic = Child(Frame(), "GraphicProperties");
  ASSERT_TRUE(standard && graphic);
  ZEMCmdContainer* made = UserToolbar(Workbench(), "Made", "Made", {"FileNew"});
  ZEMCmdContainer* changed = Child(Workbench(), "ProductStructureToolbar");
  // The clone placed behind the toolbar is what makes its contents restorable, so pb4 is expected
  // to be on. It is not a toolbar of the user's making, so pb3 stays off.
  changed->SaveClone();
  // A user toolbar followed by a same-named one of the user's.
  ZEMCmdContainer* twice = UserToolbar(Workshop(), "Twice", "Twice", {"FileNew"});
  auto* second = new ZEMCmdContainer(ZEMString("Twice"), ZEMCmdAccess::User);
  ZEMCmdAccess* after = twice->GetNext();
  if (after) {
    after->AddRef();
    twice->SetNext(nullptr);
    after->Release();
  }
  twice->SetNext(second);
  if (after) second->SetNext(after);
  ZEMCmdContainer* closed = UserToolbar(Workbench(), "Closed", "Closed", {"FileNew"}, ZEMCmdAccess::Declared);
  // Closing the toolbar to customisation must turn off adding and removing commands too, which
  // stay on in the other five cases.
  closed->NoCusto();
  // The expected state for one selected toolbar: pb3 deletes, pb4 restores the contents, commands
  // covers both the add and the remove button, and pb5 shows or hides.
  struct Case {
    const char* label;
    ZEMCmdContainer* toolbar;
    unsigned long pb3, pb4, commands;
    const char* pb5;
  };
  const unsigned long on = ZEMDlgEnable, off = ZEMDlgDisable;
  for (const Case& c : {Case{"declared, unchanged, shown", standard, off, off, on, "Hide"},
                        Case{"declared, hidden", graphic, off, off, on, "Show"},
                        Case{"made by the user", made, on, off, on, "Show"},
                        Case{"changed, its saved clone behind", changed, off, on, on, "Hide"},
                        Case{"a user toolbar behind it", twice, on, on, on, "Show"},
                        Case{"closed to customisation", closed, off, off, off, "Show"}}) {
    SCOPED_TRACE(c.label);
    // Goes through the list as a user would, since it is the selection that makes the dialog
    // update its buttons.
    Select(c.toolbar);
    EXPECT_EQ(_dialog->GetSelectedBar(), c.toolbar);
    EXPECT_EQ(Button("pb3")->GetSensitivity(), c.pb3);
    EXPECT_EQ(Button("pb4")->GetSensitivity(), c.pb4);
    EXPECT_EQ(Button("pbAddCmd")->GetSensitivity(), c.commands);
    EXPECT_EQ(Button("pbRemCmd")->GetSensitivity(), c.commands);
    EXPECT_EQ(Button("pb5")->GetTitle().ToUTF8(), c.pb5);
  }
  // The title of pb5 was right in all the cases above although the button itself is hidden: the
  // title follows the selection whether or not the button is offered.
  EXPECT_EQ(Button("pb5")->GetVisibility(), ZEMDlgHide) << "not replayed";
}

TEST_F(ToolbarsPageTest, ShowHideIsOfferedOnlyWhileReplayedAtLevelZero) {
  struct Case {
    int replay, level;
    unsigned long visibility;
  };
  ZEMRecord record;
  // The record is a local object that the application now refers to, so it must be taken out again
  // before this test returns.
  ZEMRecord::SetMain(&record);
  // Of the three cases only replaying at level 0 offers the button: level 2 hides it while
  // replaying, and without a replay level 0 is not enough.
  for (const Case& c : {Case{1, 0, ZEMDlgShow}, Case{1, 2, ZEMDlgHide}, Case{0, 0, ZEMDlgHide}}) {
    SCOPED_TRACE(std::to_string(c.replay) + "/" + std::to_string(c.level));
    record.SetReplay(c.replay);
    record.SetSoftwareRecordLevel("IADRecordLevel", c.level);
    // The new record state is tested on a freshly opened dialog. Pressing OK ends the old one, so
    // _dialog has to be set again before any helper uses it.
    Act([] { ZEMDialogDriver::PressOK(ZEMCurrentCustomizeDialog); });
    _dialog = Open();
    ASSERT_NE(_dialog, nullptr);
    EXPECT_EQ(Button("pb5")->GetVisibility(), c.visibility);
  }
  // Shown, it hides and shows the toolbar.
  record.SetReplay(1);
  // The last case above left the replay off, so both values are set again before the dialog is
  // reopened.
  record.SetSoftwareRecordLevel("IADRecordLevel", 0);
  Act([] { ZEMDialogDriver::PressOK(ZEMCurrentCustomizeDialog); });
  _dialog = Open();
  ZEMCmdContainer* standard = Child(Frame(), "Standard");
  Select(standard);
  // Standard starts out displayed, so the first press hides it and turns the title to Show, and
  // the second brings it back.
  Press("pb5");
  EXPECT_EQ(standard->IsDisplayed(), 0);
  EXPECT_EQ(Button("pb5")->GetTitle().ToUTF8(), "Show");
  Press("pb5");
  EXPECT_EQ(standard->IsDisplayed(), 1);
  // TearDown runs after the body, when the local record no longer exists, so the pointer to it is
  // cleared here.
  ZEMRecord::SetMain(nullptr);
}

// Global first in tree order, then the workshop's and the workbench's
// sorted together; two toolbars of one title are two lines, each its own.
TEST_F(ToolbarsPageTest, TheListKeepsEachLinesToolbar) {
  // One toolbar in the workbench and one in the workshop share a title, so neither the title nor
  // the sort order can tell them apart; only the toolbar kept for each line can.
  ZEMCmdContainer* a = UserToolbar(Workbench(), "A", "Same", {"FileNew"});
  ZEMCmdContainer* b = UserToolbar(Workshop(), "B", "Same", {"FileNew"});
  UserToolbar(Workshop(), "C", "Alpha", {"FileNew"});
  // The toolbars were added behind the dialog's back, so it has to refill its list before the
  // lines are read.
  Act([this] { _dialog->UpdatePages(); });
  Strings lines;
  for (int i = 0; i < Bars()->GetLineCount(); ++i) lines.push_back(Bars()->GetLine(i).ToUTF8());
  EXPECT_EQ(lines.front(), Child(Frame(), "Standard")->GetTitle().ToUTF8());
  // C is looked up by its title Alpha, as the lines show titles and not names.
  const auto alpha = std::find(lines.begin(), lines.end(), "Alpha");
  ASSERT_NE(alpha, lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Same"), 2);
  EXPECT_EQ(_dialog->NbOccurToolBarName(ZEMUStr("Same")), 2);
  EXPECT_EQ(_dialog->NbOccurToolBarName(ZEMUStr("None")), 0);
  // Both lines read "Same"; selecting one and then the other shows that a line leads to its own
  // toolbar and not to the first match.
  Select(b);
  EXPECT_EQ(_dialog->GetSelectedBar(), b);
  Select(a);
  EXPECT_EQ(_dialog->GetSelectedBar(), a) << "the second line of the title is its own toolbar";
  // The selection stays on its toolbar through a refill.
  Act([this] { _dialog->UpdatePages(); });
  EXPECT_EQ(_dialog->GetSelectedBar(), a);
  // A dialog's toolbar is selected and scrolled to the top by the next fill.
  ZEMCurrentContainer = b;
  Act([this] { _dialog->UpdatePages(); });
  EXPECT_EQ(_dialog->GetSelectedBar(), b);
  EXPECT_EQ(Bars()->GetFirstVisibleLine(), Bars()->GetSelect());
  // The fill uses the waiting toolbar once and clears it, so a later refill is not pulled back to
  // it.
  EXPECT_EQ(ZEMCurrentContainer, nullptr);
}

// CompareTitles is static and needs no dialog, so this runs without the fixture and without
// starting the application.
TEST(ToolbarTitles, CompareTitlesOrdersAndTreatsMissingAsEqual) {
  const ZEMUnicodeString a = ZEMUStr("Alpha"), b = ZEMUStr("Beta");
  struct Case {
    const ZEMUnicodeString *x, *y;
    int expected;
  };
  // Alpha against Beta gives -1 and the reverse 1. A null on either side gives 0, the same as
  // equal titles, so callers cannot read 0 as proof that two titles match.
  for (const Case& c : {Case{&a, &b, -1}, Case{&b, &a, 1}, Case{&a, &a, 0}, Case{nullptr, &a, 0}, Case{&a, nullptr, 0}})
    EXPECT_EQ(ZEMDnDCustomize::CompareTitles(c.x, c.y), c.expected);
}

TEST_F(ToolbarsPageTest, ADoubleClickFloatsTheToolbar) {
  ZEMCmdContainer* standard = Child(Frame(), "Standard");
  Select(standard);
  // The line is read once after the selection, so that both double clicks hit the same toolbar.
  int line = Bars()->GetSelect();
  // The last argument makes this a double click. Repeating it below must leave the toolbar
  // undocked: the gesture floats a toolbar and does not switch it back.
  Act([&] { ZEMDialogDriver::SelectListLine(Bars(), line, 1); });
  EXPECT_EQ(standard->GetPalette()->GetPosition(), ZEMCmdContainer::Undocked);
  Act([&] { ZEMDialogDriver::SelectListLine(Bars(), line, 1); });
  EXPECT_EQ(standard->GetPalette()->GetPosition(), ZEMCmdContainer::Undocked);
}

// The stored fixture: each title's line is its own toolbar, a same-named
// sibling is listed once (its toolbar restorable), the emptied toolbar
// loses its placeholder to the first commands added.
TEST_F(ToolbarsPageTest, AStoredTreeWithTwinTitlesPairsAndAnEmptiedToolbar) {
  // The twins are fetched by name, TwinA and Twin, because the titles are the same. On failure the
  // names found in the tree are printed.
  ZEMCmdContainer* twinA = Child(Frame(), "TwinA");
  ZEMCmdContainer* twinB = Child(Frame(), "Twin");
  ZEMCmdContainer* pair = Child(Frame(), "Pair");
  ZEMCmdContainer* emptied = Child(Frame(), "Emptied");
  ASSERT_TRUE(twinA && twinB && pair && emptied) << Names(Frame());
  Act([this] { _dialog->UpdatePages(); });
  // TwinA counts through its title and Twin through its name, which it shows for want of a title.
  EXPECT_EQ(_dialog->NbOccurToolBarName(ZEMUStr("Twin")), 2);
  EXPECT_EQ(_dialog->NbOccurToolBarName(ZEMUStr("Pair")), 1) << "the sibling behind is hidden";
  Select(twinB);
  // Confirms that the second twin is selected before renaming, as otherwise the checks on both
  // titles below would test the wrong toolbar.
  ASSERT_EQ(_dialog->GetSelectedBar(), twinB);
  Press("pb2");
  auto* rename = Open<ZEMRenameToolBar>("RenameToolBar");
  ASSERT_NE(rename, nullptr);
  ZEMDialogDriver::TypeText(rename->GetNameField(), ZEMUStr("Twin Two"));
  Act([&] { ZEMDialogDriver::PressOK(rename); });
  EXPECT_EQ(twinB->GetTitle().ToUTF8(), "Twin Two");
  EXPECT_EQ(twinA->GetTitle().ToUTF8(), "Twin") << "the other toolbar of the title keeps it";
  Select(pair);
  // A user's toolbar with a same-named one behind it can be both deleted and restored, as in the
  // hand-chained case of the button test; here the pair has come through storing and loading.
  EXPECT_EQ(Button("pb3")->GetSensitivity(), ZEMDlgEnable);
  EXPECT_EQ(Button("pb4")->GetSensitivity(), ZEMDlgEnable);
  Select(emptied);
  Press("pbAddCmd");
  ZEMCommandsList* list = _dialog->GetAddCommandsList();
  ASSERT_NE(list, nullptr);
  std::vector<int> lines;
  for (int k = 1; k <= list->GetIdentifiers().Size(); ++k)
    if (list->GetIdentifiers()[k] == "ProductMeasure" || list->GetIdentifiers()[k] == "FileSave") lines.push_back(k - 1);
  // Besides checking that both commands are listed, this keeps the selection below, which is told
  // to read two entries, within the vector.
  ASSERT_EQ(lines.size(), 2u);
  list->GetList()->SetSelect(lines.data(), 2, 1);
  Act([&] { ZEMDialogDriver::PressOK(list); });
  // The toolbar is on the global level, yet the workbench command ProductMeasure is accepted,
  // because a toolbar holding just the placeholder has no first command to judge by.
  EXPECT_EQ(Commands(emptied), "FileSave ProductMeasure") << "in list order, no global check";
}

// ---------------------------------------------------------------- adding and removing

TEST_F(ToolbarsPageTest, AddingCommandsFromTheCommandsList) {
  // ProductUndo is put into the category User before any list is opened, which is what one of the
  // cases needs: a user's command is taken by a toolbar that starts with a global one.
  ZEMCommandHeader* user = ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductUndo"), 0);
  ASSERT_NE(user, nullptr);
  user->SetCategory2(ZEMUStr("User"));
  // One choice in the list: the commands the toolbar holds before, those chosen, what it holds
  // afterwards, and whether a warning about refused commands is due.
  struct Case {
    const char* label;
    Strings before;
    Strings chosen;
    const char* after;
    bool refused;
  };
  // The first command on the toolbar decides what may join it. With FileNew first, ProductMeasure
  // is refused but FileOpen from the same choice is still added, giving "FileNew FileOpen" and one
  // warning. With ProductInsertComponent first, both kinds are accepted.
  for (const Case& c : {
           // Chosen lines come in list (title) order.
           Case{"empty toolbar: the placeholder goes, nothing is checked", {"NoCmd"}, {"ProductMeasure", "FileNew"},
                "FileNew ProductMeasure", false},
           Case{"global first: a workbench command is refused", {"FileNew"}, {"ProductMeasure", "FileOpen"},
                "FileNew FileOpen", true},
           Case{"global first: a user command is taken", {"FileNew"}, {"ProductUndo"}, "FileNew ProductUndo", false},
           Case{"workbench first: anything goes", {"ProductInsertComponent"}, {"ProductMeasure", "FileNew"},
                "ProductInsertComponent FileNew ProductMeasure", false},
           Case{"an identifier without header", {"FileNew"}, {"TstNoSuchHeader"}, "FileNew TstNoSuchHeader", false}}) {
    SCOPED_TRACE(c.label);
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    // Declared, so that the first change has to save a clone and turn the toolbar into the user's,
    // both checked below.
    ZEMCmdContainer* toolbar = UserToolbar(Workbench(), "Target", "Target", c.before, ZEMCmdAccess::Declared);
    toolbar->AddView(0, ZEMCmdContainer::Top);
    toolbar->FillViews(Frame()->GetApplicationDocument());
    Select(toolbar);
    int transactions = 0;
    // Counts the ends of transactions on this toolbar. Adding two commands must still give one, so
    // the toolbar is not rebuilt for each command.
    const int cookie = _dialog->AddCallback(toolbar, ZEMCmdContainer::StopTransaction(),
                                            ZEMCallbackFunction([&](const char*, void*, ZEMNotification*, void*, int) {
                                              ++transactions;
                                            }));
    ZEMCommandHeader* measure = ZEMCommandHeader::GetHeaderFromList(ZEMString("ProductMeasure"), 0);
    // The number of representations is taken before the choice is confirmed, so that the starter
    // added by it shows up as exactly one more.
    const int reps = measure ? measure->NbRep() : 0;
    Press("pbAddCmd");
    ZEMCommandsList* list = _dialog->GetAddCommandsList();
    ASSERT_NE(list, nullptr);
    std::vector<int> lines;
    // Lines are gathered in the order of the case, not of the list. ProductMeasure and FileNew are
    // chosen in that order and still arrive as "FileNew ProductMeasure".
    for (const std::string& id : c.chosen)
      for (int k = 1; k <= list->GetIdentifiers().Size(); ++k)
        if (list->GetIdentifiers()[k] == id.c_str()) lines.push_back(k - 1);
    if (lines.size() != c.chosen.size()) {
      // Not listed (no header): chosen as the list would hand it.
      list->GetList()->SetLine(ZEMUStr("extra"));
      // The getter gives read access, so the cast is needed to append. Line and identifier are
      // added together at the ends of their lists, which keeps them paired; the new line's index
      // is then Size() - 1.
      auto& ids = const_cast<ZEMListValZEMString&>(list->GetIdentifiers());
      ids.Append(ZEMString(c.chosen.back().c_str()));
      lines.push_back(ids.Size() - 1);
    }
    list->GetList()->SetSelect(lines.data(), static_cast<int>(lines.size()), 1);
    Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(list), S_OK); });
    EXPECT_EQ(Commands(toolbar), c.after);
    EXPECT_EQ(transactions, 1) << "one rebuild for the whole choice";
    ASSERT_NE(toolbar->GetNext(), nullptr);
    EXPECT_EQ(toolbar->GetNext()->GetName(), "Target") << "the saved clone";
    std::string before;
    for (const std::string& b : c.before) before += (before.empty() ? "" : " ") + b;
    // The clone holds the commands from before the choice, so restoring later would bring back
    // these, the placeholder included if the toolbar began empty.
    EXPECT_EQ(Commands(dynamic_cast<ZEMCmdContainer*>(toolbar->GetNext())), before);
    EXPECT_EQ(toolbar->GetPersistence(), ZEMCmdAccess::User);
    EXPECT_EQ(_dialog->GetAddCommandsList(), nullptr) << "the list goes";
    // Checked only where ProductMeasure was chosen and accepted; a refused command must not be
    // counted here.
    if (measure && std::find(c.chosen.begin(), c.chosen.end(), "ProductMeasure") != c.chosen.end() && !c.refused) {
      EXPECT_EQ(measure->NbRep(), reps + 1);
    }
    const Strings boxes = Boxes();
    if (c.refused) {
      ASSERT_EQ(boxes.size(), 1u);
      // The warning names the refused command by its title, followed by a line break. FileOpen,
      // chosen with it, does not appear because it was accepted.
      EXPECT_EQ(boxes[0], "ntfWarning: Impossible to add local commands on global toolbar : \n" +
                              measure->GetTitle().ToUTF8() + "\n");
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    // The callback refers to a counter that ends with this round of the loop, and it is tied to
    // the toolbar removed next, so it is taken off first.
    _dialog->RemoveCallback(toolbar, cookie);
    // Called twice because the toolbar and its saved clone share the name; the next case must
    // start without either of them.
    Workbench()->RemoveChild(ZEMString("Target"));
    Workbench()->RemoveChild(ZEMString("Target"));
  }
}

// F4: a second opening closes the first list; only the list open answers.
TEST_F(ToolbarsPageTest, OneAddingListAtATimeAndItsOwnOKActs) {
  ZEMCmdContainer* toolbar = UserToolbar(Workbench(), "Target", "Target", {"ProductInsertComponent"});
  Select(toolbar);
  Press("pbAddCmd");
  ZEMCommandsList* first = _dialog->GetAddCommandsList();
  // The handle keeps the first list's object alive after it is closed, so it can still be asked
  // below whether it was destroyed and be passed to the callback.
  ZEMHandle<ZEMCommandsList> keep(first);
  Press("pbAddCmd");
  ZEMCommandsList* second = _dialog->GetAddCommandsList();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->IsDestroyed()) << "the first one was closed";
  // Calls the callback directly with the closed list as sender, as a late OK would. The second
  // list staying open shows that the sender is compared with the current list.
  Act([&] { _dialog->CommandsListCB(first, nullptr, nullptr); });
  EXPECT_EQ(_dialog->GetAddCommandsList(), second) << "an OK of another list does nothing";
  Act([&] { EXPECT_EQ(ZEMDialogDriver::PressCancel(second), S_OK); });
}

TEST_F(ToolbarsPageTest, RemovingCommandsMatchesHeadersAndTheLastLeavesThePlaceholder) {
  ZEMCmdContainer* toolbar =
      UserToolbar(Workbench(), "Target", "Target", {"FileNew", "ProductMeasure"}, ZEMCmdAccess::Declared);
  Select(toolbar);
  struct Case {
    Strings removed;
    const char* after;
  };
  // The cases build on each other: the first leaves FileNew, and the second removes it, so the
  // toolbar falls back to the placeholder instead of becoming empty.
  for (const Case& c : {Case{{"ProductMeasure"}, "FileNew"}, Case{{"FileNew"}, "NoCmd"}}) {
    Press("pbRemCmd");
    ZEMToolbarCommandsList* list = _dialog->GetRemoveCommandsList();
    ASSERT_NE(list, nullptr);
    // The list is opened anew for each case and its lines are looked up again, since the earlier
    // removal changed the toolbar's contents.
    std::vector<int> lines;
    for (const std::string& id : c.removed)
      for (int k = 1; k <= list->GetIdentifiers().Size(); ++k)
        if (list->GetIdentifiers()[k] == id.c_str()) lines.push_back(k - 1);
    list->GetList()->SetSelect(lines.data(), static_cast<int>(lines.size()), 1);
    Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(list), S_OK); });
    EXPECT_EQ(Commands(toolbar), c.after);
    EXPECT_EQ(_dialog->GetRemoveCommandsList(), nullptr);
  }
  // After two separate removals the clone still holds both commands. The second change must not
  // replace it with the shorter toolbar, or the declared contents would be lost.
  EXPECT_EQ(Commands(dynamic_cast<ZEMCmdContainer*>(toolbar->GetNext())), "FileNew ProductMeasure")
      << "the declared contents kept once";
}

// ---------------------------------------------------------------- new toolbar

TEST_F(ToolbarsPageTest, TheNewToolbarTakesTheFirstFreeNumber) {
  // Toolbars that occupy numbers before the search. With byName the text also becomes the
  // toolbar's internal name; otherwise the names are Taken0, Taken1 and so on, so that only the
  // titles collide.
  struct Case {
    const char* label;
    std::vector<std::pair<ZEMCmdContainer*, std::string>> titles;  // owner, title
    bool byName;
    const char* expected;
  };
  // A workbench other than the workshop's first one, to show that titles there count as taken too.
  // If there were none, the ASSERT on the owner in that case would stop the test.
  auto* review = dynamic_cast<ZEMCmdContainer*>(Workshop()->GetWorkbench()->GetNext());
  // A number is free only if neither the title nor the internal name made from it is in use.
  // Titles 001 and 003 leave 002, and a toolbar merely named with 001 also pushes the result to
  // 002, though no title Toolbar001 exists.
  for (const Case& c : {Case{"none taken", {}, false, "Toolbar001"},
                        Case{"two taken on the global chain", {{Frame(), "Toolbar001"}, {Frame(), "Toolbar002"}}, false,
                             "Toolbar003"},
                        Case{"a gap", {{Workshop(), "Toolbar001"}, {Workbench(), "Toolbar003"}}, false, "Toolbar002"},
                        Case{"in another workbench", {{review, "Toolbar001"}}, false, "Toolbar002"},
                        Case{"a name taken", {{Workbench(), "CustomizeCreatedDefaultToolbarName001"}}, true,
                             "Toolbar002"}}) {
    SCOPED_TRACE(c.label);
    ASSERT_NE(c.titles.empty() ? Frame() : c.titles.front().first, nullptr);
    int k = 0;
    for (const auto& [owner, title] : c.titles) {
      const std::string name = c.byName ? title : "Taken" + std::to_string(k++);
      UserToolbar(owner, name.c_str(), title.c_str(), {"FileNew"});
    }
    bool found = false;
    // The number comes back as text with its leading zeros, so it can be put straight behind the
    // title root: "Toolbar" and "002".
    const ZEMString number =
        ZEMAddToolBar::GetFreeNumber(ZEMAddToolBar::GetInternalNameRoot(), ZEMUStr("Toolbar"), found);
    EXPECT_TRUE(found);
    EXPECT_EQ("Toolbar" + number.str(), c.expected);
    // The count restarts so that the same Taken names are made again for the removal, leaving all
    // numbers free for the next case.
    k = 0;
    for (const auto& [owner, title] : c.titles) {
      const std::string name = c.byName ? title : "Taken" + std::to_string(k++);
      owner->RemoveChild(ZEMString(name.c_str()));
    }
  }
}

TEST_F(ToolbarsPageTest, TheNewToolbarDialogPreviewsAndAddsToTheCurrentWorkbench) {
  Press("pb1");
  auto* dialog = Open<ZEMAddToolBar>("NewToolbar");
  ASSERT_NE(dialog, nullptr);
  // The preview is a real toolbar that exists while the dialog is open. It is kept here to check
  // later that OK puts this very object into the workbench.
  ZEMCmdContainer* preview = dialog->GetPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(dialog->GetDefaultName().ToUTF8(), "Toolbar001");
  // The shown title and the internal name use the same number but different roots; the name stays
  // as it is when the user types another title.
  EXPECT_EQ(preview->GetName(), "CustomizeCreatedDefaultToolbarName001");
  EXPECT_EQ(Commands(preview), "NoCmd");
  EXPECT_EQ(dialog->GetDeveloperField(), nullptr) << "without FRAMESOURCEDIR";
  ASSERT_NE(dialog->GetWorkbenchList(), nullptr);
  EXPECT_EQ(dialog->GetWorkbenchList()->GetLineCount(), 1) << "the other workbench only";
  auto* window = dynamic_cast<ZEMDlgToolBar*>(preview->GetRep()->GetDialog());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetDockState(), ZEMDlgDockFloating);
  int x = 0, y = 0, dx = 0, dy = 0, wx = 0, wy = 0, wdx = 0, wdy = 0;
  Frame()->GetApplicationDocument()->GetRectangle(x, y, dx, dy);
  window->GetRectangle(wx, wy, wdx, wdy);
  // The preview is placed at two thirds of the main window's width and one third of its height, in
  // whole numbers: a window of 900 by 700 would give 600 and 233.
  EXPECT_EQ(wx, 2 * dx / 3);
  EXPECT_EQ(wy, dy / 3);

  ZEMInteractiveApplication::ClearMessageBoxRecords();
  // A name that must not be accepted, and the one message box it has to cause.
  struct Refusal {
    std::string text;
    std::string box;
  };
  // Uses the title the Standard toolbar has at run time, so the case does not depend on how that
  // title is worded.
  const std::string standard = Child(Frame(), "Standard")->GetTitle().ToUTF8();
  for (const Refusal& r : {Refusal{"", "warnNoName: You must enter a toolbar name"},
                           Refusal{standard, "AddError: Taken: " + standard}}) {
    SCOPED_TRACE(r.text);
    ZEMInteractiveApplication::ClearMessageBoxRecords();
    ZEMDialogDriver::TypeText(dialog->GetNameField(), ZEMUnicodeString::FromUTF8(r.text));
    Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(dialog), S_OK); });
    // Getting the same pointer back shows that the refusal left this dialog open, and not that a
    // new one was put up.
    EXPECT_EQ(Open<ZEMAddToolBar>("NewToolbar"), dialog) << "stays open";
    EXPECT_EQ(Boxes(), Strings{r.box});
  }
  ZEMDialogDriver::TypeText(dialog->GetNameField(), ZEMUStr("Mine"));
  Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(dialog), S_OK); });
  EXPECT_EQ(Open<ZEMAddToolBar>("NewToolbar"), nullptr);
  ZEMCmdContainer* added = Child(Workbench(), "CustomizeCreatedDefaultToolbarName001");
  // OK moves the preview itself into the workbench rather than a copy, so its window, obtained
  // earlier, remains the toolbar's window and takes the new title as well.
  EXPECT_EQ(added, preview);
  EXPECT_EQ(added->GetTitle().ToUTF8(), "Mine");
  EXPECT_EQ(window->GetTitle().ToUTF8(), "Mine");
  EXPECT_EQ(Workbench()->GetPersistence(), ZEMCmdAccess::User) << "its SaveClone";
  EXPECT_EQ(_dialog->GetSelectedBar(), added) << "the refresh selects it";
  // F11: closing it now only hides it; the tree keeps it.
  Act([&] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(window), S_OK); });
  EXPECT_EQ(Child(Workbench(), "CustomizeCreatedDefaultToolbarName001"), added);
  // Before OK, closing this window would cancel the dialog, as the next test shows. Afterwards it
  // must do no more than hide the toolbar.
  EXPECT_EQ(added->IsDisplayed(), 0);
}

TEST_F(ToolbarsPageTest, ClosingThePreviewCancelsAndCopyingTakesAnotherWorkbenchsToolbar) {
  Press("pb1");
  auto* dialog = Open<ZEMAddToolBar>("NewToolbar");
  ASSERT_NE(dialog, nullptr);
  ZEMDlgSelectorList* copies = dialog->GetCopyList();
  ASSERT_NE(copies, nullptr);
  // The copy list needs at least one toolbar from another workbench, since its first line is
  // selected below.
  ASSERT_GE(copies->GetLineCount(), 1);
  EXPECT_EQ(copies->GetSelect(), -1) << "the first fill selects nothing";
  Act([&] { ZEMDialogDriver::SelectListLine(copies, 0); });
  // Selecting a line fills the preview with that toolbar's commands and puts its title into the
  // name field. The copied starters are the user's own.
  EXPECT_EQ(Commands(dialog->GetPreview()), "ProductMeasure");
  EXPECT_EQ(dialog->GetPreview()->GetChild()->GetPersistence(), ZEMCmdAccess::User);
  EXPECT_EQ(dialog->GetNameField()->GetText(), copies->GetLine(0));
  // Holds the preview while its window is closed, because cancelling the dialog gives the toolbar
  // up.
  ZEMHandle<ZEMCmdContainer> preview(dialog->GetPreview());
  auto* window = dynamic_cast<ZEMDlgToolBar*>(preview->GetRep()->GetDialog());
  ASSERT_NE(window, nullptr);
  Act([&] { EXPECT_EQ(ZEMDialogDriver::CloseWindow(window), S_OK); });
  EXPECT_EQ(Open<ZEMAddToolBar>("NewToolbar"), nullptr) << "cancelled";
  // Searches for the beginning of the internal name, so a leftover preview would be found whatever
  // number it had been given.
  EXPECT_EQ(Names(Workbench()).find("CustomizeCreated"), std::string::npos);
}

// Without a current workbench only the name (and, with FRAMESOURCEDIR, the
// developer's name) is asked, and OK adds to the current workshop.
TEST_F(ToolbarsPageTest, WithoutAWorkbenchTheNewToolbarGoesToTheWorkshop) {
  // Set before the dialog is opened, as the developer's field is asked for while the dialog is
  // built; the variable lasts until the end of the test.
  ScopedEnv developer("FRAMESOURCEDIR", "/tmp");
  // The cast selects the overload that takes a workbench pointer; SetUp uses the one that takes a
  // name.
  Act([] { Workshop()->SetCurrentWorkbench(static_cast<ZEMCmdWorkbench*>(nullptr)); });
  ASSERT_EQ(Workbench(), nullptr);
  Press("pb1");
  auto* dialog = Open<ZEMAddToolBar>("NewToolbar");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetWorkbenchList(), nullptr);
  EXPECT_EQ(dialog->GetCopyList(), nullptr);
  ASSERT_NE(dialog->GetDeveloperField(), nullptr);
  EXPECT_EQ(dialog->GetDeveloperField()->GetText().ToUTF8(), "Toolbar001");
  // Nothing is typed, so the proposed title is accepted as it stands and becomes Toolbar001.
  Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(dialog), S_OK); });
  ZEMCmdContainer* added = Child(Workshop(), "CustomizeCreatedDefaultToolbarName001");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetTitle().ToUTF8(), "Toolbar001");
}

TEST_F(ToolbarsPageTest, WithoutAFreeNumberNothingIsReplaced) {
  // Every number taken, added as one chain (one change of the workshop).
  ZEMCmdAccess* head = nullptr;
  ZEMCmdAccess* tail = nullptr;
  // Covers 1 to 999, the numbers that fit the three digits of the name. The format pads with
  // zeros, so 1 becomes 001 and matches the names the dialog makes.
  for (int n = 1; n <= 999; ++n) {
    char name[64];
    std::snprintf(name, sizeof name, "CustomizeCreatedDefaultToolbarName%.3d", n);
    auto* toolbar = new ZEMCmdContainer(ZEMString(name), ZEMCmdAccess::User);
    if (tail) tail->SetNext(toolbar);
    else head = toolbar;
    tail = toolbar;
  }
  ASSERT_EQ(Workshop()->AddChild(head), S_OK);
  Press("pb1");
  auto* dialog = Open<ZEMAddToolBar>("NewToolbar");
  ASSERT_NE(dialog, nullptr);
  // Remembers the toolbar with the last number, to check after the refusal that the same object is
  // still in its place.
  ZEMCmdContainer* last = Child(Workshop(), "CustomizeCreatedDefaultToolbarName999");
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  ZEMDialogDriver::TypeText(dialog->GetNameField(), ZEMUStr("Another"));
  Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(dialog), S_OK); });
  ASSERT_FALSE(Boxes().empty());
  // The first 14 characters are the name of the box, so the wording of its message is left open.
  EXPECT_EQ(Boxes().front().substr(0, 14), "warnNoFreeName");
  EXPECT_EQ(Child(Workshop(), "CustomizeCreatedDefaultToolbarName999"), last);
  // The current workbench is where a new toolbar would have gone, so it must not have received one
  // under the last number either.
  EXPECT_EQ(Child(Workbench(), "CustomizeCreatedDefaultToolbarName999"), nullptr);
  Act([&] { EXPECT_EQ(ZEMDialogDriver::PressCancel(dialog), S_OK); });
}

// ---------------------------------------------------------------- rename, delete, restore

TEST_F(ToolbarsPageTest, RenameDeleteAndRestoreOnEachLevel) {
  // The owner is looked up by a function when its turn comes, not when the table is made.
  struct Level {
    const char* label;
    std::function<ZEMCmdContainer*()> owner;
  };
  for (const Level& level : {Level{"global", [] { return static_cast<ZEMCmdContainer*>(Frame()); }},
                             Level{"workshop", [] { return static_cast<ZEMCmdContainer*>(Workshop()); }},
                             Level{"workbench", [] { return static_cast<ZEMCmdContainer*>(Workbench()); }}}) {
    SCOPED_TRACE(level.label);
    ZEMCmdContainer* owner = level.owner();
    ZEMCmdContainer* declared = UserToolbar(owner, "Decl", "Declared Bar", {"FileNew"}, ZEMCmdAccess::Declared);
    // The toolbar needs a view so that it has a window: renaming must change that window's title,
    // and restoring must reuse it.
    declared->AddView(0, ZEMCmdContainer::Top);
    declared->FillViews(Frame()->GetApplicationDocument());
    ZEMCmdContainer* made = UserToolbar(owner, "Made", "Made Bar", {"FileOpen"});
    // Rename: its own title is refused; a new one leaves the saved clone.
    Select(declared);
    // The first title is the toolbar's own and is refused, so the second round again finds
    // "Declared Bar" in the field and then succeeds.
    for (const char* title : {"Declared Bar", "Renamed Bar"}) {
      Press("pb2");
      auto* rename = Open<ZEMRenameToolBar>("RenameToolBar");
      ASSERT_NE(rename, nullptr);
      EXPECT_EQ(rename->GetNameField()->GetText().ToUTF8(), "Declared Bar");
      ZEMDialogDriver::TypeText(rename->GetNameField(), ZEMUStr(title));
      ZEMInteractiveApplication::ClearMessageBoxRecords();
      Act([&] { EXPECT_EQ(ZEMDialogDriver::PressOK(rename), S_OK); });
      if (std::string(title) == "Declared Bar") {
        EXPECT_EQ(Boxes(), Strings{"RenameError: Taken: Declared Bar"});
        EXPECT_NE(Open<ZEMRenameToolBar>("RenameToolBar"), nullptr) << "stays open";
        Act([&] { ZEMDialogDriver::PressCancel(rename); });
      }
    }
    EXPECT_EQ(declared->GetTitle().ToUTF8(), "Renamed Bar");
    EXPECT_EQ(declared->GetRep()->GetDialog()->GetTitle().ToUTF8(), "Renamed Bar");
    // The renamed toolbar stays first, and the clone right behind it keeps the old title, which is
    // what the restoring below brings back.
    ASSERT_EQ(declared->GetNext()->GetName(), "Decl");
    EXPECT_EQ(declared->GetNext()->GetTitle().ToUTF8(), "Declared Bar");
    ZEMDialog* window = declared->GetRep()->GetDialog();

    // Delete: a declared one stays (its button is off, the box does
    // nothing); a made one goes.
    ZEMCmdContainer* kept = UserToolbar(owner, "Kept", "Kept Bar", {"FileNew"}, ZEMCmdAccess::Declared);
    Select(kept);
    EXPECT_EQ(Button("pb3")->GetSensitivity(), ZEMDlgDisable);
    // The disabled button cannot be pressed, so the callback is called directly with the name of
    // the box. This checks that the box itself leaves a declared toolbar alone, not merely that
    // the button is off.
    Act([&] { _dialog->CommandToolbarCB(nullptr, nullptr, const_cast<char*>("DeleteToolBar")); });
    auto* refused = Open<ZEMDeleteToolBar>("WarningDelete");
    ASSERT_NE(refused, nullptr);
    Act([&] { ZEMDialogDriver::PressOK(refused); });
    EXPECT_EQ(Child(owner, "Kept"), kept) << "a declared toolbar stays";
    owner->RemoveChild(ZEMString("Kept"));
    Select(made);
    Press("pb3");
    auto* remove = Open<ZEMDeleteToolBar>("WarningDelete");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->GetToolbar(), made);
    // F5: a refill meanwhile does not change what it acts on.
    Act([this] { _dialog->UpdatePages(); });
    Act([&] { ZEMDialogDriver::PressOK(remove); });
    EXPECT_EQ(Child(owner, "Made"), nullptr);

    // Restore: the saved buttons in the same window; the clone is current.
    Select(declared);
    ZEMCmdAccess* saved = declared->GetNext();
    // Holds the clone through the restore, in which it changes from saved copy to current toolbar,
    // so the comparisons below use an object that still exists.
    ZEMHandle<ZEMCmdAccess> holdSaved(saved);
    Press("pb4");
    auto* restore = Open<ZEMRestoreToolBar>("RestoreWarning");
    ASSERT_NE(restore, nullptr);
    Act([&] { ZEMDialogDriver::PressOK(restore); });
    EXPECT_EQ(Child(owner, "Decl"), saved);
    EXPECT_EQ(saved->GetTitle().ToUTF8(), "Declared Bar");
    // The window moves over from the renamed toolbar to the clone, so restoring neither opens a
    // second window nor loses the first.
    EXPECT_EQ(saved->GetRep() ? saved->GetRep()->GetDialog() : nullptr, window) << "the same window";
    EXPECT_EQ(_dialog->GetSelectedBar(), saved);
    owner->RemoveChild(ZEMString("Decl"));
  }
}

TEST_F(ToolbarsPageTest, TheMenuBarIsNeverRestored) {
  ZEMCmdContainer* menu = l_ZEMApplicationFrame::GetFrameMenu();
  ASSERT_NE(menu, nullptr);
  ZEMCurrentContainer = menu;
  const std::string before = Names(menu);
  // The box takes its toolbar from ZEMCurrentContainer, set above, so it can be made here without
  // the page. Open then finds it under the main window.
  Act([] { new ZEMRestoreToolBar(); });
  auto* restore = Open<ZEMRestoreToolBar>("RestoreWarning");
  ASSERT_NE(restore, nullptr);
  Act([&] { ZEMDialogDriver::PressOK(restore); });
  EXPECT_EQ(l_ZEMApplicationFrame::GetFrameMenu(), menu);
  EXPECT_EQ(Names(menu), before);
}

TEST_F(ToolbarsPageTest, RestoreAllContentsOnTheThreeLevels) {
  std::vector<ZEMCmdContainer*> owners{Frame(), Workshop(), Workbench()};
  for (ZEMCmdContainer* owner : owners) {
    UserToolbar(owner, "Made", "Made", {"FileNew"});
    ZEMCmdContainer* changed = UserToolbar(owner, "Changed", "Changed", {"FileNew"}, ZEMCmdAccess::Declared);
    // The clone is saved before the command is removed, so it still holds FileNew when the toolbar
    // itself has lost it.
    changed->SaveClone();
    changed->RemoveChild(ZEMString("FileNew"));
  }
  Press("pb4plus");
  auto* box = Open<ZEMRestoreAll>("RestoreAll");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetText().ToUTF8(), "Restore contents of all toolbars ?");
  // With no single toolbar waiting, the box acts on all of them on the three levels.
  EXPECT_EQ(ZEMCurrentContainer, nullptr);
  Act([&] { ZEMDialogDriver::PressOK(box); });
  for (ZEMCmdContainer* owner : owners) {
    SCOPED_TRACE(owner->GetName().str());
    EXPECT_EQ(Child(owner, "Made"), nullptr);
    // On each level the user's own toolbar must be gone, while the changed one has FileNew back,
    // no longer counts as the user's and has no clone left behind it.
    ZEMCmdContainer* changed = Child(owner, "Changed");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(Commands(changed), "FileNew");
    EXPECT_NE(changed->GetPersistence(), ZEMCmdAccess::User);
    EXPECT_TRUE(!changed->GetNext() || changed->GetNext()->GetName() != "Changed");
  }
}

TEST_F(ToolbarsPageTest, RestoreAllPositionsShowsHidesAndDocksAgain) {
  ZEMCmdContainer* standard = Child(Frame(), "Standard");
  ZEMCmdContainer* graphic = Child(Frame(), "GraphicProperties");
  ASSERT_TRUE(standard && graphic);
  // Both toolbars are turned round from their declared state: Standard, normally displayed, is
  // hidden, and GraphicProperties, normally hidden, is shown.
  standard->Hide(1);
  Act([&] { graphic->Show(Frame()->GetApplicationDocument()); });
  auto* window = dynamic_cast<ZEMDlgToolBar*>(standard->GetRep()->GetDialog());
  ASSERT_NE(window, nullptr);
  const unsigned long dock = window->GetDockState();
  // Picks a side that differs from the present one in any case: right if the toolbar is docked
  // left, otherwise left.
  window->SetDockState(dock == ZEMDlgDockLeft ? ZEMDlgDockRight : ZEMDlgDockLeft);
  const int cleaned = window->GetCleanSettingsCount();
  Press("pbRestorePos");
  auto* box = Open<ZEMRestoreAll>("RestoreAll");
  ASSERT_NE(box, nullptr);
  // Restoring contents and restoring positions use a box of the same name, so its text is what
  // tells that pbRestorePos opened the right one.
  EXPECT_EQ(box->GetText().ToUTF8(), "Restore position of all toolbars ?");
  Act([&] { ZEMDialogDriver::PressOK(box); });
  EXPECT_EQ(standard->IsDisplayed(), 1);
  EXPECT_EQ(graphic->IsDisplayed(), 0);
  EXPECT_EQ(window->GetDockState(), dock) << "docked again";
  // The count must have grown, which shows that the stored window settings were cleared too and
  // not just the dock state put back.
  EXPECT_GT(window->GetCleanSettingsCount(), cleaned);
}

}  // namespace
