#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a dialog box whose Apply button the user pressed.
class ExportedByZEMDialog ZEMDlgDiaAPPLYNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDiaAPPLYNotification() = default;
};
