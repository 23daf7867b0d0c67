#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a check item whose state the user (or a notifying SetState) changed.
class ExportedByZEMDialog ZEMDlgChkIModifyNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgChkIModifyNotification() = default;
};
