#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMIUndoTransaction);

// A holder of undoable state taking part in the undo engines' transactions.
// It numbers its own local transactions; the engines call it with those
// numbers only.
class ExportedByZEMObjectModeler ZEMIUndoTransaction : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIUndoTransaction);

public:
  // The local number of a new transaction: 1 or more to take part, 0 to
  // take part no more.
  virtual int NewTransaction() = 0;
  // Undoes everything recorded in the local transaction.
  virtual void AbortTransaction(int local) = 0;
  // The local transaction will never be aborted or redone by itself again.
  virtual void CommitTransaction(int local) = 0;
  // Redoes a local transaction after its abort.
  virtual void RedoTransaction(int local) = 0;
  // Non-zero when the local transaction holds no change.
  virtual int IsEmptyTransaction(int local) = 0;
};
using ZEMIUndoTransaction_var = ZEMHandle<ZEMIUndoTransaction>;
