#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a push button the user pressed.
class ExportedByZEMDialog ZEMDlgPushBActivateNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgPushBActivateNotification() = default;
};
