// The road of one press: a widget of a starter, pressed through the driver,
// starts or stops its header's command.
#include <string>

#include "RepsTestSupport.h"
#include "ZEMCheckHeader.h"
#include "ZEMCmdRadioRepTBar.h"
#include "ZEMCmdSeparatorRep.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCurrentCommandHelpNotification.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDragCheckButton.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmRadioHeader.h"
#include "ZEMFrmSubMenu.h"
#include "ZEMFrmToolBar.h"
#include "ZEMRecord.h"

namespace {

// Builds widgets from a command tree and finds them again through the nodes. A test presses such a
// widget through ZEMDialogDriver, calls Turns(), then compares the header's state with the
// widget's, as both must tell the same.
class PressRoadTest : public RepsTest {
protected:
  // Toolbar "Tools" in the main window, with the buttons of the tree.
  ZEMFrmToolBar* Toolbar(ZEMCmdContainer* tree) {
    auto* toolbar = new ZEMFrmToolBar(Window(), ZEMString("Tools"), 0x80000000UL);
    // Walks the siblings from the first child, so separators get their representation in the same
    // pass and the order of the widgets is that of the tree.
    for (ZEMCmdAccess* child = tree->GetChild(); child; child = child->GetNext()) MakeRep(child, toolbar, 1);
    return toolbar;
  }
  // Menu bar > "Tools" submenu, with the items of the tree.
  ZEMFrmSubMenu* Menu(ZEMCmdContainer* tree) {
    // A submenu needs a menu bar above it; the bar is made anew at each call, with the main window
    // as its parent.
    auto* bar = new ZEMFrmBarMenu(Window());
    auto* menu = new ZEMFrmSubMenu(bar, ZEMString("Tools"), 0x80040000UL);
    for (ZEMCmdAccess* child = tree->GetChild(); child; child = child->GetNext()) MakeRep(child, menu, 0);
    return menu;
  }
  // The flag picks the kind of representation: 1 for a toolbar, 0 for a menu.
  static void MakeRep(ZEMCmdAccess* node, ZEMDialog* parent, int toolbar) {
    if (toolbar) node->CreateToolbarRep(parent);
    else node->CreateMenuRep(parent);
  }
  static void DestroyMenuRep(ZEMCmdAccess* node) { node->DestroyMenuRep(); }
  // Null if the node has no representation or if its widget is no check button, so a test has to
  // check the result before pressing.
  static ZEMDlgCheckButton* Button(ZEMCmdAccess* node) {
    return dynamic_cast<ZEMDlgCheckButton*>(node->GetRep() ? node->GetRep()->GetDialog() : nullptr);
  }
};

// The first press checks the button and takes the command state to 1; the second unchecks it and
// takes it back to 0. After the stop the list of running commands still exists but is empty.
TEST_F(PressRoadTest, AToolbarButtonStartsWhenCheckedAndStopsWhenReleased) {
  ZEMCommandHeader* header = Declare("TstOpen");
  ZEMCmdContainer* tree = Tree("Tools", {"TstOpen"});
  Toolbar(tree);
  ZEMCmdStarter* starter = StarterOf(tree, "TstOpen");
  ZEMDlgCheckButton* button = Button(starter);
  ASSERT_NE(button, nullptr);
  // Toolbar buttons are of the class that can also be dragged, which the drag tests below rely on.
  EXPECT_NE(dynamic_cast<ZEMDragCheckButton*>(button), nullptr);
  EXPECT_EQ(RepOf(starter)->GetHeader(), header);
  EXPECT_EQ(button->GetFather(), starter->GetRep());
  EXPECT_EQ(header->NbRep(), 1);

  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  // The state is read after the event loop has run, not straight after the press.
  Turns();
  EXPECT_EQ(header->GetCmdState(), 1);
  EXPECT_EQ(button->GetState(), ZEMDlgChecked);

  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  Turns();
  EXPECT_EQ(header->GetCmdState(), 0);
  EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);
  ASSERT_NE(header->GetRunningCommands(), nullptr);
  EXPECT_EQ(header->GetRunningCommands()->Size(), 0);
}

// The current workbench decides one style bit, 0x100000: set for TextStyle, clear for
// DefaultStyle. Three kinds of header are tried, as each makes its buttons through its own
// representation.
TEST_F(PressRoadTest, ToolbarButtonsTakeTheToolbarStyleOfTheCurrentWorkbench) {
  // Plain, check and select-header buttons of a toolbar, made while a
  // workbench of each style is current.
  Declare("TstPlain");
  new ZEMCheckHeader(ZEMString("TstCheck"), ZEMString(""));
  Declare("TstItem1");
  Declare("TstItem2");
  auto* select = new ZEMFrmRadioHeader(ZEMString("SelectHeader"));
  select->AddItem(ZEMString("TstItem1"));
  select->AddItem(ZEMString("TstItem2"));
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  auto* workshop = new ZEMCmdWorkshop(ZEMString("Part"), ZEMCmdAccess::Declared);
  auto* workbench = new ZEMCmdWorkbench(ZEMString("PartDesign"), ZEMCmdAccess::Declared);
  workshop->SetWorkbench(workbench);
  // The style comes from the current workbench, so the whole chain is set up: workbench in
  // workshop, workshop in frame, and that workshop made current.
  workshop->SetCurrentWorkbench(workbench);
  frame->SetNext(workshop);
  frame->SetCurrentWorkshopFromContext(workshop, 0);
  for (const auto& [style, bit] : {std::pair{ZEMCmdWorkbench::TextStyle, 0x100000UL},
                                   std::pair{ZEMCmdWorkbench::DefaultStyle, 0UL}}) {
    // Set before the toolbar is built, as the style is taken while a button is made.
    workbench->SetToolbarStyle(style);
    ZEMCmdContainer* tree = Tree("Tools", {"TstPlain", "TstCheck", "SelectHeader"});
    Toolbar(tree);
    EXPECT_EQ(Button(StarterOf(tree, "TstPlain"))->GetStyle() & 0x100000UL, bit) << "plain, style " << style;
    EXPECT_EQ(Button(StarterOf(tree, "TstCheck"))->GetStyle() & 0x100000UL, bit) << "check, style " << style;
    // A select header has no single button; its representation holds one per item, counted from 1.
    auto* radio = dynamic_cast<ZEMCmdRadioRepTBar*>(RepOf(StarterOf(tree, "SelectHeader")));
    ASSERT_NE(radio, nullptr);
    ASSERT_EQ(radio->GetButtonCount(), 2);
    for (int n = 1; n <= 2; ++n)
      EXPECT_EQ(radio->GetButton(n)->GetStyle() & 0x100000UL, bit) << "select button " << n << ", style " << style;
    // Takes the first pass's buttons away before the next pass builds its own tree with the other
    // style.
    for (ZEMCmdAccess* child = tree->GetChild(); child; child = child->GetNext()) child->DestroyToolbarRep();
  }
  // Puts the shared frame back to no current workshop, so that later tests do not build their
  // buttons in this workbench's style.
  frame->SetCurrentWorkshopFromContext(nullptr, 0);
}

// Declaring an identifier a second time replaces its header. The command that runs must pass to
// the new header, or the checked button could no longer stop it and a press would start a second
// one.
TEST_F(PressRoadTest, AHeaderReplacedWhileItsCommandRunsHandsItOver) {
  // A global toolbar whose button started its command.
  ZEMWeakRef<ZEMCommandHeader> first(Declare("TstRun"));
  auto* tools = new ZEMCmdContainer(ZEMString("Tools"), ZEMCmdAccess::Declared);
  ASSERT_EQ(tools->AddChild(new ZEMCmdStarter(ZEMString("TstRun"), ZEMCmdAccess::Declared)), S_OK);
  // Hung under the application frame, which makes this a global toolbar; the trees of the other
  // tests come from Tree().
  ASSERT_EQ(l_ZEMApplicationFrame::GetFrame()->SetChild(tools), S_OK);
  Toolbar(tools);
  ZEMCmdStarter* starter = StarterOf(tools, "TstRun");
  ZEMDlgCheckButton* button = Button(starter);
  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  Turns();
  ASSERT_EQ(first->GetCmdState(), 1);
  ASSERT_EQ(first->GetRunningCommands()->Size(), 1);
  // The list counts from 1, so this is the first and single running command. The weak reference
  // shows later whether it was destroyed, without keeping it alive.
  ZEMWeakRef<ZEMCommand> running((*first->GetRunningCommands())[1]);

  // A module declares the identifier again with another command class.
  ZEMCommandHeader* second = Declare("TstRun", "ZEMHdrTstLazyCommand");
  EXPECT_FALSE(first) << "replaced";
  // The representation was not rebuilt: the same one now points to the new header.
  EXPECT_EQ(RepOf(starter)->GetHeader(), second);
  EXPECT_EQ(second->GetCmdState(), 1) << "it follows the command that runs";
  ASSERT_NE(second->GetRunningCommands(), nullptr);
  EXPECT_EQ(second->GetRunningCommands()->Size(), 1);
  EXPECT_EQ(button->GetState(), ZEMDlgChecked);

  // Pressed again: that command stops, and nothing starts beside it.
  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  Turns();
  // An empty reference means the command itself is gone, not just dropped from the header's list.
  EXPECT_EQ(running.Get(), nullptr);
  EXPECT_EQ(second->GetCmdState(), 0);
  EXPECT_EQ(second->GetRunningCommands()->Size(), 0);
  EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);
  // The command selector is empty as well, so the press did not start a command of the new class.
  EXPECT_TRUE(ZEMCommandSelector::GetCommandSelectorInstance()->GetCommands().empty());
}

// Choosing the item of a running command normally stops it. While the main record captures or
// replays, the second choice leaves the command running and prints a message instead.
TEST_F(PressRoadTest, AMenuItemOfARunningCommandStopsItExceptDuringCaptureOrReplay) {
  struct Case {
    const char* name;
    int capture;
    int replay;
    // 0 if the second choice stopped the command, 1 if it still runs; the printed message is
    // expected exactly in the second case.
    int stateAfterSecondChoice;
  };
  for (const Case& c : {Case{"plain", 0, 0, 0}, Case{"capture", 1, 0, 1}, Case{"replay", 0, 1, 1}}) {
    SCOPED_TRACE(c.name);
    ZEMRecord record;
    record.SetCapture(c.capture);
    record.SetReplay(c.replay);
    ZEMRecord::SetMain(&record);
    // A separate identifier per case, such as TstMenucapture, keeps a header and its state from
    // being shared between cases.
    const std::string id = std::string("TstMenu") + c.name;
    ZEMCommandHeader* header = Declare(id.c_str());
    ZEMCmdContainer* tree = Tree(id.c_str(), {id});
    ZEMFrmSubMenu* menu = Menu(tree);
    auto* item = dynamic_cast<ZEMDlgPushItem*>(StarterOf(tree, id.c_str())->GetRep()->GetDialog());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetParent(), menu);

    ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
    Turns();
    EXPECT_EQ(header->GetCmdState(), 1);
    // Captures the output of the second choice alone, so a message from the first would not count.
    testing::internal::CaptureStdout();
    ASSERT_EQ(ZEMDialogDriver::ChooseMenuItem(item), S_OK);
    Turns();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(header->GetCmdState(), c.stateAfterSecondChoice);
    EXPECT_EQ(out.find("ZEMCmdStarterRepMenu::Pressed is used in the other case") != std::string::npos,
              c.stateAfterSecondChoice == 1);
    // The record is a local of the loop body, so the main pointer is cleared before it goes out of
    // scope. It also ends capture or replay before the command is stopped.
    ZEMRecord::SetMain(nullptr);
    // In the capture and replay cases the command still runs here and would otherwise be carried
    // into the next case.
    ZEMCommandHeader::StopCommand(ZEMString(id.c_str()));
    Turns();
  }
}

// In customise mode a press must not start a command, and the button must return to unchecked
// while staying enabled. The help command differs in one point: its press is passed to the
// customise dialog as a notification.
TEST_F(PressRoadTest, WhileCustomisingAPressStartsNothingAndTheButtonComesBack) {
  ZEMCommandHeader* header = Declare("TstCusto");
  Declare("ZEMHelpOnCurrentCommand");
  ZEMCmdContainer* tree = Tree("Tools", {"TstCusto", "ZEMHelpOnCurrentCommand"});
  Toolbar(tree);
  // Started after the toolbar was built, so buttons that already exist have to obey the mode too.
  // The returned dialog records the type names of what it receives.
  RecordingCustomize* dialog = BeginCustomize();
  ZEMDlgCheckButton* button = Button(StarterOf(tree, "TstCusto"));
  ZEMDlgCheckButton* help = Button(StarterOf(tree, "ZEMHelpOnCurrentCommand"));
  ASSERT_TRUE(button && help);

  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  Turns();
  EXPECT_EQ(header->GetCmdState(), 0);
  EXPECT_EQ(button->GetState(), ZEMDlgUnchecked);
  EXPECT_EQ(button->GetSensitivity(), ZEMDlgEnable);
  EXPECT_TRUE(dialog->received.empty());

  ASSERT_EQ(ZEMDialogDriver::Press(help), S_OK);
  Turns();
  EXPECT_EQ(help->GetState(), ZEMDlgUnchecked);
  // Exactly one entry: the earlier press of the ordinary button has sent nothing to the dialog.
  EXPECT_EQ(dialog->received, std::vector<std::string>{"ZEMCurrentCommandHelpNotification"});
  EXPECT_EQ(ZEMCommandHeader::GetHeaderFromList(ZEMString("ZEMHelpOnCurrentCommand"), 0)->GetCmdState(), 0);
}

// The representation survives its header. It reads as having none until a press finds, through the
// starter's identifier, a header declared since.
TEST_F(PressRoadTest, AHeaderDeletedUnderItsRepIsFoundAgainThroughTheStarterAtTheNextPress) {
  ZEMCommandHeader* first = Declare("TstAgain");
  ZEMCmdContainer* tree = Tree("Tools", {"TstAgain"});
  Toolbar(tree);
  ZEMCmdStarter* starter = StarterOf(tree, "TstAgain");
  ZEMCmdStarterRep* rep = RepOf(starter);
  ZEMDlgCheckButton* button = Button(starter);
  first->Release();
  // Null rather than a dangling pointer: the representation has noticed that the header is gone.
  EXPECT_EQ(rep->GetHeader(), nullptr);

  // No header at all: the press starts nothing.
  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  Turns();
  EXPECT_EQ(rep->GetHeader(), nullptr);
  ZEMDialogDriver::Press(button);

  ZEMCommandHeader* second = Declare("TstAgain");
  ASSERT_EQ(ZEMDialogDriver::Press(button), S_OK);
  Turns();
  // The new header was declared on its own, with no link made to this representation; the
  // identifier connects them.
  EXPECT_EQ(rep->GetHeader(), second);
  EXPECT_EQ(second->GetCmdState(), 1);
}

// Checks what a drop target can read during a drag: the text names the header, and the allowed
// effects are copy alone in normal use, copy or move while customising.
TEST_F(PressRoadTest, ADragFromAButtonCarriesTheHeaderTextWithTheEffectsOfTheMode) {
  struct Case {
    bool customise;
    int effects;
  };
  for (const Case& c : {Case{false, ZEMDlgDropCopy}, Case{true, ZEMDlgDropCopy | ZEMDlgDropMove}}) {
    SCOPED_TRACE(c.customise ? "customising" : "not customising");
    const char* id = c.customise ? "TstDragC" : "TstDrag";
    Declare(id);
    ZEMCmdContainer* tree = Tree(id, {id});
    ZEMFrmToolBar* toolbar = Toolbar(tree);
    if (c.customise) BeginCustomize();
    auto* target = new ZEMDlgLabel(toolbar, ZEMString("target"));
    ZEMUnicodeString seen;
    int allowed = 0;
    bool fromHere = false;
    // The target's father receives its notifications, so this command is made father of the label
    // to look into the drag from the target's side.
    auto* watcher = new ZEMCommand(ZEMString("watcher"));
    target->SetFather(watcher);
    // The drag data belong to the drag in progress, so they are copied out at drag enter and
    // compared once it is over.
    watcher->AddAnalyseNotificationCB(target, target->GetDragEnterNotification()->IsA(),
                                      ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification*, void*) {
                                        ZEMInteractiveApplication::GetDragText(
                                            ZEMString(ZEMCmdRep::CommandBindNativeFormat()), seen);
                                        allowed = ZEMInteractiveApplication::GetDragAllowedEffects();
                                        fromHere = ZEMInteractiveApplication::IsDragFromThisProcess();
                                      }));
    // Starts at a value the drag does not return here, so the 0 checked below was really written.
    int effect = -1;
    EXPECT_EQ(ZEMDialogDriver::DragAndDrop(Button(StarterOf(tree, id)), target, 3, 4, 0, &effect), S_OK);
    EXPECT_EQ(seen.ToUTF8(), std::string("ZEMCommandHeader:") + id);
    EXPECT_EQ(allowed, c.effects);
    EXPECT_TRUE(fromHere);
    // The watcher looks but accepts nothing, so the drag runs to its end with effect 0 and still
    // returns S_OK.
    EXPECT_EQ(effect, 0);
    // The callback refers to locals of this loop body, so the watcher is deleted before they go.
    ZEMCommandDeletion(watcher);
    // Called in both passes, also in the one that did not begin customising.
    EndCustomize();
    Turns();
  }
}

// The identifier NoCmd is a special case: its button exists, but a drag from it returns S_FALSE
// instead of S_OK, and it shows no short help.
TEST_F(PressRoadTest, ANoCmdButtonOffersNoDrag) {
  Declare("NoCmd");
  ZEMCmdContainer* tree = Tree("Tools", {"NoCmd"});
  ZEMFrmToolBar* toolbar = Toolbar(tree);
  auto* target = new ZEMDlgLabel(toolbar, ZEMString("target"));
  ZEMDlgCheckButton* button = Button(StarterOf(tree, "NoCmd"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(ZEMDialogDriver::DragAndDrop(button, target, 0, 0), S_FALSE);
  EXPECT_TRUE(button->GetShortHelp().u16().empty());
}

// Shows the same two commands and separator in a toolbar and in a menu, then compares the whole
// widget tree as text. One command is started and the other unavailable, so the dump covers the
// checked and disabled states.
TEST_F(PressRoadTest, AToolbarAndAMenuBuiltFromATreeShowWhatTheUserSees) {
  ZEMCommandHeader* open = Declare("TstOpen");
  open->SetTitle(ZEMUStr("Open..."));
  open->SetAccelerator(ZEMUStr("Ctrl+O"));
  open->SetIconName(ZEMString("I_Open"));
  ZEMCommandHeader* run = Declare("TstRun");
  run->SetTitle(ZEMUStr("Run"));
  // Made unavailable before the widgets exist, so they have to take the state over when they are
  // created.
  run->BecomeUnavailable();
  ZEMCmdContainer* tree = Tree("Tools", {"TstOpen", "-", "TstRun"});
  ZEMFrmToolBar* toolbar = Toolbar(tree);
  ZEMDlgCheckButton* openButton = Button(StarterOf(tree, "TstOpen"));
  ZEMDlgCheckButton* runButton = Button(StarterOf(tree, "TstRun"));
  // The other tree of the menu: a node holds one representation.
  ZEMCmdContainer* menuTree = Tree("Tools", {"TstOpen", "-", "TstRun"});
  ZEMFrmSubMenu* menu = Menu(menuTree);
  ASSERT_EQ(ZEMDialogDriver::Press(openButton), S_OK);
  Turns();
  EXPECT_EQ(open->GetCmdState(), 1);
  EXPECT_EQ(ZEMDialogDriver::Press(runButton), E_FAIL) << "a disabled button";

  // Taken after the press, so the toolbar button reads "checked"; the menu item of the same
  // running command shows no check state. The separator is a label titled with one space in the
  // toolbar and a separator item in the menu.
  EXPECT_EQ(ZEMDialogDump(Window()),
            "ZEMDlgDocument \"Main\"\n"
            "  ZEMFrmToolBar \"Tools\" dock=top\n"
            "    ZEMDragCheckButton \"TstOpen\" title=\"Open...\" checked accel=\"Ctrl+O\" icon=\"I_Open\"\n"
            "    ZEMDlgLabel \"Separator\" title=\" \"\n"
            "    ZEMDragCheckButton \"TstRun\" title=\"Run\" disabled unchecked\n"
            "  ZEMFrmBarMenu \"MenuBar\"\n"
            "    ZEMFrmSubMenu \"Tools\"\n"
            "      ZEMDlgPushItem \"TstOpen\" title=\"Open...\" accel=\"Ctrl+O\" icon=\"I_Open\"\n"
            "      ZEMDlgSeparatorItem \"Separator\"\n"
            "      ZEMDlgPushItem \"TstRun\" title=\"Run\" disabled\n");

  // Every widget made for a command carries the command style bit.
  for (ZEMDialog* parent : {static_cast<ZEMDialog*>(toolbar), static_cast<ZEMDialog*>(menu)})
    for (int i = 1; i <= parent->GetChildCount(); ++i)
      EXPECT_EQ(parent->GetChildFromChildNumber(i)->GetStyle() & 0x80000000UL, 0x80000000UL)
          << parent->GetChildFromChildNumber(i)->GetName().str();
}

// Destroying a node's representation must remove the widget, lower the header's count and clear
// the node's pointer, while the nodes themselves stay for another use.
TEST_F(PressRoadTest, DestroyingTheRepsTakesTheirWidgetsAndCounts) {
  ZEMCommandHeader* header = Declare("TstGone");
  ZEMCmdContainer* tree = Tree("Tools", {"TstGone", "-"});
  ZEMFrmSubMenu* menu = Menu(tree);
  EXPECT_EQ(header->NbRep(), 1);
  // Two children but one representation for the header: the second child is the separator, which
  // belongs to no header.
  EXPECT_EQ(menu->GetChildCount(), 2);
  ZEMWeakRef<ZEMCmdRep> rep(StarterOf(tree, "TstGone")->GetRep());
  // Walking on from child is possible because just the representation is destroyed; the node and
  // its GetNext() remain.
  for (ZEMCmdAccess* child = tree->GetChild(); child; child = child->GetNext()) DestroyMenuRep(child);
  Turns();
  EXPECT_EQ(rep.Get(), nullptr);
  EXPECT_EQ(menu->GetChildCount(), 0);
  EXPECT_EQ(header->NbRep(), 0);
  for (ZEMCmdAccess* child = tree->GetChild(); child; child = child->GetNext()) EXPECT_EQ(child->GetRep(), nullptr);
}

}  // namespace
