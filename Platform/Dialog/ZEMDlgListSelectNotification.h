#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a selector list whose selected line the user changed.
class ExportedByZEMDialog ZEMDlgListSelectNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgListSelectNotification() = default;
};
