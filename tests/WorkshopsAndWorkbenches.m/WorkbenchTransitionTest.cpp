// Transitions: the sources, the target workshop, the next-workbench
// request, the "_trans" extensions in order, the change-workbench command;
// the workbench services, the exported entry points and the panel.
#include "WbCatalogueSupport.h"
#include "ZEMAfrStartWorkbench.h"
#include "ZEMChangeWorkbenchCommand.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMEventLoop.h"
#include "ZEMExtIWorkbenchTransition.h"
#include "ZEMFrmWorkbenchPanel.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMObject.h"
#include "ZEMWorkbenchServices.h"
#include "ZEMWorkbenchTransitionCmd.h"

namespace {

using Strings = std::vector<std::string>;

// Starts the frame for each test and reads what the "_trans" extensions write into the catalogue
// journal. A journal line has the form "asked extension(source workshop,source workbench,target
// workshop,target workbench)".
class TransitionTest : public CatalogueTest {
protected:
  TransitionTest() { StartFrame(); }
  // Hands out the journal's own lines by reference, so Asked().clear() empties the journal itself
  // and not a copy.
  Strings& Asked() { return CatJournal()->Lines(); }
  // Joins the pending request as "workshop/workbench"; a plain "/" therefore means that both names
  // are empty and nothing is requested.
  static std::string Next() {
    ZEMString workshop, workbench;
    ZEMWorkbench::GetNextWorkbench(workshop, workbench);
    return workshop.str() + "/" + workbench.str();
  }
  // The test workshop current with TstWbA.
  ZEMCmdWorkshop* InWorkshop() {
    // The workbench is set explicitly because an earlier round may have left another one current.
    // The journal is cleared last, so that lines written while entering do not count in the test.
    ZEMCmdWorkshop* workshop = EnterTestWorkshop();
    if (workshop) workshop->SetCurrentWorkbench(ZEMString("TstWbA"));
    Asked().clear();
    return workshop;
  }
  // As a widget callback asks: the switch comes with the next turn.
  static void InCallback(const std::function<void()>& act) { ZEMEventLoop::Get().RunAsAnalysis(act); }
};

// With no workshop current both source names are "General", so "General_trans" is asked twice:
// once in the place of the source workbench, once in that of the source workshop. The target
// workbench and its workshop follow.
TEST_F(TransitionTest, WithoutWorkshopTheSourcesAreGeneralAndTheRequestWaits) {
  ZEMWorkbench::DoTransition(ZEMString("TstWbB"));
  EXPECT_EQ(Asked(), (Strings{"General_trans(General,General,TstWbWs,TstWbB)",
                              "General_trans(General,General,TstWbWs,TstWbB)",
                              "TstWbB_trans(General,General,TstWbWs,TstWbB)",
                              "TstWbWs_trans(General,General,TstWbWs,TstWbB)"}));
  EXPECT_EQ(Next(), "TstWbWs/TstWbB");
  EXPECT_EQ(Letter()->GetCurrentWorkshop(), nullptr);
  // Entering the workshop uses up the waiting request: TstWbB becomes current, and the request
  // reads "/" afterwards.
  ZEMCmdWorkshop* workshop = EnterTestWorkshop();
  ASSERT_NE(workshop, nullptr);
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbB") << "the workshop takes the request";
  EXPECT_EQ(Next(), "/");
}

// The order is source workbench, source workshop, target workbench, target workshop, and the first
// extension that answers 1 ends the round. The switch itself comes with a later turn of the event
// loop, and not at all when an extension took the transition.
TEST_F(TransitionTest, ExtensionsAreAskedInOrderAndTheChangeCommandSwitchesOnItsOwnNotification) {
  struct Case {
    const char* label;
    const char* target;
    const char* taker;  // the extension that answers 1, or null
    Strings asked;
    const char* after;  // current workbench after the next turn
  };
  // When TstWbC_trans takes the move from TstWbA to TstWbC, it is the third one asked, so the
  // target workshop's TstWbWs_trans is missing from the list and TstWbA stays current. In the last
  // row the target lies in TstCatWsA; the workbench compared is still that of TstWbWs, which keeps
  // TstWbA.
  const Case cases[] = {
      {"nobody takes it", "TstWbB", nullptr,
       {"TstWbA_trans(TstWbWs,TstWbA,TstWbWs,TstWbB)", "TstWbWs_trans(TstWbWs,TstWbA,TstWbWs,TstWbB)",
        "TstWbB_trans(TstWbWs,TstWbA,TstWbWs,TstWbB)", "TstWbWs_trans(TstWbWs,TstWbA,TstWbWs,TstWbB)"},
       "TstWbB"},
      {"the source workbench takes it", "TstWbB", "TstWbA_trans", {"TstWbA_trans(TstWbWs,TstWbA,TstWbWs,TstWbB)"},
       "TstWbA"},
      {"the target workbench takes it", "TstWbC", "TstWbC_trans",
       {"TstWbA_trans(TstWbWs,TstWbA,TstWbWs,TstWbC)", "TstWbWs_trans(TstWbWs,TstWbA,TstWbWs,TstWbC)",
        "TstWbC_trans(TstWbWs,TstWbA,TstWbWs,TstWbC)"},
       "TstWbA"},
      {"the current one again", "TstWbA", nullptr,
       {"TstWbA_trans(TstWbWs,TstWbA,TstWbWs,TstWbA)", "TstWbWs_trans(TstWbWs,TstWbA,TstWbWs,TstWbA)",
        "TstWbA_trans(TstWbWs,TstWbA,TstWbWs,TstWbA)", "TstWbWs_trans(TstWbWs,TstWbA,TstWbWs,TstWbA)"},
       "TstWbA"},
      {"a workbench of another workshop", "TstCatMulti", nullptr,
       {"TstWbA_trans(TstWbWs,TstWbA,TstCatWsA,TstCatMulti)", "TstWbWs_trans(TstWbWs,TstWbA,TstCatWsA,TstCatMulti)",
        "TstCatMulti_trans(TstWbWs,TstWbA,TstCatWsA,TstCatMulti)",
        "TstCatWsA_trans(TstWbWs,TstWbA,TstCatWsA,TstCatMulti)"},
       "TstWbA"},
  };
  for (const Case& c : cases) {
    ZEMCmdWorkshop* workshop = InWorkshop();
    ASSERT_NE(workshop, nullptr);
    // The journal value "take.<extension>" makes that extension answer 1. It is set back to 0
    // below, otherwise the following rounds would stop at the same extension.
    if (c.taker) CatJournal()->Set(std::string("take.") + c.taker, 1);
    InCallback([&] { ZEMWorkbench::DoTransition(ZEMString(c.target)); });
    EXPECT_EQ(Asked(), c.asked) << c.label;
    EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbA") << c.label << ": not inside the callback";
    // The request is stored in each round, also when an extension takes the transition and no
    // switch follows.
    EXPECT_EQ(Next(), std::string(c.target == std::string("TstCatMulti") ? "TstCatWsA/" : "TstWbWs/") + c.target)
        << c.label;
    // Here the change command gets its turn; before this the workbench must still be TstWbA.
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(workshop->GetCurrentWorkbenchName(), c.after) << c.label;
    if (c.taker) CatJournal()->Set(std::string("take.") + c.taker, 0);
    // A request may still be waiting, for instance the one for the other workshop. Dropping it
    // lets the next round start from "/".
    ZEMWorkbench::ResetNextWorkbench();
  }
}

TEST_F(TransitionTest, AnUnknownTargetOnlyShowsTheBusyCursor) {
  ZEMCmdWorkshop* workshop = InWorkshop();
  // A made-up request is put in place first. Finding "Kept/Kept" later proves that an unknown
  // target neither overwrites nor resets a request, which an empty one could not show.
  ZEMWorkbench::SetNextWorkbench(ZEMString("Kept"), ZEMString("Kept"));
  ZEMWorkbench::DoTransition(ZEMString("NoSuchWorkbench"));
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(Next(), "Kept/Kept");
  EXPECT_EQ(ZEMAfrStartWorkbench(ZEMString("NoSuchWorkbench")), E_FAIL);
  EXPECT_EQ(Next(), "Kept/Kept") << "nothing changes";
  // The return value 0 means that the request was accepted, not that the switch is done. Inside
  // the callback the request can be read, and the workbench changes once the loop has run.
  InCallback([&] {
    EXPECT_EQ(ZEMAfrStartWorkbench(ZEMString("TstWbC")), 0);
    EXPECT_EQ(Next(), "TstWbWs/TstWbC");
  });
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbC");
}

// Covers the service functions: transitions with all four names given, title and icon lookup, and
// the list of workbenches.
TEST_F(TransitionTest, TheServicesTakeExplicitNames) {
  ZEMCmdWorkshop* workshop = InWorkshop();
  // An empty target workshop is the target's own; empty sources are "General".
  ZEMWorkbenchServices::DoTransition(ZEMString(""), ZEMString(""), ZEMString(""), ZEMString("TstCatMulti"));
  EXPECT_EQ(Next(), "TstCatWsA/TstCatMulti");
  ASSERT_FALSE(Asked().empty());
  EXPECT_EQ(Asked().front(), "General_trans(General,General,TstCatWsA,TstCatMulti)");
  EXPECT_EQ(workshop, Letter()->GetCurrentWorkshop()) << "\"General\" is no workshop to make current";
  Asked().clear();
  ZEMWorkbench::ResetNextWorkbench();
  // With the target workshop left empty it has to be found through the workbench, and this name
  // leads to none. No extension is asked, and the request stays as empty as the reset left it.
  ZEMWorkbenchServices::DoTransition(ZEMString(""), ZEMString(""), ZEMString(""), ZEMString("NoSuchWorkbench"));
  EXPECT_TRUE(Asked().empty());
  EXPECT_EQ(Next(), "/");
  ZEMWorkbenchServices::DoTransition(ZEMString("TstWbWs"), ZEMString("TstWbA"), ZEMString("TstWbWs"),
                                     ZEMString("TstWbC"));
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbC");

  // Both outputs start with a marker, so that a failed lookup, which returns 0, can be seen to
  // leave them alone.
  ZEMUnicodeString title(u"untouched");
  ZEMString icon("untouched");
  EXPECT_EQ(ZEMWorkbenchServices::GetWorkbenchTitleAndIconName(ZEMString("Nope"), title, icon), 0);
  EXPECT_EQ(title, ZEMUnicodeString(u"untouched"));
  EXPECT_EQ(icon, "untouched");
  // The catalogue written here holds an icon but no title, and the title expected below is the
  // plain name "TstCatA1".
  WriteRscCatalog("TstCatA1", "TstCatA1.Icon.NormalRep = \"I_Rep\";\n");
  EXPECT_EQ(ZEMWorkbenchServices::GetWorkbenchTitleAndIconName(ZEMString("TstCatA1"), title, icon), 1);
  EXPECT_EQ(title, ZEMUnicodeString(u"TstCatA1"));
  EXPECT_EQ(icon, "I_Rep");
  // The stale entry has to go: if the call appended to the list it was given, the size would be
  // one larger than that of the catalogue.
  ZEMListValZEMUnicodeString titles{ZEMUnicodeString(u"stale")}, names;
  ZEMWorkbenchServices::GetWorkbenches(titles, names);
  EXPECT_EQ(titles.Size(), ZEMWorkbench::GetWorkbenches().Size());
  // Index 1 is the first entry in both lists, so this compares the first name with the first
  // workbench of the catalogue.
  EXPECT_EQ(names[1], ZEMUnicodeString::FromUTF8(ZEMWorkbench::GetWorkbenches()[1]->GetName().view()));
  EXPECT_EQ(ZEMWorkbenchServices::ZEMAfrGetSelectionModeForFilter(), 0);
}

// Both commands destroy themselves once they have had their turn. Weak references watch this,
// since a raw pointer could not be used after the loop has run.
TEST_F(TransitionTest, TheOneShotCommandsGoAway) {
  ZEMCmdWorkshop* workshop = InWorkshop();
  ZEMWeakRef<ZEMCommand> nullCommand;
  // Built inside a callback, so the command does its work in the next turn and not while it is
  // being constructed.
  InCallback([&] { nullCommand = new ZEMChangeWorkbenchCommand(nullptr, workshop->GetCurrentWorkbench()); });
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(nullCommand.Get(), nullptr) << "a null workshop switches nothing and still goes";
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbA");

  // The empty name comes first and the real one second, so TstWbB is the workbench expected at the
  // end; a command with nothing to switch to must go away as well.
  for (const char* name : {"", "TstWbB"}) {
    auto* command = new ZEMWorkbenchTransitionCmd(ZEMString(name));
    // The weak reference is taken before Activate, while the command is certain to exist.
    ZEMWeakRef<ZEMCommand> alive(command);
    command->Activate(nullptr, nullptr);
    ZEMEventLoop::Get().RunUntilIdle();
    EXPECT_EQ(alive.Get(), nullptr) << name;
  }
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbB");
}

// Opens a document of type "TstDoc" when entered.
class TstDocTransition : public ZEMExtIWorkbenchTransition {
public:
  // The document type is the one thing this class adds; the decision when to act stays with the
  // base class.
  TstDocTransition() { _documentType = ZEMString("TstDoc"); }
};
// Leaves the document type unset, which makes the base class answer 0 even when a workshop is
// entered with the matching workbench.
class TstUntypedTransition : public ZEMExtIWorkbenchTransition {};

// Calls the extension directly, without the frame's transition steps. It answers 1 when it acts
// and 0 when it leaves the move to others.
TEST_F(TransitionTest, TheDocumentTransitionActsOnlyWhenAWorkshopIsEntered) {
  ZEMInterfaceDictionary::Register("TstDocBench_trans", ZEMIWorkbenchTransition::ClassId(), "ZEMIWorkbenchTransition",
                                   &ZEMMakeExtension<TstDocTransition>);
  ZEMInterfaceDictionary::Register("TstUntyped_trans", ZEMIWorkbenchTransition::ClassId(), "ZEMIWorkbenchTransition",
                                   &ZEMMakeExtension<TstUntypedTransition>);
  // The four names go to DoTransition in this order: source workshop, source workbench, target
  // workshop, target workbench. The type is the name of the object whose extension is looked up.
  struct Case {
    const char* type;
    const char *wl, *bl, *we, *be;
    int answer;
  };
  // "TstDocBench_trans" acts for the target "TstDocBench". Coming from Other/OtherBench gives 1,
  // and so does the move from Ws/TstDocBench to itself. Coming from Ws/AnotherBench gives 0,
  // because the workshop is the same and the workbench is not. Another target workbench gives 0
  // too.
  const Case cases[] = {
      {"TstDocBench_trans", "Other", "OtherBench", "Ws", "TstDocBench", 1},
      {"TstDocBench_trans", "Ws", "TstDocBench", "Ws", "TstDocBench", 1},
      {"TstDocBench_trans", "Ws", "AnotherBench", "Ws", "TstDocBench", 0},
      {"TstDocBench_trans", "Other", "OtherBench", "Ws", "SomeoneElse", 0},
      {"TstUntyped_trans", "Other", "OtherBench", "Ws", "TstUntyped", 0},
  };
  for (const Case& c : cases) {
    auto* object = new ZEMObject(c.type);
    ZEMIWorkbenchTransition* transition = nullptr;
    // A successful QueryInterface hands out a reference of its own, so the interface and the
    // object are each released once below.
    ASSERT_TRUE(SUCCEEDED(object->QueryInterface(IID_ZEMIWorkbenchTransition, reinterpret_cast<void**>(&transition))));
    EXPECT_EQ(transition->DoTransition(ZEMString(c.wl), ZEMString(c.bl), ZEMString(c.we), ZEMString(c.be)), c.answer)
        << c.type << " " << c.wl << "/" << c.bl << " -> " << c.we << "/" << c.be;
    transition->Release();
    object->Release();
  }
  EXPECT_EQ(ZEMExtIWorkbenchTransition::CreateItself(), nullptr);
}

// A lookup from the visible title back to the identifier: "Second" leads to "TstCatA2". An empty
// or unknown title gives E_FAIL and must leave the caller's string as it was.
TEST_F(TransitionTest, AnIdentifierIsFoundByItsTitleWhateverTheOutputHeld) {
  WriteMsgCatalog("TstCatA2", "TstCatA2.Title = \"Second\";\n");
  ZEMString identifier;  // no text yet
  EXPECT_EQ(ZEMAfrGetWorkbenchIdentifierFromNLSName(ZEMUnicodeString(u"Second"), identifier), 0);
  EXPECT_EQ(identifier, "TstCatA2");
  ZEMString kept("kept");
  EXPECT_EQ(ZEMAfrGetWorkbenchIdentifierFromNLSName(ZEMUnicodeString(), kept), E_FAIL);
  EXPECT_EQ(ZEMAfrGetWorkbenchIdentifierFromNLSName(ZEMUnicodeString(u"Nobody"), kept), E_FAIL);
  EXPECT_EQ(kept, "kept");
}

// ---------------------------------------------------------------- the panel

class PanelTest : public TransitionTest {
protected:
  // Creates the panel inside a callback and keeps a weak reference beside the returned pointer.
  // The panel destroys itself when it closes, so after a close only _panel may be asked whether it
  // still exists.
  ZEMFrmWorkbenchPanel* Open() {
    ZEMFrmWorkbenchPanel* panel = nullptr;
    InCallback([&] { panel = new ZEMFrmWorkbenchPanel(); });
    _panel = panel;
    return panel;
  }
  // Reads the stored "do not show at start" choice: 0 for an unchecked box, 1 for a checked one.
  // If there is no repository, the answer stays -1, which neither expectation accepts.
  static int NoShowStored() {
    int value = -1;
    if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral"))
      general->ReadSetting("WorkbenchPanel_NoShowAtStart", value);
    return value;
  }
  // Turns null when the panel is destroyed; Open points it at the newest panel.
  ZEMWeakRef<ZEMFrmWorkbenchPanel> _panel;
};

// Favourites fill a grid of three columns from left to right. With seven of them the last, at
// index 6, lands at row 6 / 3 = 2 and column 6 % 3 = 0; the spacer frames follow in row 3, one per
// column.
TEST_F(PanelTest, SevenFavouritesMakeThreeRowsAndTheSpacerRowWithTheCurrentOneChecked) {
  // "Longest title" has 13 characters, more than any other title among the favourites. The spacer
  // label checked at the end has to be that many blanks wide.
  WriteMsgCatalog("TstCatB3", "TstCatB3.Title = \"Longest title\";\n");
  InWorkshop();
  ZEMListPtrZEMWorkbench favourites;
  for (const char* name : {"TstCatA1", "TstWbA", "TstCatA2", "TstCatB1", "TstCatB2", "TstCatB3", "TstWbB"})
    favourites.Append(ZEMWorkbench::GetWorkbench(ZEMString(name)));
  ZEMWorkbench::SetFavWorkbenches(favourites);
  ZEMFrmWorkbenchPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetName(), "WorkbenchPanel");
  EXPECT_EQ(panel->GetResourceFilename(0), "ZEMFrmWorkbenchPanel");
  EXPECT_NE(panel->GetVisibility(), ZEMDlgHide);
  auto* main = dynamic_cast<ZEMDlgFrame*>(panel->FindChild(ZEMString("mainFrame")));
  ASSERT_NE(main, nullptr);
  std::string cells;
  // Child numbers run from 1, whereas the grid rows and columns collected here start at 0.
  for (int i = 1; i <= main->GetChildCount(); ++i) {
    auto* cell = dynamic_cast<ZEMDlgFrame*>(main->GetChildFromChildNumber(i));
    ASSERT_NE(cell, nullptr);
    cells += cell->GetName().str() + "@" + std::to_string(cell->GetGridRow()) + "," +
             std::to_string(cell->GetGridColumn()) + " ";
  }
  EXPECT_EQ(cells,
            "TstCatA1Frame@0,0 TstWbAFrame@0,1 TstCatA2Frame@0,2 TstCatB1Frame@1,0 TstCatB2Frame@1,1 "
            "TstCatB3Frame@1,2 TstWbBFrame@2,0 frame1@3,0 frame2@3,1 frame3@3,2 ");
  auto* current = dynamic_cast<ZEMDlgCheckButton*>(panel->FindChild(ZEMString("TstWbAButton"), true));
  auto* other = dynamic_cast<ZEMDlgCheckButton*>(panel->FindChild(ZEMString("TstCatA1Button"), true));
  ASSERT_TRUE(current && other);
  // InWorkshop made TstWbA current, so its button is the checked one.
  EXPECT_EQ(current->GetState(), ZEMDlgChecked);
  EXPECT_EQ(other->GetState(), ZEMDlgUnchecked);
  auto* spacer = panel->FindChild(ZEMString("label1"), true);
  ASSERT_NE(spacer, nullptr);
  EXPECT_EQ(spacer->GetTitle().u16(), std::u16string(13, u' '));
}

// Opens the panel three times: a choice that switches, a close with the box checked, and a last
// look at whether the box comes back checked. What one panel stores is the starting state of the
// next.
TEST_F(PanelTest, AChoiceSwitchesAndClosesAndClosingStoresTheCheckBox) {
  ZEMCmdWorkshop* workshop = InWorkshop();
  // The list is built in a lambda called on the spot. TstWbA is the current workbench and TstWbC
  // the one to choose.
  ZEMWorkbench::SetFavWorkbenches([] {
    ZEMListPtrZEMWorkbench list;
    list.Append(ZEMWorkbench::GetWorkbench(ZEMString("TstWbA")));
    list.Append(ZEMWorkbench::GetWorkbench(ZEMString("TstWbC")));
    return list;
  }());
  ZEMFrmWorkbenchPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ZEMDialog* choice = panel->FindChild(ZEMString("TstWbCButton"), true);
  ASSERT_NE(choice, nullptr);
  // Pressed as a real callback would do it. The switch and the destruction of the panel wait for
  // the loop, so the button is not destroyed while its own press is being handled.
  InCallback([&] { ZEMDialogDriver::Press(choice); });
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbC");
  EXPECT_EQ(_panel.Get(), nullptr) << "closed and gone";
  // Choosing a workbench closes the panel too, and that close stores the box in its untouched
  // state, 0.
  EXPECT_EQ(NoShowStored(), 0);

  // The first panel is gone, so the pointer must be renewed before any child is looked up.
  panel = Open();
  ASSERT_NE(panel, nullptr);
  auto* noShow = dynamic_cast<ZEMDlgCheckButton*>(panel->FindChild(ZEMString("noShowAtStart"), true));
  ASSERT_NE(noShow, nullptr);
  EXPECT_EQ(noShow->GetState(), ZEMDlgUnchecked);
  // Checking the box and pressing the close button are separate callbacks. The loop is run only
  // after both, so the panel still exists when its close button is looked up.
  InCallback([&] { ZEMDialogDriver::Press(noShow); });
  InCallback([&] { ZEMDialogDriver::Press(panel->FindChild(ZEMString("CloseBtn"), true)); });
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(_panel.Get(), nullptr);
  EXPECT_EQ(NoShowStored(), 1);
  EXPECT_EQ(workshop->GetCurrentWorkbenchName(), "TstWbC") << "closing switches nothing";
  // A fresh panel takes the box from the stored setting, 1, and therefore opens checked.
  panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(dynamic_cast<ZEMDlgCheckButton*>(panel->FindChild(ZEMString("noShowAtStart"), true))->GetState(),
            ZEMDlgChecked);
}

}  // namespace
