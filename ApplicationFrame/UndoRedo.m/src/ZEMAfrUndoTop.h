#pragma once
#include "ZEMAfrUndoTrace.h"
#include "ZEMCommand.h"
#include "ZEMUndoRequest.h"
#include "ZEMUndoTempCommand.h"

// The undo of the top request and the redo of the top undone one, for
// either engine. Steps, the engine's side, gives: Refuses (nothing to do:
// ended, locked, or a step running), Dump, the stacks' GetLastUndoRequest,
// GetLastRedoRequest, UnstackUndo and UnstackRedo, Settle (the unbound
// transactions before an undo, redo 0, or a redo, 1), UndoStep and
// RedoStep of a request taken off its stack, CommandEngine (the engine a
// temporary command works on, null for the global one) and
// SetUndoTempCommand, RedoDropPostponed and DeleteAllRedo, NewTransaction,
// AfterUndo (what follows an undo, also one left to a temporary command),
// and the names UndoName and RedoName (traces and the next transaction).
//
// A platform error of a request's step is told to the user and the step
// completes; any other exception passes on once the step has put the mode
// back and sent its after notification.
template <class Steps>
void ZEMAfrUndoTop(Steps& steps, int clean, int keepRedo) {
  if (steps.Refuses()) return;
  if (AfrUndoTrace().IsActive())
    AfrUndoTrace().Trace("%s Clean %d KeepRedo %d\n", Steps::UndoName().ToUTF8().c_str(), clean, keepRedo);
  steps.Dump();
  ZEMUndoRequest* last = steps.GetLastUndoRequest();
  if (!last) {
    ZEMAfrUndoWarn("  !!! Undo is not allowed");
    return;
  }
  if (clean && last->IsExclusive()) {
    auto* command = new ZEMUndoTempCommand(steps.CommandEngine(), 1);
    steps.SetUndoTempCommand(command);
    command->SetKeepRedo(keepRedo);
    command->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
    steps.AfterUndo();
    return;
  }
  steps.Settle(0);
  if (ZEMUndoRequest* request = steps.UnstackUndo()) steps.UndoStep(request, keepRedo);
  else ZEMAfrUndoWarn("  !!! Undo is not allowed");
  if (steps.RedoDropPostponed()) steps.DeleteAllRedo();
  steps.NewTransaction(Steps::UndoName());
  steps.AfterUndo();
}

template <class Steps>
void ZEMAfrRedoTop(Steps& steps) {
  if (steps.Refuses()) return;
  if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("%s\n", Steps::RedoName().ToUTF8().c_str());
  steps.Dump();
  ZEMUndoRequest* last = steps.GetLastRedoRequest();
  if (!last) {
    ZEMAfrUndoWarn("  !!! Redo is not allowed");
    return;
  }
  if (last->IsExclusive()) {
    // Not recorded as the pending one: only an undo waits for its own.
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  Exclusive Redo...\n");
    (new ZEMUndoTempCommand(steps.CommandEngine(), 2))->RequestStatusChange(ZEMCommandMsgRequestExclusiveMode);
    if (AfrUndoTrace().IsActive()) AfrUndoTrace().Trace("  ...ZEMUndoTempCommand created\n");
    return;
  }
  steps.Settle(1);
  if (ZEMUndoRequest* request = steps.UnstackRedo()) steps.RedoStep(request);
  else ZEMAfrUndoWarn("  !!! Redo is not allowed");
  steps.NewTransaction(Steps::RedoName());
}
