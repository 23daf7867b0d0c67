#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class ZEMUndoRequest;

// An undo or redo stack of an engine, seen over the engine's own fields.
// Positions are those of a plain array from slot 0; the array holds only
// the slots from base up, so a long session with a small limit does not
// keep every purged slot. Nothing ever moves a request to another position.
struct ZEMUndoSlotsView {
  static constexpr int kInitialSlots = 100;

  std::vector<ZEMUndoRequest*>& array;
  std::int32_t& size;
  std::int32_t& max;
  std::int32_t& base;
  std::int32_t& low;

  std::size_t Index(int position) const { return static_cast<std::size_t>(position - base); }

  ZEMUndoRequest* At(int position) const {
    return position >= low && position < size ? array[Index(position)] : nullptr;
  }

  // Empties the slot; the lowest used position moves up past empty slots.
  void Clear(int position) {
    array[Index(position)] = nullptr;
    if (position != low) return;
    while (low < size && !array[Index(low)]) ++low;
    if (low == size) base = low;
  }

  // Lowers size past the empty slots at the top; with none left every slot
  // below is empty too, down to slot 0.
  void DropEmptyTop() {
    while (size > low && !array[Index(size - 1)]) --size;
    if (size == low) size = low = base = 0;
  }

  ZEMUndoRequest* TakeTop() {
    DropEmptyTop();
    if (size == 0) return nullptr;
    ZEMUndoRequest* request = array[Index(size - 1)];
    Clear(size - 1);
    --size;
    if (low > size) low = base = size;
    return request;
  }

  // TakeTop when the top slot is known to hold a request.
  [[gnu::always_inline]] void DropTop() {
    Clear(size - 1);
    --size;
    if (low > size) low = base = size;
  }

  ZEMUndoRequest* TakeAt(int position) {
    ZEMUndoRequest* request = At(position);
    if (!request) return nullptr;
    Clear(position);
    if (position == size - 1) DropEmptyTop();
    return request;
  }

  ZEMUndoRequest* Top() const {
    for (int slot = size - 1; slot >= low; --slot)
      if (ZEMUndoRequest* request = array[Index(slot)]) return request;
    return nullptr;
  }

  int Find(ZEMUndoRequest* request) const {
    for (int slot = size - 1; slot >= low; --slot)
      if (array[Index(slot)] == request) return slot;
    return -1;
  }

  // Puts the request in the next slot and answers its position. A full
  // array first gives back its empty bottom when that is at least half of
  // it, else doubles: either way a push costs the same at any depth.
  [[gnu::always_inline]] int Push(ZEMUndoRequest* request) {
    if (size - base >= max) {
      if (low - base >= max / 2 && low > base) {
        std::copy(array.begin() + static_cast<std::ptrdiff_t>(Index(low)),
                  array.begin() + static_cast<std::ptrdiff_t>(Index(size)), array.begin());
        std::fill(array.begin() + (size - low), array.end(), nullptr);
        base = low;
      } else {
        max = std::max(kInitialSlots, max * 2);
        array.resize(static_cast<std::size_t>(max), nullptr);
      }
    }
    array[Index(size)] = request;
    return size++;
  }
};
