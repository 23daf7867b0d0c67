#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrCommandHeaderFactory);

// Declares headers on demand. A module whose header identifiers begin with a
// 6-character prefix implements it on the late type named by that prefix
// followed by "HdrFactory" (see ZEMAfrCreateCommandHeader).
class ExportedByZEMApplicationFrame ZEMIAfrCommandHeaderFactory : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrCommandHeaderFactory);

public:
  // Declares the header of identifier (it registers in the current list).
  virtual HRESULT CreateHeader(ZEMString identifier) = 0;
};
