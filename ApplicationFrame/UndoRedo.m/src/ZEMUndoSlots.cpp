/*
 * Keeps undo or redo requests in an array indexed by position, where a removed request leaves a
 * null hole and size is one past the highest position in use. Lookups run from the top down past
 * the holes, the take methods hand a request out and null its slot, and MakeRoom ensures that slot
 * size can be filled.
 */
#include "ZEMUndoSlots.h"

#include <algorithm>
#include <utility>

#include "ZEMUndoRequest.h"

void ZEMUndoSlots::Reset(int capacity) {
  std::vector<ZEMUndoRequest*>(static_cast<std::size_t>(std::max(capacity, 0)), nullptr).swap(slots);
  size = 0;
  max = std::max(capacity, 0);
}

ZEMUndoRequest* ZEMUndoSlots::At(int position) const {
  return position >= 0 && position < size ? slots[static_cast<std::size_t>(position)] : nullptr;
}

ZEMUndoRequest* ZEMUndoSlots::Top() const {
  for (int slot = size - 1; slot >= 0; --slot)
    if (ZEMUndoRequest* request = slots[static_cast<std::size_t>(slot)]) return request;
  return nullptr;
}

int ZEMUndoSlots::Find(const ZEMUndoRequest* request) const {
  for (int slot = size - 1; slot >= 0; --slot)
    if (slots[static_cast<std::size_t>(slot)] == request) return slot;
  return -1;
}

ZEMUndoRequest* ZEMUndoSlots::TakeTop() {
  while (size > 0 && !slots[static_cast<std::size_t>(size - 1)]) --size;
  if (size == 0) return nullptr;
  --size;
  return std::exchange(slots[static_cast<std::size_t>(size)], nullptr);
}

ZEMUndoRequest* ZEMUndoSlots::TakeAt(int position) {
  if (!At(position)) return nullptr;
  ZEMUndoRequest* request = std::exchange(slots[static_cast<std::size_t>(position)], nullptr);
  // Only taking the top request lowers size, past any holes below it; elsewhere the hole stays so
  // that the other positions hold.
  if (position == size - 1)
    while (size > 0 && !slots[static_cast<std::size_t>(size - 1)]) --size;
  return request;
}

// Closes the holes first and grows only if the array is still full. With max 4 and slots A, null,
// B, null at size 4, B moves from 2 to 1, size becomes 2 and nothing grows.
void ZEMUndoSlots::MakeRoom(bool redo) {
  if (size < max) return;
  int used = 0;
  for (int slot = 0; slot < size; ++slot) {
    ZEMUndoRequest* request = slots[static_cast<std::size_t>(slot)];
    if (!request) continue;
    if (slot != used) {
      slots[static_cast<std::size_t>(used)] = request;
      slots[static_cast<std::size_t>(slot)] = nullptr;
      if (redo) {
        request->InRedoStack(used);
      } else {
        request->InStack(used);
        // A value of -1 is kept; any other follows the request to its new slot.
        if (request->_undoUntilNum != -1) request->_undoUntilNum = used;
      }
    }
    ++used;
  }
  size = used;
  if (size < max) return;
  max = std::max(100, max * 2);
  slots.resize(static_cast<std::size_t>(max), nullptr);
}
