#pragma once
#include "ZEMList.h"
#include "ZEMTrace.h"

class ZEMFrmTransaction;
class ZEMUndoRequest;

// The undo engines' trace channel.
inline const ZEMTrace& AfrUndoTrace() {
  static const ZEMTrace trace("AfrUndo");
  return trace;
}

class ZEMEventSubscriber;

// Whether anyone subscribed to what sender sends.
bool ZEMAfrUndoHeard(ZEMEventSubscriber* sender);

// A line on the "AfrWarning" channel (nothing to undo or redo).
void ZEMAfrUndoWarn(const char* text);

// ".Aborted" (aborted and bound), ".Died..." (aborted only), ".Busy..."
// (bound only) or "........".
const char* ZEMAfrTransactionState(const ZEMFrmTransaction& transaction);
// One line of a stack dump for the request in slot (with whether it wants
// redo on the undo stack), then its absorbed requests.
void ZEMAfrDumpUndoRequest(int slot, ZEMUndoRequest& request, bool withRedo);
