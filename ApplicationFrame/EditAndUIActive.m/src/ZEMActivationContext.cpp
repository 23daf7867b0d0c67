/*
 * Puts one object on top of an editor's current activation and later brings the former state back.
 * Install saves the active path and the command selector, sets a new selector, moves the editor to
 * the asked path and locks command headers; Restore reverses this for Dispose, and for Install
 * when the path change fails. _stacked is 1 only between a completed Install and Dispose, and
 * CheckPath limits paths only during that time. Both methods therefore change the editor's path
 * while _stacked is 0. _stackedPath, set late in Install, tells Restore whether an unstacked event
 * is due.
 */
#include "ZEMActivationContext.h"

#include "ZEMAfrUndoFunctions.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMCommandSelector.h"
#include "ZEMFrmEditor.h"
#include "ZEMIUIActivate.h"
#include "ZEMPathElement.h"
#include "ZEMStackableCommandSet.h"
#include "ZEMTrace.h"
#include "ZEMWorkbench.h"

ZEMImplementClass(ZEMActivationContext, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {

const ZEMTrace& StackTrace() {
  static const ZEMTrace trace("AfrUndo");
  return trace;
}

// The position of path's deepest UI-activable object; -1 when none.
int DeepestActivable(const ZEMPathElement& path) {
  for (int i = path.GetSize() - 1; i >= 0; --i)
    if (ZEMIUIActivate_var(path[i])) return i;
  return -1;
}

}  // namespace

ZEMActivationContext::ZEMActivationContext(ZEMFrmEditor* editor) : _editor(editor) {
  if (!editor) ZEMReportCheck("_editor", __FILE__, __LINE__);
}

ZEMActivationContext::~ZEMActivationContext() {
  RemoveAllSubscriptions();
  // The selector made for the stacked mode goes with the mode; the headers
  // and the rest are the editor's.
  if (ZEMCommandSelector* stacked = _stackedSelector.Get()) stacked->RequestDelayedDestruction();
}

const char* ZEMActivationContext::ObjectStacked() { return "ZEMActivationContextObjectStackedEvt"; }
const char* ZEMActivationContext::ObjectUnstacked() { return "ZEMActivationContextObjectUnstackedEvt"; }

void ZEMActivationContext::Send(const char* event) {
  ZEMFrmEditor* editor = _editor.Get();
  if (ZEMCallbackManager* manager = editor ? editor->GetCallbackManager() : nullptr)
    manager->DispatchCallbacks(event, nullptr, static_cast<ZEMEventSubscriber*>(editor));
}

HRESULT ZEMActivationContext::CheckPath(ZEMPathElement* path) {
  if (!path) return E_FAIL;
  // With nothing stacked each non-null path passes, which is what lets Install enter the new path
  // and Restore go back to the saved one.
  if (!_stacked) return S_OK;
  int p = DeepestActivable(*path);
  if (p < 0) return -5;
  const ZEMPathElement* stacked = _stackedPath.get();
  if (!stacked) return E_FAIL;
  // Both paths are compared upwards, from the deepest UI-activable object of path and the leaf of
  // the stacked path, until one runs out. With A/B stacked, A/B/x passes when x is not
  // UI-activable, since p starts at B. If x is UI-activable, p starts at x, which differs from B,
  // and the path is refused.
  for (int s = stacked->GetSize() - 1; s >= 0 && p >= 0; --s, --p)
    if ((*stacked)[s]->GetImpl(0) != (*path)[p]->GetImpl(0)) return E_FAIL;
  return S_OK;
}

unsigned char ZEMActivationContext::Install(ZEMPathElement* path, ZEMStackableCommandSet* commands,
                                            const ZEMString& workbench) {
  ZEMFrmEditor* editor = _editor.Get();
  // A second Install while one is in force would overwrite the saved path and selector, so it is
  // turned down before anything changes.
  if (_stacked || !path || !editor) return 0;
  ZEMHandle<ZEMActivationContext> hold(this);
  ZEMHandle<ZEMFrmEditor> keepEditor(editor);
  // What the editor may change below is the caller's.
  const ZEMPathElement asked(*path);
  if (StackTrace().IsActive()) StackTrace().Trace("ZEMActivationContext::Install\n");

  _commands = commands;
  // A clone, since SetActivePath below changes the editor's own path.
  _savedActivePath = ZEMHandle<ZEMPathElement>::Take(editor->GetActivePath().Clone());
  ZEMCommandSelector* previous = editor->GetCommandSelector();
  _previousSelector = previous;
  _previousCommand = previous ? previous->GetActivatedCommand() : nullptr;
  // Cancel and Restore test this flag and not the reference to the command.
  _hadPreviousCommand = _previousCommand.Get() ? 1 : 0;
  _cancelled = 0;

  // Kept apart from _previousSelector, because the default selector need not be the editor's.
  // Restore makes the editor's selector the default, so the failure branch has to set this one
  // again after it.
  ZEMWeakRef<ZEMCommandSelector> previousDefault(ZEMCommandSelector::GetDefaultCommandSelectorInstance());
  auto* stacked = new ZEMCommandSelector(ZEMString("StackedCS"), previous);
  _stackedSelector = stacked;
  ZEMCommandSelector::SetDefaultCommandSelectorInstance(stacked);
  stacked->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  editor->SetCommandSelector(stacked);

  ZEMString workshop("");
  ZEMBaseUnknown* found = nullptr;
  if (SUCCEEDED(asked.SearchObject(ZEMIUIActivate::ClassName(), &found)) && found) {
    auto object = ZEMHandle<ZEMBaseUnknown>::Take(found);
    if (ZEMIUIActivate_var activable(object.get()); activable) workshop = activable->GetWorkshop();
  }
  // Named before the path changes, so that the choice is already in place when the object's
  // workshop is entered. Without either name no choice is made.
  if (!workshop.IsEmpty() && !workbench.IsEmpty()) ZEMWorkbench::SetNextWorkbench(workshop, workbench);

  ZEMPathElement target(asked);
  if (editor->SetActivePath(&target, 1) != 0) {
    // Nothing was stacked: all is put back without a word (no unstacked
    // event without a stacked one).
    Restore();
    if (ZEMCommandSelector* before = previousDefault.Get())
      ZEMCommandSelector::SetDefaultCommandSelectorInstance(before);
    return 0;
  }

  if (ZEMCommandHeaderList* list = editor->GetHeaderList(workshop)) {
    // The workbenches' headers first; then one walk of the list (a lookup
    // by position walks it again each time).
    list->GetCount(1);
    for (ZEMCommandHeader* header : list->GetHeaders()) {
      // Commands in the given set stay available. With a null set, each header that is still
      // available gets locked.
      if (!header || (_commands && _commands->Contains(header->GetID()))) continue;
      // Locked by someone else already: theirs to unlock.
      if (!header->GetAvailability(2)) continue;
      header->SetLockUnavailable(1);
      // Only headers locked here are remembered, so Restore unlocks no others.
      _lockedHeaders.emplace_back(header);
    }
  }

  // Taken after the path change, so CheckPath compares with what the editor really made UI-active,
  // which may be shorter than the asked path.
  _stackedPath = ZEMHandle<ZEMPathElement>::Take(editor->GetUIActiveObject().Clone());
  _postInstallCookie = AddCallback(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                                   ZEMSubscriberMethodCast(&ZEMActivationContext::OnPostInstall));
  Send(ObjectStacked());
  // Set after the event, so listeners to it still run with CheckPath open.
  _stacked = 1;
  return 1;
}

void ZEMActivationContext::OnPostInstall(const char*, void*, ZEMNotification*, void*, int) {
  // Works once: the subscription goes at the first completed change, and later changes do not hide
  // the undo stack again.
  if (_postInstallCookie) RemoveCallback(_editor.Get(), _postInstallCookie);
  _postInstallCookie = 0;
  ZEMAfrHideUndoStack();
}

void ZEMActivationContext::ReplacePreviousCommand() {
  ZEMCommandSelector* previous = _previousSelector.Get();
  if (!previous) return;
  auto* replacement = new ZEMCommand(previous, ZEMString("tempotempo"));
  // The command serves only to ask the previous selector for exclusive mode. Its destruction is
  // requested right away, so nobody has to keep the pointer.
  replacement->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
  replacement->RequestDelayedDestruction();
}

void ZEMActivationContext::Cancel() {
  if (_hadPreviousCommand) {
    ReplacePreviousCommand();
    // Cancel does not unstack. The flag makes Restore replace the previous command once more,
    // after the old path is back.
    _cancelled = 1;
  }
  ZEMAfrShowUndoStack();
}

unsigned char ZEMActivationContext::Dispose() {
  if (!_stacked) return 0;
  ZEMHandle<ZEMActivationContext> hold(this);
  if (StackTrace().IsActive()) StackTrace().Trace("ZEMActivationContext::Dispose\n");
  // Cleared before Restore, since CheckPath would otherwise hold the saved path against the
  // stacked one. It also makes a nested Dispose return 0.
  _stacked = 0;
  ZEMAfrShowUndoStack();
  // Unstacked before the stacked object's activation was complete: the
  // undo stack must not be hidden afterwards.
  if (_postInstallCookie) RemoveCallback(_editor.Get(), _postInstallCookie);
  _postInstallCookie = 0;
  Restore();
  return 1;
}

void ZEMActivationContext::Restore() {
  ZEMFrmEditor* editor = _editor.Get();
  ZEMHandle<ZEMFrmEditor> keepEditor(editor);
  if (ZEMCommandSelector* stacked = _stackedSelector.Get()) stacked->RequestDelayedDestruction();
  _stackedSelector.Reset();

  // The selector comes back before the path, so whatever the path change activates finds the
  // editor's own selector in place.
  if (ZEMCommandSelector* previous = _previousSelector.Get()) {
    previous->RequestStatusChange(ZEMCommandMsgRequestSharedMode);
    ZEMCommandSelector::SetDefaultCommandSelectorInstance(previous);
    if (editor) editor->SetCommandSelector(previous);
  }

  for (const ZEMWeakRef<ZEMCommandHeader>& header : _lockedHeaders)
    if (ZEMCommandHeader* locked = header.Get()) locked->SetLockUnavailable(0);
  _lockedHeaders.clear();
  _commands = nullptr;

  // Still null when Install failed at its path change, so no unstacked event is sent then.
  const bool installed = _stackedPath.get() != nullptr;
  if (editor && _savedActivePath) {
    ZEMPathElement saved(*_savedActivePath);
    editor->SetActivePath(&saved, 1);
  }
  if (installed) Send(ObjectUnstacked());
  if (_hadPreviousCommand && _cancelled) ReplacePreviousCommand();

  // Reset last, because ReplacePreviousCommand reads _previousSelector.
  _previousSelector.Reset();
  _previousCommand.Reset();
  _hadPreviousCommand = 0;
  _cancelled = 0;
  _savedActivePath = nullptr;
  _stackedPath = nullptr;
}
