/*
 * Formats the undo engines' trace output: warnings on their own channel, a transaction's state as
 * a short tag, and a request with its absorbed ones.
 */
#include "ZEMAfrUndoTrace.h"

#include "ZEMCallbackManager.h"
#include "ZEMEventSubscriber.h"
#include "ZEMFrmTransaction.h"
#include "ZEMUndoRequest.h"

void ZEMAfrUndoWarn(const char* text) {
  static const ZEMTrace warning("AfrWarning");
  if (warning.IsActive()) warning.Trace("%s\n", text);
}

const char* ZEMAfrTransactionState(const ZEMFrmTransaction& transaction) {
  // Each tag is eight characters long, so dump columns line up; aborted but not busy gives
  // ".Died...".
  return transaction._aborted ? (transaction._busy ? ".Aborted" : ".Died...")
                              : (transaction._busy ? ".Busy..." : "........");
}

void ZEMAfrDumpUndoRequest(int slot, ZEMUndoRequest& request, bool withRedo) {
  // Without withRedo, two empty strings fill the redo places. The temporary UTF-8 title lives
  // until the call ends, so its pointer stays valid.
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
