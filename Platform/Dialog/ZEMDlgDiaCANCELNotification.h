#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a box whose Cancel the user pressed.
class ExportedByZEMDialog ZEMDlgDiaCANCELNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgDiaCANCELNotification() = default;
};
