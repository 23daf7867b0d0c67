#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a radio button whose state the user (or a notifying SetState) changed.
class ExportedByZEMDialog ZEMDlgRadBModifyNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgRadBModifyNotification() = default;
};
