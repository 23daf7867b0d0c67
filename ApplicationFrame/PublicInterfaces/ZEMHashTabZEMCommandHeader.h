#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMHashTable.h"

// The header tables' view on the platform hash table: headers, per-identifier
// data and alias entries, each table with its own hash and compare functions.
// Entries are not owned.
class ExportedByZEMApplicationFrame ZEMHashTabZEMCommandHeader {
public:
  ZEMHashTabZEMCommandHeader(ZEMHashTable::HashFunction hash, ZEMHashTable::CompareFunction compare,
                             int bucketCount);
  ZEMHashTabZEMCommandHeader(const ZEMHashTabZEMCommandHeader& other) = default;
  // A copy of every entry into a table of another size (growth).
  ZEMHashTabZEMCommandHeader(const ZEMHashTabZEMCommandHeader& other, int bucketCount);
  ZEMHashTabZEMCommandHeader& operator=(const ZEMHashTabZEMCommandHeader& other) = default;

  int Insert(void* entry) { return _table.Insert(entry); }
  void* Remove(const void* entry) { return _table.Remove(entry); }
  void* Locate(const void* entry) const { return _table.Locate(entry); }

  // First entry of the bucket that hash falls into (null when empty); the
  // bucket may hold entries of other hashes.
  void* KeyLocatePosition(unsigned int hash, int& position) const { return _table.KeyLocatePosition(hash, position); }
  void* NextInBucket(int& position) const { return _table.NextInBucket(position); }
  // The hash of the entry at a position, read without touching the entry.
  unsigned int GetHashAt(int position) const { return _table.GetHashAt(position); }
  // Table order.
  void* First(int& position) const { return _table.First(position); }
  void* Next(int& position) const { return _table.Next(position); }

  int Size() const { return _table.Size(); }
  int GetBucketCount() const { return _table.GetBucketCount(); }
  ZEMHashTable::Iterator begin() const { return _table.begin(); }
  ZEMHashTable::Iterator end() const { return _table.end(); }

  friend bool operator==(const ZEMHashTabZEMCommandHeader& a, const ZEMHashTabZEMCommandHeader& b) {
    return a._table == b._table;
  }

private:
  ZEMHashTable _table;
};
