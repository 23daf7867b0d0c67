#pragma once
#include <set>
#include <vector>

class ZEMFrmTransaction;

// The numbered transactions of an undo engine. Numbers only grow until
// RemoveAll: transaction n is the n-th opened, and Count is the list's
// length. A slot once emptied is never filled again, so the slots below
// the lowest filled one are not kept: a long session whose oldest steps
// are committed keeps only the slots from its oldest live step up.
//
// The filled numbers are indexed so that scans step over empty slots, and
// so are those not known to be undone and bound to a request (normally the
// redo stack's): an undo deep in a long history passes over those at once.
// The engine tells the list (Noted) after each abort, redo and binding it
// makes; a transaction it was not told about is only visited, never
// passed over.
class ZEMAfrTransactionList {
public:
  ZEMAfrTransactionList() = default;
  ZEMAfrTransactionList(const ZEMAfrTransactionList&) = delete;
  ZEMAfrTransactionList& operator=(const ZEMAfrTransactionList&) = delete;

  int Count() const { return _count; }
  bool IsEmpty() const { return _filled.empty(); }
  // Transaction n, null for an empty slot or a number out of 1..Count.
  ZEMFrmTransaction* At(int n) const {
    return n > _base && n <= _count ? _slots[static_cast<std::size_t>(n - _base - 1)] : nullptr;
  }
  // Appends transaction Count + 1 and answers its number.
  int Append(ZEMFrmTransaction* transaction);
  // Empties slot n (the transaction is the caller's to delete).
  void Clear(int n);
  // Tells the list that transaction n may have been undone, redone, bound
  // or let go.
  void Noted(int n);
  // Forgets every slot; the numbering starts again at 1.
  void RemoveAll();

  // The highest filled number at or below n, the lowest above n; 0 when
  // none.
  int FilledAtOrBelow(int n) const;
  int FilledAbove(int n) const;
  // The same over the transactions not known to be undone and bound.
  int OpenAtOrBelow(int n) const;
  int OpenAbove(int n) const;

  // The slots kept (filled or not).
  int SlotCount() const { return static_cast<int>(_slots.size()); }

private:
  static int AtOrBelow(const std::set<int>& numbers, int n);
  static int Above(const std::set<int>& numbers, int n);
  // Gives back the empty slots below the lowest filled one once they are
  // at least half of those kept.
  void DropEmptyBottom();

  // Slot i holds number _base + 1 + i; every number up to _base is empty.
  std::vector<ZEMFrmTransaction*> _slots;
  int _base = 0;
  int _count = 0;
  std::set<int> _filled;
  std::set<int> _open;
};
