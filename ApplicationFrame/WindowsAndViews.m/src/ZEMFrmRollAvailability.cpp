#include "ZEMFrmRollAvailability.h"

#include <utility>

#include "ZEMFrmRollAvailabilityTracker.h"

ZEMImplementClass(ZEMFrmRollAvailability, Component, ZEMRollAvailability, "ApplicationFrame");

namespace {
// Made, installed and given its tracker at load; it lives as long as the
// process, so editors ended at its very end still find it.
[[maybe_unused]] ZEMFrmRollAvailability* const theRollAvailability = ZEMFrmRollAvailability::GetFrameInstance();
}  // namespace

ZEMFrmRollAvailability::ZEMFrmRollAvailability() = default;

ZEMFrmRollAvailability::~ZEMFrmRollAvailability() {
  if (GetInstance() == this) SetInstance(nullptr);
  if (ZEMFrmRollAvailabilityTracker* tracker = std::exchange(_tracker, nullptr)) tracker->Release();
}

bool ZEMFrmRollAvailability::IsRollAvailable() { return _tracker ? _tracker->IsRollAvailable() : true; }

void ZEMFrmRollAvailability::CreateTracker() {
  if (!_tracker) _tracker = new ZEMFrmRollAvailabilityTracker(this);
}

ZEMFrmRollAvailability* ZEMFrmRollAvailability::GetFrameInstance() {
  static ZEMFrmRollAvailability* const instance = [] {
    auto* roll = new ZEMFrmRollAvailability();
    SetInstance(roll);
    roll->CreateTracker();
    return roll;
  }();
  return instance;
}
