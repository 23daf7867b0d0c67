// The editor's record of UI-activation states: which changes it records,
// which it drops, the steps it stacks, how undo and redo move through it,
// and the edition step it holds.
#include "UIActivationTestSupport.h"
#include "ZEMActiveObject.h"
#include "ZEMActiveObjectUndo.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMUIActiveUndoManager.h"
#include "ZEMUndoRequest.h"

namespace {

class UIActiveUndoManagerTest : public UIActivationTest {
protected:
  UIActiveUndoManagerTest() : editor(NewDocumentEditor("Doc")), doc(editor->GetDocument()) {
    MakeCurrent(editor);
    engine = editor->GetNoEngine();
    manager = engine ? engine->GetUIActiveUndoRedoManager() : nullptr;
    host = Node("Host", ActivableSite());
    child = Node("Child", ActivableSite());
    leaf = Node("Leaf", Activable());
  }
  // A change of the active path as the activation code makes it: in a
  // transaction of its own, which it records; then it is announced.
  void Go(std::initializer_list<ZEMBaseUnknown*> objects) {
    manager->SetFirstTransaction(engine->NewTransaction(ZEMUnicodeString::FromUTF8("activation"), 1));
    Path path = MakePath(objects);
    ASSERT_EQ(editor->SetActivePath(path.get(), 1), S_OK);
    // Going up, the site of the objects left makes its own path UI-active
    // again, as the default site does.
    editor->SetUIActiveObject(*path);
    Announce();
  }
  void Announce() {
    editor->GetCallbackManager()->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), nullptr,
                                                    static_cast<ZEMEventSubscriber*>(editor));
  }
  ZEMUndoRequest* Request(const char* title) {
    return new ZEMUndoRequest(ZEMUnicodeString::FromUTF8(title), ZEMUnicodeString::FromUTF8(title), engine, 1);
  }
  // The activation steps on the undo stack, and the other requests.
  int Count(bool steps) const {
    int count = 0;
    for (int slot = 0; slot < engine->GetUndoStackSize(); ++slot)
      if (ZEMUndoRequest* request = engine->GetUndoByNum(slot))
        if ((dynamic_cast<ZEMActiveObjectUndo*>(request) != nullptr) == steps) ++count;
    return count;
  }
  int Steps() const { return Count(true); }

  ZEMFrmEditor* editor;
  ZEMBaseUnknown* doc;
  ZEMDiaNoEngine* engine = nullptr;
  ZEMUIActiveUndoManager* manager = nullptr;
  TstNode* host;
  TstNode* child;
  TstNode* leaf;
};

TEST_F(UIActiveUndoManagerTest, GoingBackToAnAncestorDropsTheStatesBelowItAndAnUnrelatedObjectRecordsNothing) {
  ASSERT_NE(manager, nullptr);
  Go({doc, host});
  Go({doc, host, child});
  Go({doc, host, child, leaf});
  ASSERT_EQ(manager->GetStateCount(), 3);
  ASSERT_EQ(Steps(), 2);
  const int undos = engine->GetUndoNumber();

  Go({doc, host});
  EXPECT_EQ(manager->GetStateCount(), 1);
  EXPECT_EQ(manager->GetCurrentState(), 1);
  EXPECT_EQ(engine->GetUndoNumber(), undos) << "going up is no step";

  Go({doc, Node("Elsewhere", Activable())});
  EXPECT_EQ(manager->GetStateCount(), 0);
  EXPECT_EQ(manager->GetCurrentState(), 0);
  EXPECT_EQ(engine->GetUndoNumber(), undos);
}

TEST_F(UIActiveUndoManagerTest, UndoAndRedoMoveTheCurrentStateWithinTheRecordAndCommitTheReactivation) {
  ASSERT_NE(manager, nullptr);
  Go({doc, host});
  Go({doc, host, child});
  Go({doc, host, child, leaf});
  struct Case {
    ZEMAfrUndoRedoMode mode;
    int expected;
  };
  // Down to the first state and no lower, up to the last and no higher.
  const Case cases[] = {{ZEMAfrUndoRunning, 2}, {ZEMAfrUndoRunning, 1}, {ZEMAfrUndoRunning, 1},
                        {ZEMAfrRedoRunning, 2}, {ZEMAfrRedoRunning, 3}, {ZEMAfrRedoRunning, 3}};
  for (const Case& c : cases) {
    manager->SetUndoRedoMode(c.mode);
    manager->SetFirstTransaction(7);
    Announce();
    EXPECT_EQ(manager->GetCurrentState(), c.expected) << "mode " << c.mode;
    EXPECT_EQ(manager->GetStateCount(), 3) << "the record stays whole";
    EXPECT_EQ(manager->GetUndoRedoMode(), ZEMAfrNoUndoRedo);
    EXPECT_EQ(manager->GetFirstTransaction(), 0);
  }

  // A real undo of the last step: what the re-activation opened is made
  // definitive, so that it is not a step of its own.
  ASSERT_NE(dynamic_cast<ZEMActiveObjectUndo*>(engine->GetLastUndoRequest()), nullptr);
  engine->HandleNo(0, 1);
  Turn();
  ZEMUndoRequest* undone = engine->GetLastRedoRequest();
  ASSERT_NE(dynamic_cast<ZEMActiveObjectUndo*>(undone), nullptr);
  EXPECT_EQ(NameOf(editor->GetActivePath()), "doc/Host/Child");
  const int opened = engine->NewTransaction(ZEMUnicodeString::FromUTF8("re-activation"), 1);
  ASSERT_GT(opened, undone->GetFirstTransaction());
  ASSERT_TRUE(engine->IsAliveTransaction(opened));
  manager->SetUndoRedoMode(ZEMAfrUndoRunning);
  manager->SetFirstTransaction(opened);
  Announce();
  EXPECT_EQ(manager->GetCurrentState(), 2);
  EXPECT_FALSE(engine->IsAliveTransaction(opened));
}

TEST_F(UIActiveUndoManagerTest, TheHeldEditionStepAbsorbsTheNextAndGoesWhenItLeavesTheStack) {
  ASSERT_NE(manager, nullptr);
  ZEMUndoRequest* first = Request("first");
  manager->SetGlobalUndo(first);
  Request("between");
  ZEMUndoRequest* second = Request("second");
  const int undos = engine->GetUndoNumber();
  manager->SetGlobalUndo(second);
  EXPECT_EQ(engine->GetUndoNumber(), undos - 2) << "first and what came after it merge into the last";
  EXPECT_EQ(engine->GetLastUndoRequest(), second);
  EXPECT_EQ(manager->GetGlobalUndo(), second);

  // Another step leaving the stack is not the held one.
  ZEMUndoRequest* other = Request("other");
  ASSERT_EQ(engine->UnstackUndo(), other);
  EXPECT_EQ(manager->GetGlobalUndo(), second);
  other->Release();
  ZEMUndoRequest* held = engine->UnstackUndo();
  ASSERT_EQ(held, second);
  EXPECT_EQ(manager->GetGlobalUndo(), nullptr) << "unstacked: let go";
  held->Release();

  manager->SetGlobalUndo(Request("third"));
  engine->Empty();
  EXPECT_EQ(manager->GetGlobalUndo(), nullptr) << "emptied: let go";
  // Nothing is followed any more: a new step is no edition's.
  Request("after");
  EXPECT_EQ(manager->GetGlobalUndo(), nullptr);
}

TEST_F(UIActiveUndoManagerTest, AtTheUndoLimitTheActivationStepsStayAndTheLimitHoldsAroundThem) {
  ASSERT_NE(manager, nullptr);
  const int limit = ZEMDiaNoEngine::GetCmdUndoMax();
  ZEMDiaNoEngine::SetCmdUndoMax(3, 0);
  Go({doc, host});
  Go({doc, host, child});
  ASSERT_EQ(Steps(), 1);
  for (int n = 0; n < 8; ++n) Request(("step " + std::to_string(n)).c_str());
  EXPECT_EQ(Steps(), 1) << "never purged";
  EXPECT_EQ(Count(false), 3) << "the limit still holds for the other steps";
  EXPECT_EQ(engine->GetLastUndoRequest()->GetUndoTitle().ToUTF8(), "step 7");
  ZEMDiaNoEngine::SetCmdUndoMax(limit, 0);
}

}  // namespace
