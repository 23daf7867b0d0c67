/*
 * Both methods work on one process-wide flag, with any non-zero value stored as 1.
 */
#include "ZEMSpaceExamine.h"

namespace {
int& FastZoom() {
  static int on = 0;
  return on;
}
}  // namespace

int ZEMSpaceExamine::GetFastZoom() { return FastZoom(); }

void ZEMSpaceExamine::SetFastZoom(int on) { FastZoom() = on ? 1 : 0; }
