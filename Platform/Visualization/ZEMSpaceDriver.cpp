/*
 * Each driver object holds one reference on the shared calibration, either gained from GetInstance
 * or from creating it, and releases it when destroyed.
 */
#include "ZEMSpaceDriver.h"

#include "ZEMSpaceCalibration.h"

ZEMSpaceDriver::ZEMSpaceDriver() {
  // Several driver objects share the one calibration.
  _calibration = ZEMSpaceCalibration::GetInstance();
  if (!_calibration) _calibration = new ZEMSpaceCalibration();
}

ZEMSpaceDriver::~ZEMSpaceDriver() {
  if (_calibration) _calibration->Release();
}

ZEMSpaceDriver* ZEMSpaceDriver::Start() { return new ZEMSpaceDriver(); }
