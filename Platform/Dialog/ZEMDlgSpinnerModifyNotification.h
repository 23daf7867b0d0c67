#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a spinner whose value the user (or a notifying SetCurrentValue) set.
class ExportedByZEMDialog ZEMDlgSpinnerModifyNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgSpinnerModifyNotification() = default;
};
