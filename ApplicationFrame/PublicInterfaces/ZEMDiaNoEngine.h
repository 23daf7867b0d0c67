#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;
class ZEMIUndoTransaction;

// The undo engine of an editor. This form keeps its editor, its list of
// transaction participants and its end: End empties the stacks and lets
// the participants go, once.
class ExportedByZEMApplicationFrame ZEMDiaNoEngine : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMDiaNoEngine(ZEMFrmEditor* editor);
  ~ZEMDiaNoEngine() override;

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  void End();
  int IsEnded() const { return _ended; }

  // 1 when added; 0 when refused (ended, null) or already a participant.
  // A selection participant goes first, the others after the last.
  int AddIUndoTransaction(ZEMIUndoTransaction* participant, int isDocument, int isSelection);
  // 1 when it was a participant.
  int RemoveIUndoTransaction(ZEMIUndoTransaction* participant);
  // The participants in order (null once ended).
  ZEMListValZEMBaseUnknown_var* GetIUndoTransactionList() const { return _IUndoTransactionCustomerList; }
  int IsSelectionFirst() const { return _selectionFirst; }

  // 1 while a local emptiness test runs.
  static int _EmptyLocalTrans;

private:
  // The position of the participant (same component), 0 when absent.
  int LocateParticipant(ZEMBaseUnknown* participant) const;

  ZEMWeakRef<ZEMFrmEditor> _editor;
  int _selectionFirst = 0;
  ZEMListValZEMBaseUnknown_var* _IUndoTransactionCustomerList;
  int _ended = 0;
};
