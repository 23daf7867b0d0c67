#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

class ZEMPathElement;

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIDropManager);

// Decides on a drop over an object, defined for other modules.
class ExportedByZEMApplicationFrame ZEMIDropManager : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDropManager);

public:
  // 0 when the text may be dropped on the path.
  virtual HRESULT CanDrop(const ZEMUnicodeString& text, ZEMPathElement* target) = 0;
  virtual HRESULT Drop(const ZEMUnicodeString& text, ZEMPathElement* target) = 0;
};

using ZEMIDropManager_var = ZEMHandle<ZEMIDropManager>;
