/*
 * Forwards straight to the event loop's end-of-turn release and keeps no state itself.
 */
#include "ZEMCleaner.h"

#include "ZEMEventLoop.h"

void ZEMCleaner::DeleteOnTransactionEnd(ZEMBaseUnknown* object) { ZEMEventLoop::Get().ReleaseAtTurnEnd(object); }
