#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a dialog box whose Cancel button the user pressed.
class ExportedByZEMDialog ZEMDlgDiaCANCELNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDiaCANCELNotification() = default;
};
