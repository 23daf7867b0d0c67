#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a combo whose selected line the user (or a notifying SetSelect) changed.
class ExportedByZEMDialog ZEMDlgComboSelectNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgComboSelectNotification() = default;
};
