#pragma once
#include <exception>

class ZEMUndoRequest;

// Whether a request whose step runs is still there afterwards, as a weak
// reference would tell, without one made at every step: a request's
// destructor tells the watches over it. Watches nest (a step may run
// another engine's); they are made and read on the thread that undoes.
class ZEMAfrStepWatch {
public:
  explicit ZEMAfrStepWatch(ZEMUndoRequest* request);
  // Watches end in the reverse order of their making; one that did not is
  // taken out where it stands.
  ~ZEMAfrStepWatch() {
    if (_innermost == this) _innermost = _outer;
    else Unlink();
  }
  ZEMAfrStepWatch(const ZEMAfrStepWatch&) = delete;
  ZEMAfrStepWatch& operator=(const ZEMAfrStepWatch&) = delete;

  // The request, null once it is being destroyed.
  ZEMUndoRequest* Get() const { return _gone ? nullptr : _request; }
  // From a request's destruction.
  static void Gone(ZEMUndoRequest* request);

private:
  void Unlink();
  // The watch made last that is still there.
  static inline ZEMAfrStepWatch* _innermost = nullptr;
  ZEMUndoRequest* _request;
  bool _gone;
  ZEMAfrStepWatch* _outer;
};

// Runs the undo (or the redo) of request under a reference of its own. A
// platform error is told to the user (ZEMUndoRedoEngine's error reports);
// any other exception is handed back, for the caller to pass on once its
// mode and notifications are back in order. alive is the caller's watch
// over request.
std::exception_ptr ZEMAfrRunUndoStep(ZEMUndoRequest& request, bool redo, const ZEMAfrStepWatch& alive);
