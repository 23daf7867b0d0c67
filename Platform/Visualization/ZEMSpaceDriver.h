#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMVisualizationExport.h"

class ZEMSpaceCalibration;

// The 3D mouse driver object that the application starts and releases.
// While one runs, the calibration exists (ZEMSpaceCalibration::GetInstance).
class ExportedByZEMVisualization ZEMSpaceDriver : public ZEMBaseUnknown {
public:
  // A new driver object with one reference for the caller.
  static ZEMSpaceDriver* Start();
  ~ZEMSpaceDriver() override;

private:
  ZEMSpaceDriver();
  ZEMSpaceCalibration* _calibration = nullptr;
};
