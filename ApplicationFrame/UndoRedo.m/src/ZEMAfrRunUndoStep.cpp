#include "ZEMAfrRunUndoStep.h"

#include "ZEMError.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"

std::exception_ptr ZEMAfrRunUndoStep(ZEMUndoRequest& request, bool redo) {
  ZEMWeakRef<ZEMUndoRequest> alive(&request);
  std::exception_ptr failure;
  request.AddRef();
  try {
    if (redo) request.Redo();
    else request.Undo();
  } catch (ZEMError* error) {
    if (redo) ZEMUndoRedoEngine::ManageRedoErrorCaught(error);
    else ZEMUndoRedoEngine::ManageUndoErrorCaught(error);
  } catch (...) {
    failure = std::current_exception();
  }
  if (alive.Get()) request.Release();
  return failure;
}
