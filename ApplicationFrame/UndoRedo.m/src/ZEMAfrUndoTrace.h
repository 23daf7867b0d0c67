#pragma once
#include "ZEMCallbackManager.h"
#include "ZEMEventSubscriber.h"
#include "ZEMList.h"
#include "ZEMTrace.h"

class ZEMFrmTransaction;
class ZEMUndoRequest;

// The undo engines' trace channel, made when the library loads: a step
// asks it many times and finds it made.
inline const ZEMTrace kAfrUndoTrace("AfrUndo");
inline const ZEMTrace& AfrUndoTrace() { return kAfrUndoTrace; }

// Whether anyone subscribed to what sender sends (a sender without a
// callback manager yet has no subscriber).
inline bool ZEMAfrUndoHeard(ZEMEventSubscriber* sender) {
  const ZEMCallbackManager* manager = sender ? sender->GetExistingCallbackManager() : nullptr;
  return manager && manager->HasCallbacks();
}

// A line on the "AfrWarning" channel (nothing to undo or redo).
void ZEMAfrUndoWarn(const char* text);

// ".Aborted" (aborted and bound), ".Died..." (aborted only), ".Busy..."
// (bound only) or "........".
const char* ZEMAfrTransactionState(const ZEMFrmTransaction& transaction);
// One line of a stack dump for the request in slot (with whether it wants
// redo on the undo stack), then its absorbed requests.
void ZEMAfrDumpUndoRequest(int slot, ZEMUndoRequest& request, bool withRedo);
