#pragma once
#include <deque>

#include "ZEMHashTable.h"
#include "ZEMSystemExport.h"

// A hash table of void* elements it does not own, keyed and compared by the
// caller's functions; a thin form of ZEMHashTable for callers whose compare
// function answers 1 for equal elements.
class ExportedByZEMSystem ZEMSysSimpleHashTable {
public:
  using KeyFunction = unsigned int (*)(void* element);
  // 1 when equal.
  using CompareFunction = int (*)(void* a, void* b);

  // capacity: the number of buckets (at least 1). A null key function keys by
  // address; a null compare function compares by identity.
  ZEMSysSimpleHashTable(int capacity, KeyFunction key, CompareFunction compare);
  ZEMSysSimpleHashTable(const ZEMSysSimpleHashTable&) = delete;
  ZEMSysSimpleHashTable& operator=(const ZEMSysSimpleHashTable&) = delete;
  ~ZEMSysSimpleHashTable();

  // Inserts also when an equal element is there. 0, or -1 for null.
  int Insert(void* element);
  // The first element equal to element, or null.
  void* Locate(void* element) const;
  int Size() const { return _table.Size(); }
  void RemoveAll();

private:
  struct Record {
    void* element;
    unsigned int key;
  };
  static unsigned RecordKey(const void* record);
  unsigned int KeyOf(void* element) const;

  KeyFunction _key;
  CompareFunction _compare;
  std::deque<Record> _records;  // stable addresses for the table's entries
  ZEMHashTable _table;
};
