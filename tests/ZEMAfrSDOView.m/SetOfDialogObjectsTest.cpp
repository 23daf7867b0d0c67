// The set of dialog objects: its entries and the notifications of its
// changes, the life of its elements, and its last change when its editor
// closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZEMCallbackManager.h"
#include "ZEMCmdStarter.h"
#include "ZEMDialog.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMExtension.h"
#include "ZEMHandle.h"
#include "ZEMIAfrDialogForAgent.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSDO.h"
#include "ZEMSDONotification.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestDialogModel.h"
#include "ZEMTestMainFrame.h"

namespace {

// A model seen through a second interface, an extension of its own: the
// extension's pointer differs from the model's, its implementation object
// does not.
class TstAgentModel : public ZEMTestDialogModel {
public:
  using ZEMTestDialogModel::ZEMTestDialogModel;
  // The model has a metaclass of its own, under the name to which TstAgentFace is tied below. The
  // plain ZEMTestDialogModel objects in these tests are not given that second interface.
  ZEMMetaClass* GetMetaObject() const override { return MetaObject(); }
  const char* IsA() const override { return "TstAgentModel"; }
  static ZEMMetaClass* MetaObject() {
    // A local static, so the metaclass is declared once, at the first request.
    static ZEMMetaClass* const meta =
        ZEMMetaClass::Declare("TstAgentModel", ZEMMetaClass::Component, ZEMBaseUnknown::MetaObject(), "Tests",
                              sizeof(TstAgentModel));
    return meta;
  }
};

// Holds no state: each call goes on to the model it extends, so the model's counters are the same
// whichever interface was used.
class TstAgentFace : public ZEMExtension, public ZEMIAfrDialogForAgent {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // Both dialog interfaces are answered with the extension itself; other requests go to the base
    // class.
    if (ZEMAnswerInterfaces<ZEMIAfrDialogForAgent, ZEMIAfrDialog>(this, iid, out)) return S_OK;
    return ZEMExtension::QueryInterface(iid, out);
  }
  HRESULT CreateRep(ZEMDialog* parent, ZEMAfrDialogRep** rep) override { return Model()->CreateRep(parent, rep); }
  HRESULT UpdateRep(ZEMAfrDialogRep* rep, int mode) override { return Model()->UpdateRep(rep, mode); }
  HRESULT InvalidateRep(ZEMAfrDialogRep* rep) override { return Model()->InvalidateRep(rep); }

private:
  // The cast gives null for a component of another type, and the callers use the result directly,
  // so this class may be tied to TstAgentModel alone.
  TstAgentModel* Model() { return dynamic_cast<TstAgentModel*>(GetComponent()); }
};
ZEMImplementExtension(TstAgentFace, CodeExtension, ZEMExtension, TstAgentModel, "Tests");
ZEMImplementTIE(ZEMIAfrDialogForAgent, TstAgentModel, TstAgentFace);

// What a subscriber of the set received, one line per notification:
// "+a+b-c".
class Listener : public ZEMEventSubscriber {
public:
  explicit Listener(ZEMSDO* set) {
    // The callback holds this, so a listener has to stay where it was built. Changes dispatched
    // before it was built are not recorded.
    AddCallback(set, ZEMSDONotification::ClassName(),
                [this](const char*, void*, ZEMNotification* n, void*, int) { Record(n); });
  }
  void Record(ZEMNotification* n) {
    auto* change = dynamic_cast<ZEMSDONotification*>(n);
    std::string line;
    // Additions are written before removals, whatever the order in which the changes were made.
    for (ZEMBaseUnknown* e : change->GetAddedList()) line += "+" + ZEMTestSDOHeader::Name(e);
    for (ZEMBaseUnknown* e : change->GetRemovedList()) line += "-" + ZEMTestSDOHeader::Name(e);
    lines.push_back(line);
    // Runs after the line is stored, so a change made from inside it can't get its line in ahead
    // of this one.
    if (during) during(change);
  }
  std::vector<std::string> lines;
  std::function<void(ZEMSDONotification*)> during;
};

// Uses the set's own cursor: it is rewound first and left at the end, so a walk already under way
// would lose its place.
std::string Entries(ZEMSDO& set) {
  std::string names;
  set.InitElementList();
  while (ZEMBaseUnknown* e = set.GetNextElement()) names += (names.empty() ? "" : " ") + ZEMTestSDOHeader::Name(e);
  return names;
}

// There is also 'n', which adds a null. The model number is not used by e, d, n or A; A goes
// through the agent of model 2.
struct Step {
  char op;       // a add, r remove, e empty, d dispatch, A add through the second interface
  int model;     // 0, 1, 2
  int dispatch;  // for a, A, r
};

TEST(SetOfDialogObjectsTest, SequencesOfChangesGiveTheirEntriesAndNotifications) {
  struct Case {
    const char* label;
    std::vector<Step> steps;
    const char* entries;
    std::vector<std::string> notifications;
  };
  // A notification appears where a dispatch finds something to tell. Adding the same element twice
  // or removing an absent one gives no line, even with dispatch 1. An addition and a removal in
  // one batch do not cancel out: they give "+m0-m0". Empty needs no separate dispatch and works
  // from the last entry to the first, hence "-m2-m1-m0".
  const Case cases[] = {
      {"add, add", {{'a', 0, 1}, {'a', 1, 1}}, "m0 m1", {"+m0", "+m1"}},
      {"the same twice", {{'a', 0, 1}, {'a', 0, 1}}, "m0", {"+m0"}},
      {"through the second interface", {{'a', 2, 1}, {'A', 2, 1}}, "m2", {"+m2"}},
      {"gathered, then one dispatch", {{'a', 0, 0}, {'a', 1, 0}, {'d', 0, 0}}, "m0 m1", {"+m0+m1"}},
      {"added and removed before the dispatch", {{'a', 0, 0}, {'r', 0, 1}}, "", {"+m0-m0"}},
      {"removal without dispatch waits", {{'a', 0, 1}, {'r', 0, 0}}, "", {"+m0"}},
      {"removal of one absent", {{'a', 0, 1}, {'r', 1, 1}}, "m0", {"+m0"}},
      {"removal through the second interface", {{'a', 2, 1}, {'A', 2, 0}, {'r', 2, 1}}, "", {"+m2", "-m2"}},
      {"empty, last first", {{'a', 0, 1}, {'a', 1, 1}, {'a', 2, 1}, {'e', 0, 0}}, "", {"+m0", "+m1", "+m2", "-m2-m1-m0"}},
      {"empty on an empty set", {{'e', 0, 0}, {'d', 0, 0}}, "", {}},
      {"null is nothing", {{'n', 0, 1}}, "", {}},
  };
  for (const Case& c : cases) {
    // Set, models and listener are new for each case, so no waiting change or reference carries
    // over.
    ZEMHandle<ZEMSDO> set = ZEMHandle<ZEMSDO>::Take(new ZEMSDO());
    auto m0 = ZEMHandle<ZEMTestDialogModel>::Take(new ZEMTestDialogModel("m0"));
    auto m1 = ZEMHandle<ZEMTestDialogModel>::Take(new ZEMTestDialogModel("m1"));
    auto m2 = ZEMHandle<TstAgentModel>::Take(new TstAgentModel("m2"));
    ZEMHandle<ZEMIAfrDialogForAgent> agent(static_cast<ZEMBaseUnknown*>(m2.get()));
    ASSERT_TRUE(agent);
    // If both pointers were equal, the cases with the second interface would prove nothing about
    // how the set recognises an element.
    ASSERT_NE(static_cast<void*>(static_cast<ZEMBaseUnknown*>(agent.get())), static_cast<void*>(m2.get()));
    ZEMBaseUnknown* models[] = {m0.get(), m1.get(), m2.get()};
    Listener listener(set.get());
    for (const Step& s : c.steps) {
      switch (s.op) {
        case 'a': set->AddElement(models[s.model], s.dispatch); break;
        case 'A': set->AddElement(agent.get(), s.dispatch); break;
        // Model 2 is added by its own pointer but removed by the agent's, so the removal succeeds
        // just when the set sees both as one object.
        case 'r': set->RemoveElement(s.model == 2 ? static_cast<ZEMBaseUnknown*>(agent.get()) : models[s.model], s.dispatch); break;
        case 'e': set->Empty(); break;
        case 'd': set->DispatchChange(); break;
        case 'n': set->AddElement(nullptr, s.dispatch); break;
      }
    }
    EXPECT_EQ(Entries(*set), c.entries) << c.label;
    EXPECT_EQ(listener.lines, c.notifications) << c.label;
  }
}

TEST(SetOfDialogObjectsTest, PositionsAndTheCursor) {
  ZEMHandle<ZEMSDO> set = ZEMHandle<ZEMSDO>::Take(new ZEMSDO());
  auto m0 = ZEMHandle<ZEMTestDialogModel>::Take(new ZEMTestDialogModel("m0"));
  set->AddElement(m0.get(), 1);
  // Positions start at 1, so with one element both 0 and 2 lie outside.
  EXPECT_EQ(set->GetElement(0), nullptr);
  EXPECT_EQ(set->GetElement(2), nullptr);
  EXPECT_EQ(set->GetElement(1), m0.get());
  set->InitElementList();
  EXPECT_EQ(set->GetNextElement(), m0.get());
  EXPECT_EQ(set->GetNextElement(), nullptr);
  // The cursor stays at the end and does not wrap round to the first element.
  EXPECT_EQ(set->GetNextElement(), nullptr) << "until InitElementList";
  set->InitElementList();
  EXPECT_EQ(set->GetNextElement(), m0.get());
}

TEST(SetOfDialogObjectsTest, AnElementLivesUntilItsRemovalWasDispatched) {
  ZEMHandle<ZEMSDO> set = ZEMHandle<ZEMSDO>::Take(new ZEMSDO());
  // A bare pointer, so that after the Release below the set's reference is the one that keeps the
  // model alive.
  auto* model = new ZEMTestDialogModel("m0");
  ZEMSysWeakRef weak(model);
  set->AddElement(model, 1);
  model->Release();
  ASSERT_TRUE(weak.Get()) << "the set holds it";
  Listener listener(set.get());
  bool aliveDuring = false;
  // Looks at the model from inside the notification, where a subscriber still has to be able to
  // use what was removed.
  listener.during = [&](ZEMSDONotification*) { aliveDuring = weak.Get() != nullptr; };
  // With 0 the element leaves the entries, but the waiting change goes on holding it.
  set->RemoveElement(model, 0);
  EXPECT_TRUE(weak.Get()) << "its removal is not dispatched yet";
  set->DispatchChange();
  EXPECT_TRUE(aliveDuring);
  EXPECT_FALSE(weak.Get()) << "nothing holds it once dispatched";
}

TEST(SetOfDialogObjectsTest, ASubscriberRemovingElementsDuringTheDispatchIsToldAfterwards) {
  ZEMHandle<ZEMSDO> set = ZEMHandle<ZEMSDO>::Take(new ZEMSDO());
  auto* m0 = new ZEMTestDialogModel("m0");
  auto* m1 = new ZEMTestDialogModel("m1");
  ZEMSysWeakRef weak0(m0), weak1(m1);
  // Both additions wait, so that one dispatch carries them together.
  set->AddElement(m0, 0);
  set->AddElement(m1, 0);
  m0->Release();
  m1->Release();
  Listener first(set.get());
  first.during = [&](ZEMSDONotification* n) {
    // Reacts to the change with additions alone; the removals that follow arrive with an empty
    // added list.
    if (!n->GetAddedList().IsEmpty()) set->Empty();
  };
  Listener second(set.get());
  // The first listener empties the set while the second has not yet been told. The removal is kept
  // back until both have received "+m0+m1", so both record the two changes in the same order.
  set->DispatchChange();
  EXPECT_EQ(first.lines, (std::vector<std::string>{"+m0+m1", "-m1-m0"}));
  EXPECT_EQ(second.lines, first.lines) << "each is told the whole first change, then the second";
  EXPECT_EQ(set->GetSize(), 0);
  EXPECT_FALSE(weak0.Get());
  EXPECT_FALSE(weak1.Get());
}

TEST(SetOfDialogObjectsTest, AnEditorClosingWithElementsSendsOneLastChangeToItsHeaders) {
  auto frame = std::make_unique<ZEMTestMainFrame>();
  ZEMFrmEditor* editor = frame->NewDocumentEditor("SdoEditor");
  // Has to come before the header is made, which takes the current editor as its own, as the
  // assertion on GetEditor checks.
  ZEMFrmEditor::SetCurrentEditor(editor);
  ASSERT_EQ(ZEMFrmEditor::GetCurrentEditor(), editor);
  ZEMHandle<ZEMTestSDOHeader> header(new ZEMTestSDOHeader("TstSdoLastChange"));  // the list keeps its own
  ASSERT_EQ(header->GetEditor(), editor);
  auto* toolbar = new ZEMDialog(nullptr, ZEMString("TstSdoToolbar"));
  auto starter = ZEMHandle<ZEMCmdStarter>::Take(new ZEMCmdStarter(ZEMString("TstSdoStr"), ZEMCmdAccess::Declared));
  // Without a toolbar representation the header would not be connected, and told would stay empty.
  ASSERT_NE(header->CreateToolbarRep(starter.get(), toolbar), nullptr);
  auto* model = new ZEMTestDialogModel("m0");
  ZEMSysWeakRef weak(model);
  editor->GetSDO()->AddElement(model, 1);
  model->Release();
  // The header is told during AddElement itself; the event loop has not run yet.
  EXPECT_EQ(header->told, (std::vector<std::string>{"+m0"}));
  ZEMEventLoop::Get().RunUntilIdle();
  EXPECT_EQ(model->LiveFields(), 1);
  // The editor stops being the current one before it is deleted, so nothing can pick up a dying
  // editor as current.
  ZEMFrmEditor::SetCurrentEditor(nullptr);
  ZEMCommandDeletion(editor);
  ZEMEventLoop::Get().RunUntilIdle();
  // Nobody removed the element by hand: the "-m0" comes from the closing of the editor, and it
  // comes once.
  EXPECT_EQ(header->told, (std::vector<std::string>{"+m0", "-m0"}));
  EXPECT_FALSE(weak.Get()) << "the model went with the set";
  EXPECT_EQ(toolbar->GetChildCount(), 0) << "its field and separator went";
  // The header and its representation outlive the editor, so taking the representation down must
  // work without the set.
  header->DestroyToolbarRep(starter.get());
  header = nullptr;
  toolbar->Deletion();
  frame->End();
}

}  // namespace
