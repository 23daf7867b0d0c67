/*
 * Keeps the current editor, window, workshop, workbench and active path, and announces their
 * changes in batches. A setter marks its bit with Begin, stores or forwards the value, and closes
 * with End. _inProgress holds the bits of the setters still running and stops a setter from
 * re-entering itself; _made gathers what is waiting to be announced. Setters may call one another:
 * SendEvents runs from the End that leaves no bit in progress, turns _made into callbacks and
 * clears it. Editors and their last workshops are listed by weak reference, so the lists keep no
 * editor alive.
 */
#include "ZEMFrmContext.h"

#include "ZEMActiveObject.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMApplicationDocument.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMDlgDocumentProtected.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHandle.h"
#include "ZEMWorkbenchChanged.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMFrmContext, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {
ZEMFrmContext* theContext = nullptr;

ZEMCallbackManager* LayoutManager() {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCallbackManager() : nullptr;
}

void DispatchAccessChanged(l_ZEMApplicationFrame* frame, ZEMCmdWorkbench* workbench, ZEMCmdWorkshop* workshop) {
  ZEMCallbackManager* manager = ZEMGetDefaultCallbackManager(frame);
  if (!manager) return;
  auto* notification = new ZEMAfrAccessChangedNotification();
  notification->SetWorkbench(workbench);
  notification->SetWorkshop(workshop);
  manager->DispatchCallbacks(ZEMAfrAccessChangedNotification::ClassName(), notification);
  notification->Release();
}

// The workshop each open editor was last current in. An editor that becomes
// current again (another one closed, its window chosen) takes its workshop,
// and with it its own header list, workbench and toolbars, back: otherwise
// the closed editor's list would stay the current one.
struct EditorWorkshop {
  ZEMWeakRef<ZEMFrmEditor> editor;
  ZEMString workshop;
};
std::vector<EditorWorkshop>& EditorWorkshops() {
  static std::vector<EditorWorkshop> workshops;
  return workshops;
}

// Leaves at most one entry per editor: its old entry goes before the new one is added, along with
// the entries of editors that no longer exist.
void RememberWorkshop(ZEMFrmEditor* editor, const ZEMString& workshop) {
  std::vector<EditorWorkshop>& all = EditorWorkshops();
  std::erase_if(all, [editor](const EditorWorkshop& e) { return !e.editor.Get() || e.editor.Get() == editor; });
  all.push_back(EditorWorkshop{ZEMWeakRef<ZEMFrmEditor>(editor), workshop});
}

// Gives an empty string for an editor with no entry, which SetEditor takes as nothing to restore.
// A null editor must not be passed: it would match the entry of an editor that is gone.
ZEMString RememberedWorkshop(ZEMFrmEditor* editor) {
  for (const EditorWorkshop& e : EditorWorkshops())
    if (e.editor.Get() == editor) return e.workshop;
  return ZEMString("");
}
}  // namespace

ZEMFrmContext::ZEMFrmContext() {
  // A second context is only a callback manager: it never becomes current.
  if (!theContext) theContext = this;
}

ZEMFrmContext::~ZEMFrmContext() {
  if (theContext == this) theContext = nullptr;
  _inProgress = _made = 0;
  _window = nullptr;
  delete _openEditors;
  _openEditors = nullptr;
}

ZEMFrmContext* ZEMFrmContext::GetContext() { return theContext; }

const char* ZEMFrmContext::FrmContextModified() { return "ZEMFrmContextFrmContextModifiedEvt"; }

// The list is new on each call and the caller's to dispose of. The result is null before the first
// AddEditor, but an empty list once the editors added have gone.
ZEMListPtrZEMFrmEditor* ZEMFrmContext::GetActiveEditorList() {
  if (!theContext || !theContext->_openEditors) return nullptr;
  auto* list = new ZEMListPtrZEMFrmEditor();
  for (const ZEMWeakRef<ZEMFrmEditor>& editor : *theContext->_openEditors)
    if (editor.Get()) list->Append(editor.Get());
  return list;
}

void ZEMFrmContext::AddEditor(ZEMFrmEditor* editor) {
  if (!editor) return;
  if (!_openEditors) _openEditors = new std::vector<ZEMWeakRef<ZEMFrmEditor>>();
  std::erase_if(*_openEditors, [](const ZEMWeakRef<ZEMFrmEditor>& e) { return !e.Get(); });
  for (const ZEMWeakRef<ZEMFrmEditor>& e : *_openEditors)
    if (e.Get() == editor) return;
  _openEditors->emplace_back(editor);
}

void ZEMFrmContext::RemoveEditor(ZEMFrmEditor* editor) {
  if (!_openEditors) return;
  std::erase_if(*_openEditors, [editor](const ZEMWeakRef<ZEMFrmEditor>& e) { return !e.Get() || e.Get() == editor; });
}

// Answers false, with wasMade untouched, while the same bit is in progress: a setter called back
// from its own work must return at once. wasMade tells whether the bit was already waiting to be
// announced, so that a setter which changes nothing can withdraw its mark without losing an
// earlier one.
bool ZEMFrmContext::Begin(unsigned int bit, bool& wasMade) {
  if (_inProgress & bit) return false;
  wasMade = (_made & bit) != 0;
  _inProgress |= bit;
  _made |= _inProgress;
  return true;
}

// Example: SetEditor restoring a workshop runs SetWorkshopName inside itself. The inner End finds
// EditorBit still in progress and sends nothing; the outer End brings _inProgress to 0 and sends
// both changes together.
void ZEMFrmContext::End(unsigned int bit, bool send) {
  _inProgress &= ~bit;
  if (send && _inProgress == 0) SendEvents();
}

void ZEMFrmContext::SetEditor(ZEMFrmEditor* editor) {
  if (editor == _editor.Get() || (_inProgress & EditorBit)) return;
  // The events may make the last reference to the context go.
  ZEMHandle<ZEMFrmContext> hold(this);
  bool wasMade = false;
  Begin(EditorBit, wasMade);
  _previousEditor = _editor.Get();
  _editor = editor;
  ZEMFrmEditor::SetCurrentEditorFromContext(editor);
  // Inside this change, so that its events go out once with the editor's.
  if (editor && !editor->GetClosingStatus() && !editor->IsDestroyed())
    if (const ZEMString workshop = RememberedWorkshop(editor); !workshop.IsEmpty()) SetWorkshopName(workshop);
  End(EditorBit, true);
}

void ZEMFrmContext::SetWindow(ZEMFrmWindow* window) {
  ZEMHandle<ZEMFrmContext> hold(this);
  bool wasMade = false;
  if (!Begin(WindowBit, wasMade)) return;
  _window = window;
  End(WindowBit, true);
}

void ZEMFrmContext::SetWorkshop(ZEMCmdWorkshop* workshop, int mode) {
  ZEMHandle<ZEMFrmContext> hold(this);
  bool wasMade = false;
  if (!Begin(WorkshopBit, wasMade)) return;
  _workshop = workshop;
  if (workshop) _workshopName = workshop->GetName();
  if (ZEMFrmEditor* editor = _editor.Get(); workshop && editor) RememberWorkshop(editor, workshop->GetName());
  if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame()) frame->SetCurrentWorkshopFromContext(workshop, mode);
  End(WorkshopBit, true);
}

void ZEMFrmContext::SetWorkshopName(const ZEMString& name) {
  ZEMHandle<ZEMFrmContext> hold(this);
  bool wasMade = false;
  if (!Begin(WorkshopNameBit, wasMade)) return;
  _workshopName = name.IsNull() ? ZEMString("") : name;
  unsigned char changed = 0;
  if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame())
    changed = frame->SetCurrentWorkshopFromContext(_workshopName);
  // Announced only if the frame reports a change or an earlier one is still waiting. Without a
  // frame, changed stays 0: the name is stored, but its bit is withdrawn unless it was already
  // set.
  const bool made = wasMade || changed;
  if (!made) _made &= ~WorkshopNameBit;
  End(WorkshopNameBit, made);
}

void ZEMFrmContext::SetWorkbench(ZEMCmdWorkbench* workbench, ZEMCmdWorkshop* workshop) {
  ZEMHandle<ZEMFrmContext> hold(this);
  bool wasMade = false;
  if (!Begin(WorkbenchBit, wasMade)) return;
  ZEMCmdWorkshop* current = _workshop.Get();
  bool made = wasMade;
  // A workshop other than the current one only gets the workbench passed on: the context's own
  // fields are not set here, and this call adds nothing to announce. With a null workshop, or the
  // current one, the fields follow. With no current workshop and none given, nothing is stored.
  if (workshop && workshop != current) {
    workshop->SetCurrentWorkbenchFromContext(workbench);
  } else if (current) {
    _workbench = workbench;
    _workbenchName = workbench ? workbench->GetName() : ZEMString("");
    made = current->SetCurrentWorkbenchFromContext(workbench) || wasMade;
  }
  // Nothing changed: the bit must not make a later setter announce a
  // workbench change.
  if (!made) _made &= ~WorkbenchBit;
  End(WorkbenchBit, made);
}

void ZEMFrmContext::SetWorkbenchName(const ZEMString& name) {
  ZEMHandle<ZEMFrmContext> hold(this);
  bool wasMade = false;
  if (!Begin(WorkbenchNameBit, wasMade)) return;
  _workbenchName = name.IsNull() ? ZEMString("") : name;
  if (ZEMCmdWorkshop* current = _workshop.Get()) current->SetCurrentWorkbenchFromContext(_workbenchName);
  End(WorkbenchNameBit, true);
}

namespace {
void SendUIActiveToBeChanged(ZEMActiveObject* active) {
  if (ZEMCallbackManager* layout = LayoutManager())
    layout->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_TOBECHANGED(), nullptr,
                              static_cast<ZEMEventSubscriber*>(active));
}
}  // namespace

// Answers E_FAIL when called back during its own change, and when the editor is null or has no
// active object, unless the bit was already waiting.
HRESULT ZEMFrmContext::SetActivePath(ZEMPathElement* path, ZEMFrmEditor* editor, unsigned char flag) {
  ZEMHandle<ZEMFrmContext> hold(this);
  bool wasMade = false;
  if (!Begin(ActivePathBit, wasMade)) return E_FAIL;
  HRESULT result = E_FAIL;
  if (ZEMActiveObject* active = editor ? editor->InternalGetActiveObject() : nullptr) {
    ZEMHandle<ZEMActiveObject> keep(active);
    // SetActivePath and SetUIActivePath can run inside one another; the test keeps the inner one
    // from sending a second warning.
    if (!(_inProgress & UIActivePathBit)) SendUIActiveToBeChanged(active);
    result = active->SetActivePathFromContext(path, flag);
  }
  // A bit already waiting counts as success and stays. Otherwise a failure takes the bit back, so
  // that UIACTIVEOBJECT_CHANGED is not sent on its account; FrmContextModified still goes out with
  // the batch.
  if (wasMade) result = S_OK;
  else if (result != S_OK) _made &= ~ActivePathBit;
  End(ActivePathBit, true);
  return result;
}

HRESULT ZEMFrmContext::SetActivePath(ZEMPathElement* path, unsigned char) {
  return SetActivePath(path, _editor.Get(), 1);
}

void ZEMFrmContext::SetActivePath(const ZEMPathElement& path, ZEMFrmEditor* editor, unsigned char flag) {
  // Marks no bit and sends no event itself; while the pointer version is at work it does nothing.
  if (_inProgress & ActivePathBit) return;
  if (ZEMActiveObject* active = editor ? editor->InternalGetActiveObject() : nullptr)
    active->SetActivePathFromContext(path, flag);
}

void ZEMFrmContext::SetActivePath(const ZEMPathElement& path, unsigned char flag) {
  SetActivePath(path, _editor.Get(), flag);
}

void ZEMFrmContext::SetUIActivePath(const ZEMPathElement& path, ZEMFrmEditor* editor) {
  ZEMHandle<ZEMFrmContext> hold(this);
  bool wasMade = false;
  if (!Begin(UIActivePathBit, wasMade)) return;
  if (ZEMActiveObject* active = editor ? editor->InternalGetActiveObject() : nullptr) {
    ZEMHandle<ZEMActiveObject> keep(active);
    if (!(_inProgress & ActivePathBit)) SendUIActiveToBeChanged(active);
    active->SetUIActiveObjectFromContext(path);
  }
  End(UIActivePathBit, true);
}

void ZEMFrmContext::SetUIActivePath(const ZEMPathElement& path) { SetUIActivePath(path, _editor.Get()); }

namespace {
// The main window arranges the toolbars shown now under the context name.
void ChangeToolBarContext(l_ZEMApplicationFrame* frame, const ZEMString& name) {
  ZEMApplicationDocument* window = frame ? frame->GetApplicationDocument() : nullptr;
  if (!window) return;
  std::vector<ZEMDialog*> toolbars;
  for (ZEMBaseUnknown* toolbar : CurrentToolbarList())
    if (auto* widget = dynamic_cast<ZEMDialog*>(toolbar)) toolbars.push_back(widget);
  ZEMDlgDocumentProtected::ChangeToolBarContext(window, name, toolbars.data(), static_cast<int>(toolbars.size()));
}
}  // namespace

// Runs with no bit in progress, so a listener may call the setters again; such a call sends its
// own batch from inside the dispatch. The order is the general event, workbench, workshop, active
// object, and the editors last.
void ZEMFrmContext::SendEvents() {
  DispatchCallbacks(FrmContextModified(), nullptr);
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  // Read after the first dispatch: a setter called by a listener there has already sent the
  // waiting bits and cleared _made, so they are not sent twice. The copy then keeps later
  // listeners from changing which events still follow.
  const unsigned int made = _made;
  if (made & (WorkbenchBit | WorkbenchNameBit)) {
    if (frame) DispatchAccessChanged(frame, _workbench.Get(), nullptr);
    if (_workshop.Get() && _workbench.Get())
      if (ZEMCallbackManager* layout = LayoutManager()) {
        layout->DispatchCallbacks(ZEMWorkbenchChanged::ClassName(), nullptr);
        ChangeToolBarContext(frame, _workbenchName);
      }
  }
  if ((made & (WorkshopBit | WorkshopNameBit)) && frame) {
    DispatchAccessChanged(frame, nullptr, _workshop.Get());
    // "General" without a workshop, the workshop's name without a workbench.
    const ZEMString name = !_workshop.Get() ? ZEMString("General") : !_workbench.Get() ? _workshopName : ZEMString("");
    // With both a workshop and a workbench the name is empty, and the toolbars are left to the
    // workbench step above.
    if (!name.IsEmpty()) ChangeToolBarContext(frame, name);
  }
  if (made & (ActivePathBit | UIActivePathBit))
    if (ZEMFrmEditor* editor = _editor.Get())
      if (ZEMCallbackManager* layout = LayoutManager())
        layout->DispatchCallbacks(ZEMFrmEditor::UIACTIVEOBJECT_CHANGED(), nullptr,
                                  static_cast<ZEMEventSubscriber*>(editor->InternalGetActiveObject()));
  if (made & EditorBit) ZEMFrmEditor::SendEditorChangeEvents(_previousEditor.Get(), _editor.Get());
  _made = 0;
}
