#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMGlobalUndo.h"
#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMUnicodeString.h"

class ZEMDiaNoEngine;
class ZEMError;
class ZEMFrmTransaction;
class ZEMIUndoTransaction;
class ZEMNotification;
class ZEMUndoRequest;
class ZEMUndoTempCommand;

// The one undo engine of the process, used instead of the per-editor
// engines while the object modeler's ZEMGlobalUndo is not 0: one undo and
// one redo stack and one list of numbered transactions over every document,
// selection and journal of every editor. The per-editor engines forward
// their stack, transaction, undo and redo operations here; their lock flag,
// stack hiding and new-transaction switch stay their own.
//
// Every notification goes to the engine object's subscribers
// (GetUndoRedoEngine), then to the current editor's engine. While not
// active or locked, the stack and transaction operations answer their
// neutral value: 0, null, -1 for a position, 1 for an emptiness test.
class ExportedByZEMApplicationFrame ZEMUndoRedoEngine : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  enum UndoRedoMode { NoUndoRedo = 0, UndoRunning = 1, RedoRunning = 2 };

  // 1 when the global engine is in use; initialises it on first use.
  // Asked at every step of either engine: the switch is read inline.
  static unsigned char IsActive() { return ZEMGlobalUndo ? Activate() : 0; }
  // The engine object, to subscribe to its notifications; null when not
  // initialised.
  static ZEMUndoRedoEngine* GetUndoRedoEngine();

  // --- participants ----------------------------------------------------
  // 1 added, 0 not (already there, null, inactive or locked). A selection
  // participant goes to the front; origin is the per-editor engine it came
  // through, or null.
  static int AddIUndoTransaction(ZEMIUndoTransaction* participant, int selectionFlag, ZEMDiaNoEngine* origin);
  // 1 removed, 0 not; it leaves every transaction too.
  static int RemoveIUndoTransaction(ZEMIUndoTransaction* participant);
  // The participants in order, selections first (null when not active).
  static ZEMListValZEMBaseUnknown_var* GetIUndoTransactionList();
  // The per-editor engine participant position came through, or null.
  static ZEMDiaNoEngine* GetOrigin(int position);
  // The per-editor engines registered.
  static int GetDiaNoEngineCount();

  // --- transactions ----------------------------------------------------
  static int NewTransaction(const ZEMUnicodeString& name, unsigned char forced);
  static int NewTransaction(ZEMListValZEMBaseUnknown_var& participants, const ZEMUnicodeString& name,
                            unsigned char forced);
  static int GetCurrentTransaction();
  static int GetCurrentTransaction(ZEMIUndoTransaction* participant);
  static int IsAliveTransaction(int n);
  static int IsAvailableTransaction(int n);
  static int IsEmptyTransaction(int n);
  static int IsEmptyLocalTransaction(int n);
  static void SetBusyTransaction(int n);
  static void UnsetBusyTransaction(int n);
  static int AbortTransaction(int n);
  static int RedoTransaction(int n);
  static void CommitTransaction(int from, int to);
  // Settles the unbound transactions at the top before an undo (1) or a
  // redo (2): a change there drops the redo stack.
  static void CommitLastTransactions(int mode);
  static void DeleteTransaction(int n);
  static void EmptyTransactions();
  static ZEMFrmTransaction* GetTransaction(int n);
  static int GetTransactionCount();
  // The transaction slots kept: those from the oldest transaction in use
  // up, not one for every transaction the session opened.
  static int GetTransactionSlotCount();

  // --- stacks ----------------------------------------------------------
  static ZEMUndoRequest* GetLastUndoRequest();
  static ZEMUndoRequest* GetLastRedoRequest();
  static ZEMUndoRequest* GetLastUndoCommand();
  static ZEMUndoRequest* GetUndoByNum(int position);
  static ZEMUndoRequest* GetRedoByNum(int position);
  static int GetUndoNumber(ZEMUndoRequest* request);
  static int GetRedoNumber(ZEMUndoRequest* request);
  static int GetUndoCount();
  static int GetUndoStackSize();
  static int GetRedoStackSize();
  static int GetCmdUndoMax();
  static void SetCmdUndoMax(int max);
  static void CheckStackSize();
  static void DeleteAllRedo();
  static void Empty();
  static unsigned char GetAvailability();
  static void SetAvailability(unsigned char availability);

  // --- undo, redo and lock ---------------------------------------------
  static void ExecuteUndo(unsigned char clean, unsigned char keepRedo);
  static void ExecuteRedo();
  static UndoRedoMode GetUndoRedoMode();
  static ZEMUndoTempCommand* GetUndoTempCommand();
  // 1 locked, 0 refused (an undo or redo runs, or the user declined).
  static unsigned char LockTransactions(unsigned char ask);
  static void UnlockTransactions();
  // -10 empties and locks, 10 unlocks.
  static void ManualCommand(int code);
  static unsigned char IsLocked();

  // Tell the user that an undo (redo) failed, with what the error says
  // ("There is no information linked to this Error." without one), after
  // interrupting the running progress task; the error is released.
  static void ManageUndoErrorCaught(ZEMError* error);
  static void ManageRedoErrorCaught(ZEMError* error);

  static void DumpTransactions();
  static void DumpUndoRequests();
  // To the engine object's subscribers, then to the current editor's
  // engine.
  static void DispatchNotification(ZEMNotification* notification);

  // Releases everything as the engine's end does and brings the limit
  // back to its default: the next IsActive starts anew.
  static void ResetForTests();

  // 1 while a local emptiness test runs.
  static unsigned char _EmptyLocalTrans;
  // The selection participants, at the front of the participant list.
  static unsigned char _TransCSO;

private:
  friend class ZEMDiaNoEngine;
  friend class ZEMUndoTempCommand;
  // This engine's side of the shared undo and redo of the top request.
  struct TopSteps;

  ZEMUndoRedoEngine();
  ~ZEMUndoRedoEngine() override;

  static void Init();
  // IsActive once the switch is on: initialises on first use, answers 1.
  static unsigned char Activate();
  static void Clean();
  static void Subscribe();
  // Transaction n + 1 over participants, appended and told.
  static int Open(const ZEMListValZEMBaseUnknown_var& participants, const ZEMUnicodeString& name,
                  unsigned char forced);
  // The transaction n opened, appended and told.
  static int Opened(ZEMFrmTransaction* transaction, int n, unsigned char forced);
  // A step's next transaction: NewTransaction (name, 0), the top one the
  // settle kept opened again in place when it can be.
  static int ReopenAfterStep(const ZEMUnicodeString& name);
  static int StackUndo(ZEMUndoRequest* request);
  static int StackRedo(ZEMUndoRequest* request);
  static ZEMUndoRequest* UnstackUndo();
  static ZEMUndoRequest* UnstackRedo();
  static ZEMUndoRequest* RemoveUndo(int position);
  static ZEMUndoRequest* RemoveRedo(int position);
  // The lowest undo slot that may hold a request.
  static int GetLowestUndoSlot();
  static ZEMUnicodeString GetUndoTitle();
  static ZEMUnicodeString GetRedoTitle();
  static void ChangeUndoRedoTitle();
  static void SetUndoRedoMode(UndoRedoMode mode);
  static void SetUndoTempCommand(ZEMUndoTempCommand* command);
  static void AddDiaNoEngine(ZEMDiaNoEngine* engine);
  static void RemoveDiaNoEngine(ZEMDiaNoEngine* engine);
  // The undo of request, off the undo stack (its stack reference held
  // here). A temporary command empties the selection first and empties the
  // redo stack before the after notification.
  static void UndoStep(ZEMUndoRequest* request, int keepRedo, const ZEMUnicodeString& message, bool temporary);
  static void RedoStep(ZEMUndoRequest* request, const ZEMUnicodeString& message, bool temporary);

  void InitializeDocumentCB(const char*, void*, ZEMNotification* notification, void*, int);
  void RemoveDocumentCB(const char*, void*, ZEMNotification* notification, void*, int);
};
