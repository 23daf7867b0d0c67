/*
 * Tells whether ZEMTraceWithoutPtr is set, read once at the first call.
 */
#include "ZEMAfrIsTraceWithoutPtr.h"

#include "ZEMEnvironment.h"

bool ZEMAfrIsTraceWithoutPtr() {
  static const bool withoutPtr = ZEMGetEnv("ZEMTraceWithoutPtr") != nullptr;
  return withoutPtr;
}
