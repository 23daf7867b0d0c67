/*
 * Holds the process's one module object and a failure flag that reading clears.
 */
#include "ZEMWinAtl.h"

namespace {
bool failNext = false;
}  // namespace

CComModule& ZEMAtlModule() {
  static CComModule module;
  return module;
}

void ZEMAtlFailNextCreation() { failNext = true; }

bool ZEMAtlTakeCreationFailure() {
  const bool fail = failNext;
  failNext = false;
  return fail;
}
