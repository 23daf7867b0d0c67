#include "ZEMAfrTransactionList.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "ZEMFrmTransaction.h"

namespace {

constexpr std::size_t kWord = 64;

// Undone and bound: a scan looking for a live or an unbound transaction
// passes over it.
bool Passed(const ZEMFrmTransaction* transaction) { return transaction->_aborted && transaction->_busy; }

std::uint64_t Bit(std::size_t bit) { return std::uint64_t{1} << (bit % kWord); }

}  // namespace

// --- bits ---------------------------------------------------------------

void ZEMAfrTransactionList::Bits::GrowLevels(std::size_t bits) {
  const std::size_t words = (bits + kWord - 1) / kWord;
  if (levels.empty()) levels.emplace_back();
  if (levels[0].size() >= words) return;
  // The last word is no longer the last: its mark above is made true.
  if (levels.size() > 1 && !levels[0].empty() && !levels[0].back()) ResetAbove(levels[0].size() - 1);
  // The words added are empty: the levels above only grow, or gain a top.
  levels[0].resize(words, 0);
  for (std::size_t level = 1; levels[level - 1].size() > 1; ++level) {
    const std::size_t above = (levels[level - 1].size() + kWord - 1) / kWord;
    if (level == levels.size()) {
      std::vector<std::uint64_t> top(above, 0);
      for (std::size_t index = 0; index < levels[level - 1].size(); ++index)
        if (levels[level - 1][index]) top[index / kWord] |= Bit(index);
      levels.push_back(std::move(top));
    } else if (levels[level].size() < above) {
      levels[level].resize(above, 0);
    }
  }
}

void ZEMAfrTransactionList::Bits::SetAbove(std::size_t bit) {
  for (std::size_t level = 1; level < levels.size(); ++level, bit /= kWord) {
    std::uint64_t& word = levels[level][bit / kWord];
    const bool wasEmpty = word == 0;
    word |= Bit(bit);
    if (!wasEmpty) return;
  }
}

void ZEMAfrTransactionList::Bits::ResetAbove(std::size_t bit) {
  for (std::size_t level = 1; level < levels.size(); ++level, bit /= kWord) {
    std::uint64_t& word = levels[level][bit / kWord];
    word &= ~Bit(bit);
    if (word != 0) return;
  }
}

// Up the levels to the first word with a set bit at or below the place,
// then down through the highest set bit of each word.
long ZEMAfrTransactionList::Bits::LastAt(std::size_t level, long bit) const {
  long found = -1;
  for (;; ++level) {
    if (bit < 0 || level >= levels.size() || levels[level].empty()) return -1;
    const std::vector<std::uint64_t>& words = levels[level];
    bit = std::min<long>(bit, static_cast<long>(words.size() * kWord) - 1);
    const auto index = static_cast<std::size_t>(bit) / kWord;
    const unsigned offset = static_cast<unsigned>(bit % kWord);
    if (const std::uint64_t word = words[index] & (~std::uint64_t{0} >> (kWord - 1 - offset))) {
      found = static_cast<long>(index * kWord) + 63 - std::countl_zero(word);
      break;
    }
    bit = static_cast<long>(index) - 1;
  }
  for (; level > 0; --level)
    found = found * static_cast<long>(kWord) + 63 -
            std::countl_zero(levels[level - 1][static_cast<std::size_t>(found)]);
  return found;
}

long ZEMAfrTransactionList::Bits::FirstAt(std::size_t level, long bit) const {
  long found = -1;
  for (;; ++level) {
    if (level >= levels.size()) return -1;
    const std::vector<std::uint64_t>& words = levels[level];
    bit = std::max<long>(bit, 0);
    const auto index = static_cast<std::size_t>(bit) / kWord;
    if (index >= words.size()) return -1;
    if (const std::uint64_t word = words[index] & (~std::uint64_t{0} << (bit % kWord))) {
      found = static_cast<long>(index * kWord) + std::countr_zero(word);
      break;
    }
    bit = static_cast<long>(index) + 1;
  }
  for (; level > 0; --level) {
    const std::uint64_t word = levels[level - 1][static_cast<std::size_t>(found)];
    // The empty last word, marked above: nothing lies after it.
    if (!word) return -1;
    found = found * static_cast<long>(kWord) + std::countr_zero(word);
  }
  return found;
}

void ZEMAfrTransactionList::Bits::DropWords(std::size_t words) {
  if (levels.empty()) return;
  std::vector<std::uint64_t>& bottom = levels[0];
  bottom.erase(bottom.begin(), bottom.begin() + static_cast<std::ptrdiff_t>(std::min(words, bottom.size())));
  Rebuild();
}

void ZEMAfrTransactionList::Bits::Rebuild() {
  levels.resize(1);
  for (std::size_t level = 0; levels[level].size() > 1; ++level) {
    const std::vector<std::uint64_t>& below = levels[level];
    std::vector<std::uint64_t> above((below.size() + kWord - 1) / kWord, 0);
    for (std::size_t index = 0; index < below.size(); ++index)
      if (below[index]) above[index / kWord] |= Bit(index);
    levels.push_back(std::move(above));
  }
}

// --- the list -----------------------------------------------------------

ZEMAfrTransactionList::~ZEMAfrTransactionList() {
  delete std::exchange(_parked, nullptr);
  for (ZEMFrmTransaction* spare : _spares) delete spare;
}

void ZEMAfrTransactionList::LetParkedGo() {
  if (ZEMFrmTransaction* parked = std::exchange(_parked, nullptr)) {
    parked->Close();
    Recycle(parked);
  }
}

ZEMFrmTransaction* ZEMAfrTransactionList::Make(ZEMDiaNoEngine* engine, const ZEMListValZEMBaseUnknown_var& participants,
                                               int number, const ZEMUnicodeString& name) {
  if (ZEMFrmTransaction* parked = std::exchange(_parked, nullptr)) {
    if (parked->ReopenKept(engine, participants, number, name)) return parked;
    parked->Close();
    Recycle(parked);
  }
  if (_spares.empty()) return new ZEMFrmTransaction(engine, participants, number, name);
  ZEMFrmTransaction* transaction = _spares.back();
  _spares.pop_back();
  transaction->Reopen(engine, participants, number, name);
  return transaction;
}

void ZEMAfrTransactionList::Recycle(ZEMFrmTransaction* transaction) {
  // A few spares serve the steps of a session; more would only hold memory.
  constexpr std::size_t kSpares = 64;
  if (_spares.size() >= kSpares) delete transaction;
  else if (transaction) _spares.push_back(transaction);
}

int ZEMAfrTransactionList::FilledFarBelow(int n) const {
  if (n >= _lastFilledLow && n <= _lastFilledHigh) return _lastFilledLow;
  const int found = Below(_filled, n);
  _lastFilledLow = found;
  _lastFilledHigh = std::min(n, _count);
  return found;
}

void ZEMAfrTransactionList::GapAboveTop() {
  // A gap under the top one stays as it is: there is one gap only.
  if (_top <= _base || _top >= _count || (_gap && _top > _gapEnd)) return;
  // Every slot kept above the top one is empty (their bits are clear); the
  // top one is below any gap, so its slot is its number's.
  _slots.resize(static_cast<std::size_t>(_top - _base));
  _gap = _count - _top;
  _gapEnd = _count;
}

int ZEMAfrTransactionList::Append(ZEMFrmTransaction* transaction) {
  ++_changes;
  std::size_t slot = _slots.size();
  // A step's next transaction over the slot its settle emptied, right
  // above the top one or the gap over it: the gap grows by that number
  // and the slot is filled again, as GapAboveTop and a new slot would.
  if (transaction && _top > _base && slot && !_slots.back().transaction && Index(_top) + 2 == slot &&
      (_gap ? _gapEnd == _count - 1 && _gapEnd - _gap == _top : _top == _count - 1)) {
    --slot;
    _gap = _count - _top;
    _gapEnd = _count;
    _slots[slot] = {transaction, _top, 0};
  } else {
    GapAboveTop();
    _slots.push_back({transaction, transaction ? _top : 0, 0});
    slot = _slots.size() - 1;
    _filled.Grow(_slots.size());
    _open.Grow(_slots.size());
  }
  const int n = ++_count;
  if (transaction) {
    if (_top) SlotOf(_top).above = n;
    _top = n;
    _filled.Set(slot);
    if (!Passed(transaction)) {
      _open.Set(slot);
      _openBound = n;
    }
  }
  return n;
}

void ZEMAfrTransactionList::Clear(int n) {
  std::size_t slot;
  int below;
  // The top one in the last slot, as a step's settle empties it.
  if (n == _top && n == _count && n > _gapEnd) {
    slot = _slots.size() - 1;
    below = _slots[slot].below;
    _slots[slot] = {nullptr, 0, 0};
    if (below) SlotOf(below).above = 0;
    _top = below;
  } else {
    if (!At(n)) return;
    slot = Index(n);
    Slot& cleared = _slots[slot];
    below = cleared.below;
    const int above = cleared.above;
    cleared = {nullptr, 0, 0};
    if (below) SlotOf(below).above = above;
    if (above) SlotOf(above).below = below;
    if (n == _top) _top = below;
  }
  ++_changes;
  if (n == _lastFilledLow) _lastFilledHigh = -1;
  _filled.Reset(slot);
  _open.Reset(slot);
  // A filled slot in the first word: nothing below it to give back.
  if (_filled.levels.empty() || _filled.levels[0].empty() || !_filled.levels[0][0]) DropEmptyBottom();
}

void ZEMAfrTransactionList::Noted(int n) {
  if (n <= _base || n > _count || InGap(n)) return;
  const std::size_t slot = Index(n);
  const Slot& noted = _slots[slot];
  const ZEMFrmTransaction* transaction = noted.transaction;
  if (!transaction) return;
  ++_changes;
  const bool inRun = n > _passedLow && n <= _passedHigh;
  if (Passed(transaction)) {
    _open.Reset(slot);
    // Next to the run it joins it, elsewhere it starts one of its own.
    const int below = noted.below;
    if (n == _passedLow) {
      _passedLow = below;
    } else if (!inRun) {
      if (below != _passedHigh || _passedHigh <= _passedLow) _passedLow = below;
      _passedHigh = n;
    }
  } else {
    _open.Set(slot);
    _openBound = std::max(_openBound, n);
    // What lies above it in the run still is.
    if (inRun) _passedLow = n;
  }
}

void ZEMAfrTransactionList::RemoveAll() {
  ++_changes;
  std::vector<Slot>().swap(_slots);
  _base = _count = _top = _openBound = _gapEnd = _gap = _passedLow = _passedHigh = 0;
  _lastFilledHigh = -1;
  _filled.Clear();
  _open.Clear();
}

void ZEMAfrTransactionList::DropEmptyBottom() {
  // A filled slot in the first word: nothing below it to give back.
  if (!_filled.levels.empty() && !_filled.levels[0].empty() && _filled.levels[0][0]) return;
  const long lowest = _filled.First(0);
  if (lowest < 0) {
    // None left: nothing below the next number is kept.
    _base = _gapEnd = _count;
    _gap = 0;
    _slots.clear();
    if (_slots.capacity() > 4 * kWord) std::vector<Slot>().swap(_slots);
    _filled.Clear();
    _open.Clear();
    return;
  }
  // Whole words of empty slots, so that the bits move with them.
  const std::size_t words = static_cast<std::size_t>(lowest) / kWord;
  const std::size_t empty = words * kWord;
  if (words == 0 || empty * 2 < _slots.size()) return;
  _slots.erase(_slots.begin(), _slots.begin() + static_cast<std::ptrdiff_t>(empty));
  // A gap within what goes is gone with it.
  if (_gap && static_cast<int>(empty) >= _gapEnd - _gap - _base) {
    _base += static_cast<int>(empty) + _gap;
    _gap = 0;
  } else {
    _base += static_cast<int>(empty);
  }
  if (!_gap) _gapEnd = _base;
  _filled.DropWords(words);
  _open.DropWords(words);
}
