/*
 * Answers the address of a static byte, identical at each call.
 */
#include "ZEMOmbAdapterProtectionForLegacy.h"

void* ZEMOmbAdapterProtectionForLegacy::GetOmbProtectionAdressForZEMIStream2() {
  static char mark;
  return &mark;
}
