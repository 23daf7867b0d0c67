/*
 * Keeps one count for the process; a negative count is stored as 0.
 */
#include "ZEMGetMaxSelectionMove.h"

namespace {
int& MaxSelectionMove() {
  static int count = 100;
  return count;
}
}  // namespace

int ZEMGetMaxSelectionMove() { return MaxSelectionMove(); }

void ZEMSetMaxSelectionMove(int count) { MaxSelectionMove() = count < 0 ? 0 : count; }
