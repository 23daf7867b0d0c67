#pragma once
#include "ZEMTrace.h"

// The library's trace channels, one object each for the whole library.
inline const ZEMTrace& ZEMAfrFrameTrace() {
  static const ZEMTrace trace("FRAME");
  return trace;
}

inline const ZEMTrace& ZEMAfrMoreFrameTrace() {
  static const ZEMTrace trace("MOREFRAME");
  return trace;
}

inline const ZEMTrace& ZEMAfrCustoFrameTrace() {
  static const ZEMTrace trace("CUSTOFRAME");
  return trace;
}

inline const ZEMTrace& ZEMAfrMaxiFrameTrace() {
  static const ZEMTrace trace("MaxiFrame");
  return trace;
}
