#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a push item when the user chooses it.
class ExportedByZEMDialog ZEMDlgMenuIActivateNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgMenuIActivateNotification() = default;
};
