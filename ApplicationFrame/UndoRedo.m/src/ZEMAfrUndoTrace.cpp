#include "ZEMAfrUndoTrace.h"

#include "ZEMFrmTransaction.h"
#include "ZEMUndoRequest.h"

const char* ZEMAfrTransactionState(const ZEMFrmTransaction& transaction) {
  return transaction._aborted ? (transaction._busy ? ".Aborted" : ".Died...")
                              : (transaction._busy ? ".Busy..." : "........");
}

void ZEMAfrDumpUndoRequest(int slot, ZEMUndoRequest& request, bool withRedo) {
  AfrUndoTrace().Trace("  %d NumInStack %d FirstTrans %d Purgeable %s Exclusive %s%s%s Parent %s %s\n", slot,
                       request.GetNumInStack(), request.GetFirstTransaction(), request.IsPurgeable() ? "Y" : "N",
                       request.IsExclusive() ? "Y" : "N", withRedo ? " Redo " : "",
                       withRedo ? (request.RedoRegistered() ? "Y" : "N") : "", request.GetUndoParent() ? "Y" : "N",
                       request.GetUndoTitle().ToUTF8().c_str());
  if (const ZEMListPtrZEMUndoRequest* subs = request.GetUndoList(); subs && !subs->IsEmpty()) {
    AfrUndoTrace().Trace("     Undo List :");
    for (ZEMUndoRequest* sub : *subs) AfrUndoTrace().Trace(" %s", sub->GetUndoTitle().ToUTF8().c_str());
    AfrUndoTrace().Trace("\n");
  }
}

int ZEMAfrFirstBoundAbove(const ZEMListPtrT<ZEMFrmTransaction>* transactions, int n) {
  const int count = transactions ? transactions->Size() : 0;
  for (int above = n + 1; above <= count; ++above)
    if (const ZEMFrmTransaction* t = (*transactions)[above]; t && t->_busy && !t->_aborted) return above;
  return count + 1;
}
