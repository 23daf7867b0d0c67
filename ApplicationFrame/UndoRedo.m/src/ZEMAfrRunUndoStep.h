#pragma once
#include <exception>

class ZEMUndoRequest;

// Runs the undo (or the redo) of request under a reference of its own. A
// platform error is told to the user (ZEMUndoRedoEngine's error reports);
// any other exception is handed back, for the caller to pass on once its
// mode and notifications are back in order.
std::exception_ptr ZEMAfrRunUndoStep(ZEMUndoRequest& request, bool redo);
