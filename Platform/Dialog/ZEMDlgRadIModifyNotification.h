#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a radio item the user chose (or a notifying SetState).
class ExportedByZEMDialog ZEMDlgRadIModifyNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgRadIModifyNotification() = default;
};
