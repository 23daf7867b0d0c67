// The active and UI-active paths of an editor, set through the editing
// context, and the events that announce them.
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "ZEMActiveObject.h"
#include "ZEMPathElement.h"
#include "ZEMUIActivateTestSupport.h"

namespace {

class EditorPathsTest : public EditorTest {
protected:
  // The subscriptions are made before the test body runs, so events from creating an editor and
  // making it current are logged too. A test that compares the whole log has to clear it first.
  EditorPathsTest() {
    for (const char* name : {ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED(), ZEMFrmEditor::UIACTIVEOBJECT_CHANGED()})
      _log.Listen(Layout(), name);
    _log.Listen(ZEMFrmContext::GetContext(), ZEMFrmContext::FrmContextModified());
  }
  EventLog& Log() { return _log; }

private:
  EventLog _log;
};

TEST_F(EditorPathsTest, PathChangesAreAnnouncedBeforeAndAfter) {
  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  Log().events.clear();
  Log().senders.clear();
  auto object = ZEMHandle<ZEMTstUIActivable>::Take(new ZEMTstUIActivable());
  ZEMPathElement path(object.get());
  // The sender of the path events is the editor's active object, not the editor, and it is
  // compared through its event subscriber address.
  void* active = static_cast<ZEMEventSubscriber*>(editor->InternalGetActiveObject());
  const std::vector<std::string> announced = {ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED(),
                                              ZEMFrmContext::FrmContextModified(),
                                              ZEMFrmEditor::UIACTIVEOBJECT_CHANGED()};

  editor->SetUIActiveObject(path);
  EXPECT_EQ(Log().events, announced);
  // Entry 0 is the announcement before the change and entry 2 the one after it. Entry 1 comes from
  // the context, and its sender is left unchecked.
  EXPECT_EQ(Log().senders[0], active);
  EXPECT_EQ(Log().senders[2], active);
  EXPECT_EQ(editor->GetUIActiveObject().GetSize(), 1);
  EXPECT_EQ(editor->InternalGetActiveObject()->HasUIActiveObjectChanged(), 1);

  Log().events.clear();
  EXPECT_EQ(editor->SetActivePath(&path, 0), S_OK);
  EXPECT_EQ(Log().events, announced);
  EXPECT_EQ(editor->GetActivePath().GetSize(), 1);

  // A failed change is no change.
  Log().events.clear();
  // A null path fails, but only after the first announcement has gone out, so a listener to
  // UIACTIVEOBJECT_TOBECHANGED cannot count on UIACTIVEOBJECT_CHANGED following.
  EXPECT_EQ(editor->SetActivePath(nullptr, 0), -1);
  EXPECT_EQ(Log().events, (std::vector<std::string>{ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED(),
                                                    ZEMFrmContext::FrmContextModified()}));

  // The reference form sends nothing; a path without UI-activable object
  // changes nothing.
  Log().events.clear();
  editor->SetActivePath(ZEMPathElement());
  EXPECT_TRUE(Log().events.empty());
  EXPECT_EQ(editor->GetActivePath().GetSize(), 1);
}

// The second change is tried from a listener, while the first is still being announced. The inner
// result starts as S_OK, so reading E_FAIL afterwards also proves that the callback ran. The outer
// change still succeeds.
TEST_F(EditorPathsTest, AnActivePathChangeInsideAnotherOneIsRefused) {
  ZEMFrmEditor* editor = NewEditor();
  MakeCurrent(editor);
  auto object = ZEMHandle<ZEMBaseUnknown>::Take(new ZEMBaseUnknown());
  ZEMPathElement path(object.get());
  HRESULT inner = S_OK;
  EventLog nested;
  nested.AddCallback(LayoutManager(), ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED(),
                     [&](const char*, void*, ZEMNotification*, void*, int) {
                       inner = ZEMFrmContext::GetContext()->SetActivePath(&path, editor, 1);
                     });
  EXPECT_EQ(ZEMFrmContext::GetContext()->SetActivePath(&path, editor, 1), S_OK);
  EXPECT_EQ(inner, E_FAIL);
  EXPECT_EQ(ZEMFrmContext::GetContext()->SetActivePath(&path, nullptr, 1), E_FAIL) << "no editor";
}

}  // namespace
