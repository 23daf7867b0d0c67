/*
 * Reads the level of detail, the culling and their lock texts from the repository, looked up again
 * at each call, so nothing is cached here. Both numbers pass through ReadNumber as a double, and
 * each getter then fits the result to its own return type.
 */
#include "ZEMDynamicQualitySettings.h"

#include <cmath>
#include <string>

#include "ZEMSettingRepository.h"

const char* const ZEMVisualizationRepositoryName = "VisualizationRepository";

namespace {
constexpr double kDefaultLOD = 1.0;
constexpr int kDefaultCull = 0;

// The number stored under key, as a double; false when there is none.
bool ReadNumber(const char* key, double& value) {
  const ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(ZEMVisualizationRepositoryName);
  if (!repository) return false;
  int integer = 0;
  // The int form wins when both are present.
  if (repository->IsPresent(key, "int") && SUCCEEDED(repository->ReadSetting(key, integer))) {
    value = integer;
    return true;
  }
  // A NaN is refused after value has been overwritten, so on false the callers return the default
  // constant and not value.
  return repository->IsPresent(key, "double") && SUCCEEDED(repository->ReadSetting(key, value)) &&
         !std::isnan(value);
}

ZEMString ReadLock(const char* key) {
  const ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(ZEMVisualizationRepositoryName);
  ZEMString lock("");
  const std::string lockKey = std::string(key) + ".Lock";
  if (repository && repository->IsPresent(lockKey.c_str(), "ZEMString")) repository->ReadSetting(lockKey.c_str(), lock);
  return lock;
}
}  // namespace

float ZEMGetDynamicLOD() {
  double value = kDefaultLOD;
  if (!ReadNumber("DynamicLOD", value)) return static_cast<float>(kDefaultLOD);
  // A double beyond what a float holds stops at the float's limit.
  constexpr double kLimit = 3.0e38;
  if (value > kLimit) value = kLimit;
  if (value < -kLimit) value = -kLimit;
  return static_cast<float>(value);
}

int ZEMGetDynamicCull() {
  double value = kDefaultCull;
  if (!ReadNumber("DynamicCull", value)) return kDefaultCull;
  // Limits are tested before the cast because converting an out-of-range double to int is
  // undefined. Within them the cast drops the fraction: 2.9 gives 2, -2.9 gives -2.
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

ZEMString ZEMGetLockDynamicLOD() { return ReadLock("DynamicLOD"); }

ZEMString ZEMGetLockDynamicCull() { return ReadLock("DynamicCull"); }

bool ZEMIsSettingLocked(const ZEMString& lock) { return lock.str() == "R" || lock.str() == "r"; }
