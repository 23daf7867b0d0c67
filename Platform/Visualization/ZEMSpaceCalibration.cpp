#include "ZEMSpaceCalibration.h"

namespace {
ZEMSpaceCalibration*& Instance() {
  static ZEMSpaceCalibration* instance = nullptr;
  return instance;
}
int& DeviceID() {
  static int id = 0;
  return id;
}
}  // namespace

ZEMSpaceCalibration::ZEMSpaceCalibration() { Instance() = this; }

ZEMSpaceCalibration::~ZEMSpaceCalibration() {
  if (Instance() == this) Instance() = nullptr;
}

ZEMSpaceCalibration* ZEMSpaceCalibration::GetInstance() {
  ZEMSpaceCalibration* instance = Instance();
  if (instance) instance->AddRef();
  return instance;
}

int ZEMSpaceCalibration::IsInstantiated() { return Instance() ? 1 : 0; }

int ZEMSpaceCalibration::GetSpaceDeviceID(void*) const { return DeviceID(); }

void ZEMSpaceCalibration::SetSpaceDeviceID(int deviceID) { DeviceID() = deviceID; }

void ZEMSpaceCalibration::SetDriverButtonText(int button, const ZEMUnicodeString& text) { _texts[button] = text; }

void ZEMSpaceCalibration::SetDriverButtonAssignment(int button, int functionID) { _assignments[button] = functionID; }

void ZEMSpaceCalibration::SetDriverInfoLineText(const ZEMUnicodeString& text) {
  _infoLine = text;
  ++_infoLineCount;
}

void ZEMSpaceCalibration::ClearRecords() {
  _texts.clear();
  _assignments.clear();
  _infoLine = ZEMUnicodeString();
  _infoLineCount = 0;
}
