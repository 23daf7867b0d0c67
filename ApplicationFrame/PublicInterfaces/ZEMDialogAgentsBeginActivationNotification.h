#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// Sent by other modules when their dialog agents start being activated; nothing in the frame listens.
class ExportedByZEMApplicationFrame ZEMDialogAgentsBeginActivationNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDialogAgentsBeginActivationNotification();
  ~ZEMDialogAgentsBeginActivationNotification() override;
};
