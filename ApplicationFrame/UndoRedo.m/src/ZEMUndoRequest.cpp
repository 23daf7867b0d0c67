/*
 * Implements a titled undo step that is bound to a transaction number and sits in a slot of an
 * engine's undo or redo stack. Init stacks the request and binds it; where older requests fall
 * within its transactions, it takes them out of the stack as sub-requests. Undo and Redo run hooks
 * through these sub-requests before and after one call that aborts or redoes the transaction.
 * Requests without an engine, or refused by it, wait in a process-wide list that holds their
 * creation reference.
 */
#include "ZEMUndoRequest.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <utility>

#include "ZEMAfrRunUndoStep.h"
#include "ZEMCheck.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMUndoRedoEngine.h"

ZEMImplementClass(ZEMUndoRequest, Component, ZEMBaseUnknown, "ApplicationFrame");

namespace {

// The requests kept without engine. Each entry holds the reference its
// request was created with; when the library goes, only that reference is
// let go (others may still hold the request).
struct RequestsWithoutEngine {
  ZEMListPtrZEMUndoRequest requests;
  // The body runs before the member is destroyed, so the release can still use the list.
  ~RequestsWithoutEngine() { ZEMUndoRequest::ReleaseRequestsWithoutEngine(); }
};

RequestsWithoutEngine& WithoutEngine() {
  static RequestsWithoutEngine list;
  return list;
}

// While the global engine is in use a request whose editor has gone still
// reaches the transactions it is bound to there.
bool OnGlobal(ZEMDiaNoEngine* engine) { return !engine && ZEMUndoRedoEngine::IsActive(); }

}  // namespace

const ZEMListPtrZEMUndoRequest& ZEMUndoRequest::GetRequestsWithoutEngine() { return WithoutEngine().requests; }

void ZEMUndoRequest::ReleaseRequestsWithoutEngine() {
  ZEMListPtrZEMUndoRequest& requests = WithoutEngine().requests;
  // The entries move to a local list and the shared one is emptied first, because a request that
  // dies on Release removes itself from the shared list and would otherwise disturb this loop.
  // Positions in these lists run from 1 to Size.
  ZEMListPtrZEMUndoRequest leaving = std::move(requests);
  requests.RemoveAll();
  for (int position = leaving.Size(); position >= 1; --position) leaving[position]->Release();
}

ZEMUndoRequest::ZEMUndoRequest(const ZEMUnicodeString& undoTitle, const ZEMUnicodeString& redoTitle,
                               ZEMDiaNoEngine* engine, int init)
    : _UndoTitle(undoTitle), _RedoTitle(redoTitle), _NoEngine(engine) {
  // During construction virtual calls reach only this class, so overrides of a derived request do
  // not take part in an Init made here. With init 0 the request has no sub-request list and is not
  // stacked until Init is called.
  if (init) Init();
}

ZEMUndoRequest::ZEMUndoRequest(int init) {
  if (init) Init();
}

// Stacks the request and binds it to a transaction. The slot must be known before the binding,
// since AddTransaction starts its search just below it. An engine given to the constructor is
// preferred; otherwise the current one is taken.
void ZEMUndoRequest::Init() {
  // Once: a second call would stack the request twice.
  if (_UndoList) return;
  _UndoList = new ZEMListPtrZEMUndoRequest();
  if (!_NoEngine.Get()) _NoEngine = ZEMDiaNoEngine::GetNoEngine();
  ZEMDiaNoEngine* engine = _NoEngine.Get();
  if (!engine) {
    WithoutEngine().requests.Append(this);
    return;
  }
  engine->DeleteAllRedo();
  // Read before NewTransaction so that the two numbers can be compared. If 7 was current and 8 is
  // afterwards, the request is bound to 7, the transaction that held the work. If 7 is still
  // current, AddTransaction binds to 7 and also takes in requests below whose number is not lower.
  const int before = engine->GetCurrentTransaction();
  static const ZEMUnicodeString forcedName = ZEMUnicodeString::FromUTF8("ZEMUndoRequest::Init FORCED");
  engine->NewTransaction(forcedName, 1);
  _num_in_stack = engine->StackUndo(this);
  // Refused by the engine: nobody holds the creation reference but the
  // list, as for a request without engine.
  if (_num_in_stack < 0) WithoutEngine().requests.Append(this);
  const int after = engine->GetCurrentTransaction();
  if (before < after) SetTransactionNumber(before);
  else if (before == after) AddTransaction(before);
  else AddTransaction(after);
}

// While the global engine is in use the request's engine would only pass
// the call on to it.
void ZEMUndoRequest::Undo() {
  // A plain request without sub-requests: its hooks have nothing to call.
  const bool hooks = !_UndoList || !_UndoList->IsEmpty() || typeid(*this) != typeid(ZEMUndoRequest);
  if (hooks) BeforeUndoCommand();
  if (_firstTransaction > 0) {
    if (ZEMUndoRedoEngine::IsActive()) ZEMUndoRedoEngine::AbortTransaction(_firstTransaction);
    else if (ZEMDiaNoEngine* engine = _NoEngine.Get()) engine->AbortTransaction(_firstTransaction);
  }
  // The list is tested again because the transaction call may have given the request sub-requests
  // meanwhile. If hooks is false the list was present at the start.
  if (hooks || !_UndoList->IsEmpty()) AfterUndoCommand();
}

void ZEMUndoRequest::Redo() {
  const bool hooks = !_UndoList || !_UndoList->IsEmpty() || typeid(*this) != typeid(ZEMUndoRequest);
  if (hooks) BeforeRedoCommand();
  if (_firstTransaction > 0) {
    if (ZEMUndoRedoEngine::IsActive()) ZEMUndoRedoEngine::RedoTransaction(_firstTransaction);
    else if (ZEMDiaNoEngine* engine = _NoEngine.Get()) engine->RedoTransaction(_firstTransaction);
  }
  if (hooks || !_UndoList->IsEmpty()) AfterRedoCommand();
}

void ZEMUndoRequest::BeforeUndoCommand() { BeforeUndoUntilNum(); }
void ZEMUndoRequest::BeforeRedoCommand() { BeforeRedoUntilNum(); }
void ZEMUndoRequest::AfterUndoCommand() { AfterUndoUntilNum(); }
void ZEMUndoRequest::AfterRedoCommand() { AfterRedoUntilNum(); }

// Sub-requests are appended from the top of the stack downwards, so going forward undoes the
// newest first. The redo counterparts go backward, oldest first: for slots 4 and 3 taken in that
// order, undo visits 4 then 3, redo 3 then 4.
void ZEMUndoRequest::BeforeUndoUntilNum() {
  ZEMCheckReturnVoid(_UndoList);
  for (int position = 1; position <= _UndoList->Size(); ++position) (*_UndoList)[position]->BeforeUndoCommand();
}

void ZEMUndoRequest::BeforeRedoUntilNum() {
  ZEMCheckReturnVoid(_UndoList);
  for (int position = _UndoList->Size(); position >= 1; --position) (*_UndoList)[position]->BeforeRedoCommand();
}

void ZEMUndoRequest::AfterUndoUntilNum() {
  ZEMCheckReturnVoid(_UndoList);
  for (int position = 1; position <= _UndoList->Size(); ++position) (*_UndoList)[position]->AfterUndoCommand();
}

void ZEMUndoRequest::AfterRedoUntilNum() {
  ZEMCheckReturnVoid(_UndoList);
  for (int position = _UndoList->Size(); position >= 1; --position) (*_UndoList)[position]->AfterRedoCommand();
}

// Tells whether redoing would have any effect: 1 for a transaction that is not empty, 0 without a
// transaction or an engine to ask. A macro title answers 1 at once if the environment variable is
// set. The length test spares shorter titles the search, as the text looked for has nine
// characters.
int ZEMUndoRequest::RedoRegistered() {
  // The title first: the environment is searched only for a macro's step.
  if (_UndoTitle.u16().size() >= 9 && _UndoTitle.u16().find(u"VB Macro ") != std::u16string::npos && std::getenv("UNDO_MACRO_TMC")) return 1;
  if (_firstTransaction && ZEMUndoRedoEngine::IsActive())
    return ZEMUndoRedoEngine::IsEmptyTransaction(_firstTransaction) ? 0 : 1;
  ZEMDiaNoEngine* engine = _NoEngine.Get();
  if (!_firstTransaction || !engine) return 0;
  return engine->IsEmptyTransaction(_firstTransaction) ? 0 : 1;
}

// Sub-requests are given the slot of their parent, as they have none of their own. InStack does
// the same for the undo side, and the flag tells the destructor which stack to look in.
void ZEMUndoRequest::InRedoStack(int position) {
  ZEMCheckReturnVoid(_UndoList);
  _inRedoStack = 1;
  _num_in_Redostack = position;
  for (ZEMUndoRequest* sub : *_UndoList) sub->InRedoStack(position);
}

void ZEMUndoRequest::InStack(int position) {
  ZEMCheckReturnVoid(_UndoList);
  _inRedoStack = 0;
  _num_in_stack = position;
  for (ZEMUndoRequest* sub : *_UndoList) sub->InStack(position);
}

int ZEMUndoRequest::GetNumInStack() { return _num_in_stack; }

void ZEMUndoRequest::ResetNumInStack() {
  ZEMCheckReturnVoid(_UndoList);
  _num_in_stack = -1;
  for (ZEMUndoRequest* sub : *_UndoList) sub->ResetNumInStack();
}

void ZEMUndoRequest::ResetNumInRedoStack() {
  ZEMCheckReturnVoid(_UndoList);
  _num_in_Redostack = -1;
  for (ZEMUndoRequest* sub : *_UndoList) sub->ResetNumInRedoStack();
}

// Moves the busy mark along with the number: the old transaction is released before the new one is
// marked. Zero therefore just releases. With neither an own engine nor the global one in use, the
// number stays as it was.
void ZEMUndoRequest::SetTransactionNumber(int n) {
  ZEMDiaNoEngine* engine = _NoEngine.Get();
  if (OnGlobal(engine)) {
    if (_firstTransaction > 0) ZEMUndoRedoEngine::UnsetBusyTransaction(_firstTransaction);
    _firstTransaction = n;
    if (n > 0) ZEMUndoRedoEngine::SetBusyTransaction(n);
    return;
  }
  if (!engine) return;
  if (_firstTransaction > 0) engine->UnsetBusyTransaction(_firstTransaction);
  _firstTransaction = n;
  if (n > 0) engine->SetBusyTransaction(n);
}

// Widens the request to an earlier transaction or gives it its first one; a number that is not
// lower than the present one changes nothing. Going from 12 to 9 binds the request to 9 and
// commits 10 to 12. Requests below whose number is 9 or higher are then absorbed, and the first
// lower one ends the search.
void ZEMUndoRequest::AddTransaction(int n) {
  ZEMDiaNoEngine* engine = _NoEngine.Get();
  if (!engine) return;
  if (n == 0) {
    SetTransactionNumber(0);
    return;
  }
  const int current = _firstTransaction;
  if (n > 0 && current > 0 && n < current) {
    SetTransactionNumber(n);
    engine->CommitTransaction(n + 1, current, 0);
  } else if (current == 0) {
    SetTransactionNumber(n);
  } else {
    return;
  }
  for (int position = _num_in_stack - 1; position >= engine->GetLowestUndoSlot(); --position) {
    ZEMUndoRequest* below = engine->GetUndoByNum(position);
    if (!below) continue;
    if (below->GetFirstTransaction() < _firstTransaction) break;
    AddUndoUntilNum(position);
  }
}

// Absorbs the stacked requests from just below this one down to slot k. The lowest slot reached is
// remembered, so a later call takes only the rest: from slot 5, k = 3 takes 4 and 3, and a
// following k = 2 takes only 2. A k at or above the own slot, or above the slot already reached,
// is refused.
void ZEMUndoRequest::AddUndoUntilNum(int k) {
  for (;;) {
    ZEMDiaNoEngine* engine = _NoEngine.Get();
    if (k < 0 || (_undoUntilNum != -1 && k > _undoUntilNum) || k >= _num_in_stack || !_UndoList || !engine) return;
    const int old = _undoUntilNum;
    _undoUntilNum = k;
    const int start = (old != -1 ? old : _num_in_stack) - 1;
    if (start < k) return;
    int hi = 0;
    int lo = 0;
    for (int position = start; position >= k; --position) {
      ZEMUndoRequest* absorbed = engine->RemoveUndo(position);
      if (!absorbed) continue;
      // Its stack reference is now this request's.
      _UndoList->Append(absorbed);
      absorbed->InStack(_num_in_stack);
      absorbed->SetUndoParent(this);
      // The numbers are read before the absorbed request gives up its own through
      // AddTransaction(0). With 12 here and 9 there, this request then moves to 9 and commits 10
      // to 12.
      hi = std::max(absorbed->GetFirstTransaction(), _firstTransaction);
      lo = std::min(absorbed->GetFirstTransaction(), _firstTransaction);
      absorbed->AddTransaction(0);
    }
    // Zero means that nothing was absorbed or that the last absorbed request had no transaction,
    // so there is nothing to merge.
    if (lo == 0) return;
    SetTransactionNumber(lo);
    if (hi > lo) engine->CommitTransaction(lo + 1, hi, 0);
    if (_firstTransaction < 1) return;
    // Looks for the nearest request still stacked below. If its number is not lower than the new
    // one it belongs to the same range, and the loop goes round again with its slot as k.
    int next = -1;
    for (int position = _num_in_stack - 1; position >= engine->GetLowestUndoSlot(); --position)
      if (engine->GetUndoByNum(position)) {
        next = position;
        break;
      }
    if (next < 0 || engine->GetUndoByNum(next)->GetFirstTransaction() < _firstTransaction) return;
    k = next;
  }
}

void ZEMUndoRequest::SetTitle(const ZEMUnicodeString& undoTitle, const ZEMUnicodeString& redoTitle) {
  _UndoTitle = undoTitle;
  _RedoTitle = redoTitle;
  if (ZEMDiaNoEngine* engine = _NoEngine.Get()) engine->ChangeUndoRedoTitle();
}

// Without a hidden marker the request's own flag decides. With one, a request above the marker may
// be purged, and one at or below it only in macro mode: with the marker in slot 3, slot 4 gives 1.
int ZEMUndoRequest::IsPurgeable() {
  ZEMCheckReturn(_UndoList, 0);
  if (!_purgeable) return 0;
  ZEMDiaNoEngine* engine = _NoEngine.Get();
  ZEMUndoRequest* marker = engine ? engine->GetFirstHiddenUndo() : nullptr;
  if (!marker) return 1;
  // While being stacked the request is in its slot before it knows it.
  int position = GetNumInStack();
  if (position < 0 && engine) position = engine->GetUndoNumber(this);
  if (marker->GetNumInStack() < position) return 1;
  return ZEMDiaNoEngine::getMacroMode() ? 1 : 0;
}

void ZEMUndoRequest::RemoveUndoFromList(ZEMUndoRequest* sub) {
  if (_UndoList) _UndoList->RemoveValue(sub);
}

// Takes the request out of whatever still refers to it: its busy transaction, the list without
// engine, then either its parent or its stack slot. A sub-request never touches the stack, because
// the position it carries is its parent's.
ZEMUndoRequest::~ZEMUndoRequest() {
  ZEMAfrStepWatch::Gone(this);
  ZEMDiaNoEngine* engine = _NoEngine.Get();
  if (engine && _firstTransaction > 0) engine->UnsetBusyTransaction(_firstTransaction);
  else if (OnGlobal(engine) && _firstTransaction > 0) ZEMUndoRedoEngine::UnsetBusyTransaction(_firstTransaction);
  _firstTransaction = 0;
  WithoutEngine().requests.RemoveValue(this);
  if (_parent) {
    _parent->RemoveUndoFromList(this);
  } else if (engine) {
    // Only its own slot: a position that went stale never takes out another.
    if (_inRedoStack && _num_in_Redostack >= 0 && engine->GetRedoByNum(_num_in_Redostack) == this)
      engine->RemoveRedo(_num_in_Redostack);
    else if (!_inRedoStack && _num_in_stack >= 0 && engine->GetUndoByNum(_num_in_stack) == this)
      engine->RemoveUndo(_num_in_stack);
  }
  // The member is null before the loop, and each sub loses its parent before its Release. A sub
  // that dies there therefore does not reach back into the list being walked, while one held
  // elsewhere lives on without a parent.
  if (ZEMListPtrZEMUndoRequest* subs = std::exchange(_UndoList, nullptr)) {
    for (ZEMUndoRequest* sub : *subs) {
      sub->SetUndoParent(nullptr);
      sub->Release();
    }
    delete subs;
  }
  if (engine && engine->GetFirstHiddenUndo() == this) engine->HideUndoStack();
  _NoEngine.Reset();
  _parent = nullptr;
}
