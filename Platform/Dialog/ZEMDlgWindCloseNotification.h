#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a window the user closed (a toolbar hides itself first).
class ExportedByZEMDialog ZEMDlgWindCloseNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgWindCloseNotification() = default;
};
