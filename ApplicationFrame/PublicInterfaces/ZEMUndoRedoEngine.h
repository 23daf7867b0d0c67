#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMDiaNoEngine;
class ZEMError;
class ZEMIUndoTransaction;

// The one undo engine of the process, used instead of the per-editor
// engines in global-undo mode. This form is never in use: IsActive answers
// 0, and the participant operations refuse.
class ExportedByZEMApplicationFrame ZEMUndoRedoEngine : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  static unsigned char IsActive();
  // 1 added, 0 not.
  static int AddIUndoTransaction(ZEMIUndoTransaction* participant, int selectionFlag, ZEMDiaNoEngine* origin);
  // 1 removed, 0 not.
  static int RemoveIUndoTransaction(ZEMIUndoTransaction* participant);

  // Tell the user that an undo (redo) failed, with what the error says
  // ("There is no information linked to this Error." without one), after
  // interrupting the running progress task; the error is released.
  static void ManageUndoErrorCaught(ZEMError* error);
  static void ManageRedoErrorCaught(ZEMError* error);

  // 1 while a local emptiness test runs.
  static unsigned char _EmptyLocalTrans;

private:
  ZEMUndoRedoEngine();
  ~ZEMUndoRedoEngine() override;
};
