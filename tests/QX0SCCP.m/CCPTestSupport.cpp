/*
 * Supplies the scripted objects and the shared fixture on which the copy, cut and paste tests run.
 * The objects answer from plain fields that a test sets beforehand, and some record what they were
 * asked. The fixture builds a frame, a root container and an editor, and hands out raw pointers to
 * objects it keeps alive itself. Its constructor and destructor both reset the process-wide state
 * of channels, switches and box records, so tests do not depend on their order.
 */
#include "CCPTestSupport.h"

#include "ZEMClipboard.h"
#include "ZEMTestPath.h"

Path MakePath(std::initializer_list<ZEMBaseUnknown*> objects) { return ZEMMakeTestPath(objects); }

std::string NameOf(ZEMBaseUnknown* element) {
  // The names along a path are joined with a slash. An object without a name of its own gives its
  // class instead, as in TstProduct/a1.
  return ZEMTestElementName(element, [](ZEMBaseUnknown* object) -> std::string {
    if (auto* named = dynamic_cast<ZEMContainerObject*>(object->GetImpl())) return named->GetName();
    return object->GetImpl()->IsA();
  });
}

std::vector<std::string> Names(const ZEMListValZEMBaseUnknown_var& list) {
  std::vector<std::string> names;
  for (const ZEMBaseUnknown_var& element : list) names.push_back(NameOf(element.get()));
  return names;
}

HRESULT TstCCPObject::QueryInterface(const IID& iid, void** out) {
  // With ccpable off the request goes on to the base class, as for an object that does not offer
  // the interface itself.
  if (ccpable && ZEMAnswerInterfaces<ZEMICCPable>(this, iid, out)) return S_OK;
  return ZEMContainerObject::QueryInterface(iid, out);
}

// Shared by the cut and copy questions. The size is recorded before the error is raised, so a test
// can check it in both cases. The allowed flag and the HRESULT are set apart, so a failed call can
// still say allowed.
HRESULT TstCCPObject::Test(const ZEMListValZEMBaseUnknown_var& objects, int& allowedOut, ZEMUnicodeString& reasonOut) {
  listSizeSeen = objects.Size();
  if (raises) throw ZEMError(1, "TstError", ZEMUStr("test failed"));
  allowedOut = allowed;
  reasonOut = ZEMUStr(reason);
  return result;
}

HRESULT TstCCPObject::IsCuttable(const ZEMListValZEMBaseUnknown_var& objects, int& allowedOut,
                                 ZEMUnicodeString& reasonOut) {
  return Test(objects, allowedOut, reasonOut);
}

HRESULT TstCCPObject::IsCopyable(const ZEMListValZEMBaseUnknown_var& objects, int& allowedOut,
                                 ZEMUnicodeString& reasonOut) {
  return Test(objects, allowedOut, reasonOut);
}

// A scripted error comes before any other answer, and a null format is refused. A path contributes
// its last object, as its positions count from 0: for product/face the size is 2 and position 1 is
// face. An element that is not a path is taken as it is.
int TstPathContainer::BoundaryRemove(ZEMListValZEMBaseUnknown_var& toRemove, const ZEMListValZEMBaseUnknown_var& selected,
                                     const ZEMFormat* format) {
  RaiseIfScripted("BoundaryRemove");
  if (!script.acceptBoundaries || !format) return 0;
  for (const ZEMBaseUnknown_var& element : selected) {
    auto* path = dynamic_cast<ZEMPathElement*>(element.get());
    toRemove.Append(ZEMBaseUnknown_var(path ? (*path)[path->GetSize() - 1] : element.get()));
  }
  return 1;
}

HRESULT TstActiveContainer::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIUIActivate>(this, iid, out)) return S_OK;
  // The filter interface shows only when a test switches it on; otherwise the reading applies its
  // own rules.
  if (filters && ZEMAnswerInterfaces<ZEMICSOFilter>(this, iid, out)) return S_OK;
  return ZEMContainer::QueryInterface(iid, out);
}

HRESULT TstActiveContainer::SelectionToObjects(const ZEMString& action, ZEMCSO*, ZEMListValZEMBaseUnknown_var& objects) {
  actionSeen = action.str();
  // The objects are added even when the scripted result is a failure, which lets a test check that
  // the caller heeds the result.
  objects.Append(filterObjects);
  return filterResult;
}

CCPTest::CCPTest() {
  ZEMCCP_Actor::ResetSwitchesForTests();
  ZEMResetChannelsForTests();
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  // Comes before the first editor, because NewEditorOn uses the frame context without checking it
  // for null.
  _frame.Layout();
  root = NewContainer("TstDocument");
  _editor = NewEditorOn(root);
}

CCPTest::~CCPTest() {
  // The context lets go of its editor before the editors are deleted.
  if (ZEMFrmContext* context = ZEMFrmContext::GetContext()) context->SetEditor(nullptr);
  // Weak references, since a test may already have destroyed one of them.
  for (ZEMWeakRef<ZEMFrmEditor>& editor : _editors)
    if (editor.Get()) ZEMCommandDeletion(editor.Get());
  // Deletions are only requested above, and the turn carries them out. The kept containers are
  // released afterwards, as the editors were built on them.
  Turn();
  _frame.End();
  _kept.clear();
  ZEMResetChannelsForTests();
  ZEMCCP_Actor::ResetSwitchesForTests();
  ZEMInteractiveApplication::ClearMessageBoxRecords();
}

ZEMFrmEditor* CCPTest::NewEditorOn(ZEMBaseUnknown* container) {
  auto* editor = new ZEMFrmEditor(container);
  // Listed for deletion but not stored as the fixture's editor, which the caller must do if it
  // wants that.
  _editors.emplace_back(editor);
  ZEMFrmContext::GetContext()->SetEditor(editor);
  return editor;
}

ZEMFrmEditor* CCPTest::UseEditorOnDocument(ZEMDocument* document) {
  auto* editor = new ZEMFrmEditor(document);
  _editors.emplace_back(editor);
  ZEMFrmContext::GetContext()->SetEditor(editor);
  // Editor() now answers this one, and the earlier editor remains in the list for the destructor.
  _editor = editor;
  return editor;
}

void CCPTest::Select(std::initializer_list<ZEMBaseUnknown*> elements) {
  Selection()->Empty(0);
  for (ZEMBaseUnknown* element : elements) Selection()->AddElement(element, 0);
  Selection()->DispatchChange();
}

ZEMContainer* CCPTest::NewContainer(const char* kind) {
  auto* container = new ZEMContainer(kind);
  _kept.push_back(ZEMHandle<ZEMBaseUnknown>::Take(container));
  return container;
}

TstCCPObject* CCPTest::NewObject(ZEMContainer* container, const char* name, const char* kind) {
  auto* object = new TstCCPObject(container, name, kind);
  _kept.push_back(ZEMHandle<ZEMBaseUnknown>::Take(object));
  return object;
}

TstActiveContainer* CCPTest::NewActive(const char* kind, ZEMContainer* inner) {
  auto* active = new TstActiveContainer(kind);
  // This owner is what ties the active object to the container whose objects count as lying within
  // it.
  active->script.owner = inner;
  _kept.push_back(ZEMHandle<ZEMBaseUnknown>::Take(active));
  return active;
}

void CCPTest::MakeUIActive(std::initializer_list<ZEMBaseUnknown*> objects) {
  Path path = MakePath(objects);
  _editor->SetUIActiveObject(*path);
  // Checks that the editor took the whole path. A failing ASSERT ends only this function, so the
  // calling test still goes on.
  ASSERT_EQ(_editor->GetUIActiveObject().GetSize(), static_cast<int>(objects.size()));
}
