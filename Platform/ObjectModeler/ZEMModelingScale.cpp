/*
 * Maps an environment variable to a scale by exact comparison, so "Small" or an empty value gives
 * Standard.
 */
#include "ZEMModelingScale.h"

#include <cstring>

#include "ZEMEnvironment.h"

ZEMModelingScale::Scale ZEMModelingScale::GetSessionScale() {
  const char* value = ZEMGetEnv("ZEM_MODELING_SCALE");
  if (!value) return Standard;
  if (std::strcmp(value, "small") == 0) return Small;
  if (std::strcmp(value, "large") == 0) return Large;
  return Standard;
}
