#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"
#include "ZEMString.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIUserCategory);

// A category of deployed workbenches that an installation declares. Each
// answer is negative on failure.
class ExportedByZEMApplicationFrame ZEMIUserCategory : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIUserCategory);

public:
  virtual HRESULT GetCategoryName(ZEMString& name) = 0;
  // Appends the category's workbenches, each answering ZEMIDeployedWorkbench.
  virtual HRESULT ListWorkbenches(std::vector<ZEMHandle<ZEMBaseUnknown>>& workbenches) = 0;
};
