/*
 * Reads environment variables through getenv, answering null for a null or empty name before
 * getenv is reached.
 */
#include "ZEMEnvironment.h"

#include <cstdlib>

const char* ZEMGetEnv(const char* name) {
  if (!name || !*name) return nullptr;
  return std::getenv(name);
}

int ZEMGetEnvValue(const char* name, const char** out) {
  const char* value = ZEMGetEnv(name);
  if (out) *out = value;
  return value ? 0 : 1;
}

int ZEMDevelopmentStage(int) { return ZEMGetEnv("ZEM_DEVELOPMENT_STAGE") ? 1 : 0; }
