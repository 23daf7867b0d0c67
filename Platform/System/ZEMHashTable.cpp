/*
 * Chains elements through indices into one node array instead of through pointers, with a head and
 * a tail index per bucket. An insertion hashes the element, picks the bucket, takes a node and
 * links it at the tail; lookups and removals follow the same hash to the same chain. Removed nodes
 * go on a free list and are reused, so a position can later name another element. The bucket count
 * stays fixed until a copy or an assignment brings another.
 */
#include "ZEMHashTable.h"

#include <cstdint>

namespace {
// Folds the upper half of a 64-bit address into the lower, so both take part in the hash.
unsigned AddressHash(const void* element) {
  const auto address = reinterpret_cast<std::uintptr_t>(element);
  return static_cast<unsigned>(address ^ (address >> 32));
}
}  // namespace

ZEMHashTable::ZEMHashTable(HashFunction hash, CompareFunction compare, int bucketCount)
    : _hash(hash), _compare(compare) {
  Rebuild(bucketCount);
}

ZEMHashTable::ZEMHashTable(const ZEMHashTable& other) : ZEMHashTable(other, other.GetBucketCount()) {}

ZEMHashTable::ZEMHashTable(const ZEMHashTable& other, int bucketCount)
    : _hash(other._hash), _compare(other._compare) {
  Rebuild(bucketCount);
  _nodes.reserve(static_cast<std::size_t>(other._size));
  // Inserting in table order keeps equal elements in their relative order, so Locate still finds
  // the same one first. Each element is hashed again and must still be alive; positions in the
  // source do not carry over.
  for (void* element : other) Insert(element);
}

ZEMHashTable& ZEMHashTable::operator=(const ZEMHashTable& other) {
  if (this != &other) {
    // The copy is built in full before any member changes, so a failed allocation leaves this
    // table as it was.
    ZEMHashTable copy(other);
    _hash = copy._hash;
    _compare = copy._compare;
    _heads = std::move(copy._heads);
    _tails = std::move(copy._tails);
    _nodes = std::move(copy._nodes);
    _free = std::move(copy._free);
    _size = copy._size;
  }
  return *this;
}

ZEMHashTable::~ZEMHashTable() = default;

void ZEMHashTable::Rebuild(int bucketCount) {
  // At least one bucket must exist, because BucketOf divides by the bucket count.
  if (bucketCount < 1) bucketCount = 1;
  _heads.assign(static_cast<std::size_t>(bucketCount), -1);
  _tails.assign(static_cast<std::size_t>(bucketCount), -1);
  _nodes.clear();
  _free.clear();
  _size = 0;
}

int ZEMHashTable::BucketOf(unsigned hash) const {
  // The high half of the product depends on every bit of the hash.
  const std::uint64_t mixed = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
  // With 10 buckets, hash 1 gives the high half 2654435769 and so bucket 9, while hash 2 gives
  // 1013904242 and bucket 2.
  return static_cast<int>((mixed >> 32) % _heads.size());
}

unsigned ZEMHashTable::HashOf(const void* element) const { return _hash ? _hash(element) : AddressHash(element); }

bool ZEMHashTable::Equal(const void* a, const void* b) const { return _compare ? _compare(a, b) == 0 : a == b; }

int ZEMHashTable::NewNode(void* element, unsigned hash) {
  if (!_free.empty()) {
    const int index = _free.back();
    _free.pop_back();
    _nodes[static_cast<std::size_t>(index)] = Node{element, hash, -1};
    return index;
  }
  _nodes.push_back(Node{element, hash, -1});
  return static_cast<int>(_nodes.size() - 1);
}

int ZEMHashTable::Insert(void* element) {
  if (!element) return -1;
  const unsigned hash = HashOf(element);
  const auto bucket = static_cast<std::size_t>(BucketOf(hash));
  const int index = NewNode(element, hash);
  // A tail of -1 means an empty bucket, whose head must be set too. Inserting A then B into one
  // bucket of a new table gives head 0, node 0 linked to 1, and tail 1.
  if (_tails[bucket] < 0)
    _heads[bucket] = index;
  else
    _nodes[static_cast<std::size_t>(_tails[bucket])].next = index;
  _tails[bucket] = index;
  ++_size;
  return 0;
}

int ZEMHashTable::InsertUnique(void* element) {
  if (!element) return -1;
  if (Locate(element)) return 1;
  return Insert(element);
}

void* ZEMHashTable::Locate(const void* element) const {
  if (!element) return nullptr;
  const unsigned hash = HashOf(element);
  for (int i = _heads[static_cast<std::size_t>(BucketOf(hash))]; i >= 0; i = _nodes[static_cast<std::size_t>(i)].next) {
    const Node& n = _nodes[static_cast<std::size_t>(i)];
    // Comparing the stored hashes first spares most calls of the compare function. It also means
    // that elements the compare function calls equal must hash alike, or they are not found.
    if (n.hash == hash && Equal(n.element, element)) return n.element;
  }
  return nullptr;
}

void* ZEMHashTable::Remove(const void* element) {
  if (!element) return nullptr;
  const unsigned hash = HashOf(element);
  const auto bucket = static_cast<std::size_t>(BucketOf(hash));
  int previous = -1;
  for (int i = _heads[bucket]; i >= 0; previous = i, i = _nodes[static_cast<std::size_t>(i)].next) {
    Node& n = _nodes[static_cast<std::size_t>(i)];
    if (n.hash != hash || !Equal(n.element, element)) continue;
    if (previous < 0)
      _heads[bucket] = n.next;
    else
      _nodes[static_cast<std::size_t>(previous)].next = n.next;
    // When the last node goes, the tail steps back to its predecessor, or to -1 if the bucket is
    // now empty; otherwise the next Insert would link behind a freed node.
    if (_tails[bucket] == i) _tails[bucket] = previous;
    void* removed = n.element;
    // The null element marks the node as free, which is how Get and the walks recognise a stale
    // position.
    n = Node{nullptr, 0, -1};
    _free.push_back(i);
    --_size;
    return removed;
  }
  return nullptr;
}

void ZEMHashTable::RemoveAll() { Rebuild(GetBucketCount()); }

void* ZEMHashTable::KeyLocatePosition(unsigned hash, int& position) const {
  position = _heads[static_cast<std::size_t>(BucketOf(hash))];
  return position >= 0 ? _nodes[static_cast<std::size_t>(position)].element : nullptr;
}

void* ZEMHashTable::Get(int position) const {
  if (position < 0 || position >= static_cast<int>(_nodes.size())) return nullptr;
  return _nodes[static_cast<std::size_t>(position)].element;
}

void* ZEMHashTable::NextInBucket(int& position) const {
  if (!Get(position)) {
    position = -1;
    return nullptr;
  }
  position = _nodes[static_cast<std::size_t>(position)].next;
  return position >= 0 ? _nodes[static_cast<std::size_t>(position)].element : nullptr;
}

void* ZEMHashTable::Next(int& position) const {
  // A walk standing on a removed element ends here, so step to the next position before removing
  // the current one.
  if (!Get(position)) {
    position = -1;
    return nullptr;
  }
  const Node& n = _nodes[static_cast<std::size_t>(position)];
  if (n.next >= 0) {
    position = n.next;
    return _nodes[static_cast<std::size_t>(position)].element;
  }
  // The node does not record its bucket, so it is worked out again from the stored hash before
  // looking for the next bucket in use.
  for (std::size_t b = static_cast<std::size_t>(BucketOf(n.hash)) + 1; b < _heads.size(); ++b) {
    if (_heads[b] >= 0) {
      position = _heads[b];
      return _nodes[static_cast<std::size_t>(position)].element;
    }
  }
  position = -1;
  return nullptr;
}

void* ZEMHashTable::First(int& position) const {
  for (int head : _heads) {
    if (head >= 0) {
      position = head;
      return _nodes[static_cast<std::size_t>(head)].element;
    }
  }
  position = -1;
  return nullptr;
}

ZEMHashTable::Iterator ZEMHashTable::begin() const {
  int position = -1;
  First(position);
  return Iterator(this, position);
}

bool ZEMHashTable::operator==(const ZEMHashTable& other) const {
  if (_size != other._size) return false;
  for (void* element : *this)
    if (!other.Locate(element)) return false;
  // With duplicates one pass is not enough: a,a finds all its elements in a,b, and only this pass
  // notices that b is missing.
  for (void* element : other)
    if (!Locate(element)) return false;
  return true;
}
