#include "ZEMOleTrace.h"

const ZEMTrace& ZEMOleTrace() {
  static const ZEMTrace trace("OLEFRM");
  return trace;
}
