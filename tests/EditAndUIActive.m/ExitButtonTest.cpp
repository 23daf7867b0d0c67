// The exit button of a stacked or delegated edit context
// ("UnstackWorkbench"): when it is available, which exit it uses, what it
// asks that exit, and its buttons on every toolbar showing it.
#include "UIActivationTestSupport.h"
#include "ZEMActivationContext.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdStarterRep.h"
#include "ZEMFrmToolBar.h"
#include "ZEMIDelegate.h"
#include "ZEMIWorkbenchExit.h"
#include "ZEMUnstackWorkbenchHeader.h"

namespace {

// An exit logging what it is asked, and its own end.
class TstExit : public virtual ZEMBaseUnknown, public ZEMIWorkbenchExit {
public:
  // The log is borrowed: it has to outlive the exit, because the destructor still writes to it.
  TstExit(std::string name, CallLog* log) : _name(std::move(name)), _log(log) {}
  // Logging the end shows when the last reference goes, so a reference kept too long appears as a
  // missing "gone" line in the step that expects it.
  ~TstExit() override { _log->push_back(_name + " gone"); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIWorkbenchExit>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetExitPath(ZEMFrmEditor*, ZEMPathElement*) override { return Log("GetExitPath"); }
  HRESULT BeforeExit(ZEMFrmEditor*) override { return Log("BeforeExit"); }
  HRESULT AfterExit(ZEMFrmEditor*) override { return Log("AfterExit"); }

private:
  HRESULT Log(const char* what) {
    _log->push_back(_name + " " + what);
    return 0;
  }
  std::string _name;
  CallLog* _log;
};

// A UI-activable object that is its own exit, or whose delegate makes a
// new exit at each request (no one but the asker holds it).
class ExitNode : public TstNode, public ZEMIWorkbenchExit, public ZEMIDelegate {
public:
  // The flag fixes for the node's life which of the two ways to an exit it offers.
  ExitNode(std::string name, bool delegating, CallLog* log)
      : TstNode(std::move(name), {true, false, 1, std::nullopt}, log), _delegating(delegating) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The class inherits both interfaces but answers just one of them. A delegating node therefore
    // denies being an exit itself, and its exit can be had only through GetDelegatedObject.
    if (!_delegating && ZEMAnswerInterfaces<ZEMIWorkbenchExit>(this, iid, out)) return S_OK;
    if (_delegating && ZEMAnswerInterfaces<ZEMIDelegate>(this, iid, out)) return S_OK;
    return TstNode::QueryInterface(iid, out);
  }
  // The new exit's first reference passes to the caller, who must release it; the node keeps no
  // pointer to it. The requested interface is ignored.
  HRESULT GetDelegatedObject(ZEMBaseUnknown** delegated, const IID&) override {
    *delegated = new TstExit(name + ".delegate" + std::to_string(++_made), log);
    return 0;
  }
  HRESULT GetExitPath(ZEMFrmEditor*, ZEMPathElement*) override { return Log("GetExitPath"); }
  HRESULT BeforeExit(ZEMFrmEditor*) override { return Log("BeforeExit"); }
  HRESULT AfterExit(ZEMFrmEditor*) override { return Log("AfterExit"); }

private:
  HRESULT Log(const char* what) {
    log->push_back(name + " " + what);
    return 0;
  }
  bool _delegating;
  // Raised before use, so the first exit is "delegate1". The numbers in the log thus also tell how
  // many exits were requested.
  int _made = 0;
};

class ExitButtonTest : public UIActivationTest {
protected:
  // The editor is made current before a test creates its header, which then follows this editor's
  // stacks and not those of the other one.
  ExitButtonTest() : editor(NewDocumentEditor("Doc")), other(NewDocumentEditor("Other")) { MakeCurrent(editor); }
  ~ExitButtonTest() override {
    // This body runs before the members are destroyed, so the starters are still held while their
    // toolbars go.
    for (ZEMFrmToolBar* toolbar : toolbars) toolbar->Deletion();
  }
  // A toolbar showing the header through a starter of its own.
  ZEMFrmToolBar* Show(ZEMUnstackWorkbenchHeader* header, const char* name) {
    auto* toolbar = new ZEMFrmToolBar(Main(), ZEMString(name));
    toolbars.push_back(toolbar);
    auto* starter = new ZEMCmdStarter(ZEMString("UnstackWorkbench"), ZEMCmdAccess::Declared);
    // The handle adds a reference of its own, so the Release below drops the one from new and
    // leaves the vector as holder.
    starters.emplace_back(starter);
    // The rep is reached through its starter from here on: the tests hand that starter to
    // DestroyToolbarRep to take the button away.
    starter->SetRep(header->CreateToolbarRep(starter, toolbar));
    starter->Release();
    return toolbar;
  }
  static int Buttons(ZEMFrmToolBar* toolbar) {
    // Children are numbered from 1, and one already destroyed may still be listed, so only the
    // living ones count as buttons.
    int count = 0;
    for (int i = 1; i <= toolbar->GetChildCount(); ++i)
      if (ZEMDialog* child = toolbar->GetChildFromChildNumber(i); child && !child->IsDestroyed()) ++count;
    return count;
  }
  void UIActive(std::initializer_list<ZEMBaseUnknown*> objects) {
    Path path = MakePath(objects);
    editor->SetActivePath(path.get(), 1);
    Turn();
  }
  static void Send(ZEMFrmEditor* on, const char* event) {
    // Only the event is sent, without data and without stacking anything, so a test can choose the
    // editor and the moment freely.
    on->GetCallbackManager()->DispatchCallbacks(event, nullptr);
  }
  CallLog Exits() {
    CallLog exits;
    // The exchange empties the log, so each call returns just what happened since the previous
    // one. "Exit" matches GetExitPath, BeforeExit and AfterExit; what the nodes log for other
    // reasons is dropped.
    for (const std::string& line : std::exchange(log, {}))
      if (line.find("Exit") != std::string::npos || line.find("gone") != std::string::npos) exits.push_back(line);
    return exits;
  }

  ZEMFrmEditor* editor;
  ZEMFrmEditor* other;
  std::vector<ZEMFrmToolBar*> toolbars;
  std::vector<ZEMHandle<ZEMCmdStarter>> starters;
};

TEST_F(ExitButtonTest, StacksUnstacksAndUIActiveChangesDecideTheExit) {
  ZEMHandle<ExitNode> own(new ExitNode("own", false, &log));
  ZEMHandle<ExitNode> delegating(new ExitNode("delegating", true, &log));
  // These drop the references from new; the handles keep theirs, so neither node ends during the
  // steps.
  own->Release();
  delegating->Release();
  ZEMBaseUnknown* doc = editor->GetDocument();
  auto* header = new ZEMUnstackWorkbenchHeader(ZEMString("UnstackWorkbench"));
  // Two toolbars on one header check that a single change of state reaches every button, not just
  // the first.
  ZEMFrmToolBar* first = Show(header, "TlbA");
  ZEMFrmToolBar* second = Show(header, "TlbB");

  // The expected state is 0 without a usable exit, 1 in a stacked context and 2 in a delegated
  // one. The exits are those logged during this step alone.
  struct Step {
    const char* what;
    std::function<void()> act;
    int state;
    int buttons;  // on each toolbar
    CallLog exits;
  };
  // The steps build on each other and can't be reordered. After the unstack the state is 0
  // although "own" is still UI-active: an object that is its own exit counts only while stacked.
  // Then delegate1 gives way to delegate2 as the path changes twice. The press drops delegate2 and
  // asks a fresh delegate3; its two path changes end delegate3 and delegate4, leaving delegate5
  // for the last step to end.
  const Step steps[] = {
      {"at first", [] {}, 0, 0, {}},
      {"a press before any stack starts nothing",
       [&] { EXPECT_EQ(header->StartCommand(), nullptr); }, 0, 0, {}},
      {"a stack of another editor", [&] { Send(other, ZEMActivationContext::ObjectStacked()); }, 0, 0, {}},
      {"a stack of its own editor", [&] { Send(editor, ZEMActivationContext::ObjectStacked()); }, 1, 1, {}},
      {"a UI-active change while stacked is ignored", [&] { UIActive({doc, own.get()}); }, 1, 1, {}},
      {"a press leaves the stacked context", [&] { header->StartCommand(); }, 1, 1, {"own BeforeExit"}},
      {"an unstack of another editor", [&] { Send(other, ZEMActivationContext::ObjectUnstacked()); }, 1, 1, {}},
      {"the unstack", [&] { Send(editor, ZEMActivationContext::ObjectUnstacked()); }, 0, 0, {"own AfterExit"}},
      // The path changes twice (active, then UI-active): each change ends
      // the exit held, which only the header holds, and finds a new one.
      {"a delegating object", [&] { UIActive({doc, delegating.get()}); }, 2, 1,
       {"delegating.delegate1 AfterExit", "delegating.delegate1 gone"}},
      {"a press in the delegated context: the path made active again",
       [&] { EXPECT_NE(header->StartCommand(), nullptr); }, 2, 1,
       {"delegating.delegate2 gone", "delegating.delegate3 GetExitPath", "delegating.delegate3 BeforeExit",
        "delegating.delegate3 AfterExit", "delegating.delegate3 gone", "delegating.delegate4 AfterExit",
        "delegating.delegate4 gone"}},
      {"an object without exit",
       [&] { UIActive({doc, Node("plain", Activable())}); }, 0, 0,
       {"delegating.delegate5 AfterExit", "delegating.delegate5 gone"}},
  };
  // The exits are compared in every step, even where none are expected, because reading them also
  // clears the log for the next step.
  for (const Step& step : steps) {
    step.act();
    Turn();
    EXPECT_EQ(header->GetExitState(), step.state) << step.what;
    EXPECT_EQ(header->IsAvailable() != 0, step.state != 0) << step.what;
    EXPECT_EQ(Buttons(first), step.buttons) << step.what;
    EXPECT_EQ(Buttons(second), step.buttons) << step.what;
    EXPECT_EQ(Exits(), step.exits) << step.what;
  }
  // The reps go while the header that made them still exists; the starters themselves stay until
  // the fixture ends.
  for (const auto& starter : starters) header->DestroyToolbarRep(starter.get());
  header->Release();
}

TEST_F(ExitButtonTest, TheButtonFollowsTheToolbarsAndTheHeaderLeavesNoCallbackBehind) {
  ZEMCallbackManager* layout = Layout()->GetCallbackManager();
  ZEMCallbackManager* dispatcher = ZEMGetDefaultCallbackManager(Letter());
  ZEMCallbackManager* own = editor->GetCallbackManager();
  // Subscriptions are counted at three places: the layout, the access dispatcher and the editor. A
  // callback left at one of them changes its number in the vector.
  const auto counts = [&] {
    return std::vector<int>{layout->GetCallbackCount(ZEMFrmEditor::UIACTIVEOBJECT_CHANGED()),
                            dispatcher->GetCallbackCount(ZEMAfrAccessChangedNotification::ClassName()),
                            own->GetCallbackCount(ZEMActivationContext::ObjectStacked()),
                            own->GetCallbackCount(ZEMActivationContext::ObjectUnstacked()),
                            own->GetCallbackCount(ZEMCommand::Delete())};
  };
  // The baseline has to precede the header, whose construction alone already subscribes, as the
  // comparison after it shows.
  const std::vector<int> before = counts();
  auto* header = new ZEMUnstackWorkbenchHeader(ZEMString("UnstackWorkbench"));
  EXPECT_NE(counts(), before);
  ZEMFrmToolBar* toolbar = Show(header, "Tlb");
  EXPECT_EQ(header->CreateMenuRep(starters.back().get(), toolbar), nullptr);
  // Without an exit the toolbar has no button, so a stack is announced first to give the lookup
  // something to find.
  Send(editor, ZEMActivationContext::ObjectStacked());
  EXPECT_EQ(Buttons(toolbar), 1);
  ZEMCmdRep* rep = starters.back()->GetRep();
  // Starting at -1, a value neither outcome gives, proves that the lookup writes the position both
  // times: 1 for the first button, 0 when nothing is found.
  int position = -1;
  EXPECT_EQ(header->LookupHandler(rep, &position) != nullptr, true);
  EXPECT_EQ(position, 1);
  // The context is still stacked here, so the button can vanish only because of its rep, not
  // through a change of state.
  header->DestroyToolbarRep(starters.back().get());
  EXPECT_EQ(Buttons(toolbar), 0) << "its button went with the rep";
  EXPECT_EQ(header->LookupHandler(rep, &position), nullptr);
  EXPECT_EQ(position, 0);
  Send(editor, ZEMActivationContext::ObjectUnstacked());
  header->Release();
  EXPECT_EQ(counts(), before) << "every subscription went with the header";
  // Sent once more after the header's end: a callback left behind would now run on a deleted
  // object.
  Send(editor, ZEMActivationContext::ObjectStacked());
  Turn();
}

}  // namespace
