#include "ZEMAfrRunUndoStep.h"

#include "ZEMError.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"

namespace {
ZEMAfrStepWatch* innermost = nullptr;
}  // namespace

ZEMAfrStepWatch::ZEMAfrStepWatch(ZEMUndoRequest* request)
    : _request(request), _gone(!request || request->IsBeingDestroyed()), _outer(innermost) {
  innermost = this;
}

ZEMAfrStepWatch::~ZEMAfrStepWatch() {
  // Watches end in the reverse order of their making; one that did not is
  // taken out where it stands.
  if (innermost == this) {
    innermost = _outer;
    return;
  }
  for (ZEMAfrStepWatch* watch = innermost; watch; watch = watch->_outer)
    if (watch->_outer == this) {
      watch->_outer = _outer;
      return;
    }
}

void ZEMAfrStepWatch::Gone(ZEMUndoRequest* request) {
  for (ZEMAfrStepWatch* watch = innermost; watch; watch = watch->_outer)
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
  if (alive.Get()) request.Release();
  return failure;
}
