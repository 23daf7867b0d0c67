#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a selector list whose selected line the user double-clicked.
class ExportedByZEMDialog ZEMDlgListActivateNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgListActivateNotification() = default;
};
