#pragma once
#include <cstdint>
#include <vector>

#include "ZEMUndoSlotsView.h"

// An undo or redo stack that owns its slots (the global engine's).
struct ZEMUndoSlots {
  std::vector<ZEMUndoRequest*> array;
  std::int32_t size = 0;
  std::int32_t max = 0;
  std::int32_t base = 0;
  std::int32_t low = 0;

  // capacity empty slots (0 frees them).
  void Reset(int capacity) {
    std::vector<ZEMUndoRequest*>(static_cast<std::size_t>(capacity > 0 ? capacity : 0), nullptr).swap(array);
    size = base = low = 0;
    max = capacity > 0 ? capacity : 0;
  }
  ZEMUndoSlotsView View() { return {array, size, max, base, low}; }
};
