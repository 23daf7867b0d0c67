#pragma once
#include <cstdint>

#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMDiaNoEngine;
class ZEMUndoRequest;
using ZEMListPtrZEMUndoRequest = ZEMListPtrT<ZEMUndoRequest>;

// One step of an editor's undo and redo stacks: its titles, the engine
// transaction that holds its changes, its stack position and the older
// requests it absorbed.
//
// Ownership: Init hands the creation reference to the engine's undo stack
// (or, without engine or when the engine refuses, to the library's list of
// requests without engine, which lets it go when the library is unloaded).
// The creator does not release a request it initialised; it takes a
// reference of its own to keep one.
class ExportedByZEMApplicationFrame ZEMUndoRequest : public ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  ZEMUndoRequest(const ZEMUnicodeString& undoTitle, const ZEMUnicodeString& redoTitle, ZEMDiaNoEngine* engine,
                 int init);
  explicit ZEMUndoRequest(int init);
  ~ZEMUndoRequest() override;
  ZEMUndoRequest(const ZEMUndoRequest&) = delete;
  ZEMUndoRequest& operator=(const ZEMUndoRequest&) = delete;

  // Closes the engine's running transaction, opens a new one and stacks
  // this request bound to the one that ran.
  void Init();

  virtual void Undo();
  virtual void Redo();
  virtual void BeforeUndoCommand();
  virtual void BeforeRedoCommand();
  virtual void AfterUndoCommand();
  virtual void AfterRedoCommand();
  // 1 when an undo leaves something to redo.
  virtual int RedoRegistered();
  virtual void InRedoStack(int position);
  virtual void InStack(int position);
  virtual int GetNumInStack();
  virtual void ResetNumInStack();
  virtual void ResetNumInRedoStack();

  // Binds to transaction n, or moves the binding down to n and absorbs the
  // requests stacked within the span; 0 unbinds.
  void AddTransaction(int n);
  // Absorbs the undo-stack requests from position k up to just below this one.
  void AddUndoUntilNum(int k);
  void SetTransactionNumber(int n);
  int GetFirstTransaction() const { return _firstTransaction; }

  void SetTitle(const ZEMUnicodeString& undoTitle, const ZEMUnicodeString& redoTitle);
  ZEMUnicodeString& GetUndoTitle() { return _UndoTitle; }
  ZEMUnicodeString& GetRedoTitle() { return _RedoTitle; }

  void SetPurgeable(int purgeable) { _purgeable = purgeable; }
  void SetExclusive(int exclusive) { _exclusive = exclusive; }
  int IsExclusive() const { return _exclusive; }
  int IsPurgeable();

  void SetUndoParent(ZEMUndoRequest* parent) { _parent = parent; }
  ZEMUndoRequest* GetUndoParent() const { return _parent; }
  // Forgets sub when it is a sub-request (no release).
  void RemoveUndoFromList(ZEMUndoRequest* sub);
  // The absorbed requests, most recent first; null before Init.
  const ZEMListPtrZEMUndoRequest* GetUndoList() const { return _UndoList; }
  int GetNumInRedoStack() const { return _num_in_Redostack; }
  int IsInRedoStack() const { return _inRedoStack; }
  ZEMDiaNoEngine* GetNoEngine() const { return _NoEngine.Get(); }

  void BeforeUndoUntilNum();
  void BeforeRedoUntilNum();
  void AfterUndoUntilNum();
  void AfterRedoUntilNum();

  // The requests kept without engine, in the order they came.
  static const ZEMListPtrZEMUndoRequest& GetRequestsWithoutEngine();
  // What the library's unload does: lets go of the list's reference of
  // each request in it, the last one first; other holders keep theirs.
  static void ReleaseRequestsWithoutEngine();

private:
  // Closing up the stack keeps the absorbed span in step with the position.
  friend class ZEMDiaNoEngine;

  ZEMUndoRequest* _parent = nullptr;
  ZEMListPtrZEMUndoRequest* _UndoList = nullptr;
  std::int32_t _num_in_stack = -1;
  std::int32_t _num_in_Redostack = -1;
  std::int32_t _inRedoStack = 0;
  ZEMUnicodeString _UndoTitle;
  ZEMUnicodeString _RedoTitle;
  // Not counted: an engine that goes leaves its requests without engine.
  ZEMWeakRef<ZEMDiaNoEngine> _NoEngine;
  std::int32_t _firstTransaction = 0;
  std::int32_t _undoUntilNum = -1;
  std::int32_t _purgeable = 1;
  std::int32_t _exclusive = 0;
};
