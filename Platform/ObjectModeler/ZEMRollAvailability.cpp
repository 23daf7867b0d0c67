#include "ZEMRollAvailability.h"

ZEMImplementClass(ZEMRollAvailability, Component, ZEMEventSubscriber, "ObjectModeler");

namespace {
ZEMRollAvailability* instance = nullptr;
int iadR5 = 1;
}  // namespace

ZEMRollAvailability::ZEMRollAvailability() = default;

// An instance that goes is no longer asked.
ZEMRollAvailability::~ZEMRollAvailability() {
  if (instance == this) instance = nullptr;
}

bool ZEMRollAvailability::IsRollAvailable() { return true; }

ZEMRollAvailability* ZEMRollAvailability::GetInstance() { return instance; }

void ZEMRollAvailability::SetInstance(ZEMRollAvailability* roll) { instance = roll; }

bool ZEMRollAvailability::RollMayTakePlace() { return !instance || instance->IsRollAvailable(); }

const char* ZEMRollAvailability::RollAvailable() { return "ZEMRollAvailabilityRollAvailableEvt"; }

int ZEMIADR5() { return iadR5; }

void ZEMSetIADR5(int on) { iadR5 = on; }
