#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a check button whose state the user (or a notifying SetState) changed.
class ExportedByZEMDialog ZEMDlgChkBModifyNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgChkBModifyNotification() = default;
};
