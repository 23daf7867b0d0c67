// The registry of UI-active objects, with ENABLE_SAFE_UIACTIVATION set when
// the library loaded: an object UI-active in one editor is refused in
// another after the notice; the registry follows every walk and every close.
#include "UIActivationTestSupport.h"
#include "ZEMActiveObject.h"
#include "ZEMFrmActivateNotify.h"

namespace {

class ActivationRegistryTest : public UIActivationTest {
protected:
  ActivationRegistryTest() : first(NewDocumentEditor("First")), second(NewDocumentEditor("Second")) {
    ZEMFrmActivateNotify::ResetNotices();
  }
  void SetUp() override {
    if (!ZEMGetEnv("ENABLE_SAFE_UIACTIVATION")) GTEST_SKIP() << "runs with ENABLE_SAFE_UIACTIVATION set";
  }
  HRESULT Activate(ZEMFrmEditor* editor, std::initializer_list<ZEMBaseUnknown*> objects) {
    MakeCurrent(editor);
    Path path = MakePath({editor->GetDocument()});
    for (ZEMBaseUnknown* object : objects) path->AddChildElement(object);
    return editor->SetActivePath(path.get(), 1);
  }
  static ZEMFrmEditor* RegisteredIn(ZEMBaseUnknown* object) {
    ZEMFrmEditor* editor = nullptr;
    return isRegisteredUI(object, &editor) ? editor : nullptr;
  }
  ZEMFrmEditor* first;
  ZEMFrmEditor* second;
};

TEST_F(ActivationRegistryTest, AnObjectUIActiveInAnotherEditorIsRefusedAfterTheNotice) {
  TstNode* a = Node("A", ActivableSite());
  ASSERT_EQ(Activate(first, {a}), S_OK);
  EXPECT_EQ(RegisteredIn(a), first);
  log.clear();
  EXPECT_EQ(Activate(second, {a}), -3);
  EXPECT_TRUE(log.empty()) << "no site asked, nothing entered";
  EXPECT_EQ(ZEMFrmActivateNotify::GetNoticeCount(), 1);
  EXPECT_EQ(ZEMFrmActivateNotify::GetLastEditor(), first);
  EXPECT_EQ(second->GetActivePath().GetSize(), 0);
  EXPECT_EQ(second->InternalGetActiveObject()->IsPathAuthorized(MakePath({a}).get()), -3);
  EXPECT_EQ(Activate(first, {a}), S_OK) << "its own editor may";
}

TEST_F(ActivationRegistryTest, TheRegistryFollowsTheActivePath) {
  TstNode* a = Node("A", ActivableSite());
  TstNode* b = Node("B", Activable());
  TstNode* plain = Node("P", Plain());
  ASSERT_EQ(Activate(first, {a, plain, b}), S_OK);
  EXPECT_EQ(RegisteredIn(a), first);
  EXPECT_EQ(RegisteredIn(b), first);
  EXPECT_EQ(RegisteredIn(plain), nullptr) << "only UI-activable objects";
  ASSERT_EQ(Activate(first, {a}), S_OK);
  EXPECT_EQ(RegisteredIn(b), nullptr);
  EXPECT_EQ(RegisteredIn(a), first);

  unregisterUI(*MakePath({a}));
  EXPECT_EQ(RegisteredIn(a), nullptr);
  registerUI(*MakePath({a, b}), second);
  EXPECT_EQ(RegisteredIn(b), second);
  unregisterEditorUI(second);
  EXPECT_EQ(RegisteredIn(a), nullptr);
  EXPECT_EQ(isRegisteredUI(nullptr, nullptr), 0);
}

// After a walk stopped early, the objects it left are no longer recorded
// and those it entered are.
TEST_F(ActivationRegistryTest, AWalkStoppedEarlyLeavesTheRegistryWithTheObjectsStillUIActive) {
  TstNode* a = Node("A", ActivableSite());
  TstNode* b = Node("B", ActivableSite());
  TstNode* refusing = Node("R", Activable());
  refusing->refuse = true;
  ASSERT_EQ(Activate(first, {a}), S_OK);
  EXPECT_EQ(Activate(first, {b, refusing}), S_OK) << "the answer stays 0";
  EXPECT_EQ(RegisteredIn(a), nullptr) << "left";
  EXPECT_EQ(RegisteredIn(b), first) << "entered";
  EXPECT_EQ(RegisteredIn(refusing), nullptr) << "refused";
  EXPECT_EQ(Activate(second, {a}), S_OK) << "nobody edits it any more";
}

TEST_F(ActivationRegistryTest, ClosingAnEditorRemovesItsRecords) {
  TstNode* a = Node("A", ActivableSite());
  ASSERT_EQ(Activate(first, {a}), S_OK);
  first->Close();
  EXPECT_EQ(RegisteredIn(a), nullptr);
  Turn();
  EXPECT_EQ(Activate(second, {a}), S_OK);
  EXPECT_EQ(ZEMFrmActivateNotify::GetNoticeCount(), 0);
}

// Kept as it is: while the layout gives an editor its path back, even an
// object UI-active in another editor is activated, after the notice.
TEST_F(ActivationRegistryTest, TheLayoutActivatingAnEditorGoesOnAfterTheNotice) {
  TstNode* a = Node("A", ActivableSite());
  ASSERT_EQ(Activate(first, {a}), S_OK);
  registerUI(*MakePath({a}), second);
  MakeCurrent(second);
  Layout()->ActivateEditor(first);
  EXPECT_EQ(ZEMFrmEditor::GetCurrentEditor(), first);
  EXPECT_EQ(ZEMFrmActivateNotify::GetNoticeCount(), 1);
  EXPECT_EQ(RegisteredIn(a), first) << "registered again for the editor";
}

}  // namespace
