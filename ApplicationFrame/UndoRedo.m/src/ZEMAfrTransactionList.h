#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "ZEMHandle.h"
#include "ZEMList.h"
#include "ZEMUnicodeString.h"

class ZEMDiaNoEngine;
class ZEMFrmTransaction;

// The numbered transactions of an undo engine. Numbers only grow until
// RemoveAll: transaction n is the n-th opened, and Count is the list's
// length. A slot once emptied is never filled again, so the slots below
// the lowest filled one are not kept: a long session whose oldest steps
// are committed keeps only the slots from its oldest live step up. Nor are
// those of the empty run under the top one that undos and redos leave
// over a deep history (each step empties the top and opens the next).
//
// The filled slots are indexed so that scans step over empty ones, and so
// are those not known to be undone and bound to a request (normally the
// redo stack's): an undo deep in a long history passes over those at once.
// The engine tells the list (Noted) after each abort, redo and binding it
// makes; a transaction it was not told about is only visited, never passed
// over.
class ZEMAfrTransactionList {
public:
  ZEMAfrTransactionList() = default;
  ~ZEMAfrTransactionList();
  ZEMAfrTransactionList(const ZEMAfrTransactionList&) = delete;
  ZEMAfrTransactionList& operator=(const ZEMAfrTransactionList&) = delete;

  // A transaction opened as a new one would be, on the storage of one let
  // go through Recycle when there is one: a step does not allocate its
  // transaction afresh.
  ZEMFrmTransaction* Make(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants, int number,
                          const ZEMUnicodeString& name);
  // Keeps the storage of a closed transaction (ZEMFrmTransaction::Close)
  // for a later Make.
  void Recycle(ZEMFrmTransaction* transaction);
  // Holds a transaction taken out of the list and committed with its
  // participants kept (ZEMFrmTransaction::Commit with keep): the next Make
  // over the same participants opens it again in place. Any other Make,
  // and Unpark, close and recycle it.
  void Park(ZEMFrmTransaction* transaction) {
    if (_parked) Unpark();
    _parked = transaction;
  }
  // Asked after every step: nearly always with nothing parked.
  void Unpark() {
    if (_parked) LetParkedGo();
  }
  bool HoldsParked() const { return _parked != nullptr; }
  // The parked one, now the caller's.
  ZEMFrmTransaction* TakeParked() { return std::exchange(_parked, nullptr); }

  [[gnu::always_inline]] int Count() const { return _count; }
  // The highest filled number (0 when none) and its transaction.
  [[gnu::always_inline]] int TopNumber() const { return _top; }
  [[gnu::always_inline]] ZEMFrmTransaction* Top() const { return _top ? SlotOf(_top).transaction : nullptr; }
  // The filled number below the top one, 0 when none.
  [[gnu::always_inline]] int BelowTop() const { return _top ? SlotOf(_top).below : 0; }
  // Transaction n, null for an empty slot or a number out of 1..Count.
  [[gnu::always_inline]] ZEMFrmTransaction* At(int n) const {
    if (n > _gapEnd) return n <= _count ? _slots[static_cast<std::size_t>(n - _base - 1 - _gap)].transaction : nullptr;
    return n <= _base || n > _gapEnd - _gap ? nullptr : _slots[static_cast<std::size_t>(n - _base - 1)].transaction;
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
  // The last answer is kept: a step asks the same below a gap several
  // times, and only Clear can make it wrong (Append fills above it).
  // Nothing is filled above the top one: an ask from the top of the list,
  // however many emptied slots lie under it, is answered at once.
  // A filled slot knows its filled neighbours: so is answered an ask at a
  // filled slot or just under one.
  int FilledAtOrBelow(int n) const {
    if (n >= _top) return _top;
    if (n <= _base) return 0;
    if (At(n)) return n;
    if (At(n + 1)) return SlotOf(n + 1).below;
    return FilledFarBelow(n);
  }
  int FilledAbove(int n) const {
    if (n >= _top) return 0;
    if (At(n)) return SlotOf(n).above;
    return Above(_filled, n);
  }
  // The same over the transactions not known to be undone and bound (each
  // one filled).
  // The run last told undone and bound is stepped over without a search.
  [[gnu::always_inline]] int OpenAtOrBelow(int n) const {
    n = std::min(n, _top);
    if (n > _passedLow && n <= _passedHigh) n = _passedLow;
    return IsOpen(n) ? n : Below(_open, n);
  }
  // The number under the run told undone and bound that n lies in, -1
  // when n is not in it.
  int RunBelow(int n) const { return n > _passedLow && n <= _passedHigh ? _passedLow : -1; }
  int OpenAbove(int n) const {
    if (n >= _top || n >= _openBound) return 0;
    if (n >= _passedLow && n < _passedHigh) n = _passedHigh;
    return Above(_open, n);
  }
  // The caller's scan found none above n that is not undone and bound.
  void NoneOpenAbove(int n) { _openBound = std::min(_openBound, n); }
  // Whether a scan over those not undone and bound stops at filled slot n.
  [[gnu::always_inline]] bool IsOpen(int n) const {
    return n > _base && n <= _count && !InGap(n) && _open.Test(Index(n));
  }

  // Raised by every change of the slots or of what the list was told: a
  // caller that asked others meanwhile sees whether its findings stand.
  [[gnu::always_inline]] unsigned Changes() const { return _changes; }
  // A change the list cannot see (the engine's participants).
  void Touch() { ++_changes; }

  // The slots kept (filled or not).
  int SlotCount() const { return static_cast<int>(_slots.size()); }

private:
  // One bit per slot, and above it one bit per word of the level below
  // that has a bit set: the nearest set bit is found in a few words at any
  // distance.
  struct Bits {
    // Words looked at one by one before the levels are climbed.
    static constexpr long kNear = 3;
    std::vector<std::vector<std::uint64_t>> levels;
    // The word of the bit alone answers nearly every change: the levels
    // above change only when it fills or empties.
    void Grow(std::size_t bits) {
      if (levels.empty() || levels[0].size() * 64 < bits) GrowLevels(bits);
    }
    void Set(std::size_t bit) {
      std::uint64_t& word = levels.front()[bit / 64];
      const bool wasEmpty = word == 0;
      word |= std::uint64_t{1} << (bit % 64);
      // Marked already when it is the empty last word.
      if (wasEmpty && levels.begin() + 1 < levels.end() && !((levels[1][bit / 4096] >> (bit / 64 % 64)) & 1))
        SetAbove(bit / 64);
    }
    // The last word stays marked above while it is empty (a step empties
    // it and fills it again): a search upwards ends there.
    void Reset(std::size_t bit) {
      std::uint64_t& word = levels.front()[bit / 64];
      if (!word) return;
      word &= ~(std::uint64_t{1} << (bit % 64));
      if (!word && levels.begin() + 1 < levels.end() && &word + 1 < levels.front().data() + levels.front().size())
        ResetAbove(bit / 64);
    }
    bool Test(std::size_t bit) const {
      return !levels.empty() && bit / 64 < levels[0].size() && (levels[0][bit / 64] >> (bit % 64)) & 1;
    }
    // The highest set bit at or below bit, the lowest at or above it; -1
    // when none.
    // The word of bit itself and its next few answer most scans: looked
    // at before the levels.
    long Last(long bit) const {
      if (bit >= 0 && !levels.empty() && static_cast<std::size_t>(bit) / 64 < levels[0].size()) {
        const std::uint64_t* words = levels[0].data();
        long index = bit / 64;
        std::uint64_t word = words[index] & (~std::uint64_t{0} >> (63 - static_cast<unsigned>(bit % 64)));
        for (long stop = std::max(0L, index - kNear); !word && index > stop;) word = words[--index];
        if (word) return index * 64 + 63 - std::countl_zero(word);
        return index == 0 ? -1 : LastAt(0, index * 64 - 1);
      }
      return LastAt(0, bit);
    }
    long First(long bit) const {
      if (bit >= 0 && !levels.empty() && static_cast<std::size_t>(bit) / 64 < levels[0].size()) {
        const std::uint64_t* words = levels[0].data();
        const auto size = static_cast<long>(levels[0].size());
        long index = bit / 64;
        std::uint64_t word = words[index] & (~std::uint64_t{0} << static_cast<unsigned>(bit % 64));
        for (long stop = std::min(size - 1, index + kNear); !word && index < stop;) word = words[++index];
        if (word) return index * 64 + std::countr_zero(word);
        return index == size - 1 ? -1 : FirstAt(0, (index + 1) * 64);
      }
      return FirstAt(0, bit);
    }
    // Forgets the first words words of bits (64 bits each).
    void DropWords(std::size_t words);
    void Clear() { levels.clear(); }

  private:
    void GrowLevels(std::size_t bits);
    // The bit of word index of level 0 in the levels above.
    void SetAbove(std::size_t index);
    void ResetAbove(std::size_t index);
    long LastAt(std::size_t level, long bit) const;
    long FirstAt(std::size_t level, long bit) const;
    void Rebuild();
  };
  int Below(const Bits& bits, int n) const {
    n = std::min(n, _count);
    if (InGap(n)) n = _gapEnd - _gap;
    if (n <= _base) return 0;
    const long slot = bits.Last(static_cast<long>(Index(n)));
    return slot < 0 ? 0 : NumberOf(slot);
  }
  int Above(const Bits& bits, int n) const {
    n = std::max(n, _base);
    if (InGap(n + 1)) n = _gapEnd;
    if (n >= _count) return 0;
    const long slot = bits.First(static_cast<long>(Index(n + 1)));
    return slot < 0 ? 0 : NumberOf(slot);
  }
  // The empty run under the top one: its numbers are not kept.
  bool InGap(int n) const { return n <= _gapEnd && n > _gapEnd - _gap; }
  // The slot of number n (kept: not in the gap), and the number of a slot.
  std::size_t Index(int n) const { return static_cast<std::size_t>(n - _base - 1 - (n > _gapEnd ? _gap : 0)); }
  int NumberOf(long slot) const {
    const int number = _base + 1 + static_cast<int>(slot);
    return number > _gapEnd - _gap ? number + _gap : number;
  }
  // Before an append: an empty run under the count that lies right above
  // the top one becomes the gap, or the gap is widened to it.
  void GapAboveTop();
  void LetParkedGo();
  // FilledAtOrBelow past a gap under n.
  int FilledFarBelow(int n) const;
  // Gives back the empty slots below the lowest filled one once they are
  // at least half of those kept.
  void DropEmptyBottom();

  // A transaction and, while it is there, the filled numbers next below and
  // above it (0: none).
  struct Slot {
    ZEMFrmTransaction* transaction;
    int below;
    int above;
  };
  // Number n in _base + 1 .. _count.
  const Slot& SlotOf(int n) const { return _slots[Index(n)]; }
  Slot& SlotOf(int n) { return _slots[Index(n)]; }

  // Slot i holds number _base + 1 + i, or _gap more from the gap up; every
  // number up to _base is empty, and so is every one in the gap
  // (_gapEnd - _gap, _gapEnd]; without a gap _gapEnd is _base.
  std::vector<Slot> _slots;
  int _base = 0;
  int _gapEnd = 0;
  int _gap = 0;
  int _count = 0;
  // The highest filled number, 0 when none.
  int _top = 0;
  std::vector<ZEMFrmTransaction*> _spares;
  ZEMFrmTransaction* _parked = nullptr;
  Bits _filled;
  Bits _open;
  // Every slot in (low, high] is empty and low is filled (0: none at or
  // below high); high below low when nothing is kept.
  // Nothing above it is counted among those not undone and bound.
  int _openBound = 0;
  // Every filled number in (_passedLow, _passedHigh] is undone and bound:
  // the run the undos of a session lay, kept as Noted tells of it (an
  // undo lengthens it downwards, a redo shortens it from below).
  int _passedLow = 0;
  int _passedHigh = 0;
  unsigned _changes = 0;
  mutable int _lastFilledLow = 0;
  mutable int _lastFilledHigh = -1;
};
