#pragma once
#include <map>
#include <string>
#include <vector>

#include "ZEMDocument.h"
#include "ZEMIUndoTransaction.h"
#include "ZEMObjectModelerExport.h"

// A document that takes part in undo transactions by itself, for tests: its
// content is a list of change texts, each recorded in the local transaction
// open when it was made. Every participant call is logged ("New 1",
// "Abort 1", "Commit 1", "Redo 1", "IsEmpty 1").
class ExportedByZEMObjectModeler ZEMUndoTestDocument : public ZEMDocument, public ZEMIUndoTransaction {
  ZEMDeclareClass;

public:
  explicit ZEMUndoTestDocument(const char* name = "");
  ~ZEMUndoTestDocument() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // Applies a change in the newest local transaction (nothing without one).
  void Change(const std::string& text);
  // The changes in force, in the order they were made or redone.
  const std::vector<std::string>& Content() const { return _content; }
  const std::vector<std::string>& Calls() const { return _calls; }
  const std::string& Name() const { return _name; }
  void ClearCalls() { _calls.clear(); }
  // The next NewTransaction answers this instead of a new number (once).
  void AnswerNextNewTransaction(int answer) {
    _scripted = true;
    _scriptedAnswer = answer;
  }

  int NewTransaction() override;
  void AbortTransaction(int local) override;
  // Folds the changes into the newest earlier local transaction still
  // done; with none, they are kept for good.
  void CommitTransaction(int local) override;
  void RedoTransaction(int local) override;
  int IsEmptyTransaction(int local) override;

private:
  struct Local {
    std::vector<std::string> changes;
    bool undone = false;
    bool committed = false;
  };
  void Log(const char* call, int local);
  std::string _name;
  std::map<int, Local> _locals;
  int _last = 0;
  std::vector<std::string> _content;
  std::vector<std::string> _calls;
  bool _scripted = false;
  int _scriptedAnswer = 0;
};
