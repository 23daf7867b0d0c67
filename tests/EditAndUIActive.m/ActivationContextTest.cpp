// The stacked activation mode of an editor: what stacking changes (the
// selector, the path, the headers, the undo stack) and gives back, the
// paths it lets through, and its cancellation, also by closing the editor.
#include "UIActivationTestSupport.h"
#include "ZEMActivationContext.h"
#include "ZEMActiveObject.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCommandHeaderWithEditor.h"
#include "ZEMCommandSelector.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMStackableCommandSet.h"
#include "ZEMUndoRequest.h"
#include "ZEMWorkbench.h"

namespace {

// Builds the tree doc/Host/Part/Sub in a current editor and a header list for Part's workshop.
// Tests activate a path on the editor, stack Part through the editor's active object, and then
// compare the selector, path, header locks and undo stack before and after. Three event logs
// record the stacked, unstacked and cancel events by sender.
class ActivationContextTest : public UIActivationTest {
protected:
  // doc is read from editor, which works because editor is declared before it: members are
  // initialized in the order of declaration.
  ActivationContextTest() : editor(NewDocumentEditor("Doc")), doc(editor->GetDocument()) {
    MakeCurrent(editor);
    host = Node("Host", ActivableSite());
    part = Node("Part", ActivableSite());
    // Must equal the name the header list is registered under below; this is how stacking Part
    // reaches these headers.
    part->workshop = "TstStacked";
    sub = Node("Sub", Activable());
    // The editor's headers of the part's workshop: one kept by the command
    // set, one not, one a module locked before.
    auto* list = new ZEMCommandHeaderList(1);
    ZEMCommandHeaderList* before = ZEMCommandHeaderList::GetCurrentList();
    // The headers are made while this list is the current one, so that they go into it. The list
    // that was current before is put back right after, so that later headers do not end up here.
    ZEMCommandHeaderList::SetCurrentList(list);
    keep = new ZEMCommandHeaderWithEditor(ZEMString("Keep"), ZEMString("NoLib"), ZEMString("NoCmd"), nullptr, 1);
    other = new ZEMCommandHeaderWithEditor(ZEMString("Other"), ZEMString("NoLib"), ZEMString("NoCmd"), nullptr, 1);
    prelocked = new ZEMCommandHeaderWithEditor(ZEMString("Prelocked"), ZEMString("NoLib"), ZEMString("NoCmd"), nullptr, 1);
    ZEMCommandHeaderList::SetCurrentList(before);
    // Locked before any stacking, so the tests can tell a lock the stacking took, as on Other,
    // from one it found and must leave.
    prelocked->SetLockUnavailable(1);
    editor->SetHeaderList(ZEMString("TstStacked"), list);
    commands = ZEMHandle<ZEMStackableCommandSet>::Take(new ZEMStackableCommandSet(nullptr));
    // Keep is the sole name in the set, so of the two unlocked headers Other is the one that
    // stacking locks.
    commands->AddCommand("Keep");
    events.Listen(editor, ZEMActivationContext::ObjectStacked());
    unstacks.Listen(editor, ZEMActivationContext::ObjectUnstacked());
    // The next workbench is static state, so a request left by an earlier test is dropped here.
    ZEMWorkbench::ResetNextWorkbench();
  }
  ZEMActiveObject* Active() const { return editor->InternalGetActiveObject(); }
  HRESULT Activate(std::initializer_list<ZEMBaseUnknown*> objects) { return editor->SetActivePath(MakePath(objects).get(), 1); }
  // Returns 1 when the object was stacked and 0 when it was refused. An empty workbench name means
  // that no workbench is asked for.
  unsigned char Stack(std::initializer_list<ZEMBaseUnknown*> objects, const char* workbench = "") {
    return Active()->StackObject(MakePath(objects).get(), commands.get(), ZEMString(workbench));
  }
  static bool Locked(ZEMCommandHeader* header) { return header->GetAvailability(2) == 0; }
  // A command running in the editor's selector before the stacking.
  ZEMCommand* Running() {
    auto* running = new ZEMCommand(editor->GetCommandSelector(), ZEMString("Running"), ZEMCommandModeShared);
    running->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    cancels.Listen(running, ZEMCommand::Cancel());
    return running;
  }

  ZEMFrmEditor* editor;
  ZEMBaseUnknown* doc;
  TstNode* host;
  TstNode* part;
  TstNode* sub;
  ZEMCommandHeader* keep;
  ZEMCommandHeader* other;
  ZEMCommandHeader* prelocked;
  ZEMHandle<ZEMStackableCommandSet> commands;
  EventLog events;
  EventLog unstacks;
  EventLog cancels;
};

TEST_F(ActivationContextTest, StackingMakesTheObjectUIActiveUnderItsOwnSelectorWithOnlyItsCommands) {
  ASSERT_EQ(Activate({doc, host}), S_OK);
  ZEMCommandSelector* previous = editor->GetCommandSelector();
  ASSERT_NE(previous, nullptr);
  ASSERT_EQ(Stack({doc, host, part}), 1);
  EXPECT_TRUE(Active()->IsObjectStacked());
  ZEMCommandSelector* stacked = editor->GetCommandSelector();
  ASSERT_NE(stacked, previous);
  EXPECT_EQ(stacked->GetName(), "StackedCS");
  EXPECT_EQ(stacked->GetFather(), previous);
  EXPECT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance(), stacked);
  EXPECT_EQ(previous->GetActivatedCommand(), stacked) << "the stacked selector has the focus";
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/Host/Part");
  // The log keeps senders as void pointers, and a base class part can have another address than
  // the editor itself. The cast makes the pointer the one the event is sent with.
  EXPECT_EQ(events.senders, (std::vector<void*>{static_cast<ZEMEventSubscriber*>(editor)}));
  EXPECT_FALSE(Locked(keep));
  EXPECT_TRUE(Locked(other));
  EXPECT_EQ(other->StartCommand(), nullptr) << "a locked header starts nothing";
  EXPECT_TRUE(Locked(prelocked));

  ASSERT_EQ(Active()->UnstackObject(), 1);
  EXPECT_FALSE(Active()->IsObjectStacked());
  EXPECT_EQ(editor->GetCommandSelector(), previous);
  EXPECT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance(), previous);
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/Host") << "the path of before";
  EXPECT_EQ(unstacks.senders, (std::vector<void*>{static_cast<ZEMEventSubscriber*>(editor)}));
  EXPECT_FALSE(Locked(other));
  EXPECT_TRUE(Locked(prelocked)) << "a lock taken before stacking is not the stacking's to give back";
  // The weak reference is made after UnstackObject, so the selector must still exist at this
  // point. It goes during the following turn, not within the call.
  ZEMWeakRef<ZEMCommandSelector> gone(stacked);
  Turn();
  EXPECT_FALSE(gone) << "the stacked selector went with the mode";

  // A second call returns 0 and sends no event, so the count of unstacked events stays at 1.
  EXPECT_EQ(Active()->UnstackObject(), 0) << "nothing stacked";
  EXPECT_EQ(unstacks.senders.size(), 1u);
}

TEST_F(ActivationContextTest, AStackingThatCannotStartChangesNothing) {
  ASSERT_EQ(Activate({doc, host}), S_OK);
  ZEMCommandSelector* previous = editor->GetCommandSelector();
  // The stacked selector is itself a command of the previous one. Counting the commands first lets
  // the test see whether a refused stacking left a selector there.
  const std::size_t before = previous->GetCommands().size();
  TstNode* refusing = Node("Refusing", {false, true, 0, std::nullopt});
  struct Case {
    const char* what;
    // Kept as a function so that it runs after the state has been noted in the loop, not when the
    // table is built.
    std::function<unsigned char()> stack;
    const char* path;
  };
  const Case cases[] = {
      {"a null path", [&] { return Active()->StackObject(nullptr, commands.get(), ZEMString("")); }, "doc/Host"},
      {"a site refusing the activation", [&] { return Stack({doc, refusing, part}); }, "doc/Host"},
      {"an object stacked already", [&] { return Stack({doc, host, sub}); }, "doc/Host/Part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This case needs Part stacked first, and that stacking is not undone, so it has to remain the
    // last in the table. The path expected is then doc/Host/Part and not doc/Host.
    const bool already = std::string(c.what) == "an object stacked already";
    if (already) {
      ASSERT_EQ(Stack({doc, host, part}), 1);
    }
    // Noted after the preparatory stacking, so that its own effects are not mistaken for those of
    // the refused attempt.
    ZEMCommandSelector* selector = editor->GetCommandSelector();
    ZEMCommandSelector* asked = ZEMCommandSelector::GetDefaultCommandSelectorInstance();
    const std::size_t stacks = events.senders.size();
    EXPECT_EQ(c.stack(), 0);
    EXPECT_EQ(editor->GetCommandSelector(), selector);
    EXPECT_EQ(ZEMCommandSelector::GetDefaultCommandSelectorInstance(), asked);
    EXPECT_EQ(NameOf(editor->GetActivePath()), c.path);
    EXPECT_EQ(events.senders.size(), stacks);
    EXPECT_TRUE(unstacks.senders.empty()) << "no unstacked event without a stacked one";
    EXPECT_EQ(Active()->IsObjectStacked(), already ? 1 : 0);
    EXPECT_EQ(Locked(other), already);
    Turn();
    EXPECT_EQ(previous->GetCommands().size(), before + (already ? 1 : 0)) << "no selector left behind";
  }
}

TEST_F(ActivationContextTest, TheWorkbenchIsAskedForOnlyWithBothItsNameAndTheObjectsWorkshop) {
  struct Case {
    const char* workshop;
    const char* workbench;
    const char* nextWorkshop;
    const char* nextWorkbench;
  };
  // A missing workshop or workbench name leaves both parts of the request empty: "TstStacked"
  // without a bench does not ask for the workshop alone.
  const Case cases[] = {{"TstStacked", "Bench", "TstStacked", "Bench"},
                        {"TstStacked", "", "", ""},
                        {"", "Bench", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.workshop) + "/" + c.workbench);
    ZEMWorkbench::ResetNextWorkbench();
    part->workshop = c.workshop;
    ASSERT_EQ(Stack({doc, host, part}, c.workbench), 1);
    ZEMString workshop, workbench;
    ZEMWorkbench::GetNextWorkbench(workshop, workbench);
    EXPECT_EQ(workshop, c.nextWorkshop);
    EXPECT_EQ(workbench, c.nextWorkbench);
    // Needed between the cases, since an editor with a stacked object refuses to stack another.
    ASSERT_EQ(Active()->UnstackObject(), 1);
  }
  ZEMWorkbench::ResetNextWorkbench();
}

TEST_F(ActivationContextTest, WhileStackedOnlyTheStackedObjectBelowTheSameParentsCanBeActivated) {
  TstNode* plain = Node("Plain", Plain());
  TstNode* otherHost = Node("OtherHost", ActivableSite());
  // The test makes the context itself and gives it to the active object below, so that CheckPath
  // can be called directly on the very context the stacking uses.
  auto stacking = ZEMHandle<ZEMActivationContext>::Take(new ZEMActivationContext(editor));
  EXPECT_EQ(stacking->CheckPath(nullptr), E_FAIL);
  EXPECT_EQ(stacking->CheckPath(MakePath({doc, host, sub}).get()), S_OK) << "nothing stacked";

  ASSERT_EQ(Activate({doc, host}), S_OK);
  Active()->InternalSetActivationContext(stacking.get());
  ASSERT_EQ(Stack({doc, host, part}), 1);
  struct Case {
    const char* what;
    Path path;
    HRESULT expected;
  };
  // What counts is the last UI-activable object of the path. For doc/Host/Part/Plain that is Part,
  // so the path passes; for doc/Host/Part/Sub it is Sub, so it fails. Part alone passes, but Part
  // below OtherHost does not. A path with no such object gives -5, unlike the E_FAIL of the others
  // refused.
  const Case cases[] = {
      {"the stacked object's own path", MakePath({doc, host, part}), S_OK},
      {"an object below it that is not UI-activable", MakePath({doc, host, part, plain}), S_OK},
      {"the stacked object alone", MakePath({part}), S_OK},
      {"a UI-activable object below it", MakePath({doc, host, part, sub}), E_FAIL},
      {"its parent", MakePath({doc, host}), E_FAIL},
      {"it below another parent", MakePath({doc, otherHost, part}), E_FAIL},
      {"no UI-activable object", MakePath({doc, plain}), -5},
      {"a null path", nullptr, E_FAIL},
  };
  for (const Case& c : cases) EXPECT_EQ(stacking->CheckPath(c.path.get()), c.expected) << c.what;

  // The same rules seen through SetActivePath: a refused path leaves the active path as it was,
  // and reactivating Part itself is still allowed.
  EXPECT_EQ(Activate({doc, host, part, sub}), E_FAIL);
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/Host/Part");
  EXPECT_EQ(Activate({doc, host}), E_FAIL) << "the user cannot leave it";
  EXPECT_EQ(Activate({doc, host, part}), S_OK);
  EXPECT_EQ(Active()->UnstackObject(), 1);
  EXPECT_EQ(Activate({doc, host, part, sub}), S_OK) << "free again";
}

TEST_F(ActivationContextTest, TheUndoStackIsHiddenOnceTheStackedObjectIsActiveAndShownWhenUnstacked) {
  ZEMDiaNoEngine* engine = editor->GetNoEngine();
  ASSERT_NE(engine, nullptr);
  // Gives the engine a request that can be hidden; with an empty undo stack GetFirstHiddenUndo
  // would tell nothing.
  new ZEMUndoRequest(ZEMUnicodeString::FromUTF8("before"), ZEMUnicodeString::FromUTF8("before"), engine, 1);
  ASSERT_EQ(Stack({doc, host, part}), 1);
  EXPECT_EQ(engine->GetFirstHiddenUndo(), nullptr) << "not before the activation is complete";
  // Sends the editor's completion event by hand, so the test decides exactly when the activation
  // counts as complete.
  auto complete = [&] {
    editor->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr,
                                                    static_cast<ZEMEventSubscriber*>(editor));
  };
  complete();
  EXPECT_NE(engine->GetFirstHiddenUndo(), nullptr);
  // Shows the stack again to see whether a second completion event would hide it once more. It
  // does not: the stacking reacts to the first one.
  ZEMAfrShowUndoStack();
  complete();
  EXPECT_EQ(engine->GetFirstHiddenUndo(), nullptr) << "hidden once";
  // Hidden by hand so that there is something for UnstackObject to show again.
  ZEMAfrHideUndoStack();
  ASSERT_EQ(Active()->UnstackObject(), 1);
  EXPECT_EQ(engine->GetFirstHiddenUndo(), nullptr);

  // Unstacked before the activation was complete: its end hides nothing.
  ASSERT_EQ(Stack({doc, host, part}), 1);
  ASSERT_EQ(Active()->UnstackObject(), 1);
  complete();
  EXPECT_EQ(engine->GetFirstHiddenUndo(), nullptr);
}

TEST_F(ActivationContextTest, CancellingEndsTheCommandOfBeforeAndUnstackingAfterItEndsItsPlaceTakerAgain) {
  struct Case {
    const char* what;
    bool running;
  };
  for (const Case& c : {Case{"a command ran before stacking", true}, Case{"none ran", false}}) {
    SCOPED_TRACE(c.what);
    // The log is shared by both rounds, and the count of 1 expected below is for the current
    // round.
    cancels.senders.clear();
    ZEMCommandSelector* previous = editor->GetCommandSelector();
    // A weak reference does not keep the command alive, so the check after the turn can tell that
    // it is really gone.
    ZEMWeakRef<ZEMCommand> running(c.running ? Running() : nullptr);
    ASSERT_EQ(Stack({doc, host, part}), 1);
    ZEMDiaNoEngine* engine = editor->GetNoEngine();
    new ZEMUndoRequest(ZEMUnicodeString::FromUTF8("u"), ZEMUnicodeString::FromUTF8("u"), engine, 1);
    // Puts the undo stack in the hidden state without waiting for a completion event, so that
    // showing it again is due to the cancellation.
    ZEMAfrHideUndoStack();

    Active()->CancelStackedObject();
    EXPECT_EQ(engine->GetFirstHiddenUndo(), nullptr) << "the undo stack is shown again";
    EXPECT_TRUE(Active()->IsObjectStacked()) << "cancelling does not unstack";
    ZEMCommand* taker = previous->GetActivatedCommand();
    if (c.running) {
      ASSERT_NE(taker, nullptr);
      // The place-taker is a command made active in the previous selector, which is how the
      // command of before loses its place and gets cancelled. If none ran before stacking, no
      // place-taker appears.
      EXPECT_EQ(taker->GetName(), "tempotempo");
      EXPECT_EQ(cancels.senders.size(), 1u) << "the command of before is cancelled";
    } else {
      EXPECT_TRUE(taker == nullptr || taker->GetName() != "tempotempo");
    }
    Turn();
    EXPECT_FALSE(running);

    ASSERT_EQ(Active()->UnstackObject(), 1);
    taker = previous->GetActivatedCommand();
    // The place-taker is looked up afresh, because a turn has passed since the first one. It is
    // expected again after unstacking if a command ran before, and not otherwise.
    EXPECT_EQ(taker && taker->GetName() == "tempotempo", c.running) << "put in place once more";
    EXPECT_EQ(editor->GetCommandSelector(), previous);
    Turn();
  }
}

TEST_F(ActivationContextTest, ClosingTheEditorWhileStackedCancelsTheStacking) {
  ZEMWeakRef<ZEMCommand> running(Running());
  ASSERT_EQ(Stack({doc, host, part}), 1);
  // Taken before Close, while the editor can still be asked for its selector.
  ZEMWeakRef<ZEMCommandSelector> stacked(editor->GetCommandSelector());
  editor->Close();
  // The cancel event has been sent by the time Close returns, and once. The command and the
  // stacked selector themselves are checked after a turn.
  EXPECT_EQ(cancels.senders.size(), 1u);
  Turn();
  EXPECT_FALSE(running);
  EXPECT_FALSE(stacked);
}

}  // namespace
