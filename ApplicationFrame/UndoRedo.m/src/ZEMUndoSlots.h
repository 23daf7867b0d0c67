#pragma once
#include <cstdint>
#include <vector>

class ZEMUndoRequest;

// An undo or redo stack of the global engine: slots, bottom at 0, of which
// the first size are in use (some may be empty after a removal or purge).
struct ZEMUndoSlots {
  std::vector<ZEMUndoRequest*> slots;
  std::int32_t size = 0;
  std::int32_t max = 0;

  // capacity empty slots (0 frees them).
  void Reset(int capacity);
  // The request in slot position, null outside 0 .. size - 1.
  ZEMUndoRequest* At(int position) const;
  ZEMUndoRequest* Top() const;
  // The slot of request searched from the top, -1 when absent.
  int Find(const ZEMUndoRequest* request) const;
  // Takes the top request off, lowering size past empty slots.
  ZEMUndoRequest* TakeTop();
  ZEMUndoRequest* TakeAt(int position);
  // Room for one more: empty slots are closed up first (each request told
  // its new place), else the array grows by a factor.
  void MakeRoom(bool redo);
};
