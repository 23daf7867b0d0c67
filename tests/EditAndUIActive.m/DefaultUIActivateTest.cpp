// The default UI-activable object: what its activation asks of the host
// and the editor, the hooks of its class, the model matrix, its contextual
// menu, and the edition as one undo step of the editor's engine.
#include <algorithm>
#include <memory>
#include <string>

#include "UIActivationTestSupport.h"
#include "UndoCounter.h"
#include "ZEMActiveObject.h"
#include "ZEMActiveObjectUndo.h"
#include "ZEMAfrUndoFunctions.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommandGlobalUndo.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMExtIUIActivate.h"
#include "ZEMExtension.h"
#include "ZEMFrmAbendInfo.h"
#include "ZEMGlobalUndo.h"
#include "ZEMIAfrUIActivation.h"
#include "ZEMIAlias.h"
#include "ZEMInPlace3DSite.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMathTransformation.h"
#include "ZEMOmbStoredDocument.h"
#include "ZEMRecord.h"
#include "ZEMUIActiveUndoManager.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"

namespace {

// A 3D site placed by a translation along x; logs ComputeModelMatrix.
class TstPlaced : public ZEMInPlace3DSite {
public:
  // The log is borrowed, not owned, and must outlive the object. The tests pass the fixture's own
  // log.
  TstPlaced(CallLog* log, double dx) : log(log), dx(dx) {}
  // Gives no matrix, so the offsets the tests read along x originate in GetLocalTransfo.
  HRESULT GetModelMatrix(ZEMMathTransformation*) override { return E_FAIL; }
  // The first nine numbers are the identity, so a product of several of these is a plain sum of
  // their offsets: 1 and 4 give 5.
  HRESULT GetLocalTransfo(ZEMMathTransformation* matrix, ZEMBaseUnknown*) override {
    *matrix = ZEMMathTransformation({1, 0, 0, 0, 1, 0, 0, 0, 1}, {dx, 0, 0});
    return 0;
  }
  HRESULT ComputeModelMatrix(ZEMInPlace3DSite*) override {
    log->push_back("ComputeModelMatrix");
    return 0;
  }
  HRESULT CanDrawBoundingBox(ZEMBaseUnknown*) override { return 1; }
  CallLog* log;
  double dx;
};

// An edited object on the default behaviour; optionally 3D-placed (a
// translation along x) and named.
class TstEdited : public ZEMExtIUIActivate, public TstPlaced, public ZEMIAlias {
public:
  // Keeps the alias pointer without copying the text, so the caller's string must live as long as
  // the object; the tests pass literals.
  TstEdited(CallLog* log, const char* alias, double dx) : TstPlaced(log, dx), alias(alias) {}
  // The C++ bases are there in every instance, but a zero dx hides the 3D site and an empty alias
  // hides ZEMIAlias. One class can thus play a placed, a named or a bare object. Anything not
  // answered here goes to the default behaviour.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (dx != 0 && ZEMAnswerInterfaces<ZEMInPlace3DSite>(this, iid, out)) return S_OK;
    if (*alias && ZEMAnswerInterfaces<ZEMIAlias>(this, iid, out)) return S_OK;
    return ZEMExtIUIActivate::QueryInterface(iid, out);
  }
  ZEMUnicodeString GetAlias() override { return ZEMUnicodeString::FromUTF8(alias); }
  // The module's own undo object of the edition, when given (a new
  // reference for the caller).
  ZEMCommandGlobalUndo* GetGlobalUndo() override {
    // The caller gets a reference to release. Without this AddRef that release would use up the
    // one held by ownUndo. With no object set, the method answers null.
    if (ownUndo) ownUndo->AddRef();
    return ownUndo.get();
  }
  ZEMHandle<ZEMCommandGlobalUndo> ownUndo;
  const char* alias;
};

// An edited object that hosts others (the document hosts it, so its own
// edition has no undo step); logs its calls as a site; refuses when told.
class TstHost : public ZEMExtIUIActivate, public ZEMInPlaceSite {
public:
  explicit TstHost(CallLog* log) : log(log) {}
  // Adds the site to what the default behaviour answers; this is what makes the object able to
  // host the edition of another.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMInPlaceSite>(this, iid, out)) return S_OK;
    return ZEMExtIUIActivate::QueryInterface(iid, out);
  }
  // Logs before answering, so a refused question is visible in the log too.
  int CanInPlaceActivate() override {
    log->push_back("CanInPlaceActivate");
    return accept;
  }
  int OnInPlaceActivate() override { return Log("OnInPlaceActivate"); }
  int OnUIActivate() override { return Log("OnUIActivate"); }
  int OnInPlaceDeactivate() override { return Log("OnInPlaceDeactivate"); }
  int OnUIDeactivate() override { return Log("OnUIDeactivate"); }
  int Log(const char* call) {
    log->push_back(call);
    return 1;
  }
  CallLog* log;
  // Set to 0 by a test to make the host refuse; the other site calls answer 1 regardless.
  int accept = 1;
};

// A placed object that hosts others: UI-activable, a site and a 3D site.
class TstPlacedHost : public TstHost, public TstPlaced {
public:
  // Both bases have a member called log, so the name alone would be ambiguous in this class. They
  // get the same pointer, and the site calls and matrix calls end up in one sequence.
  TstPlacedHost(CallLog* log, double dx) : TstHost(log), TstPlaced(log, dx) {}
  // Answers the 3D site whatever dx is, unlike TstEdited, where 0 means not placed.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMInPlace3DSite>(this, iid, out)) return S_OK;
    return TstHost::QueryInterface(iid, out);
  }
};

// A step of a command still running: the edition cannot close under it.
class ZEMFirstStateUndoRequest : public ZEMUndoRequest {
  ZEMDeclareClass;

public:
  using ZEMUndoRequest::ZEMUndoRequest;
};
ZEMImplementClass(ZEMFirstStateUndoRequest, Component, ZEMUndoRequest, Tests);

// Hooks of the class TstEdited, registered under the interface its name
// composes; each logs its name, the second may refuse the deactivation.
CallLog* hookLog = nullptr;
// The hooks are created through the interface dictionary with nothing but their component, so a
// test cannot hand them anything directly. This global and hookLog are its way to reach them.
HRESULT hookRefusal = S_OK;
class TstHookBase : public ZEMExtension, public ZEMIAfrUIActivation {
public:
  TstHookBase(ZEMBaseUnknown* component, int n) : ZEMExtension(component), n(n) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrUIActivation>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  // The hooks belong to the class ZEMExtIUIActivate and can run when no fixture of this file is
  // alive; the null test covers that.
  HRESULT OnUIActivation() override {
    if (hookLog) hookLog->push_back("hook" + std::to_string(n) + " activated");
    return S_OK;
  }
  // The call is logged before the answer is chosen, so a refusal leaves a trace. Only the hook
  // numbered 2 can refuse, and as it runs first, its refusal shows whether the next hook is still
  // reached.
  HRESULT OnUIDeactivation() override {
    if (hookLog) hookLog->push_back("hook" + std::to_string(n) + " deactivated");
    return n == 2 ? hookRefusal : S_OK;
  }
  int n;
};
class TstHook1 : public TstHookBase {
public:
  // ZEMMakeExtension gives the constructor just the component, so the number has to be fixed by
  // the type.
  explicit TstHook1(ZEMBaseUnknown* component) : TstHookBase(component, 1) {}
};
class TstHook2 : public TstHookBase {
public:
  explicit TstHook2(ZEMBaseUnknown* component) : TstHookBase(component, 2) {}
};

// The leaf's class is that of its implementation: TstEdited declares none,
// so its objects are of the class ZEMExtIUIActivate.
[[maybe_unused]] const int hookInterfaces[] = {
    ZEMInterfaceDictionary::Register("TstEditedHook1", IID_ZEMIAfrUIActivation, "ZEMIZEMExtIUIActivateUIActivated",
                                     &ZEMMakeExtension<TstHook1>),
    ZEMInterfaceDictionary::Register("TstEditedHook2", IID_ZEMIAfrUIActivation, "ZEMIZEMExtIUIActivateUIActivated",
                                     &ZEMMakeExtension<TstHook2>),
};
}  // namespace

namespace {

// Sets up one document editor and the undo engine, and hands out hosts and edited objects that
// write to the same log as the hooks. A test usually activates a host, clears the log, goes down
// to an edited object and returns with BackToHost, which takes the first host created. Activate
// drops the returned code, so the tests judge by the log, the path sizes and the transaction
// numbers.
class DefaultUIActivateTest : public UIActivationTest {
protected:
  DefaultUIActivateTest() {
    hookLog = &log;
    // A global keeps its value from test to test; a test that ended early could have left E_FAIL
    // here.
    hookRefusal = S_OK;
    editor = NewDocumentEditor("Plane");
    MakeCurrent(editor);
    engine = ZEMDiaNoEngine::GetNoEngine();
  }
  // The log goes with the base class, whose destructor runs after this body. A hook called during
  // that teardown then finds null instead of a dead log.
  ~DefaultUIActivateTest() override { hookLog = nullptr; }
  TstEdited* Edited(const char* alias = "", double dx = 0) {
    // The fixture keeps the reference until the test ends, and the raw pointer returned is valid
    // that long. A test that needs the object destroyed earlier has to create it itself.
    _edited.push_back(ZEMHandle<TstEdited>::Take(new TstEdited(&log, alias, dx)));
    return _edited.back().get();
  }
  TstHost* Host() {
    _hosts.push_back(ZEMHandle<TstHost>::Take(new TstHost(&log)));
    return _hosts.back().get();
  }
  TstPlacedHost* PlacedHost(double dx) {
    auto* host = new TstPlacedHost(&log, dx);
    // Stored in the same list as the plain hosts, so BackToHost finds it when it was the first one
    // made.
    _hosts.push_back(ZEMHandle<TstHost>::Take(host));
    return host;
  }
  Path DocPath() { return MakePath({editor->GetDocument()}); }
  void Activate(std::initializer_list<ZEMBaseUnknown*> below) {
    Path path = DocPath();
    for (ZEMBaseUnknown* object : below) path->AddChildElement(object);
    editor->SetActivePath(path.get(), 1);
  }
  // Up to the host the test made first.
  void BackToHost() { editor->SetActivePath(MakePath({editor->GetDocument(), _hosts.front().get()}).get(), 1); }
  // Null without an engine; tests that need the manager assert on it before they use it.
  ZEMUIActiveUndoManager* Manager() { return engine ? engine->GetUIActiveUndoRedoManager() : nullptr; }

  ZEMFrmEditor* editor = nullptr;
  ZEMDiaNoEngine* engine = nullptr;

private:
  std::vector<ZEMHandle<TstEdited>> _edited;
  std::vector<ZEMHandle<TstHost>> _hosts;
};

TEST_F(DefaultUIActivateTest, TheHostIsAskedThenTheObjectBecomesUIActiveAndTheHooksRunLastFirst) {
  TstHost* host = Host();
  TstEdited* edited = Edited();
  // Entering the host alone first keeps the calls of its own activation out of the log compared
  // below.
  Activate({host});
  log.clear();
  Activate({host, edited});
  // The first question is the active object's permission check.
  EXPECT_EQ(log, (CallLog{"CanInPlaceActivate", "CanInPlaceActivate", "OnInPlaceActivate", "OnUIActivate",
                          "hook2 activated", "hook1 activated"}));
  EXPECT_EQ(editor->GetUIActiveObject().GetSize(), 3);
  log.clear();
  BackToHost();
  // The hooks run in the same order on the way out, 2 and then 1, but the site calls are mirrored:
  // UI deactivation first, in-place deactivation after it. The single question comes from the
  // permission check.
  EXPECT_EQ(log, (CallLog{"CanInPlaceActivate", "hook2 deactivated", "hook1 deactivated", "OnUIDeactivate",
                          "OnInPlaceDeactivate"}));
}

TEST_F(DefaultUIActivateTest, ARefusingHostStopsEverything) {
  TstHost* host = Host();
  TstEdited* edited = Edited();
  Activate({host});
  host->accept = 0;
  log.clear();
  // Called directly, past the active object's permission check, so the one question logged is the
  // object's own. The transaction number stays 0 because no edition was opened.
  edited->UIActivate(*MakePath({editor->GetDocument(), host, edited}));
  EXPECT_EQ(log, (CallLog{"CanInPlaceActivate"}));
  EXPECT_EQ(edited->GetFirstTransaction(), 0);
  EXPECT_EQ(editor->GetUIActiveObject().GetSize(), 2);
}

// Hook 2 refuses and hook 1 is not called. The refusal is tried twice, by a direct UIDeactivate
// and by a change of active path, because the second must also keep the path at its three
// elements: document, host and edited object.
TEST_F(DefaultUIActivateTest, ADeactivationHookAnsweringFailStopsTheDeactivation) {
  TstHost* host = Host();
  TstEdited* edited = Edited();
  Activate({host, edited});
  const int first = edited->GetFirstTransaction();
  log.clear();
  hookRefusal = E_FAIL;
  edited->UIDeactivate();
  EXPECT_EQ(log, (CallLog{"hook2 deactivated"}));
  // The edition stays open: the site is not told, nothing is closed.
  EXPECT_EQ(edited->GetFirstTransaction(), first);
  // Through the active object: the object stays UI-active and the active
  // path stays where it was.
  log.clear();
  BackToHost();
  EXPECT_EQ(log, (CallLog{"CanInPlaceActivate", "hook2 deactivated"}));
  EXPECT_EQ(editor->GetUIActiveObject().GetSize(), 3);
  EXPECT_EQ(editor->GetActivePath().GetSize(), 3);
  // With the refusal lifted, the same request goes through, so the failed attempts left the
  // edition in a state that can still be closed.
  hookRefusal = S_OK;
  BackToHost();
  EXPECT_EQ(editor->GetActivePath().GetSize(), 2);
}

TEST_F(DefaultUIActivateTest, TheCrashContextNamesEachObjectByAliasOrClass) {
  TstEdited* named = Edited("Wing.1");
  Path path = MakePath({editor->GetDocument(), named});
  const std::string text = ZEMExtIUIActivate::CrashContextText("UIActivation", *path).ToUTF8();
  // Only the end is compared, as the text starts with other content. The document has no alias and
  // appears under its class name, the edited object under its alias.
  EXPECT_EQ(text.substr(text.size() - std::string("ZEMDocument/Wing.1/").size()), "ZEMDocument/Wing.1/");
  Activate({named});
  const auto entries = ZEMFrmAbendInfo::GetEntries();
  // Stops the test here if nothing was recorded, since back on an empty list is undefined.
  ASSERT_FALSE(entries.empty());
  EXPECT_NE(entries.back().name.ToUTF8().find("Wing.1/"), std::string::npos);
}

TEST_F(DefaultUIActivateTest, TheEditorsModelMatrixIsTheProductOfThePathsLocalTransformations) {
  TstHost* host = Host();
  TstEdited* placed = Edited("", 3.0);
  Activate({host, placed});
  // The host answers no 3D site and adds nothing to the product, so the 3 is the edited object's
  // own offset.
  EXPECT_EQ(editor->GetModelMatrix().GetTranslation()[0], 3.0);
  EXPECT_NE(std::find(log.begin(), log.end(), "ComputeModelMatrix"), log.end());
}

TEST_F(DefaultUIActivateTest, TheDeactivationsModelMatrixStopsAfterTheDeactivationSite) {
  TstPlacedHost* outer = PlacedHost(1.0);
  TstPlacedHost* inner = PlacedHost(4.0);
  Activate({outer});
  Activate({outer, inner});
  ASSERT_EQ(editor->GetUIActiveObject().GetSize(), 3);
  EXPECT_EQ(editor->GetModelMatrix().GetTranslation()[0], 5.0);
  // Leaving the inner object: the product down to its site only.
  inner->UIDeactivate();
  EXPECT_EQ(editor->GetModelMatrix().GetTranslation()[0], 1.0);
  BackToHost();
  EXPECT_EQ(editor->GetActivePath().GetSize(), 2);
}

// What matters is the type of the document together with its being the direct host. ZEMPart and
// ZEMShape suppress the computation, ZEMProduct and a plain document do not, and one host in
// between brings it back even under ZEMPart.
TEST_F(DefaultUIActivateTest, AnObjectHostedByAPartOrShapeDocumentComputesNoModelMatrixOfItsOwn) {
  const struct {
    const char* document;
    bool hostBetween;
    bool computed;
  } cases[] = {{"", false, true},
               {"ZEMPart", false, false},
               {"ZEMShape", false, false},
               {"ZEMPart", true, true},
               {"ZEMProduct", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.document) + (c.hostBetween ? " with a host between" : ""));
    ZEMHandle<ZEMDocument> document = *c.document
                                          ? ZEMHandle<ZEMDocument>::Take(new ZEMOmbStoredDocument(c.document))
                                          : ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
    ZEMFrmEditor* own = NewEditorOf(document.get(), "Placed");
    MakeCurrent(own);
    TstEdited* placed = Edited("", 2.0);
    Path path = MakePath({document.get()});
    if (c.hostBetween) path->AddChildElement(Host());
    path->AddChildElement(placed);
    log.clear();
    ASSERT_EQ(own->SetActivePath(path.get(), 1), S_OK);
    // Proves that the object was really entered. Without this, a count of 0 below could just mean
    // that the activation never happened.
    ASSERT_EQ(own->GetUIActiveObject().GetSize(), path->GetSize());
    EXPECT_EQ(std::count(log.begin(), log.end(), "ComputeModelMatrix"), c.computed ? 1 : 0);
    // The editor's matrix is set all the same.
    EXPECT_EQ(own->GetModelMatrix().GetTranslation()[0], 2.0);
    MakeCurrent(editor);
  }
}

// Only a recorder that replays at level 0 lengthens the menu, from 9 entries to 14. The first and
// the last entry are the same in all four cases, so the five extra ones sit between them.
TEST_F(DefaultUIActivateTest, TheInitialMenuFollowsTheRecordState) {
  struct Case {
    const char* name;
    bool recorder;
    bool replay;
    int level;
    int entries;
  } cases[] = {{"no recorder", false, false, 0, 9},
               {"capturing", true, false, 0, 9},
               {"replaying level 0", true, true, 0, 14},
               {"replaying level 3", true, true, 3, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZEMRecord> record;
    if (c.recorder) {
      record = std::make_unique<ZEMRecord>();
      record->SetReplay(c.replay);
      record->SetSoftwareRecordLevel("IADRecordLevel", c.level);
      ZEMRecord::SetMain(record.get());
    }
    auto menu = ZEMHandle<ZEMCmdContainer>::Take(ZEMExtIUIActivate::GetInitialContextualMenu());
    int count = 0;
    std::string last;
    for (ZEMCmdAccess* child = menu->GetChild(); child; child = child->GetNext()) {
      ++count;
      last = child->GetName().str();
      EXPECT_EQ(child->GetPersistence(), ZEMCmdAccess::Dynamic);
    }
    EXPECT_EQ(menu->GetName(), "EditorMenu");
    EXPECT_EQ(menu->GetChild()->GetName(), "Cut");
    EXPECT_EQ(last, "FrmActivate");
    EXPECT_EQ(count, c.entries);
    // Unsets the global pointer while the record still exists; the unique_ptr destroys it at the
    // end of this pass.
    ZEMRecord::SetMain(nullptr);
  }
  // Each adapter owns a menu of its own.
  EXPECT_NE(Edited()->GetContextualMenu(), Edited()->GetContextualMenu());
}

// The edition as one undo step, against a participant that records changes.
class EditionUndoTest : public DefaultUIActivateTest {
protected:
  // The counter is a default member initializer and so exists before this body registers it. The
  // engine can be null, and the tests that need it assert on the manager.
  EditionUndoTest() {
    if (engine) engine->AddIUndoTransaction(counter.get(), 1, 0);
  }
  ZEMHandle<UndoCounter> counter = ZEMHandle<UndoCounter>::Take(new UndoCounter());
};

// The sign of the first transaction tells the state of the edition: positive while open, negative
// once closed with its number kept, 0 when there was none. The two changes, 1 and 10, are undone
// by one call, from 11 to 0; as separate steps, one undo would have left 1.
TEST_F(EditionUndoTest, UndoRevertsEveryChangeOfTheEditionAsOneStepAndRedoReplaysThem) {
  ASSERT_NE(Manager(), nullptr);
  TstHost* host = Host();
  TstEdited* edited = Edited();
  edited->GetWorkshop() = "";
  edited->SetDocument(editor->GetDocument());
  Activate({host, edited});
  ASSERT_GT(edited->GetFirstTransaction(), 0);
  const int before = engine->GetUndoNumber();
  counter->Add(1);
  counter->Add(10);
  BackToHost();
  EXPECT_LT(edited->GetFirstTransaction(), 0);
  EXPECT_EQ(engine->GetUndoNumber(), before + 1);
  EXPECT_EQ(engine->GetUndoTitle().ToUTF8(), "Edition");
  EXPECT_EQ(Manager()->GetFirstTransaction(), edited->GetFirstTransaction());
  engine->HandleNo(0, 1);
  Turn();
  EXPECT_EQ(counter->value, 0);
  engine->HandleRedo();
  Turn();
  EXPECT_EQ(counter->value, 11);
  // The session's participant is still one.
  EXPECT_EQ(engine->RemoveIUndoTransaction(counter.get()), 1);
}

// A step needs a reason, either a recorded change or an undo object of the module, and it is
// dropped when an undo or redo is running or when the stacks were emptied meanwhile. Whatever the
// outcome, the edition must be closed and must hold no collected request.
TEST_F(EditionUndoTest, TheEditionsStepDependsOnWhatHappenedDuringIt) {
  struct Case {
    const char* what;
    bool change;
    bool ownUndo;
    ZEMDiaNoEngine::UndoRedoMode mode;
    bool emptied;
    bool step;
  };
  const Case cases[] = {
      {"a change", true, false, ZEMDiaNoEngine::NoUndoRedo, false, true},
      {"no change", false, false, ZEMDiaNoEngine::NoUndoRedo, false, false},
      {"no change, the module's own undo object", false, true, ZEMDiaNoEngine::NoUndoRedo, false, true},
      {"a change while an undo runs", true, false, ZEMDiaNoEngine::UndoRunning, false, false},
      {"a change while a redo runs", true, false, ZEMDiaNoEngine::RedoRunning, false, false},
      {"a change, then the stacks emptied", true, false, ZEMDiaNoEngine::NoUndoRedo, true, false},
  };
  TstHost* host = Host();
  Activate({host});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TstEdited* edited = Edited();
    edited->SetDocument(editor->GetDocument());
    if (c.ownUndo) edited->ownUndo = ZEMHandle<ZEMCommandGlobalUndo>::Take(new ZEMCommandGlobalUndo());
    Activate({host, edited});
    ASSERT_GT(edited->GetFirstTransaction(), 0);
    if (c.change) counter->Add(1);
    if (c.emptied) engine->Empty();
    // Read after the stacks are emptied and just before the edition closes, so the difference
    // counts only what closing adds.
    const int before = engine->GetUndoNumber();
    engine->SetUndoRedoMode(c.mode);
    BackToHost();
    // The mode is set around the closing alone; left in place, it would reach the next row's
    // edition.
    engine->SetUndoRedoMode(ZEMDiaNoEngine::NoUndoRedo);
    EXPECT_EQ(engine->GetUndoNumber(), before + (c.step ? 1 : 0));
    if (c.step) {
      auto* step = engine->GetLastUndoRequest();
      ASSERT_NE(step, nullptr);
      EXPECT_EQ(step->GetUndoTitle().ToUTF8(), "Edition");
    }
    if (c.mode != ZEMDiaNoEngine::NoUndoRedo) {
      EXPECT_EQ(Manager()->GetFirstTransaction(), 1);
    }
    // Cleaned up in every case: the edition is closed.
    EXPECT_LE(edited->GetFirstTransaction(), 0);
    EXPECT_EQ(edited->GetStackedRequestCount(), 0);
    // The editor announces its new UI-active object: the next edition is
    // one of its own.
    editor->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr,
                                                    static_cast<ZEMEventSubscriber*>(editor));
  }
}

TEST_F(EditionUndoTest, NothingChangedGivesNoStepAndASmoothEditionNoTransaction) {
  TstHost* host = Host();
  TstEdited* edited = Edited();
  Activate({host, edited});
  const int before = engine->GetUndoNumber();
  BackToHost();
  EXPECT_EQ(engine->GetUndoNumber(), before);

  // The second half activates with withUndo 0: the plug counter goes down by one and no
  // transaction is opened, where an activation with 1 would open one.
  const int plug = Manager()->GetPlugCounter();
  const int transaction = engine->GetCurrentTransaction();
  editor->SetActivePath(MakePath({editor->GetDocument(), host, edited}).get(), 0);
  EXPECT_EQ(Manager()->GetPlugCounter(), plug - 1);
  EXPECT_EQ(engine->GetCurrentTransaction(), transaction);
}

// ObjectEdition and UIActivate are repeated by hand, in the order in which a walk calls them. The
// object keeps its first transaction, so closing it later still covers the edition from its
// beginning.
TEST_F(EditionUndoTest, TwoActivationsWithoutDeactivationOpenOneTransaction) {
  TstHost* host = Host();
  TstEdited* edited = Edited();
  Activate({host, edited});
  const int first = edited->GetFirstTransaction();
  const int current = engine->GetCurrentTransaction();
  edited->ObjectEdition(1);
  Path path = MakePath({editor->GetDocument(), host, edited});
  edited->UIActivate(*path);
  EXPECT_EQ(edited->GetFirstTransaction(), first);
  EXPECT_EQ(engine->GetCurrentTransaction(), current);
}

// Shows why the other undo tests put a host between document and object: directly under the
// document the first transaction stays 0 and there is nothing to close.
TEST_F(EditionUndoTest, TheDocumentAsHostGivesNoUndoManagement) {
  TstEdited* edited = Edited();
  const int current = engine->GetCurrentTransaction();
  Activate({edited});
  EXPECT_EQ(edited->GetFirstTransaction(), 0);
  EXPECT_EQ(engine->GetCurrentTransaction(), current);
}

TEST_F(EditionUndoTest, DeletingAUIActiveAdapterCleansUpOnce) {
  TstHost* host = Host();
  // Held by this local handle and not made with Edited, whose list would keep the object alive
  // until after the test.
  auto edited = ZEMHandle<TstEdited>::Take(new TstEdited(&log, "", 0));
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  edited->SetDocument(document.get());
  Activate({host, edited.get()});
  EXPECT_EQ(edited->GetStackedRequestCount(), 0);
  BackToHost();
  edited = nullptr;  // the editor's paths held it too; both let go now
  // The engine still works: nothing subscribed dangles.
  auto* request = new ZEMUndoRequest(ZEMUnicodeString(u"after"), ZEMUnicodeString(u"after"), engine, 1);
  // The request was only constructed, so its constructor is what put it on the engine's stack.
  EXPECT_EQ(engine->GetLastUndoRequest(), request);
}

// A change is recorded first, so the missing step can only be due to the running command and not
// to an edition without changes.
TEST_F(EditionUndoTest, ACommandStillRunningClosesTheEditionWithoutAStep) {
  ASSERT_NE(Manager(), nullptr);
  TstHost* host = Host();
  TstEdited* edited = Edited();
  edited->SetDocument(editor->GetDocument());
  Activate({host, edited});
  ASSERT_GT(edited->GetFirstTransaction(), 0);
  counter->Add(1);
  new ZEMFirstStateUndoRequest(ZEMUnicodeString(u"running"), ZEMUnicodeString(u"running"), engine, 1);
  // The open edition has collected the command's request; after closing, the same count must stay
  // at 0 when a later request arrives.
  ASSERT_EQ(edited->GetStackedRequestCount(), 1);
  const int before = engine->GetUndoNumber();
  BackToHost();
  // No edition step, and the command's step stays where it is.
  EXPECT_EQ(engine->GetUndoNumber(), before);
  EXPECT_NE(dynamic_cast<ZEMFirstStateUndoRequest*>(engine->GetLastUndoRequest()), nullptr);
  EXPECT_EQ(engine->GetUndoTitle().ToUTF8(), "running");
  // Closed all the same: nothing collected any more, and the next edition
  // has undo management again.
  EXPECT_LT(edited->GetFirstTransaction(), 0);
  new ZEMUndoRequest(ZEMUnicodeString(u"later"), ZEMUnicodeString(u"later"), engine, 1);
  EXPECT_EQ(edited->GetStackedRequestCount(), 0);
  Activate({host, edited});
  EXPECT_GT(edited->GetFirstTransaction(), 0);
}

TEST_F(EditionUndoTest, WithTheGlobalEngineTheEditionIsOneStepAndTheSessionsParticipantStays) {
  // Switches the global engine on for this test only. The destructor also runs when an assertion
  // returns early, so the flag cannot leak into the next test, and the engine is reset on both
  // sides of the switch.
  struct GlobalOn {
    GlobalOn() {
      ZEMUndoRedoEngine::ResetForTests();
      ZEMGlobalUndo = 1;
    }
    ~GlobalOn() {
      ZEMGlobalUndo = 0;
      ZEMUndoRedoEngine::ResetForTests();
    }
  } global;
  editor = NewDocumentEditor("Global");
  MakeCurrent(editor);
  // The fixture's editor and engine were obtained with the flag off. Both members are replaced,
  // because the helpers Activate, BackToHost and Manager work through them.
  engine = ZEMDiaNoEngine::GetNoEngine();
  ASSERT_TRUE(ZEMUndoRedoEngine::IsActive());
  ZEMUndoRedoEngine::AddIUndoTransaction(counter.get(), 0, nullptr);
  TstHost* host = Host();
  TstEdited* edited = Edited();
  edited->SetDocument(editor->GetDocument());
  Activate({host});
  Activate({host, edited});
  counter->Add(4);
  counter->Add(5);
  BackToHost();
  EXPECT_EQ(engine->GetUndoTitle().ToUTF8(), "Edition");
  engine->HandleNo(0, 1);
  Turn();
  EXPECT_EQ(counter->value, 0);
  engine->HandleRedo();
  Turn();
  EXPECT_EQ(counter->value, 9);
  EXPECT_EQ(ZEMUndoRedoEngine::RemoveIUndoTransaction(counter.get()), 1);
}

// Both editors show the same document, so one path is valid in either. The answer depends on which
// editor is current: 0 in the one where the object is UI-active, 1 in the other.
TEST_F(DefaultUIActivateTest, AnObjectUIActiveInAnotherEditorIsAlreadyUIActive) {
  auto document = ZEMHandle<ZEMDocument>::Take(new ZEMDocument());
  ZEMFrmEditor* first = NewEditorOf(document.get(), "first");
  ZEMFrmEditor* second = NewEditorOf(document.get(), "second");
  TstHost* host = Host();
  TstEdited* edited = Edited();
  Path path = MakePath({document.get(), host, edited});
  MakeCurrent(first);
  first->SetActivePath(path.get(), 0);
  EXPECT_EQ(ZEMFrmIsAlreadyUIActive(*path), 0);
  MakeCurrent(second);
  EXPECT_EQ(ZEMFrmIsAlreadyUIActive(*path), 1);
}

}  // namespace

namespace {

TEST_F(EditionUndoTest, GoingDownToAChildIsAnUndoStepAndBackUpRecordsNothing) {
  ZEMUIActiveUndoManager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  TstHost* host = Host();
  TstEdited* edited = Edited();
  // The tests send the notification themselves after each activation, and the manager's states are
  // checked after it. Skipping it would leave the change unannounced.
  auto announce = [&] { editor->InternalGetActiveObject()->NotifyNewUIActiveObject(); };
  Activate({host});
  announce();
  EXPECT_EQ(manager->GetStateCount(), 1);
  // Read after the host was announced, so the one step counted below belongs to going from the
  // host to the edited object.
  const int before = engine->GetUndoNumber();
  Activate({host, edited});
  announce();
  EXPECT_EQ(manager->GetStateCount(), 2);
  EXPECT_EQ(manager->GetCurrentState(), 2);
  ASSERT_EQ(engine->GetUndoNumber(), before + 1);
  auto* step = dynamic_cast<ZEMActiveObjectUndo*>(engine->GetLastUndoRequest());
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->GetUndoTitle().ToUTF8(), "Start Edition");
  EXPECT_EQ(step->IsPurgeable(), 0);
  // Three elements are document, host and edited object; the previous path has the first two. The
  // step holds both ends of the move.
  EXPECT_EQ(step->GetActivePath().GetSize(), 3);
  EXPECT_EQ(step->GetPreviousPath().GetSize(), 2);
}

TEST_F(EditionUndoTest, ANegativePlugCounterRecordsNothing) {
  ZEMUIActiveUndoManager* manager = Manager();
  ASSERT_NE(manager, nullptr);
  TstHost* host = Host();
  TstEdited* edited = Edited();
  auto announce = [&] { editor->InternalGetActiveObject()->NotifyNewUIActiveObject(); };
  Activate({host});
  announce();
  manager->Unplug();
  manager->Unplug();
  const int before = engine->GetUndoNumber();
  Activate({host, edited});
  announce();
  EXPECT_EQ(manager->GetStateCount(), 1);
  EXPECT_EQ(engine->GetUndoNumber(), before);
  // The manager belongs to the engine, so each Unplug is paired with a Plug before the test ends.
  manager->Plug();
  manager->Plug();
}

}  // namespace
