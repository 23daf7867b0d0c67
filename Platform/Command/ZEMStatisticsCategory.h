#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "ZEMCommandExport.h"
#include "ZEMResult.h"

// One category of usage statistics ("COMMAND", ...): a recorder that keeps
// in memory what it is told, prints nothing, and lets tests read it back.
// Record identifiers start at 1 in each category (never -1 on success).
// A closed or unknown record refuses every further operation (E_INVALIDARG).
// A long session does not grow it without end: beyond kMaxRecords records
// (and prepare calls, and marks of one record) the oldest are dropped, and a
// dropped record is unknown.
class ExportedByZEMCommand ZEMStatisticsCategory {
public:
  struct Record {
    int id;
    std::string key;
    std::string value;
    std::vector<std::pair<std::string, std::string>> texts;  // in order of AddText
    std::vector<int> activationMarks;
    std::vector<int> suspensionMarks;
    bool closed;
    int closeStatus;
  };

  static constexpr std::size_t kMaxRecords = 10000;

  explicit ZEMStatisticsCategory(std::string name) : _name(std::move(name)) {}

  const std::string& GetName() const { return _name; }

  HRESULT Prepare(int value, int flag);
  // Answers the new record's identifier, or -1 for a null key.
  int OpenRecord(const char* key, const char* value);
  HRESULT AddText(int record, const char* key, const char* value);
  HRESULT CloseRecord(int record, int status);
  HRESULT MarkActivation(int record, int value);
  HRESULT MarkSuspension(int record, int value);

  // Reading back.
  const std::vector<std::pair<int, int>>& GetPrepareCalls() const { return _prepares; }
  // Oldest first.
  const std::deque<Record>& GetRecords() const { return _records; }
  // Null when unknown.
  const Record* GetRecord(int id) const;
  // The value of the first text of that key, or null.
  const char* GetText(int record, const char* key) const;
  int GetOpenRecordCount() const;
  void Clear();

private:
  Record* FindOpen(int id);

  std::string _name;
  std::vector<std::pair<int, int>> _prepares;
  std::deque<Record> _records;
  int _nextId = 1;
};
