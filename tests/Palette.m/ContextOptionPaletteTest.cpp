// The contextual options palette as the frame's notifications drive it.
#include <string>
#include <vector>

#include "PaletteTestSupport.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMAfrPaletteDynamicNotification.h"
#include "ZEMBeforeWorkshopCreateRepsNotification.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeaderWithSDORep.h"
#include "ZEMCommandSelector.h"
#include "ZEMDlgToolBar.h"
#include "ZEMFrmEditor.h"
#include "ZEMSDO.h"
#include "ZEMStateChangeNotification.h"
#include "ZEMTestDialogModel.h"
#include "l_ZEMApplicationFrame.h"

namespace {

// The options of the late types "<name>_Palette".
class TstPaletteOptions : public ZEMExtension, public ZEMIAfrPaletteOptions {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrPaletteOptions>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // The component's type name picks the list: "TstWs_Palette" has 13 characters, the suffix 8, so
  // the first 5, "TstWs", are the key. A name no test has filled gets an empty list, since
  // operator[] makes the entry.
  ZEMListPtrZEMCommandHeader GetOptions() override {
    auto* object = dynamic_cast<ZEMObject*>(GetComponent());
    std::string type = object ? object->GetType() : "";
    type = type.substr(0, type.size() - std::string("_Palette").size());
    return TstOptionLists()[type];
  }
};
// One class serves four late types, and GetOptions tells them apart by the component's type. A
// further workshop or workbench name with options needs a tie of its own here as well as an entry
// in TstOptionLists.
ZEMImplementExtension(TstPaletteOptions, CodeExtension, ZEMExtension, TstWs_Palette, "Tests");
ZEMImplementTIE(ZEMIAfrPaletteOptions, TstWs_Palette, TstPaletteOptions);
ZEMImplementTIE(ZEMIAfrPaletteOptions, TstWs2_Palette, TstPaletteOptions);
ZEMImplementTIE(ZEMIAfrPaletteOptions, TstWb_Palette, TstPaletteOptions);
ZEMImplementTIE(ZEMIAfrPaletteOptions, TstWb2_Palette, TstPaletteOptions);

using ContextOptionPaletteTest = PaletteTest;

// Looks at the palette just as SetUp leaves it: the lists were cleared before Init, and neither a
// workshop nor a command has given anything yet.
TEST_F(ContextOptionPaletteTest, IsMadeClosedToCustomisationAndHiddenWhileEmpty) {
  EXPECT_EQ(palette->GetName(), ZEMString("ContextualOptions"));
  EXPECT_EQ(palette->GetPersistence(), ZEMCmdAccess::Dynamic);
  EXPECT_EQ(palette->IsNoCusto(), 1);
  EXPECT_EQ(palette->GetFirstSeparator()->GetName(), ZEMString("Separator1"));
  EXPECT_EQ(palette->GetSecondSeparator()->GetName(), ZEMString("Separator2"));
  EXPECT_EQ(palette->IsShown(), 0) << "Init found nothing to show";
  EXPECT_EQ(Chain(), "");
}

// Each row gives the lists of the three categories and the chain they must make. Separator1 stands
// between workshop and workbench options, Separator2 before command options when something
// precedes them. A header that asks for a separator gets one of its own, numbered by its place in
// the category: after one option it is entry 2, hence PaletteSepWs2.
TEST_F(ContextOptionPaletteTest, TheChainFollowsTheLayoutOfTheThreeCategories) {
  ZEMCommandHeader* a = SeparatedHeader("TstA");
  ZEMCommandHeader* b = Header("TstB");
  ZEMCommandHeader* w = Header("TstW");
  ZEMCommandHeader* c = Header("TstC");
  ZEMCommandHeader* s = SeparatedHeader("TstS");
  struct Case {
    const char* label;
    ZEMListPtrZEMCommandHeader workshop, workbench, command;
    const char* chain;
  };
  // Null headers are skipped and a duplicate is dropped within its category only: the same header
  // in the workshop's and the workbench's list appears twice.
  const Case cases[] = {
      {"a separator after an option", List({a, b}), {}, {}, "StrTstA PaletteSepWs2 StrTstB"},
      {"workshop and command", List({b}), {}, List({c}), "StrTstB Separator2 StrTstC"},
      {"one workbench option and command", {}, List({w}), List({c}), "StrTstW Separator2 StrTstC"},
      {"command only", {}, {}, List({c}), "StrTstC"},
      {"all three", List({b}), List({w}), List({c}), "StrTstB Separator1 StrTstW Separator2 StrTstC"},
      {"null and duplicate headers", List({nullptr, b, b}), List({w, nullptr}), List({c, c}),
       "StrTstB Separator1 StrTstW Separator2 StrTstC"},
      {"one header in two categories", List({b}), List({b}), {}, "StrTstB Separator1 StrTstB"},
      {"a command option asking for a separator", {}, {}, List({s, c}), "StrTstS PaletteSepCmd2 StrTstC"},
      {"nothing", {}, {}, {}, ""},
  };
  int round = 0;
  for (const Case& k : cases) {
    // A workshop of a new name each round, so that its options are taken.
    const std::string ws = ++round % 2 ? "TstWs" : "TstWs2";
    // The lists must be filled before the workshop and workbench are entered, because the palette
    // asks for them on the change.
    TstOptionLists()[ws] = k.workshop;
    TstOptionLists()["TstWb"] = k.workbench;
    Enter(ws.c_str());
    // TstWb is still the workbench of the round before, so the detour through TstWb2 makes
    // entering it a change again in each round.
    EnterWorkbench(ws.c_str(), "TstWb2");
    // TstWb2 is filled only after it was entered, so it shows the list of the round before; TstWb
    // then replaces that, and the chain checked below comes from this round's list.
    TstOptionLists()["TstWb2"] = k.workbench;
    EnterWorkbench(ws.c_str(), "TstWb");
    Activate(Command(ZEMCommandModeExclusive, k.command, {}), 0);
    EXPECT_EQ(Chain(), k.chain) << k.label;
    // Empties the command category, so that the next row starts without this row's command
    // options.
    Activate(nullptr, 0);
  }
}

TEST_F(ContextOptionPaletteTest, ShowsOnItsFirstVisibleOptionAndHidesWithNone) {
  // The flag is static and outlives a test, so it is set to a known value before the palette shows
  // itself.
  l_ZEMApplicationFrame::TlbVisHasChanged = 0;
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC")}), {}), 0);
  EXPECT_EQ(palette->IsShown(), 1);
  ASSERT_NE(palette->GetPalette()->GetToolbar(), nullptr);
  EXPECT_EQ(palette->GetPalette()->IsHidden(), 0);
  EXPECT_EQ(palette->GetPalette()->GetToolbar()->FindChild(ZEMString("StrTstC")) != nullptr, true);
  Activate(nullptr, 0);
  EXPECT_EQ(Chain(), "");
  // The chain is already empty here, but the test asks for the visibility check itself before it
  // expects the palette to be hidden.
  palette->CheckVisibility();
  EXPECT_EQ(palette->IsShown(), 0);
  EXPECT_EQ(palette->GetPalette()->IsHidden(), 1);
  EXPECT_EQ(l_ZEMApplicationFrame::TlbVisHasChanged, 0) << "the palette's own show and hide are no configuration";
  // Starting from 1 shows that the palette restores the flag it found: merely resetting it to 0
  // after showing would pass the check above and fail this one.
  l_ZEMApplicationFrame::TlbVisHasChanged = 1;
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC")}), {}), 0);
  EXPECT_EQ(l_ZEMApplicationFrame::TlbVisHasChanged, 1);
}

// Before each case the running command gives option P and state option S.
TEST_F(ContextOptionPaletteTest, CommandActivationsChangeTheCommandOptions) {
  ZEMCommandHeader* p = Header("TstP");
  ZEMCommandHeader* s = Header("TstS");
  ZEMCommandHeader* c = Header("TstC");
  ZEMCommandHeader* d = Header("TstD");
  struct Case {
    int type;
    int mode;
    bool answers;
    const char* chain;
    int disabled;  // records after the activation
  };
  // The rows fall into three groups. Type 0 with mode 0, and types 1 and 2 with mode 0 or 1,
  // replace P and S by what the new command gives, or by nothing if it does not answer the
  // interface. Type 0 with mode 1 keeps P but disables it, drops S and appends the new options.
  // Mode 2 and type 3 leave everything as it was.
  const Case cases[] = {
      {0, 0, true, "StrTstC StrTstD", 0},  {0, 0, false, "", 0},
      {0, 1, true, "StrTstP StrTstC StrTstD", 1}, {0, 1, false, "StrTstP", 1},
      {1, 0, true, "StrTstC StrTstD", 0},  {1, 0, false, "", 0},
      {1, 1, true, "StrTstC StrTstD", 0},  {1, 1, false, "", 0},
      {2, 0, true, "StrTstC StrTstD", 0},  {2, 1, false, "", 0},
      {0, 2, true, "StrTstP StrTstS", 0},  {3, 0, true, "StrTstP StrTstS", 0},
  };
  for (const Case& k : cases) {
    Activate(Command(ZEMCommandModeExclusive, List({p}), List({s})), 0);
    // Checks the starting point in each round, so that a leftover of the former case is not taken
    // for a result of this one.
    ASSERT_EQ(Chain(), "StrTstP StrTstS");
    Activate(Command(k.mode, List({c}), List({d}), k.answers), k.type);
    EXPECT_EQ(Chain(), k.chain) << k.type << " " << k.mode << " " << k.answers;
    EXPECT_EQ(palette->GetDisabledRecordCount(), k.disabled) << k.type << " " << k.mode << " " << k.answers;
    if (k.disabled) {
      EXPECT_EQ(p->IsAvailable() & 1, 0) << "a disabled option is unavailable";
    }
    // An activation without a command empties the category and also forgets the disabled records,
    // whatever the case left behind.
    Activate(nullptr, 0);
    EXPECT_EQ(Chain(), "") << "no command";
    EXPECT_EQ(palette->GetDisabledRecordCount(), 0);
    // The header p serves all cases, and a case with mode 1 leaves it unavailable, so it is made
    // available by hand for the next one.
    p->BecomeAvailable();
  }
}

// Disabling is counted by option name. Two shared activations take TstX from 0 to 1 to 2; each
// ending command that names it takes one off, and only at 0 does the record go and the option
// become available again.
TEST_F(ContextOptionPaletteTest, AnOptionDisabledTwiceNeedsTwoEnables) {
  ZEMCommandHeader* x = Header("TstX");
  Activate(Command(ZEMCommandModeExclusive, List({x}), {}), 0);
  // Both shared commands start with empty lists, so their activation only disables TstX and adds
  // nothing to the chain. They get TstX as an option later, just before they end, because the end
  // gives back the options the command names.
  TstOptionCommand* first = Command(ZEMCommandModeShared, {}, {});
  Activate(first, 0);
  EXPECT_EQ(palette->GetDisabledCount(ZEMString("TstX")), 1);
  TstOptionCommand* second = Command(ZEMCommandModeShared, {}, {});
  Activate(second, 0);
  EXPECT_EQ(palette->GetDisabledCount(ZEMString("TstX")), 2);
  EXPECT_EQ(x->IsAvailable() & 1, 0);
  // The nested commands end; each gives the option back once.
  second->options = List({x});
  Activate(second, 2);
  EXPECT_EQ(palette->GetDisabledCount(ZEMString("TstX")), 1);
  EXPECT_EQ(Chain(), "StrTstX") << "a disabled option stays, it is not removed";
  first->options = List({x});
  Activate(first, 2);
  EXPECT_EQ(palette->GetDisabledCount(ZEMString("TstX")), 0);
  EXPECT_EQ(palette->GetDisabledRecordCount(), 0);
  EXPECT_NE(x->IsAvailable() & 1, 0);
}

TEST_F(ContextOptionPaletteTest, AWorkshopWorkbenchOrEditorChangeTakesTheirOptions) {
  TstOptionLists()["TstWs"] = List({Header("TstA")});
  TstOptionLists()["TstWs2"] = List({Header("TstA2")});
  TstOptionLists()["TstWb"] = List({Header("TstW")});
  TstOptionLists()["TstWb2"] = List({Header("TstW2")});
  Enter("TstWs", "TstWb");
  EXPECT_EQ(Chain(), "StrTstA Separator1 StrTstW") << "workshop, then its workbench";
  EXPECT_EQ(palette->IsShown(), 1);
  EnterWorkbench("TstWs", "TstWb2");
  EXPECT_EQ(Chain(), "StrTstA Separator1 StrTstW2") << "a workbench change keeps the workshop's";
  Enter("TstWs2");
  EXPECT_EQ(Chain(), "StrTstA2") << "a workshop change clears both";
  // Another editor in the same workshop: its options are taken again.
  TstOptionLists()["TstWs2"] = List({Header("TstA3")});
  // The workshop stays TstWs2 and the notification names none, so the new current editor is the
  // only thing that can make the palette ask again.
  ZEMFrmEditor* editor = frame->NewDocumentEditor("PalEditor");
  ZEMFrmEditor::SetCurrentEditor(editor);
  Dispatch(nullptr);
  // Tests only that the chain starts with the new option; what may follow it is left open, and the
  // whole chain is printed on failure.
  EXPECT_EQ(Chain().rfind("StrTstA3", 0), 0u) << Chain();
  // The current editor is set by a static call, so it is reset before TearDown ends the frame that
  // made it.
  ZEMFrmEditor::SetCurrentEditor(nullptr);
}

TEST_F(ContextOptionPaletteTest, AnAccessWithoutOptionsIsAskedAgainWhenNothingIsShown) {
  Enter("TstWs", "TstWb");
  ASSERT_EQ(Chain(), "");
  TstOptionLists()["TstWs"] = List({Header("TstA")});
  TstOptionLists()["TstWb"] = List({Header("TstW")});
  // TstWs is already the current workshop, so this is no change; the palette asks because its
  // categories are empty. Only the workshop named is asked, so TstW does not come although its
  // list is filled.
  Dispatch(Workshop("TstWs"));
  EXPECT_EQ(Chain(), "StrTstA") << "the workshop named, as workshop options";
  Dispatch(Workshop("TstWs"));
  EXPECT_EQ(Chain(), "StrTstA") << "categories not empty: nothing asked";
  // With both lists emptied, going to another workshop and back leaves the categories empty, which
  // the palette needs to ask again.
  TstOptionLists()["TstWs"] = {};
  TstOptionLists()["TstWb"] = {};
  Enter("TstWs2", "TstWb");
  Enter("TstWs", "TstWb");
  ASSERT_EQ(Chain(), "");
  TstOptionLists()["TstWb"] = List({Header("TstW")});
  // Built by hand because Dispatch names a workshop, and this case needs a notification that names
  // only a workbench.
  auto* change = new ZEMAfrAccessChangedNotification();
  change->SetWorkbench(Workbench("TstWb", Workshop("TstWs")));
  ZEMGetDefaultCallbackManager(frame->Letter())->DispatchCallbacks(ZEMAfrAccessChangedNotification::ClassName(), change);
  change->Release();
  EXPECT_EQ(Chain(), "StrTstW") << "the workbench named, as workbench options";
}

// Fills the workshop and the command category first, so that the notification has both to clear.
// The palette must then be hidden without a call of CheckVisibility.
TEST_F(ContextOptionPaletteTest, BeforeAWorkshopMakesItsRepresentationsEverythingIsCleared) {
  TstOptionLists()["TstWs"] = List({Header("TstA")});
  Enter("TstWs");
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC")}), {}), 0);
  ASSERT_EQ(Chain(), "StrTstA Separator2 StrTstC");
  auto* before = new ZEMBeforeWorkshopCreateRepsNotification();
  ZEMGetDefaultCallbackManager(frame->Letter())
      ->DispatchCallbacks(ZEMBeforeWorkshopCreateRepsNotification::ClassName(), before);
  before->Release();
  EXPECT_EQ(Chain(), "");
  EXPECT_EQ(palette->IsShown(), 0);
}

// The command sits two levels below the editor: the editor's selector activates the nested one,
// which activates the command. State changes of that innermost command must still reach the
// palette's state options.
TEST_F(ContextOptionPaletteTest, DynamicAdditionsAndStateChangesThroughNestedSelectors) {
  ZEMFrmEditor* editor = frame->NewDocumentEditor("PalEditor");
  ZEMFrmEditor::SetCurrentEditor(editor);
  ZEMCommandSelector* outer = editor->GetCommandSelector();
  ASSERT_NE(outer, nullptr);
  auto* nested = new ZEMCommandSelector(ZEMString("TstNested"), outer);
  nested->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  // Made directly and not through Command, because it needs the nested selector as father. So it
  // is not in the fixture's list, and the test deletes the nested selector itself at the end.
  auto* command = new TstOptionCommand(ZEMCommandModeShared, {}, List({Header("TstState1")}), true, nested);
  command->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  // The mode requests are carried out by the event loop. The asserts after it make sure that the
  // selectors really lead to the command before a notification relies on it.
  ZEMEventLoop::Get().RunUntilIdle();
  ASSERT_EQ(outer->GetActivatedCommand(), nested);
  ASSERT_EQ(nested->GetActivatedCommand(), command);
  auto* state = new ZEMStateChangeNotification(command, nullptr, nullptr);
  frame->Envelope()->GetCallbackManager()->DispatchCallbacks(ZEMStateChangeNotification::ClassName(), state);
  EXPECT_EQ(Chain(), "StrTstState1");
  // The same notification is sent again with a changed list, so it is released only after the
  // second dispatch.
  command->stateOptions = List({Header("TstState2")});
  frame->Envelope()->GetCallbackManager()->DispatchCallbacks(ZEMStateChangeNotification::ClassName(), state);
  state->Release();
  EXPECT_EQ(Chain(), "StrTstState2") << "the state options of the former state went";
  auto* dynamic = new ZEMAfrPaletteDynamicNotification(List({Header("TstDyn"), nullptr}));
  frame->Envelope()->GetCallbackManager()->DispatchCallbacks(ZEMAfrPaletteDynamicNotification::ClassName(), dynamic);
  dynamic->Release();
  EXPECT_EQ(Chain(), "StrTstState2 StrTstDyn");
  // The three are TstState2, TstDyn and the null entry: the list keeps the null, while the chain
  // leaves it out.
  EXPECT_EQ(palette->GetStateOptions().Size(), 3) << "the dynamic ones join the state options";
  ZEMCommandDeletion(nested);
  ZEMFrmEditor::SetCurrentEditor(nullptr);
}

// A header over a set is in the chain whether or not the set holds anything, but it makes the
// palette visible only through an object's field.
TEST_F(ContextOptionPaletteTest, AHeaderOverASetCountsOnlyWithAVisibleDialogObject) {
  ZEMFrmEditor* editor = frame->NewDocumentEditor("PalEditor");
  ZEMFrmEditor::SetCurrentEditor(editor);
  ZEMHandle<ZEMTestSDOHeader> sdo(new ZEMTestSDOHeader("TstSdoOption"));
  TstOptionLists()["TstWs"] = List({sdo.get()});
  Enter("TstWs");
  EXPECT_EQ(Chain(), "StrTstSdoOption");
  EXPECT_EQ(palette->IsShown(), 0) << "its set is empty: nothing visible";
  auto model = ZEMHandle<ZEMTestDialogModel>::Take(new ZEMTestDialogModel("Teeth"));
  editor->GetSDO()->AddElement(model.get(), 1);
  EXPECT_EQ(palette->IsShown(), 1) << "its field counts";
  ASSERT_NE(palette->GetPalette()->GetToolbar()->FindChild(ZEMString("Teeth"), true), nullptr);
  // As with a command's last option, the test calls CheckVisibility after the removal before it
  // expects the palette to be hidden.
  editor->GetSDO()->RemoveElement(model.get(), 1);
  palette->CheckVisibility();
  EXPECT_EQ(palette->IsShown(), 0);
  // The palette moves to a workshop without options while the header is still held, so the option
  // leaves the chain before the test gives up its handle.
  Enter("TstWs2");
  sdo = nullptr;
  ZEMFrmEditor::SetCurrentEditor(nullptr);
}

// Seven options fill a row, so a separator after the seventh would begin the next one. Such a
// separator is taken out of the chain and recorded, and put back before the next addition. The
// category keeps it: 8 options and 1 separator make 9 entries.
TEST_F(ContextOptionPaletteTest, EightOptionsWithASeparatorAfterTheSeventhMakeRowsOfSeven) {
  ZEMListPtrZEMCommandHeader options;
  for (int i = 1; i <= 8; ++i) {
    const std::string id = "TstRow" + std::to_string(i);
    options.Append(i == 7 ? static_cast<ZEMCommandHeader*>(SeparatedHeader(id.c_str())) : Header(id.c_str()));
  }
  TstOptionLists()["TstWs"] = options;
  Enter("TstWs");
  EXPECT_EQ(palette->GetRowEndSeparatorCount(), 0) << "recorded with the width of before";
  testing::internal::CaptureStdout();
  // This first activation brings the row width to 7; the next one is the first whose additions can
  // find row ends by it.
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC0")}), {}), 0);
  EXPECT_EQ(palette->GetPalette()->GetNumPerRow(), 7);
  // With a state option, so that its addition records them again too.
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC")}), List({Header("TstD")})), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(palette->GetRowEndSeparatorCount(), 1);
  EXPECT_EQ(Chain().find("PaletteSepWs8"), std::string::npos) << "taken out of the chain";
  EXPECT_NE(out.find("$$$ Fin de ligne avec separateur!\n"), std::string::npos);
  EXPECT_EQ(palette->GetEntries(ZEMContextOptionPalette::Workshop).size(), 9u) << "it stays in its category";
  // Put back before the next addition, taken out again after it.
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC2")}), List({Header("TstD")})), 0);
  EXPECT_EQ(palette->GetRowEndSeparatorCount(), 1);
  // An activation adds the options and then the state options. Here the second list is empty, so
  // this last addition leaves the record at 0.
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC3")}), {}), 0);
  EXPECT_EQ(palette->GetRowEndSeparatorCount(), 0) << "an empty addition puts them back and records none";
  // Released with its category: dropped from the record.
  Enter("TstWs2");
  EXPECT_EQ(palette->GetRowEndSeparatorCount(), 0);
  EXPECT_EQ(Chain(), "") << "entering a workshop clears everything first";
}

TEST_F(ContextOptionPaletteTest, AtMostTwentyRowEndSeparatorsAreRecorded) {
  ZEMListPtrZEMCommandHeader options;
  // 23 rows of 7 make 161 options, each seventh asking for a separator. Of the 23 separators 20
  // fit the record and leave the chain, and 3 stay in it.
  for (int row = 1; row <= 23; ++row)
    for (int i = 1; i <= 7; ++i) {
      const std::string id = "TstR" + std::to_string(row) + "_" + std::to_string(i);
      options.Append(i == 7 ? static_cast<ZEMCommandHeader*>(SeparatedHeader(id.c_str())) : Header(id.c_str()));
    }
  TstOptionLists()["TstWs"] = options;
  testing::internal::CaptureStdout();
  Enter("TstWs");
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC0")}), {}), 0);
  // As in the test before, the first activation settles the width and the second, with a state
  // option, records the row ends. The captured output is dropped, since only the counts matter
  // here.
  Activate(Command(ZEMCommandModeExclusive, List({Header("TstC")}), List({Header("TstD")})), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(palette->GetPalette()->GetNumPerRow(), 7);
  EXPECT_EQ(palette->GetRowEndSeparatorCount(), ZEMContextOptionPalette::kRowEndSeparators);
  int inChain = 0;
  for (ZEMCmdAccess* node = palette->GetChild(); node; node = node->GetNext())
    if (node->GetName().str().rfind("PaletteSepWs", 0) == 0) ++inChain;
  EXPECT_EQ(inChain, 3) << "the others stay in the chain";
}

}  // namespace
