#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// Its class name is the event the editing context sends on the layout after a workbench change (with no notification object).
class ExportedByZEMApplicationFrame ZEMWorkbenchChanged : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMWorkbenchChanged();
  ~ZEMWorkbenchChanged() override;
};
