/*
 * Wraps a letter object that supplies the command selectors, and publishes the names of the
 * editor's events. The constructor creates the letter and gives it a pointer back to this
 * envelope; the destructor undoes both. Selector requests are forwarded to the letter, while Close
 * works through a callback event instead.
 */
#include "ZEMK3Editor.h"

#include "ZEMCommandSelectorK3.h"
#include "ZEMMetaClass.h"
#include "l_ZEMK3Editor.h"

ZEMImplementClass(ZEMK3Editor, Component, ZEMEventSubscriber, "ApplicationFrame");

namespace {
// Declares the event on each call and returns the name held by the declared event, not the literal
// passed in.
const char* Event(const char* name) { return ZEMMetaClass::DeclareEvent(name, nullptr, "ApplicationFrame")->GetName(); }
}  // namespace

ZEMK3Editor::ZEMK3Editor(ZEMFrmEditor* editor) : _letter(new l_ZEMK3Editor(editor)) { _letter->SetEnvelope(this); }

ZEMK3Editor::~ZEMK3Editor() {
  if (_letter) {
    // The back pointer is cleared before the release, since a letter that someone else still
    // references would otherwise point to a destroyed envelope.
    _letter->SetEnvelope(nullptr);
    _letter->Release();
    _letter = nullptr;
  }
}

ZEMCommandSelectorK3* ZEMK3Editor::GetK3CommandSelector() const {
  return _letter ? _letter->GetK3CommandSelector() : nullptr;
}

ZEMCommandSelectorTOM* ZEMK3Editor::GetTOMCommandSelector() const {
  return _letter ? _letter->GetTOMCommandSelector() : nullptr;
}

void ZEMK3Editor::GrabFocus() {
  // The selector can be null, and the request is then dropped.
  if (ZEMCommandSelectorK3* selector = GetK3CommandSelector()) selector->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
}

void ZEMK3Editor::Close() {
  // Only announces the closing to subscribers of the event; the letter stays until the destructor
  // runs.
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(DestroyK3Commands(), nullptr, nullptr);
}

ZEMBaseUnknown* ZEMK3Editor::CreateItself() { return nullptr; }

const char* ZEMK3Editor::DestroyK3Commands() { return Event("ZEMK3EditorDestroyK3CommandsEvt"); }
const char* ZEMK3Editor::DisableK3Commands() { return Event("ZEMK3EditorDisableK3CommandsEvt"); }
const char* ZEMK3Editor::EnableK3Commands() { return Event("ZEMK3EditorEnableK3CommandsEvt"); }
const char* ZEMK3Editor::K3BeginTransaction() { return Event("ZEMK3EditorK3BeginTransactionEvt"); }
const char* ZEMK3Editor::K3Commit() { return Event("ZEMK3EditorK3CommitEvt"); }
const char* ZEMK3Editor::K3DeclineTransaction() { return Event("ZEMK3EditorK3DeclineTransactionEvt"); }
const char* ZEMK3Editor::K3DoTransaction() { return Event("ZEMK3EditorK3DoTransactionEvt"); }
const char* ZEMK3Editor::K3EndTransaction() { return Event("ZEMK3EditorK3EndTransactionEvt"); }
const char* ZEMK3Editor::K3Redo() { return Event("ZEMK3EditorK3RedoEvt"); }
const char* ZEMK3Editor::K3RequestTransaction() { return Event("ZEMK3EditorK3RequestTransactionEvt"); }
const char* ZEMK3Editor::K3Undo() { return Event("ZEMK3EditorK3UndoEvt"); }
const char* ZEMK3Editor::K3Update() { return Event("ZEMK3EditorK3UpdateEvt"); }
const char* ZEMK3Editor::K3UpdateUI() { return Event("ZEMK3EditorK3UpdateUIEvt"); }
