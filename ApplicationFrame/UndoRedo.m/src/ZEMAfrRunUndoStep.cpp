/*
 * Runs one undo or redo step and copes with a step that destroys its own request. Watches form a
 * chain from the innermost outwards, and Gone marks those over the dying request.
 */
#include "ZEMAfrRunUndoStep.h"

#include "ZEMError.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"

ZEMAfrStepWatch::ZEMAfrStepWatch(ZEMUndoRequest* request)
    : _request(request), _gone(!request || request->IsBeingDestroyed()), _outer(_innermost) {
  _innermost = this;
}

void ZEMAfrStepWatch::Unlink() {
  // Finds the watch made just after this one and links it past this one.
  for (ZEMAfrStepWatch* watch = _innermost; watch; watch = watch->_outer)
    if (watch->_outer == this) {
      watch->_outer = _outer;
      return;
    }
}

void ZEMAfrStepWatch::Gone(ZEMUndoRequest* request) {
  for (ZEMAfrStepWatch* watch = _innermost; watch; watch = watch->_outer)
    if (watch->_request == request) watch->_gone = true;
}

std::exception_ptr ZEMAfrRunUndoStep(ZEMUndoRequest& request, bool redo, const ZEMAfrStepWatch& alive) {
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
  // If the step destroyed the request despite this reference, releasing it would touch a dead
  // object.
  if (alive.Get()) request.Release();
  return failure;
}
