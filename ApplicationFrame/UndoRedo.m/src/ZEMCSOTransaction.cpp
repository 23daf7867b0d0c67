/*
 * Lets the contents of a ZEMCSO take part in undo and redo as a ZEMIUndoTransaction participant.
 * Four parallel lists, indexed by transaction number from 1, hold the contents at the start, the
 * contents at the end, an undone flag and a committed flag. NewTransaction records a start,
 * AbortTransaction and RedoTransaction put a start or an end back, and CommitTransaction folds a
 * transaction into the live one below it. Numbers under _oldestValidTransaction are no longer
 * accepted.
 */
#include "ZEMCSOTransaction.h"

#include <utility>

#include "ZEMAfrUndoTrace.h"
#include "ZEMCSO.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMEnvironment.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMSO.h"
#include "ZEMUndoRedoEngine.h"

ZEMImplementExtension(ZEMCSOTransaction, DataExtension, ZEMExtension, ZEMCSO, "ApplicationFrame");
ZEMImplementTIE(ZEMIUndoTransaction, ZEMCSO, ZEMCSOTransaction);

namespace {

bool Tracing() { return ZEMDevelopmentStage() && AfrUndoTrace().IsActive(); }

}  // namespace

ZEMCSOTransaction::ZEMCSOTransaction(ZEMBaseUnknown* selection)
    : ZEMExtension(selection), _cso(dynamic_cast<ZEMCSO*>(selection)) {}

ZEMCSOTransaction::~ZEMCSOTransaction() {
  // One snapshot can sit in both lists; NewTransaction took a reference for each, so each list
  // releases its own.
  for (ZEMListPtrT<ZEMSO>* slots : {&_beforeSO, &_afterSO}) {
    for (ZEMSO* snapshot : *slots)
      if (snapshot) snapshot->Release();
    slots->RemoveAll();
  }
  _undoneFlags.RemoveAll();
  _committedFlags.RemoveAll();
  _cso = nullptr;
}

HRESULT ZEMCSOTransaction::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

// Null stands for an empty ZEMCSO, a real state that Restore and IsEmptyTransaction act on. The
// caller owns the reference of the new object.
ZEMSO* ZEMCSOTransaction::Snapshot() const {
  const int size = _cso ? _cso->GetSize() : 0;
  if (Tracing()) AfrUndoTrace().Trace(" CSO size %d\n", size);
  if (size == 0) return nullptr;
  auto* snapshot = new ZEMSO();
  for (int position = 1; position <= size; ++position) snapshot->AddElement(_cso->GetElement(position), 0);
  return snapshot;
}

void ZEMCSOTransaction::Clear(ZEMListPtrT<ZEMSO>& slots, int n) {
  // The slot is emptied before the release, so it never holds a released pointer.
  if (ZEMSO* snapshot = std::exchange(slots[n], nullptr)) snapshot->Release();
}

int ZEMCSOTransaction::LiveAtOrBelow(int from) const {
  for (int t = from; t >= _oldestValidTransaction && t >= 1; --t)
    if (IsLive(t)) return t;
  return 0;
}

void ZEMCSOTransaction::Restore(ZEMSO* snapshot) {
  if (snapshot) {
    if (Tracing()) AfrUndoTrace().Trace(" Replace CSO size %d\n", snapshot->GetSize());
    _cso->AddSO(snapshot, ZEMCSO::Replace);
  } else {
    if (Tracing()) AfrUndoTrace().Trace("  Empty CSO\n");
    _cso->Empty(1);
  }
}

// With 1 running, the snapshot becomes both the end of 1 and the start of 2, and 2 is returned.
int ZEMCSOTransaction::NewTransaction() {
  ZEMSO* snapshot = Snapshot();
  // The start of the new transaction is the end of the running one.
  if (const int running = LiveAtOrBelow(_beforeSO.Size())) {
    Clear(_afterSO, running);
    _afterSO[running] = snapshot;
    if (snapshot) snapshot->AddRef();
  }
  _beforeSO.Append(snapshot);
  _afterSO.Append(nullptr);
  _undoneFlags.Append(0);
  _committedFlags.Append(0);
  return _beforeSO.Size();
}

void ZEMCSOTransaction::AbortTransaction(int n) {
  if (n < 1 || n < _oldestValidTransaction || !_cso) return;
  if (n > _undoneFlags.Size() || n > _committedFlags.Size() || n > _beforeSO.Size() || !IsLive(n)) return;
  Restore(_beforeSO[n]);
  _undoneFlags[n] = 1;
}

void ZEMCSOTransaction::RedoTransaction(int n) {
  if (n < 1 || n < _oldestValidTransaction || !_cso) return;
  if (n > _undoneFlags.Size() || n > _committedFlags.Size() || n > _afterSO.Size()) return;
  if (!_undoneFlags[n] || _committedFlags[n]) return;
  Restore(_afterSO[n]);
  _undoneFlags[n] = 0;
}

void ZEMCSOTransaction::CommitTransaction(int n) {
  if (n < 1 || n < _oldestValidTransaction || !_cso) return;
  const int last = _beforeSO.Size();
  if (n > _undoneFlags.Size() || n > _committedFlags.Size() || n > last || n > _afterSO.Size() || !IsLive(n)) return;
  // The last transaction has no successor whose opening recorded its end, so the end is taken now.
  if (n == last) {
    Clear(_afterSO, n);
    _afterSO[n] = Snapshot();
  }
  if (const int previous = LiveAtOrBelow(n - 1)) {
    // Undoing the previous one goes back to its start, redoing it to n's end.
    Clear(_afterSO, previous);
    // If 1 goes from A to B and 2 from B to C, committing 2 leaves 1 going from A to C. The
    // reference moves along with the pointer.
    _afterSO[previous] = std::exchange(_afterSO[n], nullptr);
    Clear(_beforeSO, n);
  } else {
    for (int t = _oldestValidTransaction; t <= n; ++t) {
      Clear(_beforeSO, t);
      Clear(_afterSO, t);
    }
    _oldestValidTransaction = n + 1;
    while (_oldestValidTransaction <= last && _committedFlags[_oldestValidTransaction]) ++_oldestValidTransaction;
    if (Tracing()) AfrUndoTrace().Trace(" New oldest valid transaction # %d\n", static_cast<int>(_oldestValidTransaction));
  }
  _committedFlags[n] = 1;
  if (_oldestValidTransaction > last) {
    // Everything is committed: numbering starts again at 1.
    _undoneFlags.RemoveAll();
    _committedFlags.RemoveAll();
    _beforeSO.RemoveAll();
    _afterSO.RemoveAll();
    _oldestValidTransaction = 1;
  }
}

int ZEMCSOTransaction::IsEmptyTransaction(int n) {
  // A change of contents counts only while one of the two engines has its flag raised; otherwise
  // the answer is empty.
  if (!ZEMDiaNoEngine::_EmptyLocalTrans && !ZEMUndoRedoEngine::_EmptyLocalTrans) return 1;
  if (n < 1 || n < _oldestValidTransaction || !_cso) return 1;
  const int last = _beforeSO.Size();
  if (n > _undoneFlags.Size() || n > _afterSO.Size() || n > last) return 1;
  ZEMSO* end = nullptr;
  if (n < last) {
    end = _afterSO[n];
    // Makes both branches own a reference, so the single Release at the end fits either.
    if (end) end->AddRef();
  } else {
    end = Snapshot();
  }
  ZEMSO* start = _beforeSO[n];
  int empty = 1;
  if (!end) {
    empty = start ? 0 : 1;
    if (!empty && Tracing()) AfrUndoTrace().Trace("  CSO has been emptied\n");
  } else if (!start) {
    empty = 0;
    if (Tracing()) AfrUndoTrace().Trace("  CSO has been filled in\n");
  } else {
    start->InitElementList();
    end->InitElementList();
    ZEMBaseUnknown* a = start->NextElement();
    ZEMBaseUnknown* b = end->NextElement();
    while (a && b && a == b) {
      a = start->NextElement();
      b = end->NextElement();
    }
    // Both lists must run out together: A, B against A, B, C is a change, and so is B, A, as order
    // counts.
    empty = !a && !b ? 1 : 0;
    if (!empty && Tracing()) AfrUndoTrace().Trace("  CSO has been modified\n");
  }
  if (end) end->Release();
  return empty;
}
