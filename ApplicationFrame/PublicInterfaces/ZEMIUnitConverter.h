#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIUnitConverter);

// Converts a value of a magnitude to the user's unit, defined for other modules.
class ExportedByZEMApplicationFrame ZEMIUnitConverter : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIUnitConverter);

public:
  virtual HRESULT Convert(double value, double* converted) = 0;
};
