/*
 * Runs one undo (mode 1) or redo (mode 2) as a command, then starts a new transaction and asks for
 * its own destruction. Activate works on the global engine when that is active, else on the engine
 * given at construction, which the command holds a reference on. Either way the pending command is
 * cleared first, and the step deals with the current transaction before it unstacks a request and
 * plays it.
 */
#include "ZEMUndoTempCommand.h"

#include "ZEMAfrUndoTrace.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMHandle.h"
#include "ZEMUndoRedoEngine.h"
#include "ZEMUndoRequest.h"

ZEMImplementClass(ZEMUndoTempCommand, Component, ZEMCommand, "ApplicationFrame");

ZEMUndoTempCommand::ZEMUndoTempCommand(ZEMDiaNoEngine* engine, int mode)
    : ZEMCommand(ZEMString("ZEMUndoTempCommand")), _engine(engine), _mode(mode) {
  if (_engine) _engine->AddRef();
}

ZEMUndoTempCommand::~ZEMUndoTempCommand() {
  // Never left named as the pending one once gone.
  if (ZEMUndoRedoEngine::GetUndoTempCommand() == this) ZEMUndoRedoEngine::SetUndoTempCommand(nullptr);
  if (ZEMDiaNoEngine* engine = _engine) {
    // The engine is released last, since the check for the pending command still uses it.
    _engine = nullptr;
    if (engine->GetUndoTempCommand() == this) engine->SetUndoTempCommand(nullptr);
    engine->Release();
  }
}

int ZEMUndoTempCommand::Activate(ZEMCommand*, ZEMNotification*) {
  if (ZEMUndoRedoEngine::IsActive()) {
    ZEMUndoRedoEngine::SetUndoTempCommand(nullptr);
    try {
      GlobalStep();
    } catch (...) {
      // Nothing after the rethrow runs, so a failed step has to schedule the destruction here; no
      // new transaction is started then.
      RequestDelayedDestruction();
      throw;
    }
    ZEMUndoRedoEngine::NewTransaction(ZEMUnicodeString::FromUTF8("ZEMUndoTempCommand::Activate"), 0);
    RequestDelayedDestruction();
    return 0;
  }
  ZEMDiaNoEngine* engine = _engine;
  if (!engine) {
    RequestDelayedDestruction();
    return 0;
  }
  // Holds the engine through the step, apart from the command's own reference.
  ZEMHandle<ZEMDiaNoEngine> hold(engine);
  engine->SetUndoTempCommand(nullptr);
  try {
    Step(engine);
  } catch (...) {
    RequestDelayedDestruction();
    throw;
  }
  engine->NewTransaction(ZEMUnicodeString::FromUTF8("ZEMUndoTempCommand::Activate"), 0);
  RequestDelayedDestruction();
  return 0;
}

// A null request only leaves a trace line, and a mode other than 1 or 2 does nothing; Activate
// goes on to NewTransaction in both cases. The clean call takes 0 for undo and 1 for redo, while
// the global commit takes 1 and 2.
void ZEMUndoTempCommand::Step(ZEMDiaNoEngine* engine) {
  if (_mode == 1) {
    engine->CleanCurrentTransaction(0);
    if (ZEMUndoRequest* request = engine->UnstackUndo())
      engine->UndoStep(request, _keepRedo, ZEMUnicodeString::FromUTF8("Undo"), true);
    else if (AfrUndoTrace().IsActive())
      AfrUndoTrace().Trace("!!! Undo is not allowed\n");
  } else if (_mode == 2) {
    engine->CleanCurrentTransaction(1);
    if (ZEMUndoRequest* request = engine->UnstackRedo())
      engine->RedoStep(request, ZEMUnicodeString::FromUTF8("Redo"), true);
    else if (AfrUndoTrace().IsActive())
      AfrUndoTrace().Trace("!!! Redo is not allowed\n");
  }
}

void ZEMUndoTempCommand::GlobalStep() {
  if (_mode == 1) {
    ZEMUndoRedoEngine::CommitLastTransactions(1);
    if (ZEMUndoRequest* request = ZEMUndoRedoEngine::UnstackUndo())
      ZEMUndoRedoEngine::UndoStep(request, _keepRedo, ZEMUnicodeString::FromUTF8("Undo"), true);
    else if (AfrUndoTrace().IsActive())
      AfrUndoTrace().Trace("!!! Undo is not allowed\n");
  } else if (_mode == 2) {
    ZEMUndoRedoEngine::CommitLastTransactions(2);
    if (ZEMUndoRequest* request = ZEMUndoRedoEngine::UnstackRedo())
      ZEMUndoRedoEngine::RedoStep(request, ZEMUnicodeString::FromUTF8("Redo"), true);
    else if (AfrUndoTrace().IsActive())
      AfrUndoTrace().Trace("!!! Redo is not allowed\n");
  }
}
