#pragma once
// A participant holding one number, changed by steps that the undo engine
// takes back and brings again, as a document's data does.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ZEMIUndoTransaction.h"
#include "ZEMBaseUnknown.h"

class UndoCounter : public ZEMIUndoTransaction {
public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIUndoTransaction>(this, iid, out)) return S_OK;
    return ZEMIUndoTransaction::QueryInterface(iid, out);
  }
  // A change in the latest local transaction.
  void Add(int delta) {
    value += delta;
    changes[last].push_back(delta);
  }
  int NewTransaction() override {
    changes[++last];
    return last;
  }
  void AbortTransaction(int local) override {
    for (int delta : changes[local]) value -= delta;
    aborted.insert(local);
  }
  void RedoTransaction(int local) override {
    for (int delta : changes[local]) value += delta;
    aborted.erase(local);
  }
  // Into the nearest open local transaction below, or for good.
  void CommitTransaction(int local) override {
    auto it = changes.find(local);
    if (it == changes.end()) return;
    // An undone change is gone for good with it.
    if (aborted.erase(local)) {
      changes.erase(it);
      return;
    }
    std::vector<int> moved = std::move(it->second);
    changes.erase(it);
    if (moved.empty()) return;
    for (auto below = changes.lower_bound(local); below != changes.begin();) {
      --below;
      if (aborted.count(below->first)) continue;
      below->second.insert(below->second.end(), moved.begin(), moved.end());
      break;
    }
  }
  int IsEmptyTransaction(int local) override {
    auto it = changes.find(local);
    return it == changes.end() || it->second.empty() ? 1 : 0;
  }

  int value = 0;
  int last = 0;
  std::map<int, std::vector<int>> changes;
  std::set<int> aborted;
};

// A number that logs what the engine asks of it, but for the emptiness
// questions (a trace's dumps ask those too).
class LoggedCounter : public UndoCounter {
public:
  LoggedCounter(const char* name, std::vector<std::string>* log) : name(name), log(log) {}
  int NewTransaction() override {
    const int local = UndoCounter::NewTransaction();
    log->push_back(name + " New " + std::to_string(local));
    return local;
  }
  void AbortTransaction(int local) override {
    log->push_back(name + " Abort " + std::to_string(local));
    UndoCounter::AbortTransaction(local);
  }
  void RedoTransaction(int local) override {
    log->push_back(name + " Redo " + std::to_string(local));
    UndoCounter::RedoTransaction(local);
  }
  void CommitTransaction(int local) override {
    log->push_back(name + " Commit " + std::to_string(local));
    UndoCounter::CommitTransaction(local);
  }
  std::string name;
  std::vector<std::string>* log;
};
