#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"

class ZEMIObjectPathList;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIObjectSet);

// A set of objects as automation clients read and change it; the current
// selection answers it.
class ExportedByZEMApplicationFrame ZEMIObjectSet : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIObjectSet);

public:
  // A new list of the set's object paths (one reference for the caller).
  virtual HRESULT Get(ZEMIObjectPathList** paths) = 0;
  virtual HRESULT Add(ZEMIObjectPathList* paths) = 0;
  virtual HRESULT Remove(ZEMIObjectPathList* paths) = 0;
  virtual HRESULT Empty() = 0;
};
