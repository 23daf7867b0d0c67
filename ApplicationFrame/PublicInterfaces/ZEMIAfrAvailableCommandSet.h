#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMResult.h"

class ZEMStackableCommandSet;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIAfrAvailableCommandSet);

// A module's set of commands that stay available (ZEMAfrAvailableCommandSetCmd).
class ExportedByZEMApplicationFrame ZEMIAfrAvailableCommandSet : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIAfrAvailableCommandSet);

public:
  // The set (the caller's reference), or null.
  virtual HRESULT GetAvailableCommandSet(ZEMStackableCommandSet** set) = 0;
};
