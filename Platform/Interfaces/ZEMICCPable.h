#pragma once
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMInterfacesExport.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

ZEMDeclareIID(ExportedByZEMInterfaces, ZEMICCPable);

// The object's own say on whether it may be cut or copied. Each test is
// given the whole list under test (objects may judge by their company) and
// answers allowed (0 refused, else allowed) and, when refused, a reason to
// show. A negative result code is a failed test; the object may also raise
// ZEMError.
class ExportedByZEMInterfaces ZEMICCPable : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMICCPable);

public:
  virtual HRESULT IsCuttable(const ZEMListValZEMBaseUnknown_var& objects, int& allowed, ZEMUnicodeString& reason) = 0;
  virtual HRESULT IsCopyable(const ZEMListValZEMBaseUnknown_var& objects, int& allowed, ZEMUnicodeString& reason) = 0;
};
using ZEMICCPable_var = ZEMHandle<ZEMICCPable>;
