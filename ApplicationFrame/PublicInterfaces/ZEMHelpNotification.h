#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// Sent by the documentation path dialog to its father when its box closes;
// no data.
class ExportedByZEMApplicationFrame ZEMHelpNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMHelpNotification();
  ~ZEMHelpNotification() override;
};
