#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMHandle.h"

ZEMDeclareIID(ExportedByZEMApplicationFrame, ZEMIDeployedWorkbenchesManager);

// What an installation declares: the workbenches it deploys, each a
// component answering ZEMIDeployedWorkbench, and its user categories. The frame envelope is asked.
class ExportedByZEMApplicationFrame ZEMIDeployedWorkbenchesManager : public virtual ZEMBaseUnknown {
  ZEMDeclareInterface(ZEMIDeployedWorkbenchesManager);

public:
  // Appends the deployed workbenches to components.
  virtual HRESULT ListDeployedWorkbenches(std::vector<ZEMHandle<ZEMBaseUnknown>>& components) = 0;
  // Appends the user categories, each answering ZEMIUserCategory; negative
  // on failure.
  virtual HRESULT ListUserCategories(std::vector<ZEMHandle<ZEMBaseUnknown>>& categories) = 0;
};
