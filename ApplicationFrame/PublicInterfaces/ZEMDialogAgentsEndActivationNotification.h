#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMNotification.h"

// Sent by other modules when their dialog agents end being activated; nothing in the frame listens.
class ExportedByZEMApplicationFrame ZEMDialogAgentsEndActivationNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDialogAgentsEndActivationNotification();
  ~ZEMDialogAgentsEndActivationNotification() override;
};
