/*
 * Wraps each element in a record that stores its key, and gives the table pointers to these
 * records. The key is computed once, at Insert, so an element whose key changes later is no longer
 * found under the new one.
 */
#include "ZEMSysSimpleHashTable.h"

#include <cstdint>

ZEMSysSimpleHashTable::ZEMSysSimpleHashTable(int capacity, KeyFunction key, CompareFunction compare)
    : _key(key), _compare(compare), _table(&ZEMSysSimpleHashTable::RecordKey, nullptr, capacity) {}

ZEMSysSimpleHashTable::~ZEMSysSimpleHashTable() = default;

unsigned ZEMSysSimpleHashTable::RecordKey(const void* record) { return static_cast<const Record*>(record)->key; }

unsigned int ZEMSysSimpleHashTable::KeyOf(void* element) const {
  if (_key) return _key(element);
  // On 64-bit platforms this drops the upper half of the address, so different elements can share
  // a key; the comparison in Locate tells them apart.
  return static_cast<unsigned int>(reinterpret_cast<std::uintptr_t>(element));
}

int ZEMSysSimpleHashTable::Insert(void* element) {
  if (!element) return -1;
  _records.push_back(Record{element, KeyOf(element)});
  return _table.Insert(&_records.back());
}

void* ZEMSysSimpleHashTable::Locate(void* element) const {
  if (!element) return nullptr;
  const unsigned int key = KeyOf(element);
  int position = -1;
  // A bucket also holds other keys: test each entry's own key first.
  for (void* entry = _table.KeyLocatePosition(key, position); entry; entry = _table.NextInBucket(position)) {
    if (_table.GetHashAt(position) != key) continue;
    void* candidate = static_cast<Record*>(entry)->element;
    if (_compare ? _compare(candidate, element) == 1 : candidate == element) return candidate;
  }
  return nullptr;
}

void ZEMSysSimpleHashTable::RemoveAll() {
  // The table goes first, since its entries point into the records.
  _table.RemoveAll();
  _records.clear();
}
