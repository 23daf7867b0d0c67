#pragma once
#include "ZEMUndoRequest.h"

// Takes every step off a redo stack from the top (unstack answers the next
// one, or null) and lets it go; each step's transaction is deleted once the
// step below it is off the stack too.
template <class Unstack, class DeleteTransaction>
void ZEMAfrDropRedoSteps(Unstack unstack, DeleteTransaction deleteTransaction) {
  int pending = 0;
  while (ZEMUndoRequest* request = unstack()) {
    const int transaction = request->GetFirstTransaction();
    request->Release();
    if (pending) deleteTransaction(pending);
    pending = transaction;
  }
  if (pending) deleteTransaction(pending);
}
