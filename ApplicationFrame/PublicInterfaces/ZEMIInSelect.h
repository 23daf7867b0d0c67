#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIInSelect);

// Selection inside an object, declared with the activation interfaces.
// The frame neither implements nor calls it.
class ExportedByZEMApplicationFrame ZEMIInSelect : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIInSelect);

public:
  virtual HRESULT BeginInSelect(ZEMPathElement* path) = 0;
  virtual HRESULT InSelect(ZEMPathElement* path) = 0;
  virtual HRESULT EndInSelect() = 0;
  virtual int IsInSelectActive() = 0;
};

using ZEMIInSelect_var = ZEMHandle<ZEMIInSelect>;
