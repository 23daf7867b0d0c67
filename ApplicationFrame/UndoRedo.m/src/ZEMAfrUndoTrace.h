#pragma once
#include "ZEMTrace.h"

// The undo engines' trace channel.
inline const ZEMTrace& AfrUndoTrace() {
  static const ZEMTrace trace("AfrUndo");
  return trace;
}
