#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMObjectModeler, ZEMOmbDRMAccessServices);

// The digital-rights service of the document modeler's session.
class ExportedByZEMObjectModeler ZEMOmbDRMAccessServices : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMOmbDRMAccessServices);

public:
  // Whether right (a bit mask) is granted on document, in granted (1 or
  // 0); a negative result code when the service cannot tell.
  virtual HRESULT CheckRightIsGrantedByDRM(ZEMBaseUnknown* document, unsigned long right, int& granted) = 0;
};
using ZEMOmbDRMAccessServices_var = ZEMHandle<ZEMOmbDRMAccessServices>;
