#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMInterfacesExport.h"
#include "ZEMList.h"
#include "ZEMResult.h"

ZEMDeclareIID(ExportedByZEMInterfaces, ZEMIStandardObject);

class ZEMIStandardObject;
// Objects are handed out with a reference the list does not own.
using ZEMListValZEMIStandardObject_var = ZEMListValT<ZEMIStandardObject*>;

// A named object of a standard (the line types object lists one object per
// line type).
class ExportedByZEMInterfaces ZEMIStandardObject : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIStandardObject);

public:
  virtual HRESULT ListObjects(ZEMListValZEMIStandardObject_var& objects) = 0;
};
