#pragma once
#include <list>
#include <string>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMHandle.h"
#include "ZEMIExecLogArticle.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;
class ZEMIExecLog;
class ZEMNotification;

// An editor's undo participant for the execution journal: each article the
// journal writes while one of its local transactions runs is recorded with
// that transaction; undoing the transaction undoes its articles newest
// first, redoing it redoes them oldest first. While journal undo is off
// (SetUndo) it only hands out numbers and forgets its records.
class ExportedByZEMApplicationFrame ZEMJournalUndo : public ZEMEventSubscriber, public ZEMIUndoTransaction {
  ZEMDeclareClass;

public:
  // Listens on the editor for new articles and for its deletion.
  explicit ZEMJournalUndo(ZEMFrmEditor* editor);
  ZEMJournalUndo();
  ~ZEMJournalUndo() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  static void SetUndo(unsigned char on, ZEMIExecLog* log);
  // Forgets every record and its articles.
  void Clean();

  int NewTransaction() override;
  void AbortTransaction(int n) override;
  void CommitTransaction(int n) override;
  void RedoTransaction(int n) override;
  // Always 1: the journal never keeps a transaction from being reused.
  int IsEmptyTransaction(int n) override;

  void NewArticleSMCB(const char* event, void* sender, ZEMNotification* notification, void* data, int callback);
  void EditorDeletedSMCB(const char* event, void* sender, ZEMNotification* notification, void* data, int callback);

  // The records from the oldest: "#<number>" then "*" for the current one,
  // " Done" or " Undone", and the count of articles, joined by ", ".
  std::string Dump() const;

  static unsigned char Isactif;
  static ZEMIExecLog* Obj;

private:
  struct Record {
    int number;
    unsigned char done;
    // Oldest first; one reference each (null when the journal had none).
    std::vector<ZEMHandle<ZEMIExecLogArticle>> articles;
  };
  using Chain = std::list<Record>;
  static void Undo(Record& record);
  static void Redo(Record& record);
  void Trace() const;

  ZEMWeakRef<ZEMFrmEditor> _editor;
  Chain _chain;
  // The newest record that is done; end() when the chain is empty.
  Chain::iterator _current = _chain.end();
  int _articleCallback = 0;
  int _deleteCallback = 0;
  int _lastTransaction = 0;
};
