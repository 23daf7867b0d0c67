#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a check button the user double-clicked.
class ExportedByZEMDialog ZEMDlgChkBDoubleClickNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgChkBDoubleClickNotification() = default;
};
