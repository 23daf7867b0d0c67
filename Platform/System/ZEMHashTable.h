#pragma once
#include <cstddef>
#include <vector>

#include "ZEMSystemExport.h"

// Table of void* elements it does not own, chained by bucket.
// The caller's hash values are mixed (multiply by a 64-bit odd constant, keep
// the high bits) before the bucket is chosen, so weak hashes still spread.
// Table order: bucket by bucket, and in each bucket in insertion order.
// Positions are small integers valid until the element at that position is
// removed; -1 means "none". Null elements are refused.
class ExportedByZEMSystem ZEMHashTable {
public:
  using HashFunction = unsigned (*)(const void* element);
  // 0 when equal.
  using CompareFunction = int (*)(const void* a, const void* b);

  // Null hash function: the element's address; null compare: identity.
  // A bucket count below 1 is taken as 1.
  ZEMHashTable(HashFunction hash, CompareFunction compare, int bucketCount);
  ZEMHashTable(const ZEMHashTable& other);
  // Copy with another bucket count (how callers grow a full table).
  ZEMHashTable(const ZEMHashTable& other, int bucketCount);
  ZEMHashTable& operator=(const ZEMHashTable& other);
  ~ZEMHashTable();

  // Inserts even when an equal element is already there (duplicates are
  // kept, the new one after the others of its bucket). Answers 0, or -1 for
  // a null element.
  int Insert(void* element);
  // Inserts only when no equal element is there: answers 0 when inserted,
  // 1 when an equal one exists (nothing done), -1 for null.
  int InsertUnique(void* element);
  // First element equal to element (compare function), or null.
  void* Locate(const void* element) const;
  // Removes the first element equal to element; answers it, or null.
  void* Remove(const void* element);
  void RemoveAll();

  // First element of the bucket that hash falls into, its position in
  // position; null and -1 when that bucket is empty. Elements of a bucket
  // may have other hashes: filter with NextInBucket, do not stop at the
  // first element whose hash differs.
  void* KeyLocatePosition(unsigned hash, int& position) const;
  // Following element in table order (crosses into later buckets); null
  // and -1 at the end.
  void* Next(int& position) const;
  // Following element of the same bucket only; null and -1 at its end.
  void* NextInBucket(int& position) const;
  // First element in table order.
  void* First(int& position) const;
  // Element at a position, or null.
  void* Get(int position) const;
  // The hash stored with the element at a position (0 when none), so that a
  // walk can pass over elements of other hashes without reading them.
  unsigned GetHashAt(int position) const {
    if (position < 0 || position >= static_cast<int>(_nodes.size())) return 0;
    const Node& node = _nodes[static_cast<std::size_t>(position)];
    return node.element ? node.hash : 0;
  }

  int Size() const { return _size; }
  int GetBucketCount() const { return static_cast<int>(_heads.size()); }
  HashFunction GetHashFunction() const { return _hash; }
  CompareFunction GetCompareFunction() const { return _compare; }

  // Same size and every element of each is found equal in the other.
  bool operator==(const ZEMHashTable& other) const;

  // Range-for over the elements in table order.
  class ExportedByZEMSystem Iterator {
  public:
    Iterator(const ZEMHashTable* table, int position) : _table(table), _position(position) {}
    void* operator*() const { return _table->Get(_position); }
    Iterator& operator++() {
      _table->Next(_position);
      return *this;
    }
    bool operator==(const Iterator& other) const { return _position == other._position; }
    int Position() const { return _position; }

  private:
    const ZEMHashTable* _table;
    int _position;
  };
  Iterator begin() const;
  Iterator end() const { return Iterator(this, -1); }

private:
  struct Node {
    void* element;
    unsigned hash;
    int next;  // next node of the bucket, -1 at the end
  };
  int BucketOf(unsigned hash) const;
  unsigned HashOf(const void* element) const;
  bool Equal(const void* a, const void* b) const;
  void Rebuild(int bucketCount);
  int NewNode(void* element, unsigned hash);

  HashFunction _hash;
  CompareFunction _compare;
  std::vector<int> _heads;
  std::vector<int> _tails;
  std::vector<Node> _nodes;  // element == nullptr marks a free node
  std::vector<int> _free;
  int _size = 0;
};
