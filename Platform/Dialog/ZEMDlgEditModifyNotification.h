#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by an editor whose text the user changed.
class ExportedByZEMDialog ZEMDlgEditModifyNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgEditModifyNotification() = default;
};
