#pragma once
#include <cstdint>

#include "ZEMApplicationFrameExport.h"
#include "ZEMExtension.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMList.h"

class ZEMCSO;
class ZEMSO;

// The current selection as an undo participant: for each of its local
// transactions it keeps a snapshot of the selection at the start and one at
// the end, and undo or redo puts the matching one back. Made the first time
// a selection is asked for ZEMIUndoTransaction, and lives with it.
// Snapshots are plain sets (null for an empty selection), shared between
// the end of one transaction and the start of the next, one reference per
// slot.
class ExportedByZEMApplicationFrame ZEMCSOTransaction : public ZEMExtension, public ZEMIUndoTransaction {
  ZEMDeclareClass;

public:
  explicit ZEMCSOTransaction(ZEMBaseUnknown* selection);
  ~ZEMCSOTransaction() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  int NewTransaction() override;
  void AbortTransaction(int n) override;
  void CommitTransaction(int n) override;
  void RedoTransaction(int n) override;
  // Answers 1 (unchanged) unless a local emptiness test runs.
  int IsEmptyTransaction(int n) override;

  ZEMListValInt _undoneFlags;
  ZEMListValInt _committedFlags;
  ZEMListPtrT<ZEMSO> _beforeSO;
  ZEMListPtrT<ZEMSO> _afterSO;
  std::int32_t _oldestValidTransaction = 1;
  ZEMCSO* _cso;

private:
  // A new set of the selection's elements, or null when it is empty.
  ZEMSO* Snapshot() const;
  bool IsLive(int n) const { return _undoneFlags[n] == 0 && _committedFlags[n] == 0; }
  // The highest live number from `from` down to the oldest valid one, or 0.
  int LiveAtOrBelow(int from) const;
  void Restore(ZEMSO* snapshot);
  static void Clear(ZEMListPtrT<ZEMSO>& slots, int n);
};
