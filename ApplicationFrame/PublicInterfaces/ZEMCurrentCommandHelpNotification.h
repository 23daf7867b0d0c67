#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// Asks the customise dialog for the help of the current command; no data.
class ExportedByZEMApplicationFrame ZEMCurrentCommandHelpNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMCurrentCommandHelpNotification();
  ~ZEMCurrentCommandHelpNotification() override;
};
