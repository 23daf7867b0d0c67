#pragma once
#include <cstdint>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMAfrTransactionList;
class ZEMCSO;
class ZEMFrmEditor;
class ZEMFrmTransaction;
class ZEMIUndoTransaction;
class ZEMNotification;
class ZEMUIActiveUndoManager;
class ZEMUndoRequest;
class ZEMUndoTempCommand;
struct ZEMUndoSlotsView;
using ZEMListPtrZEMFrmTransaction = ZEMListPtrT<ZEMFrmTransaction>;

// The undo engine of an editor: its numbered transactions over its list of
// participants, an undo and a redo stack of requests, the undo limit with
// the purge of the oldest steps, and the stack status the undo header
// shows. It tells what happens on its own callback manager (the undo
// notifications). While the global engine is in use (ZEMUndoRedoEngine),
// its transaction, stack, undo and redo operations answer what that engine
// answers; the lock flag, stack hiding and new-transaction switch stay its
// own.
//
// A stack holds one reference of each request on it; taking a request off
// a stack hands that reference to the caller. An ended or locked engine
// refuses: openings and numbers answer 0, positions -1, requests null,
// emptiness tests 1.
class ExportedByZEMApplicationFrame ZEMDiaNoEngine : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  enum UndoRedoMode { NoUndoRedo = 0, UndoRunning = 1, RedoRunning = 2 };

  explicit ZEMDiaNoEngine(ZEMFrmEditor* editor);
  ~ZEMDiaNoEngine() override;

  // The current editor's engine, or null.
  static ZEMDiaNoEngine* GetNoEngine();

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  // Empties the stacks, lets the transactions and participants go, once.
  void End();
  int IsEnded() const { return _ended; }
  unsigned char IsLocked() const { return _locked; }

  // --- participants ----------------------------------------------------
  // 1 when added; 0 when refused (ended, locked, null) or already there.
  // A selection participant goes first, the others after the last.
  int AddIUndoTransaction(ZEMIUndoTransaction* participant, int isDocument, int isSelection);
  // 1 when it was a participant.
  int RemoveIUndoTransaction(ZEMIUndoTransaction* participant);
  // The participants in order (null once ended).
  ZEMListValZEMBaseUnknown_var* GetIUndoTransactionList() const { return _IUndoTransactionCustomerList; }
  int IsSelectionFirst() const { return _selectionFirst; }

  // --- transactions ----------------------------------------------------
  // The current transaction's number, 0 when none. Not forced, an empty
  // unbound current transaction is used again.
  int NewTransaction(const ZEMUnicodeString& name, unsigned char forced);
  int NewTransaction(int forced);
  // Over the participants given only.
  int NewTransaction(ZEMListValZEMBaseUnknown_var& participants, const ZEMUnicodeString& name, unsigned char forced);
  int NewTransaction(ZEMListValZEMBaseUnknown_var& participants, int forced);
  void EnableNewTransaction() { _newTransactionDisabled = 0; }
  void DisableNewTransaction() { _newTransactionDisabled = 1; }
  // The highest alive transaction, 0 when none.
  int GetCurrentTransaction();
  // The participant's local number in the current transaction, 0 when none.
  int GetCurrentTransaction(ZEMIUndoTransaction* participant);
  int IsAliveTransaction(int n);
  int IsAvailableTransaction(int n);
  int IsEmptyTransaction(int n);
  int IsEmptyLocalTransaction(int n);
  void SetBusyTransaction(int n);
  void UnsetBusyTransaction(int n);
  int AbortTransaction(int n);
  int RedoTransaction(int n);
  // Merges from..to each into the alive transaction below it, or commits
  // them for good when there is none.
  void CommitTransaction(int from, int to, unsigned char keepBusy);
  void DeleteTransaction(int n);
  // Commits every transaction for good; the numbering starts again at 1.
  void EmptyTransaction();
  int GetCurrentTransactionSet() const { return _transactionSet; }
  // The transaction of number n, or null.
  ZEMFrmTransaction* GetTransaction(int n) const;
  int GetTransactionCount() const;
  // The transaction slots kept: those from the oldest transaction in use
  // up, not one for every transaction the session opened.
  int GetTransactionSlotCount() const;

  // --- stacks ----------------------------------------------------------
  // The position, or -1 when refused.
  int StackUndo(ZEMUndoRequest* request);
  int StackRedo(ZEMUndoRequest* request);
  ZEMUndoRequest* UnstackUndo();
  ZEMUndoRequest* UnstackRedo();
  ZEMUndoRequest* RemoveUndo(int position);
  ZEMUndoRequest* RemoveRedo(int position);
  ZEMUndoRequest* GetUndoByNum(int position) const;
  ZEMUndoRequest* GetRedoByNum(int position) const;
  // The request's slot searched from the top, -1 when absent.
  int GetUndoNumber(ZEMUndoRequest* request) const;
  int GetRedoNumber(ZEMUndoRequest* request) const;
  // The requests on the undo stack.
  int GetUndoNumber() const;
  // The used slots (some may be empty).
  int GetUndoStackSize() const;
  // The lowest slot that may hold a request: every slot below it is empty.
  int GetLowestUndoSlot() const;
  int GetRedoStackSize() const;
  ZEMUndoRequest* GetLastUndoRequest() const;
  ZEMUndoRequest* GetLastRedoRequest() const;
  ZEMUndoRequest* GetLastUndoCommand() const;
  // The second request from the top; null with fewer than two.
  ZEMUndoRequest* GetPenultimateUndoRequest() const;
  void DeleteAllRedo();
  void DeleteAllUndoCommand();
  // Empties both stacks and every transaction.
  void Empty();

  // --- limit and purge -------------------------------------------------
  void CheckStackSize();
  static void SetCmdUndoMax(int max, unsigned char recheck);
  static int GetCmdUndoMax();
  void FlushPurgeableUndoRequests();
  static void SetStackFullWarningRequestedByUser(int requested) { _stackFullWarningRequestedByUser = requested; }
  static int GetStackFullWarningRequestedByUser() { return _stackFullWarningRequestedByUser; }
  long EnableInfiniteStack() {
    _infiniteStack = 1;
    return 0;
  }
  long DisableInfiniteStack() {
    _infiniteStack = 0;
    return 0;
  }
  static int getMacroMode() { return _macroMode; }
  static void setMacroMode(int mode) { _macroMode = mode; }
  int GetStackStatus() const { return _stackStatus; }
  unsigned char GetStepRemoved() const { return _stepRemoved; }
  unsigned char GetStackFlushedWithoutSave() const { return _stackFlushedWithoutSave; }

  // --- undo and redo ---------------------------------------------------
  // Undoes the top request. Changes made since it are undone with it; an
  // exclusive one, with clean set, is left to a temporary command.
  void HandleNo(int clean, int keepRedo);
  // Redoes the top request of the redo stack (an exclusive one through a
  // temporary command).
  void HandleRedo();
  // Settles the transactions that no request is bound to before an undo
  // (redo 0) or a redo (redo 1): new changes drop the redo stack.
  void CleanCurrentTransaction(int redo);
  // Empties and locks: 1 locked, 0 refused (an undo or redo runs, or the
  // user declined the warning when ask is set).
  int LockTransactions(int ask);
  void UnlockTransactions();
  // -10 empties and locks, 10 unlocks, other codes do nothing.
  void ManualCommand(int code);
  // Ends the running command by asking the focus for an idle one.
  void CancelCurrentCmd();
  ZEMUnicodeString GetUndoTitle() const;
  ZEMUnicodeString GetRedoTitle() const;
  void SetAvailability(int availability);
  int GetAvailability() const;
  void SetUndoTempCommand(ZEMUndoTempCommand* command);
  ZEMUndoTempCommand* GetUndoTempCommand() const;

  // --- hidden stack, titles, mode --------------------------------------
  ZEMUndoRequest* GetFirstHiddenUndo() const { return _firstHiddenUndo; }
  // The top request becomes the hidden marker: it and those below are kept.
  void HideUndoStack();
  void ShowUndoStack();
  void ChangeUndoRedoTitle();
  void SetUndoRedoMode(UndoRedoMode mode);
  UndoRedoMode GetUndoRedoMode() const;
  ZEMUIActiveUndoManager* GetUIActiveUndoRedoManager() const { return _uiActiveUndoManager; }

  // --- notifications and traces ----------------------------------------
  void DispatchNotification(ZEMNotification* notification);
  void DumpTransactions();
  void DumpUndoRequests();

  // 1 while a local emptiness test runs.
  static int _EmptyLocalTrans;

  // The once-per-process settings are read again by the next engine, and
  // the limit, warning and macro switches come back to their defaults.
  static void ResetForTests();

private:
  // The position of the participant (same component), 0 when absent.
  int LocateParticipant(ZEMBaseUnknown* participant) const;
  bool Refuses() const { return _ended || _locked; }
  // Empties this engine's own stacks and transactions, whichever engine
  // is in use.
  void EmptyOwn();
  void EmptyOwnTransactions();
  // Transaction n when 1 <= n <= the list's length (traced otherwise).
  bool InRange(int n, const char* operation) const;
  void ClearSlot(int n);
  // A transaction taken out of the list goes (its storage kept for the next).
  void Drop(ZEMFrmTransaction* transaction);
  // Transaction n was undone, redone, bound or let go.
  void NoteSlot(int n);
  // Clears slot n and lets the transaction go, when the slot still holds
  // it committed.
  void DropCommitted(int n, ZEMFrmTransaction* transaction);
  // The highest filled transaction slot at or below n, 0 when none.
  int FilledAtOrBelow(int n) const;
  // The lowest filled transaction slot above n, 0 when none.
  int FilledAbove(int n) const;
  // CleanCurrentTransaction once its checks are done: from the top, or
  // from below from with what was seen above it.
  // With park, a step follows that opens the next transaction: the top one
  // settled keeps its record and participants for that opening.
  void SettleUnbound(int redo, bool park);
  // CommitTransaction(k, k, 0) of the unbound top over below, which is busy.
  void CommitTop(int k, ZEMFrmTransaction* top, ZEMFrmTransaction* below, bool park);
  // Takes the committed top transaction k out of the list: parked for the
  // step's next opening, or let go; nothing when it is no longer there.
  void LetSettledGo(int k, ZEMFrmTransaction* top, bool park);
  // What follows the settle of the top transaction k over below.
  void SettleAfterTop(int redo, int k, ZEMFrmTransaction* below);
  void SettleBelow(int redo, int from, bool allAlive);
  int OpenTransaction(ZEMListValZEMBaseUnknown_var* given, const ZEMUnicodeString& name, unsigned char forced);
  // The data model's report of identifier (not 0) handled; answers 1 when
  // this engine was emptied by it.
  int CheckIntegrity(int identifier, int warn);
  void WarnIntegrity(int identifier, int everyTime);
  int CountPurgeable() const;
  void LimitReached();
  // Drops requests from the bottom while more than the limit are
  // purgeable; answers the highest transaction of those dropped.
  int Purge(int& count, int keepTop, int commitEach);
  void CommitUpTo(int t);
  void ShowStackFullWarning();
  void SendStackStatus();
  // A stack's slots: the array holds them from a base position up.
  using SlotsView = ZEMUndoSlotsView;
  SlotsView UndoSlots() const;
  SlotsView RedoSlots() const;
  friend class ZEMUndoTempCommand;
  // This engine's side of the shared undo and redo of the top request.
  struct TopSteps;
  // The undo of request, taken off the undo stack (its stack reference is
  // held here), with message shown in the frame. A temporary command
  // empties the selection first and, when it does not keep the request for
  // redo, always empties the redo stack; otherwise only a request that
  // changed something does.
  void UndoStep(ZEMUndoRequest* request, int keepRedo, const ZEMUnicodeString& message, bool temporary);
  // The rest of UndoStep once the message is shown and the request has
  // told whether it wants redo.
  void UndoRegistered(ZEMUndoRequest* request, int keepRedo, int registered, bool temporary);
  // The request's RedoRegistered, asked straight for a plain one.
  int AskRedoRegistered(ZEMUndoRequest& request);
  // The undo of the usual shape (see the source); false, with nothing
  // done, for any other.
  bool StraightUndo(int clean, int keepRedo);
  // A request of this engine of the base class without sub-requests: its
  // steps are those of its transaction.
  bool IsPlain(const ZEMUndoRequest& request) const;
  // The top transaction when it is open, unbound and over the engine's one
  // participant (not bound's), with that participant's interface; else null.
  ZEMFrmTransaction* OpenTopOfOne(const ZEMAfrTransactionList& list, const ZEMFrmTransaction* bound,
                                  ZEMIUndoTransaction*& one) const;
  // Whether nothing the straight steps rely on changed since the list told
  // of changes.
  bool Intact(const ZEMAfrTransactionList* list, unsigned changes) const;
  // The general undo from the unstacking on, and from what follows the
  // request's step on.
  void UndoAfterSettle(int keepRedo);
  // What an opening that made transaction number does after it (the data
  // model's integrity, the notification); its answer.
  int Opened(bool given, const ZEMUnicodeString& name, unsigned char forced, int number);
  // NewTransaction (name, 0) after a step, the parked top opened again in
  // place when that is what it would do.
  int ReopenAfterStep(const ZEMUnicodeString& name);
  void UndoAfterStep();
  // The redo of request, taken off the redo stack; back on the undo stack
  // when it lives on.
  void RedoStep(ZEMUndoRequest* request, const ZEMUnicodeString& message, bool temporary);
  // RedoStep once the message is shown; straight, when given, is the
  // request's transaction, redone without the request's own Redo while
  // nothing changed since.
  void RedoShown(ZEMUndoRequest* request, bool temporary, ZEMFrmTransaction* straight);
  bool StraightRedo();
  void RedoAfterSettle();
  void OnGetStartSaveNotification(const char*, void*, ZEMNotification*, void*, int);

  ZEMWeakRef<ZEMFrmEditor> _editor;
  std::int32_t _selectionFirst = 0;
  std::int32_t _stackUndoMax = 100;
  std::int32_t _stackUndoSize = 0;
  std::vector<ZEMUndoRequest*> _stackUndoInteractions;
  std::int32_t _stackRedoMax = 100;
  std::int32_t _stackRedoSize = 0;
  std::vector<ZEMUndoRequest*> _stackRedoInteractions;
  // The position of each array's first slot, and the lowest position that
  // may hold a request (every slot below it is empty). Requests keep their
  // positions; the empty bottom is given back as the stack moves up.
  std::int32_t _stackUndoBase = 0;
  std::int32_t _stackUndoLow = 0;
  std::int32_t _stackRedoBase = 0;
  std::int32_t _stackRedoLow = 0;
  unsigned char _saveStarted = 0;
  unsigned char _stackFlushedWithoutSave = 0;
  unsigned char _stepRemoved = 0;
  std::int32_t _stackStatus = 0;
  std::int32_t _undoNumber = 0;
  std::int32_t _transactionSet = 1;
  unsigned char _locked = 0;
  ZEMAfrTransactionList* _transactionList;
  ZEMListValZEMBaseUnknown_var* _IUndoTransactionCustomerList;
  std::int32_t _oldestTransaction = 1;
  unsigned char _documentPending = 1;
  UndoRedoMode _undoRedoMode = NoUndoRedo;
  unsigned char _ended = 0;
  unsigned char _postponeDeleteAllRedo = 0;
  unsigned char _emptying = 0;
  ZEMUndoRequest* _firstHiddenUndo = nullptr;
  unsigned char _newTransactionDisabled = 0;
  unsigned char _infiniteStack = 0;
  ZEMUIActiveUndoManager* _uiActiveUndoManager = nullptr;
  int _saveCookie = 0;
  std::int32_t _availability = 1;
  ZEMUndoTempCommand* _undoTempCommand = nullptr;

  static int _cmdUndoMax;
  static int _stackFullWarningRequestedByUser;
  static int _macroMode;
};
