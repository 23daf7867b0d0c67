// The active object of an editor: the answers of a change of active path,
// the order of the calls on sites, vetoes and UI-activable objects, the
// switch of workshop and default command, the sites it finds and the veto
// identifier that follows the workbench.
#include "UIActivationTestSupport.h"
#include "ZEMActivationContext.h"
#include "ZEMActiveObject.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMFrmActivateNotify.h"
#include "ZEMSettingRepository.h"
#include "ZEMWorkbench.h"

namespace {

// Drives one editor through changes of its active path and checks three results: the code
// returned, the path the editor ends on, and the exact order of the calls the test nodes wrote to
// the shared log. The constructor makes a document editor current, because the workshop is
// switched only for the current one. A test then builds nodes, sends a path through Activate and
// drains the log with Take, so each comparison sees only the calls since the last drain. Several
// tests undo a result by hand between two activations, so that only the second one can bring it
// back.
class ActiveObjectTest : public UIActivationTest {
protected:
  // The order of the members matters: editor is declared before doc, so it is already set when
  // doc's initializer reads the document from it.
  ActiveObjectTest() : editor(NewDocumentEditor("Doc")), doc(editor->GetDocument()) { MakeCurrent(editor); }
  ZEMActiveObject* Active() const { return editor->InternalGetActiveObject(); }
  // Through the editing context, as every caller does.
  HRESULT Activate(std::initializer_list<ZEMBaseUnknown*> objects, unsigned char withUndo = 1) {
    // The local handle keeps the path alive for the whole call, which gets only the raw pointer.
    Path path = MakePath(objects);
    return editor->SetActivePath(path.get(), withUndo);
  }
  // Hands back the recorded calls and leaves the log empty in one step; calling it without using
  // the result discards the calls of a setup activation.
  CallLog Take() { return std::exchange(log, {}); }
  ZEMFrmEditor* editor;
  ZEMBaseUnknown* doc;
};

// The two kinds of answer read in opposite ways. For a site, 0 refuses and 2 passes; for a veto, 0
// passes while 1 and E_FAIL both refuse. Either refusal comes back as -2, whatever code the veto
// gave.
TEST_F(ActiveObjectTest, TheAnswerTellsWhatStoppedTheChange) {
  struct Case {
    const char* what;
    int siteAnswer;
    std::optional<HRESULT> veto;
    HRESULT expected;
  };
  const Case cases[] = {
      {"a site answering 0 refuses", 0, std::nullopt, -2},
      {"a site answering 2 lets it go on", 2, std::nullopt, 0},
      {"a veto answering 1 vetoes", 1, 1, -2},
      {"a veto answering E_FAIL vetoes", 1, E_FAIL, -2},
      {"a veto answering 0 lets it go on", 1, 0, 0},
  };
  for (const Case& c : cases) {
    TstNode* site = Node("S", {false, true, c.siteAnswer, c.veto});
    TstNode* part = Node("A", Activable());
    // On the first row this is the empty path; on later rows it is doc/Other, set at the end of
    // the row before.
    const std::string before = NameOf(editor->GetActivePath());
    EXPECT_EQ(Activate({doc, site, part}), c.expected) << c.what;
    EXPECT_EQ(NameOf(editor->GetActivePath()), c.expected == 0 ? "doc/S/A" : before)
        << c.what << ": a refusal changes nothing";
    // Moves away from doc/S/A. Otherwise the row after a successful one would start on that same
    // name, and a refusal could not be told from a success.
    Activate({doc, Node("Other", Activable())});
  }
  EXPECT_EQ(editor->SetActivePath(nullptr, 1), -1) << "no path";
  EXPECT_EQ(Active()->SetActivePathFromContext(nullptr, 1), -1);
  EXPECT_EQ(ZEMFrmActivateNotify::GetNoticeCount(), 0);
}

// A stacked mode that lets no path through, recording what it was asked.
class RefusingContext : public ZEMActivationContext {
public:
  using ZEMActivationContext::ZEMActivationContext;
  // Records the name rather than the pointer, so the entry can still be compared after the path
  // has changed. A null path is noted as text instead of being dereferenced.
  HRESULT CheckPath(ZEMPathElement* path) override {
    asked.push_back(path ? NameOf(*path) : "null");
    return E_FAIL;
  }
  std::vector<std::string> asked;
};

// The context is consulted after the sites and before any object is left or entered, and its own
// code, here E_FAIL, is returned unchanged. The length of its asked list shows whether a given
// change got as far as the context.
TEST_F(ActiveObjectTest, TheActivationContextRefusingChangesNothing) {
  TstNode* a = Node("A", ActivableSite());
  TstNode* b = Node("B", Activable());
  ASSERT_EQ(Activate({doc, a}), S_OK);
  auto refusing = ZEMHandle<RefusingContext>::Take(new RefusingContext(editor));
  Active()->InternalSetActivationContext(refusing.get());
  // Drops the calls made while A was entered, so that the empty log checked below speaks for the
  // refused change alone.
  Take();

  EXPECT_EQ(Activate({doc, b}), E_FAIL);
  EXPECT_EQ(refusing->asked, (std::vector<std::string>{"doc/B"}));
  EXPECT_TRUE(Take().empty()) << "nothing left or entered";
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/A");
  EXPECT_EQ(NameOf(editor->GetUIActiveObject()), "doc/A");
  EXPECT_EQ(ZEMAfrGetPathBeingActivated().GetSize(), 0);

  // The sites are asked first: their refusal is the answer.
  EXPECT_EQ(Activate({doc, Node("S", {false, true, 0, std::nullopt}), b}), -2);
  // Still the single entry for doc/B: the site's -2 ended this change before the context was
  // asked.
  EXPECT_EQ(refusing->asked.size(), 1u);
  // A path without UI-activable object never reaches it.
  EXPECT_EQ(Activate({doc, Node("P", Plain())}), S_OK);
  EXPECT_EQ(refusing->asked.size(), 1u);

  // Back with the context that allows every path, the same path goes through.
  Active()->InternalSetActivationContext(ZEMHandle<ZEMActivationContext>::Take(new ZEMActivationContext(editor)).get());
  EXPECT_EQ(Activate({doc, b}), S_OK);
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/B");
}

// S_OK does not mean that the path was taken: the first change to doc/P answers S_OK and leaves
// doc/A active. A caller has to read the active path to know.
TEST_F(ActiveObjectTest, APathWithoutUIActivableObjectLeavesTheCurrentOneUnlessAsked) {
  TstNode* part = Node("A", ActivableSite());
  TstNode* plain = Node("P", Plain());
  ASSERT_EQ(Activate({doc, part}), S_OK);
  Take();
  EXPECT_EQ(Activate({doc, plain}), S_OK);
  EXPECT_TRUE(Take().empty()) << "nothing deactivated";
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/A");
  {
    // The variable is set just for this block, so the same request is made once without it and
    // once with it, from the same starting path.
    ScopedEnv deactivate("DeactivateEvenIfNoActivable", "1");
    EXPECT_EQ(Activate({doc, plain}), S_OK);
  }
  EXPECT_EQ(Take(), (CallLog{"A.ObjectEdition(1)", "A.UIDeactivate"}));
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/P");
}

// A site is asked before anything changes, and its veto right after it, before the next site
// further down. B is no site, so it is not asked. For an object left or entered, ObjectEdition
// comes before UIDeactivate or UIActivate.
TEST_F(ActiveObjectTest, SitesAreAskedTopDownThenObjectsLeftLeafUpAndEnteredTopDown) {
  TstNode* s1 = Node("S1", {false, true, 1, 0});
  TstNode* a = Node("A", ActivableSite());
  TstNode* b = Node("B", Activable());
  TstNode* c = Node("C", Activable());
  ASSERT_EQ(Activate({doc, s1, a, b}), S_OK);
  EXPECT_EQ(Take(), (CallLog{"S1.CanInPlaceActivate", "S1.Veto", "A.CanInPlaceActivate", "A.ObjectEdition(1)",
                             "A.UIActivate(doc/S1/A)", "B.ObjectEdition(1)", "B.UIActivate(doc/S1/A/B)"}));
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/S1/A/B");
  EXPECT_EQ(NameOf(editor->GetUIActiveObject()), "doc/S1/A/B");

  // From doc/S1/A/B to doc/S1/C the common part is doc/S1, so B and then A are left and C is
  // entered. The 0 given as withUndo reaches ObjectEdition on the objects left as well as on the
  // one entered.
  ASSERT_EQ(Activate({doc, s1, c}, 0), S_OK);
  EXPECT_EQ(Take(), (CallLog{"S1.CanInPlaceActivate", "S1.Veto", "B.ObjectEdition(0)", "B.UIDeactivate",
                             "A.ObjectEdition(0)", "A.UIDeactivate", "C.ObjectEdition(0)", "C.UIActivate(doc/S1/C)"}));
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/S1/C");
}

// A has already been left when R refuses, and the walk does not go back to enter it again. B,
// below R, gets no call at all. The answer is still S_OK, so the stop shows only in the active
// path.
TEST_F(ActiveObjectTest, AnObjectThatDoesNotBecomeUIActiveStopsTheWalk) {
  TstNode* a = Node("A", ActivableSite());
  TstNode* b = Node("B", Activable());
  TstNode* refusing = Node("R", ActivableSite());
  refusing->refuse = true;
  ASSERT_EQ(Activate({doc, a}), S_OK);
  Take();
  EXPECT_EQ(Activate({doc, refusing, b}), S_OK) << "an object stopping the walk is no failure";
  EXPECT_EQ(Take(), (CallLog{"R.CanInPlaceActivate", "A.ObjectEdition(1)", "A.UIDeactivate", "R.ObjectEdition(1)",
                             "R.UIActivate(doc/R)"}));
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/A") << "as the objects left it";
}

// A can be entered because the document above it is a site. B's nearest UI-activable ancestor is
// A, which is no site, so the walk ends there and the active path becomes one element longer than
// the UI-active path.
TEST_F(ActiveObjectTest, AnObjectWhoseNearestActivableAncestorIsNoSiteIsNotActivated) {
  TstNode* a = Node("A", Activable());
  TstNode* b = Node("B", Activable());
  ASSERT_EQ(Activate({doc, a, b}), S_OK);
  EXPECT_EQ(Take(), (CallLog{"A.ObjectEdition(1)", "A.UIActivate(doc/A)"}));
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/A/B") << "the desired path still becomes the active path";
  EXPECT_EQ(NameOf(editor->GetUIActiveObject()), "doc/A");
}

TEST_F(ActiveObjectTest, TheSamePathAgainAppliesWorkshopAndDefaultCommandAgain) {
  TstNode* a = Node("A", Activable());
  a->workshop = ZEMString("TstWsA");
  a->defaultCommand = ZEMString("ACommand");
  ASSERT_EQ(Activate({doc, a}), S_OK);
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "TstWsA");
  // Workshop and command are both changed by hand here, so the values found after the second
  // activation can only come from that activation.
  Envelope()->UnsetCurrentWorkshop();
  editor->SetDefaultCommand(ZEMString("Select"));
  Take();
  ASSERT_EQ(Activate({doc, a}), S_OK);
  EXPECT_TRUE(Take().empty()) << "nothing left or entered";
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "TstWsA");
  ASSERT_NE(editor->GetDefaultCommand(), nullptr);
  EXPECT_EQ(*editor->GetDefaultCommand(), "ACommand");
}

// Being on both the old and the new path is not enough for an object to be kept; a walk must have
// entered it. A was set directly, so going from doc/A to doc/A/B first leaves A and then enters it
// again.
TEST_F(ActiveObjectTest, AnObjectMissingFromTheUIActivatedListIsLeftAndEnteredAgain) {
  TstNode* a = Node("A", ActivableSite());
  TstNode* b = Node("B", Activable());
  // Made UI-active directly, not by a walk.
  editor->SetUIActiveObject(*MakePath({doc, a}));
  ASSERT_EQ(NameOf(editor->GetActivePath()), "doc/A");
  ASSERT_EQ(Activate({doc, a, b}), S_OK);
  EXPECT_EQ(Take(), (CallLog{"A.CanInPlaceActivate", "A.ObjectEdition(1)", "A.UIDeactivate", "A.ObjectEdition(1)",
                             "A.UIActivate(doc/A)", "B.ObjectEdition(1)", "B.UIActivate(doc/A/B)"}));
  // Now a walk entered it: a deeper path keeps it.
  ASSERT_EQ(Activate({doc, a}), S_OK);
  // Only B is left. A is still asked as a site, but has no ObjectEdition or UIDeactivate, which
  // shows that it was kept this time.
  EXPECT_EQ(Take(), (CallLog{"A.CanInPlaceActivate", "B.ObjectEdition(1)", "B.UIDeactivate"}));
}

TEST_F(ActiveObjectTest, TheLayoutActivatingAnEditorGoesOnInSpiteOfARefusal) {
  TstNode* site = Node("S", Site());
  TstNode* a = Node("A", Activable());
  a->workshop = ZEMString("TstWsA");
  ASSERT_EQ(Activate({doc, site, a}), S_OK);
  // The answer changes after the path was accepted, so the same path that gave S_OK now gives -2
  // when asked for in the ordinary way.
  site->kind.siteAnswer = 0;
  EXPECT_EQ(Activate({doc, site, a}), -2);
  ZEMFrmEditor* other = NewDocumentEditor("Other");
  MakeCurrent(other);
  Envelope()->UnsetCurrentWorkshop();
  Layout()->ActivateEditor(editor);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "TstWsA") << "the path was applied again";
  EXPECT_EQ(ZEMFrmLayout::IsActivatingEditor(), 0);
}

// The rows share one editor and their order counts: the first sets ACommand, and the other three
// show what keeps it. A command is taken over only with a workshop that is named and allowed;
// BCommand comes without a workshop and CCommand with a forbidden one, so neither replaces
// ACommand.
TEST_F(ActiveObjectTest, TheUIActiveObjectChoosesTheWorkshopAndTheDefaultCommand) {
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  ASSERT_NE(config, nullptr);
  config->WriteSetting("NbForbiddenWkbs", 1);
  config->WriteSetting("ForbiddenWorkbenches", std::vector<ZEMString>{ZEMString("TstWsLocked")});
  struct Case {
    const char* workshop;
    const char* command;
    const char* currentWorkshop;
    const char* defaultCommand;
  };
  const Case cases[] = {
      {"TstWsA", "ACommand", "TstWsA", "ACommand"},
      {"TstWsB", "", "TstWsB", "ACommand"},  // an empty command keeps the editor's
      {"", "BCommand", "", "ACommand"},       // no workshop: none is current
      {"TstWsLocked", "CCommand", "General", "ACommand"},
  };
  for (const Case& c : cases) {
    TstNode* a = Node("A", Activable());
    a->workshop = ZEMString(c.workshop);
    a->defaultCommand = ZEMString(c.command);
    editor->SetUIActiveObject(*MakePath({doc, a}));
    EXPECT_EQ(Envelope()->GetCurrentWorkshop(), c.currentWorkshop) << c.workshop;
    ASSERT_NE(editor->GetDefaultCommand(), nullptr) << c.workshop;
    EXPECT_EQ(*editor->GetDefaultCommand(), c.defaultCommand) << c.workshop;
    EXPECT_EQ(NameOf(editor->GetUIActiveObject()), "doc/A");
    EXPECT_EQ(Active()->HasUIActiveObjectChanged(), 1);
    // Clears the changed flag, so that the 1 expected in the next row, and the 0 expected after
    // the loop, come from their own call.
    Active()->NotifyNewUIActiveObject();
  }

  // The document, an empty path or one without UI-activable object change nothing.
  const std::string before = NameOf(editor->GetUIActiveObject());
  for (Path path : {MakePath({doc}), MakePath({}), MakePath({Node("P", Plain())})}) {
    editor->SetUIActiveObject(*path);
    EXPECT_EQ(NameOf(editor->GetUIActiveObject()), before);
    EXPECT_EQ(Active()->HasUIActiveObjectChanged(), 0);
  }

  // An editor that is not current records its object and switches nothing.
  ZEMFrmEditor* other = NewDocumentEditor("Other");
  TstNode* b = Node("B", Activable());
  b->workshop = ZEMString("TstWsB");
  other->InternalGetActiveObject()->SetUIActiveObjectFromContext(*MakePath({other->GetDocument(), b}));
  EXPECT_EQ(NameOf(other->GetUIActiveObject()), "doc/B");
  // General is left over from the last row of the table; TstWsB would be current here if the other
  // editor had switched it.
  EXPECT_EQ(Envelope()->GetCurrentWorkshop(), "General");
}

TEST_F(ActiveObjectTest, TheCompletionIsAnnouncedOnceOnTheCurrentEditor) {
  EventLog completed;
  completed.Listen(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED());
  ASSERT_EQ(Activate({doc, Node("A", Activable())}), S_OK);
  EXPECT_EQ(Active()->HasUIActiveObjectChanged(), 1);
  Active()->NotifyNewUIActiveObject();
  Active()->NotifyNewUIActiveObject();
  // One sender for two notifications: the first clears the flag and the second then sends nothing.
  // The cast comes before the conversion to void* because a base part of an object can have
  // another address than the object itself.
  EXPECT_EQ(completed.senders, (std::vector<void*>{static_cast<ZEMEventSubscriber*>(editor)}));
  EXPECT_EQ(Active()->HasUIActiveObjectChanged(), 0);
}

TEST_F(ActiveObjectTest, ThePathBeingActivatedIsKnownOnlyDuringTheChange) {
  TstNode* a = Node("A", Activable());
  std::string during;
  // Runs inside A's UIActivate, the moment at which the path must be readable; after SetActivePath
  // returns it is too late.
  a->onUIActivate = [&] { during = NameOf(ZEMAfrGetPathBeingActivated()); };
  ASSERT_EQ(Activate({doc, a}), S_OK);
  EXPECT_EQ(during, "doc/A");
  EXPECT_EQ(ZEMAfrGetPathBeingActivated().GetSize(), 0);
  EXPECT_EQ(Activate({doc, Node("S", {false, true, 0, std::nullopt}), a}), -2);
  EXPECT_EQ(ZEMAfrGetPathBeingActivated().GetSize(), 0) << "emptied on a refusal too";
}

// The two sites are looked for differently. For activation the UI-activable leaf itself must be a
// site, otherwise there is none. For deactivation the search starts above the UI-active object and
// takes the nearest site: with doc/S/AS/A that is AS, not S.
TEST_F(ActiveObjectTest, TheSitesFoundForActivationAndDeactivation) {
  ZEMBaseUnknown* documentSite = ZEMInPlaceSite_var(doc).get();
  EXPECT_EQ(editor->GetActivationSite().get(), documentSite) << "an empty active path: the document";
  EXPECT_FALSE(editor->GetDeactivationSite()) << "no UI-active object";
  TstNode* s = Node("S", Site());
  TstNode* a = Node("A", Activable());
  TstNode* as = Node("AS", ActivableSite());
  struct Case {
    std::initializer_list<ZEMBaseUnknown*> path;
    ZEMBaseUnknown* activation;
    ZEMBaseUnknown* deactivation;
  };
  const Case cases[] = {
      {{doc, s, a}, nullptr, s},                 // the UI-activable leaf is no site
      {{doc, a}, nullptr, documentSite},         // no site above it: the document
      {{doc, as}, as, documentSite},
      {{doc, s, as, a}, nullptr, as},
  };
  for (const Case& c : cases) {
    Activate({doc});
    ASSERT_EQ(Activate(c.path), S_OK);
    ZEMInPlaceSite_var activation = editor->GetActivationSite();
    ZEMInPlaceSite_var deactivation = editor->GetDeactivationSite();
    EXPECT_EQ(activation ? activation->GetImpl(0) : nullptr, c.activation) << NameOf(editor->GetActivePath());
    // documentSite is an interface pointer, so both sides are reduced to their implementation
    // before the addresses are compared.
    EXPECT_EQ(deactivation ? deactivation->GetImpl(0) : nullptr, c.deactivation ? c.deactivation->GetImpl(0) : nullptr)
        << NameOf(editor->GetActivePath());
  }
}

// The node answers its veto only under the custom identifier. It is therefore not heard while the
// standard one is asked, refuses with -2 once the current workbench puts the custom one in its
// place, and is not heard again when the lists are empty.
TEST_F(ActiveObjectTest, TheVetoAskedFollowsTheCurrentWorkbench) {
  static const IID custom = {0x1d2c3b4a, 0x5968, 0x4776, {0x85, 0x94, 0xa3, 0xb2, 0xc1, 0xd0, 0xef, 0x01}};
  TstNode* site = Node("S", {false, true, 1, 1});
  site->vetoIID = custom;
  TstNode* a = Node("A", Activable());
  EXPECT_EQ(Active()->IsPathAuthorized(MakePath({doc, site, a}).get()), 0) << "the standard veto is not answered";

  Envelope()->SetCurrentWorkshop(ZEMString("TstWsVeto"));
  ZEMCmdWorkshop* workshop = Letter()->GetWorkshop(ZEMString("TstWsVeto"));
  ASSERT_NE(workshop, nullptr);
  auto* workbench = new ZEMCmdWorkbench(ZEMString("TstWbVeto"), ZEMCmdAccess::Declared);
  const std::vector<const IID*> standard{&IID_ZEMIInPlaceSiteVeto};
  const std::vector<const IID*> replaced{&custom};
  workbench->SetIIDList(&standard, &replaced);
  workshop->SetWorkbench(workbench);
  workshop->SetCurrentWorkbench(workbench);
  ASSERT_EQ(workshop->GetCurrentWorkbench(), workbench);
  EXPECT_EQ(Active()->IsPathAuthorized(MakePath({doc, site, a}).get()), -2) << "after ZEMWorkbenchChanged";

  // The UI-active events read the workbench again.
  const std::vector<const IID*> none;
  workbench->SetIIDList(&none, &none);
  editor->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr);
  EXPECT_EQ(Active()->IsPathAuthorized(MakePath({doc, site, a}).get()), 0);
}

// The same request for an object UI-active elsewhere that gives -3 and a notice with the registry
// on. Here both editors end up with A on their active path and no record is kept.
TEST_F(ActiveObjectTest, WithoutTheSafeRegistryAnObjectIsNeverRefusedForAnotherEditor) {
  TstNode* a = Node("A", ActivableSite());
  ASSERT_EQ(Activate({doc, a}), S_OK);
  ZEMFrmEditor* other = NewDocumentEditor("Other");
  MakeCurrent(other);
  Path there = MakePath({other->GetDocument(), a});
  EXPECT_EQ(other->SetActivePath(there.get(), 1), S_OK);
  EXPECT_EQ(NameOf(other->GetActivePath()), "doc/A");
  EXPECT_EQ(isRegisteredUI(a, nullptr), 0);
  EXPECT_EQ(ZEMFrmActivateNotify::GetNoticeCount(), 0);
}

}  // namespace
