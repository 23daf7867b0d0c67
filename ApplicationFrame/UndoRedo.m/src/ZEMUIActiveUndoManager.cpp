/*
 * Turns changes of the UI-active object into undo steps. Two parallel lists hold the UI-active and
 * the active paths, and a 1-based index marks the entry in force. The editor's change-completed
 * event drives everything: in normal work the callback trims the lists, may push the new path and
 * may create an undo request, while during an undo or redo it only moves the index and commits the
 * transactions above the step's own. A global undo request can be held meanwhile; it limits which
 * older steps are absorbed, and engine notifications tell when it must be let go.
 */
#include "ZEMUIActiveUndoManager.h"

#include "ZEMActiveObjectUndo.h"
#include "ZEMAfrCommandModelFunctions.h"
#include "ZEMCallbackManager.h"
#include "ZEMIUIActivate.h"
#include "ZEMInPlaceSite.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDocument.h"
#include "ZEMFrmEditor.h"
#include "ZEMUndoRequest.h"
#include "ZEMUnstackUndoNotif.h"

#include <algorithm>

ZEMImplementClass(ZEMUIActiveUndoManager, Component, ZEMEventSubscriber, "ApplicationFrame");

ZEMUIActiveUndoManager::ZEMUIActiveUndoManager(ZEMFrmEditor* editor, ZEMDiaNoEngine* engine)
    : _editor(editor), _engine(engine) {
  if (editor)
    AddCallback(editor, ZEMFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(),
                ZEMSubscriberMethodCast(&ZEMUIActiveUndoManager::UIActiveChangeCompletedCB));
}

ZEMUIActiveUndoManager::~ZEMUIActiveUndoManager() {
  if (ZEMDiaNoEngine* engine = _engine.Get()) RemoveSubscriberCallbacks(engine);
  if (ZEMFrmEditor* editor = _editor.Get()) RemoveSubscriberCallbacks(editor);
}

namespace {
// Compares implementation objects, since two interface pointers to one object may differ. Null
// matches nothing, not even another null.
bool Same(ZEMBaseUnknown* a, ZEMBaseUnknown* b) { return a && b && a->GetImpl(0) == b->GetImpl(0); }
}  // namespace

// This is a prefix test, so a path counts as its own parent: A/B is a parent of A/B/C and of A/B,
// but not of A/C. Callers that need a true ancestor must compare sizes as well.
int ZEMUIActiveUndoManager::IsParentChild(const ZEMPathElement* parent, const ZEMPathElement* child) {
  if (!parent || !child || parent->GetSize() > child->GetSize()) return 0;
  for (int i = 0; i < parent->GetSize(); ++i)
    if (!Same((*parent)[i], (*child)[i])) return 0;
  return 1;
}

void ZEMUIActiveUndoManager::UIActiveChangeCompletedCB(const char*, void*, ZEMNotification*, void*, int) {
  ZEMDiaNoEngine* engine = _engine.Get();
  ZEMFrmEditor* editor = _editor.Get();
  if (!engine || !editor || _plugCounter < 0) return;
  // While the index is 0 a change passes without a noted transaction, so that the lists can get
  // their first entry.
  if (_firstTransaction == 0 && _currentIndice != 0) return;
  // A negative value is made positive because it is compared with real transaction numbers further
  // down.
  if (_firstTransaction < 0) _firstTransaction = -_firstTransaction;
  const ZEMPathElement uiActive(editor->GetUIActiveObject());
  ZEMPathElement active(editor->GetActivePath());
  if (uiActive.GetSize() == 0 || active.GetSize() == 0) return;

  if (_mode == ZEMAfrNoUndoRedo) {
    // Entries past the index are those an undo stepped back over; a new activation discards them.
    // With three entries and the index at 1, one remains. Both lists must keep the same length.
    _uiActivePaths.resize(std::min<std::size_t>(_uiActivePaths.size(), _currentIndice));
    _activePaths.resize(_uiActivePaths.size());
    // The root entry: the state down to the first UI-activable object, when
    // the object is hosted by more than the document.
    if (_uiActivePaths.empty()) {
      ZEMInPlaceSite_var site = editor->GetDeactivationSite();
      if (site && !Same(site.get(), static_cast<ZEMBaseUnknown*>(editor->GetDocument()))) {
        int root = -1;
        for (int i = 0; i < uiActive.GetSize() && root < 0; ++i)
          if (ZEMIUIActivate_var(uiActive[i])) root = i;
        // The root must lie strictly above the UI-active object, or its entry would equal the path
        // being handled.
        if (root >= 0 && root < uiActive.GetSize() - 1) {
          auto u = std::make_unique<ZEMPathElement>();
          for (int i = 0; i <= root; ++i) u->AddChildElement(uiActive[i]);
          auto a = std::make_unique<ZEMPathElement>();
          for (int i = 0; i < active.GetSize(); ++i) {
            a->AddChildElement(active[i]);
            // The element is added before the test, so the copy ends with the root object itself;
            // if the active path never meets it, the whole path is copied.
            if (Same(active[i], uiActive[root])) break;
          }
          _uiActivePaths.push_back(std::move(u));
          _activePaths.push_back(std::move(a));
          _currentIndice = 1;
        }
      }
    }
    bool push = _uiActivePaths.empty();
    bool record = false;
    int drop = 0;
    // Walks down from the entry in force. With entries A, A/B, A/B/C and the new path A/D, the
    // last two are counted in drop, A is a true ancestor, and A/D is pushed and recorded. An entry
    // equal to the new path stops the walk without a push, leaving only the entries above it to
    // drop.
    for (int i = _currentIndice; i >= 1 && !_uiActivePaths.empty(); --i) {
      if (i > static_cast<int>(_uiActivePaths.size())) {
        drop = 0;
        break;
      }
      const ZEMPathElement& entry = *_uiActivePaths[i - 1];
      if (entry.GetSize() == uiActive.GetSize() && IsParentChild(&entry, &uiActive)) break;
      if (IsParentChild(&entry, &uiActive)) {
        push = record = true;
        break;
      }
      ++drop;
    }
    const std::size_t keep = _uiActivePaths.size() - std::min<std::size_t>(drop, _uiActivePaths.size());
    _uiActivePaths.resize(keep);
    _activePaths.resize(keep);
    // Covers a UI-active path that starts one level above the active one: with R/P/Q against P,
    // the active path recorded is P/Q.
    if (push && active.GetSize() > 1 && uiActive.GetSize() > 1 && !Same(uiActive[0], active[0]) &&
        Same(uiActive[1], active[0])) {
      ZEMPathElement trimmed;
      for (int i = 1; i < uiActive.GetSize(); ++i) trimmed.AddChildElement(uiActive[i]);
      active = trimmed;
    }
    if (record && !_activePaths.empty()) {
      ZEMActiveObjectUndo* request = ZEMActiveObjectUndo::Create(*_activePaths.back(), active);
      const int at = engine->GetUndoNumber(request);
      // Steps right below the new request add their transactions to it as long as they began at or
      // after _firstTransaction. With 5 there and steps starting at 7, 6 and 3, it takes 7 and 6
      // and stops at 3. The global undo request stops the walk too.
      for (int position = at - 1; position >= 0; --position) {
        ZEMUndoRequest* below = engine->GetUndoByNum(position);
        if (!below || below == _globalUndo || below->GetFirstTransaction() < _firstTransaction) break;
        request->AddTransaction(below->GetFirstTransaction());
      }
    }
    if (push) {
      _uiActivePaths.push_back(std::make_unique<ZEMPathElement>(uiActive));
      _activePaths.push_back(std::make_unique<ZEMPathElement>(active));
    }
    _currentIndice = static_cast<int>(_uiActivePaths.size());
    _firstTransaction = 0;
    _firstDeactivated = ZEMUnicodeString();
    _globalUndo = nullptr;
    // The engine callbacks serve only to watch _globalUndo, so they go when it is cleared.
    RemoveSubscriberCallbacks(engine);
    return;
  }
  const bool undo = _mode == ZEMAfrUndoRunning;
  // The index stops at 1 on the way down and at the list size on the way up; no entry is added or
  // removed here.
  if (undo && _currentIndice > 1) --_currentIndice;
  if (!undo && _currentIndice < static_cast<int>(_uiActivePaths.size())) ++_currentIndice;
  // An undone step is looked up on the redo stack and a redone one on the undo stack. If it starts
  // at transaction 4 and the current one is 6, then 5 to 6 are committed; if the current one is 4,
  // nothing is.
  if (ZEMUndoRequest* last = undo ? engine->GetLastRedoRequest() : engine->GetLastUndoRequest()) {
    const int current = engine->GetCurrentTransaction();
    if (last->GetFirstTransaction() + 1 <= current) engine->CommitTransaction(last->GetFirstTransaction() + 1, current, 0);
  }
  SetUndoRedoMode(ZEMAfrNoUndoRedo);
  _firstTransaction = 0;
  _firstDeactivated = ZEMUnicodeString();
}

// Change _mode only through here, so that the activation context stays in step. The cast needs
// both enums to number their modes alike.
void ZEMUIActiveUndoManager::SetUndoRedoMode(ZEMAfrUndoRedoMode mode) {
  _mode = mode;
  ZEMAfrSetUIActivationContext(static_cast<ZEMDiaNoEngine::UndoRedoMode>(mode));
}

void ZEMUIActiveUndoManager::SetGlobalUndo(ZEMUndoRequest* request) {
  if (!request) return;
  ZEMDiaNoEngine* engine = _engine.Get();
  // A different request already held is not just replaced: the new one is first asked to take in
  // the steps as far as its position, provided it is still on the stack.
  if (ZEMUndoRequest* held = _globalUndo; held && engine && held != request) {
    const int position = engine->GetUndoNumber(held);
    if (position >= 0) request->AddUndoUntilNum(position);
  }
  // The held step leaving the stack into the new one unsubscribed us.
  if (engine) {
    RemoveSubscriberCallbacks(engine);
    AddCallback(engine, "ZEMDeleteAllUndoNotif", ZEMSubscriberMethodCast(&ZEMUIActiveUndoManager::DeleteAllUndoCB));
    AddCallback(engine, "ZEMUnstackUndoNotif", ZEMSubscriberMethodCast(&ZEMUIActiveUndoManager::UnstackUndoCB));
  }
  _globalUndo = request;
}

void ZEMUIActiveUndoManager::LetGlobalUndoGo() {
  _globalUndo = nullptr;
  if (ZEMDiaNoEngine* engine = _engine.Get()) RemoveSubscriberCallbacks(engine);
}

void ZEMUIActiveUndoManager::DeleteAllUndoCB(const char*, void*, ZEMNotification*, void*, int) { LetGlobalUndoGo(); }

void ZEMUIActiveUndoManager::UnstackUndoCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* unstacked = dynamic_cast<ZEMUnstackUndoNotif*>(notification);
  // Other steps leave the stack as well; only the departure of the held one ends the watch.
  if (unstacked && unstacked->request && unstacked->request == _globalUndo) LetGlobalUndoGo();
}
