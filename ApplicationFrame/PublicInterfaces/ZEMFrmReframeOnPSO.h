#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

// Reframes the current window's viewer on the object under the contextual
// menu, or, when there is none, starts "ReframeOnHSO". All its work is done
// when it is made; made by the factory fctCreateZEMFrmReframeOnPSO.
class ExportedByZEMApplicationFrame ZEMFrmReframeOnPSO : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMFrmReframeOnPSO();
  ~ZEMFrmReframeOnPSO() override;
};
