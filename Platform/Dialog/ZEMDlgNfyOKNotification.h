#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a message box shown without blocking whose OK button the user pressed.
class ExportedByZEMDialog ZEMDlgNfyOKNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgNfyOKNotification() = default;
};
