#include "ZEMDiaNoEngine.h"

#include <utility>

#include "ZEMAfrUndoTrace.h"
#include "ZEMFrmEditor.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMUndoRedoEngine.h"

ZEMImplementClass(ZEMDiaNoEngine, Component, ZEMEventSubscriber, "ApplicationFrame");

int ZEMDiaNoEngine::_EmptyLocalTrans = 0;

ZEMDiaNoEngine::ZEMDiaNoEngine(ZEMFrmEditor* editor)
    : _editor(editor), _IUndoTransactionCustomerList(new ZEMListValZEMBaseUnknown_var()) {}

ZEMDiaNoEngine::~ZEMDiaNoEngine() { End(); }

void ZEMDiaNoEngine::End() {
  if (_ended) return;
  _ended = 1;
  // The participants may call back while they go: the list is gone first.
  if (ZEMListValZEMBaseUnknown_var* participants = std::exchange(_IUndoTransactionCustomerList, nullptr)) {
    while (!participants->IsEmpty()) {
      ZEMBaseUnknown_var last = (*participants)[participants->Size()];
      participants->RemovePosition(participants->Size());
    }
    delete participants;
  }
  _selectionFirst = 0;
}

int ZEMDiaNoEngine::LocateParticipant(ZEMBaseUnknown* participant) const {
  if (!participant || !_IUndoTransactionCustomerList) return 0;
  for (int position = 1; position <= _IUndoTransactionCustomerList->Size(); ++position)
    if (ZEMBaseUnknown* other = (*_IUndoTransactionCustomerList)[position].get(); other && other->IsEqual(participant))
      return position;
  return 0;
}

int ZEMDiaNoEngine::AddIUndoTransaction(ZEMIUndoTransaction* participant, int /*isDocument*/, int isSelection) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::AddIUndoTransaction(participant, isSelection, this);
  if (_ended || !_IUndoTransactionCustomerList || !participant) return 0;
  ZEMBaseUnknown_var unknown(static_cast<ZEMBaseUnknown*>(participant));
  if (LocateParticipant(unknown.get())) {
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  Already in list\n");
    return 0;
  }
  if (isSelection) {
    _IUndoTransactionCustomerList->InsertAt(1, unknown);
    _selectionFirst = 1;
  } else {
    _IUndoTransactionCustomerList->Append(unknown);
  }
  return 1;
}

int ZEMDiaNoEngine::RemoveIUndoTransaction(ZEMIUndoTransaction* participant) {
  if (ZEMUndoRedoEngine::IsActive()) return ZEMUndoRedoEngine::RemoveIUndoTransaction(participant);
  if (_ended || !_IUndoTransactionCustomerList || !participant) return 0;
  const int position = LocateParticipant(static_cast<ZEMBaseUnknown*>(participant));
  if (!position) return 0;
  // Held until the list no longer names it.
  ZEMBaseUnknown_var removed = (*_IUndoTransactionCustomerList)[position];
  _IUndoTransactionCustomerList->RemovePosition(position);
  if (position == 1) _selectionFirst = 0;
  return 1;
}
