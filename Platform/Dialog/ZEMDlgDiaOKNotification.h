#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a dialog box whose OK button the user pressed.
class ExportedByZEMDialog ZEMDlgDiaOKNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDiaOKNotification() = default;
};
