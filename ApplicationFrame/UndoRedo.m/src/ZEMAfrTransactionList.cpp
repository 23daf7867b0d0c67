#include "ZEMAfrTransactionList.h"

#include <iterator>

#include "ZEMFrmTransaction.h"

namespace {

// Undone and bound: a scan looking for a live or an unbound transaction
// passes over it.
bool Passed(const ZEMFrmTransaction* transaction) { return transaction->_aborted && transaction->_busy; }

}  // namespace

int ZEMAfrTransactionList::Append(ZEMFrmTransaction* transaction) {
  _slots.push_back(transaction);
  const int n = ++_count;
  if (transaction) {
    _filled.insert(_filled.end(), n);
    if (!Passed(transaction)) _open.insert(_open.end(), n);
  }
  return n;
}

void ZEMAfrTransactionList::Clear(int n) {
  if (!At(n)) return;
  _slots[static_cast<std::size_t>(n - _base - 1)] = nullptr;
  _filled.erase(n);
  _open.erase(n);
  DropEmptyBottom();
}

void ZEMAfrTransactionList::Noted(int n) {
  const ZEMFrmTransaction* transaction = At(n);
  if (!transaction) return;
  if (Passed(transaction)) _open.erase(n);
  else _open.insert(n);
}

void ZEMAfrTransactionList::RemoveAll() {
  std::vector<ZEMFrmTransaction*>().swap(_slots);
  _base = _count = 0;
  _filled.clear();
  _open.clear();
}

void ZEMAfrTransactionList::DropEmptyBottom() {
  const int lowest = _filled.empty() ? _count + 1 : *_filled.begin();
  const auto empty = static_cast<std::size_t>(lowest - 1 - _base);
  if (empty == 0 || empty * 2 < _slots.size()) return;
  _slots.erase(_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(empty));
  _base = lowest - 1;
  // A list that emptied gives its room back.
  if (_slots.empty() && _slots.capacity() > 64) std::vector<ZEMFrmTransaction*>().swap(_slots);
}

int ZEMAfrTransactionList::AtOrBelow(const std::set<int>& numbers, int n) {
  auto above = numbers.upper_bound(n);
  return above == numbers.begin() ? 0 : *std::prev(above);
}

int ZEMAfrTransactionList::Above(const std::set<int>& numbers, int n) {
  auto above = numbers.upper_bound(n);
  return above == numbers.end() ? 0 : *above;
}

int ZEMAfrTransactionList::FilledAtOrBelow(int n) const { return AtOrBelow(_filled, n); }
int ZEMAfrTransactionList::FilledAbove(int n) const { return Above(_filled, n); }
int ZEMAfrTransactionList::OpenAtOrBelow(int n) const { return AtOrBelow(_open, n); }
int ZEMAfrTransactionList::OpenAbove(int n) const { return Above(_open, n); }
