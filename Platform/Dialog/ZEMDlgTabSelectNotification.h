#pragma once
#include "ZEMDialogExport.h"
#include "ZEMNotification.h"

// Sent by a tab container whose selected page the user changed.
class ExportedByZEMDialog ZEMDlgTabSelectNotification : public ZEMNotification {
  ZEMDeclareClass;

public:
  ZEMDlgTabSelectNotification() = default;
};
