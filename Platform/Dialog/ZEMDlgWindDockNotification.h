#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a toolbar the user docked elsewhere; GetDockState() tells where.
class ExportedByZEMDialog ZEMDlgWindDockNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgWindDockNotification() = default;
};
