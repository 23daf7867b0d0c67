#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// Dispatched on the frame letter just before it creates the menus and toolbars of a workshop.
class ExportedByZEMApplicationFrame ZEMBeforeWorkshopCreateRepsNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMBeforeWorkshopCreateRepsNotification();
  ~ZEMBeforeWorkshopCreateRepsNotification() override;
};
