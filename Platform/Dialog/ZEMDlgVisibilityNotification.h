#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a contextual menu when it opens or closes; GetVisibility() tells which.
class ExportedByZEMDialog ZEMDlgVisibilityNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgVisibilityNotification() = default;
};
