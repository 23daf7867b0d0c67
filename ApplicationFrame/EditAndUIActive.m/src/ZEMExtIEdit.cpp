/*
 * Base for an object's edit behaviour that ends the edition when the command running it ends.
 * DeactivateOnEnd subscribes to the command's delete and cancel events; whichever comes first
 * reaches DeactivationSignaled, which unsubscribes, calls Deactivate and moves the current editor
 * back to its UI-active path. Activate and the panel methods give empty answers here for a derived
 * class to replace.
 */
#include "ZEMExtIEdit.h"

#include "ZEMAfrIsTraceWithoutPtr.h"
#include "ZEMCommand.h"
#include "ZEMFrmEditor.h"
#include "ZEMIUIActivate.h"
#include "ZEMPathElement.h"
#include "ZEMTrace.h"

ZEMImplementClass(ZEMExtIEdit, Component, ZEMIEdit, "ApplicationFrame");

namespace {
void TraceLife(const char* what, const void* address) {
  static const ZEMTrace trace("FRAME");
  if (trace.IsActive()) trace.Trace("%s %p\n", what, ZEMAfrIsTraceWithoutPtr() ? nullptr : address);
}
}  // namespace

ZEMExtIEdit::ZEMExtIEdit() : _listener(ZEMHandle<ZEMEventSubscriber>::Take(new ZEMEventSubscriber())) {
  TraceLife("ZEMExtIEdit::ZEMExtIEdit", this);
}

ZEMExtIEdit::~ZEMExtIEdit() {
  RemoveCallbacks();
  TraceLife("ZEMExtIEdit::~ZEMExtIEdit", this);
}

HRESULT ZEMExtIEdit::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIEdit>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

ZEMCommand* ZEMExtIEdit::Activate(ZEMPathElement*) { return nullptr; }
ZEMDlgFrame* ZEMExtIEdit::GetPanelItem(ZEMDialog*, const ZEMString&) { return nullptr; }
ZEMDlgFrame* ZEMExtIEdit::GetInPanelEditor() { return nullptr; }
void ZEMExtIEdit::Deactivate() {}
int ZEMExtIEdit::IsActive() { return _active; }

void ZEMExtIEdit::RemoveCallbacks() {
  // A command that has gone took its callbacks with it.
  if (ZEMCommand* command = _command.Get()) {
    if (_deleteCallback) _listener->RemoveCallback(command, _deleteCallback);
    if (_cancelCallback) _listener->RemoveCallback(command, _cancelCallback);
  }
  // Zero stands for no callback, so clearing both ids makes a second call harmless.
  _deleteCallback = _cancelCallback = 0;
  _command.Reset();
}

void ZEMExtIEdit::DeactivateOnEnd(ZEMCommand* command) {
  // Dropping the callbacks on an earlier command first leaves one command at a time able to end
  // this edition.
  RemoveCallbacks();
  _active = 1;
  if (!command) return;
  _command = command;
  auto signaled = [this](const char* event, void* sender, ZEMNotification* notification, void* data, int cookie) {
    DeactivationSignaled(event, sender, notification, data, cookie);
  };
  _deleteCallback = _listener->AddCallback(command, ZEMCommand::Delete(), signaled);
  _cancelCallback = _listener->AddCallback(command, ZEMCommand::Cancel(), signaled);
}

void ZEMExtIEdit::DeactivationSignaled(const char*, void*, ZEMNotification*, void*, int) {
  // Deactivate may drop the last outside reference; the handle keeps this object alive until
  // _active is written at the end.
  ZEMHandle<ZEMBaseUnknown> hold(static_cast<ZEMBaseUnknown*>(this));
  // One command can signal cancel and then delete; unsubscribing first keeps the second from
  // deactivating again.
  RemoveCallbacks();
  if (_active == 1) {
    Deactivate();
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) {
      auto sub = ZEMHandle<ZEMPathElement>::Take(editor->GetUIActiveObject().GetSubPath(ZEMIUIActivate::ClassName()));
      if (sub) editor->SetActivePath(*sub);
    }
  }
  _active = 0;
}
